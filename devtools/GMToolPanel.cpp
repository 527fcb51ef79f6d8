/*
 * Connects the template's buttons to the developer actions and shows figures from the player's
 * record. Create keeps weak references to the nodes, binds the plain buttons and the typed
 * commands, and ends with the panel hidden. A command that succeeds either hides the panel or
 * refreshes its texts through InitData, which Show also calls.
 */
#include "devtools/GMToolPanel.h"

#ifdef MARLUNE_DEVTOOLS

#include <sstream>
#include <string>

#include "collection/FishBoxMananger.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "devtools/GMToolCheats.h"
#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"
#include "solitaire/control/GamePlayControl.h"

namespace {
constexpr const char* kOwner = "GMToolUI";

// A path without a text component is skipped, so a label missing from the template does not stop
// the others.
void SetText(engine::Transform* root, const std::string& path, const std::string& value) {
    if (engine::Text* t = PanelButtons::TextAt(root, path)) t->text = value;
}

// Commands whose result flies to its counter or plays in the tank: the panel steps aside.
bool HidesPanel(const std::string& name) {
    return name == "AddCoin" || name == "AddStar" || name == "AddFishFood" || name == "SetFeedTimes" ||
           name == "AddEventScore" || name == "BuyProduct";
}

// Default stream formatting leaves out trailing zeros, so 1500.0 reads "1500" where std::to_string
// would give "1500.000000". It keeps at most six significant digits.
std::string Amount(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

bool GMToolPanel::Create(engine::Transform* parent, bool showButton) {
    engine::GameObject* root = engine::Template::Instantiate(kTemplate, parent);
    if (!root) {
        engine::Log::Error("GMTool: the template ", kTemplate, " could not be made");
        return false;
    }
    // Must be set before BindButtons and BindCommands, which use root_ without a null check.
    root_ = root;
    engine::Transform* t = root->transform();
    panel_ = PanelButtons::Node(t, kOwner, "Panel");
    dim_ = PanelButtons::Node(t, kOwner, "Dim");
    button_ = PanelButtons::Node(t, kOwner, "BtnGM");
    PanelButtons::SetActive(button_.Get(), showButton);
    // The button lies outside the Panel node, so hiding the panel leaves it there to open the
    // panel again.
    PanelButtons::Bind(t, kOwner, "BtnGM", [this] { Show(); });
    SetText(t, "Panel/VersionLabel", "CodeVersion: 38");
    BindButtons();
    BindCommands();
    Hide();
    return true;
}

// Gives the root for paths relative to the panel, such as "txtCoin" rather than "Panel/txtCoin";
// null once the panel is gone.
engine::Transform* GMToolPanel::PanelTransform() const {
    engine::GameObject* panel = panel_.Get();
    return panel ? panel->transform() : nullptr;
}

void GMToolPanel::BindButtons() {
    engine::Transform* root = root_.Get()->transform();
    PanelButtons::Bind(root, kOwner, "Panel/btnClose", [this] { Hide(); });
    // These two node names do not tell their action: btnDailyChallenge sets the time scale back to
    // 1, and btnScene adds 1 at each press, so three presses from 1 give 4.
    PanelButtons::Bind(root, kOwner, "Panel/btnDailyChallenge", [] { devtools::NormalSpeed(); });
    PanelButtons::Bind(root, kOwner, "Panel/btnScene", [] { devtools::SpeedUp(); });
    PanelButtons::Bind(root, kOwner, "Panel/btnSkipGuide", [] {
        using SolitaireMarlune::GamePlayControl;
        // Without a game control there is nothing to complete, and the press does nothing.
        if (GamePlayControl::HasInstance()) GamePlayControl::Instance().ShowAutoComplete();
    });
    PanelButtons::Bind(root, kOwner, "Panel/btnOut",
                       [] { UIManager::Instance().Show(Assets::Scripts::UI::Enum::UIPanelType::NoMoreMove); });
    // The gift-box panel with the table's default box as the pending one.
    PanelButtons::Bind(root, kOwner, "Panel/btnFishBox", [this] {
        // The cheat panel lies on the top layer, so it is hidden first to leave the gift panel in
        // view. The test box is set before that panel is shown.
        Hide();
        FishBoxMananger::Instance().SetTestInfo();
        UIManager::Instance().Show(Assets::Scripts::UI::Enum::UIPanelType::FishBoxGift);
    });
    PanelButtons::Bind(root, kOwner, "Panel/btnFeed", [] { devtools::FeedFish(); });
    PanelButtons::Bind(root, kOwner, "Panel/btnIn", [] { devtools::FishToMiddle(); });
    PanelButtons::Bind(root, kOwner, "Panel/btnPutCoin", [] { devtools::FallCoinTest(); });
    PanelButtons::Bind(root, kOwner, "Panel/btnAD", [] { devtools::OpenAdInspector(); });
    PanelButtons::Bind(root, kOwner, "Panel/btnClear", [this] {
        devtools::ClearAllData();
        // The texts are redrawn from the record in memory, not read back from the store.
        InitData();
    });
}

void GMToolPanel::BindCommands() {
    engine::Transform* root = root_.Get()->transform();
    // The command's name is also its node's name: "AddCoin" needs Panel/AddCoin with a child
    // InputField. A new command in the list therefore needs a matching node in the template.
    for (const std::string& name : devtools::CommandNames()) {
        engine::Transform* field = root->Find("Panel/" + name + "/InputField");
        engine::WeakRef<engine::InputField> input(field ? field->gameObject()->GetComponent<engine::InputField>()
                                                        : nullptr);
        if (!input) engine::Log::Error("GMTool: the command ", name, " has no field");
        // The action outlives this loop, so it holds its own copy of the name and a weak reference
        // to the field.
        PanelButtons::Bind(root, kOwner, "Panel/" + name, [this, name, input] {
            const engine::InputField* f = input.Get();
            // A missing field runs the command with empty text: AddStar then adds one key, while
            // AddCoin is rejected. After a rejection the panel stays open and its texts are left
            // as they were.
            if (!devtools::RunCommand(name, f ? f->text() : std::string())) return;
            if (HidesPanel(name)) Hide();
            else InitData();
        });
    }
}

void GMToolPanel::Show() {
    PanelButtons::SetActive(dim_.Get(), true);
    PanelButtons::SetActive(panel_.Get(), true);
    // The deal line is written here, at each opening; InitData covers the other texts.
    SetText(PanelTransform(), "txtDeal",
            "Deal: " + std::to_string(SolitaireMarlune::DataStatistics::Instance().roundOrder()));
    InitData();
}

void GMToolPanel::Hide() {
    PanelButtons::SetActive(panel_.Get(), false);
    PanelButtons::SetActive(dim_.Get(), false);
}

bool GMToolPanel::IsOpen() const {
    // Follows the panel node, not the root, which also carries the button.
    const engine::GameObject* panel = panel_.Get();
    return panel && panel->activeSelf();
}

void GMToolPanel::InitData() {
    engine::Transform* panel = PanelTransform();
    if (!panel) return;
    const UserData& user = ClientManager::Instance().mUserData;
    SetText(panel, "txtCoin", "Coins: " + Amount(user.Coin));
    SetText(panel, "txtFishFood", "Fish food: " + std::to_string(user.FishFoodNum));
    std::string tanks = "Tanks";
    // Each id is added after a comma: tanks 1 and 3 read "Tanks,1,3", and no tanks leave just
    // "Tanks".
    for (int id : user.SceneIDs) tanks += "," + std::to_string(id);
    SetText(panel, "txtSceneIDs", tanks);
}

#endif
