/*
 * Four independent components that only change how things look. The text flash and the path flight
 * hand their work to tweens, which reach their objects through weak references and are linked to
 * them, so they end with the object. The ring and the halo work frame by frame instead. Init must
 * run before the text or ring methods have anything to act on.
 */
#include "framework/widgets/DisplayWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

void TextTwinkle::Init() {
    txt = GetComponent<engine::Text>();
    if (engine::Text* t = txt.Get()) mInitColor = t->color;
}

void TextTwinkle::SetTwinkle() {
    engine::Text* t = txt.Get();
    if (!t || !mIsAnim) return;  // already flashing
    mIsAnim = false;
    // Each flash starts from the colour Init stored, whatever shade the previous one stopped at.
    // Since the tween swings between its start colour and red, starting elsewhere would shift the
    // whole flash.
    t->color = mInitColor;
    engine::Tween::Kill(t);
    engine::WeakRef<engine::Text> ref(t);
    engine::Tween::To([ref] { return ref ? ref->color : engine::Color{}; },
                      [ref](engine::Color c) {
                          if (ref) ref->color = c;
                      },
                      engine::Color{1, 0, 0, 1}, 0.5f)
        .SetTarget(t)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink([ref] { return static_cast<bool>(ref); });
}

void TextTwinkle::ClearTwinkle() {
    mIsAnim = true;
    if (engine::Text* t = txt.Get()) engine::Tween::Kill(t);
}

void SemiCircleProgress::Init() {
    if (engine::Transform* f = transform()->Find("mask/fill")) Fill = f->gameObject()->GetComponent<engine::Image>();
    if (engine::Transform* c = transform()->Find("container")) container = c->gameObject();
    if (engine::Transform* e = transform()->Find("fillAngleEnd")) FillAngleEnd = e->gameObject();
}

void SemiCircleProgress::LateUpdate() {
    if (needRotate) ChangeAngles();
}

void SemiCircleProgress::ChangeAngles() {
    engine::Image* fill = Fill.Get();
    engine::GameObject* c = container.Get();
    if (!fill || !c) return;
    // The fill fraction maps to a full turn: a fillAmount of 0.25 turns the container to 90
    // degrees.
    c->transform()->SetLocalEulerAngles({0, 0, fill->fillAmount * 360});
}

void SemiCircleProgress::SetSemiCircleShow(bool isShow) {
    if (FillAngleEnd) FillAngleEnd->SetActive(isShow);
    if (container) container->SetActive(isShow);
}

void AnimInternal::Update() {
    Timer += engine::Time::deltaTime();
    if (Timer < PlayTime) return;
    engine::Log::Debug("AnimInternal ", Timer);
    Timer = 0;
    if (engine::StateAnimator* a = animator.Get()) a->Play("SelectedHaloAnim");
}

void TweenPathItem::Start() {
    if (engine::GameObject* canvas = engine::GameObject::Find("UICanvas"))
        canvasScale = canvas->transform()->localScale().x;
    // InitPath multiplies by canvasScale, so it has to come after the scale is read.
    InitPath();
}

void TweenPathItem::InitPath() {
    mPoints.clear();
    if (paths.empty()) return;
    const engine::Vector3 origin = transform()->position();
    // Shifts the path so that its first waypoint lies on this object. With origin x 10, scale 0.5
    // and waypoints at x 100 and 300, the points land at x 10 and 110.
    for (const engine::Vector3& p : paths) mPoints.push_back(origin + (p - paths.front()) * canvasScale);
}

void TweenPathItem::SetMove(engine::Transform* trans, engine::Vector3 startPos, engine::Vector3 endPos,
                            std::function<void()> complete) {
    if (!trans) return;
    if (mPoints.empty()) InitPath();
    // Without a usable path the flight becomes a straight line between the two given positions.
    if (mPoints.size() < 2) mPoints = {startPos, endPos};
    // Only the two ends are replaced; the points between them stay where InitPath put them, also
    // for later calls.
    mPoints.front() = startPos;
    mPoints.back() = endPos;
    trans->SetPosition(startPos);
    // The first point is left out because the object has just been placed there and the tween
    // starts from its current position.
    std::vector<engine::Vector3> way(mPoints.begin() + 1, mPoints.end());
    engine::WeakRef<engine::Transform> ref(trans);
    auto t = engine::Tween::ToPath([ref] { return ref ? ref->position() : engine::Vector3{}; },
                                   [ref](engine::Vector3 p) {
                                       if (ref) ref->SetPosition(p);
                                   },
                                   way, tweenTimer, engine::PathType::CatmullRom, 10);
    t.SetTarget(trans).SetLink([ref] { return static_cast<bool>(ref); });
    if (curve) t.SetEase(*curve);
    if (complete) t.OnComplete(std::move(complete));
}
