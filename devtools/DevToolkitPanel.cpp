/*
 * Moves the ad test switches between the store and the window's controls. Create makes the window,
 * keeps weak references to its controls and binds the buttons; Fill copies stored values into the
 * controls, and CommitData reads them back into a fresh Switches. A control that is absent is
 * skipped in both directions.
 */
#include "devtools/DevToolkitPanel.h"

#ifdef MARLUNE_DEVTOOLS

#include <string>

#include "devtools/DevToolkit.h"
#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "screens/PanelButtons.h"

namespace {
constexpr const char* kOwner = "DevToolkit";

template <typename T>
T* ComponentAt(engine::Transform* root, const std::string& path) {
    engine::GameObject* go = PanelButtons::Node(root, kOwner, path);
    return go ? go->GetComponent<T>() : nullptr;
}

engine::Toggle* BoundToggle(engine::Transform* root, const std::string& path) {
    auto* toggle = ComponentAt<engine::Toggle>(root, path);
    if (!toggle) return nullptr;
    // The mark is looked up below the toggle's own path, so the template must keep the
    // Background/Checkmark nesting.
    engine::GameObject* mark = PanelButtons::Node(root, kOwner, path + "/Background/Checkmark");
    toggle->graphic = mark;
    // The toggle shows its mark only on a change: the mark starts as the toggle stands.
    PanelButtons::SetActive(mark, toggle->isOn());
    return toggle;
}
}  // namespace

bool DevToolkitPanel::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::Template::Instantiate(kTemplate, parent);
    if (!root) {
        engine::Log::Error("DevToolkit: the template ", kTemplate, " could not be made");
        return false;
    }
    root_ = root;
    engine::Transform* t = root->transform();
    tgForTest = BoundToggle(t, "Window/tgForTest");
    tgAdmobBidding = BoundToggle(t, "Window/tgAdmobBidding");
    inputHash = ComponentAt<engine::InputField>(t, "Window/inputHash");
    // The button actions hold this, so the panel object must stay at its address for as long as
    // the buttons can be pressed.
    PanelButtons::Bind(t, kOwner, "Window/btnCommit", [this] { CommitData(); });
    PanelButtons::Bind(t, kOwner, "Window/btnClear", [this] { ClearCache(); });
    PanelButtons::Bind(t, kOwner, "Window/btnClose", [this] { Hide(); });
    Fill();
    return true;
}

void DevToolkitPanel::Fill() {
    const DevToolkit::Switches stored = DevToolkit::Load();
    if (engine::Toggle* t = tgForTest.Get()) t->SetIsOn(stored.testAd, false);
    if (engine::Toggle* t = tgAdmobBidding.Get()) t->SetIsOn(stored.admobBidding, false);
    if (engine::InputField* f = inputHash.Get()) f->SetText(stored.deviceHash);
}

void DevToolkitPanel::Show() {
    // Refilling drops edits left behind by the close button, which hides the window without
    // storing them.
    Fill();
    PanelButtons::SetActive(root_.Get(), true);
}

void DevToolkitPanel::Hide() { PanelButtons::SetActive(root_.Get(), false); }

bool DevToolkitPanel::IsOpen() const {
    const engine::GameObject* root = root_.Get();
    return root && root->activeSelf();
}

void DevToolkitPanel::CommitData() {
    // Starts from the defaults: a toggle that is gone is stored as off, while a missing field
    // leaves the id empty and so keeps the stored one.
    DevToolkit::Switches switches;
    if (const engine::Toggle* t = tgForTest.Get()) switches.testAd = t->isOn();
    if (const engine::Toggle* t = tgAdmobBidding.Get()) switches.admobBidding = t->isOn();
    if (const engine::InputField* f = inputHash.Get()) switches.deviceHash = f->text();
    DevToolkit::CommitData(switches);
    Hide();
}

void DevToolkitPanel::ClearCache() { DevToolkit::ClearCache(); }

#endif
