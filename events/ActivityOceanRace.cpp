/*
 * Builds the race's panel from its template and pairs opponent records with the items on the
 * track. The records come from the template's "opponentDatas" through the reader given in
 * RegisterComponents, so registration has to precede loading the template. OnInit then lets
 * OpponentController collect its items and fill them, record i going to item i. That shared index
 * is also the id which the controller's later calls take.
 */
#include "events/ActivityOceanRace.h"

#include <nlohmann/json.hpp>

#include "effects/HelperVisuals.h"
#include "engine/platform/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/template/ComponentRegistry.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

namespace {

constexpr const char* kOwner = "OceanRaceUI";
constexpr const char* kPortraits = "UI_New/HeadPortrait";

// A null root, a missing path and a missing component all give null, so callers need a single
// test.
template <typename T>
T* ChildOf(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// ---- opponent ----

void OpponentItem::Init(int index) {
    // The position among the opponents, which also selects the record in opponentDatas.
    id = index;
    engine::Transform* t = transform();
    chestImg = ChildOf<engine::Image>(t, "OpponentWin/Bg/Chest");
    headPortrait = ChildOf<engine::Image>(t, "OpponentHeadPortrait/HeadPortrait/HeadporItem");
    nameText = ChildOf<engine::Text>(t, "OpponentHeadPortrait/name");
}

void OpponentItem::UpdateBottomInfo(const engine::SpriteRef& portrait, const std::string& name) {
    // A portrait without a name leaves the template's picture in place, whereas the name text is
    // written even when it is empty.
    if (engine::Image* img = headPortrait.Get(); img && !portrait.name.empty()) img->sprite = portrait;
    if (engine::Text* text = nameText.Get()) text->text = name;
}

void OpponentItem::UpdateWinInfo(const engine::SpriteRef& sprite) {
    // An empty picture (the race has no chest pictures yet) leaves the template's.
    if (engine::Image* img = chestImg.Get(); img && !sprite.name.empty()) img->sprite = sprite;
}

// ---- opponents ----

void OpponentController::Init() {
    // Cleared first, so that a repeated Init does not list the items twice. Children without an
    // OpponentItem are passed over and use up no index: with Start, End, A and B below the track,
    // A gets 0 and B gets 1.
    opponentItems.clear();
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* item = transform()->GetChild(i)->gameObject()->GetComponent<OpponentItem>())
            opponentItems.emplace_back(item);
    InitOpponentItems();
}

void OpponentController::InitOpponentItems() {
    for (std::size_t i = 0; i < opponentItems.size(); ++i) {
        OpponentItem* item = opponentItems[i].Get();
        // An item that has gone is skipped but keeps its place in the list, so the later ones
        // still match their records.
        if (!item) continue;
        item->Init(static_cast<int>(i));
        item->UpdateWinInfo({"UI_New/", ""});
    }
}

void OpponentController::UpdateHeadPortraits() {
    // Stops at the shorter list: with five items and three records, the last two items keep what
    // the template gave them.
    for (std::size_t i = 0; i < opponentItems.size() && i < opponentDatas.size(); ++i) {
        OpponentItem* item = opponentItems[i].Get();
        if (!item) continue;
        engine::SpriteRef portrait;
        // When the picture cannot be loaded `portrait` stays empty, so the opponent still gets its
        // name and keeps the template's portrait.
        if (auto sprite = Helper::LoadNormalIcon(kPortraits, opponentDatas[i].headPortraitName))
            portrait = {sprite->sheet, sprite->name};
        else engine::Log::Warning(kOwner, ": no portrait \"", opponentDatas[i].headPortraitName, "\"");
        item->UpdateBottomInfo(portrait, opponentDatas[i].name);
    }
}

bool OpponentController::Valid(int id) const {
    // Checks against the records, not the items: with three records 0 to 2 pass, and -1 or 3 is
    // logged and refused. The size is cast to int so that a negative id is not compared as a huge
    // unsigned number.
    if (id >= 0 && id < static_cast<int>(opponentDatas.size())) return true;
    engine::Log::Warning(kOwner, ": no opponent ", id);
    return false;
}

void OpponentController::UpdateOpponentItemsProgress(int id, int add) {
    // Only the record changes; no item is moved or redrawn.
    if (Valid(id)) opponentDatas[static_cast<std::size_t>(id)].progress += add;
}

// ---- track ----

void OceanRacePos::Init() {
    endTrans = transform()->Find("End");
    startTrans = transform()->Find("Start");
}

engine::Vector3 OceanRacePos::GetStartPos() const {
    engine::Transform* t = startTrans.Get();
    // Without the child the track's own position stands in, so callers always get a world
    // position.
    return t ? t->position() : transform()->position();
}

engine::Vector3 OceanRacePos::GetEndPos() const {
    engine::Transform* t = endTrans.Get();
    return t ? t->position() : transform()->position();
}

// ---- panel ----

void OceanRaceUI::OnInit() {
    PanelButtons::Bind(transform(), kOwner, "Content/Center/Box/btnClose",
                       [] { UIManager::Instance().Hide(UIPanelType::OceanRace); });
    engine::Transform* track = transform()->Find("Content/Center/Box/Track");
    // A missing track gives null here and below, and the panel still opens with its close button.
    if (auto* pos = track ? track->gameObject()->GetComponent<OceanRacePos>() : nullptr) pos->Init();
    if (auto* opponents = track ? track->gameObject()->GetComponent<OpponentController>() : nullptr) {
        // Init has to come first: before it the item list is empty and the portraits would have
        // nothing to go to.
        opponents->Init();
        opponents->UpdateHeadPortraits();
    }
}

bool OceanRaceUI::OnBack() {
    UIManager::Instance().Hide(UIPanelType::OceanRace);
    return true;
}

void OceanRaceUI::RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<OceanRaceUI>("OceanRaceUI");
    ComponentRegistry::Register<OpponentItem>("OpponentItem");
    ComponentRegistry::Register<OceanRacePos>("OceanRacePos");
    // The opponents' records: [{"name", "headPortraitName", "progress"}, ...].
    ComponentRegistry::Register<OpponentController>(
        "OpponentController", {{"opponentDatas", [](OpponentController& c, const nlohmann::json& v, std::string& err) {
                                    // A false return with `err` filled in is how the reader
                                    // reports a value it cannot use.
                                    if (!v.is_array()) {
                                        err = "opponentDatas is not a list";
                                        return false;
                                    }
                                    // The template's list replaces whatever was there. If a later
                                    // entry is not an object, reading stops and the entries before
                                    // it remain.
                                    c.opponentDatas.clear();
                                    for (const nlohmann::json& o : v) {
                                        if (!o.is_object()) {
                                            err = "an opponent is not an object";
                                            return false;
                                        }
                                        OpponentItemData d;
                                        // A field that is missing or of the wrong type keeps its
                                        // default instead of failing the entry: a progress written
                                        // as "5" or 2.5 is read as 0.
                                        if (auto n = o.find("name"); n != o.end() && n->is_string())
                                            d.name = n->get<std::string>();
                                        if (auto h = o.find("headPortraitName"); h != o.end() && h->is_string())
                                            d.headPortraitName = h->get<std::string>();
                                        if (auto p = o.find("progress"); p != o.end() && p->is_number_integer())
                                            d.progress = p->get<int>();
                                        c.opponentDatas.push_back(std::move(d));
                                    }
                                    return true;
                                }}});
}
