// The home overlay's caged fish: its unlock button, freeing a fish with keys, and the
// caged-fish tutorial that puts the button under the spotlight.
#include <algorithm>
#include <string>
#include <vector>

#include "data/CommonEvent.h"
#include "data/GuideEvent.h"
#include "data/HomeEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperTips.h"
#include "effects/HelperVisuals.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "home/HomeTipBubble.h"
#include "home/HomeUI.h"
#include "home/HomeUnlockCalls.h"
#include "framework/ViewManager.h"
#include "framework/ViewNormal.h"
#include "screens/GuideMask.h"

using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::GuideEvent;
using Assets::Scripts::Utilities::Event::HomeEvent;
using M = engine::Messenger;

namespace {

engine::GameObject* Collider(engine::Button* button) {
    engine::Transform* t = button ? button->transform()->Find("Collider") : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Seconds the caged fish's emoji is seen before the earn-key help opens over it.
constexpr float kEarnKeyHelpDelay = 1.2f;

constexpr const char* kGuideWords = "Your key opens the cage: tap here to free the fish!";
engine::WeakRef<ViewNormal> guideWords;

// The lesson's words in a bubble standing on the button's top edge, its tail pointing
// down at the button, kept inside the screen's width.
ViewNormal* ShowWordsAbove(engine::Button* button, engine::Transform* parent) {
    auto* buttonRect = dynamic_cast<engine::RectTransform*>(button->transform());
    auto* parentRect = dynamic_cast<engine::RectTransform*>(parent);
    if (!buttonRect || !parentRect) return nullptr;
    ViewNormal* words = ViewManager::Instance().CreateView(std::string(Helper::kTipsPath) + "TipsGo2");
    if (!words) return nullptr;
    words->trans()->SetParent(parent, false);
    words->trans()->SetLocalScale({1, 1, 1});
    words->trans()->SetPosition(button->transform()->position());
    engine::Transform* visual = words->visualTrans();
    engine::Transform* first = visual && visual->childCount() > 0 ? visual->GetChild(0) : nullptr;
    if (first) {
        first->gameObject()->SetActive(true);
        if (engine::Transform* t = first->Find("Bubble/Text"))
            if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text = kGuideWords;
    }
    auto* bubbleRect = first ? dynamic_cast<engine::RectTransform*>(first->Find("Bubble")) : nullptr;
    const float halfWidth = bubbleRect ? bubbleRect->rect().width / 2 : 220;
    engine::Vector3 local = words->trans()->localPosition();
    local.y += buttonRect->rect().height / 2 + 10;
    const float room = parentRect->rect().width / 2 - halfWidth - 20;
    local.x = std::clamp(local.x, -room, room);
    words->trans()->SetLocalPosition(local);
    return words;
}

engine::Routine OpenSpotlightLater(engine::WeakRef<HomeUI> home) {
    co_await engine::Wait::Seconds(0.3);
    HomeUI* self = home.Get();
    engine::Button* button = self ? self->btnUnlockFish.Get() : nullptr;
    engine::GameObject* target = Collider(button);
    if (!target || !GuideMask::Instance) co_return;
    target->SetActive(true);
    // The reward flights leave the screen blocked for this lesson: the button alone is
    // lifted above the block and the spotlight.
    Helper::SetCanvas(button->gameObject(), true);
    engine::WeakRef<engine::Button> weak(button);
    GuideMask::Instance->CreateCircleMaskoffset(target, 100, [weak, home] {
        engine::Button* b = weak.Get();
        if (!b) return;
        b->interactable = true;
        // The lesson says what to do and points at the button, both drawn over the mask
        // like the button: the words above the spotlight, the hand on the button.
        if (HomeUI* self = home.Get()) {
            engine::Transform* at = b->transform();
            if (ViewNormal* words = ShowWordsAbove(b, self->transform())) {
                Helper::AddCanvas(words->go(), "UI2", 2, false);
                guideWords = words;
            }
            if (ViewNormal* finger = Helper::CreateFinger(at->position(), {80, -10, 0}))
                Helper::AddCanvas(finger->go(), "UI2", 3, false);
        }
    });
}

void CloseGuideWords() {
    if (ViewNormal* finger = Helper::FingerView()) Helper::RemoveCanvas(finger->go());
    Helper::RemoveFinger();
    if (ViewNormal* words = guideWords.Get()) {
        Helper::RemoveCanvas(words->go());
        ViewManager::Instance().ReleaseView(words);
    }
    guideWords = nullptr;
}

}  // namespace

void HomeUI::InitUnlockFish() {
    engine::Transform* t = transform()->Find("Content/btnUnlockFish");
    btnUnlockFish = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!btnUnlockFish.Get()) {
        engine::Log::Error("HomeUI: the template has no button \"Content/btnUnlockFish\"");
    } else {
        engine::WeakRef<HomeUI> self(this);
        btnUnlockFish->onClick.AddListener([self] {
            if (auto* h = self.Get()) h->OnBtnUnlockFishClick();
        });
        if (engine::GameObject* c = Collider(btnUnlockFish.Get())) c->SetActive(false);
    }
    InitUnlockTip();
    if (engine::Button* b = btnUnlockFish.Get()) M::Broadcast<engine::Transform*>("InitUnlockFish", b->transform());
    M::AddListener<>(
        GuideEvent::UnlockFishGuide, [this] { OnUnlockFishGuide(); }, this);
    M::AddListener<>(
        HomeEvent::UseKey, [this] { EndUnlockGuide(); }, this);
    // A key has landed in the bar: the bar grows; while the fish still needs more, it may cheer.
    M::AddListener<ItemType, int>(
        CommonEvent::ItemGetAnimFinish,
        [this](ItemType type, int num) {
            if (type == ItemType::key) AddKeyProgress(num);
        },
        this);
    // The stand-by timer's invitation: the caged fish asks the player to play.
    M::AddListener<>(
        "FishSpeakPlayGame",
        [] {
            M::Broadcast<std::string, int>("FishSpeakInGame", std::string(), 2);
            M::Broadcast<int>("FishDoAnim", 5);
        },
        this);
}

void HomeUI::OnHide() {
    EndUnlockGuide();  // shown again at the next return home while the lesson is on
    // A tip armed for the end of the pop-ups is dropped; the bar shows the keys held when
    // the overlay comes back.
    M::RemoveListener(CommonEvent::PopUIFinished, &autoTipOwner_);
    offAutoHide = true;
    HomeTipBubble::Drop(unlockTip.Get());
    unlockTipClosing_ = false;
    ++feedTipId_;
    feedTipClosing_ = false;
    HomeTipBubble::Drop(feedTips.Get());
    // Flights cut short by leaving land nowhere: the counters show what is held.
    keysInFlight_ = 0;
    foodInFlight_ = 0;
    RefreshUnlockFish();
    UpdateFishFood();
    M::Broadcast(HomeEvent::HideUI);
}

void HomeUI::OnDestroy() {
    M::RemoveOwner(this);
    M::RemoveOwner(&autoTipOwner_);
    UIBase::OnDestroy();
}

float HomeUI::KeyProgressWidth(int have, int need) {
    if (need <= 0) return keyProgressMaxWidth;
    if (have <= 0) return 0;
    const float part = static_cast<float>(std::min(have, need)) / static_cast<float>(need);
    return keyProgressDefaultWidth + (keyProgressMaxWidth - keyProgressDefaultWidth) * part;
}

void HomeUI::RefreshUnlockFish() {
    engine::Button* button = btnUnlockFish.Get();
    if (!button) return;
    const ClientManager& client = ClientManager::Instance();
    const UnlockFishInfo* next = DataManager::Instance().GetUnlockFishInfo(client.unlockFishData.saveFishIndex);
    button->gameObject()->SetActive(next != nullptr);
    if (!next) return;
    if (!initLockFish_) {
        initLockFish_ = true;
        M::Broadcast<bool>("HideUnlockFish", false);
    }
    DrawKeyBar(client.unlockFishData.keyNum - keysInFlight_, false);
}

void HomeUI::OnBtnUnlockFishClick() {
    ClientManager& client = ClientManager::Instance();
    const UnlockFishInfo* next = DataManager::Instance().GetUnlockFishInfo(client.unlockFishData.saveFishIndex);
    if (!next) return;
    M::Broadcast("ClickUnlockFish");
    if (client.unlockFishData.keyNum < next->KeyNum) {
        // Not enough keys yet: the fish shows its mood (the emoji in turn), then the help
        // says how to earn keys and offers a deal; the player is never left unable to tap.
        EndUnlockGuide();
        // The caged fish asks for a key, pleads, cries, is sad, shouts for help.
        static const std::vector<int> memes = {7, 3, 2, 1, 8};
        M::Broadcast<int>("FishShowEmoji", memes[static_cast<std::size_t>(unlockFishClickMemeIndex_)]);
        unlockFishClickMemeIndex_ = (unlockFishClickMemeIndex_ + 1) % static_cast<int>(memes.size());
        if (!earnKeyHelpPending_) {
            earnKeyHelpPending_ = true;
            engine::Routines::Start(nullptr, [](engine::WeakRef<HomeUI> home) -> engine::Routine {
                co_await engine::Wait::Seconds(kEarnKeyHelpDelay);
                HomeUI* self = home.Get();
                if (!self) co_return;
                self->earnKeyHelpPending_ = false;
                if (self->gameObject()->activeInHierarchy()) UIManager::Instance().Show(UIPanelType::EarnKeyHelp);
            }(engine::WeakRef<HomeUI>(this)));
        }
        return;
    }
    if (unlockGuideOn_) {
        // The lesson's spotlight is on the button itself: the tap frees the fish.
        OnUnlockFishBtnClick();
        return;
    }
    ShowUnlockTip(true);
    M::Broadcast(CommonEvent::ClickUnlockBtn);
}

void HomeUI::EndUnlockGuide() {
    if (!unlockGuideOn_) return;
    unlockGuideOn_ = false;
    if (GuideMask::Instance) GuideMask::Instance->CloseGuideMask();
    CloseGuideWords();
    engine::Button* button = btnUnlockFish.Get();
    if (engine::GameObject* c = Collider(button)) c->SetActive(false);
    if (button) {
        button->interactable = true;
        Helper::RemoveCanvas(button->gameObject());
    }
    Helper::HideTouchMask();
}

void HomeUI::OnUnlockFishGuide() {
    engine::Button* button = btnUnlockFish.Get();
    if (!button || !button->gameObject()->activeInHierarchy()) return;
    unlockGuideOn_ = true;
    button->interactable = false;
    M::Broadcast(CommonEvent::ClickUnlockBtn);
    engine::Routines::Start(nullptr, OpenSpotlightLater(engine::WeakRef<HomeUI>(this)));
}
