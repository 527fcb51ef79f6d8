/*
 * Drops small fake entities into the pools and checks which pointers come back, in what order, and
 * which callbacks each entity received. The fake entities write their callbacks into a log owned
 * by the test, so a whole sequence can be compared as text. The fixture starts the harness and
 * initialises the shared manager before each test body. The last test leaves the manager out and
 * steps one pool by hand, to control the time that passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/PoolManager.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

// A pooled entity that logs what the pool does to it.
struct Pellet : IPoolable {
    int id;
    PoolType type;
    // Not owned: the vector must outlive the pellet, since the callbacks write through this
    // pointer.
    std::vector<std::string>* log;
    float idle = 0;
    Pellet(int i, PoolType t, std::vector<std::string>* l) : id(i), type(t), log(l) {}
    int GetID() override { return id; }
    PoolType GetType() override { return type; }
    float GetPoolTimeAcc() override { return idle; }
    void AddPoolTime(float t) override { idle += t; }
    void ResetPoolTime() override { idle = 0; }
    // A null pool adds a "?", so comparing with "drop1" also proves that a pool was passed in.
    void OnDropPool(IPool* pool) override { log->push_back("drop" + std::to_string(id) + (pool ? "" : "?")); }
    void OnGetPool() override { log->push_back("get" + std::to_string(id)); }
    void OnClean() override { log->push_back("clean" + std::to_string(id)); }
};

struct Pools : ::testing::Test {
    uitest::Harness h;
    PoolManager& pm = PoolManager::Instance();
    std::vector<std::string> log;
    void SetUp() override {
        auto init = pm.Init();
        // Init has to be complete on return, as no frame is run here to let it finish.
        ASSERT_TRUE(init.IsCompleted() && init.Result());
    }
};

}  // namespace

TEST_F(Pools, LastInFirstOutWithinTheLimitPerKind) {
    struct Case {
        PoolType type;
        int limit;
    };
    for (Case c : {Case{PoolType::behavior, 3}, Case{PoolType::food, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::vector<std::unique_ptr<Pellet>> made;
        // Makes limit + 1 pellets with the same id 7: for a limit of 3, pellets 0 to 2 fill the
        // pool and pellet 3 is the one refused.
        for (int i = 0; i <= c.limit; ++i) made.push_back(std::make_unique<Pellet>(7, c.type, &log));
        for (int i = 0; i < c.limit; ++i) {
            ASSERT_TRUE(pm.CanPool(made[i].get()));
            ASSERT_TRUE(pm.Drop(made[i].get()));
        }
        // One over the limit: refused both by the question and by the drop.
        EXPECT_FALSE(pm.CanPool(made[c.limit].get()));
        EXPECT_FALSE(pm.Drop(made[c.limit].get()));
        // Another id of the same kind has room.
        Pellet other(8, c.type, &log);
        EXPECT_TRUE(pm.CanPool(&other));
        // Back in the reverse order of dropping, then nothing.
        for (int i = c.limit - 1; i >= 0; --i) EXPECT_EQ(pm.Get(c.type, 7), made[i].get());
        EXPECT_EQ(pm.Get(c.type, 7), nullptr);
        EXPECT_EQ(pm.Get(c.type, 99), nullptr);  // never dropped
    }
    // Kinds without a pool take nothing.
    Pellet coin(1, PoolType::coin, &log);
    EXPECT_FALSE(pm.CanPool(&coin));
    EXPECT_FALSE(pm.Drop(&coin));
    EXPECT_EQ(pm.Get(PoolType::ripperEffect, 0), nullptr);
    EXPECT_FALSE(pm.Drop(nullptr));
}

TEST_F(Pools, CleaningDiscardsEveryIdleEntityAndRefusesDropsMeanwhile) {
    Pellet a(1, PoolType::behavior, &log), b(2, PoolType::food, &log);
    pm.Drop(&a);
    pm.Drop(&b);
    // Idle for an hour: still there (nothing expires pooled entities).
    h.Seconds(1);
    a.idle = 3600;
    pm.SetClean(true);
    EXPECT_FALSE(pm.CanPool(&a));
    pm.CleanAllPools();
    pm.SetClean(false);
    // The exact list also shows that each entity was cleaned once and that none was handed out
    // with a "get".
    EXPECT_EQ(log, (std::vector<std::string>{"drop1", "drop2", "clean1", "clean2"}));
    EXPECT_EQ(pm.Get(PoolType::behavior, 1), nullptr);
    EXPECT_EQ(pm.Get(PoolType::food, 2), nullptr);
    EXPECT_TRUE(pm.CanPool(&a));
}

TEST_F(Pools, ASecondPoolOfAKindIsAnErrorAndTheFirstStays) {
    Pellet a(1, PoolType::food, &log);
    pm.Drop(&a);
    engine::LogCapture capture;
    pm.CreatePool(PoolType::food, 10, 1, "Other");
    EXPECT_TRUE(capture.Contains("无法创建同类型的换冲池"));
    // Getting the dropped pellet back shows that the first pool kept its contents, not only its
    // place.
    EXPECT_EQ(pm.Get(PoolType::food, 1), &a);
    // The holders hang under the manager's object.
    EXPECT_NE(pm.gameObject()->transform()->Find("BehaviorPool"), nullptr);
    EXPECT_NE(pm.gameObject()->transform()->Find("FoodPool"), nullptr);
}

TEST(PoolMaxTimeMaxNum, OnUpdateDiscardsEntitiesIdleForMaxTime) {
    uitest::Harness h;
    std::vector<std::string> log;
    PoolMaxTimeMaxNum pool(3, 10, nullptr, "P");
    Pellet a(1, PoolType::food, &log), b(1, PoolType::food, &log);
    pool.Drop(&a);
    pool.OnUpdate(6);
    pool.Drop(&b);
    // Pellet a has now been idle for 6 + 5 = 11, past the maximum of 10, while b has only 5.
    pool.OnUpdate(5);
    EXPECT_EQ(log.back(), "clean1");
    // Both pellets have id 1, so the log cannot tell them apart. These two Gets do: b comes back,
    // then nothing, so a was the one discarded.
    EXPECT_EQ(pool.Get(1), &b);
    EXPECT_EQ(pool.Get(1), nullptr);
}
