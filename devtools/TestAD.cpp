/*
 * Instantiates a small template window and binds its two buttons, one to the ad inspector and one
 * to hiding the window. Create has to succeed before Show or Hide has a window to act on, since
 * both reach it through the weak root_.
 */
#include "devtools/TestAD.h"

#ifdef MARLUNE_DEVTOOLS

#include "devtools/GMToolCheats.h"
#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "screens/PanelButtons.h"

namespace {
constexpr const char* kOwner = "TestAD";
}  // namespace

bool TestAD::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::Template::Instantiate(kTemplate, parent);
    if (!root) {
        engine::Log::Error("TestAD: the template ", kTemplate, " could not be made");
        return false;
    }
    root_ = root;
    engine::Transform* t = root->transform();
    // The handlers hold a plain `this`, so the object must outlive the window's buttons.
    PanelButtons::Bind(t, kOwner, "Window/button", [this] { ShowMediationTestSuite(); });
    PanelButtons::Bind(t, kOwner, "Window/btnClose", [this] { Hide(); });
    return true;
}

void TestAD::Show() { PanelButtons::SetActive(root_.Get(), true); }
void TestAD::Hide() { PanelButtons::SetActive(root_.Get(), false); }

bool TestAD::IsOpen() const {
    const engine::GameObject* root = root_.Get();
    return root && root->activeSelf();
}

void TestAD::ShowMediationTestSuite() { devtools::OpenAdInspector(); }

#endif
