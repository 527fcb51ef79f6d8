/*
 * Directs the fish as a group. SetState records the requested state and passes it on to the fish,
 * the food and the area check, while FixedUpdate runs a random timer that sends a wandering fish
 * to sleep or think. Guide messages from the Messenger bus are turned into guides played by the
 * fish with id 1. Work done elsewhere goes through hooks, which are tested before each call
 * because they may be unset.
 */
#include "aquarium/BehaviorManager.h"

#include <algorithm>
#include <climits>

#include "aquarium/FishBase.h"
#include "aquarium/FishFoodBase.h"
#include "effects/HelperTips.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/events/Messenger.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "framework/ScheduleManager.h"
#include "screens/GuideController.h"
#include "screens/GuideManager.h"

namespace {

// Every call builds a new handler, so Off can recognise an earlier one only by the owner and key
// given here. Keep both unchanged between On and Off.
ScheduleUpdateHandler AreaCheck(BehaviorManager* self) {
    return ScheduleUpdateHandler::Keyed(self, 0xA4EA, [self](float dt) {
        if (BehaviorManager::hooks.checkArea) BehaviorManager::hooks.checkArea(dt);
        (void)self;
    });
}

}  // namespace

BehaviorManager& BehaviorManager::Instance() {
    if (!instance_) {
        engine::GameObject* go = engine::GameObject::Find("BehaviorManager");
        BehaviorManager* found = go ? go->GetComponent<BehaviorManager>() : nullptr;
        // Also taken when an object of that name exists without the component; a separate object
        // is then made.
        if (!found) found = engine::GameObject::Create("BehaviorManager")->AddComponent<BehaviorManager>();
        instance_ = found;
    }
    return *instance_;
}

BehaviorManager::~BehaviorManager() {
    // Destroying a spare manager must not clear the pointer to the one in use.
    if (instance_ == this) instance_ = nullptr;
    if (ScheduleManager* schedule = ScheduleManager::Instance()) schedule->Off(AreaCheck(this));
}

bool BehaviorManager::AnyFish() { return FishBase::fishDict && FishBase::fishDict->size() > 0; }

void BehaviorManager::SetState(int newState, const std::vector<std::any>& obj) {
    // The state is recorded even with an empty tank, but nothing is carried out then: no food is
    // made and none is released. States without a case below are likewise only recorded.
    state = newState;
    if (!AnyFish()) return;
    switch (newState) {
        case State::enterCenter: EnterCenter(); break;
        case State::exitCenter: {
            if (obj.empty()) break;
            // The first argument may be an int or a bool, and any other type counts as 0. With no
            // argument at all ExitCenter is not run.
            int stateType = 0;
            if (const int* i = std::any_cast<int>(obj.data())) stateType = *i;
            else if (const bool* b = std::any_cast<bool>(obj.data())) stateType = *b ? 1 : 0;
            ExitCenter(stateType);
            break;
        }
        case State::eatFood: EatFood(); break;
        default: break;
    }
}

void BehaviorManager::EnterCenter() {
    // Copied: a state change may change the registry.
    std::vector<FishBase*> fish;
    for (auto& [uid, f] : *FishBase::fishDict) fish.push_back(f);
    for (FishBase* f : fish) f->SetState(eFishState::enter);
    if (ScheduleManager* schedule = ScheduleManager::Instance()) {
        // Removing the check first keeps a repeated enterCenter from scheduling it twice.
        schedule->Off(AreaCheck(this));
        schedule->On(2, AreaCheck(this), INT_MAX);
    }
}

void BehaviorManager::ExitCenter(int stateType) {
    std::vector<FishBase*> fish;
    for (auto& [uid, f] : *FishBase::fishDict) fish.push_back(f);
    for (FishBase* f : fish) f->SetState(eFishState::exit);
    if (ScheduleManager* schedule = ScheduleManager::Instance()) schedule->Off(AreaCheck(this));
    ReleaseFood();
    if (stateType != 1 && hooks.stopGamingMove) hooks.stopGamingMove();
}

void BehaviorManager::ReleaseFood() {
    // The loop runs over a copy, so it stays valid even if Realse changes mFishFoodBases.
    const std::vector<FishFoodBase*> food = mFishFoodBases;
    for (FishFoodBase* portion : food) portion->Realse(true);
    mFishFoodBases.clear();
}

void BehaviorManager::EatFood() { mFishFoodBases.push_back(FishFoodBase::CreateInstance()); }

void BehaviorManager::ToFishBehavior() {
    if (!hooks.showHomeBottom) return;
    // The sound goes with the bar's slide, so only when the bar is there.
    if (hooks.showHomeBottom()) engine::AudioManager::Get().PlaySound("WaterDrop");
}

// The caller owns time and standard, and a standard of 0 means that no interval has been drawn
// yet. With standardMax 10 the interval lies between 5 and 10. If 6 is drawn, the first call that
// finds time at 6 or more fires, adds no delta and draws the next interval. Both values are
// renewed before cb runs.
void BehaviorManager::DailyBehaviorTimer(float delta, float standardMax, float& time, float& standard,
                                         const std::function<void()>& cb) {
    if (standard == 0) standard = engine::Random::Range(standardMax * 0.5f, standardMax);
    if (time >= standard) {
        time = 0;
        standard = engine::Random::Range(standardMax * 0.5f, standardMax);
        if (cb) cb();
        return;
    }
    time += delta;
}

FishBase* BehaviorManager::ChooseFishInWander() {
    if (!FishBase::fishDict) return nullptr;
    std::vector<FishBase*> wander;
    for (auto& [uid, f] : *FishBase::fishDict)
        if (f->State() == eFishState::wander) wander.push_back(f);
    if (wander.empty()) return nullptr;
    wander = RandomSort(wander);
    // The upper bound must be exclusive, as an index equal to the size would lie outside the list.
    return wander[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(wander.size())))];
}

// Gives -1, 0 or 1 by z position, smaller z first; a fish without a transform counts as z = 0.
int BehaviorManager::SortFishBaseList(FishBase* fish1, FishBase* fish2) {
    const float a = fish1->trans() ? fish1->trans()->position().z : 0;
    const float b = fish2->trans() ? fish2->trans()->position().z : 0;
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Picks the fish with the smallest z among those wandering or entering. The sort is stable, so
// with z values 3, -1 and -1 the first -1 in registry order wins.
FishBase* BehaviorManager::ChooseFishToTalkWithUser() {
    if (!FishBase::fishDict) return nullptr;
    std::vector<FishBase*> fish;
    for (auto& [uid, f] : *FishBase::fishDict)
        if (f->State() == eFishState::wander || f->State() == eFishState::enter) fish.push_back(f);
    if (fish.empty()) return nullptr;
    std::stable_sort(fish.begin(), fish.end(), [](FishBase* a, FishBase* b) { return SortFishBaseList(a, b) < 0; });
    return fish.front();
}

// Compares the id in Info, not the uid that keys the registry, and returns the first match.
FishBase* BehaviorManager::IsExistFish1() {
    if (!FishBase::fishDict) return nullptr;
    for (auto& [uid, f] : *FishBase::fishDict)
        if (f->Info().id == 1) return f;
    return nullptr;
}

void BehaviorManager::OnSleepOrThink() {
    FishBase* fish = ChooseFishInWander();
    if (!fish) return;
    // An unsuitable fish lets this turn pass: no other is tried, and the timer has already drawn
    // its next interval.
    if (!fish->speedFlag().CheckSpeedSlowingDown() || !fish->GetFishFaceState()) return;
    if (engine::Random::Range(0, 2) == 0) fish->Sleep();
    else fish->Think();
}

void BehaviorManager::FixedUpdate() {
    // Without fish the timer stands still and later goes on from where it stopped.
    if (!AnyFish()) return;
    DailyBehaviorTimer(engine::Time::fixedDeltaTime(), FishDefine::SleepOrThinkInterval, _sleepOrThinkTimer,
                       _sleepOrThinkStandard, [this] { OnSleepOrThink(); });
}

void BehaviorManager::Update() {
#ifdef MARLUNE_DEVTOOLS
    // Developer builds: the key "0" starts a talk line of a random situation.
    if (engine::Input::keyDownThisFrame('0') && hooks.startTalk)
        hooks.startTalk(engine::Random::Range(0, 14), nullptr, nullptr);
#endif
}

void BehaviorManager::OnEnable() {
    // Each handler is registered with this as its owner, which lets OnDisable remove them all in
    // one call. They capture this, so they must not outlive the component.
    auto& bus = engine::Messenger::Bus();
    bus.On<>(
        "FirstFishFreeGuide", [this] { OnFishToSayThx(); }, this);
    bus.On<>(
        "FeedFishGuide", [this] { FeedFishGuide(); }, this);
    bus.On<>(
        "LeaderBoardGuide", [this] { LeaderBoardGuide(); }, this);
    bus.On<>(
        "CheckSceneGuide", [this] { CheckSceneGuide(); }, this);
}

void BehaviorManager::OnDisable() { engine::Messenger::Bus().RemoveOwner(this); }

void BehaviorManager::OnFishToSayThx() {
    FishBase* fish = IsExistFish1();
    // Sent before the null test, so listeners hear it even when there is no fish to give thanks.
    engine::Messenger::Broadcast("FinishFirstFishFree");
    if (!fish) return;
    GuideManager::Instance().SetGuideEvent(GuideManager::GuideEvent::GuideToSayThx, "1");
    Helper::ShowTouchMask(0, false);
    fish->SetState(eFishState::guide);
    if (hooks.playCardGuide) hooks.playCardGuide(fish, 0);
}

// The guide name is set even if no fish or hook can play the guide; the two handlers after this
// one follow the same order.
void BehaviorManager::FeedFishGuide() {
    FishBase* fish = IsExistFish1();
    GuideController::Instance().SetGuideName("feedFish");
    if (fish && hooks.eatGuide) hooks.eatGuide(fish);
}

void BehaviorManager::LeaderBoardGuide() {
    FishBase* fish = IsExistFish1();
    GuideController::Instance().SetGuideName("leaderBoard");
    if (fish && hooks.leaderBoardGuide) hooks.leaderBoardGuide(fish);
}

void BehaviorManager::CheckSceneGuide() {
    FishBase* fish = IsExistFish1();
    GuideController::Instance().SetGuideName("checkScene");
    if (fish && hooks.checkSceneGuide) hooks.checkSceneGuide(fish);
}
