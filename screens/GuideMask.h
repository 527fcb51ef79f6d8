// The tutorial spotlight: darkens the whole screen except a circular hole around one
// target, shrinks the hole onto the target, and lets touches through only inside the
// target's rectangle (the filter is the rectangle, not the circle).
//
// GuideMask lives on the interface canvas's object (its units are that canvas's);
// its view is an instance of "GuideMode/GuideSystem" made on first use under it: a
// full-screen image whose "UI/GuideMask" material draws the darkening with the hole
// ("_MaskType" 0: a circular hole, 1: closed; "_Origin": centre x, centre y, radius
// and edge width in canvas units; "_Rect": the image's own rectangle in the same
// units, so the shader can place the hole), and an EventPenetrate touch filter.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

// The touch filter of the spotlight's view: with no target every touch hits the
// view; otherwise a touch inside the target's rectangle passes through to it.
class EventPenetrate : public engine::CloneableComponent<EventPenetrate>, public engine::IRaycastFilter {
public:
    engine::WeakRef<engine::GameObject> target;
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::UIScreenMapping& map) const override;
    bool WantsUpdate() const override { return false; }
};

class GuideMask : public engine::CloneableComponent<GuideMask> {
public:
    static constexpr const char* kViewPath = "GuideMode/GuideSystem";
    static constexpr const char* kShader = "UI/GuideMask";
    static inline GuideMask* Instance = nullptr;

    engine::WeakRef<engine::GameObject> guide;
    engine::WeakRef<engine::RectTransform> _rectTrans;
    engine::WeakRef<engine::Image> _rawImage;
    std::shared_ptr<engine::UIMaterial> _materia;
    engine::WeakRef<EventPenetrate> ev;
    engine::WeakRef<engine::Canvas> _canvas;
    bool ShowTween = false;
    float CurRadNum = 0;
    std::function<void()> Tweencallback;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Opens the spotlight on target (nothing when it is empty); callback (may be empty)
    // runs once when the hole has shrunk to its size.
    void CreateCircleMaskoffset(engine::GameObject* target, float offset, std::function<void()> callback);
    void CloseGuideMask();

private:
    engine::Vector2 ToCanvas(engine::Vector3 world) const;
};
