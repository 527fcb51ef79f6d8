/*
 * Ties the component names used in templates to C++ types, and for two of them ties named fields
 * to setters as well. A setter receives the component, the JSON value and an error string, hands
 * them to the shared Read with the member to fill, and returns Read's result, so a value that
 * cannot be read is reported through that string.
 */
#include "app/PanelComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "framework/widgets/ButtonItem.h"
#include "framework/widgets/SmallWidgets.h"
#include "home/HeadPortraitUI.h"
#include "home/HeadporItem.h"
#include "home/LeaderBoardUI.h"
#include "home/RankingItem.h"
#include "home/SelfRankItem.h"

void RegisterPanelComponents() {
    using engine::ComponentRegistry;
    using engine::TemplateFields::Read;
    namespace LB = Assets::Scripts::LeaderBoard;
    // The quoted keys are independent of the member names: renaming a member leaves them as they
    // are, while changing a key changes what templates must write.
    ComponentRegistry::Register<ButtonItem>(
        "ButtonItem", {{"PressSoundName", [](ButtonItem& c, const nlohmann::json& v,
                                             std::string& e) { return Read(v, c.PressSoundName, e); }},
                       {"btnClickWaitTime", [](ButtonItem& c, const nlohmann::json& v, std::string& e) {
                            return Read(v, c.btnClickWaitTime, e);
                        }}});
    ComponentRegistry::Register<MyToggle>("MyToggle");
    ComponentRegistry::Register<HeadPortraitUI>("HeadPortraitUI");
    ComponentRegistry::Register<HeadporItem>("HeadporItem");
    // playersNum and date are flat keys beside inSceneDelayTime, yet their setters write into the
    // nested updateTime member.
    ComponentRegistry::Register<LB::LeaderBoardUI>(
        "LeaderBoardUI", {{"inSceneDelayTime", [](LB::LeaderBoardUI& c, const nlohmann::json& v,
                                                  std::string& e) { return Read(v, c.inSceneDelayTime, e); }},
                          {"playersNum", [](LB::LeaderBoardUI& c, const nlohmann::json& v,
                                            std::string& e) { return Read(v, c.updateTime.playersNum, e); }},
                          {"date", [](LB::LeaderBoardUI& c, const nlohmann::json& v, std::string& e) {
                               return Read(v, c.updateTime.date, e);
                           }}});
    ComponentRegistry::Register<LB::RankingItem>("RankingItem");
    ComponentRegistry::Register<LB::SelfRankItem>("SelfRankItem");
}
