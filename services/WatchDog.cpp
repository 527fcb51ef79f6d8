/*
 * Builds the query address, sends it through the downloader and turns the reply into isDog, isTeu
 * and isInit. CheckDog ties the steps together: QueryFor makes the address, ApplyAnswer judges the
 * text, and the callback runs only once a valid answer is in.
 */
#include "services/WatchDog.h"

#include <nlohmann/json.hpp>

#include "services/AssetDownloader.h"
#include "services/QuorlyUtils.h"
#include "services/SdkSettings.h"

namespace QuorlySDK {

std::string WatchDog::QueryFor(const std::string& url) {
    const std::string address = url.empty() ? SdkSettings::Instance().WatchDogUrl() : url;
    // The query string is appended as is, so the address must not already contain a "?".
    return address + "?req=" + SdkSettings::Instance().ApplicationId() +
           "&t=" + std::to_string(QuorlyUtils::GetTimeStamp(true));
}

bool WatchDog::ApplyAnswer(const std::string& text) {
    nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (answer.is_discarded() || !answer.is_object() || !answer.contains("is_hit") || !answer.contains("is_teu") ||
        !answer["is_hit"].is_number_integer() || !answer["is_teu"].is_number_integer()) {
        // No verdict: ads stay off for the run.
        QuorlyUtils::Log("WatchDog answer unreadable, ads stay off");
        return false;
    }
    // Both fields were checked above, so the flags change together or not at all. Only 1 counts as
    // yes: is_hit 0 with is_teu 1 gives isDog false and isTeu true.
    isDog = answer["is_hit"].get<long long>() == 1;
    isTeu = answer["is_teu"].get<long long>() == 1;
    isInit = true;
    QuorlyUtils::Log(std::string("WatchDog isDog: ") + (isDog ? "True" : "False") +
                     " isTeu: " + (isTeu ? "True" : "False"));
    return true;
}

void WatchDog::CheckDog(const std::string& url, std::function<void()> callback) {
    if (isInit) {
        if (callback) callback();
        return;
    }
    // The downloader calls back only on success; a query that never answers leaves ads off.
    AssetDownloader::Instance().DownloadContent(QueryFor(url), 0, 3,
                                                [callback = std::move(callback)](const std::string& text) {
                                                    // An unreadable answer ends here without the
                                                    // callback and does not set isInit.
                                                    if (!Instance().ApplyAnswer(text)) return;
                                                    if (callback) callback();
                                                });
}

}  // namespace QuorlySDK
