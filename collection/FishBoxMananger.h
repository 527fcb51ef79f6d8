// Gift boxes earned by feeding. Each time a fish eats until it is full the lifetime
// feed count rises; at the counts named in the gift-box table, and past the table's last
// named count at every multiple of the default box's interval, a box is earned. Its three
// rewards are granted at once (in the same store commit as the feed count that earned
// it), and the full fish's prize becomes a falling gift instead of a coin. The gift-box
// panel later asks for the display data of the pending box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ItemType.h"
#include "data/tables/CollectionInfo.h"
#include "engine/singleton/Singleton.h"

// How the gift-box panel shows one reward: the item template under "UIPrefab/FishBox/",
// the picture (sprite `imgName` of the sheet `imgAtlasName`) and where it goes.
struct FishBoxItem {
    ItemType type = ItemType::coin;
    std::string prefabPath;
    std::string imgAtlasName;
    std::string imgName;
    int num = 0;
    int id = -1;  // the decoration or tank of a building or scene reward
    std::string imgUIPath;
    std::string numUIPath;
};

class FishBoxMananger : public engine::Singleton<FishBoxMananger> {
public:
    ~FishBoxMananger();

    // Caches the default box and the last named feed count; listens for new feed counts.
    void Init();
    // Picks and grants the box of the current feed count, if any.
    void ChangeGiftState();
    // Grants the rewards of the pending box.
    void UpdateRealData();
    // One display record per reward of the pending box, in reward order.
    std::vector<FishBoxItem> GetRewardInfo() const;
    static std::string GetRewardPrefabPath(const BoxDetail& detail);
    static std::string GetRewardImgName(const BoxDetail& detail);
    static std::string GetRewardImgAtlasName(const BoxDetail& detail);
    static std::string GetImgUIPath(const BoxDetail& detail);
    // Makes the default box the pending one (the developer panel shows it).
    void SetTestInfo();

    // A box was earned and its falling gift has not started yet.
    bool flyGift = false;
    // The pending box (the last one earned).
    std::optional<FishBoxData> fishBoxData;
    std::optional<FishBoxData> defaultBoxData;
    int maxFeedTimes = 0;
};
