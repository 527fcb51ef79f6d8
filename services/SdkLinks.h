// The SDK's guard for addresses that come from downloaded configuration. Every
// allow-list of the settings is read into one engine::UrlAllowList, so one parse and one
// check decide each of them: a link is opened only when it passes "links/allow", a forced
// redirect only when it passes "redirectAllowList", and a file is downloaded (and a
// download's redirect followed) only from the maker's server and asset hosts or an entry
// of "downloads/allow". Entries are objects with "scheme" and, optionally, "host" (or a
// list "hosts") and "port"; an entry without a host allows every host of its scheme. A
// downloaded file name is appended to a folder address only when it is a plain name. A
// refusal is logged.
#pragma once

#include <string>

#include "engine/net/Url.h"

namespace QuorlySDK {

class SdkLinks {
public:
    // The allow-list at a "/"-separated settings path (empty when missing or malformed).
    static engine::UrlAllowList AllowList(const std::string& path);
    // The hosts downloads may come from.
    static engine::UrlAllowList DownloadAllowList();

    // `url` passes "links/allow".
    static bool IsAllowed(const std::string& url);
    // `url` passes the download allow-list; a refusal is logged with the reason.
    static bool IsDownloadAllowed(const std::string& url);
    // Opens `url` with the platform's opener when allowed; false (logged) otherwise.
    static bool Open(const std::string& url);
    // A plain file name: not empty, without "/", "\", "..", "?", "#", ":" (a scheme),
    // blanks or control characters.
    static bool IsPlainFileName(const std::string& name);
};

}  // namespace QuorlySDK
