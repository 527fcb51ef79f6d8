// The audio manager: plays named audio items. Headless runs are silent; every
// play is still recorded (newest last) so callers and tests can see what was
// asked for. Clip lengths of named items can be registered by the audio set-up.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioManager {
public:
    static AudioManager& Get();

    void PlaySound(const std::string& name);
    // Length in seconds of the item's first clip; 0 when unknown.
    float GetClipLength(const std::string& name) const;
    void SetClipLength(const std::string& name, float seconds) { lengths_[name] = seconds; }

    const std::vector<std::string>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    std::vector<std::string> played_;
    std::unordered_map<std::string, float> lengths_;
};

}  // namespace engine
