/*
 * Keeps a time and a play flag for each named clip; Play and Stop set the flags, Update moves the
 * flagged clips' times and samples them through the binding. Times run on even when no binding is
 * set.
 */
#include "engine/anim/ClipAnimation.h"

#include <cmath>

#include "engine/time/Time.h"

namespace engine {

void ClipAnimation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    if (defaultClip.empty()) defaultClip = clip->name;
    // Adding a clip under a name already present swaps the clip but keeps that entry's time, speed
    // and play flag.
    clips_[clip->name].clip = std::move(clip);
}

ClipAnimation::ClipState* ClipAnimation::State(const std::string& name) {
    auto it = clips_.find(name.empty() ? defaultClip : name);
    return it == clips_.end() ? nullptr : &it->second;
}

bool ClipAnimation::Play(const std::string& name) {
    ClipState* s = State(name);
    if (!s) return false;
    // Only flags change here. The clip's time is kept, so it goes on from where it stood unless
    // Rewind is called.
    for (auto& [n, other] : clips_) other.playing = false;
    s->playing = true;
    return true;
}

void ClipAnimation::Stop() {
    for (auto& [n, s] : clips_) s.playing = false;
}

void ClipAnimation::Rewind() {
    for (auto& [n, s] : clips_) s.time = 0;
}

void ClipAnimation::Sample() {
    if (!binding) return;
    for (auto& [n, s] : clips_) {
        if (s.playing && s.clip) s.clip->Sample(s.time, binding);
    }
}

bool ClipAnimation::isPlaying() const {
    for (const auto& [n, s] : clips_) {
        if (s.playing) return true;
    }
    return false;
}

void ClipAnimation::Update() {
    const float dt = Time::deltaTime();
    for (auto& [n, s] : clips_) {
        if (!s.playing || !s.clip) continue;
        s.time += dt * s.speed;
        const float len = s.clip->length();
        // Negative speed can end a clip at 0. With length 2, time 2.1 is clamped to 2 and sampled
        // once there before stopping, so the final pose is applied.
        if (!s.clip->loop && (s.time >= len || s.time < 0)) {
            s.time = s.time < 0 ? 0 : len;
            if (binding) s.clip->Sample(s.time, binding);
            s.playing = false;
            continue;
        }
        // A looping clip's stored time keeps growing and is wrapped only for sampling: 5.5 with
        // length 2 samples 1.5. The length test avoids fmod by zero.
        if (binding) s.clip->Sample(len > 0 && s.clip->loop ? std::fmod(s.time, len) : s.time, binding);
    }
}

}  // namespace engine
