// Draws a card's face and back from the sprite sheet of the card theme the
// player has chosen ("UI_New/Card_" + the theme number in two digits), with a
// different back for hard and super-hard deals.
#pragma once

#include <string>

#include "data/records/CardStyleData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace SolitaireMarlune {

class CardBase;

class CardStyleInGame : public engine::Component {
public:
    engine::GameObject* uiCardBack = nullptr;
    engine::GameObject* uiShadow = nullptr;
    engine::GameObject* uiLight = nullptr;
    engine::GameObject* uiCardFront = nullptr;
    std::string cardBack = "card{0}_bg";
    std::string cardFront = "card{0}_{1}_{2}";
    CardStyleData* cardStyleData = nullptr;

    // Finds the images "Content/Back", "Content/Front", "Content/Shadow", "Content/Light".
    void Awake() override;
    void Init();
    void LoadCardFront(const CardBase& cardBase);
    void LoadCardBack();

    // The sheet and sprite names last loaded (what the face and back images show).
    std::string SheetName() const;
    const std::string& frontSprite() const { return frontSprite_; }
    const std::string& backSprite() const { return backSprite_; }
    bool WantsUpdate() const override { return false; }

private:
    std::string frontSprite_;
    std::string backSprite_;
};

}  // namespace SolitaireMarlune
