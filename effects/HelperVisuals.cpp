/*
 * Gets views from ViewManager by path, hangs them under a parent transform or one of
 * GameController's anchors, and settles when they go away. Effects and bubbles are made anew on
 * each call and carry their own timer, while the finger and the black mask each live in a shared
 * weak reference, which the create call fills and the matching remove call empties. Creating
 * either one again while it is alive moves the existing view. A view that cannot be made gives
 * null, so callers must test the result.
 */
#include "effects/HelperVisuals.h"

#include <cstdio>

#include "data/tables/DataManager.h"
#include "effects/ChatItem.h"
#include "effects/HelperTips.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/template/Template.h"
#include "engine/ui/Canvas.h"
#include "framework/BundleManager.h"
#include "framework/GameController.h"
#include "framework/ViewManager.h"

namespace Helper {

namespace {

// Weak, so a view destroyed elsewhere reads as null here and the next create call makes a new one.
engine::WeakRef<ViewNormal> fingerView;
engine::WeakRef<ViewNormal> blackMaskView;

// Takes a pointer to the GameController member to read, so one function serves every anchor. Gives
// null when that anchor's object does not exist, and the callers pass that null on as the parent.
engine::Transform* Anchor(engine::WeakRef<engine::GameObject> GameController::*part) {
    engine::GameObject* go = (GameController::Instance().*part).Get();
    return go ? go->transform() : nullptr;
}

// Puts `view` under `parent` at its local origin with scale 1.
void PlaceAtOrigin(ViewNormal* view, engine::Transform* parent) {
    // Parent first: the local scale and position written next are then relative to the new parent.
    view->trans()->SetParent(parent, false);
    view->trans()->SetLocalScale({1, 1, 1});
    view->trans()->SetLocalPosition({0, 0, 0});
}

// Shared by the effect forms that sit at their parent's origin. It hands desTimer to ReleaseLater
// unconditionally, unlike the form that takes a position transform, which skips the call for 0 or
// below.
ViewNormal* EffectView(const std::string& path, engine::Transform* parent, float desTimer) {
    ViewNormal* view = ViewManager::Instance().CreateView(path);
    if (!view) return nullptr;
    PlaceAtOrigin(view, parent);
    view->ReleaseLater(desTimer);
    return view;
}

// The bubble of a new view of `path`, its ChatItem made on first use.
ChatItem* MakeBubble(const std::string& path) {
    ViewNormal* view = ViewManager::Instance().CreateView(path);
    if (!view || !view->visualGO()) return nullptr;
    engine::GameObject* visual = view->visualGO();
    ChatItem* chat = visual->GetComponent<ChatItem>();
    if (!chat) chat = visual->AddComponent<ChatItem>();
    chat->mView = view;
    // A reused visual can still have the ChatItem of an earlier bubble, so its old holder is
    // cleared; only the fish-bound form sets one again.
    chat->mHolder = nullptr;
    return chat;
}

void SetUpBubble(ChatItem* chat, const std::string& str, float hideTime, std::function<void()> complete) {
    chat->disEnableAction = std::move(complete);
    chat->SetAutoHide(true);
    chat->SetTimer(hideTime);
    chat->SetText(str);
}

}  // namespace

ViewNormal* FingerView() { return fingerView.Get(); }
ViewNormal* BlackMaskView() { return blackMaskView.Get(); }

void AddCanvas(engine::GameObject* go, const std::string& layer, int order, bool canClick) {
    if (!go) return;
    engine::Canvas* canvas = go->GetComponent<engine::Canvas>();
    if (!canvas) {
        canvas = go->AddComponent<engine::Canvas>();
        // The raycaster is considered only together with a newly made canvas. An object that
        // already had a canvas keeps its clickability whatever canClick says.
        if (canClick && !go->GetComponent<engine::GraphicRaycaster>()) go->AddComponent<engine::GraphicRaycaster>();
    }
    canvas->overrideSorting = true;
    canvas->sortingLayerName = layer;
    canvas->sortingOrder = order;
}

void SetCanvas(engine::GameObject* go, bool canClick) { AddCanvas(go, "UI2", 1, canClick); }

void RemoveCanvas(engine::GameObject* go) {
    if (!go) return;
    engine::Canvas* canvas = go->GetComponent<engine::Canvas>();
    if (!canvas) return;
    // The raycaster depends on the canvas, so it is destroyed first.
    if (auto* caster = go->GetComponent<engine::GraphicRaycaster>()) engine::GameObject::Destroy(caster);
    engine::GameObject::Destroy(canvas);
}

void RemoveCanvasAndHideTouchMask(engine::GameObject* go) {
    if (!go) return;
    engine::Canvas* canvas = go->GetComponent<engine::Canvas>();
    if (!canvas) return;
    // The canvas and raycaster stay on the object; only the sorting override ends. A later
    // AddCanvas finds this canvas and switches the override back on. Without a canvas the function
    // has already returned, and the touch mask is left as it is.
    canvas->overrideSorting = false;
    OffAndHideTouchMask();
}

ViewNormal* CreateFinger(engine::Vector3 pos, engine::Vector3 offsetPos) {
    if (!fingerView) fingerView = ViewManager::Instance().CreateView(kFingerPath);
    ViewNormal* view = fingerView.Get();
    if (!view) return nullptr;
    view->go()->SetActive(true);
    PlaceAtOrigin(view, Anchor(&GameController::FlyItemPart));
    // Read after the view was put at the anchor's origin, so z is the anchor's own depth. The
    // finger takes only x and y from pos: with the anchor at z 5, pos (3, 2, 9) gives world (3, 2,
    // 5).
    const engine::Vector3 at = view->trans()->position();
    view->trans()->SetPosition({pos.x, pos.y, at.z});
    // The offset is added in the anchor's local units, after the world position, so the anchor's
    // scale applies to it: (0, 10, 0) raises local y by 10.
    view->trans()->SetLocalPosition(view->trans()->localPosition() + offsetPos);
    return view;
}

void RemoveFinger() {
    if (ViewNormal* view = fingerView.Get()) view->Release();
    // The released view may live on in the cache. Were the reference kept, the next CreateFinger
    // would take hold of a view already given back.
    fingerView = nullptr;
}

ViewNormal* CreateBlackMask(engine::Transform* parent) {
    if (!blackMaskView) blackMaskView = ViewManager::Instance().CreateView(kBlackMaskPath);
    ViewNormal* view = blackMaskView.Get();
    if (!view) return nullptr;
    view->go()->SetActive(true);
    // Runs on reuse too, so a call with another parent moves the one mask there.
    PlaceAtOrigin(view, parent ? parent : Anchor(&GameController::FlyItemPart));
    return view;
}

void RemoveBlackMask() {
    if (ViewNormal* view = blackMaskView.Get()) view->Release();
    blackMaskView = nullptr;
}

ChatItem* CreateChatFrame(const std::string& str, engine::Vector3 pos, float hideTime, ChatFrameHolder* fishBase,
                          std::function<void()> complete) {
    ChatItem* chat = MakeBubble(kChatFrameCenterPath);
    if (!chat) return nullptr;
    ViewNormal* view = chat->mView.Get();
    view->trans()->SetParent(Anchor(&GameController::BehaviorPart), false);
    view->trans()->SetLocalScale({1, 1, 1});
    view->trans()->SetLocalPosition(pos);
    SetUpBubble(chat, str, hideTime, std::move(complete));
    if (fishBase) {
        // The link is made in both directions, and last, so the holder is told of a bubble that
        // already has its place, text, timer and holder.
        chat->mHolder = fishBase;
        fishBase->SetChatFrame(chat);
    }
    return chat;
}

ChatItem* CreateChatFrame(const std::string& str, engine::Vector3 pos, float hideTime, std::function<void()> complete) {
    ChatItem* chat = MakeBubble(kChatFramePath);
    if (!chat) return nullptr;
    ViewNormal* view = chat->mView.Get();
    view->trans()->SetParent(Anchor(&GameController::BehaviorPart), false);
    view->trans()->SetLocalScale({1, 1, 1});
    // A world position, so it has to follow SetParent; set earlier, it would be shifted by the
    // parenting, which keeps local values.
    view->trans()->SetPosition(pos);
    SetUpBubble(chat, str, hideTime, std::move(complete));
    return chat;
}

void ShowFishEffect(const std::string& name, engine::Transform* pos, float desTimer) {
    EffectView(kEffectPath + name, pos, desTimer);
}

ViewNormal* CreateEffect(const std::string& name, engine::Transform* parent, float desTimer) {
    return EffectView(kEffectPath + name, parent, desTimer);
}

ViewNormal* CreateEffect(const std::string& name, engine::Transform* parent, engine::Vector3 pos, float desTimer,
                         bool useEffectPath, bool isTop) {
    ViewNormal* view = ViewManager::Instance().CreateView(useEffectPath ? kEffectPath + name : name);
    if (!view) return nullptr;
    view->trans()->SetParent(parent, false);
    if (isTop) view->trans()->SetAsFirstSibling();
    view->trans()->SetLocalScale({1, 1, 1});
    view->trans()->SetPosition(pos);
    // This form is not parked for reuse: its object goes once its time is up.
    engine::WeakRef<ViewNormal> ref(view);
    // A static function with by-value parameters, because a coroutine copies those into its frame;
    // the captures of a temporary lambda would be gone by the time the wait ends.
    struct Later {
        static engine::Routine Run(engine::WeakRef<ViewNormal> v, float seconds) {
            co_await engine::Wait::Seconds(seconds);
            // The view may have been destroyed during the wait, in which case nothing is left to
            // do.
            if (ViewNormal* got = v.Get()) got->DestroyView();
        }
    };
    engine::Routines::Start(nullptr, Later::Run(ref, desTimer));
    return view;
}

ViewNormal* CreateEffect(const std::string& name, engine::Transform* parent, engine::Transform* pos, float desTimer) {
    ViewNormal* view = ViewManager::Instance().CreateView(kEffectPath + name);
    if (!view) return nullptr;
    view->trans()->SetParent(parent, false);
    view->trans()->SetLocalScale({1, 1, 1});
    // Without a position transform the view keeps the local position it came with.
    if (pos) view->trans()->SetPosition(pos->position());
    if (desTimer > 0) view->ReleaseLater(desTimer);
    return view;
}

// The scene is padded to two digits, the object number is not: id 1205 in scene 3 gives
// "UI/Scenes03" and "unlock_s03_obj5". The 16 bytes hold any int, which needs at most 11
// characters and the terminator.
std::pair<std::string, std::string> UnlockBuildingSpriteName(int id, int sceneID) {
    char ss[16];
    std::snprintf(ss, sizeof ss, "%02d", sceneID);
    return {std::string("UI/Scenes") + ss, std::string("unlock_s") + ss + "_obj" + std::to_string(id % 100)};
}

std::shared_ptr<engine::Sprite> LoadUnlockBuilding(int id) {
    const ArchitectureInfo* info = DataManager::Instance().GetArchitectureInfo(id);
    if (!info) {
        engine::Log::Error("LoadUnlockBuilding: no decoration ", id, " in the decoration table");
        return nullptr;
    }
    // The scene comes from the table record, not from the digits of the id.
    auto [atlas, sprite] = UnlockBuildingSpriteName(id, info->sceneID);
    return BundleManager::LoadSprite(atlas, sprite);
}

std::shared_ptr<engine::Sprite> LoadNormalIcon(const std::string& atlasPath, const std::string& spName) {
    return BundleManager::LoadSprite(atlasPath, spName);
}

}  // namespace Helper
