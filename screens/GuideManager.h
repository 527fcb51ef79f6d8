// The one-time tutorial marks: eleven named flags, each saved as "0" or "1" under its
// own preferences key and read through a small cache, and the tutorial step kept in
// the player record. Hints that show once ask whether their flag is set and set it
// when they have been seen.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class GuideManager : public engine::Singleton<GuideManager> {
public:
    // The flags: each name is also its preferences key.
    struct GuideEvent {
        static constexpr const char* GuideToFeed = "GuideToFeed";
        static constexpr const char* GuideToPlayCard = "GuideToPlayCard";
        static constexpr const char* GuideToGame = "GuideToGame";
        static constexpr const char* GuideToTask = "GuideToTask";
        static constexpr const char* GuideToSayThx = "GuideToSayThx";
        static constexpr const char* GuideToSaveOtherFish = "GuideToSaveOtherFish";
        static constexpr const char* GuideToBuyNewFish = "GuideToBuyNewFish";
        static constexpr const char* GuideToOpenStarBox = "GuideToOpenStarBox";
        static constexpr const char* GuideToCoinShop = "GuideToCoinShop";
        static constexpr const char* GuideToFreeCoins = "GuideToFreeCoins";
        static constexpr const char* GuideToHowToPlay = "GuideToHowToPlay";
    };
    struct Step {
        static constexpr int Start = 0;
        static constexpr int BuyFish = 1;
        static constexpr int BuyFishFinish = 2;
        static constexpr int BtnSettingGuide = 3;
        static constexpr int End = 999;
    };

    // The read cache (flag name to its stored text); absent until Init.
    std::optional<std::map<std::string, std::string>> guideEventDict;
    // The saved step, as read at Init.
    int mCurStep = 0;

    // Takes the saved step and starts an empty cache; always true.
    engine::Task<bool> Init();
    // Whether the flag's text is exactly "1". Before Init: false, and nothing is cached.
    bool GetGuideEvent(const std::string& guideEvent);
    // Stores the text under the flag's key (not flushed) and in the cache.
    void SetGuideEvent(const std::string& guideEvent, const std::string& value);
    // Stores the step in the player record and saves the record.
    void SetGuideStep(int step);
};
