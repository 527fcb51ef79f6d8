// Rows of the fish collection's tables: the caged fish in freeing order
// ("Data/UnlockFish") and the gift boxes earned by feeding ("Data/FishBox").
#pragma once

#include <string>
#include <vector>

#include "data/ItemType.h"

namespace Assets::Scripts::UnlockFish::Data {

class UnlockFishInfo {
public:
    std::string id;  // fish id in decimal
    int KeyNum = 0;  // keys needed to free it
};

}  // namespace Assets::Scripts::UnlockFish::Data

namespace Assets::Scripts::FishBox::Data {

// One reward of a box: a decoration or tank by id, any other kind by amount.
class BoxDetail {
public:
    ItemType itemType = ItemType::none;
    int id = -1;
    int num = 1;
};

class FishBoxData {
public:
    int id = 0;  // -1 marks the default box
    std::string img;
    int feed_num = 0;  // feed count that earns it; for the default box, its repeat interval
    std::vector<BoxDetail> rewards;
};

}  // namespace Assets::Scripts::FishBox::Data

using Assets::Scripts::FishBox::Data::BoxDetail;
using Assets::Scripts::FishBox::Data::FishBoxData;
using Assets::Scripts::UnlockFish::Data::UnlockFishInfo;
