/*
 * Switches a page dot between its two child images, found by name on construction; a null dot or
 * missing image is skipped, so the calls then do nothing.
 */
#include "events/daily/DailyChallengeNavPot.h"

DailyChallengeNavPot::DailyChallengeNavPot(engine::GameObject* dot) {
    if (!dot) return;
    if (engine::Transform* t = dot->transform()->Find("On")) on_ = t->gameObject();
    if (engine::Transform* t = dot->transform()->Find("Off")) off_ = t->gameObject();
}

void DailyChallengeNavPot::ShowPot() {
    if (auto* g = on_.Get()) g->SetActive(true);
    if (auto* g = off_.Get()) g->SetActive(false);
}

void DailyChallengeNavPot::HidePot() {
    if (auto* g = on_.Get()) g->SetActive(false);
    if (auto* g = off_.Get()) g->SetActive(true);
}
