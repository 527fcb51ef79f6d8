/*
 * Wires the buttons of a template window to the scene's shared GuideMask, so that a developer can
 * walk the spotlight from button to button. Create has to succeed first: it fills the weak
 * references that Show, Hide, IsOpen and ButtonClick work through.
 */
#include "devtools/SpotlightTest.h"

#ifdef MARLUNE_DEVTOOLS

#include <string>

#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "screens/GuideMask.h"
#include "screens/PanelButtons.h"

namespace {
constexpr const char* kOwner = "SpotlightTest";
}  // namespace

bool SpotlightTest::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::Template::Instantiate(kTemplate, parent);
    if (!root) {
        engine::Log::Error("SpotlightTest: the template ", kTemplate, " could not be made");
        return false;
    }
    root_ = root;
    engine::Transform* t = root->transform();
    for (int n = 1; n <= 4; ++n) {
        const std::string path = "Window/button" + std::to_string(n);
        buttons_[n - 1] = PanelButtons::Node(t, kOwner, path);
        // `n` is captured by value, so each button keeps its own number; `this` is captured as a
        // plain pointer and must outlive the bindings.
        PanelButtons::Bind(t, kOwner, path, [this, n] { ButtonClick(n); });
    }
    PanelButtons::Bind(t, kOwner, "Window/btnClose", [this] { Hide(); });
    return true;
}

void SpotlightTest::Show() { PanelButtons::SetActive(root_.Get(), true); }

void SpotlightTest::Hide() {
    // The spotlight is closed along with the window, or it would stay around a hidden button.
    if (GuideMask::Instance) GuideMask::Instance->CloseGuideMask();
    PanelButtons::SetActive(root_.Get(), false);
}

bool SpotlightTest::IsOpen() const {
    const engine::GameObject* root = root_.Get();
    return root && root->activeSelf();
}

void SpotlightTest::ButtonClick(int n) {
    engine::Log::Info("SpotlightTest: ", n);
    GuideMask* mask = GuideMask::Instance;
    if (!mask) {
        engine::Log::Warning("SpotlightTest: no spotlight in the scene");
        return;
    }
    // Button 2 lights button 3; button 4 has no successor, so it ends the walk.
    if (n >= 4) mask->CloseGuideMask();
    else mask->CreateCircleMaskoffset(Button(n + 1), kSpotlightMargin, nullptr);
}

#endif
