// The two ad networks the providers talk to, simulated on the frame clock: loads that
// fill or fail after a scripted time, shows whose notices come in a scripted order (the
// reward before or after the close, a duplicate "opened", a paid value with its
// currency, a video that never finishes), and the one ad on screen that the player
// closes. The window draws what is on screen as a placeholder; headless runs the same.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace QuorlySDK {

enum class AdFormat { Banner, Interstitial, Rewarded };

class SimulatedAdNetwork {
public:
    enum class RewardOrder { BeforeClose, AfterClose };

    // How one format of the network behaves; tests and the settings change it.
    struct FormatScript {
        bool fill = true;
        int failures = 0;  // loads that fail before the next fill (used up as they fail)
        float loadSeconds = 0.5f;
        RewardOrder reward = RewardOrder::BeforeClose;
        bool duplicateOpened = false;
        std::int64_t paidMicros = 0;
        std::string currency = "USD";
        float showSeconds = 5;       // the rewarded video's countdown, the interstitial's minimum
        bool neverFinishes = false;  // the countdown never ends, so no reward comes
        bool closesItself = false;   // the ad closes at the end of its countdown
        bool showFails = false;      // a loaded ad that the network refuses to show (expired)
    };

    struct Notice {
        enum class Kind { Loaded, Failed, Opened, Impression, Reward, Closed, Paid };
        Kind kind;
        std::string error;
        std::int64_t micros = 0;
        std::string currency;
    };
    using Listener = std::function<void(const Notice&)>;

    // What a load asked for, kept for inspection.
    struct Request {
        AdFormat format;
        std::string unitId;
        bool nonPersonalised;
    };

    // The ad on screen (an interstitial or a rewarded video), if any.
    struct OnScreen {
        SimulatedAdNetwork* network = nullptr;
        int ad = 0;
        AdFormat format = AdFormat::Interstitial;
        double elapsed = 0;
        double duration = 0;
        bool earned = false;
        bool rewardSent = false;
    };

    // An adapter of the network's mediation and whether it reported ready at start.
    struct AdapterState {
        std::string name;
        bool ready = true;
    };
    // What the network's start reports (tests change it).
    std::vector<AdapterState> adapters = {{"NetworkAAdapter", true}, {"NetworkBAdapter", true}};

    explicit SimulatedAdNetwork(std::string name) : name_(std::move(name)) {}
    // The network's start: `done` hears its adapters' states at once.
    void Start(const std::function<void(const std::vector<AdapterState>&)>& done) const {
        if (done) done(adapters);
    }

    static SimulatedAdNetwork& A();
    static SimulatedAdNetwork& B();
    // Both networks back to their first state, nothing on screen.
    static void ResetAll();

    const std::string& name() const { return name_; }
    FormatScript& Script(AdFormat f) { return scripts_[static_cast<int>(f)]; }
    const std::vector<Request>& requests() const { return requests_; }

    // Starts a load; the listener hears its outcome and, once shown, the ad's notices.
    // An empty unit id fails like a bad unit.
    int Load(AdFormat format, const std::string& unitId, bool nonPersonalised, Listener listener);
    // Loads again on the same ad object.
    void Reload(int ad);
    bool CanShow(int ad) const;
    // Puts a loaded interstitial or rewarded video on screen.
    bool Show(int ad);
    void Dispose(int ad);
    bool IsValid(int ad) const { return ads_.count(ad) != 0; }

    // Banners: shown at the top or the bottom edge until hidden.
    void ShowBanner(int ad, bool top);
    void HideBanner(int ad);

    // What is on screen now, across both networks.
    static const OnScreen* Showing();
    // The banner on screen, if any: its network and edge.
    static bool BannerShown(bool* top = nullptr, std::string* network = nullptr);
    // The player closes the ad on screen; a rewarded video closed before its countdown
    // ended pays nothing.
    static void PressClose();
    // Seconds left of the rewarded video's countdown (0 when earned or none).
    static double SecondsLeft();

private:
    struct Ad {
        AdFormat format;
        std::string unitId;
        bool nonPersonalised = false;
        bool loaded = false;
        bool shown = false;
        Listener listener;
    };
    void Deliver(int ad, const Notice& notice, double afterSeconds);
    void StartLoad(int ad);
    static void Tick();
    static void Close();

    std::string name_;
    FormatScript scripts_[3];
    std::map<int, Ad> ads_;
    std::vector<Request> requests_;
    int nextAd_ = 0;
    int bannerShown_ = 0;
    bool bannerTop_ = false;
};

}  // namespace QuorlySDK
