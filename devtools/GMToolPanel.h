// The cheat panel's view: the "BtnGM" button that opens it and the panel of the
// template "UIPrefab/GMTool/GMToolUI" with the player's coins, fish food, tanks and
// deal, the typed commands (a button whose child "InputField" holds the text) and the
// speed, auto-complete, no-more-moves and wipe buttons. Developer builds only.
#pragma once

#ifdef MARLUNE_DEVTOOLS

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class GMToolPanel {
public:
    static constexpr const char* kTemplate = "UIPrefab/GMTool/GMToolUI";

    // Makes the button and the (hidden) panel under `parent`; the button shows only when
    // `showButton`. False (logged) when the template cannot be made.
    bool Create(engine::Transform* parent, bool showButton);
    void Show();
    void Hide();
    bool IsOpen() const;
    // The coin, fish-food and tank texts from the loaded player record.
    void InitData();
    engine::GameObject* Root() const { return root_.Get(); }

private:
    engine::Transform* PanelTransform() const;
    void BindCommands();
    void BindButtons();

    engine::WeakRef<engine::GameObject> root_, dim_, panel_, button_;
};

#endif
