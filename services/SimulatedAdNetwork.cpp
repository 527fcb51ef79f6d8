#include "services/SimulatedAdNetwork.h"

#include <optional>

#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "services/QuorlyUtils.h"

namespace QuorlySDK {

namespace {

std::optional<SimulatedAdNetwork::OnScreen>& Screen() {
    static std::optional<SimulatedAdNetwork::OnScreen> screen;
    return screen;
}

// Bumped on reset, so that notices still on their way from an earlier run are dropped.
int& Generation() {
    static int generation = 0;
    return generation;
}

engine::Routine After(double seconds, std::function<void()> fn) {
    if (seconds > 0) co_await engine::Wait::Seconds(seconds);
    else co_await engine::Wait::NextFrame();
    fn();
}

engine::Routine EveryFrame(std::function<bool()> fn) {
    while (true) {
        co_await engine::Wait::NextFrame();
        if (!fn()) co_return;
    }
}

}  // namespace

SimulatedAdNetwork& SimulatedAdNetwork::A() {
    static SimulatedAdNetwork network("A");
    return network;
}

SimulatedAdNetwork& SimulatedAdNetwork::B() {
    static SimulatedAdNetwork network("B");
    return network;
}

void SimulatedAdNetwork::ResetAll() {
    for (SimulatedAdNetwork* n : {&A(), &B()}) {
        const std::string name = n->name_;
        *n = SimulatedAdNetwork(name);
    }
    Screen().reset();
    ++Generation();
}

void SimulatedAdNetwork::Deliver(int ad, const Notice& notice, double afterSeconds) {
    const int generation = Generation();
    auto it = ads_.find(ad);
    if (it == ads_.end() || !it->second.listener) return;
    // The notices of a shown ad reach its listener even when the ad object is disposed
    // meanwhile (a provider disposes a closed video before its late reward notice).
    const bool loadOutcome = notice.kind == Notice::Kind::Loaded || notice.kind == Notice::Kind::Failed;
    Listener listener = it->second.listener;
    engine::Routines::Start(nullptr, After(afterSeconds, [this, ad, notice, generation, loadOutcome, listener] {
                                if (generation != Generation()) return;
                                if (loadOutcome) {
                                    auto found = ads_.find(ad);
                                    if (found == ads_.end()) return;
                                    if (notice.kind == Notice::Kind::Loaded) found->second.loaded = true;
                                }
                                listener(notice);
                            }));
}

int SimulatedAdNetwork::Load(AdFormat format, const std::string& unitId, bool nonPersonalised, Listener listener) {
    const int ad = ++nextAd_;
    ads_[ad] = Ad{format, unitId, nonPersonalised, false, false, std::move(listener)};
    StartLoad(ad);
    return ad;
}

void SimulatedAdNetwork::Reload(int ad) {
    if (ads_.count(ad)) StartLoad(ad);
}

void SimulatedAdNetwork::StartLoad(int ad) {
    Ad& a = ads_[ad];
    a.loaded = false;
    a.shown = false;
    requests_.push_back({a.format, a.unitId, a.nonPersonalised});
    FormatScript& s = Script(a.format);
    Notice n{Notice::Kind::Loaded, {}, 0, {}};
    if (a.unitId.empty()) {
        n = {Notice::Kind::Failed, "invalid unit id", 0, {}};
    } else if (s.failures > 0) {
        --s.failures;
        n = {Notice::Kind::Failed, "network error", 0, {}};
    } else if (!s.fill) {
        n = {Notice::Kind::Failed, "no fill", 0, {}};
    }
    Deliver(ad, n, s.loadSeconds);
}

bool SimulatedAdNetwork::CanShow(int ad) const {
    auto it = ads_.find(ad);
    return it != ads_.end() && it->second.loaded && !it->second.shown;
}

bool SimulatedAdNetwork::Show(int ad) {
    if (!CanShow(ad) || Screen()) return false;
    Ad& a = ads_[ad];
    if (Script(a.format).showFails) {
        QuorlyUtils::Log("network " + name_ + " could not show ad " + std::to_string(ad));
        return false;
    }
    a.shown = true;
    const FormatScript& s = Script(a.format);
    OnScreen screen;
    screen.network = this;
    screen.ad = ad;
    screen.format = a.format;
    screen.duration = s.showSeconds;
    Screen() = screen;
    QuorlyUtils::Log("network " + name_ + " shows ad " + std::to_string(ad));
    Deliver(ad, {Notice::Kind::Opened, {}, 0, {}}, 0);
    if (s.duplicateOpened) Deliver(ad, {Notice::Kind::Opened, {}, 0, {}}, 0);
    Deliver(ad, {Notice::Kind::Impression, {}, 0, {}}, 0);
    if (s.paidMicros > 0) Deliver(ad, {Notice::Kind::Paid, {}, s.paidMicros, s.currency}, 0);
    const int generation = Generation();
    engine::Routines::Start(nullptr, EveryFrame([generation] {
                                if (generation != Generation()) return false;
                                Tick();
                                return Screen().has_value();
                            }));
    return true;
}

void SimulatedAdNetwork::Tick() {
    auto& screen = Screen();
    if (!screen) return;
    SimulatedAdNetwork& n = *screen->network;
    const FormatScript& s = n.Script(screen->format);
    screen->elapsed += engine::Time::deltaTime();
    if (s.neverFinishes || screen->earned || screen->elapsed < screen->duration) return;
    if (screen->format == AdFormat::Rewarded) {
        screen->earned = true;
        if (s.reward == RewardOrder::BeforeClose) {
            screen->rewardSent = true;
            n.Deliver(screen->ad, {Notice::Kind::Reward, {}, 0, {}}, 0);
        }
    } else {
        screen->earned = true;
    }
    if (s.closesItself) Close();
}

void SimulatedAdNetwork::Close() {
    auto& screen = Screen();
    if (!screen) return;
    OnScreen shown = *screen;
    screen.reset();
    shown.network->Deliver(shown.ad, {Notice::Kind::Closed, {}, 0, {}}, 0);
    if (shown.format == AdFormat::Rewarded && shown.earned && !shown.rewardSent)
        shown.network->Deliver(shown.ad, {Notice::Kind::Reward, {}, 0, {}}, 0);
}

void SimulatedAdNetwork::PressClose() { Close(); }

const SimulatedAdNetwork::OnScreen* SimulatedAdNetwork::Showing() { return Screen() ? &*Screen() : nullptr; }

double SimulatedAdNetwork::SecondsLeft() {
    const OnScreen* s = Showing();
    if (!s || s->earned) return 0;
    const double left = s->duration - s->elapsed;
    return left > 0 ? left : 0;
}

void SimulatedAdNetwork::Dispose(int ad) {
    if (bannerShown_ == ad) bannerShown_ = 0;
    ads_.erase(ad);
}

void SimulatedAdNetwork::ShowBanner(int ad, bool top) {
    if (!CanShow(ad) && !(ads_.count(ad) && ads_[ad].loaded)) return;
    // One banner strip on screen across both networks.
    for (SimulatedAdNetwork* n : {&A(), &B()})
        if (n != this) n->bannerShown_ = 0;
    bannerShown_ = ad;
    bannerTop_ = top;
}

void SimulatedAdNetwork::HideBanner(int ad) {
    if (bannerShown_ == ad) bannerShown_ = 0;
}

bool SimulatedAdNetwork::BannerShown(bool* top, std::string* network) {
    for (SimulatedAdNetwork* n : {&A(), &B()}) {
        if (n->bannerShown_ == 0) continue;
        if (top) *top = n->bannerTop_;
        if (network) *network = n->name_;
        return true;
    }
    return false;
}

}  // namespace QuorlySDK
