// A reward-flight request: which item was won, how many, and where the item's counter
// is. Every reward path shares it; its creator fills it and the panel that queues it
// sets the target.
#pragma once

#include "data/ItemType.h"
#include "engine/math/Math.h"

struct ItemGetAnimInfo {
    ItemType itemType = ItemType::none;
    int value = 0;                // the amount won: the sum of the shares announced on arrival
    engine::Vector3 target{};     // where the icons fly to (world space)
    bool watchAD = false;         // the amount was multiplied by a rewarded video
    engine::Vector3 createPos{};  // a start position; no flight reads it

    void SetTypeAndValue(ItemType type, int amount, bool isWatchAD = false) {
        itemType = type;
        value = amount;
        watchAD = isWatchAD;
    }
};
