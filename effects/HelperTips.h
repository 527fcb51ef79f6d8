// Helper's small screen controls: the touch mask that swallows every touch while
// something plays, the short text tip shown over everything for 2.5 s, the tip
// bubble placed beside an object, and the fade-out and fade-in of the home screen
// around a tank switch.
//
// The touch mask has no owner: whoever shows or hides it last decides. At most one
// automatic hiding is pending; it survives HideTouchMask, and any later
// ShowTouchMask or OffAndHideTouchMask cancels it.
#pragma once

#include <functional>
#include <string>

#include "data/ItemType.h"
#include "engine/math/Math.h"

namespace engine {
class CanvasGroup;
class GameObject;
class StateAnimator;
class Transform;
}  // namespace engine
class ViewNormal;

namespace Helper {

constexpr float kTipsPopupSeconds = 2.5f;
inline constexpr const char* kTipsPopupPath = "UIPrefab/Prefab/UIPopup/TipsPopup";
inline constexpr const char* kTipsPath = "UIPrefab/Prefab/MainWnd/";

// Id of the newest text tip (alternates 1, 0, 1, ...): an older tip leaves when it changes.
inline int tipsPopupID = 0;

void ShowTouchMask(float hideTimer, bool isAutoClose);
// The scheduler's handler form: the seconds are ignored.
void HideTouchMask(float seconds = 0);
void OffAndHideTouchMask();
bool IsTouchMaskShown();

// Shows `content` on the top interface layer for kTipsPopupSeconds, or until the next
// tip is shown. The texts of this game are not translated yet, so `isLocal` keys are
// shown as given.
engine::GameObject* ShowTipsPopup(const std::string& content, bool isLocal = true);

// The template and the world position of a tip bubble for an object at world position
// `P` whose screen height (interface units, 0 at the centre) is `h`; `top` and `bottom`
// are the optional anchors' positions. `screenW`/`screenH` are in pixels.
struct TipsPlace {
    std::string templateName;
    engine::Vector3 position;
};
TipsPlace ChooseTipsPlace(ItemType type, float h, engine::Vector3 P, const engine::Vector3* top,
                          const engine::Vector3* bottom, float screenW, float screenH);
// Places a tip bubble beside `trans` under `parent`; the caller keeps and releases the view.
ViewNormal* ShowTips(const std::string& content, engine::Transform* trans, ItemType type, engine::Transform* parent,
                     engine::Transform* TopDialogPoint = nullptr, engine::Transform* BottomDialogPoint = nullptr);

// The parts of the home screen the fades work on. The home panels live in a later
// floor, so the composition root tells where they are; missing parts are skipped.
struct HomeFadeParts {
    engine::GameObject* homeUI = nullptr;
    engine::CanvasGroup* homeCanvasGroup = nullptr;
    engine::StateAnimator* mainAnimator = nullptr;
    engine::GameObject* funcBar = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::StateAnimator* bottomAnim = nullptr;
    engine::StateAnimator* topAnimator = nullptr;
};
inline std::function<HomeFadeParts()> homeFadeParts;
void OutMainScene(float fadeTime = 0.8f);
void BackToMainScene();

}  // namespace Helper
