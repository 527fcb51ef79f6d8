// The fish-event director: the single scene component that tells the whole school
// what to do as the player goes between the home screen, a deal and feeding. The
// screens send it event codes (SetState): enterCenter puts every fish into `enter`
// and restarts the 2 s depth-area check; exitCenter sends every fish away, stops the
// check, releases every portion of food in the water and, unless its argument is 1,
// ends the in-deal swimming; eatFood drops one portion. With no fish in the tank
// every code is ignored. On the engine's physics step it gives a wandering fish an
// idle mood (asleep or pondering) at intervals drawn between 15 and 30 s; it lends
// the talk lines its fish choosers and its random-interval timer, and answers the
// four tour messages of the tutorials with the guide fish (the first fish of table
// id 1).
#pragma once

#include "engine/core/Seam.h"
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/random/Random.h"

class FishBase;
class FishFoodBase;

class BehaviorManager : public engine::Component {
public:
    // The event codes the screens send.
    struct State {
        static constexpr int stop = 1;
        static constexpr int enterCenter = 1001;
        static constexpr int exitCenter = 1002;
        static constexpr int eatFood = 1003;
        static constexpr int newItemAppear = 3001;
    };

    // What the director calls in its neighbours that are made elsewhere (the swimming
    // rules' area check and in-deal swimming, the talk lines, the guide fish's tours,
    // the home bar); plugged in by the composition root, an empty hook is skipped.
    struct Hooks {
        // The swimming rules' depth-area check, run every 2 s between enterCenter and exitCenter.
        engine::Seam<void(float)> checkArea{"BehaviorManager.hooks.checkArea"};
        engine::Seam<void()> stopGamingMove{"BehaviorManager.hooks.stopGamingMove"};
        // Starts a talk line of a situation (0 to 13) for a fish (null: the talk picks one).
        engine::Seam<void(int, FishBase*, std::function<void()>)> startTalk{"BehaviorManager.hooks.startTalk"};
        // The guide fish's tours: play-card (from a step), feeding, leaderboard, tank.
        engine::Seam<void(FishBase*, int)> playCardGuide{"BehaviorManager.hooks.playCardGuide"};
        engine::Seam<void(FishBase*)> eatGuide{"BehaviorManager.hooks.eatGuide"};
        engine::Seam<void(FishBase*)> leaderBoardGuide{"BehaviorManager.hooks.leaderBoardGuide"};
        engine::Seam<void(FishBase*)> checkSceneGuide{"BehaviorManager.hooks.checkSceneGuide"};
        // Slides the home bar's bottom row in; false when the bar is not made yet.
        engine::Seam<bool()> showHomeBottom{"BehaviorManager.hooks.showHomeBottom"};
    };
    static Hooks hooks;

    // The component on the scene object "BehaviorManager", made on first access.
    static BehaviorManager& Instance();
    static bool HasInstance() { return instance_ != nullptr; }
    ~BehaviorManager() override;

    // The portions of food now in the water, in the order they were dropped.
    std::vector<FishFoodBase*> mFishFoodBases;
    float _sleepOrThinkTimer = 0;
    float _sleepOrThinkStandard = 0;
    bool isOpenBehavior = false;
    std::string mGuideBuyFishID;
    // The last event code received (whatever it did).
    int state = 0;

    bool Init() { return true; }
    void SetState(int newState, const std::vector<std::any>& obj);
    void ToFishBehavior();
    void GuideBuyNewFish(FishBase* /*fishBase*/) {}
    FishBase* ChooseFishInWander();
    FishBase* ChooseFishToTalkWithUser();
    FishBase* IsExistFish1();
    static int SortFishBaseList(FishBase* fish1, FishBase* fish2);
    // One step of a random-interval timer: draws `standard` in [standardMax / 2,
    // standardMax] when it is 0; once `time` has reached it, restarts both and runs
    // `cb` (without adding this step), else adds `delta`.
    static void DailyBehaviorTimer(float delta, float standardMax, float& time, float& standard,
                                   const std::function<void()>& cb);
    // A new list of the same elements in random order: each is inserted at a drawn
    // index before the last one placed (so two elements always come out reversed).
    template <typename T>
    static std::vector<T> RandomSort(const std::vector<T>& list) {
        // Its own small generator, seeded from the game's one.
        std::uint32_t seed = engine::Random::NextUInt() | 1u;
        auto draw = [&seed](std::size_t n) {
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            return static_cast<std::ptrdiff_t>(seed % n);
        };
        std::vector<T> out;
        for (const T& item : list) {
            const std::ptrdiff_t at = out.empty() ? 0 : draw(out.size());
            out.insert(out.begin() + at, item);
        }
        return out;
    }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    // The message handlers of the tours.
    void OnFishToSayThx();
    void FeedFishGuide();
    void LeaderBoardGuide();
    void CheckSceneGuide();

private:
    static bool AnyFish();
    void EnterCenter();
    void ExitCenter(int stateType);
    void ReleaseFood();
    void EatFood();
    void OnSleepOrThink();
    void CheckArea(float seconds);

    static inline BehaviorManager* instance_ = nullptr;
};
// Defined after the class: the seams' names are set by member initialisers of Hooks.
inline BehaviorManager::Hooks BehaviorManager::hooks;
