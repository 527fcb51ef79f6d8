/*
 * Fills one leaderboard row and animates its entry. Both RefreshData calls bind first, and the two
 * variants are looked up by the same paths, with a part the template lacks simply skipped. Only
 * the variant on show is written, so the other keeps its old contents while hidden.
 */
#include "home/RankingItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "home/LeaderBoardUI.h"

namespace Assets::Scripts::LeaderBoard {
namespace {

template <typename T>
T* At(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

RankingItem::Variant Parts(engine::Transform* root) {
    RankingItem::Variant v;
    if (!root) return v;
    v.obj = root->gameObject();
    v.titleImg = At<engine::Image>(root, "Medal");
    if (engine::Transform* t = root->Find("RankHolder")) v.rankTxtObj = t->gameObject();
    v.rankTxt = At<engine::Text>(root, "RankHolder/Rank");
    v.headIconImg = At<engine::Image>(root, "Head");
    v.nameTxt = At<engine::Text>(root, "Name");
    v.scoreTxt = At<engine::Text>(root, "Score");
    return v;
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void RankingItem::Bind() {
    if (bound_) return;
    // Set before the lookups, so parts that are not found are not searched for again.
    bound_ = true;
    engine::Transform* c = transform()->Find("Content");
    content = c ? c->gameObject() : nullptr;
    selfObj = Parts(c ? c->Find("Self") : nullptr);
    otherObj = Parts(c ? c->Find("Other") : nullptr);
}

void RankingItem::RefreshData(int rank, bool isSelf, const std::string& headIcon, const std::string& name,
                              const std::string& score) {
    Bind();
    // A row blanked earlier is shown again here.
    Show(content.Get(), true);
    Show(selfObj.obj.Get(), isSelf);
    Show(otherObj.obj.Get(), !isSelf);
    const Variant& v = isSelf ? selfObj : otherObj;
    const bool medal = rank >= 1 && rank <= 3;
    LeaderBoardUI* board = LeaderBoardUI::Instance.Get();
    if (engine::Image* img = v.titleImg.Get()) {
        img->gameObject()->SetActive(medal);
        // Ranks count from 1 and the sprites from 0: rank 3 takes titleSprites[2]. Without a board
        // the medal keeps the sprite it had.
        if (medal && board) img->sprite = board->titleSprites[rank - 1];
    }
    Show(v.rankTxtObj.Get(), !medal);
    if (engine::Text* t = v.rankTxt.Get()) t->text = std::to_string(rank);
    if (engine::Image* head = v.headIconImg.Get()) {
        const engine::SpriteRef sprite = board ? board->GetHeadIconByName(headIcon) : engine::SpriteRef{};
        // An empty sprite name, as when there is no board, hides the portrait instead of leaving
        // an earlier player's picture.
        head->gameObject()->SetActive(!sprite.name.empty());
        head->sprite = sprite;
    }
    if (engine::Text* t = v.nameTxt.Get()) t->text = name;
    if (engine::Text* t = v.scoreTxt.Get()) t->text = score;
}

void RankingItem::RefreshData(bool hide) {
    Bind();
    Show(content.Get(), !hide);
}

// Reads the variant's own flag, which blanking the row leaves as it was.
bool RankingItem::ShowsSelf() const { return selfObj.obj && selfObj.obj->activeSelf(); }

void RankingItem::InScene() {
    engine::GameObject* c = content.Get();
    // Does nothing before the first RefreshData, since this method does not bind.
    if (!c) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(c->transform());
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!rt || !group) return;
    engine::WeakRef<engine::RectTransform> r(rt);
    engine::WeakRef<engine::CanvasGroup> g(group);
    // A slide still running from an earlier call would fight the new one over position and alpha,
    // so it ends before the start values are set.
    engine::Tween::Kill(this);
    rt->SetAnchoredPosition({kInOffset, rt->anchoredPosition().y});
    group->alpha = 0;
    // The closures hold weak references and the link reports whether the target is alive, so the
    // tween does not have to keep the row in memory.
    engine::Tween::To([r] { return r ? r->anchoredPosition().x : 0.0f; },
                      [r](float x) {
                          if (r) r->SetAnchoredPosition({x, r->anchoredPosition().y});
                      },
                      0.0f, kInSeconds)
        .SetTarget(this)
        .SetLink([r] { return static_cast<bool>(r); });
    engine::Tween::To([g] { return g ? g->alpha : 1.0f; },
                      [g](float a) {
                          if (g) g->alpha = a;
                      },
                      1.0f, kInSeconds)
        .SetTarget(this)
        .SetLink([g] { return static_cast<bool>(g); });
}

}  // namespace Assets::Scripts::LeaderBoard
