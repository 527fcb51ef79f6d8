// A developer window for the tutorial spotlight (template "UIPrefab/GMTool/SpotlightTest"):
// four buttons in a row of steps; each logs its number and moves the spotlight on to the
// next button, and the last one closes the spotlight. Nothing of the game's own flow
// opens it. Developer builds only.
#pragma once

#ifdef MARLUNE_DEVTOOLS

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class SpotlightTest {
public:
    static constexpr const char* kTemplate = "UIPrefab/GMTool/SpotlightTest";
    // How far the spotlight's circle reaches past the button's corners.
    static constexpr float kSpotlightMargin = 20;

    // Makes the (shown) window under `parent`. False (logged) when the template cannot be made.
    bool Create(engine::Transform* parent);
    void Show();
    void Hide();
    bool IsOpen() const;
    // Button n (1 to 4): logs n; 1 to 3 put the spotlight around the next button, 4 closes it.
    void ButtonClick(int n);
    engine::GameObject* Root() const { return root_.Get(); }
    engine::GameObject* Button(int n) const { return n >= 1 && n <= 4 ? buttons_[n - 1].Get() : nullptr; }

private:
    engine::WeakRef<engine::GameObject> root_;
    std::array<engine::WeakRef<engine::GameObject>, 4> buttons_;
};

#endif
