// The reward board of the promoted apps: one saved record per promoted app saying
// whether the player has installed it and whether the install was rewarded, filled
// from the promotion once its configuration has been read and kept under "AdRewardSave".
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/codec/RecordField.h"
#include "engine/events/Messenger.h"
#include "engine/routine/Routine.h"
#include "engine/singleton/Singleton.h"

namespace QuorlySDK {

struct AdRewardSave {
    static constexpr int APP_STATE_NOT_INTALL = 1;
    static constexpr int APP_STATE_INSTALLED = 2;
    static constexpr int APP_STATE_REWARED = 3;

    std::string appId;
    int state = APP_STATE_NOT_INTALL;
    std::string version = "1.0";
    std::string title, desc, url, icon;
    int reward = 0;

    static constexpr auto Fields() {
        using A = AdRewardSave;
        return std::tuple{MakeField("appId", &A::appId),     MakeField("state", &A::state, 1, 3),
                          MakeField("version", &A::version), MakeField("title", &A::title),
                          MakeField("desc", &A::desc),       MakeField("url", &A::url),
                          MakeField("icon", &A::icon),       MakeField("reward", &A::reward)};
    }
};

class AdRewardBoard : public engine::Singleton<AdRewardBoard> {
public:
    static constexpr const char* kSaveKey = "AdRewardSave";
    std::optional<std::vector<AdRewardSave>> adRewardSave;
    bool inited = false;

    AdRewardBoard();
    ~AdRewardBoard();
    void InitAds();
    void RefreshAllState();
    std::vector<AdRewardSave> GetAdRewardList() const;
    void SetRewardGot(const std::string& appId);
    void OpenMarket(const std::string& appId, const std::string& url);
    void Save();

private:
    void UpdateInstalled();
    engine::Routine Fill();
    engine::ListenerId iconListener_ = 0;
};

}  // namespace QuorlySDK
