// The desktop's stand-ins for the phone's platform calls: open a link with the
// system's opener (a mailto: link brings up the mail program), restart the
// process, and send the app to the background (the window minimises). The link goes to the opener as one argument,
// never through a shell. Tests replace both actions to see what would have happened.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Native {
public:
    // Opens `url` (schemes mailto, http, https and the store's market only); false when refused or the opener
    // cannot start.
    static bool OpenURL(const std::string& url);
    // Replaces the current process by a new run with the same command line; returns
    // false (logged) when that cannot be done.
    static bool RestartProcess();
    // Sends the app to the background: the window backend minimises its window; with
    // no window (headless) it only logs. False when nothing was minimised.
    static bool SendToBack();
    // The window backend plugs in its minimise while its window lives (null unplugs).
    static void SetBackSender(std::function<bool()> sender);

    // The command line the process started with (main passes it on).
    static void SetCommandLine(int argc, char** argv);

    // Percent-escapes every byte outside the unreserved set of URIs (letters, digits,
    // "-", ".", "_", "~").
    static std::string EscapeUriComponent(const std::string& text);

    // Test hooks: null restores the real actions.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    static void SetRestarter(std::function<bool()> restarter);

private:
    static std::vector<std::string>& CommandLine();
};

}  // namespace engine
