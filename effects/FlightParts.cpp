#include "effects/FlightParts.h"

#include <cmath>
#include <cstdio>

#include "data/CommonEvent.h"
#include "data/codec/EnumNames.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "framework/GameController.h"
#include "framework/ViewManager.h"
#include "framework/ui/UIManager.h"

namespace Helper::flight {

using Assets::Scripts::Utilities::Event::CommonEvent;
using engine::Vector3;

void Play(const char* sound) { engine::AudioManager::Get().PlaySound(sound); }

engine::Transform* FlyLayer() {
    engine::GameObject* go = GameController::Instance().FlyItemPart.Get();
    return go ? go->transform() : nullptr;
}

// The fourth interface layer, where the coins of a won deal fly.
engine::Transform* FourthLayer() {
    if (!UIManager::HasInstance()) return nullptr;
    return UIManager::Instance().UILayers[3].Get();
}

bool PanelOpen(UIPanelType type) {
    if (!UIManager::HasInstance()) return false;
    UIBase* panel = UIManager::Instance().GetUI(type, false);
    return panel && panel->gameObject()->activeInHierarchy();
}

Vector3 HookPos(const std::function<std::optional<Vector3>()>& hook, Vector3 fallback) {
    if (!hook) return fallback;
    return hook().value_or(fallback);
}

// A view of `path` under `parent` at its local origin with a uniform scale and no
// rotation; null when the template or the parent is missing.
ViewNormal* IconView(const std::string& path, engine::Transform* parent, float scale) {
    if (!parent) return nullptr;
    ViewNormal* view = ViewManager::Instance().CreateView(path);
    if (!view) return nullptr;
    engine::Transform* t = view->trans();
    t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({scale, scale, scale});
    t->SetLocalRotation(engine::Quaternion::Identity());
    view->gameObject()->SetActive(true);
    return view;
}

// The icon's own sprite: the template's root image (the view's first child).
engine::Image* IconImage(ViewNormal* view) {
    engine::GameObject* visual = view ? view->visualGO() : nullptr;
    return visual ? visual->GetComponent<engine::Image>() : nullptr;
}

engine::Transform* VisualChild(ViewNormal* view, const char* path) {
    engine::Transform* visual = view ? view->visualTrans() : nullptr;
    return visual ? visual->Find(path) : nullptr;
}

void SetOpaqueWhite(ViewNormal* view) {
    if (engine::Image* img = IconImage(view)) img->color = {1, 1, 1, 1};
}

std::function<bool()> Alive(ViewNormal* view) {
    engine::WeakRef<ViewNormal> ref(view);
    return [ref] { return static_cast<bool>(ref.Get()); };
}

engine::Tween FadeOut(ViewNormal* view, float seconds) {
    engine::WeakRef<ViewNormal> ref(view);
    auto image = [ref]() -> engine::Image* { return ref.Get() ? IconImage(ref.Get()) : nullptr; };
    return engine::Tween::To([image] { return image() ? image()->color.a : 0.0f; },
                             [image](float a) {
                                 if (engine::Image* img = image()) img->color.a = a;
                             },
                             0.0f, seconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(Alive(view));
}

// A move through `points` (the first is the icon's own position) on a Catmull-Rom path.
engine::Tween PathMove(ViewNormal* view, std::vector<Vector3> points, float seconds) {
    return engine::DOPath(view->trans(), std::move(points), seconds, engine::PathType::CatmullRom, 10);
}

engine::Tween ScaleTo(ViewNormal* view, float scale, float seconds) {
    return engine::DOScale(view->trans(), scale, seconds);
}

// Runs the sequence to its end; the icon arrives when it completes or is cut short.
void Launch(engine::Sequence seq, const std::shared_ptr<Flight>& flight, ViewNormal* view, int k, bool forceCache) {
    auto landed = std::make_shared<bool>(false);
    engine::WeakRef<ViewNormal> ref(view);
    auto arrive = [flight, ref, k, landed, forceCache] {
        if (*landed) return;
        *landed = true;
        if (ViewNormal* v = ref.Get()) ViewManager::Instance().ReleaseView(v, forceCache);
        ++flight->arrived;
        const int share = flight->shares[static_cast<std::size_t>(k)];
        engine::Messenger::Broadcast(CommonEvent::ItemGetAnimFinish, flight->info.itemType, share);
        if (flight->onArrive) flight->onArrive(k, share);
    };
    if (view) seq.SetLink(Alive(view));
    seq.OnComplete(arrive).OnKill(arrive);
}

// A flight that cannot run still ends its message, so the queue and the touch mask move on.
void FinishAtOnce(const ItemGetAnimInfo& info, FlyIconTicket ticket, const char* why, bool allFinish) {
    engine::Log::Warning("Reward flight of ", EnumName(info.itemType), " (", info.value, "): ", why,
                         "; its message is finished at once");
    FinishFlyIconAction(EnumName(info.itemType), ticket);
    if (allFinish) engine::Messenger::Broadcast(CommonEvent::ItemGetAnimAllFinish, info.itemType);
}

std::string PlusNumber(double v) {
    char buf[32];
    if (std::floor(v) == v && std::fabs(v) < 1e15) std::snprintf(buf, sizeof buf, "+%lld", static_cast<long long>(v));
    else std::snprintf(buf, sizeof buf, "+%.7g", v);
    return buf;
}

}  // namespace Helper::flight
