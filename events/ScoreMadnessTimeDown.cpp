/*
 * Turns the time left until the event's saved end into a short text and writes it to the label
 * each frame, using the Text component looked up once in Awake.
 */
#include "events/ScoreMadnessTimeDown.h"

#include <chrono>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "events/ActivityManager.h"

std::string ScoreMadnessTimeDown::Format(Helper::DateTime now, Helper::DateTime end) {
    using namespace std::chrono;
    long long left = end > now ? duration_cast<seconds>(end - now).count() : 0;
    // 90061 seconds left split into d=1, h=1, m=1, s=1 and show as "1d 1h".
    const long long d = left / 86400, h = left / 3600 % 24, m = left / 60 % 60, s = left % 60;
    char buf[64];
    if (d > 0) std::snprintf(buf, sizeof buf, "%lldd %lldh", d, h);
    else if (h > 0) std::snprintf(buf, sizeof buf, "%02lldh %02lldm", h, m);
    else std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, s);
    return buf;
}

void ScoreMadnessTimeDown::Awake() { timeTmp = gameObject()->GetComponent<engine::Text>(); }

void ScoreMadnessTimeDown::Update() {
    engine::Text* text = timeTmp.Get();
    if (!text) return;
    const std::optional<Helper::DateTime> end = ActivityManager::SavedEnd();
    if (!end) return;
    text->text = Format(Helper::Now(), *end);
}
