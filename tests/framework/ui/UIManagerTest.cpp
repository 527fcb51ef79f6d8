#include <gtest/gtest.h>

#include "aquarium/BehaviorManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "tests/framework/ui/UITestScene.h"

using uitest::Scene;
using P = UIPanelType;

namespace {

float MaskAlpha(Scene& s) { return s.ui().mask->GetComponent<engine::Image>()->color.a; }
bool MaskActive(Scene& s) { return s.ui().mask->gameObject()->activeSelf(); }

}  // namespace

TEST(UIManager, DialogShowAndHideRunTheLifeCycleWithTheDimMask) {
    Scene s;
    ASSERT_TRUE(s.initOk);
    s.ui().Show(P::Setting);
    UIBase* setting = s.Panel(P::Setting);
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->gameObject()->activeSelf());
    EXPECT_EQ(setting->Layer(), UILayer::ONE);
    EXPECT_EQ(s.Count("UIShow", P::Setting), 1);
    // The mask sits on layer THREE and fades to 0.7 over 0.4 s.
    EXPECT_EQ(s.ui().mask->transform()->parent(), s.ui().UILayers[3].Get());
    s.h.Seconds(0.2);
    EXPECT_GT(MaskAlpha(s), 0.2f);
    EXPECT_LT(MaskAlpha(s), 0.6f);
    s.h.Seconds(0.25);
    EXPECT_FLOAT_EQ(MaskAlpha(s), 0.7f);
    EXPECT_EQ(s.ui().mask->GetState(), MyMask::MaskState::NONE);

    // Showing an active panel does nothing.
    s.ui().Show(P::Setting);
    EXPECT_EQ(s.Count("UIShow", P::Setting), 1);

    // Hide: "UIHide" at once, the "Close" state (0.2 s) plays while the panel stays active.
    s.ui().Hide(P::Setting);
    EXPECT_EQ(s.Count("UIHide", P::Setting), 1);
    EXPECT_EQ(setting->Animator()->currentState(), "Close");
    s.h.Seconds(0.1);
    EXPECT_TRUE(setting->gameObject()->activeSelf());
    // A second hide while closing runs the hide sequence again and starts the close over.
    s.ui().Hide(P::Setting);
    EXPECT_EQ(s.Count("UIHide", P::Setting), 2);
    s.h.Seconds(0.15);
    EXPECT_TRUE(setting->gameObject()->activeSelf());  // 0.25 s after the first hide, 0.15 after the restart
    s.h.Seconds(0.15);
    EXPECT_FALSE(setting->gameObject()->activeSelf());
    EXPECT_EQ(setting->state, eReadyState::IDLE);
    EXPECT_FALSE(MaskActive(s));  // faded out over 0.2 s and switched off
    // Hiding a hidden panel does nothing.
    s.ui().Hide(P::Setting);
    EXPECT_EQ(s.Count("UIHide", P::Setting), 2);
    // Shown again: the full show sequence, and "Close" is the close state again.
    setting->SetCloseAnim("Open");
    s.ui().Show(P::Setting);
    EXPECT_EQ(s.Count("UIShow", P::Setting), 2);
    EXPECT_TRUE(setting->closeAnim.empty());
}

TEST(UIManager, APanelShownAgainDuringItsCloseAnimationStaysShown) {
    Scene s;
    ASSERT_TRUE(s.initOk);
    s.ui().Show(P::Setting);
    UIBase* setting = s.Panel(P::Setting);
    ASSERT_NE(setting, nullptr);
    s.h.Seconds(0.5);
    s.ui().Hide(P::Setting);
    EXPECT_EQ(setting->Animator()->currentState(), "Close");
    s.h.Seconds(0.1);
    ASSERT_TRUE(setting->gameObject()->activeSelf());
    // Shown again halfway through the close: the show runs and the close is dropped.
    s.ui().Show(P::Setting);
    EXPECT_EQ(s.Count("UIShow", P::Setting), 2);
    EXPECT_EQ(setting->state, eReadyState::IDLE);
    EXPECT_NE(setting->Animator()->currentState(), "Close");
    s.h.Seconds(0.5);
    EXPECT_TRUE(setting->gameObject()->activeSelf()) << "the close that was under way hid the panel shown again";
    EXPECT_TRUE(MaskActive(s));
    // It still closes normally afterwards.
    s.ui().Hide(P::Setting);
    s.h.Seconds(0.5);
    EXPECT_FALSE(setting->gameObject()->activeSelf());
}

TEST(UIManager, PanelsAboveLayerTwoDoNotDimAndParameterisedShowsAlwaysDim) {
    Scene s;
    s.ui().Show(P::Game);  // layer FOUR
    s.h.Seconds(0.5);
    EXPECT_FALSE(MaskActive(s));
    s.ui().Hide(P::Game);
    s.h.Seconds(0.5);
    EXPECT_FALSE(MaskActive(s));
    UIBase* pause = s.ui().GetUI(P::Pause, true);
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->gameObject()->activeSelf());  // created hidden
    pause->autoShowMask = false;
    s.ui().Show(P::Pause, UIBase::Params{std::any(1)});
    s.h.Seconds(0.5);
    EXPECT_TRUE(MaskActive(s));
    EXPECT_FLOAT_EQ(MaskAlpha(s), 0.7f);
}

TEST(UIManager, HiddenWindowComesBackWithoutAnimationAndTheMaskStaysUp) {
    Scene s;
    s.ui().Show(P::Setting);
    s.h.Seconds(0.5);
    UIBase* setting = s.Panel(P::Setting);
    // The settings dialog hands over to how-to-play.
    setting->autoShowMask = false;
    s.ui().Hide(P::Setting);
    s.h.Frame();
    EXPECT_FALSE(setting->gameObject()->activeSelf());  // no close animation
    UIBase* help = s.ui().GetUI(P::HowToPlay, true);
    help->hideWindow = P::Setting;
    s.ui().Show(P::HowToPlay);
    s.h.Seconds(0.5);
    EXPECT_TRUE(MaskActive(s));
    EXPECT_FLOAT_EQ(MaskAlpha(s), 0.7f);
    // Back: how-to-play closes at once, settings returns without its opening animation.
    s.ui().Hide(P::HowToPlay);
    s.h.Frame();
    EXPECT_FALSE(help->gameObject()->activeSelf());
    EXPECT_TRUE(setting->gameObject()->activeSelf());
    EXPECT_EQ(setting->Animator()->triggers().back(), "ShowNoAnim");
    EXPECT_TRUE(setting->autoShowMask);
    EXPECT_EQ(help->hideWindow, P::Empty);
    s.h.Seconds(0.5);
    EXPECT_TRUE(MaskActive(s));
    EXPECT_FLOAT_EQ(MaskAlpha(s), 0.7f);
    // Settings finally hides normally: the mask fades out.
    s.ui().Hide(P::Setting);
    s.h.Seconds(0.5);
    EXPECT_FALSE(MaskActive(s));
}

TEST(UIManager, MaskFadeOutWithDelayInterruptedByFadeInEndsAtTheNewOpacity) {
    Scene s;
    MyMask* mask = s.ui().mask.Get();
    mask->Show(0.1f, 0.7f, 0);
    s.h.Seconds(0.2);
    mask->Hide(0.2f, 0, 0.5f);
    s.h.Seconds(0.2);
    mask->Show(0.1f, 0.4f, 0);
    s.h.Seconds(1.0);
    EXPECT_TRUE(MaskActive(s));
    EXPECT_FLOAT_EQ(MaskAlpha(s), 0.4f);
    EXPECT_EQ(mask->GetState(), MyMask::MaskState::NONE);
}

TEST(UIManager, GetUIOnlyFlagsAndHideAllWnd) {
    Scene s(uitest::SceneOptions{.completeDeals = 1});
    EXPECT_EQ(s.ui().GetUI(P::Shop, false), nullptr);
    UIBase* shop = s.ui().GetUI(P::Shop, true);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    s.ui().Show(P::HomeFuncBar);
    EXPECT_TRUE(s.ui().OnlyHomeUI());
    s.ui().Show(P::Shop);
    EXPECT_EQ(s.Count("UIShow", P::Shop), 1);  // the full show sequence
    EXPECT_FALSE(s.ui().OnlyHomeUI());
    s.ui().Hide(P::Shop);
    EXPECT_FALSE(s.ui().OnlyHomeUI());  // still closing
    s.h.Seconds(0.5);
    EXPECT_TRUE(s.ui().OnlyHomeUI());

    for (P t : {P::Game, P::Pause, P::Setting}) s.ui().Show(t);
    EXPECT_FALSE(s.ui().OnlyGameUI());
    s.ui().HideAllWnd(P::Game);
    s.h.Seconds(0.5);
    EXPECT_TRUE(s.Active(P::Game));
    EXPECT_TRUE(s.Active(P::Pause));
    EXPECT_FALSE(s.Active(P::Setting));
    EXPECT_FALSE(s.Active(P::Home));
    EXPECT_FALSE(s.Active(P::HomeFuncBar));
}

TEST(UIManager, TypeWithoutRowOrBeforeInitShowsNothing) {
    Scene early(uitest::SceneOptions{.initPanels = false});
    early.ui().Show(P::Setting);
    EXPECT_EQ(early.ui().GetUI(P::Setting, true), nullptr);
}

TEST(UIManager, TypeWithoutRowIsLogged) {
    Scene s;
    engine::LogCapture capture;
    s.ui().Show(P::FishAtlas);
    EXPECT_EQ(s.ui().GetUI(P::FishAtlas, true), nullptr);
    EXPECT_TRUE(capture.Contains("UIConfig is Error!"));
}

TEST(UIManager, LoadingHandOverGoesToTheGameForANewPlayerAndHomeOtherwise) {
    {
        Scene s;
        // Created, not shown: the home panels wait for a completed deal.
        ASSERT_NE(s.Panel(P::Home), nullptr);
        ASSERT_NE(s.Panel(P::HomeFuncBar), nullptr);
        EXPECT_FALSE(s.Active(P::Home));
        EXPECT_FALSE(s.Active(P::HomeFuncBar));
        engine::Messenger::Broadcast("LoadingUICompleted");
        EXPECT_TRUE(s.Active(P::Game));
        EXPECT_EQ(s.ui().ActivePanels(), std::vector<P>{P::Game});
        EXPECT_EQ(GameController::Instance().sceneState(), eSceneState::game);
        EXPECT_TRUE(GameController::Instance().IsGaming);
        EXPECT_EQ(ClientManager::Instance().mUserData.isGetLevelUpReward, 1);
        EXPECT_NE(s.ui().gameUI.Get(), nullptr);
    }
    {
        Scene s(uitest::SceneOptions{.completeDeals = 3});
        EXPECT_TRUE(s.Active(P::Home));  // shown during loading, under the loading screen
        engine::Messenger::Broadcast("LoadingUICompleted");
        EXPECT_EQ(s.ui().ActivePanels(), (std::vector<P>{P::Home, P::HomeFuncBar}));
        EXPECT_EQ(GameController::Instance().sceneState(), eSceneState::main);
        EXPECT_EQ(GameController::Instance().mCurMusic, "HomeMusic");
        EXPECT_EQ(BehaviorManager::Instance().state, 1001);
        EXPECT_TRUE(s.ui().OnlyHomeUI());
    }
}

TEST(UIManager, PauseButtonTapClosesThePausePanelThroughTheEventSystem) {
    Scene s;
    s.ui().Show(P::Pause);
    s.h.Seconds(0.5);
    // The loading screen covers everything and takes the touch while it is up.
    s.h.Tap({540, 960 - 430 + 520});
    s.h.Seconds(0.5);
    EXPECT_TRUE(s.Active(P::Pause));
    engine::GameObject::Destroy(engine::GameObject::Find("LoadingUI"));
    s.h.Frame();
    // "Content/btnContinue" sits 520 units above the bottom of the 860-high dialog, centred.
    s.h.Tap({540, 960 - 430 + 520});
    s.h.Seconds(0.5);
    EXPECT_FALSE(s.Active(P::Pause));
}
