/*
 * Gives the score event's panels null-tolerant access to their children, the texts and pictures of
 * rewards, and two timed effects. Lookups that find nothing yield null or nullopt, and the setters
 * accept null, so a panel whose template lacks a child can chain them without checks. Fly and
 * After start routines without an owner and watch their object through a weak reference.
 */
#include "events/ScoreEventView.h"

#include <cmath>
#include <cstdio>

#include "effects/HelperVisuals.h"
#include "engine/platform/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"

namespace ScoreEventView {

engine::GameObject* Node(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetActive(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetIcon(engine::Image* image, const std::string& name, bool native) {
    if (!image || name.empty()) return;
    // Designs of older builds named the folder with a trailing "/", which a running event
    // keeps in its saved design: the folder is the same.
    std::string folder = ScoreMadnessManager::Instance().SpritePath;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::shared_ptr<engine::Sprite> sprite = Helper::LoadNormalIcon(folder, name);
    if (!sprite) {
        engine::Log::Warning("ScoreMadness: no picture \"", name, "\" in \"", folder, "\"");
        return;
    }
    // The image receives the sheet and the sprite's name; the loaded sprite itself is needed here
    // just for those and its size.
    image->sprite = {sprite->sheet, sprite->name};
    if (native)
        if (auto* rt = dynamic_cast<engine::RectTransform*>(image->gameObject()->transform()))
            rt->SetSizeDelta({static_cast<float>(sprite->rect.width), static_cast<float>(sprite->rect.height)});
}

std::string CountText(const ActivityRewardModel& reward) {
    std::string n = std::to_string(reward.RewardValue);
    switch (reward.RewardType) {
        case ItemType::doublescore: return n + "m";
        case ItemType::hint:
        case ItemType::back: return "x" + n;
        default: return n;
    }
}

std::string Number(double v) {
    // The 1e15 limit keeps the cast inside the range of long long and within the whole numbers a
    // double holds exactly. 2500.0 gives "2500" and 12.5 gives "12.5"; the rest goes through %g
    // with six significant digits.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Without an underscore find returns npos and the whole name is compared, so plain "icon" counts
// as a box too.
bool IsBoxSprite(const std::string& name) { return name.substr(0, name.find('_')) == "icon"; }

namespace {

engine::Routine FlyRoutine(engine::WeakRef<engine::Transform> what, engine::Vector3 from, engine::Vector3 to,
                           engine::Vector3 bend, float s0, float s1, float seconds, std::function<void()> done) {
    // The control point of a quadratic curve, which the path does not reach: halfway along, the
    // object is displaced by half of the bend, so a bend of 100 shows as 50.
    const engine::Vector3 mid = (from + to) * 0.5f + bend;
    float t = 0;
    while (t < seconds) {
        engine::Transform* tr = what.Get();
        if (!tr) break;
        const float k = seconds > 0 ? std::min(1.f, t / seconds) : 1.f;
        const float a = (1 - k) * (1 - k), b = 2 * (1 - k) * k, c = k * k;
        tr->SetPosition(from * a + mid * b + to * c);
        const float s = s0 + (s1 - s0) * k;
        tr->SetLocalScale({s, s, s});
        co_await engine::Wait::NextFrame();
        t += engine::Time::deltaTime();
    }
    // The loop ends once t has passed the duration, usually short of the exact end, so the final
    // position and scale are set here. A duration of 0 or less skips the loop and lands directly.
    if (engine::Transform* tr = what.Get()) {
        tr->SetPosition(to);
        tr->SetLocalScale({s1, s1, s1});
    }
    if (done) done();
}

engine::Routine AfterRoutine(engine::WeakRef<engine::Object> alive, bool watched, float seconds,
                             std::function<void()> fn) {
    co_await engine::Wait::Seconds(seconds);
    // A weak reference made from null also reads as gone, so watched tells "no object was given",
    // where fn still runs, from "the object was destroyed".
    if (watched && !alive.Get()) co_return;
    fn();
}

}  // namespace

void Fly(engine::Transform* what, engine::Vector3 from, engine::Vector3 to, engine::Vector3 bend, float s0, float s1,
         float seconds, std::function<void()> done) {
    engine::Routines::Start(nullptr, FlyRoutine(engine::WeakRef<engine::Transform>(what), from, to, bend, s0, s1,
                                                seconds, std::move(done)));
}

void After(const engine::Object* alive, float seconds, std::function<void()> fn) {
    engine::Routines::Start(nullptr, AfterRoutine(engine::WeakRef<engine::Object>(const_cast<engine::Object*>(alive)),
                                                  alive != nullptr, seconds, std::move(fn)));
}

std::optional<engine::Vector3> PanelPoint(UIPanelType panel, const std::string& path) {
    if (!UIManager::isInit) return std::nullopt;
    UIBase* p = UIManager::Instance().GetUI(panel, false);
    engine::Transform* t = p ? p->transform()->Find(path) : nullptr;
    if (!t) return std::nullopt;
    return t->position();
}

}  // namespace ScoreEventView
