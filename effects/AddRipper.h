// Touch ripples. AddRipper sits on the main camera and listens to the tank
// background "BgPart/Plane" (decorations forward their own presses and drags to
// it): a tap starts a tap ripple at the touch point, a drag leaves a drag
// ripple each time the finger has moved `dragAddTimer` pixels, both only while
// the home overlay is the only panel up. RipperItem does the same for the
// interface touch mask, with drag ripples only and no home test. Switched-off
// ripples are reused before new ones are made; at most 30 drag ripples exist
// per owner.
#pragma once

#include <string>
#include <vector>

#include "effects/RipperPostEffect.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class EventTrigger;
}

class AddRipper : public engine::CloneableComponent<AddRipper> {
public:
    static constexpr int kMaxDragRipples = 30;
    static constexpr float kTapLife = 1.3f;
    static constexpr float kDragLife = 0.75f;

    std::string shader = "Ripple";
    std::string dragShader = "RippleDrag";
    engine::EventTrigger* mEventTrigger = nullptr;
    float dragAddTimer = 5;
    std::vector<RipperDragPostEffect*> mRipperDragPostEffects;
    std::vector<RipperPostEffect*> mRipperPostEffects;
    engine::Vector2 mPointerPos{};

    bool WantsUpdate() const override { return false; }
    void Start() override;
    void RipperPostEffectPointDown(engine::PointerEventData& e);
    void RipperPostEffectPointDrag(engine::PointerEventData& e);

    // The drag distance per ripple for a device level (2 strongest).
    static float DragStep(int deviceLevel);
    // Starts a drag ripple at a screen point on `owner`: the first one switched
    // off, else a new one while fewer than 30 exist; null when none can run.
    static RipperDragPostEffect* StartDrag(engine::GameObject* owner, std::vector<RipperDragPostEffect*>& list,
                                           const std::string& dragShader, engine::Vector2 point);
};

class RipperItem : public engine::CloneableComponent<RipperItem> {
public:
    std::string dragShader = "RippleDrag";
    // The touch mask listened to; the panel manager's when unset.
    engine::WeakRef<engine::GameObject> touchMask;
    engine::EventTrigger* mEventTrigger = nullptr;
    float dragAddTimer = 5;
    std::vector<RipperDragPostEffect*> mRipperDragPostEffects;
    engine::Vector2 mPointerPos{};

    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnPointerDown(engine::PointerEventData& e);
    void OnDrag(engine::PointerEventData& e);
};
