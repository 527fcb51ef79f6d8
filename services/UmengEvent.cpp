/*
 * Writes every event as one info line in the engine log; nothing is kept between calls, so the
 * level lines need no pairing or order.
 */
#include "services/UmengEvent.h"

#include "engine/platform/Log.h"

namespace {
// Frames the general event lines on both sides; the three level lines go without it.
constexpr const char* kRule = "====================";
}

void UmengEvent::UmengOnEvent(const std::string& key, const std::string& value) {
    engine::Log::Info(kRule, " ", key, " : ", value, " ", kRule);
}

void UmengEvent::UmengOnEvent(const std::string& key) { engine::Log::Info(kRule, " ", key, " ", kRule); }

void UmengEvent::UmengStartLevel(const std::string& umengid) {
    engine::Log::Info("UmengStartLevel umengid: ", umengid);
}

void UmengEvent::UmengFinishLevel(const std::string& umengid) {
    engine::Log::Info("UmengFinishLevel umengid: ", umengid);
}

void UmengEvent::UmengFailLevel(const std::string& umengid) { engine::Log::Info("UmengFailLevel umengid: ", umengid); }
