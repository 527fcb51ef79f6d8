/*
 * Turns presses and drags into ripple components on the listening object. Start attaches the
 * handlers to an event trigger, and each handler then looks for a switched-off ripple in its list
 * before adding a component. The lists therefore work as pools, with enabled() telling a running
 * ripple from a free one. Both classes share StartDrag and DragStep, and both measure a drag from
 * mPointerPos, the point last used.
 */
#include "effects/AddRipper.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventTrigger.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"

namespace {
// Converts pixels to fractions of the screen: (540, 960) on a 1080 x 1920 screen becomes (0.5,
// 0.5).
engine::Vector4 ScreenFraction(engine::Vector2 p) {
    const engine::Vector2 s = engine::Screen::size();
    return {p.x / s.x, p.y / s.y, 0, 0};
}

bool OnlyHome() {
    UIManager& ui = UIManager::Instance();
    ui.CheckOnlyHomeUI();
    return ui.OnlyHomeUI();
}

void Listen(engine::EventTrigger* trigger, engine::EventTriggerType type,
            std::function<void(engine::PointerEventData&)> fn) {
    // A null trigger is skipped, so without its plane or mask the component simply hears nothing.
    if (trigger) trigger->triggers.push_back({type, {std::move(fn)}});
}
}  // namespace

// A larger step means fewer ripples along the same drag; a level other than 1 or 2 gets the
// widest.
float AddRipper::DragStep(int deviceLevel) {
    if (deviceLevel == 2) return 30;
    if (deviceLevel == 1) return 45;
    return 60;
}

void AddRipper::Start() {
    dragAddTimer = DragStep(static_cast<int>(DeviceLevel::level));
    engine::GameObject* plane = engine::GameObject::Find("BgPart/Plane");
    // A trigger already on the plane is reused, and the handlers are added to those it has.
    mEventTrigger = plane ? plane->GetComponent<engine::EventTrigger>() : nullptr;
    if (plane && !mEventTrigger) mEventTrigger = plane->AddComponent<engine::EventTrigger>();
    Listen(mEventTrigger, engine::EventTriggerType::PointerDown,
           [this](engine::PointerEventData& e) { RipperPostEffectPointDown(e); });
    Listen(mEventTrigger, engine::EventTriggerType::Drag,
           [this](engine::PointerEventData& e) { RipperPostEffectPointDrag(e); });
}

void AddRipper::RipperPostEffectPointDown(engine::PointerEventData& e) {
    if (!OnlyHome()) return;
    mPointerPos = e.position;
    // A reused ripple keeps the shader set when it was made. This list has no upper limit and
    // grows only when a tap finds all its ripples running.
    for (RipperPostEffect* r : mRipperPostEffects) {
        if (r->enabled()) continue;
        r->SetEnabled(true);
        r->startPos = ScreenFraction(e.position);
        r->ToStart(kTapLife);
        return;
    }
    auto* r = gameObject()->AddComponent<RipperPostEffect>();
    r->shader = shader;
    r->startPos = ScreenFraction(e.position);
    r->ToStart(kTapLife);
    mRipperPostEffects.push_back(r);
}

RipperDragPostEffect* AddRipper::StartDrag(engine::GameObject* owner, std::vector<RipperDragPostEffect*>& list,
                                           const std::string& dragShader, engine::Vector2 point) {
    for (RipperDragPostEffect* r : list) {
        if (r->enabled()) continue;
        r->SetEnabled(true);
        r->startPos = ScreenFraction(point);
        r->ToStart(kDragLife);
        return r;
    }
    // With 30 ripples all running, the point is dropped and no running ripple is cut short.
    if (static_cast<int>(list.size()) >= kMaxDragRipples) return nullptr;
    auto* r = owner->AddComponent<RipperDragPostEffect>();
    r->shader = dragShader;
    r->startPos = ScreenFraction(point);
    r->ToStart(kDragLife);
    list.push_back(r);
    return r;
}

void AddRipper::RipperPostEffectPointDrag(engine::PointerEventData& e) {
    if (!OnlyHome()) return;
    // With a step of 30, a move of exactly 30 does nothing and 31 starts a ripple. One event that
    // jumps 200 pixels still leaves one ripple, as points between are not filled in.
    if (engine::Vector2::Distance(e.position, mPointerPos) <= dragAddTimer) return;
    mPointerPos = e.position;
    StartDrag(gameObject(), mRipperDragPostEffects, dragShader, e.position);
}

void RipperItem::Start() {
    dragAddTimer = AddRipper::DragStep(static_cast<int>(DeviceLevel::level));
    // The scene names the mask when the ripples start before the panel manager has found it.
    engine::GameObject* mask = touchMask ? touchMask.Get() : UIManager::Instance().TouchMask.Get();
    mEventTrigger = mask ? mask->GetComponent<engine::EventTrigger>() : nullptr;
    if (mask && !mEventTrigger) mEventTrigger = mask->AddComponent<engine::EventTrigger>();
    Listen(mEventTrigger, engine::EventTriggerType::PointerDown,
           [this](engine::PointerEventData& e) { OnPointerDown(e); });
    Listen(mEventTrigger, engine::EventTriggerType::Drag, [this](engine::PointerEventData& e) { OnDrag(e); });
}

// A press leaves a drag ripple at once and becomes the origin for the distance test in OnDrag.
void RipperItem::OnPointerDown(engine::PointerEventData& e) {
    mPointerPos = e.position;
    AddRipper::StartDrag(gameObject(), mRipperDragPostEffects, dragShader, e.position);
}

void RipperItem::OnDrag(engine::PointerEventData& e) {
    if (engine::Vector2::Distance(e.position, mPointerPos) <= dragAddTimer) return;
    mPointerPos = e.position;
    AddRipper::StartDrag(gameObject(), mRipperDragPostEffects, dragShader, e.position);
}
