// The SDK's guard for addresses that come from downloaded configuration: a link is
// opened only when its scheme and host are on the allow-list of the settings
// ("links/allow": objects with "scheme" and, optionally, "host"), and a downloaded file
// name is appended to a folder address only when it is a plain name. A refusal is logged.
#pragma once

#include <string>

namespace QuorlySDK {

class SdkLinks {
public:
    // The scheme and host of `url` pass the allow-list; control characters, blanks and
    // user parts ("user@host") never pass.
    static bool IsAllowed(const std::string& url);
    // Opens `url` with the platform's opener when allowed; false (logged) otherwise.
    static bool Open(const std::string& url);
    // A plain file name: not empty, without "/", "\", "..", "?", "#", ":" (a scheme),
    // blanks or control characters.
    static bool IsPlainFileName(const std::string& name);
};

}  // namespace QuorlySDK
