#include "collection/FishBoxGiftFall.h"

#include <algorithm>

#include "data/CommonEvent.h"
#include "data/HomeEvent.h"
#include "effects/CurveBase.h"
#include "effects/CurveController.h"
#include "effects/HelperTips.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/template/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/HelperScreen.h"
#include "framework/ui/UIManager.h"

using engine::Vector3;

namespace {

constexpr const char* kGiftPrefab = "UIPrefab/FishBox/GiftFall";

void EaseBy(engine::Tween& t, const engine::AnimationCurve& curve, engine::Ease fallback) {
    if (curve.length() >= 2) t.SetEase(curve);
    else t.SetEase(fallback);
}

UIBase* ShownHome() {
    if (!UIManager::HasInstance()) return nullptr;
    UIBase* home = UIManager::Instance().GetUI(UIPanelType::Home, false);
    return home && home->gameObject()->activeInHierarchy() ? home : nullptr;
}

// Opens the panel once the fall has settled, and lifts the mask in every case.
engine::Routine OpenAfter(float seconds, engine::WeakRef<engine::GameObject> gift) {
    co_await engine::Wait::Seconds(seconds);
    if (engine::GameObject* g = gift.Get()) g->SetActive(false);
    FishBoxGiftFall::Instance().falling = false;
    Helper::HideTouchMask();
    UIManager& ui = UIManager::Instance();
    ui.maskShowTime = 0.4f;
    ui.Show(UIPanelType::FishBoxGift);
    ui.maskShowTime = ui.defaultMaskShowTime;
}

}  // namespace

FishBoxGiftFall::~FishBoxGiftFall() { engine::Messenger::RemoveOwner(this); }

void FishBoxGiftFall::Init() {
    engine::Messenger::RemoveOwner(this);
    falling = pending = false;
    engine::Messenger::AddListener<Vector3>(
        Assets::Scripts::Utilities::Event::CommonEvent::FallGift, [this](Vector3 at) { FallGift(at); }, this);
    engine::Messenger::AddListener<>(
        Assets::Scripts::Utilities::Event::HomeEvent::HomeUIShow,
        [this] {
            if (!pending) return;
            pending = false;
            UIBase* home = ShownHome();
            FallGift(home ? home->transform()->position() : Vector3{});
        },
        this);
}

FishBoxGiftFall::Timing FishBoxGiftFall::CurrentTiming() {
    Timing t;
    const ::FallGift* set = CurveController::HasInstance()
                                ? CurveController::Instance().GetCurveInfo<::FallGift>(CurveName::GiftFall)
                                : nullptr;
    if (!set) return t;
    t.top = set->top;
    t.bottom = set->bottom;
    t.time = std::max(0.05f, set->time);
    t.upTime = std::clamp(set->upTime, 0.0f, t.time);
    t.maxSize = set->maxSize;
    t.minSize = set->minSize;
    t.maxTime = std::max(0.0f, set->maxTime);
    t.minTime = std::max(0.0f, set->minTime);
    t.originSize = set->originSize;
    t.waitGiftOpenTime = std::max(0.0f, set->waitGiftOpenTime);
    return t;
}

void FishBoxGiftFall::FallGift(Vector3 fishPos) {
    engine::AudioManager::Get().PlaySound("025_gift_fishfood");
    UIBase* home = ShownHome();
    if (!home) {
        // No home screen to fall on (a panel over it, or a deal): the screen is freed
        // and the gift falls the next time home shows.
        pending = true;
        Helper::HideTouchMask();
        engine::Log::Info("Gift box: no home screen is up; the gift falls when it shows");
        return;
    }
    Helper::ShowTouchMask(0, false);
    falling = true;
    engine::GameObject* go = gift.Get();
    if (!go) {
        go = engine::Template::Instantiate(kGiftPrefab, home->transform());
        gift = go;
    }
    const Timing t = CurrentTiming();
    const ::FallGift* set = CurveController::HasInstance()
                                ? CurveController::Instance().GetCurveInfo<::FallGift>(CurveName::GiftFall)
                                : nullptr;
    float total = std::max(t.time, t.maxTime + t.minTime);
    if (go) {
        engine::Transform* tr = go->transform();
        engine::DOKill(tr);
        tr->SetLocalScale({t.originSize, t.originSize, 1});
        auto* rect = dynamic_cast<engine::RectTransform*>(home->transform());
        const engine::Vector2 at = Helper::GetLocalUIPosByWorldPos(fishPos, rect);
        tr->SetLocalPosition({at.x, at.y, 0});
        go->SetActive(true);
        const float r = engine::Random::Range(std::min(t.bottom, t.top), std::max(t.bottom, t.top));
        engine::AnimationCurve none;
        engine::Tween x = engine::DOLocalMoveX(tr, kLandX, t.time);
        EaseBy(x, set ? set->curveX : none, engine::Ease::OutSine);
        engine::Tween up = engine::DOLocalMoveY(tr, at.y + r, std::max(0.01f, t.upTime));
        EaseBy(up, set ? set->curveUpY : none, engine::Ease::OutQuad);
        engine::Tween down = engine::DOLocalMoveY(tr, kLandY, std::max(0.01f, t.time - t.upTime));
        EaseBy(down, set ? set->curveDownY : none, engine::Ease::OutBounce);
        down.SetDelay(t.upTime);
        engine::Tween grow = engine::DOScale(tr, t.maxSize, std::max(0.01f, t.maxTime));
        EaseBy(grow, set ? set->maxCurve : none, engine::Ease::OutQuad);
        engine::Tween settle = engine::DOScale(tr, t.minSize, std::max(0.01f, t.minTime));
        EaseBy(settle, set ? set->minCurve : none, engine::Ease::InOutSine);
        settle.SetDelay(t.maxTime);
    } else {
        engine::Log::Error("Gift box: no template \"", kGiftPrefab, "\"; the panel opens at once");
        total = 0;
    }
    engine::Routines::Start(nullptr, OpenAfter(total + t.waitGiftOpenTime, gift));
}
