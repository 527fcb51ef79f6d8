// Plays a model's animation clips by index: Play(index, crossFade) starts a
// clip and fades the previous one out over `crossFade` seconds (both are
// sampled and their values blended by weight through the binding while it
// runs). The playing clip has its own time and `speed`; a clip that does not
// loop holds its last frame at its end. The end hook runs once, and is cleared,
// when the playing clip reaches its end (a looping clip: its first cycle end).
// Events of the playing clip whose times are crossed are handed to the event
// handler with their text (the event's string parameter).
//
// Players advance in the engine's frame step 8 ("animators and particle systems
// advance") by the scaled frame time; headless runs keep the same timing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/fx/FxFrameStep.h"

namespace engine {

class ClipPlayer : public CloneableComponent<ClipPlayer> {
public:
    using PropertySetter = AnimationClip::PropertySetter;
    using EventHandler = std::function<void(const std::string& text)>;
    using EndHook = std::function<void()>;

    // The playing clip (or the one fading out).
    struct State {
        int index = -1;
        float time = 0;  // seconds into the clip
        float speed = 1;
        float weight = 1;
        float length = 0;
        bool loop = false;
    };

    std::vector<std::shared_ptr<const AnimationClip>> clips;
    // Played when the component is enabled (-1: none).
    int startClip = -1;

    int clipCount() const { return static_cast<int>(clips.size()); }
    // Null when the index is out of range.
    const AnimationClip* GetClip(int index) const;
    float ClipLength(int index) const;

    // Starts clip `index` at time 0 with speed 1, dropping the end hook of the play
    // before; false (and nothing changes) for an index out of range.
    bool Play(int index, float crossFade = 0);
    void Stop();
    bool isPlaying() const { return current_.index >= 0; }
    int currentIndex() const { return current_.index; }
    // The playing clip's state (its `speed` can be set); null when nothing plays.
    State* playingState() { return isPlaying() ? &current_ : nullptr; }
    float speed() const { return current_.speed; }
    void SetSpeed(float s) { current_.speed = s; }
    float time() const { return current_.time; }
    float length() const { return current_.length; }
    bool isCrossFading() const { return fading_.index >= 0; }

    // The binding, event handler and end hook are wiring: a copy of the player starts without them.
    void SetBinding(PropertySetter setter) { binding_.fn = std::move(setter); }
    void SetEventHandler(EventHandler handler) { onEvent_.fn = std::move(handler); }
    // The end hook of the current play.
    void SetEndHook(EndHook hook) { endHook_.fn = std::move(hook); }
    // Plays and sets the end hook for this play.
    bool Play(int index, float crossFade, EndHook onEnd);

    // Advances by `seconds` of clip time (before speed) and applies the blended values.
    void Advance(float seconds);
    // Applies the current times without advancing.
    void Sample();

    // Advances every active player (the engine's frame step 8 calls it).
    static void AdvanceAll(float deltaTime);

    ClipPlayer() = default;
    ClipPlayer(const ClipPlayer&) = default;
    ~ClipPlayer() override { Unlist(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Unlist();
    void SampleState(const State& s, const PropertySetter& set) const;
    State current_;
    State fading_{-1, 0, 1, 0, 0, false};
    float fadeLength_ = 0;
    float fadeTime_ = 0;
    bool ended_ = false;  // the end hook's moment has passed for this play
    bool fresh_ = true;   // no advance since the play began (events at time 0 are still due)
    int epoch_ = 0;       // counts plays, to notice a Play from a handler
    NotCopied<PropertySetter> binding_;
    NotCopied<EventHandler> onEvent_;
    NotCopied<EndHook> endHook_;
    ListedFlag listed_;
};

}  // namespace engine
