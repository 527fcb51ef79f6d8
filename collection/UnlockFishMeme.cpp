// The home cage's emoji bubble: a small bubble over the caged fish with one of its moods.
#include <algorithm>

#include "collection/UnlockFishController.h"
#include "effects/ChatItem.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"
#include "framework/ViewManager.h"
#include "framework/ViewNormal.h"

namespace {

constexpr const char* kMemeFramePath = "Fish/Common/MemeFrame1";
constexpr int kMemeCount = 8;
// Seconds the bubble stays up.
constexpr float kMemeTime = 2;

}  // namespace

// The stored id counts only while the bubble is active, so a leftover id is not reported for a
// hidden one.
int UnlockFishController::ShownMeme() const {
    ChatItem* frame = mMemeFrame.Get();
    return frame && frame->gameObject()->activeInHierarchy() ? shownMeme_ : 0;
}

void UnlockFishController::HideMemeFrame() {
    if (ChatItem* frame = mMemeFrame.Get(); frame && frame->gameObject()->activeInHierarchy()) {
        // ShowMemeFrame turns the hide animation on; it is turned off here first so that Hide
        // takes the bubble away at once.
        frame->SetIsHideAnim(false);
        frame->Hide();
    }
}

void UnlockFishController::ShowMemeFrame(int memeID) {
    if (!mIsShow) return;
    if (memeID < 1 || memeID > kMemeCount) {
        engine::Log::Warning("UnlockFish: there is no emoji ", memeID, "; none is shown");
        return;
    }
    // Comes after the id check, so an unknown id leaves the fish's current animation alone.
    ResetFishAnim(true);
    GameController& gc = GameController::Instance();
    // The bubble is placed in this rect's local coordinates, so without a RectTransform there is
    // nowhere to put it and the call ends.
    auto* rect = gc.BehaviorPart.Get() ? dynamic_cast<engine::RectTransform*>(gc.BehaviorPart->transform()) : nullptr;
    if (!rect) return;
    // A bubble that has hidden went back to the view cache: a fresh one is taken.
    ChatItem* frame = mMemeFrame.Get();
    // A bubble still on show is reused: it gets the new emoji and its time again, and no second
    // bubble is stacked on it.
    if (!frame || !frame->gameObject()->activeInHierarchy()) {
        ViewNormal* view = ViewManager::Instance().CreateView(kMemeFramePath);
        engine::GameObject* visual = view ? view->visualGO() : nullptr;
        if (!visual) {
            engine::Log::Error("UnlockFish: the emoji bubble \"", kMemeFramePath, "\" cannot be made");
            return;
        }
        // A view from the cache may already carry its ChatItem; one is added only when it is
        // missing, so the object does not end up with two.
        frame = visual->GetComponent<ChatItem>();
        if (!frame) frame = visual->AddComponent<ChatItem>();
        frame->mView = view;
        mMemeFrame = frame;
    }
    ViewNormal* view = frame->mView.Get();
    engine::Transform* t = view ? view->trans() : frame->transform();
    t->SetParent(rect, false);
    t->SetLocalScale({1, 1, 1});
    // Above the fish's head, kept inside the screen's right edge.
    engine::Transform* root = mFishPosRoot.Get();
    engine::Vector2 at = root ? Helper::GetLocalUIPosByWorldPos(root->position(), rect) : engine::Vector2{};
    // With a rect 1080 wide the limit is 540 - 110 = 430, so a fish at x = 500 gets its bubble at
    // 430. There is no matching limit on the left.
    at.x = std::min(at.x, rect->rect().width / 2 - 110);
    t->SetPosition({at.x, at.y + 190, 0});
    if (engine::Transform* holder = frame->transform()->Find("Bubble/UIPhiz/Content")) {
        // Child 0 holds emoji 1, hence the i + 1. The other children are switched off in the same
        // pass, because a reused bubble still has its previous emoji active.
        for (int i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->gameObject()->SetActive(i + 1 == memeID);
    }
    shownMeme_ = memeID;
    // The bubble can outlive the cage, so the callback holds it weakly; "FishSpeakOver" is sent in
    // either case.
    engine::WeakRef<UnlockFishController> self(this);
    frame->disEnableAction = [self] {
        if (UnlockFishController* c = self.Get()) c->shownMeme_ = 0;
        engine::Messenger::Broadcast("FishSpeakOver");
    };
    frame->SetIsHideAnim(true);
    frame->gameObject()->SetActive(true);
    // The view's root and the object with the ChatItem can be different objects, and the bubble is
    // visible only when both are active.
    if (!t->gameObject()->activeSelf()) t->gameObject()->SetActive(true);
    frame->SetAutoHide(true);
    frame->SetTimer(kMemeTime);
}
