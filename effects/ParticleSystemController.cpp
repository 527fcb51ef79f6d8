/*
 * Tracks when an effect view's particle systems have finished, and switches a model's effect
 * objects along with its clips. DestroyAfterAllParticleFinished counts the view's running systems
 * and hooks their stop; each stop travels through the ParticleSystemItem on that object to
 * DeleteParticleLiveNum, which releases the view at zero. AddParticleInfo must come first, since
 * an unknown key is ignored. AnimationClipInfo is independent of this and works on its own lists
 * of weakly held objects.
 */
#include "effects/ParticleSystemController.h"

#include "engine/fx/ParticleSystem.h"
#include "framework/ViewManager.h"
#include "framework/ViewNormal.h"

namespace Assets::Scripts::Utilities {

void ParticleSystemController::AddParticleInfo(const std::string& id, ParticleSystemInfo info) {
    std::string key = id;
    for (int counter = 1; particleSystems.count(key); ++counter) key += std::to_string(counter);
    particleSystems.emplace(key, info);
}

void ParticleSystemController::DestroyAfterAllParticleFinished(const std::string& id) {
    auto it = particleSystems.find(id);
    if (it == particleSystems.end()) return;
    ViewNormal* view = it->second.viewNormal.Get();
    engine::GameObject* root = view ? view->gameObject() : nullptr;
    if (!root) return;
    for (engine::ParticleSystem* system : engine::ParticleSystem::InSubtree(root)) {
        engine::GameObject* go = system->gameObject();
        // Only systems active now are counted, as each one counted must report a stop before the
        // view can go. With three counted, the third stop releases it.
        if (!go->activeInHierarchy() || go->name() == "eff_0") continue;
        ++it->second.liveCount;
        auto* item = go->GetComponent<ParticleSystemItem>();
        if (!item) item = go->AddComponent<ParticleSystemItem>();
        item->id = id;
        // The hook belongs to the system, not to the item, so it holds the item weakly and does
        // nothing once that is gone.
        system->SetStopAction([item = engine::WeakRef<ParticleSystemItem>(item)](engine::ParticleSystem&) {
            if (ParticleSystemItem* i = item.Get()) i->OnParticleSystemStopped();
        });
    }
}

void ParticleSystemController::DeleteParticleLiveNum(const std::string& id) {
    auto it = particleSystems.find(id);
    if (it == particleSystems.end()) return;
    if (--it->second.liveCount > 0) return;
    ViewNormal* view = it->second.viewNormal.Get();
    // The view was read out first because erasing invalidates the iterator. The record is gone
    // before the release runs, so the key is free again by then.
    particleSystems.erase(it);
    if (!view) return;
    if (releaseView) releaseView(view);
    else ViewManager::Instance().ReleaseView(view, false);
}

}  // namespace Assets::Scripts::Utilities

namespace {
void Switch(const std::vector<engine::WeakRef<engine::GameObject>>& list, bool on) {
    for (const auto& ref : list)
        if (engine::GameObject* go = ref.Get()) go->SetActive(on);
}
}  // namespace

void AnimationClipInfo::Start() {
    started_ = true;
    // Everything goes off first, so only the start clip's effects are left showing.
    StopEffects();
    PlayCurClip();
}

void AnimationClipInfo::OnEnable() {
    // The first enable comes before Start, which does the same.
    if (!started_) return;
    StopEffects();
    PlayCurClip();
}

void AnimationClipInfo::StopEffects() {
    for (const ClipEffects& e : clipEffects)
        if (e.clip && !e.effects.empty()) Switch(e.effects, false);
}

void AnimationClipInfo::PlayCurClip() {
    if (!startPlayAnimationClip) return;
    // With no player plugged in, the clip's effects are still switched on.
    if (playClip) playClip(*startPlayAnimationClip);
    PlayEffectForClip(startPlayAnimationClip.get(), true, false);
}

void AnimationClipInfo::PlayEffectForClip(const engine::AnimationClip* clip, bool stopOthers, bool setFalseFirst) {
    for (const ClipEffects& e : clipEffects) {
        if (!e.clip || e.effects.empty()) continue;
        // Clips match by identity, not by name: an equal copy of a clip is a different clip here.
        if (e.clip.get() == clip) {
            // Activating an object that is already active changes nothing; switching it off first
            // makes its effects start over.
            if (setFalseFirst) Switch(e.effects, false);
            Switch(e.effects, true);
        } else if (stopOthers) {
            Switch(e.effects, false);
        }
    }
}

void AnimationClipInfo::HideEffectForClip(const engine::AnimationClip* clip) {
    for (const ClipEffects& e : clipEffects)
        if (e.clip && e.clip.get() == clip) Switch(e.effects, false);
}

void AnimationClipInfo::ShowEffectSet(const std::string& name, std::optional<float> scale) {
    for (const NamedEffectSet& set : namedEffectSets) {
        if (set.name != name) continue;
        for (const auto& ref : set.effects) {
            engine::GameObject* go = ref.Get();
            if (!go) continue;
            go->SetActive(true);
            // Without a scale the objects keep the one they have, including one set by an earlier
            // call.
            if (scale) go->transform()->SetLocalScale({*scale, *scale, *scale});
        }
        // Only the first set of a name counts; later duplicates are not reached.
        return;
    }
}

void AnimationClipInfo::HideEffectSet(const std::string& name) {
    for (const NamedEffectSet& set : namedEffectSets) {
        if (set.name != name) continue;
        Switch(set.effects, false);
        return;
    }
}

void AnimationClipInfo::OnAnimationEvent(const std::string& msg) {
    if (mAnimationEventHandler) mAnimationEventHandler(msg);
}
