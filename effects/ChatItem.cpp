#include "effects/ChatItem.h"

#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"
#include "engine/ui/TextMetrics.h"
#include "framework/ScheduleManager.h"
#include "framework/ViewManager.h"

namespace {
constexpr const char* kOutState = "BubblePart_out";
}

engine::Vector2 ChatItem::FrameSize(int lineCount, float firstLineWidth, float labelWidth) {
    const float W = labelWidth + kPadding;
    const float L = static_cast<float>(lineCount);
    if (lineCount >= 2) return {W, L * kLineHeight + kPadding};
    // n is the rendered width of the first line (not its count of characters): the
    // frame hugs a short line with a margin of 300, 200 or 100 units, the widest
    // that stays below the full frame width.
    const float n = firstLineWidth;
    float width = W;
    for (float margin : {300.0f, 200.0f, 100.0f}) {
        if (n + margin < W) {
            width = n + margin;
            break;
        }
    }
    return {width, L * kLineHeight + kPadding + kOneLineExtraHeight};
}

void ChatItem::FindNodes() {
    if (!content) {
        if (engine::Transform* t = transform()->Find("Bubble/content")) {
            content = t->gameObject()->GetComponent<engine::Text>();
            rectText = dynamic_cast<engine::RectTransform*>(t);
        }
    }
    if (!rectBg) {
        if (engine::Transform* t = transform()->Find("Bubble/Bg")) rectBg = dynamic_cast<engine::RectTransform*>(t);
    }
    if (!anim) anim = gameObject()->GetComponent<engine::StateAnimator>();
}

void ChatItem::Awake() { FindNodes(); }

void ChatItem::SetAutoHide(bool on) {
    isAutoHide = on;
    if (on) return;
    mIsStartTimer = false;
    CancelHide();
}

void ChatItem::SetTimer(float seconds) {
    hideTime = seconds;
    ResetTimer();
}

void ChatItem::ResetTimer() {
    CancelHide();
    if (isAutoHide && ScheduleManager::Instance())
        ScheduleManager::Instance()->Once(hideTime, ScheduleUpdateHandler::Of(this, &ChatItem::OnHideTimer));
}

void ChatItem::CancelHide() {
    if (ScheduleManager::Instance())
        ScheduleManager::Instance()->Off(ScheduleUpdateHandler::Of(this, &ChatItem::OnHideTimer));
}

void ChatItem::OnHideTimer(float) { Hide(); }

void ChatItem::Hide() {
    if (!gameObject()->activeInHierarchy()) return;
    if (!mIsHideAnim || !anim || !anim->HasState(kOutState)) {
        gameObject()->SetActive(false);
        return;
    }
    anim->Play(kOutState);
    mWatchFromFrame = engine::Time::frameCount() + 1;
    mIsStartTimer = true;
}

void ChatItem::SetText(const std::string& text) {
    FindNodes();
    const std::string shown = engine::TextMetrics::StripTags(text);
    if (!content || !rectText) return;
    content->text = shown;
    const float labelWidth = rectText->rect().width;
    const auto lines = engine::TextMetrics::WrapLines(shown, labelWidth, content->fontSize, content->bold);
    const float firstLine = engine::TextMetrics::LineWidth(lines.front(), content->fontSize, content->bold);
    if (rectBg) rectBg->SetSizeDelta(FrameSize(static_cast<int>(lines.size()), firstLine, labelWidth));
}

void ChatItem::ReStart() {
    if (anim) {
        anim->ResetTrigger("In");
        anim->ResetTrigger("Out");
        anim->SetTrigger("In");
    }
    mIsStartTimer = false;
    ResetTimer();
}

void ChatItem::OnEnable() {
    mGoingBack = false;
    mIsStartTimer = false;
    ResetTimer();
}

void ChatItem::Update() {
    if (!mIsStartTimer || engine::Time::frameCount() < mWatchFromFrame || !anim) return;
    if (anim->currentState() == kOutState && anim->normalizedTime() >= 1) gameObject()->SetActive(false);
}

void ChatItem::OnDisable() {
    mIsStartTimer = false;
    CancelHide();
    if (auto action = disEnableAction) action();
    if (mGoingBack || gameObject()->IsDestroyed()) return;  // a bubble being destroyed needs no give-back
    mGoingBack = true;
    // Give the bubble back once the deactivation is over, unless it was shown again
    // meanwhile: to the view cache it came from, or destroyed.
    engine::WeakRef<ChatItem> self(this);
    struct Back {
        static engine::Routine Run(engine::WeakRef<ChatItem> item) {
            co_await engine::Wait::EndOfFrame();
            ChatItem* c = item.Get();
            if (!c || !c->mGoingBack || c->gameObject()->activeInHierarchy()) co_return;
            c->disEnableAction = nullptr;
            c->mHolder = nullptr;
            if (ViewNormal* v = c->mView.Get(); v && !v->mDestroyed) {
                ViewManager& views = ViewManager::Instance();
                if (v->trans()->parent() != views.mTrans()) views.ReleaseView(v);  // not parked yet
                // Parked views are switched off at their root, so the bubble itself is
                // ready to show when the view is handed out again.
                c->gameObject()->SetActive(true);
            } else {
                engine::GameObject::Destroy(c->gameObject());
            }
        }
    };
    engine::Routines::Start(nullptr, Back::Run(self));
}

void ChatItem::OnDestroy() { CancelHide(); }
