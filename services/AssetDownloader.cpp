/*
 * Downloads assets one at a time and hands each requester the body or the path of the stored file.
 * Requests wait in a queue, while a map from the address's hash to its callbacks lets repeated
 * requests share one transfer. StartNext sends the task at the head, and its response passes
 * through OnResponse to Complete, which either delivers the result or turns to the retry path.
 * Both ways lead back to StartNext until the queue is empty.
 */
#include "services/AssetDownloader.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "services/QuorlyUtils.h"
#include "services/SdkLinks.h"
#include "services/SdkSettings.h"

namespace QuorlySDK {

namespace {

// The address without its query: queries may carry ids that have no place in a log.
std::string ForLog(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace

AssetDownloader::AssetDownloader() = default;
AssetDownloader::~AssetDownloader() = default;

void AssetDownloader::DownloadContent(const std::string& url, float delay, int retry, Callback callback) {
    Download(true, url, delay, retry, false, std::move(callback));
}

void AssetDownloader::DownloadFile(const std::string& url, float delay, int retry, Callback callback) {
    Download(false, url, delay, retry, false, std::move(callback));
}

void AssetDownloader::DownloadFileDisableCache(const std::string& url, float delay, int retry, Callback callback) {
    Download(false, url, delay, retry, true, std::move(callback));
}

std::string AssetDownloader::CacheFilePath(const std::string& url) {
    // The hash covers the whole address, query included, so addresses that differ in their query
    // get separate files.
    return SdkSettings::Instance().DownloadFolder() + "/" + QuorlyUtils::Md5Sum(url);
}

bool AssetDownloader::IsAssetCached(const std::string& url) {
    // With the error code, a file system error counts as not cached instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(CacheFilePath(url), ec);
}

std::string AssetDownloader::GetCachedAssetFilePath(const std::string& url) {
    return IsAssetCached(url) ? CacheFilePath(url) : std::string();
}

// A refused address is never queued, and its callback is not called.
void AssetDownloader::Download(bool isContent, const std::string& url, float delay, int retry, bool disableCache,
                               Callback callback) {
    // Only from the hosts the settings allow: addresses from remote configuration may name any.
    if (!SdkLinks::IsDownloadAllowed(url)) return;
    const std::string hashKey = QuorlyUtils::Md5Sum(url);
    auto known = taskDict_.find(hashKey);
    if (known != taskDict_.end()) {
        // Merged: the first request's kind, retries and flags stand.
        known->second.push_back(std::move(callback));
        return;
    }
    DownloadTask task;
    task.url = url;
    task.isContent = isContent;
    task.callback = callback;
    task.delay = delay;
    task.retry = retry;
    task.hashKey = hashKey;
    task.disableCache = disableCache;
    taskList_.push_back(std::move(task));
    // The map entry lives exactly as long as the queued task, so later requests for this address
    // can join it even between retries.
    taskDict_[hashKey] = {std::move(callback)};
    if (!isRunning_) StartNext();
}

void AssetDownloader::StartNext() {
    if (isRunning_ || taskList_.empty()) return;
    isRunning_ = true;
    currentTask_ = true;
    ++attempts_;
    std::weak_ptr<int> alive = alive_;
    engine::Http::Get(taskList_.front().url, SdkSettings::Instance().HttpLimits(), SdkLinks::DownloadAllowList(),
                      [this, alive](const engine::HttpResponse& response) {
                          if (alive.expired()) return;  // the downloader is gone (a restarted run)
                          OnResponse(response);
                      });
}

void AssetDownloader::OnResponse(const engine::HttpResponse& response) {
    // Without a current task the head of the queue may not be the one this response belongs to.
    if (!currentTask_) return;
    // A copy of the address: the task goes before its callbacks run.
    const std::string url = taskList_.front().url;
    Complete(response.ok, url, response.body, response.error);
}

void AssetDownloader::Complete(bool success, const std::string& url, const std::string& bytes,
                               const std::string& error) {
    DownloadTask& task = taskList_.front();
    std::string value;
    if (success && task.isContent) {
        value = bytes;
    } else if (success) {
        value = CacheFilePath(url);
        // A file that cannot be stored uses up a retry just like a failed request.
        if (!QuorlyUtils::CreateFile(value, bytes)) return OnReqErrorCallback("cannot store the file");
    } else {
        return OnReqErrorCallback(error);
    }
    // The callbacks are taken out first because RemoveCurrent erases their entry and destroys the
    // task. With the state cleared before they run, a callback may request the same address again
    // and gets a new task.
    std::vector<Callback> callbacks = std::move(taskDict_[task.hashKey]);
    RemoveCurrent();
    isRunning_ = false;
    std::weak_ptr<int> alive = alive_;
    CallAll(callbacks, value, url);
    // A callback may have destroyed the downloader, so no member is touched before this check.
    if (!alive.expired()) StartNext();
}

void AssetDownloader::OnReqErrorCallback(const std::string& error) {
    if (!currentTask_) return;
    DownloadTask& task = taskList_.front();
    // With retry 2 there are up to three requests: the failures leave 1, then 0, and the third
    // gives up. The callbacks are then dropped without being called.
    if (task.retry <= 0) {
        QuorlyUtils::Log("download of " + ForLog(task.url) + " failed (" + error + "); given up");
        RemoveCurrent();
    } else {
        --task.retry;
        QuorlyUtils::Log("download of " + ForLog(task.url) + " failed (" + error + "); " +
                         std::to_string(task.retry + 1) + " more attempts");
        // The task stays at the head with its callbacks, so StartNext repeats it before any later
        // task.
        currentTask_ = false;
    }
    isRunning_ = false;
    StartNext();
}

void AssetDownloader::RemoveCurrent() {
    // The key is read from the head task, so the map entry must go before the pop.
    taskDict_.erase(taskList_.front().hashKey);
    taskList_.pop_front();
    currentTask_ = false;
}

void AssetDownloader::CallAll(const std::vector<Callback>& callbacks, const std::string& value,
                              const std::string& url) {
    std::weak_ptr<int> alive = alive_;
    for (const Callback& cb : callbacks) {
        if (!cb) continue;
        // An exception from one requester must not keep the result from the others or stop the
        // queue.
        try {
            cb(value);
        } catch (const std::exception& e) {
            QuorlyUtils::Log("a requester of " + ForLog(url) + " failed: " + e.what());
        } catch (...) {
            QuorlyUtils::Log("a requester of " + ForLog(url) + " failed");
        }
        if (alive.expired()) return;  // a requester ended the run
    }
}

}  // namespace QuorlySDK
