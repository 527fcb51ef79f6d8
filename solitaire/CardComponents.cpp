/*
 * Ties component names, given as strings, to the C++ classes behind them in the engine's registry.
 * GamePlayControl::Init runs it before creating cards, because CardBase::Create instantiates a
 * template and then expects to find a CardBase on the result.
 */
#include "solitaire/CardComponents.h"

#include "effects/UICardScoreEffect.h"
#include "effects/UICardSiteEffect.h"
#include "engine/template/ComponentRegistry.h"
#include "screens/UIHint.h"
#include "solitaire/CardAnchor.h"
#include "solitaire/CardBase.h"
#include "solitaire/CardDeck.h"
#include "solitaire/CardDraw.h"
#include "solitaire/CardSite.h"
#include "solitaire/CardStyleInGame.h"
#include "solitaire/NonDrawingGraphic.h"

namespace SolitaireMarlune {

void CardComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CardBase>("CardBase");
    ComponentRegistry::Register<CardStyleInGame>("CardStyleInGame");
    ComponentRegistry::Register<NonDrawingGraphic>("NonDrawingGraphic", {
        {"raycastTarget", [](NonDrawingGraphic& g, const nlohmann::json& v, std::string& err) {
             // This is the one entry here that registers a field reader: the JSON value is read
             // straight into the component, and Read's own result and error text are passed back
             // to the registry.
             return engine::TemplateFields::Read(v, g.raycastTarget, err); }}});
    ComponentRegistry::Register<CardSlot>("CardSlot");
    ComponentRegistry::Register<CardSite>("CardSite");
    ComponentRegistry::Register<CardDraw>("CardDraw");
    ComponentRegistry::Register<CardDeck>("CardDeck");
    ComponentRegistry::Register<CardAnchor>("CardAnchor");
    ComponentRegistry::Register<UIHint>("UIHint");
    ComponentRegistry::Register<UICardScoreEffect>("UICardScoreEffect");
    ComponentRegistry::Register<UICardSiteEffect>("UICardSiteEffect");
}

}  // namespace SolitaireMarlune
