// The card styles: the saved choice (CardStyleManager over the player's CardStyleData)
// and the panel that changes it (type CardStyle). The panel lists one item per style,
// each with its picture ("card" + the number in two digits, sheet "UI_New/Themes"),
// and shows the chosen style's large picture ("Img_theme_card" + two digits, sheet
// "Img_Window"). Choosing an item saves the choice at once and broadcasts
// "CardStyleChange", on which the table redraws every card and the panel marks it.
//
// Template: "Content/Center/Box" with "pokeDetail" (the large picture), "pokeGroup"
// (the items, each "Button" with "Button/img", "Button/select", "Button/lock") and
// "btnClose".
#pragma once

#include <string>
#include <vector>

#include "data/records/CardStyleData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/singleton/Singleton.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIBase.h"

namespace Assets::Scripts::CardStyle::Logic {

class CardStyleManager : public engine::Singleton<CardStyleManager> {
public:
    CardStyleData* cardStyleData = nullptr;

    void Init();
    // Stores the style number and saves it; a number that names no style is refused.
    bool ChangeStyle(int index);
};

class CardStyleItem : public engine::CloneableComponent<CardStyleItem> {
public:
    static constexpr const char* imagePath = "UI_New/Themes";

    int index = 0;
    engine::WeakRef<engine::Image> image;
    engine::WeakRef<engine::GameObject> selectedObj, normalObj, button;

    void Init(int cardStyleIndex);
    void SetState(int selectedIndex);
    void OnBtnClick();
    bool WantsUpdate() const override { return false; }

private:
    bool bound_ = false;
};

class CardStyleUI : public engine::CloneableComponent<CardStyleUI, UIBase> {
public:
    static constexpr const char* detailImagePath = "Img_theme_card";

    engine::WeakRef<engine::Image> pokeDetaile;
    std::vector<engine::WeakRef<CardStyleItem>> pokeGroups;
    engine::WeakRef<engine::GameObject> closeBtn;

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnAfterHide() override;
    bool OnBack() override;
    void OnEnable() override;
    void OnDisable() override;
    // Marks the chosen style on every item and shows its large picture.
    void ChangeStyle(int index);

    // "card" / "Img_theme_card" followed by the number in two digits.
    static std::string TwoDigits(int n);

private:
    void LoadDetail(int index);
};

}  // namespace Assets::Scripts::CardStyle::Logic
