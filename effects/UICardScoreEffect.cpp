/*
 * Awake finds the two score labels and the animator, and Init then shows one label and starts the
 * animation, so Awake has to run first. A label or animator that was not found is skipped.
 */
#include "effects/UICardScoreEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"

namespace SolitaireMarlune {

void UICardScoreEffect::Awake() {
    if (auto* t = transform()->Find("Increase")) uiIncreaseScore = t->gameObject()->GetComponent<engine::Text>();
    if (auto* t = transform()->Find("Decrease")) uiDecreaseScore = t->gameObject()->GetComponent<engine::Text>();
    anim = GetComponent<engine::StateAnimator>();
}

void UICardScoreEffect::Init(int score) {
    // Zero is not a gain and shows as "0" on the decrease label; -5 shows as "-5", with the sign
    // coming from to_string.
    const bool gain = score >= 1;
    if (uiIncreaseScore) {
        uiIncreaseScore->gameObject()->SetActive(gain);
        if (gain) uiIncreaseScore->text = "+" + std::to_string(score);
    }
    if (uiDecreaseScore) {
        uiDecreaseScore->gameObject()->SetActive(!gain);
        if (!gain) uiDecreaseScore->text = std::to_string(score);
    }
    gameObject()->SetActive(true);
    if (anim) anim->SetTrigger("show");
}

}  // namespace SolitaireMarlune
