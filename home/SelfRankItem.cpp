/*
 * Fills and shows the player's pinned leaderboard row. InitSelf takes the place and sprites from
 * the current LeaderBoardUI and the name and portrait from the player's record. FadeIn and FadeOut
 * switch visibility at once and leave the row's contents alone.
 */
#include "home/SelfRankItem.h"

#include "data/records/ClientManager.h"
#include "engine/core/GameObject.h"
#include "home/LeaderBoardRanks.h"
#include "home/LeaderBoardUI.h"

namespace Assets::Scripts::LeaderBoard {
namespace {
template <typename T>
T* At(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void SelfRankItem::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Transform* root = transform();
    selfTitleImg = At<engine::Image>(root, "Medal");
    selfHeadIconImg = At<engine::Image>(root, "Head");
    selfRankTxt = At<engine::Text>(root, "RankHolder/Rank");
    selfNameTxt = At<engine::Text>(root, "Name");
    selfScoreTxt = At<engine::Text>(root, "Score");
    if (engine::Transform* t = root->Find("RankHolder")) selfRankTxtObj = t->gameObject();
    selfCanvas = gameObject()->GetComponent<engine::CanvasGroup>();
}

void SelfRankItem::InitSelf(int state) {
    Bind();
    LeaderBoardUI* board = LeaderBoardUI::Instance.Get();
    // Without a board the row keeps what it last showed.
    if (!board) return;
    const int s = board->GetSelfIndex();
    // The index counts from 0, so 0 to 2 earn a medal; a negative one falls back to GetRank below.
    const bool medal = s >= 0 && s < 3;
    if (engine::Image* img = selfTitleImg.Get()) {
        img->gameObject()->SetActive(medal);
        if (medal) img->sprite = board->titleSprites[s];
    }
    if (engine::GameObject* holder = selfRankTxtObj.Get()) holder->SetActive(!medal);
    if (engine::Text* t = selfRankTxt.Get()) {
        // Index 3 reads "4". For a medal the text stays as it was, because its holder is hidden.
        if (s < 0) t->text = LeaderBoardRanks::NumberUnit(static_cast<float>(board->GetRank(state)));
        else if (s >= 3) t->text = std::to_string(s + 1);
    }
    const UserData& user = ClientManager::Instance().mUserData;
    if (engine::Image* head = selfHeadIconImg.Get()) {
        const engine::SpriteRef sprite = board->GetHeadIconByName(user.HeadPortraitName);
        head->gameObject()->SetActive(!sprite.name.empty());
        head->sprite = sprite;
    }
    if (engine::Text* t = selfNameTxt.Get()) t->text = user.Name;
    // Other states leave the score text alone.
    if (state == 0)
        if (engine::Text* t = selfScoreTxt.Get()) t->text = std::to_string(LeaderBoardUI::SelfScore());
}

void SelfRankItem::FadeIn() {
    Bind();
    if (engine::CanvasGroup* g = selfCanvas.Get()) {
        g->alpha = 1;
        g->blocksRaycasts = true;
    }
}

void SelfRankItem::FadeOut() {
    Bind();
    if (engine::CanvasGroup* g = selfCanvas.Get()) {
        g->alpha = 0;
        // Changed together with the alpha, so an invisible row does not take touches meant for
        // what lies under it.
        g->blocksRaycasts = false;
    }
}

// A missing or not yet bound group counts as hidden.
bool SelfRankItem::Shown() const { return selfCanvas && selfCanvas->alpha > 0; }

}  // namespace Assets::Scripts::LeaderBoard
