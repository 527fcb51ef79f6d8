#include "engine/audio/AudioManager.h"

namespace engine {

AudioManager& AudioManager::Get() {
    static AudioManager instance;
    return instance;
}

void AudioManager::PlaySound(const std::string& name) {
    // Keep the record bounded in long runs.
    if (played_.size() >= 256) played_.erase(played_.begin(), played_.begin() + 128);
    played_.push_back(name);
}

float AudioManager::GetClipLength(const std::string& name) const {
    auto it = lengths_.find(name);
    return it == lengths_.end() ? 0.0f : it->second;
}

}  // namespace engine
