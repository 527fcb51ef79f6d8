// What the shops sell: the in-app products ("Data/IAPList", "Data/IAPContent"), the coin
// packs ("csv/CoinShopConfig") and the fish offered for coins ("csv/New_FishShopConfig").
#pragma once

#include <string>
#include <vector>

#include "data/ItemType.h"
#include "data/codec/RecordField.h"
#include "data/codec/SaveTime.h"

namespace Assets::Scripts::Shop::Data {

// LoadShopConfig takes a kind by name or by number, so "multi" and "1" select the same one. The
// numbers are therefore part of the data format and must not shift.
enum class ShopItemType { single = 0, multi = 1, limitedTime = 2 };

class ShopItemContent {
public:
    ItemType itemType = ItemType::none;
    int num = 0;
};

class ShopItemBase {
public:
    // Makes the type polymorphic, so code that holds the base pointer can use dynamic_cast to
    // reach the contents of the derived kind.
    virtual ~ShopItemBase() = default;
    std::string name;
    float price = 0;
    ShopItemType type = ShopItemType::single;
    std::string platformID;  // the store product id
    std::string desc;
};

class SingleItem : public ShopItemBase {
public:
    ShopItemContent shopItemContent;
    std::string detailImgName;
};

class MultipleItem : public ShopItemBase {
public:
    std::vector<ShopItemContent> shopItemContents;
    std::string detailImgName;
};

class LimitedTimeBag : public ShopItemBase {
public:
    std::vector<ShopItemContent> shopItemContents;
    std::string detailImgName;
    // LoadShopConfig fills totalHours only; after loading, startTime still holds SaveTime::Zero().
    DateTime startTime = SaveTime::Zero();
    float totalHours = 0;
};

}  // namespace Assets::Scripts::Shop::Data

template <>
struct EnumNames<Assets::Scripts::Shop::Data::ShopItemType> {
    static constexpr bool known = true;
    using T = Assets::Scripts::Shop::Data::ShopItemType;
    static constexpr std::pair<T, const char*> items[] = {
        {T::single, "single"}, {T::multi, "multi"}, {T::limitedTime, "limitedTime"}};
};

class CoinShopInfo {
public:
    int id = 0;
    std::string name;
    int index = 0;
    int coinNum = 0;
    float cashPrice = 0;
    std::string tag;
    // The three Arr members are cut at the commas of tag, tagValue and iconName by
    // LoadCoinShopConfig. They are absent from Fields(), so the object reader does not look for
    // columns of that name.
    std::vector<std::string> tagArr;
    std::string tagValue;
    std::vector<std::string> tagValueArr;
    std::string iconName;
    std::vector<std::string> iconNameArr;
    std::string platformID;

    static constexpr auto Fields() {
        using C = CoinShopInfo;
        return std::tuple{MakeField("id", &C::id),
                          MakeField("name", &C::name),
                          MakeField("index", &C::index, 0, kMaxCount),
                          MakeField("coinNum", &C::coinNum, 0, kMaxCount),
                          MakeField("cashPrice", &C::cashPrice, 0, 1e6),
                          MakeField("tag", &C::tag),
                          MakeField("tagValue", &C::tagValue),
                          MakeField("iconName", &C::iconName),
                          MakeField("platformID", &C::platformID)};
    }
};

class FishShopInfo {
public:
    int id = 0;
    std::string posID;
    // Starts as the integer in the posID cell; LoadFishShopPosConfig replaces it when the position
    // table has an entry for this offer.
    int fishID = 0;
    // The filled cells among coinPrice1 to coinPrice19, in order. Empty cells are skipped, so an
    // index here need not match the column number.
    std::vector<int> coinPrices;
    // Either 0 or 1; only rows with 1 are stored in the offer map.
    int show = 0;
};

class FishShopPosInfo {
public:
    // Compared as text with the decimal form of FishShopInfo::id, so "7" matches offer 7 but "07"
    // does not.
    std::string posID;
    int fishID = 0;
    static constexpr auto Fields() {
        return std::tuple{MakeField("posID", &FishShopPosInfo::posID), MakeField("fishID", &FishShopPosInfo::fishID)};
    }
};
