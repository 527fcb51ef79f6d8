// The feed-refused message: minutes until the least-fed fish can eat again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/FeedFailUI.h"

namespace {

// The meal time is given as an age in seconds, so a case reads the same whatever the current time
// is.
struct Fish {
    int hunger;
    std::int64_t ateSecondsAgo;
};

// Uids count up from 1 and the map keeps insertion order, which the tie rule depends on: of three
// fish at hunger 3 the first, fed 60 s ago, gives (1080 - 60) / 60 = 17 minutes, while the second
// would give 3.
OrderedMap<std::string, FishData> Saved(const std::vector<Fish>& fish, std::int64_t now) {
    OrderedMap<std::string, FishData> all;
    int n = 0;
    for (const Fish& f : fish) {
        FishData d(std::to_string(++n), 1, "f");
        d.hunger = f.hunger;
        d.eatTime = std::to_string(now - f.ateSecondsAgo);
        all.Set(d.uid, d);
    }
    return all;
}

TEST(FeedFail, MinutesUntilTheLeastFedFishIsOneStepBelowFull) {
    const std::int64_t now = 1'800'000'000;
    struct Case {
        const char* what;
        int maxHunger;
        std::vector<Fish> fish;
        int minutes;
    };
    // The expected values fit 1080 s per hunger step down to maxHunger - 1, less the time since
    // the meal, rounded up to minutes. Hunger 10 with a maximum of 9 is two steps: 2160 - 1800 =
    // 360 s, or 6 minutes. Hunger 3 of 3 is one step: 1080 - 600 = 480 s, or 8 minutes.
    const std::vector<Case> cases = {
        {"full fish that ate 30 minutes ago, two steps above the threshold", 9, {{10, 1800}}, 6},
        {"less than a minute left shows 1", 9, {{10, 2159}}, 1},
        {"a full fish on a small scale eats again one step later", 3, {{3, 600}}, 8},
        {"the lowest fish decides; the first of equals gives the time", 3, {{3, 60}, {3, 900}, {3, 0}}, 17},
        {"already below the threshold: the fallback", 9, {{5, 0}}, 1},
        {"no fish at all: the fallback", 3, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FeedFailUI::MinutesUntilHungry(Saved(c.fish, now), c.maxHunger, now), c.minutes);
    }
    // An unreadable meal time counts as long ago.
    OrderedMap<std::string, FishData> odd = Saved({{3, 0}}, now);
    // With its readable time this fish, fed just now, would need 18 minutes, so a result of 1
    // comes from the unreadable text.
    odd.begin()->second.eatTime = "soon";
    EXPECT_EQ(FeedFailUI::MinutesUntilHungry(odd, 3, now), 1);
    EXPECT_EQ(FeedFailUI::Message(1), "Your fish are full! They can eat again in 1 minute.");
}

}  // namespace
