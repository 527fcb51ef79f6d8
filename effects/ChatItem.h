// The speech bubble of a fish (and of the fish tours): a label over a rounded frame
// that sizes itself to its text and hides itself after a time with an out animation.
//
// The component sits on the root of a bubble template, which holds "Bubble/content"
// (the label), "Bubble/Bg" (the frame) and an animator with the state
// "BubblePart_out". A bubble shown through the view cache goes back to the cache at
// the end of the frame in which it is deactivated, and any other bubble is
// destroyed then, so hidden bubbles never pile up in the tank.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {
class RectTransform;
class StateAnimator;
class Text;
}  // namespace engine
class ViewNormal;
class ChatFrameHolder;

// The bubble templates by resource path (the directory names differ in case on purpose:
// each template lives where its users name it).
namespace ChatFrame {
inline constexpr const char* Normal = "Fish/Chatprefabs/Normal";
inline constexpr const char* Hungry = "Fish/ChatPrefabs/Hungry";
inline constexpr const char* EnoughCoins = "Fish/ChatPrefabs/EnoughCoins";
}  // namespace ChatFrame

class ChatItem : public engine::Component {
public:
    // Sizing constants of the frame around the label.
    static constexpr float kLineHeight = 64.65f;
    static constexpr float kPadding = 90.0f;
    static constexpr float kOneLineExtraHeight = 40.0f;

    float hideTime = 1.5f;
    bool isAutoHide = true;
    engine::WeakRef<engine::Text> content;
    engine::WeakRef<engine::RectTransform> rectText;
    engine::WeakRef<engine::RectTransform> rectBg;
    engine::WeakRef<engine::StateAnimator> anim;
    bool mIsStartTimer = false;
    std::function<void()> disEnableAction;
    bool mIsHideAnim = true;
    // The view the bubble was made as (empty for a plain instance): where it goes back.
    engine::WeakRef<ViewNormal> mView;
    // The fish this showing of the bubble is bound to (null for a free bubble); a bubble
    // going back to the view cache is bound to nobody, so a fish never follows or waits
    // for a bubble that was handed to another fish since.
    ChatFrameHolder* mHolder = nullptr;

    bool IsHideAnim() const { return mIsHideAnim; }
    void SetIsHideAnim(bool v) { mIsHideAnim = v; }

    void SetAutoHide(bool on);
    void SetTimer(float seconds);
    void ResetTimer();
    void Hide();
    void SetText(const std::string& text);
    void ReStart();

    // The frame size for a label of `lineCount` lines whose first line is
    // `firstLineWidth` wide, in a label rectangle `labelWidth` wide.
    static engine::Vector2 FrameSize(int lineCount, float firstLineWidth, float labelWidth);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnHideTimer(float);
    void CancelHide();
    void FindNodes();
    std::int64_t mWatchFromFrame = 0;
    bool mGoingBack = false;
};
