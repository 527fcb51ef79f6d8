// A developer window with one button that opens the ad inspector (each ad provider's
// name and what it has loaded, to the ad log); template "UIPrefab/GMTool/TestAD".
// Nothing of the game's own flow opens it. Developer builds only.
#pragma once

#ifdef MARLUNE_DEVTOOLS

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class TestAD {
public:
    static constexpr const char* kTemplate = "UIPrefab/GMTool/TestAD";

    // Makes the (shown) window under `parent`. False (logged) when the template cannot be made.
    bool Create(engine::Transform* parent);
    void Show();
    void Hide();
    bool IsOpen() const;
    void ShowMediationTestSuite();
    engine::GameObject* Root() const { return root_.Get(); }

private:
    engine::WeakRef<engine::GameObject> root_;
};

#endif
