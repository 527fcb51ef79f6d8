/*
 * Carries out requests to the desktop: opening links, restarting and minimising. Each action first
 * looks for a plugged-in function and, if there is one, returns its answer instead of doing the
 * real thing. Restarting also relies on the command line having been stored at start-up.
 */
#include "engine/platform/Native.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/platform/Log.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): unistd.h declares it only with _GNU_SOURCE

namespace engine {

namespace {
// The three hooks live in function-local statics, so they can be set during static initialisation;
// an empty function means the built-in action.
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> f;
    return f;
}
std::function<bool()>& Restarter() {
    static std::function<bool()> f;
    return f;
}
std::function<bool()>& BackSender() {
    static std::function<bool()> f;
    return f;
}
bool HasScheme(const std::string& url, const char* scheme) { return url.rfind(scheme, 0) == 0; }
}  // namespace

std::vector<std::string>& Native::CommandLine() {
    static std::vector<std::string> args;
    return args;
}

void Native::SetCommandLine(int argc, char** argv) { CommandLine().assign(argv, argv + argc); }

std::string Native::EscapeUriComponent(const std::string& text) {
    std::string out;
    // Bytes are taken as unsigned so that those above 127 print as two hex digits: a space gives
    // %20, and é in UTF-8 gives %C3%A9.
    for (unsigned char c : text) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (keep) {
            out.push_back(static_cast<char>(c));
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

bool Native::OpenURL(const std::string& url) {
    // The explicit length of 3 keeps the leading null in the set of forbidden characters. The
    // checks come before the hook, so a replaced opener sees accepted links only.
    if (!(HasScheme(url, "mailto:") || HasScheme(url, "https://") || HasScheme(url, "http://") ||
          HasScheme(url, "market://")) ||
        url.find_first_of(std::string("\0\n\r", 3)) != std::string::npos) {
        Log::Error("OpenURL: refused link '", url, "'");
        return false;
    }
    if (Opener()) return Opener()(url);
    // The link is one argument of the opener: no shell sees it.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    // Returns an error number instead of setting errno; the p variant looks the program up in
    // PATH.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        Log::Error("OpenURL: xdg-open cannot start");
        return false;
    }
    // The opener hands the link on and exits; reap it without blocking the frame for long.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

bool Native::RestartProcess() {
    if (Restarter()) return Restarter()();
    const auto& args = CommandLine();
    if (args.empty()) {
        Log::Error("RestartApp: the command line is unknown");
        return false;
    }
    // The pointers refer to the strings in args, which outlive the call; execv needs the closing
    // null.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Log::Info("RestartApp: restarting");
    // On success this does not return and no destructors run, so unsaved state must be flushed
    // before the call.
    execv("/proc/self/exe", argv.data());
    Log::Error("RestartApp: cannot restart the process");
    return false;
}

void Native::SetUrlOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }
bool Native::SendToBack() {
    if (BackSender()) return BackSender()();
    Log::Info("SendToBack: no window to minimise");
    return false;
}

void Native::SetBackSender(std::function<bool()> sender) { BackSender() = std::move(sender); }

void Native::SetRestarter(std::function<bool()> restarter) { Restarter() = std::move(restarter); }

}  // namespace engine
