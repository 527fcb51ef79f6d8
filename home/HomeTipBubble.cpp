/*
 * Plays the bubbles' opening and closing as scale tweens on the bubble's own transform. Open, Drop
 * and the closing of a visible bubble first kill the tween running there, so the latest call wins.
 */
#include "home/HomeTipBubble.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

namespace HomeTipBubble {

void Open(engine::GameObject* bubble) {
    if (!bubble) return;
    engine::Transform* t = bubble->transform();
    engine::DOKill(t);
    bubble->SetActive(false);
    bubble->SetActive(true);
    t->SetLocalScale({kOpenFromScale, kOpenFromScale, 1});
    engine::DOScale(t, 1.0f, kOpenSeconds).SetEase(engine::Ease::OutBack);
}

void Close(engine::GameObject* bubble, std::function<void()> closed) {
    // A missing bubble counts as closed, so the callback still runs.
    if (!bubble || !bubble->activeSelf()) {
        if (closed) closed();
        return;
    }
    engine::Transform* t = bubble->transform();
    engine::DOKill(t);
    engine::WeakRef<engine::GameObject> ref(bubble);
    engine::DOScale(t, 0.0f, kCloseSeconds).SetEase(engine::Ease::InBack).OnComplete([ref, closed = std::move(closed)] {
        if (engine::GameObject* b = ref.Get()) {
            b->SetActive(false);
            // The shrink ends at scale 0; restoring 1 keeps the bubble visible if something other
            // than Open turns it on.
            b->transform()->SetLocalScale({1, 1, 1});
        }
        if (closed) closed();
    });
}

void Drop(engine::GameObject* bubble) {
    if (!bubble) return;
    engine::DOKill(bubble->transform());
    bubble->SetActive(false);
    bubble->transform()->SetLocalScale({1, 1, 1});
}

}  // namespace HomeTipBubble
