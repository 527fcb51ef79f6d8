// Display widgets that decide nothing: a flashing text (TextTwinkle), a circular
// progress ring whose end marker follows the fill (SemiCircleProgress), a halo
// replayed at intervals (AnimInternal) and a flight along a drawn path
// (TweenPathItem).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"

class TextTwinkle : public engine::Component {
public:
    engine::WeakRef<engine::Text> txt;
    bool mIsAnim = true;  // true: not flashing
    engine::Color mInitColor{1, 1, 1, 1};
    void Init();
    void SetTwinkle();
    void ClearTwinkle();
    bool WantsUpdate() const override { return false; }
};

class SemiCircleProgress : public engine::Component {
public:
    engine::WeakRef<engine::Image> Fill;
    engine::WeakRef<engine::GameObject> container;
    engine::WeakRef<engine::GameObject> FillAngleEnd;
    bool needRotate = false;
    bool NeedRotate() const { return needRotate; }
    void SetNeedRotate(bool v) { needRotate = v; }
    void Init();
    void LateUpdate() override;
    void ChangeAngles();
    void SetSemiCircleShow(bool isShow);
};

class AnimInternal : public engine::Component {
public:
    engine::WeakRef<engine::StateAnimator> animator;
    float Timer = 0;
    float PlayTime = 1.5f;
    void Start() override { animator = GetComponent<engine::StateAnimator>(); }
    void OnEnable() override { Timer = 0; }
    void Update() override;
};

class TweenPathItem : public engine::Component {
public:
    float tweenTimer = 1;
    std::optional<engine::AnimationCurve> curve;
    std::vector<engine::Vector3> paths;  // the drawn path's waypoints
    float canvasScale = 1;               // the UI canvas's local x scale
    void Start() override;
    void InitPath();
    void SetMove(engine::Transform* trans, engine::Vector3 startPos, engine::Vector3 endPos,
                 std::function<void()> complete);
    bool WantsUpdate() const override { return false; }

private:
    std::vector<engine::Vector3> mPoints;
};
