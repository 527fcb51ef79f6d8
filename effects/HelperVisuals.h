// Helper's shared visuals: lifting a control above the dimming masks of a tutorial,
// the guide finger and the black mask (one of each for the whole app), fish speech
// bubbles, short-lived effect views and two sprite loaders. Visuals are views of the
// view cache (or plain template instances), placed under GameController's anchors:
// FlyItemPart for guide visuals, BehaviorPart for fish bubbles.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {
struct Sprite;
}
class ChatItem;
class ViewNormal;

// What a bubble can be bound to (a fish): told of the bubble shown over it.
class ChatFrameHolder {
public:
    virtual ~ChatFrameHolder() = default;
    virtual void SetChatFrame(ChatItem* chat) = 0;
};

namespace Helper {

inline constexpr const char* kFingerPath = "Fish/Common/FingerGoCommon";
inline constexpr const char* kBlackMaskPath = "UIPrefab/Prefab/MainWnd/BlackMask";
inline constexpr const char* kChatFrameCenterPath = "Fish/Chatprefabs/NormalCenter";
inline constexpr const char* kChatFramePath = "Fish/Chatprefabs/Normal";
inline constexpr const char* kEffectPath = "Effects/eff_prefab/";

// Lifting above masks.
void SetCanvas(engine::GameObject* go, bool canClick = true);
void AddCanvas(engine::GameObject* go, const std::string& layer = "UI1", int order = 1, bool canClick = true);
void RemoveCanvas(engine::GameObject* go);
void RemoveCanvasAndHideTouchMask(engine::GameObject* go);

// Guide finger and black mask.
ViewNormal* CreateFinger(engine::Vector3 pos, engine::Vector3 offsetPos);
void RemoveFinger();
ViewNormal* CreateBlackMask(engine::Transform* parent = nullptr);
void RemoveBlackMask();
ViewNormal* FingerView();
ViewNormal* BlackMaskView();

// Fish speech bubbles: the fish-bound form at a local position under BehaviorPart,
// and the free form at a world position. Null when the template cannot be made.
ChatItem* CreateChatFrame(const std::string& str, engine::Vector3 pos, float hideTime, ChatFrameHolder* fishBase,
                          std::function<void()> complete);
ChatItem* CreateChatFrame(const std::string& str, engine::Vector3 pos, float hideTime, std::function<void()> complete);

// Effects. Views go back to the view cache after `desTimer` seconds (unless the view
// asks to stay longer); the positioned form with a full path destroys its object.
void ShowFishEffect(const std::string& name, engine::Transform* pos, float desTimer = 5);
ViewNormal* CreateEffect(const std::string& name, engine::Transform* parent, float desTimer = 5);
ViewNormal* CreateEffect(const std::string& name, engine::Transform* parent, engine::Vector3 pos, float desTimer = 5,
                         bool useEffectPath = true, bool isTop = false);
// Stays until its caller removes it when `desTimer` is 0 or below.
ViewNormal* CreateEffect(const std::string& name, engine::Transform* parent, engine::Transform* pos,
                         float desTimer = 5);

// Sprite loaders.
std::shared_ptr<engine::Sprite> LoadUnlockBuilding(int id);
std::shared_ptr<engine::Sprite> LoadNormalIcon(const std::string& atlasPath, const std::string& spName);
// The atlas and sprite names LoadUnlockBuilding looks up for a decoration of a tank.
std::pair<std::string, std::string> UnlockBuildingSpriteName(int id, int sceneID);

}  // namespace Helper
