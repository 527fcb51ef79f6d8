// The user configuration read from "Data/User": a new player's start values, the coin
// prices of props and fish food, the magic wand's rising price, a fish's hunger scale
// and love gain, the pacing of the level double-coin video and the home-screen switches.
#pragma once

#include <vector>

#include "data/codec/RecordField.h"

namespace Assets::Scripts::Config {

// Start values of a new player.
class User {
public:
    int coin = 0;
    int hint = 0;
    int back = 0;  // undo props
    int feed = 0;  // fish food

    static constexpr auto Fields() {
        return std::tuple{MakeField("coin", &User::coin, 0, kMaxCount), MakeField("hint", &User::hint, 0, kMaxCount),
                          MakeField("back", &User::back, 0, kMaxCount), MakeField("feed", &User::feed, 0, kMaxCount)};
    }
};

// Prices: hint, back and food are {coin price of a pack, items in the pack}; relife is
// the wand price by wands already bought with coins in the deal (the last repeats).
class Cost {
public:
    std::vector<int> hint{0, 0};
    std::vector<int> back{0, 0};
    std::vector<int> relife;
    std::vector<int> food{0, 0};
};

// The "video" section: nothing of it is kept.
class Vedio {};

class Fish {
public:
    std::vector<int> coin;
    int hungryFull = 0;  // full scale of a fish's hunger
    std::vector<int> love;
    int AddLove = 0;  // love gained per pellet eaten
};

// Pacing of the video that doubles a won deal's coins.
class LevelVedio {
public:
    std::vector<int> randomRate;  // rate by videos watched today (the last repeats)
    int frq = 0;                  // offer only once the offer's counter reaches this
    int limit = 0;                // no offer once this many videos were watched today
};

class System {
public:
    int leaderborad = 0;
    int dailychallenge = 0;  // completed deals from which the daily-challenge button shows
};

class UserConfig {
public:
    User user;
    Cost cost;
    Vedio vedio;
    Fish fish;
    LevelVedio levelVedio;
    System system;
};

}  // namespace Assets::Scripts::Config
