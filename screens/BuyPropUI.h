// The purchase panel of the undo and hint props (type BuyProp). It offers one pack of
// the missing prop ("Content/Center/Box/UndoPart" or ".../HintPart", each with its
// "btnBuy" and price) for coins, pack size and price taken from the user configuration.
// Without enough coins it closes and the coin shop opens; with them the coins are spent,
// the pack is added to the saved props at once, and after the panel has closed the
// bought icons fly to their button on the game screen, one by one.
#pragma once

#include <string>

#include "data/ItemType.h"
#include "engine/core/Object.h"
#include "framework/ui/UIBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class BuyPropUI : public engine::CloneableComponent<BuyPropUI, UIBase> {
public:
    int hintPrice = 0, hintNum = 0;
    int undoPrice = 0, undoNum = 0;
    int buyNum = 0;
    int buyType = -1;  // ItemType::hint or ItemType::back when bought on this opening
    bool goToCoinShop = false;

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnHide() override;
    void OnAfterHide() override;
    void OnEnable() override;
    void OnDisable() override;
    bool OnBack() override;

    // Shows the offer of "undo" or "hint" (any other text shows none).
    void BuyProp(const std::string& propType);
    void OnBuyHintClick();
    void OnBuyUndoClick();

private:
    void Buy(int price, int num, const char* reason, const char* message, ItemType type);
    engine::WeakRef<engine::GameObject> hintPart, undoPart, coinBarGo;
};
