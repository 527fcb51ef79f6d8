/*
 * Keeps a coin count shared by all bars in step with the saved balance and draws it as text.
 * Arrivals raise the count only on the bar whose panel is the current flight target, and are then
 * capped at the balance. An item event for coins drops the running count and takes the balance
 * again. The text can climb by a tween, which AddCoin and AddCoinOnce kill by its id before they
 * change the count.
 */
#include "effects/CoinBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/CommonEvent.h"
#include "data/records/ClientManager.h"
#include "effects/HelperVisuals.h"
#include "engine/events/Messenger.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "framework/HelperScreen.h"
#include "framework/ui/UIManager.h"

namespace {

using Assets::Scripts::Utilities::Event::CommonEvent;

int SavedCoins() {
    if (!ClientManager::HasInstance()) return 0;
    // Rounds down, so a balance of 12.9 counts as 12 and a bar never shows a coin that is not
    // fully there.
    return static_cast<int>(std::floor(ClientManager::Instance().mUserData.Coin));
}

// The number a text shows (0 when it shows none).
int ShownNumber(const std::string& text) {
    try {
        // Throws on text without a leading number and on a value too large for int; both end as 0.
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

}  // namespace

void CoinBar::Init() { coinNum = SavedCoins(); }

// Caps only from above: with 100 saved, a count of 95 plus 10 becomes 100, while a count of 80
// stays 80.
void CoinBar::Clamp() { coinNum = std::min(SavedCoins(), coinNum); }

void CoinBar::Start() {
    ShowNum(coinNum);
    if (listening_) return;
    listening_ = true;
    // The listener outlasts this call, so it holds a weak reference and does nothing once the bar
    // is gone.
    engine::WeakRef<CoinBar> self(this);
    // Bars live as long as their panels, which live for the run: the listener stays.
    engine::Messenger::AddListener<ItemType>(CommonEvent::UpdateItem, [self](ItemType type) {
        if (CoinBar* bar = self.Get()) bar->UpdateCoin(type);
    });
}

// The shared count may have moved while this bar was disabled, so its text is redrawn.
void CoinBar::OnEnable() { ShowNum(coinNum); }

void CoinBar::OnDisable() { ClearEffect(); }

void CoinBar::UpdateCoin(ItemType itemType) {
    if (itemType != ItemType::coin) return;
    coinNum = SavedCoins();
    ShowNum(coinNum);
}

void CoinBar::AddCoin(int num) {
    if (UIManager::Instance().flyAnimUIPanel == panelType) {
        // A count-up still running would overwrite the new number on its next step.
        engine::Tween::KillById(kCountTweenId);
        coinNum += num;
        Clamp();
        PlayEffect("eff_UIprize_target1");
    }
    ShowNum(coinNum);
}

void CoinBar::AddCoinOnce(int num) {
    if (UIManager::Instance().flyAnimUIPanel != panelType) return;
    engine::Tween::KillById(kCountTweenId);
    coinNum += num;
    Clamp();
    // Starts at the number on screen, not the old count: a text of 100 and a new count of 150
    // climb from 100 to 150. The shared count has already jumped to its end value.
    const float from = txtCoin ? static_cast<float>(ShownNumber(txtCoin->text)) : static_cast<float>(coinNum);
    // Getter and setter run after this function has returned, so they share the value on the heap.
    auto shown = std::make_shared<float>(from);
    engine::WeakRef<CoinBar> self(this);
    engine::Tween::To([shown] { return *shown; },
                      [shown, self](float v) {
                          *shown = v;
                          if (CoinBar* bar = self.Get()) bar->ShowNum(static_cast<int>(std::floor(v)));
                      },
                      static_cast<float>(coinNum), 0.4f)
        .SetId(kCountTweenId)
        .SetLink([self] { return static_cast<bool>(self); });
    PlayEffect("eff_UIprize_target2");
}

void CoinBar::ClearEffect() {
    if (engine::Transform* holder = coinEffectTrans.Get()) Helper::DestroyChildren(holder);
}

engine::Vector3 CoinBar::GetIconPos() const {
    if (engine::Transform* t = icon.Get()) return t->position();
    return transform()->position();
}

void CoinBar::ShowNum(int num) {
    if (engine::Text* text = txtCoin.Get()) text->text = std::to_string(num);
}

void CoinBar::PlayEffect(const std::string& effect) {
    if (engine::Transform* holder = coinEffectTrans.Get()) Helper::CreateEffect(effect, holder, GetIconPos(), 2);
    if (engine::StateAnimator* anim = coinTransAnim.Get()) {
        // Clears a press that is still pending, so quick arrivals do not queue up.
        anim->ResetTrigger("Pressed");
        anim->SetTrigger("Pressed");
    }
}
