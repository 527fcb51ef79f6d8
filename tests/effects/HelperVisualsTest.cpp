/*
 * Exercises the Helper's short-lived visuals: chat bubbles, touch mask, text tips, tip bubbles,
 * finger, effects and the home screen fade. Most are views taken from the ViewManager's cache and
 * ended by a timer, so the tests advance the harness clock and then look at whether an object is
 * active, cached or destroyed. The Helper keeps some of them, such as the finger and the black
 * mask, between calls. The two tests without the fixture cover pure calculations that need no
 * scene.
 */
#include <gtest/gtest.h>

#include "effects/ChatItem.h"
#include "effects/DialogController.h"
#include "effects/HelperTips.h"
#include "effects/HelperVisuals.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"
#include "engine/ui/TextMetrics.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"
#include "framework/ViewManager.h"
#include "framework/ui/UIManager.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// A canvas with the scheduler, the view cache, the fish-bubble anchor and a touch mask
// over a button.
struct Visuals : ::testing::Test {
    uitest::Harness h;
    ScheduleManager* schedule = nullptr;
    GameObject* canvas = nullptr;
    GameObject* mask = nullptr;
    int clicks = 0;
    // The scheduler gets no startup steps and is marked ready by hand, so timers can run without
    // the game's start sequence. The views must be initialised before a test creates one, and the
    // parts set on GameController are the parents under which bubbles and the black mask appear.
    void SetUp() override {
        schedule = GameObject::Create("ScheduleManager")->AddComponent<ScheduleManager>();
        schedule->SetStartupSteps({});
        schedule->SetInitedForTest(true);
        ASSERT_TRUE(ViewManager::Instance().Init().Result());
        canvas = uitest::Node("UICanvas", nullptr, {}, {1080, 1920});
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        GameObject* behavior = uitest::Node("BehaviorPart", canvas->transform(), {}, {1080, 1920});
        GameController::Instance().BehaviorPart = behavior;
        GameController::Instance().FlyItemPart = uitest::Node("FlyItemPart", canvas->transform(), {}, {1080, 1920});
        // Centred on the canvas, so the tap at (540, 960) hits it. It is created before the mask,
        // which as the later sibling lies above it.
        GameObject* button = uitest::Node("Button", canvas->transform(), {}, {300, 120});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
        mask = uitest::Node("TouchMask", canvas->transform(), {}, {1080, 1920});
        // The mask is fully transparent but its image still catches taps, which is what blocks the
        // button.
        mask->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
        mask->SetActive(false);
        UIManager::Instance().TouchMask = mask;
        h.Frame();
    }
    // Order matters: RemoveFinger hands the finger back to the cache, and only then can the cache
    // destroy it along with the other free views.
    void TearDown() override {
        Helper::RemoveFinger();
        ViewManager::Instance().DestroyFreeCaches();
    }
    // Returns the clicks gained by this one tap, 1 if it got through and 0 if the mask took it, so
    // earlier taps don't matter.
    int TapButton() {
        const int before = clicks;
        h.Tap({540, 960});
        return clicks - before;
    }
};

}  // namespace

TEST(ChatItemSize, FrameFollowsLineCountAndTheFirstLinesWidth) {
    // Label 520 wide: W = 610. One line: the widest of n+300, n+200, n+100 below W, else W.
    struct Case {
        int lines;
        float n;
        Vector2 size;
    };
    // A single line adds 130 to the line height of 64.65, giving 194.65; from two lines on the
    // extra is 90, giving 219.3 for two and 283.95 for three.
    const float one = 64.65f + 130, two = 2 * 64.65f + 90;
    const Case cases[] = {
        {1, 100, {400, one}},  // n + 300
        {1, 350, {550, one}},  // n + 300 = 650 too wide, n + 200
        {1, 420, {520, one}},  // only n + 100 fits
        {1, 510, {610, one}},  // n + 100 = 610 is not below W: W
        {1, 0, {300, one}},    // an empty line
        {2, 100, {610, two}},  // two lines always take W
        {3, 500, {610, 3 * 64.65f + 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, n " << c.n);
        Vector2 s = ChatItem::FrameSize(c.lines, c.n, 520);
        EXPECT_FLOAT_EQ(s.x, c.size.x);
        EXPECT_FLOAT_EQ(s.y, c.size.y);
    }
}

TEST_F(Visuals, BubbleShowsTextWithoutTagsAndSizesFromTheRenderedFirstLine) {
    struct Case {
        std::string text, shown;
        int lines;
    };
    const Case cases[] = {
        {"<color=#ff8800>Hello</color> friend!", "Hello friend!", 1},
        {"<b>Bubbles</b> taste like <i>sunshine</i> today!", "Bubbles taste like sunshine today!", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ChatItem* chat = Helper::CreateChatFrame(c.text, {0, 300, 0}, 3, nullptr, nullptr);
        ASSERT_NE(chat, nullptr);
        EXPECT_EQ(chat->content->text, c.shown);
        const float label = chat->rectText->rect().width;
        // The expected size is worked out from the same label width and font size as the bubble's
        // own, and from the text without tags, since tags take no room on screen. A change of font
        // therefore needs no new numbers here.
        const auto lines = engine::TextMetrics::WrapLines(c.shown, label, chat->content->fontSize);
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
        const float n = engine::TextMetrics::LineWidth(lines[0], chat->content->fontSize);
        const Vector2 want = ChatItem::FrameSize(c.lines, n, label);
        EXPECT_EQ(chat->rectBg->sizeDelta(), want);
        // Without the out animation the bubble ends within the next frame, so the second case
        // starts with the first bubble already gone.
        chat->SetIsHideAnim(false);
        chat->Hide();
        h.Frame();
    }
}

TEST_F(Visuals, AHiddenBubbleRunsItsCompletionOnceAndGoesBackToTheCacheForReuse) {
    // Records the bubble it is handed, to show that CreateChatFrame binds the new bubble to its
    // holder.
    struct Holder : ChatFrameHolder {
        ChatItem* bound = nullptr;
        void SetChatFrame(ChatItem* c) override { bound = c; }
    } fish;
    int done = 0;
    ChatItem* first = Helper::CreateChatFrame("Hi!", {0, 0, 0}, 1.0f, &fish, [&] { ++done; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(fish.bound, first);
    EXPECT_EQ(first->mView->trans()->parent(), GameController::Instance().BehaviorPart->transform());
    h.Seconds(1.0);  // the hide starts the out animation...
    // The hide time of 1 s is over, but the bubble stays active while its out animation plays;
    // only the end of that animation runs the completion and caches the view.
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    h.Seconds(0.3);  // ...which ends the bubble
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ViewManager::Instance().CachedCount(Helper::kChatFrameCenterPath), 1u);
    // Ten more lines one after another use the one bubble object.
    for (int i = 0; i < 10; ++i) {
        ChatItem* again = Helper::CreateChatFrame("Again", {0, 0, 0}, 0.5f, &fish, nullptr);
        EXPECT_EQ(again, first);
        // The half second of hide time and the out animation both fit into 0.8 s, so the bubble is
        // free again before the next line asks for one.
        h.Seconds(0.8);
    }
    EXPECT_EQ(done, 1);  // an old line's completion does not run for a new one
    EXPECT_EQ(ViewManager::Instance().CachedCount(Helper::kChatFrameCenterPath), 1u);
    // A bubble hidden at once (no out animation) goes back as well.
    ChatItem* quick = Helper::CreateChatFrame("Bye", {0, 0, 0}, 5, nullptr, [&] { ++done; });
    quick->SetIsHideAnim(false);
    quick->Hide();
    h.Frame();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(ViewManager::Instance().CachedCount(Helper::kChatFrameCenterPath), 1u);

    // Restarting puts the hide off by a whole hideTime; switching auto-hide off keeps the bubble.
    ChatItem* kept = Helper::CreateChatFrame("Stay", {0, 0, 0}, 1, nullptr, nullptr);
    h.Seconds(0.8);
    // By the next check 1.6 s have passed since creation, longer than the hide time of 1 s, but
    // only 0.8 s since the restart.
    kept->ReStart();
    EXPECT_EQ(kept->anim->triggers().back(), "In");
    h.Seconds(0.8);
    EXPECT_TRUE(kept->gameObject()->activeInHierarchy());
    kept->SetAutoHide(false);
    // Twice the hide time goes by, so a hide timer still running would have ended the bubble.
    h.Seconds(2);
    EXPECT_TRUE(kept->gameObject()->activeInHierarchy());
}

TEST_F(Visuals, TouchMaskFollowsWhoeverShowsOrHidesItLast) {
    // Each step: at time t (s), an action; then whether a tap on the button gets through at the end.
    EXPECT_EQ(TapButton(), 1);
    Helper::ShowTouchMask(0.6f, true);
    EXPECT_EQ(TapButton(), 0);  // swallowed while up
    h.Seconds(0.7);
    EXPECT_FALSE(Helper::IsTouchMaskShown());
    EXPECT_EQ(TapButton(), 1);

    // Auto-hiding after 0.6 s, then shown without auto-hiding 0.3 s later: it stays.
    Helper::ShowTouchMask(0.6f, true);
    h.Seconds(0.3);
    Helper::ShowTouchMask(0, false);
    // This runs to 1.3 s after the first call, well past its 0.6 s, so a hide left over from that
    // call would show up here.
    h.Seconds(1.0);
    EXPECT_TRUE(Helper::IsTouchMaskShown());
    Helper::OffAndHideTouchMask();

    // Auto-hiding after 0.6 s, hidden by hand at 0.3 s, shown again at 0.4 s: it stays.
    Helper::ShowTouchMask(0.6f, true);
    h.Seconds(0.3);
    // Hiding by hand must also end the pending timer: it would otherwise fire at 0.6 s and take
    // down the mask shown again at 0.4 s.
    Helper::HideTouchMask();
    EXPECT_FALSE(Helper::IsTouchMaskShown());
    h.Seconds(0.1);
    Helper::ShowTouchMask(0, false);
    h.Seconds(1.0);
    EXPECT_TRUE(Helper::IsTouchMaskShown());
    EXPECT_EQ(TapButton(), 0);

    // Lifting a control without a canvas leaves the mask alone; with one it hides the mask.
    GameObject* plain = uitest::Node("Plain", canvas->transform(), {}, {10, 10});
    Helper::RemoveCanvasAndHideTouchMask(plain);
    EXPECT_TRUE(Helper::IsTouchMaskShown());
    Helper::SetCanvas(plain);
    ASSERT_NE(plain->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(plain->GetComponent<engine::Canvas>()->sortingLayerName, "UI2");
    EXPECT_NE(plain->GetComponent<engine::GraphicRaycaster>(), nullptr);
    Helper::RemoveCanvasAndHideTouchMask(plain);
    // The canvas can still be fetched right after the call; what has changed is that it no longer
    // sorts by itself, so the control falls back into its parent's order.
    EXPECT_FALSE(plain->GetComponent<engine::Canvas>()->overrideSorting);
    EXPECT_FALSE(Helper::IsTouchMaskShown());
    EXPECT_EQ(TapButton(), 1);
}

TEST_F(Visuals, ANewerTextTipEndsTheOlderOneAtTheEndOfItsFrame) {
    // The tips need a layer to appear in, and since the fixture builds no full UI, the ZERO layer
    // is filled by hand.
    UIManager::Instance().UILayers[static_cast<std::size_t>(UILayer::ZERO)] =
        static_cast<RectTransform*>(uitest::Node("ZERO", canvas->transform(), {}, {1080, 1920})->transform());
    // A weak reference turns empty when its object is destroyed, so the checks below can ask about
    // a popup that may be gone. With false as the second argument the text is shown as given.
    engine::WeakRef<GameObject> first(Helper::ShowTipsPopup("No moves to undo", false));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->Find("Bg/Text")->gameObject()->GetComponent<engine::Text>()->text,
              "No moves to undo");
    h.Seconds(1.0);
    EXPECT_TRUE(first);
    engine::WeakRef<GameObject> second(Helper::ShowTipsPopup("tips.hint.noad"));
    h.Frame();
    EXPECT_FALSE(first);
    // Together with the frame above this stays just under the tip's 2.5 s; the next 0.2 s go past
    // it.
    h.Seconds(2.4);
    EXPECT_TRUE(second);
    h.Seconds(0.2);
    EXPECT_FALSE(second);

    // Three in one frame: the second goes at the end of that frame, the first and third stay 2.5 s.
    engine::WeakRef<GameObject> a(Helper::ShowTipsPopup("a", false));
    engine::WeakRef<GameObject> b(Helper::ShowTipsPopup("b", false));
    engine::WeakRef<GameObject> c(Helper::ShowTipsPopup("c", false));
    h.Frame();
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
    h.Seconds(2.3);
    EXPECT_TRUE(a && c);
    h.Seconds(0.3);
    EXPECT_FALSE(a || c);
}

TEST(TipsPlace, TemplateAndPlaceByTypeAndScreenHeight) {
    const Vector3 P{10, 20, 0}, top{1, 2, 3}, bottom{4, 5, 6};
    struct Case {
        ItemType type;
        float h;
        bool anchors;
        float w, hPx;
        std::string name;
        Vector3 at;
    };
    // Rows come in pairs around a limit that itself still counts as low: a building changes
    // template between 100 and 101, a fish between 200 and 201. Offsets are added to y = 20, so a
    // fish without anchors gets 20 - 50 = -30 or 20 + 50 = 70. Anchors replace the computed place
    // for fish, scene and coin, but the building rows ignore them. On the 3:4 screen a height of
    // 60 is over the 50 worked out below, so it already takes TipsGo1.
    const Case cases[] = {
        {ItemType::building, 101, true, 1080, 1920, "TipsGo1", {10, 0, -200}},
        {ItemType::building, 100, true, 1080, 1920, "TipsGo2", {10, 20, -200}},
        {ItemType::fish, 201, false, 1080, 1920, "TipsGo1", {10, -30, -200}},
        {ItemType::fish, 201, true, 1080, 1920, "TipsGo1", bottom},
        {ItemType::fish, 200, true, 1080, 1920, "TipsGo2", top},
        {ItemType::fish, 200, false, 1080, 1920, "TipsGo2", {10, 70, -200}},
        // 3:4 screen: g = 200 * (1440/0.5625 - 1920) / (1440/0.5625) = 50.
        {ItemType::fish, 60, false, 1440, 1920, "TipsGo1", {10, -30, -200}},
        {ItemType::scene, 300, false, 1080, 1920, "TipsGo3", P},
        {ItemType::scene, 300, true, 1080, 1920, "TipsGo3", bottom},
        {ItemType::scene, 200, false, 1080, 1920, "TipsGo4", {10, 75, -200}},
        {ItemType::coin, 0, true, 1080, 1920, "TipsGo4", top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " h " << c.h);
        auto got = Helper::ChooseTipsPlace(c.type, c.h, P, c.anchors ? &top : nullptr, c.anchors ? &bottom : nullptr,
                                           c.w, c.hPx);
        EXPECT_EQ(got.templateName, c.name);
        EXPECT_EQ(got.position, c.at);
    }
}

TEST_F(Visuals, TipBubblePointsAwayFromTheReferenceAndFitsItsFrameToTheText) {
    // Equal heights count as above: y = 5 against 5 gives TipsGo3, and 4.9 against 5 gives
    // TipsGo4.
    EXPECT_EQ(DialogController::TemplateFor({0, 5, 0}, {0, 5, 0}), "TipsGo3");
    EXPECT_EQ(DialogController::TemplateFor({0, 4.9f, 0}, {0, 5, 0}), "TipsGo4");

    auto frameOf = [](ViewNormal* v) {
        return static_cast<RectTransform*>(v->visualTrans()->GetChild(0)->Find(DialogController::kFramePath))
            ->sizeDelta();
    };
    // CreateDialogsAboveOrBelow writes the measured template sizes back into d, so d is returned
    // with the view; even a call without settings comes back with autoSizeData filled. The short
    // wait lets the layout settle before the frame is measured.
    auto make = [&](std::optional<AutoSizeData> sizes, const std::string& text) {
        DialogUpOrDownData d;
        d.id = "fishtankItemDialog";
        d.parent = canvas->transform();
        d.position = {0, 100, 0};
        d.content = text;
        d.autoSizeData = sizes;
        ViewNormal* v = DialogController::Instance().CreateDialogsAboveOrBelow(d);
        h.Seconds(0.1);
        return std::pair{v, d};
    };
    const std::string longText = "This tank opens once you have collected a few more fish for your aquarium";
    // No settings: the text is set, the frame keeps its template size.
    auto [plain, plainData] = make(std::nullopt, longText);
    ASSERT_NE(plain, nullptr);
    // These sizes are the yardstick for the later bubbles, so they must come from a bubble whose
    // frame was not fitted.
    const Vector2 templateFrame = plainData.autoSizeData->defaultFrameSize;
    const Vector2 templateText = plainData.autoSizeData->defaultContentSize;
    EXPECT_EQ(plainData.autoSizeData->fitterMode, FitterMode::None);
    EXPECT_EQ(frameOf(plain), templateFrame);
    plain->Release();

    // Height: the text keeps its width, the frame grows by the added text height.
    AutoSizeData height;
    height.fitterMode = FitterMode::Height;
    auto [tall, tallData] = make(height, longText);
    const Vector2 grown = frameOf(tall);
    EXPECT_FLOAT_EQ(grown.x, templateFrame.x);
    // The margin of 40 asks for real growth by added lines, not a rounding difference.
    EXPECT_GT(grown.y, templateFrame.y + 40);
    tall->Release();

    // WidthAndHeight: a short text shrinks the frame; a long one wraps at maxWidth.
    AutoSizeData both;
    both.fitterMode = FitterMode::WidthAndHeight;
    both.maxWidth = 300;
    auto [shortView, shortData] = make(both, "Soon!");
    EXPECT_LT(frameOf(shortView).x, templateFrame.x);
    EXPECT_FLOAT_EQ(frameOf(shortView).y, templateFrame.y);
    shortView->Release();
    // Carries the sizes remembered from the first bubble into the next one. Measuring again from
    // the frame that the short text has shrunk would make each later bubble start from a wrong
    // size.
    AutoSizeData reused = *shortData.autoSizeData;
    auto [wide, wideData] = make(reused, longText);
    // The frame keeps the template's margin around the text: its width changes by exactly as much
    // as the text's width does, here from the template text's width to the 300 limit.
    EXPECT_FLOAT_EQ(frameOf(wide).x, templateFrame.x + 300 - templateText.x);
    EXPECT_GT(frameOf(wide).y, templateFrame.y);
    EXPECT_EQ(wideData.autoSizeData->defaultFrameSize, templateFrame);  // remembered from the first bubble
    wide->Release();
}

TEST_F(Visuals, FingerIsOneViewMovedByEveryCallAndEffectsLeaveOnTime) {
    ViewNormal* finger = Helper::CreateFinger({100, 200, 50}, {0, 10, 0});
    ASSERT_NE(finger, nullptr);
    // A second call while the finger is up moves the existing view and returns it, so there are
    // never two fingers here.
    EXPECT_EQ(Helper::CreateFinger({-100, 0, 0}, {}), finger);
    EXPECT_FLOAT_EQ(finger->trans()->position().x, -100);
    Helper::RemoveFinger();
    EXPECT_EQ(Helper::FingerView(), nullptr);
    EXPECT_EQ(ViewManager::Instance().CachedCount(Helper::kFingerPath), 1u);
    EXPECT_EQ(Helper::CreateFinger({}, {}), finger);  // asked of the view cache again
    // Taking the finger out again empties its cache entry, which shows that the view was reused
    // and not copied.
    EXPECT_EQ(ViewManager::Instance().CachedCount(Helper::kFingerPath), 0u);

    ViewNormal* mask = Helper::CreateBlackMask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->trans()->parent(), GameController::Instance().FlyItemPart->transform());
    Helper::RemoveBlackMask();
    EXPECT_EQ(Helper::BlackMaskView(), nullptr);

    // A full path creates exactly one view, destroyed (not cached) when its time is up;
    // the transform form with no time stays until its caller removes it.
    engine::WeakRef<ViewNormal> full(
        Helper::CreateEffect("Fish/Common/FingerGoCommon", canvas->transform(), Vector3{}, 1, false, true));
    ASSERT_TRUE(full);
    // Index 0 makes it the first child of the canvas, so its later siblings are drawn over it.
    EXPECT_EQ(full->trans()->GetSiblingIndex(), 0);
    engine::WeakRef<ViewNormal> kept(
        Helper::CreateEffect("effects_FlyCoin", canvas->transform(), canvas->transform(), -1));
    ASSERT_TRUE(kept);
    h.Seconds(1.2);
    EXPECT_FALSE(full);
    EXPECT_TRUE(kept && kept->go()->activeSelf());

    // The scene number is padded to two digits and the object number is not: 305 in scene 3 gives
    // s03 and obj5, 1214 in scene 12 gives s12 and obj14.
    EXPECT_EQ(Helper::UnlockBuildingSpriteName(305, 3),
              (std::pair<std::string, std::string>{"UI/Scenes03", "unlock_s03_obj5"}));
    EXPECT_EQ(Helper::UnlockBuildingSpriteName(1214, 12).second, "unlock_s12_obj14");
}

TEST_F(Visuals, HomeFadesOutAroundATankSwitchAndBackIn) {
    GameObject* home = uitest::Node("HomeUI", canvas->transform(), {}, {1080, 1920});
    auto* homeGroup = home->AddComponent<engine::CanvasGroup>();
    auto* mainAnimator = home->AddComponent<engine::StateAnimator>();
    GameObject* bar = uitest::Node("HomeFuncBarUI", canvas->transform(), {}, {1080, 200});
    auto* barGroup = bar->AddComponent<engine::CanvasGroup>();
    auto* bottom = bar->AddComponent<engine::StateAnimator>();
    // The Helper asks this callback for the objects to fade. It captures the test's local
    // variables by reference, so it must be cleared before the test returns.
    Helper::homeFadeParts = [&] {
        Helper::HomeFadeParts p;
        p.homeUI = home;
        p.homeCanvasGroup = homeGroup;
        p.mainAnimator = mainAnimator;
        p.funcBar = bar;
        p.canvasGroup = barGroup;
        p.bottomAnim = bottom;
        return p;
    };
    Helper::OutMainScene(0.8f);
    EXPECT_FALSE(barGroup->interactable);  // input stops at once
    // The two groups behave differently: the home group drops to 0 at once, while the bar fades
    // over the 0.8 s.
    EXPECT_FLOAT_EQ(homeGroup->alpha, 0);
    EXPECT_FALSE(mainAnimator->enabled());
    h.Seconds(0.4);
    EXPECT_GT(barGroup->alpha, 0);  // on its way down
    EXPECT_LT(barGroup->alpha, 1);
    EXPECT_TRUE(home->activeSelf());
    h.Seconds(0.5);
    EXPECT_FLOAT_EQ(barGroup->alpha, 0);
    // The home object is switched off only when the fade has ended; halfway through, at 0.4 s, it
    // was still active.
    EXPECT_FALSE(home->activeSelf());

    Helper::BackToMainScene();
    EXPECT_TRUE(home->activeSelf());
    EXPECT_FLOAT_EQ(homeGroup->alpha, 1);
    EXPECT_TRUE(mainAnimator->enabled());
    EXPECT_EQ(bottom->triggers().back(), "In");
    // The way back is the mirror image: home is visible at once, but the bar takes no input until
    // its alpha is back at 1.
    EXPECT_FALSE(barGroup->interactable);  // input returns with the full alpha
    h.Seconds(0.6);
    EXPECT_FLOAT_EQ(barGroup->alpha, 1);
    EXPECT_TRUE(barGroup->interactable && barGroup->blocksRaycasts);
    // Helper::homeFadeParts is static and would otherwise go on pointing at variables that no
    // longer exist.
    Helper::homeFadeParts = nullptr;
}

TEST_F(Visuals, EveryFishMoodEffectLoadsAndGoesBackAfterItsTime) {
    // Started before the first effect loads, so an error logged by any of the six names ends up in
    // the final check.
    engine::LogCapture capture(engine::LogLevel::Error);
    for (const char* name : {"effects_fishbubble", "effects_fishbubble2", "effects_fishlove1", "effects_fishquestion",
                             "effects_fishfeeling", "effects_fishsleeping"}) {
        SCOPED_TRACE(name);
        // This form takes the short name, and the view is cached under kEffectPath plus that name.
        // The wait of 1.1 s runs just past the effect's 1 s, after which one free view must be
        // found there.
        ViewNormal* view = Helper::CreateEffect(name, canvas->transform(), 1);
        ASSERT_NE(view, nullptr);
        h.Seconds(1.1);
        EXPECT_EQ(ViewManager::Instance().CachedCount(std::string(Helper::kEffectPath) + name), 1u);
    }
    EXPECT_EQ(capture.Text(), "");
}
