// The game's entry component and frame-timer scheduler.
//
// It sits on the first scene object. When it starts it runs the start-up chain
// that initialises every manager in a fixed order (awaiting the asynchronous
// ones); once the chain has finished, its per-frame step advances the play-time
// counters and walks the timers that fish, decorations, pools, views and panel
// countdowns run on. It also answers the low-memory notice and runs the quit
// handlers.
//
// Timers are keyed by their handler: two handler values made for the same
// method on the same object (or the same free function, or the same explicit
// owner and id) are one key, so a timer can be switched off with a freshly made
// handler. One key owns at most one timer.
#pragma once

#include "engine/core/Seam.h"
#include <array>
#include <cstring>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Task.h"

// The timer callback: receives the seconds accumulated since its previous call.
struct ScheduleUpdateHandler {
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};
    std::function<void(float)> fn;

    template <typename T>
    static ScheduleUpdateHandler Of(T* obj, void (T::*m)(float)) {
        static_assert(sizeof(m) <= 16, "member pointer too large for a handler key");
        ScheduleUpdateHandler h;
        h.target = obj;
        std::memcpy(h.method.data(), &m, sizeof(m));
        h.fn = [obj, m](float dt) { (obj->*m)(dt); };
        return h;
    }
    static ScheduleUpdateHandler Of(void (*f)(float)) {
        ScheduleUpdateHandler h;
        std::memcpy(h.method.data(), &f, sizeof(f));
        h.fn = f;
        return h;
    }
    // A handler keyed by an owner and an id of the caller's choosing (for lambdas).
    static ScheduleUpdateHandler Keyed(const void* owner, int id, std::function<void(float)> fn) {
        ScheduleUpdateHandler h;
        h.target = owner;
        std::memcpy(h.method.data(), &id, sizeof(id));
        h.method[15] = 0xFF;  // keeps keyed handlers apart from member pointers
        h.fn = std::move(fn);
        return h;
    }
    bool SameKey(const ScheduleUpdateHandler& o) const { return target == o.target && method == o.method; }
    explicit operator bool() const { return static_cast<bool>(fn); }
};

using ApplicatiQuitHandler = std::function<void()>;

enum class eDeviceLevel { Low = 0, Mid = 1, High = 2 };

// Rates the device once at start-up; touch-ripple effects read the rating.
class DeviceLevel {
public:
    static inline eDeviceLevel level = eDeviceLevel::Mid;
    static eDeviceLevel GetDeviceLevel();
    static eDeviceLevel GetDevicePerformanceLevel();
    // The rating rules over explicit values (device information supplies them at run time).
    static eDeviceLevel Rate(int vendorId, int cores, int videoMemoryMB, int systemMemoryMB);
};

struct sScheduleUpdateItem {
    float deltaTime = 0;
    float accTime = 0;
    int loopNum = 0;
    ScheduleUpdateHandler handler;
    bool off = false;
    unsigned armCount = 0;  // bumped by every (re-)arm, to see a re-arm inside the handler's own call
};

// One step of the start-up chain: a name for the log and the state report, and
// the work, which reports success.
struct StartupStep {
    std::string name;
    std::function<engine::Task<bool>()> run;
};

class ScheduleManager : public engine::Component {
public:
    class LoginState {
    public:
        static constexpr int newUser = 0;
        static constexpr int oldUser = 1;
        static constexpr int loginFailure = 2;
    };

    static inline bool ApplicationIsQuitting = false;

    ScheduleManager();
    ~ScheduleManager() override;
    // The single instance on the first scene (null before it exists).
    static ScheduleManager* Instance() { return instance_; }

    void On(float deltaTime, ScheduleUpdateHandler handler, int loopNum);
    void Once(float deltaTime, ScheduleUpdateHandler handler) { On(deltaTime, std::move(handler), 1); }
    void Off(const ScheduleUpdateHandler& handler);
    bool Has(const ScheduleUpdateHandler& handler) const;
    void Pause() { mPaused = true; }
    void Resume() { mPaused = false; }

    bool Inited() const { return mInited; }
    bool inited() const { return mInited; }
    float timePassedInGame() const { return mTimePassedInGame; }
    std::size_t timerCount() const { return mScheduleUpdateItemList.size(); }
    std::size_t freeNodeCount() const { return mFreeScheduleUpdateItemNodeQueue.size(); }

    void AddApplicationQuitHandler(ApplicatiQuitHandler handler, const void* owner);
    void RemoveApplicationQuitHandler(const void* owner);
    void OnLowMemory();

    // The start-up chain as it runs in the game, and the runner (tests pass their own list).
    // The list names managers of every subsystem, so the scheduler does not make it:
    // the composition root hands it in (SetDefaultStartupSteps) before the scheduler
    // is created; until then the list is empty.
    static std::vector<StartupStep> DefaultStartupSteps();
    static void SetDefaultStartupSteps(std::function<std::vector<StartupStep>()> make) {
        defaultStartupSteps_ = std::move(make);
    }
    // Steps of the chain that belong to the scheduler itself.
    void RegisterLowMemoryHandler();
    void MarkInited() { mInited = true; }
    // Told by the per-frame step after it has added play time (the daily counter every
    // frame, the total every mAllSaveGameTime seconds); the composition root points
    // them at the services that report play time.
    static inline engine::Seam<void()> onDailyGameTime{"ScheduleManager.onDailyGameTime"};
    static inline engine::Seam<void()> onGameTime{"ScheduleManager.onGameTime"};
    // Seeds the global generator from the calendar clock (done once when the scheduler wakes).
    static void SeedRandomFromClock();
    engine::Task<bool> RunStartupChain(std::vector<StartupStep> steps);
    const std::vector<std::string>& startupStepsDone() const { return mStepsDone; }
    const std::optional<std::string>& startupFailedStep() const { return mFailedStep; }
    // The chain the component runs when it starts (tests replace it before the first frame).
    void SetStartupSteps(std::vector<StartupStep> steps) { mStartupSteps = std::move(steps); }
    void SetInitedForTest(bool v) { mInited = v; }

    // The per-frame step (also callable directly by tests).
    void Step(float deltaTime);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    static constexpr int mMaxFreeNodeNum = 128;
    static constexpr int mAllSaveGameTime = 20;

private:
    using Node = std::list<sScheduleUpdateItem>::iterator;
    struct KeyHash {
        std::size_t operator()(const std::pair<const void*, std::array<unsigned char, 16>>& k) const;
    };
    using Key = std::pair<const void*, std::array<unsigned char, 16>>;
    static Key KeyOf(const ScheduleUpdateHandler& h) { return {h.target, h.method}; }
    void WalkTimers(float deltaTime);

    static inline ScheduleManager* instance_ = nullptr;
    static inline std::function<std::vector<StartupStep>()> defaultStartupSteps_;

    bool mInited = false;
    bool mPaused = false;
    float mTimePassedInGame = 0;
    std::list<sScheduleUpdateItem> mScheduleUpdateItemList;
    std::unordered_map<Key, Node, KeyHash> mScheduleUpdateItemDic;
    std::list<sScheduleUpdateItem> mFreeScheduleUpdateItemNodeQueue;
    std::vector<Node> mOffItemList;
    std::vector<std::pair<const void*, ApplicatiQuitHandler>> mApplicationQuitHandler;
    float mSaveGameTimer = 0;

    std::vector<StartupStep> mStartupSteps;
    std::vector<std::string> mStepsDone;
    std::optional<std::string> mFailedStep;
    engine::Task<bool> mChain;
    int mLowMemoryHandlerId = 0;
};
