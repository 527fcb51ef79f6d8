// The home function bars (panel HomeFuncBar), shown with the home overlay.
//
// The top bar "Content/Top" holds, in "RightList", the coin bar (its button opens the
// shop), the key bar with the saved key count (its button opens the key help), the
// card-style, settings and daily-challenge buttons and the daily challenge's help; its
// items change with the window that dresses the bar (eTopState). The bottom bar
// "Content/Bottom/List" holds the tank-list, fish, leaderboard and store buttons and,
// in the middle ("BtnHome"), either the start button (the next deal's number on its
// difficulty's plate) or, while one of the bottom bar's windows is open, a back
// button. The bottom bar slides out of sight when the bars hide and comes back when
// another part of the home screen asks for it (ShowBottom).
//
// The bars also carry the notices of the bottom bar (fish and tank bubbles, tips, the
// fish button's red dot, the tutorials' arrows and anchors; HomeBarNotices.cpp) and the
// start button with the deal launch and the double-score display (HomeStartButton.cpp).
// The positions other parts fly rewards to are given by the Get...Pos operations.
#pragma once

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Seam.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "framework/GameController.h"
#include "framework/ui/UIBase.h"

class CoinBar;

// The state of the top bar: which window dresses it.
enum class eTopState {
    main = 0,
    scene = 1,
    fishShop = 2,
    coinShop = 3,
    coinShopWithClose = 4,
    dailyChallenge = 5,
    sell = 6
};

// The kind of a gained item a bubble shows.
enum class BUBBLE_TIP { FISH = 0, SCENE = 1, BUILDING = 2, RARE_FISH = 3 };

class HomeFuncBarUI : public engine::CloneableComponent<HomeFuncBarUI, UIBase> {
public:
    // What the bars ask of parts built above the home screen, plugged by the composition
    // root.
    struct Hooks {
        // Whether the double-score booster runs now (the score event's booster).
        engine::Seam<bool()> isDoubleScoreOn{"HomeFuncBarUI.hooks.isDoubleScoreOn"};
        // A double-score booster has landed on the start button: its banked minutes start.
        engine::Seam<void()> addDoubleScoreTime{"HomeFuncBarUI.hooks.addDoubleScoreTime"};
    };
    static Hooks hooks;

    // --- top bar ---
    engine::WeakRef<engine::Transform> mTop, mBottom;
    engine::WeakRef<engine::Transform> imgCoin;  // the coin icon (coin flights aim at it)
    engine::WeakRef<engine::Transform> CoinTrans, keyBarTrans, cardStyleTrans, keyImg;
    engine::WeakRef<engine::Text> txtCoin;
    engine::WeakRef<engine::Text> keyNumText;
    int keyNum = 0;  // the key count the bar shows
    engine::WeakRef<CoinBar> coinBar;
    engine::WeakRef<engine::Button> btnSetting, btnDailyChallenge, dailyChallengeHelpBtn, btnCoinStoreClose, keyButton,
        coinBtn, cardStyleBtn;
    engine::WeakRef<engine::GameObject> mEmpiricGo, txtScene, txtSell;
    std::array<engine::WeakRef<engine::GameObject>, 5>
        topBackgrounds;  // BgNomal, BgStore, BgScene, BgCoinStore, BgDailyChallenge
    engine::WeakRef<engine::Transform> keyEffectTrans;
    engine::WeakRef<engine::StateAnimator> keyTransAnimator;
    eTopState mTopState = eTopState::main;

    // --- bottom bar ---
    engine::WeakRef<engine::Button> btnFishTank, btnFish, btnLeaderBoard, btnStore;
    engine::WeakRef<engine::Transform> btnHomeTrans, startGameTrans, backHomeTrans;
    engine::WeakRef<engine::Button> startGameButton, backHomeButton;
    engine::WeakRef<engine::StateAnimator> animBtnHome;
    engine::WeakRef<engine::Transform> fishtankEffectTrans, startGameEffectTrans;
    engine::Vector3 mBtnFishPos, mBtnScenePos;
    bool mIsMainWnd = true;      // the home button is the start button (no bottom-bar window open)
    bool showBottomAnim = true;  // the next hide slides the bottom bar out with its animation
    engine::WeakRef<engine::CanvasGroup> canvasGroup;

    // --- start button (HomeStartButton.cpp) ---
    int mFirstLevelType = -1;     // the level type of the first deal launched in this run
    int lastStartGameState = -1;  // the difficulty the start button's plates show
    std::array<engine::WeakRef<engine::GameObject>, 3> startGameIcons;
    engine::WeakRef<engine::Text> levelIDText;
    engine::WeakRef<engine::StateAnimator> startGameAnimator;
    engine::WeakRef<engine::GameObject> goEffectHomeRoot, goEffectHome1, goEffectHome2, goGuideFinger, animHardLevel,
        animNewDeal;
    engine::WeakRef<engine::Image> doubleScoreIcon;
    engine::WeakRef<engine::CanvasGroup> doubleScoreTime;
    engine::WeakRef<engine::Text> doubleScoreTimeTxt;

    // --- notices (HomeBarNotices.cpp) ---
    engine::WeakRef<engine::GameObject> BubblePartScene, BubblePartFish, getFishEffect, getSceneEffect, fishRedDot,
        challengeRedDot, animCoinShopFree;
    engine::WeakRef<engine::Image> bubbleSceneIcon;
    engine::WeakRef<engine::GameObject> mFish, goFishFullTips, rareFishTipsView;
    engine::WeakRef<engine::Transform> homeBtnGuideTrans, leaderBoardBtnGuideTrans, sceneBtnGuideTrans;
    engine::WeakRef<engine::Transform> leaderBoardGuideArrow, sceneBtnGuideArrow;

    bool IsMainWnd() const { return mIsMainWnd; }
    bool ShowBottomAnim() const { return showBottomAnim; }
    void SetShowBottomAnim(bool v) { showBottomAnim = v; }

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnShow(const Params&) override { OnShow(); }
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Esc while a bottom-bar window is open is the back button.
    bool OnBack() override;

    // --- top bar states ---
    void HideAllTopImg();
    void ShowMainTop();
    void ShowSceneTop();
    void HideSceneTop() { HideAllTopImg(); }
    void ShowCoinStoreTop();
    void HideCoinStoreTop() { HideAllTopImg(); }
    void ShowDailyChallengeTop();
    void HideDailyChallengeTop() { HideAllTopImg(); }
    void ShowSellTop();
    // Whether the daily-challenge button shows: from the configured count of completed
    // deals on.
    static bool DailyChallengeButtonShown(int completeDeals, int configured);

    // Shows or hides the bottom bar (shown at y 0, hidden at y -320); a bar already
    // there (shown: y -20 or above; hidden: -300 or below) is left alone.
    void ShowBottom(bool show, bool isAnim);

    // --- panel buttons ---
    void HideAllPanel();
    void OnBtnFishTankClick();
    void OnBtnFishClick();
    void OnBtnLeaderBoardClick();
    void OnBtnStoreClick();
    void ShowStore(const std::string& reason);
    void OnBtnSettingClick();
    void OnBtnChallengeClick();
    void OnBtnDailyChallengeHelpClick();
    void OnKeyBtnClick();
    void OnCardStyleBtnClick();
    void OnBtnCoinStoreClick();
    // Opens the shop from anywhere (the bottom bar goes out of sight at once).
    void ShowCoinStoreWnd(const std::string& param);
    // The windows of the bottom bar close when a deal starts.
    void HideAllUI();
    // The home button: starts a deal while it is the start button, else goes back.
    void OnBtnHomeClick(int goType);

    // --- counters and flight targets ---
    void UpdateKeyText();
    void AddKey(int num);
    void RefreshCoin();
    void CoinChangeAnim();                                 // the coin bar's landing flash
    void CoinChangeAnim(int num, float timer, bool isAD);  // a coin burst's count-up
    void GetItemAnim(ItemType itemType, int num) override;
    void GetItemAnimOnce(ItemType itemType, int num) override;
    void ClearEffect();
    engine::Vector3 GetCoinPos() const;    // the coin bar's icon
    engine::Vector3 GetCoinTrans() const;  // the coin icon of the top bar
    engine::Vector3 GetKeyPos() const;
    engine::Vector3 GetHomeBtnPos() const;
    engine::Vector3 GetFishtankPos() const { return mBtnScenePos; }
    engine::Vector3 GetFishTrans() const { return mBtnFishPos; }

    // --- start button and launch (HomeStartButton.cpp) ---
    static GameDifficulty DifficultyOf(int levelID);
    // The next deal's number and difficulty on the start button.
    void RefreshStartButton();
    void SetLevelType();
    // Launches a deal of the given level type (the calendar's daily deal, the rules
    // window's and the key help's PLAY).
    void PlayCard(QuorlyGame::Define::LevelType levelType);
    void ChangeHardLevel();
    void ShowHomeEffect(bool show);
    void CheckLevelUpBehavior();
    void SwitchDoubleScorePropShowState(bool on);
    void UpdateDoubleScoreTime(int minutes, int seconds);
    static std::string DoubleScoreTimeText(int minutes, int seconds);
    void GetPropAnim();
    void GetDoubleScoreAnim();
    void HideGuideGameFinger();
    void ShowGuideGameFinger();

    // --- notices (HomeBarNotices.cpp) ---
    void SetFishBubble(bool isActive, int id, bool isShowFishBubble);
    void SetSceneBubble(bool isActive, int id, BUBBLE_TIP type);
    void GuideBuyFish();
    void ShowFishFullTips(int fishID);
    void HideFishFullTips();
    void ShowRareFishTips(int id);
    void HideRareFishTips();
    void ShowFishShopRedDot();
    void ShowCoinShopRedDot();
    engine::Transform* GetHomeBtnGuide() const { return homeBtnGuideTrans.Get(); }
    engine::Transform* GetLeaderBoardBtnGuide() const { return leaderBoardBtnGuideTrans.Get(); }
    engine::Transform* GetSceneBtnGuide() const { return sceneBtnGuideTrans.Get(); }
    void ShowLeaderBoardGuideArrow();
    void HideLeaderBoardGuideArrow();
    void ShowSceneBtnGuideArrow();
    void HideSceneBtnGuideArrow();
    // The sprite name of a tank's bubble picture: "s" + the id with two digits + "_fishtank".
    static std::string SceneBubbleSprite(int id);

private:
    // Opens a panel through the panel manager; a panel this build does not have yet is
    // a logged no-op (false).
    static bool OpenPanel(UIPanelType type, const Params* params = nullptr);
    static void HidePanel(UIPanelType type);
    void BindTop();
    void BindBottom();
    void BindStartButton();
    void BindNotices();
    void ListenStartButton();
    void MarkOn(const char* button);
    void PlayEffectIn(engine::Transform* holder, const std::string& effect, float seconds);
    void BubbleHideLater(bool fish);
    void OnLongTimeNoOperate();
    bool idleBreathWaiting_ = false;
    bool arrowListening_[2] = {false, false};
};
inline HomeFuncBarUI::Hooks HomeFuncBarUI::hooks;
