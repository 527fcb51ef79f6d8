/*
 * Looks up the prize image once on waking and later swaps its sprite; a missing image makes that
 * do nothing.
 */
#include "events/daily/ChallengeRewardEffect.h"

#include "engine/core/GameObject.h"

void ChallengeRewardEffect::Awake() {
    if (engine::Transform* t = transform()->Find("center/reward/image"))
        image = t->gameObject()->GetComponent<engine::Image>();
}

void ChallengeRewardEffect::ChangeImg(const engine::SpriteRef& sprite) {
    if (engine::Image* i = image.Get()) i->sprite = sprite;
}
