// The kinds of prizes, unlocks and shop contents shared by every table and reward path.
// Tables store them as numbers; some reward texts name them.
#pragma once

#include "data/codec/EnumNames.h"

enum class ItemType {
    none = -1,
    coin = 0,
    exp = 1,
    star = 2,
    fish = 3,
    fishFood = 4,
    restartItem = 5,
    starBox = 6,
    levelBox = 7,
    building = 8,  // a decoration
    scene = 9,     // a tank
    diamond = 10,
    coinBox = 11,
    diamondBox = 12,
    moneyBox = 13,
    key = 14,
    collection = 15,
    hint = 16,
    back = 17,  // an undo prop
    doublescore = 18,
    scoreMadnessPoints = 19,
};

template <>
struct EnumNames<ItemType> {
    static constexpr bool known = true;
    static constexpr std::pair<ItemType, const char*> items[] = {
        {ItemType::none, "none"},
        {ItemType::coin, "coin"},
        {ItemType::exp, "exp"},
        {ItemType::star, "star"},
        {ItemType::fish, "fish"},
        {ItemType::fishFood, "fishFood"},
        {ItemType::restartItem, "restartItem"},
        {ItemType::starBox, "starBox"},
        {ItemType::levelBox, "levelBox"},
        {ItemType::building, "building"},
        {ItemType::scene, "scene"},
        {ItemType::diamond, "diamond"},
        {ItemType::coinBox, "coinBox"},
        {ItemType::diamondBox, "diamondBox"},
        {ItemType::moneyBox, "moneyBox"},
        {ItemType::key, "key"},
        {ItemType::collection, "collection"},
        {ItemType::hint, "hint"},
        {ItemType::back, "back"},
        {ItemType::doublescore, "doublescore"},
        {ItemType::scoreMadnessPoints, "scoreMadnessPoints"},
    };
};
