// The SDK's one HTTP client: fetches one address at a time from a first-in first-out
// queue, merges requests for an address already queued or being fetched (every merged
// requester is called once, in request order), retries a failed request at once as many
// times as asked, and hands the body over as text or stores it in the download folder
// under the MD5 of the address (never a name from the answer) and hands over the path.
// Requesters are called only on success; a failure after the last attempt drops them and
// is logged. A requester that throws is logged and the others and the queue go on.
// Only addresses on the download allow-list are fetched (SdkLinks), and a redirect is
// followed only within it; any other request is logged and dropped.
// Requests run on the engine's network worker with the settings' time-outs and size cap;
// everything here runs on the main thread.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/singleton/Singleton.h"

namespace QuorlySDK {

class AssetDownloader : public engine::Singleton<AssetDownloader> {
public:
    using Callback = std::function<void(const std::string&)>;

    struct DownloadTask {
        std::string url;
        bool isContent = true;  // text to the callers; otherwise a cache file and its path
        Callback callback;      // the first requester's (the called ones are in taskDict)
        float delay = 0;        // kept with the task; nothing waits for it
        int retry = 0;          // failed attempts still allowed after the current one
        std::string hashKey;    // Md5Sum(url)
        // Ask without the expect-continue handshake. A GET sends no body to agree on, so
        // both settings make the same request.
        bool disableCache = false;
    };

    AssetDownloader();
    ~AssetDownloader();

    void DownloadContent(const std::string& url, float delay, int retry, Callback callback);
    void DownloadFile(const std::string& url, float delay, int retry, Callback callback);
    void DownloadFileDisableCache(const std::string& url, float delay, int retry, Callback callback);

    bool IsAssetCached(const std::string& url);
    // The cache file's path when it exists, else an empty text.
    std::string GetCachedAssetFilePath(const std::string& url);
    // Where the cache file of `url` is (whether or not it exists).
    std::string CacheFilePath(const std::string& url);

    // The failure branch for the request being fetched.
    void OnReqErrorCallback(const std::string& error);

    // The queue: its head is the task being fetched.
    const std::deque<DownloadTask>& taskList() const { return taskList_; }
    bool isRunning() const { return isRunning_; }
    const DownloadTask* currentTask() const { return currentTask_ ? &taskList_.front() : nullptr; }
    // Requests sent so far (every attempt counts).
    int attempts() const { return attempts_; }

private:
    void Download(bool isContent, const std::string& url, float delay, int retry, bool disableCache, Callback callback);
    void StartNext();
    void OnResponse(const engine::HttpResponse& response);
    // `url` must not refer to the task's own address: the task is removed before the callbacks run.
    void Complete(bool success, const std::string& url, const std::string& bytes, const std::string& error);
    void RemoveCurrent();
    void CallAll(const std::vector<Callback>& callbacks, const std::string& value, const std::string& url);

    std::deque<DownloadTask> taskList_;
    std::map<std::string, std::vector<Callback>> taskDict_;
    bool isRunning_ = false;
    bool currentTask_ = false;  // the head of taskList_ is being fetched
    int attempts_ = 0;
    // Answers that arrive after this instance is gone find the token expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace QuorlySDK
