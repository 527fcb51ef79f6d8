/*
 * Converts positions between screen pixels, screen ratios, interface space and the 3D tank, and
 * adds small helpers for layouts, animators, colours and strings. The conversions go through three
 * cameras: the tank camera held by GameController, the engine's main camera and the scene object
 * "UICamera". When a camera is missing they log an error and mostly return a zero vector, so a
 * zero result can also mean failure. The ratio conversions into the tank also depend on
 * GameController's ConfinePos, which its Init computes.
 */
#include "framework/HelperScreen.h"

#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "data/CommonDefine.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"

using engine::Vector2;
using engine::Vector3;

namespace Helper {

namespace {

float W() { return static_cast<float>(engine::Screen::width()); }
float H() { return static_cast<float>(engine::Screen::height()); }

engine::Camera* TankCamera() {
    engine::Camera* c = GameController::Instance().mainCamera.Get();
    if (!c) engine::Log::Error("Helper: the tank camera is missing");
    return c;
}

engine::Camera* MainCamera() {
    engine::Camera* c = engine::Camera::main();
    if (!c) engine::Log::Error("Helper: the main camera is missing");
    return c;
}

engine::Camera* FindUICamera() {
    engine::GameObject* go = engine::GameObject::Find("UICamera");
    engine::Camera* c = go ? go->GetComponent<engine::Camera>() : nullptr;
    if (!c) engine::Log::Error("Helper: the scene object \"UICamera\" with a camera is missing");
    return c;
}

// Weak, so after a scene change destroys the camera the reference tests false and
// GetLocalUIPosByWorldPos looks it up again.
engine::WeakRef<engine::Camera> cachedUICamera;

}  // namespace

bool IsWidthFit() { return W() / H() > 0.5625f; }
bool IsFringeFit() { return H() / W() >= 2.0f; }
// The share of height missing compared with a 9:16 screen of the same width. At 1536x2048 the
// reference height is 2730.67, so the result is 0.25; on screens taller than 9:16 it is negative.
float GetWidthFitPer() { return (W() / 0.5625f - H()) / (W() / 0.5625f); }
// Height to width relative to 16:9: a 1080x2160 screen gives 2 / 1.7777778 = 1.125. The two
// variants below divide by 2 and by 2.25, giving 1.0 and about 0.89 for the same screen.
float GetFringeFitPer() { return (H() / W()) / 1.7777778f; }
float GetFringeFitPerHeight() { return GetFringeFitPer(); }
float GetFringeFitPer1440() { return (H() / W()) * 0.5f; }
float GetFringeFitPer1620() { return (H() / W()) / 2.25f; }
int GetScreenWidth() { return engine::Screen::width(); }
int GetScreenHeight() { return engine::Screen::height(); }

Vector2 GetScreenPosBy3DPos(Vector3 pos3D) {
    engine::Camera* cam = TankCamera();
    if (!cam) return {};
    Vector3 s = cam->WorldToScreenPoint(pos3D);
    // The result is in a layout 1440 units wide with its origin at the centre. On a 1080x1920
    // screen designH is 2560, so pixel (540, 960) maps to (0, 0) and (1080, 1920) to (720, 1280).
    float designH = 1440 * H() / W();
    return {s.x * 1440 / W() - 720, s.y * designH / H() - designH / 2};
}

Vector2 GetLocalUIPosByWorldPos(Vector3 worldPos, engine::RectTransform* rect) {
    if (!cachedUICamera) cachedUICamera = FindUICamera();
    engine::Camera* tank = TankCamera();
    engine::Camera* ui = cachedUICamera.Get();
    if (!tank || !ui || !rect) return {};
    Vector3 s = tank->WorldToScreenPoint(worldPos);
    // The interface point under that screen point, in the rectangle's own space.
    Vector3 onPlane = ui->ScreenToWorldPoint({s.x, s.y, rect->position().z - ui->transform()->position().z});
    Vector3 local = rect->InverseTransformPoint(onPlane);
    return {local.x, local.y};
}

Vector3 UIPosToWorldPos(Vector3 UIPos, float worldPosZ) {
    engine::Camera* ui = FindUICamera();
    engine::Camera* main = MainCamera();
    if (!ui || !main) return {};
    Vector3 s = ui->WorldToScreenPoint(UIPos);
    // worldPosZ is a world coordinate, while ScreenToWorldPoint is given a distance from the
    // camera, hence the difference.
    float d = std::fabs(main->transform()->position().z - worldPosZ);
    return main->ScreenToWorldPoint({s.x, s.y, d});
}

Vector3 UIPosToWorldPos(Vector3 UIPos, engine::Transform* transform) {
    return UIPosToWorldPos(UIPos, transform ? transform->position().z : 0.0f);
}

Vector3 CoinUIPosToWorldPos(engine::Transform* transform) {
    engine::Transform* coin = coinIcon ? coinIcon() : nullptr;
    if (!coin) {
        engine::Log::Error("Helper: the coin icon of the home function bar is missing");
        return {};
    }
    return UIPosToWorldPos(coin->position(), transform);
}

// Here planeZ goes to the camera unchanged as the depth; it is not a world z as in
// UIPosToWorldPos.
Vector3 ScreenPointToWorldPoint(Vector2 screenPoint, float planeZ) {
    engine::Camera* main = MainCamera();
    return main ? main->ScreenToWorldPoint({screenPoint.x, screenPoint.y, planeZ}) : Vector3{};
}

// Maps the screen to -1..1 on both axes with 0 at the centre: on a 1080x1920 screen, pixel (810,
// 960) becomes (0.5, 0). ScreenRatioToScreenPoint is the inverse.
Vector2 WorldPosToScreenPointRatio(Vector3 pos) {
    engine::Camera* main = MainCamera();
    if (!main) return {};
    Vector3 s = main->WorldToScreenPoint(pos);
    return {s.x / (W() * 0.5f) - 1, s.y / (H() * 0.5f) - 1};
}

Vector2 ScreenRatioToScreenPoint(Vector2 t) { return {(t.x + 1) * W() * 0.5f, (t.y + 1) * H() * 0.5f}; }

Vector3 Get3DPosByScreenRatio(Vector2 r) {
    engine::Camera* cam = TankCamera();
    if (!cam) return {};
    float a = std::fabs(cam->transform()->localPosition().z);
    if (a == 0) return {};
    float k = r.y > 0 ? CommonDefine::MaxPlanePosZTop : CommonDefine::MaxPlanePosZBottom;
    // The vertical ratio also sets the depth, and x and y are then scaled by (a + z) / a because
    // the view widens with distance. If a is 10 and k were 0.4, a ratio of (0.5, 0.5) gives z = 2
    // and x = 0.5 * confine.x * 1.2.
    float z = r.y * a * k;
    Vector2 confine = GameController::Instance().ConfinePos();
    return {r.x * confine.x / a * (a + z), r.y * confine.y / a * (a + z), z};
}

// Unlike the ratio version, p runs from 0 to 1, so 0.5 on an axis gives 0 there. The given z is
// shifted by the bottom plane limit, and the size of the shifted value scales x and y.
Vector3 Get3DPosByScreenPos(Vector2 p, float z) {
    engine::Camera* cam = TankCamera();
    if (!cam) return {};
    float a = std::fabs(cam->transform()->position().z);
    if (a == 0) return {};
    float zz = z - a * CommonDefine::MaxPlanePosZBottom;
    float b = std::fabs(zz);
    Vector2 confine = GameController::Instance().ConfinePos();
    return {(2 * p.x - 1) * b * confine.x / a, (2 * p.y - 1) * b * confine.y / a, zz};
}

// On a 1080x1920 screen the point (-730, 480) becomes (0.5, 0.5), which lands on x = 0, y = 0.
Vector3 GetFishPosByUIPos(Vector2 v, float z) {
    return Get3DPosByScreenPos({((v.x + 1000) / W()) * 2, (v.y / H()) * 2}, z);
}

Vector3 PointVec2ToVec3(Vector2 v, float z) {
    engine::Camera* cam = TankCamera();
    return cam ? cam->ViewportToWorldPoint({(v.x - 1000) / W(), v.y / H(), z}) : Vector3{};
}

// Returns -1 for the left half, for the exact middle and when there is no main camera, otherwise
// 1.
int Check3DPosLocateScreenDir(Vector3 pos) {
    engine::Camera* main = MainCamera();
    if (!main) return -1;
    // The half width in whole pixels, as the int width halves.
    // NOLINTNEXTLINE(bugprone-integer-division)
    return main->WorldToScreenPoint(pos).x <= static_cast<float>(engine::Screen::width() / 2) ? -1 : 1;
}

Vector3 AdaptScreen(Vector3 pos) {
    engine::Camera* cam = TankCamera();
    if (!cam) return pos;
    float t = std::tan(cam->fieldOfView * engine::kDeg2Rad / 2);
    float dz = pos.z - cam->transform()->position().z;
    // Keeps a point as far from the side edge as it would be on a 9:16 screen. With half widths of
    // 5 for 9:16 and 6 for the real screen at that depth, x = 4 has a margin of 1 and moves to 5,
    // and x = -4 moves to -5.
    float half9 = std::fabs(t * 0.5625f * dz);
    float half = std::fabs(t * cam->aspect() * dz);
    float margin = half9 - std::fabs(pos.x);
    return {pos.x < 0 ? -(half - margin) : half - margin, pos.y, pos.z};
}

Vector3 AdaptByScreen(Vector3 tarPos) { return AdaptScreen(tarPos); }

engine::Rect GetWorldRect(engine::RectTransform* rect) {
    if (!rect) return {};
    auto c = rect->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    Vector2 bl{c[0].x, c[0].y}, tl{c[1].x, c[1].y}, br{c[3].x, c[3].y};
    // Width and height are measured along the edges between corners, so a rectangle turned in the
    // plane keeps its true size, with x and y at its bottom-left corner.
    return {bl.x, bl.y, Vector2::Distance(bl, br), Vector2::Distance(bl, tl)};
}

// The share is not clamped: from x = 0 to x = 10, 0.25 gives 2.5 and 1.5 gives 15, beyond the end.
Vector3 GetBetweenPoint(Vector3 start, Vector3 end, float percent) {
    Vector3 d = end - start;
    return start + d.Normalized() * (d.Magnitude() * percent);
}

// An inactive object ends the descent, so it and everything below it keep their old layers.
void SetLayerToAll(engine::Transform* trans, int layer) {
    if (!trans || !trans->gameObject()->activeSelf()) return;
    trans->gameObject()->SetLayer(layer);
    for (engine::Transform* c : trans->children()) SetLayerToAll(c, layer);
}

void DestroyChildren(engine::Transform* trans) {
    if (!trans) return;
    for (engine::Transform* c : trans->children()) engine::GameObject::Destroy(c->gameObject());
}

namespace {

// The wait behind AnimatorDoCompletement: up to 59 end-of-frame readings for the named
// state to start (then the action runs anyway), then until that state reaches its end.
engine::Routine WaitAnimator(engine::WeakRef<engine::StateAnimator> animator, std::string name,
                             std::function<void()> action) {
    int counter = 1;
    while (animator && animator->currentState() != name) {
        if (++counter >= 60) {
            action();
            co_return;
        }
        co_await engine::Wait::EndOfFrame();
    }
    while (animator && animator->normalizedTime() < 1) {
        co_await engine::Wait::EndOfFrame();
        if (!animator) co_return;
    }
    // If the animator is destroyed during the wait, the action is dropped, since whatever it was
    // to follow no longer exists.
    if (animator) action();
}

}  // namespace

void AnimatorDoCompletement(engine::StateAnimator* animator, const std::string& animationName,
                            std::function<void()> action) {
    if (!animator) {
        engine::Log::Error("AnimatorDoCompletement: no animator");
        return;
    }
    if (!action || animationName.empty()) return;
    // The animator owns the routine, and the routine itself holds only a weak reference, which it
    // tests again after each wait.
    engine::Routines::Start(animator, WaitAnimator(animator, animationName, std::move(action)));
}

std::string ColorToHex(engine::Color c) {
    // Channels should lie in 0..1, as nothing is clamped: 0.5 becomes 127.5, rounds to 128 and
    // prints as 80, whereas 2.0 would print three digits, 1FE.
    auto byte = [](float v) { return static_cast<int>(std::nearbyint(v * 255.0f)); };  // halves to even
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

engine::Color HexToColor(std::string hex) {
    for (const char* cut : {"0x", "#"}) {
        // The search restarts from the beginning after each removal, so a prefix formed by joining
        // the remaining characters is removed too.
        for (auto p = hex.find(cut); p != std::string::npos; p = hex.find(cut)) hex.erase(p, std::string(cut).size());
    }
    auto pair = [&](std::size_t at, int& out) {
        if (at + 2 > hex.size()) return false;
        unsigned v = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            char ch = hex[i];
            int d = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
            if (d < 0) return false;
            v = v * 16 + static_cast<unsigned>(d);
        }
        out = static_cast<int>(v);
        return true;
    };
    int r = 0, g = 0, b = 0, a = 255;
    // Alpha is read only when exactly eight digits remain; with any other length from six up it
    // stays 255 and extra characters are ignored. "#FF8000" gives 255, 128, 0, 255. A short string
    // or a character that is no hex digit is logged and yields opaque black.
    if (!pair(0, r) || !pair(2, g) || !pair(4, b) || (hex.size() == 8 && !pair(6, a))) {
        engine::Log::Error("HexToColor: not a colour: \"", hex, "\"");
        return {0, 0, 0, 1};
    }
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Works byte by byte, so only single-byte characters survive the reversal intact.
std::string Reverse(const std::string& s) { return {s.rbegin(), s.rend()}; }

bool IsRepeat(const std::vector<std::string>& list) {
    std::unordered_set<std::string> seen;
    for (const std::string& s : list) {
        // insert reports false for a string already seen, so the search stops at the first
        // duplicate; an empty list has none.
        if (!seen.insert(s).second) {
            engine::Log::Info("重复： ", s);
            return true;
        }
    }
    return false;
}

}  // namespace Helper

namespace Helper {

void AddTriggerEvent(engine::EventTrigger* trigger, engine::EventTriggerType type,
                     std::function<void(engine::PointerEventData&)> callback) {
    if (!trigger) return;
    // Appends an entry without replacing earlier ones of the same type. The callback is moved into
    // the entry, which keeps it alive after this call, and an empty callback gives an entry that
    // does nothing.
    trigger->triggers.push_back({type, {[cb = std::move(callback)](engine::PointerEventData& e) {
                                     if (cb) cb(e);
                                 }}});
}

}  // namespace Helper
