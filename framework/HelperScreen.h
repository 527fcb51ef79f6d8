// General operations of the game, the screen part: the screen's shape against the
// 9:16 design shape, conversions between interface positions, screen pixels,
// screen ratios and positions in the tank, re-anchoring for wide screens, and a few
// operations on scene objects. Screen sizes are the engine's current ones, in pixels.
//
// The tank camera is GameController's main camera; the interface camera is the
// camera on the scene object "UICamera"; "the main camera" is engine::Camera::main().
// A missing camera is logged and the conversion gives the zero vector.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"

namespace engine {
class RectTransform;
class StateAnimator;
}  // namespace engine

namespace Helper {

// The height-to-width ratio the tank art is designed for.
inline constexpr float SceneDesignRatio = 1.7716264f;

// Screen shape.
bool IsWidthFit();
bool IsFringeFit();
float GetWidthFitPer();
float GetFringeFitPer();
float GetFringeFitPerHeight();
float GetFringeFitPer1440();
float GetFringeFitPer1620();
int GetScreenWidth();
int GetScreenHeight();

// Between the tank and the interface.
engine::Vector2 GetScreenPosBy3DPos(engine::Vector3 pos3D);
engine::Vector2 GetLocalUIPosByWorldPos(engine::Vector3 worldPos, engine::RectTransform* rect);
engine::Vector3 UIPosToWorldPos(engine::Vector3 UIPos, engine::Transform* transform);
engine::Vector3 UIPosToWorldPos(engine::Vector3 UIPos, float worldPosZ);
engine::Vector3 CoinUIPosToWorldPos(engine::Transform* transform);
// The coin icon CoinUIPosToWorldPos aims at: the home function bar's, found by the
// composition root (the bar is a later floor's panel); null while there is none.
inline std::function<engine::Transform*()> coinIcon;
engine::Vector3 ScreenPointToWorldPoint(engine::Vector2 screenPoint, float planeZ);

// Screen ratios (-1..1 on each axis, 0 at the centre).
engine::Vector2 WorldPosToScreenPointRatio(engine::Vector3 pos);
engine::Vector2 ScreenRatioToScreenPoint(engine::Vector2 targetScreen);
engine::Vector3 Get3DPosByScreenRatio(engine::Vector2 screenRatio);
engine::Vector3 Get3DPosByScreenPos(engine::Vector2 screenPos, float z);
engine::Vector3 GetFishPosByUIPos(engine::Vector2 vec2, float z);
engine::Vector3 PointVec2ToVec3(engine::Vector2 vec2, float z);
int Check3DPosLocateScreenDir(engine::Vector3 pos);

// Re-anchoring and geometry.
engine::Vector3 AdaptScreen(engine::Vector3 bestPos);
engine::Vector3 AdaptByScreen(engine::Vector3 tarPos);
engine::Rect GetWorldRect(engine::RectTransform* rect);
engine::Vector3 GetBetweenPoint(engine::Vector3 start, engine::Vector3 end, float percent);

// Scene objects.
void SetLayerToAll(engine::Transform* trans, int layer);
void DestroyChildren(engine::Transform* trans);
// Runs `action` once the animator's state `animationName` has played to its end (see
// the source for the give-up rule); returns at once, the wait runs across frames.
void AnimatorDoCompletement(engine::StateAnimator* animator, const std::string& animationName,
                            std::function<void()> action);

// Appends to the trigger an entry of `type` whose handler passes the pointer event on.
void AddTriggerEvent(engine::EventTrigger* trigger, engine::EventTriggerType type,
                     std::function<void(engine::PointerEventData&)> callback);

// Runs `action` (when set) one frame after every system of the list is first seen
// stopped; an empty list calls it one frame later. Works for any effect type that
// answers isStopped(); effects freed meanwhile count as stopped.
template <typename System>
void ParticleSystemDoCompletement(std::vector<engine::WeakRef<System>> systems, std::function<void()> action) {
    struct Wait {
        static engine::Routine Run(std::vector<engine::WeakRef<System>> list, std::function<void()> act) {
            while (true) {
                bool allStopped = true;
                for (auto& s : list) allStopped = allStopped && (!s || s->isStopped());
                co_await engine::Wait::EndOfFrame();
                if (allStopped) {
                    if (act) act();
                    co_return;
                }
            }
        }
    };
    engine::Routines::Start(nullptr, Wait::Run(std::move(systems), std::move(action)));
}

// Does nothing.
inline void TestBolin() {}

// Colours and texts.
std::string ColorToHex(engine::Color color);
// Nothing read (opaque black) and a log line for text that is not hexadecimal.
engine::Color HexToColor(std::string hex);
std::string Reverse(const std::string& ReverseString);
bool IsRepeat(const std::vector<std::string>& list);

}  // namespace Helper

// The interface scaler: fits screens wider than 9:16 by height, narrower ones by width.
class CanvasScalerEx : public engine::CloneableComponent<CanvasScalerEx, engine::CanvasScaler> {
public:
    void BeforeScale() override { matchWidthOrHeight = Helper::IsWidthFit() ? 1.0f : 0.0f; }
};
