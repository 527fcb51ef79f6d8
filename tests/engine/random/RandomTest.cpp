/*
 * Seeds the engine's shared generator, draws from it and compares the results. The generator's
 * state is static, so each test calls InitState first and depends on nothing drawn earlier. Exact
 * sequences, the limits of each kind of draw, and saving and restoring the state are covered in
 * turn.
 */
#include "engine/random/Random.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using engine::Random;

// Pinned outputs: deal orders depend on these sequences, so any change to the generator
// or its seeding shows up here.
TEST(Random, FixedSeedsGiveTheKnownSequences) {
    Random::InitState(12345);
    std::vector<unsigned> raw;
    for (int i = 0; i < 5; ++i) raw.push_back(Random::NextUInt());
    EXPECT_EQ(raw, (std::vector<unsigned>{692788716u, 3673367756u, 558115199u, 1391799970u, 589364589u}));

    Random::InitState(12345);
    std::vector<int> cards;
    // The same seed replays the raw draws above, and each card is the draw modulo 52: 692788716 %
    // 52 = 48, 3673367756 % 52 = 32.
    for (int i = 0; i < 8; ++i) cards.push_back(Random::Range(0, 52));
    EXPECT_EQ(cards, (std::vector<int>{48, 32, 31, 2, 21, 17, 29, 38}));

    Random::InitState(-1);
    std::vector<int> signedDraws;
    for (int i = 0; i < 5; ++i) signedDraws.push_back(Random::Range(-10, 10));
    EXPECT_EQ(signedDraws, (std::vector<int>{-6, 2, 1, -2, -4}));

    Random::InitState(7);
    EXPECT_FLOAT_EQ(Random::Value(), 0.490209877f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.675279677f);
}

TEST(Random, RangesStayInBounds) {
    Random::InitState(99);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives back the first argument.
    EXPECT_EQ(Random::Range(5, 1), 5);
    for (int i = 0; i < 2000; ++i) {
        int a = Random::Range(-3, 4);
        EXPECT_GE(a, -3);
        EXPECT_LT(a, 4);
        // This span is 4294967295, too wide for an int.
        int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
        float f = Random::Range(-1.0f, 2.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 2.0f);
        float v = Random::Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

TEST(Random, StateRestoresTheSequenceAndRefusesAllZero) {
    Random::InitState(3);
    // Moves past the seed, so the saved state is one from mid-sequence.
    Random::NextUInt();
    engine::RandomState saved = Random::State();
    int first = Random::Range(0, 1000000);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1000000), first);

    engine::Log::SetStderr(false);
    engine::LogCapture log;
    Random::SetState(engine::RandomState{});
    EXPECT_NE(Random::State(), engine::RandomState{});
    EXPECT_TRUE(log.Contains("all-zero"));
    engine::Log::SetStderr(true);
}
