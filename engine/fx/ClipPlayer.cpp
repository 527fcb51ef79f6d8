/*
 * Plays one clip at a time, with at most one more fading out. Enabled players stand in a static
 * list, which the frame step walks to call Advance. Advance moves the fade, fires the events
 * crossed, runs the end hook and last writes the sampled values through the binding. Play and Stop
 * raise a counter, by which Advance notices that an event handler or the end hook has changed the
 * play, and then returns before sampling.
 */
#include "engine/fx/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/math/Math.h"

namespace engine {

namespace {
std::vector<ClipPlayer*>& Listed() {
    static std::vector<ClipPlayer*> list;
    return list;
}
}  // namespace

const AnimationClip* ClipPlayer::GetClip(int index) const {
    return index >= 0 && index < clipCount() ? clips[static_cast<std::size_t>(index)].get() : nullptr;
}

float ClipPlayer::ClipLength(int index) const {
    const AnimationClip* c = GetClip(index);
    return c ? c->length() : 0.0f;
}

bool ClipPlayer::Play(int index, float crossFade) {
    const AnimationClip* clip = GetClip(index);
    if (!clip) return false;
    if (crossFade > 0 && isPlaying()) {
        // There is one fading slot: a Play during a fade drops the older clip at once and fades
        // out the newer one.
        fading_ = current_;
        fadeLength_ = crossFade;
        fadeTime_ = 0;
    } else {
        fading_.index = -1;
    }
    current_ = State{index, 0, 1, 1, clip->length(), clip->loop};
    if (fading_.index >= 0) current_.weight = 0;
    ended_ = false;
    fresh_ = true;
    endHook_.fn = nullptr;
    ++epoch_;
    return true;
}

bool ClipPlayer::Play(int index, float crossFade, EndHook onEnd) {
    // The plain Play clears the end hook, so the new hook must be stored after it; a bad index
    // leaves the old hook in place.
    if (!Play(index, crossFade)) return false;
    endHook_.fn = std::move(onEnd);
    return true;
}

void ClipPlayer::Stop() {
    current_ = State{};
    current_.index = -1;
    fading_.index = -1;
    endHook_.fn = nullptr;
    ++epoch_;
}

void ClipPlayer::Advance(float seconds) {
    if (!isPlaying()) return;
    const int epoch = epoch_;
    const AnimationClip* clip = GetClip(current_.index);
    if (!clip) return;
    // The clip fading out keeps moving while its weight goes.
    if (fading_.index >= 0) {
        fading_.time += seconds * fading_.speed;
        if (!fading_.loop) fading_.time = std::min(fading_.time, fading_.length);
        fadeTime_ += seconds;
        // Half a second into a fade of 2 s, the new clip weighs 0.25 and the old one 0.75.
        float w = fadeLength_ > 0 ? Clamp01(fadeTime_ / fadeLength_) : 1;
        current_.weight = w;
        fading_.weight = 1 - w;
        if (w >= 1) fading_.index = -1;
    }
    auto deliver = [&](const AnimationEvent& e) {
        // Tested for each event, so once a handler calls Play or Stop the remaining events of this
        // step are dropped.
        if (epoch_ == epoch && onEvent_.fn) onEvent_.fn(e.stringParameter);
    };
    const float length = current_.length;
    float from = current_.time;
    // A negative speed runs the clip backwards and holds it at 0, even when it loops.
    float to = std::max(0.0f, from + seconds * current_.speed);
    bool includeFrom = fresh_;
    fresh_ = false;
    bool reachedEnd = false;
    // A clip without length reaches its end in its first advance.
    if (length <= 0) {
        clip->FireEvents(from, to, includeFrom, deliver);
        current_.time = 0;
        reachedEnd = true;
    } else if (!current_.loop) {
        to = std::min(to, length);
        clip->FireEvents(from, to, includeFrom, deliver);
        current_.time = to;
        reachedEnd = to >= length;
    } else {
        // Each cycle crossed fires its events again.
        for (int guard = 0; to >= length && guard < 1000 && epoch_ == epoch; ++guard) {
            // With length 1, a step from 0.75 to 1.25 fires 0.75 to 1 here, then 0 to 0.25 after
            // the loop, the start included because a new cycle's events at 0 are due.
            clip->FireEvents(from, length, includeFrom, deliver);
            to -= length;
            from = 0;
            includeFrom = true;
            reachedEnd = true;
        }
        // When the limit of 1000 cycles ends the loop, the whole cycles left over are skipped
        // without their events.
        if (to >= length) to = std::fmod(to, length);
        if (epoch_ == epoch) clip->FireEvents(from, to, includeFrom, deliver);
        current_.time = to;
    }
    if (epoch_ != epoch) return;  // a handler started another clip
    if (reachedEnd && !ended_) {
        ended_ = true;
        // The hook is taken out before it runs, so it can call Play with a hook of its own without
        // that one being cleared afterwards.
        if (EndHook hook = std::exchange(endHook_.fn, nullptr)) hook();
        if (epoch_ != epoch) return;
    }
    Sample();
}

void ClipPlayer::SampleState(const State& s, const PropertySetter& set) const {
    if (const AnimationClip* clip = GetClip(s.index)) clip->Sample(s.time, set);
}

void ClipPlayer::Sample() {
    if (!binding_.fn || !isPlaying()) return;
    if (fading_.index < 0) {
        SampleState(current_, binding_.fn);
        return;
    }
    // Both clips by weight; a property only one of them animates keeps that clip's value.
    struct Sum {
        float weighted = 0, weight = 0, last = 0;
    };
    // Weights 0.75 and 0.25 with values 10 and 20 give 12.5. Dividing by the summed weight lets a
    // property found in one clip alone keep its full value.
    std::map<std::pair<std::string, std::string>, Sum> values;
    auto collect = [&](const State& s) {
        SampleState(s, [&](const std::string& path, const std::string& property, float v) {
            Sum& sum = values[{path, property}];
            sum.weighted += v * s.weight;
            sum.weight += s.weight;
            sum.last = v;
        });
    };
    collect(fading_);
    collect(current_);
    // Weight zero: the property belongs to one clip only, at the very start or end of the fade.
    for (const auto& [key, sum] : values)
        binding_.fn(key.first, key.second, sum.weight > 1e-6f ? sum.weighted / sum.weight : sum.last);
}

void ClipPlayer::AdvanceAll(float deltaTime) {
    // Handlers may enable, disable or destroy players, so the walk uses a copy and looks each
    // pointer up in the live list before using it.
    std::vector<ClipPlayer*> players = Listed();
    for (ClipPlayer* p : players) {
        auto& now = Listed();
        if (std::find(now.begin(), now.end(), p) == now.end()) continue;
        if (p->isActiveAndEnabled()) p->Advance(deltaTime);
    }
}

void ClipPlayer::OnEnable() {
    FxFrameStep::Install();
    if (!listed_.on) {
        Listed().push_back(this);
        listed_.on = true;
    }
    if (startClip >= 0) Play(startClip);
}

// The play state is kept, so a player without a startClip resumes where it was when enabled again.
void ClipPlayer::OnDisable() { Unlist(); }

void ClipPlayer::OnDestroy() { Unlist(); }

void ClipPlayer::Unlist() {
    if (!listed_.on) return;
    auto& list = Listed();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    listed_.on = false;
}

}  // namespace engine
