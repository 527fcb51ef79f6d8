// The server watchdog: one query to the maker's server at start-up whose answer can
// switch every ad off for the run and can ask for the consent dialog. Until a valid
// answer arrives the app behaves as if ads were switched off.
#pragma once

#include <functional>
#include <string>

#include "engine/singleton/Singleton.h"

namespace QuorlySDK {

class WatchDog : public engine::Singleton<WatchDog> {
public:
    bool isInit = false;
    bool isDog = true;
    bool isTeu = false;

    // Asks the server once (an empty `url` means the watchdog address of the settings);
    // `callback` (may be empty) runs after a valid answer, or at once when one came before.
    void CheckDog(const std::string& url, std::function<void()> callback);
    void ForceSetNoDog() { isDog = false; }
    // Applies an answer's text; false (logged, nothing changed) when it is no valid answer.
    bool ApplyAnswer(const std::string& text);
    // The query for `url` (or the settings' address): "?req=<app id>&t=<unix seconds>".
    static std::string QueryFor(const std::string& url);
};

}  // namespace QuorlySDK
