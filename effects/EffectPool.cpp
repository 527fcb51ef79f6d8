/*
 * Keeps lists of inactive effect objects by name and lends them out for a set time. PopEffect
 * takes an idle object or makes one, activates it and starts a tagged timer that lists it again
 * and deactivates it. The constructor fixes the accepted names, and Init and ResetCache fill their
 * lists in advance.
 */
#include "effects/EffectPool.h"

#include "engine/routine/Routine.h"
#include "engine/template/Template.h"
#include "engine/platform/Log.h"
#include "framework/helpers/Utils.h"

namespace SolitaireMarlune {

namespace {
// Weak, so it does not keep the component alive; once that is destroyed, the next Instance() call
// makes a new one.
engine::WeakRef<EffectPool> gPool;
}

EffectPool& EffectPool::Instance() {
    if (!gPool) {
        auto* go = engine::GameObject::Create("EffectPool");
        gPool = go->AddComponent<EffectPool>();
    }
    return *gPool.Get();
}

EffectPool::EffectPool() {
    effects[CARD_SITE_IN] = {};
    effects[SCORE_IN] = {};
}

engine::GameObject* EffectPool::Make(const std::string& key, const std::string& folder) {
    engine::GameObject* go = engine::Template::Instantiate("Effects/" + folder + "/" + key, transform());
    if (!go) engine::Log::Error("EffectPool: no effect template ", key, " in ", folder);
    return go;
}

engine::GameObject* EffectPool::PopEffect(const std::string& key, float duration, const std::string& folder) {
    auto it = effects.find(key);
    if (it == effects.end()) return nullptr;
    auto& idle = it->second;
    engine::GameObject* go = nullptr;
    // Listed objects may have been destroyed meanwhile, so dead references are dropped until a
    // live one turns up.
    while (!idle.empty() && !go) {
        go = idle.front().Get();
        idle.erase(idle.begin());
    }
    if (!go) go = Make(key, folder);
    if (!go) return nullptr;
    go->SetActive(true);
    engine::WeakRef<engine::GameObject> ref(go);
    engine::WeakRef<EffectPool> self(this);
    engine::Routines::Start(this,
                            QuorlyGame::Utils::DoWaitFor(duration,
                                                         [self, ref, key] {
                                                             // The timer may fire after the pool or the effect is
                                                             // gone; it then does nothing.
                                                             EffectPool* pool = self.Get();
                                                             engine::GameObject* obj = ref.Get();
                                                             if (!pool || !obj) return;
                                                             pool->effects[key].push_back(ref);
                                                             obj->SetActive(false);
                                                         }),
                            "effect_" + key);
    return go;
}

void EffectPool::ResetCache(const std::string& key, int count, const std::string& folder) {
    auto it = effects.find(key);
    if (it == effects.end()) return;
    // Stopped first, so that no pending return adds an old effect to the list refilled below.
    engine::Routines::StopTag(this, "effect_" + key);
    for (auto& ref : it->second)
        if (auto* go = ref.Get()) engine::GameObject::Destroy(go);
    it->second.clear();
    for (int i = 0; i < count; ++i) {
        if (auto* go = Make(key, folder)) {
            go->SetActive(false);
            it->second.emplace_back(go);
        }
    }
}

// Adds ten inactive objects to each list without clearing it, so a second call adds ten more.
void EffectPool::Init() {
    for (auto& [key, list] : effects) {
        for (int i = 0; i < 10; ++i) {
            if (auto* go = Make(key, "eff_prefab")) {
                go->SetActive(false);
                list.emplace_back(go);
            }
        }
    }
}

// Counts list entries, including any whose object has since been destroyed; unknown names give 0.
std::size_t EffectPool::IdleCount(const std::string& key) const {
    auto it = effects.find(key);
    return it == effects.end() ? 0 : it->second.size();
}

}  // namespace SolitaireMarlune
