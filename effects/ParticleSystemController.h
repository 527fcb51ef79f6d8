// Keeps effect views alive until every particle system in them has stopped, then
// gives each view back to the view cache. An effect is registered under a key (a
// taken key gets a free variant: the key with 1 appended, then 12, 123, ...), and its
// active systems are counted down as the engine reports each one stopped. Systems
// whose object is named "eff_0" are never counted. Also AnimationClipInfo: a model's
// or panel's clip list addressed by index, its start clip, and the effect objects it
// switches on and off per clip and per named set.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/singleton/Singleton.h"

class ViewNormal;

namespace Assets::Scripts::Utilities {

struct ParticleSystemInfo {
    int liveCount = 0;
    engine::WeakRef<ViewNormal> viewNormal;
};

class ParticleSystemController : public engine::Singleton<ParticleSystemController> {
public:
    std::unordered_map<std::string, ParticleSystemInfo>& ParticleSystems() { return particleSystems; }
    void AddParticleInfo(const std::string& id, ParticleSystemInfo info);
    void DestroyAfterAllParticleFinished(const std::string& id);
    void DeleteParticleLiveNum(const std::string& id);
    // Gives a finished view back to the cache (the view cache's release unless a test sets another).
    static inline std::function<void(ViewNormal*)> releaseView;

private:
    std::unordered_map<std::string, ParticleSystemInfo> particleSystems;
};

// Put on each tracked particle system's object: reports the system's stop for its record.
class ParticleSystemItem : public engine::Component {
public:
    std::string id;
    void OnParticleSystemStopped() { ParticleSystemController::Instance().DeleteParticleLiveNum(id); }
    bool WantsUpdate() const override { return false; }
};

}  // namespace Assets::Scripts::Utilities

class AnimationClipInfo : public engine::Component {
public:
    struct ClipEffects {
        std::shared_ptr<const engine::AnimationClip> clip;
        std::vector<engine::WeakRef<engine::GameObject>> effects;
    };
    struct NamedEffectSet {
        std::string name;
        std::vector<engine::WeakRef<engine::GameObject>> effects;
    };

    std::vector<std::shared_ptr<const engine::AnimationClip>> animationClips;
    std::shared_ptr<const engine::AnimationClip> startPlayAnimationClip;
    std::vector<ClipEffects> clipEffects;
    std::vector<NamedEffectSet> namedEffectSets;
    // Plays a clip on the clip player of this object (plugged in where the player is known).
    std::function<void(const engine::AnimationClip&)> playClip;

    std::function<void(const std::string&)>& eventHandler() { return mAnimationEventHandler; }
    void StopEffects();
    void PlayCurClip();
    void PlayEffectForClip(const engine::AnimationClip* clip, bool stopOthers, bool setFalseFirst);
    void HideEffectForClip(const engine::AnimationClip* clip);
    void ShowEffectSet(const std::string& name, std::optional<float> scale = std::nullopt);
    void HideEffectSet(const std::string& name);
    void OnAnimationEvent(const std::string& msg);

    void Start() override;
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    std::function<void(const std::string&)> mAnimationEventHandler;
    bool started_ = false;
};
