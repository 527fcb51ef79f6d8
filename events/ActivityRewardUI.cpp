/*
 * Presents the rewards of passed stages as cards and then flies them to their counters on the home
 * screen. OnBeforeShow takes the waiting stages out of the saved data, and OnShow plays either a
 * single card or a group, which may come out of a gift box. Both routes end in OpenBgBtn, which
 * lets the player leave; OnBgBtnClick then starts PlayRecieveAnim, and the last landing hides the
 * window. OnAfterHide destroys the cards and calls the opener back. The steps are chained by
 * delays and tween callbacks, which hold weak references and test them, since the window or a card
 * may be gone by then.
 */
#include "events/ActivityRewardUI.h"

#include <algorithm>
#include <any>
#include <memory>

#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "effects/Belizer.h"
#include "effects/CurveBase.h"
#include "effects/CurveController.h"
#include "effects/HelperItemGetAnim.h"
#include "effects/HelperTips.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/template/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "effects/HelperVisuals.h"
#include "events/ActivityManager.h"
#include "events/ScoreEventView.h"
#include "events/ScoreMadnessBar.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

using namespace ScoreEventView;
using Assets::Scripts::Utilities::Event::CommonEvent;

namespace {

constexpr const char* kOwner = "ActivityRewardUI";
constexpr const char* kCard = "UIPrefab/Activity/RewardItem";
constexpr const char* kFlyIcon = "UIPrefab/Activity/Icon_Reward_Fly";
constexpr const char* kStartButton = "Content/Bottom/List/BtnHome/StartGame";
constexpr const char* kBoxFour = "icon_gift_lv4";
constexpr const char* kBoxTwo = "icon_gift_lv2";
constexpr int kPerRow = 4;
constexpr float kSlotWidth = 230, kSlotHeight = 300;

void Sound(const char* name) { engine::AudioManager::Get().PlaySound(name); }

// A hook that nobody has filled gives no position, and the card's flight then falls back to the
// card's own place.
std::optional<engine::Vector3> Ask(const engine::Seam<std::optional<engine::Vector3>()>& hook) {
    return hook ? hook() : std::nullopt;
}

void EaseBy(engine::Tween& t, const engine::AnimationCurve& curve, engine::Ease fallback) {
    // A curve needs two keys to describe any change; a set that was never filled has fewer and
    // gets the plain ease.
    if (curve.length() >= 2) t.SetEase(curve);
    else t.SetEase(fallback);
}

// The fly-in of a reward (or of the gift box) from the home bar, from its curve set; the
// set's usual values when the set is missing or was never filled.
struct FlyIn {
    engine::AnimationCurve flyCurve, scaleCurve;
    float flyTime = 0.9f, flyDelay = 0.4f;
    // Both control points are offsets from the start of the flight, not from its end.
    engine::Vector3 first{250, 250, 0}, second{-100, 420, 0};
    float originalScaleRate = 1, finalScaleRate = 0.6f;
};

FlyIn ReadFlyIn() {
    FlyIn f;
    const auto* s = CurveController::HasInstance()
                        ? CurveController::Instance().GetCurveInfo<ScoreMadnessSIngleRewardFly>(
                              CurveName::ScoreMadnessSIngleRewardFly)
                        : nullptr;
    // A set counts as never filled only when the time and the final scale are both zero or less. A
    // zero time with a scale of 0.6 is taken as meant, and the reward then arrives without
    // travelling.
    if (!s || (s->flyTime <= 0 && s->finalScaleRate <= 0)) {
        engine::Log::Warning(kOwner,
                             ": no values for the curve set ScoreMadnessSIngleRewardFly; the fly-in takes its "
                             "usual timing");
        return f;
    }
    f.flyCurve = s->flyCurve;
    f.scaleCurve = s->scaleCurve;
    // Negative times are raised to zero before they reach a tween.
    f.flyTime = std::max(0.f, s->flyTime);
    f.flyDelay = std::max(0.f, s->flyDelay);
    f.first = {s->firstConPointOffsetXtoStart, s->firstConPointOffsetYtoStart, 0};
    f.second = {s->secondConPointOffsetXtoStart, s->secondConPointOffsetYtoStart, 0};
    f.originalScaleRate = s->originalScaleRate;
    f.finalScaleRate = s->finalScaleRate;
    return f;
}

// A card's way home to its counter: the gift-box sets of coins and of props.
struct FlyHome {
    // The second point's offsets are counted from the card's place at take-off and bend its path
    // on the way to the counter.
    float secondPointOffsetX = 150, secondPointOffsetY = 250, flyDelay = 0.1f;
    engine::AnimationCurve moveCurve, scaleCurve;
    float moveTime = 0.7f, scaleTime = 0.7f, endSize = 0.6f;
};

template <typename Set>
FlyHome ReadFlyHome(CurveName name) {
    FlyHome f;
    const Set* s = CurveController::HasInstance() ? CurveController::Instance().GetCurveInfo<Set>(name) : nullptr;
    // Only a missing set brings the defaults; unlike in ReadFlyIn, zero values in an existing set
    // are used as they are.
    if (!s) {
        engine::Log::Warning(kOwner, ": no curve set ", CurveNameText(name), "; the cards fly home with its defaults");
        return f;
    }
    f.secondPointOffsetX = s->secondPointOffsetX;
    f.secondPointOffsetY = s->secondPointOffsetY;
    f.flyDelay = std::max(0.f, s->flyDelay);
    f.moveCurve = s->moveCurve;
    f.scaleCurve = s->scaleCurve;
    f.moveTime = std::max(0.f, s->moveTime);
    f.scaleTime = std::max(0.f, s->scaleTime);
    f.endSize = s->endSize;
    return f;
}

// Moves `t` along `path` (its own position first) and scales it; `done` runs once when the
// move ends, also when the object goes on the way, so a flight always finishes.
void FlyAlong(engine::Transform* t, std::vector<engine::Vector3> path, float delay, float moveTime,
              const engine::AnimationCurve& moveCurve, engine::Ease moveFallback, float endScale, float scaleTime,
              const engine::AnimationCurve& scaleCurve, std::function<void()> done) {
    // Shared, because std::function copies its target: each copy of `fire` must see the same
    // "already done" state.
    auto once = std::make_shared<std::function<void()>>(std::move(done));
    auto fire = [once] {
        if (!*once) return;
        // Moved out and emptied before the call, so that a second kill, or one caused by `done`
        // itself, finds nothing left to run.
        std::function<void()> f = std::move(*once);
        *once = nullptr;
        f();
    };
    engine::WeakRef<engine::Transform> ref(t);
    auto alive = [ref] { return ref.Get() != nullptr; };
    engine::Tween move = engine::DOPath(t, std::move(path), moveTime, engine::PathType::CatmullRom, 10);
    EaseBy(move, moveCurve, moveFallback);
    // The link kills the tween once the object is gone, and the kill fires `done`. Callers that
    // count landings depend on this.
    move.SetDelay(delay).SetLink(alive).OnKill(fire);
    engine::Tween scale = engine::DOScale(t, endScale, scaleTime);
    EaseBy(scale, scaleCurve, engine::Ease::Linear);
    // The scaling carries no callback, so `done` follows the move alone, even when the scaling
    // takes longer.
    scale.SetDelay(delay).SetLink(alive);
}

// The fly-in's path from the bar to `end`: a cubic curve of 30 points bent by the set's
// two control points.
std::vector<engine::Vector3> FlyInPath(engine::Vector3 start, engine::Vector3 end, const FlyIn& f) {
    // The object already stands at `start`, so the path begins there and the flight does not open
    // with a jump.
    std::vector<engine::Vector3> path{start};
    for (const engine::Vector3& p : Belizer::CreateThreeBezierCurve(start, end, start + f.first, start + f.second, 30))
        path.push_back(p);
    return path;
}

}  // namespace

// ---- card ----

void ActivityRewardItem::OnInit(const ActivityRewardModel& model, const std::string& sprite, bool isSingle) {
    engine::Transform* t = transform();
    // Kept for the way out: PlayRecieveAnim reads the type and the amount back from the card.
    mModel = model;
    SetIcon(Child<engine::Image>(t, "Content/Reward"), sprite, false);
    // A single card shows its count on the ribbon, a card in a group without one. Both texts are
    // filled below and only one of them is visible.
    SetActive(Node(t, "Content/Ribbon"), isSingle);
    SetActive(Node(t, "Content/RibbonBack"), isSingle);
    SetActive(Node(t, "Content/NoRibbonTxt"), !isSingle);
    SetText(Child<engine::Text>(t, "Content/Ribbon/Text"), CountText(model));
    SetText(Child<engine::Text>(t, "Content/NoRibbonTxt"), CountText(model));
}

void ActivityRewardItem::SetFirstIn() {
    Sound("RewardItemIn");
    Trigger("In");
}

void ActivityRewardItem::SetEffectActive(bool on) {
    engine::GameObject* effect = Node(transform(), "Content/Eff_act");
    if (!effect) return;
    // Switching on is immediate. Switching off plays the "Out" animation where there is an
    // animator, which leaves the object active; without one the object is simply hidden.
    if (on) SetActive(effect, true);
    else if (auto* a = effect->GetComponent<engine::StateAnimator>()) a->SetTrigger("Out");
    else SetActive(effect, false);
}

void ActivityRewardItem::Trigger(const char* name) {
    if (auto* a = gameObject()->GetComponent<engine::StateAnimator>()) a->SetTrigger(name);
}

// ---- gift box ----

void GiftBoxInActivityUI::Init() {
    engine::Transform* t = transform();
    img1 = Child<engine::Image>(t, "Content/box1/img1");
    lid1 = Child<engine::Image>(t, "Content/box2/lid_1/img");
    img3 = Child<engine::Image>(t, "Content/box3/img3");
    lid2 = Child<engine::Image>(t, "Content/box2/lid_2/img");
    // Only a warning: SetSprite passes over the missing pictures and the box still plays.
    if (!img1.Get() || !lid1.Get() || !img3.Get() || !lid2.Get())
        engine::Log::Warning(kOwner, ": the gift box lacks some of its four pictures");
    if (engine::Transform* lid = t->Find("Content/box2")) {
        // The lid's resting place is recorded before Open can move it, and `posed_` tells
        // ResetPose that there is one to return to.
        lidPos_ = lid->localPosition();
        posed_ = true;
    }
}

void GiftBoxInActivityUI::SetSprite(const std::string& boxName) {
    if (boxName.empty()) return;
    const char* atlas = nullptr;
    const char* names[4] = {};
    // The four names follow the order of `images` below: img1, lid1, img3, lid2. Changing one list
    // means changing the other.
    if (boxName == kBoxTwo) {
        atlas = "UI_New/Box_04";
        names[0] = "Img_box_03", names[1] = "Img_boxlid_03", names[2] = "Img_boxlid_mask_03", names[3] = "Img_bow";
    } else if (boxName == kBoxFour) {
        atlas = "UI_New/Box_03";
        names[0] = "Img_box_01", names[1] = "Img_boxlid_01", names[2] = "Img_boxlid_mask_01", names[3] = "Img_bow";
    } else {
        // A picture name that is not one of the two boxes leaves the current look as it is.
        return;
    }
    engine::Image* images[4] = {img1.Get(), lid1.Get(), img3.Get(), lid2.Get()};
    for (int i = 0; i < 4; ++i) {
        if (!images[i]) continue;
        if (std::shared_ptr<engine::Sprite> sprite = Helper::LoadNormalIcon(atlas, names[i]))
            images[i]->sprite = {sprite->sheet, sprite->name};
        else engine::Log::Warning(kOwner, ": no picture \"", names[i], "\" in \"", atlas, "\"");
    }
}

void GiftBoxInActivityUI::ResetPose() {
    engine::Transform* t = transform();
    // Undoes what PlayIn, Jump and Open leave behind. Open ends with the lid shrunk to nothing, so
    // without this a second showing would start with no lid.
    t->SetLocalScale({1, 1, 1});
    if (engine::Transform* content = t->Find("Content")) content->SetLocalPosition({0, 0, 0});
    if (engine::Transform* lid = t->Find("Content/box2")) {
        if (posed_) lid->SetLocalPosition(lidPos_);
        lid->SetLocalEulerAngles({0, 0, 0});
        lid->SetLocalScale({1, 1, 1});
        SetActive(lid->gameObject(), true);
    }
}

void GiftBoxInActivityUI::PlayIn() {
    // The reset sets the scale to 1, so it has to come before the smaller starting scale.
    ResetPose();
    transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
    engine::DOScale(transform(), 1.f, 0.35f).SetEase(engine::Ease::OutBack);
}

void GiftBoxInActivityUI::Jump() {
    engine::Transform* content = transform()->Find("Content");
    if (!content) return;
    // Two yoyo loops are one way up and one way back, 0.4 s together, and the content ends where
    // it began.
    engine::DOLocalMoveY(content, 40, 0.2f).SetEase(engine::Ease::OutQuad).SetLoops(2, engine::LoopType::Yoyo);
}

void GiftBoxInActivityUI::Open() {
    engine::Transform* lid = transform()->Find("Content/box2");
    if (!lid) return;
    // The lid springs up and aside with its bow, then drops out of sight.
    const engine::Vector3 p = lid->localPosition();
    // Move and turn take 0.3 s together, and the shrinking waits for them, so the lid is gone
    // after 0.55 s.
    engine::DOLocalMove(lid, {p.x + 150, p.y + 140, p.z}, 0.3f).SetEase(engine::Ease::OutQuad);
    engine::DOLocalRotate(lid, {0, 0, -30}, 0.3f);
    engine::DOScale(lid, 0.f, 0.25f).SetDelay(0.3f).SetEase(engine::Ease::InQuad);
}

// ---- window ----

void ActivityRewardUI::OnInit() {
    engine::Transform* root = transform();
    boxTrans = root->Find("Content/Center/Box");
    engine::Transform* box = boxTrans.Get();
    prefabBoxPos = box ? box->Find("PrefabPos0") : nullptr;
    prefabFather = box ? box->Find("PrefabFather") : nullptr;
    giftBox = Node(box, "ChestPart");
    if (engine::GameObject* chest = giftBox.Get()) {
        auto* view = chest->GetComponent<GiftBoxInActivityUI>();
        // A template without the component still works: it is added here, and Init looks up the
        // pictures itself.
        if (!view) view = chest->AddComponent<GiftBoxInActivityUI>();
        view->Init();
        giftBoxView = view;
    }
    titleAnim = Child<engine::StateAnimator>(box, "Title");
    engine::WeakRef<ActivityRewardUI> self(this);
    // The button's handler holds the window weakly, so a tap after the window has gone does
    // nothing.
    if (engine::Button* b = PanelButtons::Bind(root, kOwner, "Content/BtnContinue", [self] {
            if (auto* p = self.Get()) p->OnBgBtnClick();
        }))
        btnContinue = b->gameObject();
}

void ActivityRewardUI::OnInitData() {
    rewards.clear();
    sprites.clear();
    ClientManager& client = ClientManager::Instance();
    ScoreMadnessData& data = client.mScoreMadnessData;
    // Leaves the rewards empty, which OnShow takes as the sign to close.
    if (data.waitRecieveLevels.empty()) return;
    const ScoreMadnessManager& design = ActivityManager::ScoreMadnessFlag();
    // The stages are joined in their waiting order. A stage may bring one picture more than it has
    // rewards, its gift box, so the two lists need not be equally long; OpenBox lines them up
    // again.
    for (int level : data.waitRecieveLevels) {
        const auto& r = design.GetRewardsByLevel(level);
        const auto& s = design.GetRewardSpritesByLevel(level);
        rewards.insert(rewards.end(), r.begin(), r.end());
        sprites.insert(sprites.end(), s.begin(), s.end());
    }
    // Emptied only after the copy above and saved at once, so the same stages do not come up again
    // the next time the window opens.
    data.waitRecieveLevels.clear();
    client.SaveScoreMadnessData();
}

void ActivityRewardUI::OnBeforeShow(const Params&) {
    // The same window can be shown more than once, so the flags and the landing count of the
    // previous showing are reset before new rewards are read.
    isBox = false;
    continueShown_ = false;
    leaving_ = false;
    arrived_ = 0;
    SetActive(btnContinue.Get(), false);
    SetActive(giftBox.Get(), false);
    if (GiftBoxInActivityUI* view = giftBoxView.Get()) view->ResetPose();
    OnInitData();
}

void ActivityRewardUI::OnShow(const Params& params) {
    Sound("RewardPanelIn");
    // The fly-in is the default: a missing first parameter, or one that is not a bool, counts as
    // true.
    isAnim = !params.empty() && params[0].type() == typeid(bool) ? std::any_cast<bool>(params[0]) : true;
    afterHideCb = nullptr;
    // The held type must be exactly std::function<void()>; a bare lambda put into the parameter
    // would not match and would be ignored.
    if (params.size() > 1 && params[1].type() == typeid(std::function<void()>))
        afterHideCb = std::any_cast<std::function<void()>>(params[1]);
    if (rewards.empty()) {
        // Nothing to show: the window goes at once, and its opener carries on.
        engine::Log::Warning("ActivityRewardUI: opened with no stage to show; it closes");
        // Hidden once the show has finished (a hide inside the show would be undone by it).
        After(this, 0, [] { UIManager::Instance().Hide(UIPanelType::ActivityGiftRewardUI); });
        return;
    }
    // The count covers all the stages taken together, so two stages with one reward each are shown
    // as a group.
    if (rewards.size() == 1) ShowSingleReward();
    else ShowRewardsGroup();
}

ActivityRewardItem* ActivityRewardUI::MakeCard(const ActivityRewardModel& model, const std::string& sprite,
                                               bool isSingle) {
    engine::GameObject* go = engine::Template::Instantiate(kCard, prefabFather.Get());
    if (!go) return nullptr;
    auto* card = go->GetComponent<ActivityRewardItem>();
    if (!card) card = go->AddComponent<ActivityRewardItem>();
    card->OnInit(model, sprite, isSingle);
    // The list holds weak references in slot order, and OnAfterHide destroys whatever is still
    // alive.
    rewardItems.emplace_back(card);
    return card;
}

engine::Vector3 ActivityRewardUI::SlotPosition(int i, int n) {
    // Rows hold four cards and each row is centred on its own count. With six cards, index 0 has
    // rows 2, row 0 and inRow 4, so x is -1.5 * 230 = -345 and y is 150. Index 5 falls in row 1
    // with inRow 2 and col 1, so x is 0.5 * 230 = 115 and y is -150.
    const int rows = (n + kPerRow - 1) / kPerRow;
    const int row = i / kPerRow;
    const int inRow = std::min(kPerRow, n - row * kPerRow);
    const int col = i % kPerRow;
    const float x = (col - (inRow - 1) / 2.f) * kSlotWidth;
    const float y = ((rows - 1) / 2.f - row) * kSlotHeight;
    return {x, y, 0};
}

void ActivityRewardUI::ShowSingleReward() {
    ActivityRewardItem* card = MakeCard(rewards.front(), sprites.empty() ? "" : sprites.front(), true);
    Trigger("Init");
    engine::WeakRef<ActivityRewardUI> self(this);
    // Shared by the flight, the layout in place and the case without a card, so each of them leads
    // to the continue button.
    auto arrive = [self] {
        ActivityRewardUI* p = self.Get();
        if (!p) return;
        Sound("RewardBoxArrive");
        if (!p->rewardItems.empty())
            if (ActivityRewardItem* c = p->rewardItems.front().Get()) {
                c->SetFlyArrive();
                c->SetEffectActive(true);
            }
        if (auto* t = p->titleAnim.Get()) t->SetTrigger("In");
        After(p, 0.56f, [self] {
            if (auto* q = self.Get()) q->OpenBgBtn();
        });
    };
    // Without a card the title and the continue button must still come, or the window could not be
    // left.
    if (!card) {
        arrive();
        return;
    }
    ScoreMadnessBar* bar = ActivityManager::HomeBar(false);
    engine::Transform* father = prefabFather.Get();
    // The flight needs a bar to start from and a parent to end at; if either is missing, the card
    // appears in place.
    if (isAnim && bar && father) {
        const engine::Vector3 end = father->position();
        engine::Vector3 start = bar->GetTargetPos();
        // The bar's depth is replaced by the card's own, so the flight stays in one plane.
        start.z = end.z;
        const FlyIn f = ReadFlyIn();
        card->transform()->SetPosition(start);
        card->transform()->SetLocalScale({f.originalScaleRate, f.originalScaleRate, f.originalScaleRate});
        Sound("RewardBoxFly");
        FlyAlong(card->transform(), FlyInPath(start, end, f), f.flyDelay, f.flyTime, f.flyCurve, engine::Ease::Linear,
                 f.finalScaleRate, f.flyTime, f.scaleCurve, arrive);
        return;
    }
    // In place the card stands at its parent's centre, at the same 1.2 scale as the cards of a
    // group.
    card->transform()->SetLocalPosition({0, 0, 0});
    card->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    card->SetFirstIn();
    arrive();
}

void ActivityRewardUI::ShowRewardsGroup() {
    Trigger("Init");
    engine::WeakRef<ActivityRewardUI> self(this);
    ScoreMadnessBar* bar = ActivityManager::HomeBar(false);
    engine::Transform* father = prefabFather.Get();
    engine::Transform* boxPos = prefabBoxPos.Get();
    if (isAnim && bar && father && boxPos) {
        // Remembered for leaving: it decides whether the bar's progress is cleared and whether the
        // chest has to be hidden.
        isBox = true;
        if (GiftBoxInActivityUI* view = giftBoxView.Get()) view->SetSprite(sprites.empty() ? "" : sprites.front());
        Sound("RewardBoxFly");
        engine::GameObject* icon = engine::Template::Instantiate(kFlyIcon, father);
        const engine::Vector3 end = boxPos->position();
        engine::Vector3 start = bar->GetTargetPos();
        start.z = end.z;
        // The flying icon is held weakly, because this also runs when the icon has been destroyed
        // on the way.
        auto arrive = [self, icon = engine::WeakRef<engine::GameObject>(icon)] {
            ActivityRewardUI* p = self.Get();
            if (!p) return;
            Sound("RewardBoxArrive");
            if (engine::GameObject* i = icon.Get()) engine::GameObject::Destroy(i);
            SetActive(p->giftBox.Get(), true);
            if (GiftBoxInActivityUI* view = p->giftBoxView.Get()) view->PlayIn();
            p->Trigger("BoxIn");
            if (auto* t = p->titleAnim.Get()) t->SetTrigger("In");
            // The four delays below all count from the arrival, not from one another. The jump
            // lasts from 1.0 to 1.4 s, just ahead of the opening at 1.416 s, so changing one time
            // means checking the others.
            After(p, 1.0f, [self] {
                Sound("RewardBoxJump");
                if (ActivityRewardUI* q = self.Get())
                    if (GiftBoxInActivityUI* view = q->giftBoxView.Get()) view->Jump();
            });
            After(p, 1.416f, [self] {
                Sound("RewardBoxOpen");
                if (ActivityRewardUI* q = self.Get())
                    if (GiftBoxInActivityUI* view = q->giftBoxView.Get()) view->Open();
            });
            // The cards start about a quarter of a second after the opening, while the lid is
            // still on its way up.
            After(p, 1.66f, [self] {
                if (auto* q = self.Get()) q->OpenBox(true);
            });
            After(p, 2.2f, [self] {
                if (auto* q = self.Get()) q->OpenBgBtn();
            });
        };
        // If the icon cannot be made, the arrival runs at once and the box opens without the
        // flight.
        if (!icon) {
            arrive();
            return;
        }
        if (engine::Transform* picture = icon->transform()->Find("Reward"))
            SetIcon(picture->gameObject()->GetComponent<engine::Image>(), sprites.empty() ? "" : sprites.front(),
                    false);
        const FlyIn f = ReadFlyIn();
        icon->transform()->SetPosition(start);
        icon->transform()->SetLocalScale({f.originalScaleRate, f.originalScaleRate, f.originalScaleRate});
        // The box grows to twice its size on the way (it stands for the whole stage).
        FlyAlong(icon->transform(), FlyInPath(start, end, f), f.flyDelay, f.flyTime, f.flyCurve, engine::Ease::Linear,
                 2.f, f.flyTime, f.scaleCurve, arrive);
        return;
    }
    // Without the box the cards come after 0.27 s and the continue button 0.53 s later, 0.8 s in
    // all.
    if (auto* t = titleAnim.Get()) t->SetTrigger("In");
    After(this, 0.27f, [self] {
        ActivityRewardUI* p = self.Get();
        if (!p) return;
        p->OpenBox(false);
        After(p, 0.53f, [self] {
            if (auto* q = self.Get()) q->OpenBgBtn();
        });
    });
}

void ActivityRewardUI::OpenBox(bool animated) {
    const int n = static_cast<int>(rewards.size());
    // A separate index into the pictures, since box pictures have no reward of their own. With
    // pictures box, a, b, box, c and three rewards, the cards get a, b and c.
    std::size_t s = 0;
    engine::Transform* boxPos = prefabBoxPos.Get();
    for (int i = 0; i < n; ++i) {
        // A stage's gift-box picture stands before its rewards' pictures: skipped.
        if (s < sprites.size() && IsBoxSprite(sprites[s])) ++s;
        ActivityRewardItem* card = MakeCard(rewards[i], s < sprites.size() ? sprites[s] : "", false);
        // Moves on even when the card could not be made, so that later rewards keep their own
        // pictures.
        ++s;
        if (!card) continue;
        engine::Transform* t = card->transform();
        const engine::Vector3 slot = SlotPosition(i, n);
        if (animated && boxPos) {
            t->SetPosition(boxPos->position());
            // The card waits inside the box at zero size until its turn comes.
            t->SetLocalScale({0, 0, 0});
            const engine::Vector3 from = t->position();
            // The slot's world position: the local slot under the cards' parent.
            t->SetLocalPosition(slot);
            const engine::Vector3 to = t->position();
            // The slot was only measured; the card returns to the box until its flight starts.
            t->SetPosition(from);
            engine::WeakRef<ActivityRewardItem> ref(card);
            // Each card leaves intervalTime after the one before it, and the first leaves at once.
            After(this, i * intervalTime, [ref, from, to] {
                if (ActivityRewardItem* c = ref.Get())
                    Fly(c->transform(), from, to, {0, 60, 0}, 0.f, 1.2f, tweenDua, [ref] {
                        if (ActivityRewardItem* d = ref.Get()) {
                            d->SetFloatAction();
                            d->SetEffectActive(true);
                        }
                    });
            });
        } else {
            // In place the cards all appear together, with no stagger between them.
            t->SetLocalPosition(slot);
            t->SetLocalScale({1.2f, 1.2f, 1.2f});
            card->SetFirstIn();
            card->SetEffectActive(true);
        }
    }
}

void ActivityRewardUI::OpenBgBtn() {
    Trigger("Continue");
    SetActive(btnContinue.Get(), true);
    // This flag, not the button's visibility, is what OnBgBtnClick tests, because the back key
    // arrives there too.
    continueShown_ = true;
}

void ActivityRewardUI::OnBgBtnClick() {
    // Nothing happens before the cards are in, and a second tap or a back key while leaving is
    // dropped; otherwise the cards would be sent home twice.
    if (!continueShown_ || leaving_) return;
    leaving_ = true;
    // Sent for a single reward or an opened box, but not for a group laid out in place.
    if (rewards.size() == 1 || isBox) engine::Messenger::Broadcast(ScoreMadnessBar::ClearScoreMadnessProgress, true);
    Trigger("HideContinue");
    SetActive(btnContinue.Get(), false);
    engine::WeakRef<ActivityRewardUI> self(this);
    After(this, 0.05f, [self] {
        if (auto* p = self.Get())
            if (auto* t = p->titleAnim.Get()) t->SetTrigger("Out");
    });
    // Waits until the title has been told to leave at 0.05 s, then clears the box away before the
    // cards take off.
    After(this, 0.25f, [self] {
        ActivityRewardUI* p = self.Get();
        if (!p) return;
        if (p->isBox) {
            p->Trigger("Out");
            SetActive(p->giftBox.Get(), false);
        }
        UIManager::Instance().HideMask(0.2f, 0, 0.1f);
        // Taken down again by `finished` in PlayRecieveAnim, so every way through that method has
        // to reach it.
        Helper::ShowTouchMask(0, false);
        p->PlayRecieveAnim();
    });
}

void ActivityRewardUI::PlayRecieveAnim() {
    // Only living cards are counted, because the window hides when the landings equal this number.
    std::vector<ActivityRewardItem*> cards;
    for (auto& ref : rewardItems)
        if (ActivityRewardItem* c = ref.Get()) cards.push_back(c);
    engine::WeakRef<ActivityRewardUI> self(this);
    auto finished = [self] {
        Helper::HideTouchMask();
        UIManager::Instance().Hide(UIPanelType::ActivityGiftRewardUI);
    };
    // With no card left there is no landing to wait for, so the window closes directly.
    if (cards.empty()) {
        finished();
        return;
    }
    const int total = static_cast<int>(cards.size());
    for (int i = 0; i < total; ++i) {
        ActivityRewardItem* card = cards[i];
        const ActivityRewardModel model = card->Model();
        // Looked up once, before the delays. It stays empty when the hook is unset or the panel
        // has no such point.
        std::optional<engine::Vector3> target;
        // Coins to the coin counter, fish food to the feed button, props and the booster to
        // the start button.
        switch (model.RewardType) {
            case ItemType::coin: target = Ask(Helper::flightHooks.homeCoinTransPos); break;
            case ItemType::fishFood: target = Ask(Helper::flightHooks.feedBtnPos); break;
            default: target = PanelPoint(UIPanelType::HomeFuncBar, kStartButton); break;
        }
        // Everything that is not a coin, fish food included, flies with the prop set.
        const FlyHome f = model.RewardType == ItemType::coin ? ReadFlyHome<FishBoxCoinFly>(CurveName::FishBoxCoinFly)
                                                             : ReadFlyHome<FishBoxPropFly>(CurveName::FishBoxPropFly);
        engine::WeakRef<ActivityRewardItem> ref(card);
        // Everything is captured by value, since the loop's variables are gone when the delay
        // ends.
        After(this, i * intervalTime, [self, ref, model, target, total, finished, f] {
            ActivityRewardItem* c = ref.Get();
            // The landing is counted even when the card vanished on the way; otherwise the total
            // would not be reached and the window would stay open.
            auto land = [self, ref, model, total, finished] {
                Sound(model.RewardType == ItemType::coin ? "019_key" : "021_hint");
                if (ActivityRewardItem* d = ref.Get()) SetActive(d->gameObject(), false);
                ActivityRewardUI* p = self.Get();
                // Incremented before comparing: with three cards the landings give 1, 2 and 3, and
                // the third closes the window.
                const bool last = p && ++p->arrived_ == total;
                if (last) finished();
                // Coins announce themselves with their own event. The others send
                // ItemGetAnimFinish, which ActivityManager listens to: a double-score card landing
                // here starts its banked minutes.
                if (model.RewardType == ItemType::coin)
                    engine::Messenger::Broadcast(CommonEvent::ItemGetAnimOnceFinish, ItemType::coin, model.RewardValue);
                else engine::Messenger::Broadcast(CommonEvent::ItemGetAnimFinish, model.RewardType, model.RewardValue);
            };
            // A card that went before its turn lands straight away, to keep the count complete.
            if (!c) {
                land();
                return;
            }
            c->SetEffectActive(false);
            const engine::Vector3 p0 = c->transform()->position();
            // Without a target the card bends out and returns to where it was, then lands as
            // usual.
            engine::Vector3 to = target.value_or(p0);
            to.z = p0.z;
            FlyAlong(c->transform(), {p0, {p0.x + f.secondPointOffsetX, p0.y + f.secondPointOffsetY, p0.z}, to},
                     f.flyDelay, f.moveTime, f.moveCurve, engine::Ease::InSine, f.endSize, f.scaleTime, f.scaleCurve,
                     land);
        });
    }
}

void ActivityRewardUI::OnAfterHide() {
    rewards.clear();
    sprites.clear();
    for (auto& ref : rewardItems)
        if (ActivityRewardItem* c = ref.Get()) engine::GameObject::Destroy(c->gameObject());
    // Emptied so that the next showing does not count or fly the cards of this one.
    rewardItems.clear();
    continueShown_ = false;
    if (afterHideCb) {
        // Taken out of the member before the call, so a callback that opens this window again can
        // store a new one without losing it.
        std::function<void()> cb = std::move(afterHideCb);
        afterHideCb = nullptr;
        cb();
    }
}

bool ActivityRewardUI::OnBack() {
    // The back key answers as the continue button once the cards are in; before, it waits.
    OnBgBtnClick();
    return true;
}

void ActivityRewardUI::Trigger(const char* name) {
    // A window without an animator skips the animation, while the timed steps go on unchanged.
    if (engine::StateAnimator* a = Animator()) a->SetTrigger(name);
}
