/*
 * Awake collects the four suit effects, and Init switches them by index.
 */
#include "effects/UICardSiteEffect.h"

namespace SolitaireMarlune {

void UICardSiteEffect::Awake() {
    effectObjs.clear();
    for (const char* name : {"SPADE", "HEART", "CLUB", "DIAMOND"}) {
        auto* t = transform()->Find(name);
        // A missing child still takes its slot, so the later suits keep their index.
        effectObjs.push_back(t ? t->gameObject() : nullptr);
    }
}

void UICardSiteEffect::Init(int suit) {
    // A suit outside 0..3 hides them all.
    for (std::size_t i = 0; i < effectObjs.size(); ++i)
        if (effectObjs[i]) effectObjs[i]->SetActive(static_cast<int>(i) == suit);
}

}  // namespace SolitaireMarlune
