// The game's remote values and attribution milestones: starts the second group of
// services (remote configuration with defaults, fetch and activate; the second
// analytics service), reads the remote values into the game data, sends attribution
// milestones to the attribution and the second analytics service, and checks the two
// play-time milestones.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/singleton/Singleton.h"

struct FetchResult;

class FirebaseManager : public engine::Singleton<FirebaseManager> {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    bool firebaseInitialized = false;
    int remoteConfigGreeting = 1;
    // Completed deals from which the rating prompt opens.
    int PopCommentPuzzle = 15;
    bool shouldUpdateVersion = false;
    // 1: remote data present or not needed; 0: being applied; -1: a deal-file download failed.
    // The start-up chain waits while it is 0.
    int HaveGetData = 1;
    int remoteConfigTaskWndSwitch = 1;

    // The platform's answer to the services' dependency check; anything but "Available"
    // keeps the services off for the run (tests set other answers).
    static inline std::string dependencyStatus = "Available";

    // Starts the services; everything after the call runs later on the main thread.
    void Init();

    int RemoteConfigCoinShopHot() const;
    std::string RankJson() const;
    bool ScoreMadnessOn() const;

    // The defaults registered with the remote-configuration service.
    static std::vector<std::pair<std::string, std::string>> RemoteDefaults();
    // Applies the active remote values (see the source for the steps).
    void RemoteConfigABTest(bool isSuc);

    static void SendEvent(const std::string& eventName, const Values& ev);
    static void SendLvEvent(const std::string& eventName, int lv);
    static void SendRemainEvent(const std::string& eventName, int day);
    static void SendDurationEvent(const std::string& eventName, int min);
    static void SendBuyFishfoodEvent();
    static void SendHintPropUseEvent();
    static void SendUndoPropUseEvent();
    static void SendWatchADEvent() {}
    static void SendWatchAllADEvent() {}
    static void SendFeedEvent() {}

    static void CheckGameTime();
    static void CheckDailyGameTime();

private:
    void InitializeRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(const FetchResult& result);

    // The daily play time seen by the last check (nothing before the first).
    std::optional<float> lastDailyGameTime_;
};
