/*
 * Plays one gift-box show from the pop-out to the close. OnShow starts the Open routine, which
 * makes the reward objects one by one; each arrival raises index, and the last one enables the
 * button. Continue gives each object its own tween, whose end calls ItemDone; the last ItemDone
 * calls Finish, which hides the panel, and OnAfterHide destroys the objects and restores the
 * window. boxRewardList and fishBoxItems share their indices, so a reward without an object keeps
 * an empty slot. The pop-out steps compare show_ with the number they started under, so those of
 * an earlier show do nothing.
 */
#include "collection/FishBoxGiftUI.h"

#include <algorithm>
#include <string>

#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/CurveBase.h"
#include "effects/CurveController.h"
#include "effects/HelperItemGetAnim.h"
#include "effects/HelperTips.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/template/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIManager.h"

using Assets::Scripts::Utilities::Event::CommonEvent;
using engine::Vector3;

namespace {

constexpr const char* kOwner = "FishBoxGiftUI";

// A curve from the set when it has one, else the given ease.
void EaseBy(engine::Tween& t, const engine::AnimationCurve& curve, engine::Ease fallback) {
    // A curve needs two keys to describe a change; with fewer, as in a Flight left at its
    // defaults, the plain ease is used.
    if (curve.length() >= 2) t.SetEase(curve);
    else t.SetEase(fallback);
}

// The flight values of one reward kind (the set's own, or its defaults).
struct Flight {
    float offsetX = 50, offsetY = -50;
    engine::AnimationCurve moveCurve, scaleCurve;
    float moveTime = 0.5f, scaleTime = 0.5f, endSize = 0.6f;
};

// Set only has to offer the seven fields read below. When the controller has no such set, the
// defaults of Flight stay and both curves are left empty, which EaseBy turns into the fallback
// eases.
template <typename Set>
Flight FlightOf(CurveName name) {
    Flight f;
    if (const Set* s = CurveController::Instance().GetCurveInfo<Set>(name)) {
        f.offsetX = s->secondPointOffsetX;
        f.offsetY = s->secondPointOffsetY;
        f.moveCurve = s->moveCurve;
        f.scaleCurve = s->scaleCurve;
        f.moveTime = s->moveTime;
        f.scaleTime = s->scaleTime;
        f.endSize = s->endSize;
    }
    return f;
}

std::optional<Vector3> Ask(const engine::Seam<std::optional<Vector3>()>& hook) { return hook ? hook() : std::nullopt; }

}  // namespace

// Missing template parts are logged but do not stop the panel: the references stay empty, and the
// later steps test them before use.
void FishBoxGiftUI::OnInit() {
    engine::Transform* root = transform();
    animator = gameObject()->GetComponent<engine::StateAnimator>();
    posPart = root->Find("Content/Center/Box/PosPart");
    prefabPos = root->Find("Content/Center/Box/PrefabPos0");
    if (!posPart || !prefabPos) engine::Log::Error(kOwner, ": the template lacks its reward points");
    if (engine::Transform* btn = root->Find("Content/BtnContinue")) {
        btnContinue = btn->gameObject()->GetComponent<engine::Button>();
        if (engine::Button* b = btnContinue.Get()) {
            engine::WeakRef<FishBoxGiftUI> self(this);
            b->onClick.AddListener([self] {
                if (FishBoxGiftUI* p = self.Get()) p->OnBtnContinueClick();
            });
        }
    }
    if (!btnContinue) engine::Log::Error(kOwner, ": the template has no button \"Content/BtnContinue\"");
}

void FishBoxGiftUI::OnShow() {
    destroyFlag = false;
    popOutDone_ = false;
    closing_ = false;
    finished_ = false;
    // Ends the mask that was raised when the box was earned. From here the disabled button holds
    // back early clicks, and CanContinue does the same for OnBack.
    Helper::HideTouchMask();
    boxRewardList.clear();
    fishBoxItems.clear();
    if (engine::Button* b = btnContinue.Get()) b->interactable = false;
    // destroyFlag alone cannot stop a routine that slept through a hide and a new show, because it
    // is false again by then; the raised show number tells the two apart.
    engine::Routines::Start(this, Open(++show_));
}

engine::Routine FishBoxGiftUI::Open(std::uint64_t show) {
    co_await engine::Wait::Seconds(openChestTime);
    if (show != show_ || destroyFlag) co_return;
    fishBoxItems = FishBoxMananger::Instance().GetRewardInfo();
    // Three rewards look for "pos3", whose children are the resting points in reward order. The
    // number counts all records, also those that end up without an object.
    engine::Transform* group = posPart ? posPart->Find("pos" + std::to_string(fishBoxItems.size())) : nullptr;
    engine::Transform* parent = prefabPos.Get();
    index = 0;
    int created = 0;
    for (std::size_t i = 0; i < fishBoxItems.size(); ++i) {
        const FishBoxItem& item = fishBoxItems[i];
        if (item.prefabPath.empty() || !parent) {
            // The empty slot keeps later rewards at the same index as their record, which the
            // flight loop relies on.
            boxRewardList.emplace_back();
            continue;
        }
        engine::GameObject* go = engine::Template::Instantiate("UIPrefab/FishBox/" + item.prefabPath, parent);
        boxRewardList.emplace_back(go);
        if (!go) {
            engine::Log::Error(kOwner, ": no reward template \"UIPrefab/FishBox/", item.prefabPath, "\"");
            continue;
        }
        ++created;
        engine::Transform* t = go->transform();
        t->SetLocalScale({0, 0, 0});
        t->SetLocalPosition({0, 0, 0});
        engine::DOScale(t, 1.0f, time).SetEase(engine::Ease::OutBack);
        const std::size_t points = group ? group->children().size() : 0;
        // Without a point of its own the reward's target is where it already is. The move still
        // runs its full time and completes, so the reward counts as arrived and continue is not
        // held up.
        const Vector3 rest = i < points ? group->children()[i]->position() : t->position();
        engine::WeakRef<FishBoxGiftUI> self(this);
        engine::DOMove(t, rest, time).SetEase(engine::Ease::OutCubic).OnComplete([self, show] {
            FishBoxGiftUI* p = self.Get();
            if (!p || p->show_ != show) return;
            p->Breathe(p->index);
            ++p->index;
            // Counts the objects that exist at this moment, so the test relies on the last reward
            // being made before the first one lands. With the default times three rewards exist
            // after about 0.2 s and the first lands at about 0.5 s; keep that relation when
            // changing time or internalTime.
            int made = 0;
            for (const auto& r : p->boxRewardList)
                if (r) ++made;
            if (p->index >= made && !p->popOutDone_) {
                p->popOutDone_ = true;
                if (engine::Button* b = p->btnContinue.Get()) b->interactable = true;
            }
        });
        if (engine::Transform* img = t->Find(item.imgUIPath)) {
            if (auto* image = img->gameObject()->GetComponent<engine::Image>())
                image->sprite = {item.imgAtlasName, item.imgName};
        }
        if (engine::Transform* num = t->Find("Content/Num")) {
            // A coin reward of 100 reads "100", a hint reward of 2 reads "x2".
            if (auto* text = num->gameObject()->GetComponent<engine::Text>())
                text->text = item.type == ItemType::coin ? std::to_string(item.num) : "x" + std::to_string(item.num);
            // Decorations and tanks come one at a time; their count says nothing.
            num->gameObject()->SetActive(item.type != ItemType::building && item.type != ItemType::scene);
        }
        co_await engine::Wait::Seconds(internalTime);
        if (show != show_ || destroyFlag) co_return;
    }
    if (created == 0) {
        // Nothing to show: the box still opens and can be closed.
        popOutDone_ = true;
        if (engine::Button* b = btnContinue.Get()) b->interactable = true;
    }
}

// Starts the endless pulse of reward k after k times internalTimePlayAnim. Rewards that land 0.1 s
// apart thus begin to pulse about 0.3 s apart, as a wave and not in step.
void FishBoxGiftUI::Breathe(int k) {
    engine::WeakRef<FishBoxGiftUI> self(this);
    const std::uint64_t show = show_;
    // The values go in as parameters, not captures: a coroutine copies its parameters into its own
    // frame, while captures would die with this temporary lambda at the first wait.
    engine::Routines::Start(
        this, [](engine::WeakRef<FishBoxGiftUI> self, std::uint64_t show, int k, float delay) -> engine::Routine {
            co_await engine::Wait::Seconds(delay * static_cast<float>(k));
            FishBoxGiftUI* p = self.Get();
            // The closing_ test matters because a pulse begun after continue would write the same
            // scale as the flight's tween, and it has no end of its own.
            if (!p || p->destroyFlag || p->show_ != show || p->closing_) co_return;
            if (k < 0 || k >= static_cast<int>(p->boxRewardList.size())) co_return;
            engine::GameObject* go = p->boxRewardList[k].Get();
            if (!go) co_return;
            if (auto* anim = go->GetComponent<engine::StateAnimator>()) anim->SetTrigger("Loop");
            engine::DOScale(go->transform(), 1.06f, 0.6f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }(self, show, k, internalTimePlayAnim));
}

void FishBoxGiftUI::OnBtnContinueClick() {
    if (!CanContinue()) return;
    // Makes CanContinue false at once, so a second press or a back during the flight cannot start
    // it again.
    closing_ = true;
    if (engine::Button* b = btnContinue.Get()) b->interactable = false;
    if (engine::StateAnimator* a = animator.Get()) a->SetTrigger("Out");
    UIManager& ui = UIManager::Instance();
    ui.HideMask(0.2f, 0, 0.1f);
    // Input stays blocked until Finish lifts this mask, so every way on from here has to end in
    // Finish.
    Helper::ShowTouchMask(0, false);
    finishedCount = 0;
    newBuildingIDs.clear();
    ui.flyAnimUIPanel = UIPanelType::Home;

    // The window shrinks away while the rewards, lifted out of it, fly on.
    if (engine::Transform* box = transform()->Find("Content/Center/Box")) {
        // Children follow their parent's scale, so the rewards must leave the box before it
        // shrinks; true keeps them at their place on screen.
        for (const auto& r : boxRewardList)
            if (engine::GameObject* item = r.Get()) item->transform()->SetParent(transform(), true);
        engine::DOKill(box);
        engine::DOScale(box, 0.0f, 0.25f).SetEase(engine::Ease::InBack);
    }
    if (engine::Transform* btn = transform()->Find("Content/BtnContinue")) btn->gameObject()->SetActive(false);
    const auto coinPos = Ask(Helper::flightHooks.homeCoinTransPos);
    const auto startPos = Ask(hooks.startButtonPos);
    const auto tankPos = Ask(hooks.tankListPos);
    const int curScene = ClientManager::Instance().mUserData.CurSceneID;
    engine::WeakRef<FishBoxGiftUI> self(this);

    for (std::size_t i = 0; i < boxRewardList.size() && i < fishBoxItems.size(); ++i) {
        engine::GameObject* go = boxRewardList[i].Get();
        if (!go) continue;
        engine::Transform* t = go->transform();
        // Ends the pulse, which loops forever and would otherwise compete with the tweens below
        // for the scale.
        engine::DOKill(t);
        const FishBoxItem& item = fishBoxItems[i];
        const ItemType type = item.type;
        // With the default delays the rewards leave at 0, 0.15 and 0.3 s, and a fourth would also
        // leave at 0.3 s. back() needs the list to hold at least one entry.
        const float delay = i < itemsFlyDelayTime.size() ? itemsFlyDelayTime[i] : itemsFlyDelayTime.back();
        if (type == ItemType::building) {
            const ArchitectureInfo* info = DataManager::Instance().GetArchitectureInfo(item.id);
            // A decoration of another tank, or one the table does not know, falls through to the
            // flight towards the tank list.
            if (info && info->sceneID == curScene) {
                // A decoration for the tank on screen goes straight into the tank.
                newBuildingIDs.push_back(item.id);
                if (auto* anim = go->GetComponent<engine::StateAnimator>()) anim->SetTrigger("Out");
                engine::WeakRef<engine::GameObject> ref(go);
                engine::DOScale(t, 0.0f, 0.3f).SetEase(engine::Ease::InBack).SetDelay(delay).OnComplete([self, ref] {
                    if (engine::GameObject* g = ref.Get()) g->SetActive(false);
                    // Passing none counts the reward as done without sending a message about it.
                    if (FishBoxGiftUI* p = self.Get()) p->ItemDone(ItemType::none, 0);
                });
                continue;
            }
        }
        Flight f;
        std::optional<Vector3> target;
        switch (type) {
            case ItemType::coin:
                f = FlightOf<FishBoxCoinFly>(CurveName::FishBoxCoinFly);
                target = coinPos;
                break;
            case ItemType::hint:
            case ItemType::back:
                f = FlightOf<FishBoxPropFly>(CurveName::FishBoxPropFly);
                target = startPos;
                break;
            case ItemType::building:
            case ItemType::scene:
                f = FlightOf<FishBoxFishtankFly>(CurveName::FishBoxFishtankFly);
                target = tankPos;
                break;
            // Other kinds have an empty prefab path and so no object; the test at the top of the
            // loop has already passed over them.
            default: continue;
        }
        const Vector3 p0 = t->position();
        // Only x and y come from the target; the reward keeps its own z. From (0, 0) with the
        // default offsets and no target the path is (0, 0), (50, -50), (0, -2000).
        const Vector3 end = target ? Vector3{target->x, target->y, p0.z} : Vector3{p0.x, p0.y - 2000, p0.z};
        const std::vector<Vector3> path{p0, {p0.x + f.offsetX, p0.y + f.offsetY, p0.z}, end};
        engine::WeakRef<engine::GameObject> ref(go);
        const int num = item.num;
        engine::Tween move = engine::DOPath(t, path, f.moveTime, engine::PathType::CatmullRom, 10);
        EaseBy(move, f.moveCurve, engine::Ease::InSine);
        // Only the move reports the reward as done; the scale tween beside it may end sooner or
        // later. The object is switched off, not destroyed, because ItemDone counts the live
        // references to know how many have to finish.
        move.SetDelay(delay).OnComplete([self, ref, type, num] {
            engine::AudioManager::Get().PlaySound(type == ItemType::hint || type == ItemType::back ? "021_hint"
                                                                                                   : "019_key");
            if (engine::GameObject* g = ref.Get()) g->SetActive(false);
            if (FishBoxGiftUI* p = self.Get()) p->ItemDone(type, num);
        });
        engine::Tween scale = engine::DOScale(t, f.endSize, f.scaleTime);
        EaseBy(scale, f.scaleCurve, engine::Ease::Linear);
        scale.SetDelay(delay);
    }
    // Only rewards nothing made an item for: the panel closes at once.
    int made = 0;
    for (const auto& r : boxRewardList)
        if (r) ++made;
    if (made == 0) Finish();
}

void FishBoxGiftUI::ItemDone(ItemType type, int num) {
    ++finishedCount;
    int made = 0;
    for (const auto& r : boxRewardList)
        if (r) ++made;
    // For the last reward Finish runs first, so the panel has already been told to hide when the
    // message below goes out.
    if (finishedCount >= made) Finish();
    switch (type) {
        case ItemType::coin:
            engine::Messenger::Broadcast(CommonEvent::ItemGetAnimOnceFinish, ItemType::coin, num);
            break;
        case ItemType::hint:
        // A back prop is announced as a hint, and with a count of 1 whatever num says; only coins
        // pass on their amount.
        case ItemType::back: engine::Messenger::Broadcast(CommonEvent::ItemGetAnimFinish, ItemType::hint, 1); break;
        case ItemType::building:
        case ItemType::scene:
            engine::Messenger::Broadcast(CommonEvent::ItemGetAnimFinish, ItemType::building, 1);
            break;
        default: break;
    }
}

void FishBoxGiftUI::Finish() {
    if (finished_) return;
    finished_ = true;
    engine::Messenger::Broadcast(CommonEvent::FishBoxGiftOpen);
    // Every new decoration of the tank on screen goes into it (not only the last one).
    ClientManager& client = ClientManager::Instance();
    if (!newBuildingIDs.empty() && client.aquariumHooks.CreateArchitectureByID) {
        // The matching records are copied out first, so a hook that changes the dictionary cannot
        // disturb the walk over it. An ID listed twice still yields each record once.
        std::vector<ArchitectureData> records;
        for (const auto& [uid, record] : client.mArchitectureDataDict)
            if (std::find(newBuildingIDs.begin(), newBuildingIDs.end(), record.id) != newBuildingIDs.end())
                records.push_back(record);
        for (const ArchitectureData& record : records)
            (void)client.aquariumHooks.CreateArchitectureByID(record.id, record);
    }
    UIManager::Instance().Hide(UIPanelType::FishBoxGift);
    Helper::HideTouchMask();
}

void FishBoxGiftUI::OnHide() { destroyFlag = true; }

void FishBoxGiftUI::OnAfterHide() {
    // After continue the rewards hang under the panel's root, so clearing prefabPos alone would
    // miss them; the second pass takes what is still there.
    for (const auto& r : boxRewardList)
        if (engine::GameObject* item = r.Get()) engine::GameObject::Destroy(item);
    if (engine::Transform* parent = prefabPos.Get()) {
        // Works on a copy of the list, so it stays valid whatever destroying a child does to the
        // original.
        const std::vector<engine::Transform*> items = parent->children();
        for (engine::Transform* c : items) engine::GameObject::Destroy(c->gameObject());
    }
    boxRewardList.clear();
    // The window and its button are whole again for the next box.
    if (engine::Transform* box = transform()->Find("Content/Center/Box")) {
        // The shrink must be stopped before the scale is reset, or a tween still running would
        // pull the window back towards zero.
        engine::DOKill(box);
        box->SetLocalScale({1, 1, 1});
    }
    if (engine::Transform* btn = transform()->Find("Content/BtnContinue")) btn->gameObject()->SetActive(true);
}

// Back acts as a press of continue and returns true even when the press was too early to do
// anything.
bool FishBoxGiftUI::OnBack() {
    OnBtnContinueClick();
    return true;
}
