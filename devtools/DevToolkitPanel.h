// The developer toolkit's window (template "UIPrefab/GMTool/DevToolkit"): two toggles
// and a text field for the ad test switches of DevToolkit, a save button that stores
// them and closes the window, and a button that deletes every saved record and quits.
// Nothing of the game's own flow opens it. Developer builds only.
#pragma once

#ifdef MARLUNE_DEVTOOLS

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

class DevToolkitPanel {
public:
    static constexpr const char* kTemplate = "UIPrefab/GMTool/DevToolkit";

    // Makes the window under `parent` with the stored switches shown. False (logged)
    // when the template cannot be made.
    bool Create(engine::Transform* parent);
    void Show();
    void Hide();
    bool IsOpen() const;
    // Stores the toggles and the field (an empty field keeps the stored id), then closes.
    void CommitData();
    // Deletes every saved record and quits.
    void ClearCache();
    engine::GameObject* Root() const { return root_.Get(); }

private:
    void Fill();
    engine::WeakRef<engine::GameObject> root_;
    engine::WeakRef<engine::Toggle> tgForTest, tgAdmobBidding;
    engine::WeakRef<engine::InputField> inputHash;
};

#endif
