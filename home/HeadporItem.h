// One portrait tile of the profile panel's grid (template
// "UIPrefab/Prefab/HeadPortraitWnd/HeadporItem"): the tile's image "Bg" shows the
// portrait, a tap on the tile turns its switch "toggle" on, and the marker "selected"
// shows while it is on. The tiles of a grid work as one group: turning one on turns
// the others off, and the one turned on last is `selectedIndex`.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

class HeadPortraitUI;

class HeadporItem : public engine::CloneableComponent<HeadporItem> {
public:
    static constexpr const char* kTemplate = "UIPrefab/Prefab/HeadPortraitWnd/HeadporItem";
    // The tile turned on last, -1 before any.
    static inline int selectedIndex = -1;
    // The panel that scrolls a tile into view when it is turned on.
    static inline engine::WeakRef<HeadPortraitUI> headPortraitWnd;

    int Id() const { return id; }
    void Init(int tileId, const engine::SpriteRef& sprite);
    void CancelSelected();
    // Turns the switch on or off (the group and the marker follow).
    void SetToggle(bool on);
    const engine::SpriteRef& GetSprite() const { return sprite_; }
    bool IsOn() const;

private:
    void OnToggle(bool on);
    int id = -1;
    engine::WeakRef<engine::Toggle> toggle;
    engine::WeakRef<engine::Image> Bg;
    engine::WeakRef<engine::GameObject> selected;
    engine::SpriteRef sprite_;
};
