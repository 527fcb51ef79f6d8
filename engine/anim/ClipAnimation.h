// A clip-list animation player on a scene object: named clips, each with its own
// playing time and speed; Play starts one (stopping the others), Update advances it
// by frame time × speed and applies it through the binding; a clip that is not
// looping stops at its end. Sample applies the current times without advancing.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class ClipAnimation : public Component {
public:
    struct ClipState {
        std::shared_ptr<const AnimationClip> clip;
        float time = 0;
        float speed = 1;
        bool playing = false;
        float length() const { return clip ? clip->length() : 0; }
    };

    std::string defaultClip;
    AnimationClip::PropertySetter binding;

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    ClipState* State(const std::string& name);
    // Plays the clip (the default clip when empty); false when there is no such clip.
    bool Play(const std::string& name = "");
    void Stop();
    // Every clip back to time 0.
    void Rewind();
    void Sample();
    bool isPlaying() const;
    void Update() override;

private:
    std::map<std::string, ClipState> clips_;
};

}  // namespace engine
