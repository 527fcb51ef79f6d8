// One player of the leaderboard's list, and the list's nominal size.
#pragma once

#include <string>

namespace Assets::Scripts::LeaderBoard {

class RankData {
public:
    int level = 0;
    std::string name;
    std::string picture;  // portrait sprite name; empty for none
    std::string id;       // account or device id
};

class UpdateTime {
public:
    std::string date;
    // The nominal number of players, the scale of the estimate below the list.
    int playersNum = 1000;
};

}  // namespace Assets::Scripts::LeaderBoard
