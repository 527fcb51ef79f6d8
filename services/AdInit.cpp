#include "services/AdInit.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/time/CalendarClock.h"
#include "services/AnalyticsService.h"
#include "services/GAEvent.h"
#include "services/QuorlyUtils.h"
#include "services/SdkSettings.h"
#include "services/TAEvent.h"
#include "services/UmengEvent.h"

namespace {

// Local date and time, as the service records a date value.
std::string NowText() {
    const auto now = engine::CalendarClock::LocalNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour, now.minute,
                  now.second);
    return buf;
}

}  // namespace

void AdInit::StartAnalytics() {
    // Each run confirms its whitelist again.
    QuorlyGame::TAEvent::Reset();
    UmengEvent::Instance().Init();
    QuorlyGame::GAEvent::Instance().Init();
    QuorlyGame::TAEvent::Init();
    // The key goes to the service and nowhere else: neither the log nor the sink sees it.
    const std::string devKey = QuorlySDK::SdkSettings::Instance().Text("keys/attributionDevKey");
    if (devKey.empty()) QuorlySDK::QuorlyUtils::Log("the attribution developer key is not set");
    AnalyticsService::Instance().Write(
        {AnalyticsChannel::Attribution, "start", "init", {{"app_id", ""}, {"ad_revenue", true}}});
    QuorlyGame::TAEvent::SendUserProps(QuorlyGame::TAEventType::ONCE, "first_game_start_time", NowText());
    AnalyticsService::Instance().Write(
        {AnalyticsChannel::Attribution, "event", "af_start_game", {{"af_start_game", "tidemoor"}}});
    engine::GameObject::Create("AdInit")->AddComponent<ResumeListener>();
}

void AdInit::ResumeListener::OnApplicationPause(bool paused) {
    if (!paused) QuorlyGame::TAEvent::SendUserProps(QuorlyGame::TAEventType::SET, "last_game_start_time", NowText());
}
