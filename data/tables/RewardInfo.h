// Rows of the level ladder ("csv/New_LevelConfig") and of the box tables (gift bags,
// level, coin, diamond and money boxes, star boxes). Prize and unlock kinds are ItemType
// numbers; the lists are compact (an empty numbered column leaves no hole).
#pragma once

#include <vector>

class LevelInfo {
public:
    int level = 0;
    double needExp = 0;
    std::vector<int> prizeTypes;
    std::vector<int> prizeIDs;
    std::vector<double> prizeNums;
    std::vector<int> unlockTypes;
    std::vector<int> unlockIDs;
};

class GiftBagInfo {
public:
    int id = 0;
    std::vector<int> prizeTypes;
    std::vector<int> prizeIDs;
    std::vector<double> prizeNums;
};

class LevelBoxInfo {
public:
    int id = 0;
    std::vector<int> prizeTypes;
    std::vector<int> prizeIDs;
    std::vector<double> prizeNums;
};

class StarBoxInfo {
public:
    int id = 0;
    std::vector<int> prizeTypes;
    std::vector<int> prizeIDs;  // never filled
    std::vector<double> prizeNums;
    int needStar = 0;
};
