// The coin counter that several panels carry (home function bar, game screen, shop,
// the buy-prop and no-more-moves dialogs). All bars show one shared number, coinNum,
// which trails the saved balance while coin flights are in the air: the record is
// credited at once and the shown count climbs as the coins arrive. Only the bar of
// the panel the flights target (UIManager::flyAnimUIPanel) counts arrivals; every
// other bar redraws the shared number. The shown count never exceeds the balance.
#pragma once

#include <string>

#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "framework/ui/UIPanelType.h"

namespace engine {
class Button;
class StateAnimator;
class Text;
}  // namespace engine

class CoinBar : public engine::CloneableComponent<CoinBar> {
public:
    engine::WeakRef<engine::Button> coinBtn;
    engine::WeakRef<engine::Transform> coinEffectTrans;
    engine::WeakRef<engine::Transform> icon;
    engine::WeakRef<engine::StateAnimator> coinTransAnim;
    engine::WeakRef<engine::Text> txtCoin;
    UIPanelType panelType = UIPanelType::Empty;

    // The shown coin count shared by every bar; -1 until start-up sets it.
    static inline int coinNum = -1;
    static int CoinNum() { return coinNum; }
    UIPanelType PanelType() const { return panelType; }

    // coinNum := the whole part of the saved balance (start-up).
    static void Init();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

    // For coin only: resync to the saved balance and redraw.
    void UpdateCoin(ItemType itemType);
    // An arrival of `num` coins (negative after a spend).
    void AddCoin(int num);
    // An arrival that counts the text up over 0.4 s.
    void AddCoinOnce(int num);
    void ClearEffect();
    void SetClickState(int /*state*/) {}
    engine::Vector3 GetIconPos() const;

    // The tween id of the count-up.
    static constexpr const char* kCountTweenId = "coinNumChange";

private:
    void ShowNum(int num);
    void PlayEffect(const std::string& effect);
    static void Clamp();
    bool listening_ = false;
};
