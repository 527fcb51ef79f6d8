// The notices of the home function bars: the bubbles over the fish and tank-list
// buttons with what was just gained, the tank-full and rare-fish tips, the fish
// button's red dot while a stored fish waits to be placed, the coin bar's free-coins
// animation, and the tutorials' anchors and arrows on the bottom bar.
#include <cstdio>
#include <string>

#include "data/HomeEvent.h"
#include "data/records/ClientManager.h"
#include "effects/HelperVisuals.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/audio/AudioManager.h"
#include "engine/resources/Sprite.h"
#include "engine/template/Template.h"
#include "engine/routine/Routine.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "screens/GuideManager.h"
#include "screens/PanelButtons.h"

using Assets::Scripts::Utilities::Event::HomeEvent;

namespace {

constexpr const char* kOwner = "HomeFuncBarUI";
constexpr const char* kList = "Content/Bottom/List/";
constexpr float kBubbleSeconds = 1.5f;
// The guide tutorials' step is always the end step in this game.
constexpr int kCurrentGuideStep = GuideManager::Step::End;

engine::Transform* Find(engine::Transform* root, const std::string& path) { return root ? root->Find(path) : nullptr; }

// Switching off first makes an effect that is already active start again from its beginning;
// setting it active alone would change nothing.
void Restart(engine::GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    go->SetActive(true);
}

}  // namespace

// Looks up the notice nodes once and keeps weak references for the methods below, so it has to run
// before any of them. Both bubbles and both guide arrows start hidden.
void HomeFuncBarUI::BindNotices() {
    engine::Transform* root = transform();
    BubblePartFish = PanelButtons::Node(root, kOwner, std::string(kList) + "BtnFish/BubblePart");
    BubblePartScene = PanelButtons::Node(root, kOwner, std::string(kList) + "BtnFishTank/BubblePart");
    PanelButtons::SetActive(BubblePartFish.Get(), false);
    PanelButtons::SetActive(BubblePartScene.Get(), false);
    if (engine::Transform* icon = Find(root, std::string(kList) + "BtnFishTank/BubblePart/Bubble/Icon"))
        bubbleSceneIcon = icon->gameObject()->GetComponent<engine::Image>();
    getFishEffect = PanelButtons::Node(root, kOwner, std::string(kList) + "BtnFish/GetEffect");
    getSceneEffect = PanelButtons::Node(root, kOwner, std::string(kList) + "BtnFishTank/GetEffect");
    fishRedDot = PanelButtons::Node(root, kOwner, std::string(kList) + "BtnFish/RedDot");
    challengeRedDot = PanelButtons::Node(root, kOwner, std::string(kList) + "BtnLeaderBoard/TagRed");
    animCoinShopFree = PanelButtons::Node(root, kOwner, "Content/Top/RightList/CoinBar/Free");
    homeBtnGuideTrans = Find(root, std::string(kList) + "BtnHome/StartGame/Guide");
    leaderBoardBtnGuideTrans = Find(root, std::string(kList) + "BtnLeaderBoard/Guide");
    sceneBtnGuideTrans = Find(root, std::string(kList) + "BtnFishTank/Guide");
    leaderBoardGuideArrow = Find(root, std::string(kList) + "BtnLeaderBoard/GuideArrow");
    sceneBtnGuideArrow = Find(root, std::string(kList) + "BtnFishTank/GuideArrow");
    for (engine::Transform* arrow : {leaderBoardGuideArrow.Get(), sceneBtnGuideArrow.Get()})
        if (arrow) arrow->gameObject()->SetActive(false);
    // The guidance layer's circle (when the scene has one) opens the fish panel.
    engine::GameObject* guidance = UIManager::Instance().GuidancePart.Get();
    // The circle lies in the guidance layer, outside this bar, so its handler holds only a weak
    // reference to the bar.
    if (guidance && guidance->transform()->Find("Circle")) {
        engine::WeakRef<HomeFuncBarUI> self(this);
        PanelButtons::Bind(guidance->transform(), kOwner, "Circle", [self] {
            if (HomeFuncBarUI* bar = self.Get()) bar->OnBtnFishClick();
        });
    }
}

// Announces a gained fish: sound, button effect and, if isShowFishBubble is set, a bubble with the
// fish's model that closes by itself. A call with isActive false only hides the bubble; a timer
// already running still finishes and clears the model.
void HomeFuncBarUI::SetFishBubble(bool isActive, int id, bool isShowFishBubble) {
    engine::GameObject* bubble = BubblePartFish.Get();
    PanelButtons::SetActive(bubble, isActive);
    if (!isActive) return;
    // Stops the timer of an earlier bubble. With a fish at 0 s and another at 1 s, the old timer
    // would hide the new bubble at 1.5 s; this way it stays until 2.5 s.
    engine::Routines::StopTag(this, "fishBubble");
    engine::AudioManager::Get().PlaySound("UnlockEffect");
    Restart(getFishEffect.Get());
    if (engine::Transform* icon = Find(transform(), std::string(kList) + "BtnFish/Icon"))
        if (auto* anim = icon->gameObject()->GetComponent<engine::StateAnimator>()) anim->SetTrigger("Get");
    // The sound and the button effects have already played; only the bubble is left out, and no
    // hide timer is started.
    if (!isShowFishBubble) {
        PanelButtons::SetActive(bubble, false);
        return;
    }
    if (kCurrentGuideStep == GuideManager::Step::BuyFish)
        if (auto* anim = bubble ? bubble->GetComponent<engine::StateAnimator>() : nullptr) anim->SetTrigger("Loop");
    // The new fish's model in the bubble (one at a time).
    if (engine::GameObject* old = mFish.Get()) engine::GameObject::Destroy(old);
    mFish = nullptr;
    if (engine::Transform* pos = bubble ? bubble->transform()->Find("Bubble/pos") : nullptr) {
        pos->gameObject()->SetActive(true);
        // The id is part of the template's path, so fish 7 loads "fish7". If no model comes back,
        // the bubble is shown without one and mFish stays empty.
        if (engine::GameObject* model =
                engine::Template::Instantiate("UIPrefab/FishPrefabs/fish" + std::to_string(id), pos)) {
            model->transform()->SetLocalScale(engine::Vector3::One());
            model->transform()->SetLocalPosition({0, 0, -100});
            mFish = model;
        }
    }
    BubbleHideLater(true);
}

// Announces a gained building or tank in the bubble over the tank button. The type decides how the
// id is read: as a building's unlock picture or as a tank's icon. Any other type finds no picture,
// which is logged, and the bubble still shows with the picture it had.
void HomeFuncBarUI::SetSceneBubble(bool isActive, int id, BUBBLE_TIP type) {
    PanelButtons::SetActive(BubblePartScene.Get(), isActive);
    if (!isActive) return;
    // Each bubble's timer has its own tag, so restarting this one leaves a running fish bubble's
    // timer alone.
    engine::Routines::StopTag(this, "sceneBubble");
    std::shared_ptr<engine::Sprite> picture;
    if (type == BUBBLE_TIP::BUILDING) picture = Helper::LoadUnlockBuilding(id);
    else if (type == BUBBLE_TIP::SCENE) picture = Helper::LoadNormalIcon("UI/FishTank", SceneBubbleSprite(id));
    if (!picture) engine::Log::Error("SetSceneBubble: no picture for item ", id, "; the bubble keeps its picture");
    else if (engine::Image* icon = bubbleSceneIcon.Get())
        icon->sprite = engine::SpriteRef{picture->sheet, picture->name};
    engine::AudioManager::Get().PlaySound("UnlockEffect");
    Restart(getSceneEffect.Get());
    BubbleHideLater(false);
}

std::string HomeFuncBarUI::SceneBubbleSprite(int id) {
    // Pads the id to two digits: 3 gives "s03_fishtank" and 12 gives "s12_fishtank". The buffer
    // has room for any int.
    char name[32];
    std::snprintf(name, sizeof name, "s%02d_fishtank", id);
    return name;
}

// Hides the chosen bubble after kBubbleSeconds. It does not stop an earlier timer itself, so
// callers stop the matching tag first. For the fish bubble it also refreshes the red dot and
// destroys the model.
void HomeFuncBarUI::BubbleHideLater(bool fish) {
    engine::WeakRef<HomeFuncBarUI> self(this);
    engine::Routines::Start(
        this,
        [](engine::WeakRef<HomeFuncBarUI> s, bool isFish) -> engine::Routine {
            // The bar may be destroyed during the wait, so it is held weakly and looked up again
            // afterwards.
            co_await engine::Wait::Seconds(kBubbleSeconds);
            HomeFuncBarUI* bar = s.Get();
            if (!bar || kCurrentGuideStep == GuideManager::Step::BuyFish) co_return;
            PanelButtons::SetActive(isFish ? bar->BubblePartFish.Get() : bar->BubblePartScene.Get(), false);
            if (!isFish) co_return;
            bar->ShowFishShopRedDot();
            if (engine::GameObject* model = bar->mFish.Get()) engine::GameObject::Destroy(model);
            bar->mFish = nullptr;
        }(self, fish),
        fish ? "fishBubble" : "sceneBubble");
}

void HomeFuncBarUI::GuideBuyFish() {
    if (engine::GameObject* guidance = UIManager::Instance().GuidancePart.Get()) guidance->SetActive(true);
    GuideManager::Instance().SetGuideStep(GuideManager::Step::BuyFish);
}

// Shows the tank-full tip above the bottom list, with a button that opens the fish panel. An
// earlier tip is removed first, so at most one exists; the fish id is not used.
void HomeFuncBarUI::ShowFishFullTips(int /*fishID*/) {
    HideFishFullTips();
    engine::Transform* bottom = Find(transform(), "Content/Bottom/List");
    engine::GameObject* tip = engine::Template::Instantiate("UIPrefab/Prefab/MainWnd/TipsGo5", bottom);
    if (!tip) return;
    tip->transform()->SetLocalScale(engine::Vector3::One());
    tip->transform()->SetLocalPosition({-306, 240, 0});
    goFishFullTips = tip;
    engine::WeakRef<HomeFuncBarUI> self(this);
    // The button is looked up under the tip's first child, so a tip without children is shown with
    // no button bound.
    if (tip->transform()->childCount() > 0)
        PanelButtons::Bind(tip->transform()->GetChild(0), kOwner, "Bubble/BtnGO", [self] {
            if (HomeFuncBarUI* bar = self.Get()) bar->OnBtnFishClick();
        });
}

void HomeFuncBarUI::HideFishFullTips() {
    if (engine::GameObject* tip = goFishFullTips.Get()) engine::GameObject::Destroy(tip);
    goFishFullTips = nullptr;
}

// The tip becomes a child of the fish button and so moves with it. As with the tank-full tip, a
// new one replaces the old.
void HomeFuncBarUI::ShowRareFishTips(int /*id*/) {
    HideRareFishTips();
    engine::GameObject* tip =
        engine::Template::Instantiate("UIPrefab/Prefab/MainWnd/RareFishTips", btnFish ? btnFish->transform() : nullptr);
    if (!tip) return;
    tip->transform()->SetLocalScale(engine::Vector3::One());
    tip->transform()->SetLocalPosition({-27, 31, 0});
    rareFishTipsView = tip;
}

void HomeFuncBarUI::HideRareFishTips() {
    if (engine::GameObject* tip = rareFishTipsView.Get()) engine::GameObject::Destroy(tip);
    rareFishTipsView = nullptr;
}

// Lights the dot when at least one stored fish has a count above zero and GetBuyFishCount gives
// none for it. Stored fish "7" with count 2 lights it while that count is 0, but not once it is 1.
// Without a ClientManager the dot is turned off.
void HomeFuncBarUI::ShowFishShopRedDot() {
    bool waiting = false;
    if (ClientManager::HasInstance()) {
        const ClientManager& client = ClientManager::Instance();
        for (const auto& [id, count] : client.mGameEventData.storedFish) {
            int fishID = 0;
            // The ids are stored as text; an entry that does not start with a number is skipped.
            if (std::sscanf(id.c_str(), "%d", &fishID) != 1) continue;
            if (count > 0 && client.GetBuyFishCount(fishID) <= 0) {
                waiting = true;
                break;
            }
        }
    }
    PanelButtons::SetActive(fishRedDot.Get(), waiting);
}

// Turns the coin bar's free-coins animation off; no condition turns it on here.
void HomeFuncBarUI::ShowCoinShopRedDot() { PanelButtons::SetActive(animCoinShopFree.Get(), false); }

// Restarts the arrow and has it hidden at the next HideUI event. The flag keeps repeated calls
// from adding a second listener.
void HomeFuncBarUI::ShowLeaderBoardGuideArrow() {
    if (engine::Transform* arrow = leaderBoardGuideArrow.Get()) Restart(arrow->gameObject());
    if (arrowListening_[0]) return;
    arrowListening_[0] = true;
    engine::WeakRef<HomeFuncBarUI> self(this);
    engine::Messenger::AddListener(
        HomeEvent::HideUI,
        [self] {
            if (HomeFuncBarUI* bar = self.Get()) bar->HideLeaderBoardGuideArrow();
        },
        &arrowListening_[0]);
}

// Ends the listening as well as hiding the arrow, and clears the flag so that the next show
// registers again.
void HomeFuncBarUI::HideLeaderBoardGuideArrow() {
    engine::Messenger::RemoveOwner(&arrowListening_[0]);
    arrowListening_[0] = false;
    if (engine::Transform* arrow = leaderBoardGuideArrow.Get()) arrow->gameObject()->SetActive(false);
}

// Works like the leaderboard arrow but with the second flag, so the two can be shown and hidden
// independently.
void HomeFuncBarUI::ShowSceneBtnGuideArrow() {
    if (engine::Transform* arrow = sceneBtnGuideArrow.Get()) Restart(arrow->gameObject());
    if (arrowListening_[1]) return;
    arrowListening_[1] = true;
    engine::WeakRef<HomeFuncBarUI> self(this);
    engine::Messenger::AddListener(
        HomeEvent::HideUI,
        [self] {
            if (HomeFuncBarUI* bar = self.Get()) bar->HideSceneBtnGuideArrow();
        },
        &arrowListening_[1]);
}

void HomeFuncBarUI::HideSceneBtnGuideArrow() {
    engine::Messenger::RemoveOwner(&arrowListening_[1]);
    arrowListening_[1] = false;
    if (engine::Transform* arrow = sceneBtnGuideArrow.Get()) arrow->gameObject()->SetActive(false);
}
