// Hands out short-lived effect objects (the floating score text and the
// foundation flash) and takes each back, inactive, after its time, so they are
// made once and reused. A scene component reached through Instance().
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace SolitaireMarlune {

class EffectPool : public engine::Component {
public:
    static constexpr const char* CARD_SITE_IN = "effects_cardsitein";
    static constexpr const char* SCORE_IN = "effects_Score_fly";

    static EffectPool& Instance();

    EffectPool();
    // An idle (or new) effect of that name, active, returned after `duration` seconds; null for other names.
    engine::GameObject* PopEffect(const std::string& key, float duration, const std::string& folder);
    void ResetCache(const std::string& key, int count, const std::string& folder);
    void Init();

    std::size_t IdleCount(const std::string& key) const;
    bool WantsUpdate() const override { return false; }

private:
    engine::GameObject* Make(const std::string& key, const std::string& folder);
    std::map<std::string, std::vector<engine::WeakRef<engine::GameObject>>> effects;
};

}  // namespace SolitaireMarlune
