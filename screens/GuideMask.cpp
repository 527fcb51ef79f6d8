/*
 * Places a circular hole over a target and shrinks it frame by frame. CreateCircleMaskoffset
 * builds or reuses the view, then stores the final radius and a much larger starting one; Update
 * closes the gap and calls back; CloseGuideMask drops the view. The current radius lives only in
 * the material's "_Origin", which Update reads back each frame.
 */
#include "screens/GuideMask.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/template/Template.h"
#include "engine/time/Time.h"

bool EventPenetrate::IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::UIScreenMapping& map) const {
    engine::GameObject* t = target.Get();
    if (!t) return true;
    auto* rt = t->GetComponent<engine::RectTransform>();
    if (!rt) return true;
    // True means the view takes the touch, so the result is negated: inside the rectangle the
    // touch passes on to what lies beneath. A target that has been destroyed blocks everything.
    return !rt->ContainsWorldPoint(map.ToWorld(screenPoint));
}

void GuideMask::Awake() { Instance = this; }

void GuideMask::OnDestroy() {
    CloseGuideMask();
    // Another mask may have taken Instance over in its own Awake, and must keep it.
    if (Instance == this) Instance = nullptr;
}

engine::Vector2 GuideMask::ToCanvas(engine::Vector3 world) const {
    // The canvas's own units: its rectangle's local coordinates.
    const engine::Vector3 local = transform()->InverseTransformPoint(world);
    return {local.x, local.y};
}

void GuideMask::CreateCircleMaskoffset(engine::GameObject* target, float offset, std::function<void()> callback) {
    if (!target) return;
    auto* rt = target->GetComponent<engine::RectTransform>();
    if (!rt) return;
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto corners = rt->GetWorldCorners();
    const engine::Vector3 mid{corners[0].x + (corners[3].x - corners[0].x) / 2,
                              corners[0].y + (corners[1].y - corners[0].y) / 2, corners[0].z};
    const engine::Vector2 centre = ToCanvas(mid);
    const engine::Vector2 bl = ToCanvas(corners[0]), tr = ToCanvas(corners[2]);
    // Half the diagonal makes the circle reach the target's corners. A target of 200 by 100 canvas
    // units with offset 10 gives about 111.8 + 10 = 121.8.
    const float radius = std::hypot(tr.x - bl.x, tr.y - bl.y) / 2 + offset;

    // Stops a shrink in progress, so Update stays idle if the view cannot be made.
    ShowTween = false;
    if (!guide.Get() || !_rectTrans.Get()) {
        engine::GameObject* view = engine::Template::Instantiate(kViewPath, transform());
        if (!view) {
            engine::Log::Error("GuideMask: the spotlight template \"", kViewPath, "\" cannot be made");
            return;
        }
        guide = view;
        _rectTrans = view->GetComponent<engine::RectTransform>();
        _rawImage = view->GetComponent<engine::Image>();
        ev = view->GetComponent<EventPenetrate>();
        if (!ev.Get()) ev = view->AddComponent<EventPenetrate>();
        if (auto* img = _rawImage.Get()) {
            img->color = engine::Color::White();
            if (!img->material) img->material = std::make_shared<engine::UIMaterial>(kShader);
            _materia = img->material;
        }
    }
    if (!_canvas.Get()) _canvas = gameObject()->GetComponent<engine::Canvas>();
    ShowTween = true;
    if (auto* e = ev.Get()) e->target = target;
    if (auto* r = _rectTrans.Get()) {
        // The size is reset before the corners are read, because "_Rect" must describe the final
        // rectangle.
        r->SetSizeDelta({0, 0});
        const auto c = r->GetWorldCorners();
        const engine::Vector2 lo = ToCanvas(c[0]), hi = ToCanvas(c[2]);
        if (_materia) _materia->SetVector("_Rect", {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
    CurRadNum = radius;
    if (_materia) {
        _materia->SetFloat("_MaskType", 0);
        _materia->SetVector("_Origin", {centre.x, centre.y, radius + 1000, 20});
    }
    Tweencallback = std::move(callback);
}

void GuideMask::Update() {
    if (!ShowTween || !_materia) return;
    engine::Vector4 o = _materia->GetVector("_Origin");
    if (o.z > CurRadNum + 25) {
        // Each frame removes a share of the remaining gap. At 60 frames a second the share is
        // 0.25, so 1000 goes to 750, then 562.5; within 25 units the shrink counts as done. The
        // cap of 1 keeps a long frame from overshooting.
        o.z += (CurRadNum - o.z) * std::min(1.0f, engine::Time::deltaTime() * 15);
        _materia->SetVector("_Origin", o);
        return;
    }
    ShowTween = false;
    // The callback is moved out and the tween flag cleared first, so it can open the next
    // spotlight without its new callback being erased.
    if (auto cb = std::move(Tweencallback)) {
        Tweencallback = nullptr;
        cb();
    }
}

void GuideMask::CloseGuideMask() {
    engine::GameObject* view = guide.Get();
    if (!view) return;
    _rectTrans = nullptr;
    _rawImage = nullptr;
    if (_materia) {
        _materia->SetFloat("_MaskType", 1);
        _materia->SetVector("_Origin", {0, 0, 0, 0});
    }
    // With guide empty, a second close returns early and the next opening builds a new view.
    guide = nullptr;
    ev = nullptr;
    engine::GameObject::Destroy(view);
}
