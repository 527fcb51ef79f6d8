// Registers the card table's component types by the names its templates use
// ("CardBase", "CardDeck", "NonDrawingGraphic", ...). Safe to call again.
#pragma once

namespace SolitaireMarlune {

class CardComponents {
public:
    static void Register();
};

}  // namespace SolitaireMarlune
