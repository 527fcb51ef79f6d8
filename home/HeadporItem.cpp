/*
 * Runs one tile's switch and takes part in the grid's one-of-many choice. A tap goes through
 * SetToggle to the switch, whose change event calls OnToggle; that shows the marker, records the
 * tile and tells the panel, which turns the others off and scrolls. Init must come first and only
 * once per tile, since it finds the parts and adds the listeners.
 */
#include "home/HeadporItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "home/HeadPortraitUI.h"

void HeadporItem::Init(int tileId, const engine::SpriteRef& sprite) {
    id = tileId;
    engine::Transform* root = transform();
    if (engine::Transform* t = root->Find("toggle")) toggle = t->gameObject()->GetComponent<engine::Toggle>();
    if (engine::Transform* t = root->Find("selected")) selected = t->gameObject();
    Bg = gameObject()->GetComponent<engine::Image>();
    CancelSelected();
    engine::WeakRef<HeadporItem> self(this);
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (auto* p = self.Get()) p->SetToggle(true);
        });
    if (engine::Toggle* t = toggle.Get())
        t->onValueChanged.AddListener([self](bool on) {
            if (auto* p = self.Get()) p->OnToggle(on);
        });
    sprite_ = sprite;
    if (engine::Image* img = Bg.Get(); img && !sprite.name.empty()) img->sprite = sprite;
}

void HeadporItem::CancelSelected() {
    if (engine::GameObject* s = selected.Get()) s->SetActive(false);
}

bool HeadporItem::IsOn() const { return toggle && toggle->isOn(); }

void HeadporItem::SetToggle(bool on) {
    if (engine::Toggle* t = toggle.Get()) {
        if (t->isOn() == on) {
            // Already so: the marker and the scroll still follow (a repeated tap).
            if (on) OnToggle(true);
            return;
        }
        t->SetIsOn(on);
    } else {
        // With no switch there is no change event, so the marker is driven directly.
        OnToggle(on);
    }
}

void HeadporItem::OnToggle(bool on) {
    if (!on) {
        CancelSelected();
        return;
    }
    if (engine::GameObject* s = selected.Get()) s->SetActive(true);
    // Only turning on writes the index, so the others going off in OnTileOn leave this choice in
    // place.
    selectedIndex = id;
    if (HeadPortraitUI* wnd = headPortraitWnd.Get()) {
        wnd->OnTileOn(id);
        wnd->AutoLocation(id, true);
    }
}
