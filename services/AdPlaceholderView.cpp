/*
 * Draws the ads of the simulated networks as UI and passes the close press back to them. Attach
 * builds the node tree once, with both parts hidden; from then on Update reads the state of
 * SimulatedAdNetwork and shows, hides or relabels the parts to match. The view decides nothing
 * about ads or rewards itself, so what is on screen follows that shared state.
 */
#include "services/AdPlaceholderView.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "services/SimulatedAdNetwork.h"

namespace QuorlySDK {

namespace {

// A weak reference, so it does not keep the view alive; the canvas tree owns it.
engine::WeakRef<AdPlaceholderView>& CurrentRef() {
    static engine::WeakRef<AdPlaceholderView> current;
    return current;
}

// The cast is unchecked: it holds because Node gives each object it creates a RectTransform.
engine::RectTransform* RT(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

// With equal anchors `size` is the node's own size; with anchors 0 and 1 the node stretches with
// its parent and `size` is added, so {0, 0} covers the parent exactly.
engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax, engine::Vector2 pos, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent, std::make_unique<engine::RectTransform>());
    RT(go)->SetAnchorMin(anchorMin);
    RT(go)->SetAnchorMax(anchorMax);
    RT(go)->SetSizeDelta(size);
    RT(go)->SetAnchoredPosition(pos);
    return go;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, float size,
                    engine::Vector2 pos) {
    // The box is 1.6 times the font size high: 40 gives 64.
    engine::GameObject* go = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {1040, size * 1.6f});
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->bold = true;
    // The label on the close button must let the touch through to the button's face.
    t->raycastTarget = false;
    return t;
}

}  // namespace

AdPlaceholderView* AdPlaceholderView::Current() { return CurrentRef().Get(); }

// A second call returns the first view, whichever canvas it is given.
AdPlaceholderView* AdPlaceholderView::Attach(engine::GameObject* canvas) {
    if (Current() || !canvas) return Current();
    engine::GameObject* root = Node("AdPlaceholder", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* c = root->AddComponent<engine::Canvas>();
    c->overrideSorting = true;
    c->sortingLayerName = "Top";
    c->sortingOrder = 1000;
    root->AddComponent<engine::GraphicRaycaster>();
    auto* view = root->AddComponent<AdPlaceholderView>();
    view->Build();
    CurrentRef() = engine::WeakRef<AdPlaceholderView>(view);
    return view;
}

void AdPlaceholderView::Build() {
    // The strip is 120 high and centred 60 from the edge, so it sits flush; Update mirrors the
    // offset to -60 at the top.
    banner_ = Node("Banner", transform(), {0, 0}, {1, 0}, {0, 60}, {0, 120});
    auto* strip = banner_->AddComponent<engine::Image>();
    strip->color = {0.93f, 0.95f, 0.98f, 1};
    strip->raycastTarget = true;
    bannerText_ = Label(banner_->transform(), "txtBanner", "Ad", 34, {0, 0});
    bannerText_->color = {0.2f, 0.25f, 0.35f, 1};

    // Created after the banner, so it is the later sibling and covers it.
    full_ = Node("FullScreen", transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* dim = full_->AddComponent<engine::Image>();
    dim->color = {0.08f, 0.1f, 0.16f, 0.97f};
    dim->raycastTarget = true;  // nothing under the ad takes a touch
    title_ = Label(full_->transform(), "txtTitle", "Ad", 56, {0, 120});
    title_->color = {1, 1, 1, 1};
    countdown_ = Label(full_->transform(), "txtCountdown", "", 40, {0, 20});
    countdown_->color = {0.85f, 0.9f, 1, 1};
    engine::GameObject* btn = Node("btnCloseAd", full_->transform(), {1, 1}, {1, 1}, {-90, -90}, {120, 120});
    auto* face = btn->AddComponent<engine::Image>();
    face->color = {1, 1, 1, 0.9f};
    close_ = btn->AddComponent<engine::Button>();
    close_->onClick.AddListener([] { SimulatedAdNetwork::PressClose(); });
    Label(btn->transform(), "txtClose", "X", 56, {0, 0})->color = {0.1f, 0.1f, 0.15f, 1};
    banner_->SetActive(false);
    full_->SetActive(false);
}

void AdPlaceholderView::Update() {
    bool top = false;
    std::string network;
    const bool bannerOn = SimulatedAdNetwork::BannerShown(&top, &network);
    if (bannerOn) {
        RT(banner_)->SetAnchorMin({0, top ? 1.0f : 0.0f});
        RT(banner_)->SetAnchorMax({1, top ? 1.0f : 0.0f});
        RT(banner_)->SetAnchoredPosition({0, top ? -60.0f : 60.0f});
        bannerText_->text = "Ad  -  network " + network;
    }
    // Switched only on a change, not on each frame.
    if (banner_->activeSelf() != bannerOn) banner_->SetActive(bannerOn);
    const SimulatedAdNetwork::OnScreen* shown = SimulatedAdNetwork::Showing();
    if (full_->activeSelf() != (shown != nullptr)) full_->SetActive(shown != nullptr);
    if (!shown) return;
    const bool video = shown->format == AdFormat::Rewarded;
    title_->text = std::string(video ? "Rewarded video" : "Interstitial") + " - network " + shown->network->name();
    if (!video) {
        countdown_->text = "";
    } else if (shown->earned) {
        countdown_->text = "Reward earned - close to collect";
    } else {
        // Rounded up, so 4.2 seconds left reads 5 and the text does not reach 0 while time
        // remains.
        const int left = static_cast<int>(std::ceil(SimulatedAdNetwork::SecondsLeft()));
        countdown_->text = "Reward in " + std::to_string(left) + " s (closing now forfeits it)";
    }
}

// Also null while a parent of the full-screen part is inactive.
engine::Button* AdPlaceholderView::CloseButton() const {
    return full_ && full_->activeInHierarchy() ? close_ : nullptr;
}

}  // namespace QuorlySDK
