/*
 * Ties each card-table component type to the string name that templates use for it, all in one
 * function that has to run before a template naming one of them is built. The score and foundation
 * effects are registered along with the piles.
 */
#include "solitaire/cards/CardComponents.h"

#include "effects/UICardScoreEffect.h"
#include "effects/UICardSiteEffect.h"
#include "engine/template/ComponentRegistry.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardDeck.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/cards/CardSite.h"
#include "solitaire/cards/CardStyleInGame.h"
#include "solitaire/cards/NonDrawingGraphic.h"

namespace SolitaireMarlune {

void CardComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CardBase>("CardBase");
    ComponentRegistry::Register<CardStyleInGame>("CardStyleInGame");
    // The only entry with a field table: a template may set raycastTarget, and the reader returns
    // what Read reports and hands it err for a message. The other types are registered by name
    // alone.
    ComponentRegistry::Register<NonDrawingGraphic>(
        "NonDrawingGraphic", {{"raycastTarget", [](NonDrawingGraphic& g, const nlohmann::json& v, std::string& err) {
                                   return engine::TemplateFields::Read(v, g.raycastTarget, err);
                               }}});
    ComponentRegistry::Register<CardSlot>("CardSlot");
    ComponentRegistry::Register<CardSite>("CardSite");
    ComponentRegistry::Register<CardDraw>("CardDraw");
    ComponentRegistry::Register<CardDeck>("CardDeck");
    ComponentRegistry::Register<CardAnchor>("CardAnchor");
    ComponentRegistry::Register<UICardScoreEffect>("UICardScoreEffect");
    ComponentRegistry::Register<UICardSiteEffect>("UICardSiteEffect");
}

}  // namespace SolitaireMarlune
