// The in-game screen panel (type Game), shown over the card table in every deal.
// It owns the heads-up display: score, clock and move counters ("Content/Top/…"),
// the top buttons (settings, card style, the rules helper), the bottom operator
// panel with pause, undo and hint ("Content/Bottom/OperatorPanel/…"), the side coin
// label that slides in while coins fly to it ("Content/BottomPart/Side/CoinSide/…"),
// the goal banner and mask of the first deal's caged-fish rescue, the fish-hint frame,
// the skip controls of the win animation and its holder ("Content/ResultAnim"), and
// the card table's controller, which lives under the panel and is set up on its first
// show. Every deal, new or resumed, starts from the show sequence (OnShow).
//
// The undo and hint props (counts, free play, the undo lock of the second deal, the
// purchase panel when none is left and the icons that fly back to the buttons) are
// operations of this class too; their code is in GameUIProps.cpp, the side label and
// reward arrivals in GameUISideLabel.cpp, the magic wand's effect in GameUIHelpMagic.cpp.
#pragma once

#include "engine/core/Seam.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ItemType.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "framework/ViewNormal.h"
#include "framework/ui/UIBase.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class StateAnimator;
class Text;
}  // namespace engine

namespace Assets::Scripts::Game::Data {
class GameData;
}

namespace SolitaireMarlune {
class GamePlayControl;
}

class CoinBar;
class FlyItemAnim;
class TweenPathItem;

// Gives a label node ("Icon" and "Num" children) its coin counter, counting for `panel`.
CoinBar* PrepareCoinBar(engine::GameObject* go, UIPanelType panel);

// What the game screen asks of the floors above it (the tank, the caged fish, the home
// overlay and its shop, the rules window, the rescue panel), plugged in by the
// composition root; an empty hook is skipped (a flag hook answers false).
struct GameUIHooks {
    // The fish director's state (1: a deal is on screen).
    engine::Seam<void(int)> directorState{"GameUIHooks.directorState"};
    // The background swim of the game screen.
    engine::Seam<void()> startGamingMove{"GameUIHooks.startGamingMove"};
    // Closes the panels opened from the home function bar (tank, shop, atlas, daily challenge).
    engine::Seam<void()> hideHomeFuncBarPanels{"GameUIHooks.hideHomeFuncBarPanels"};
    // The caged-fish rescue of the first deal: its button handed over at creation, whether
    // it runs on this show (it calls ShowSaveFishTarget when done), and hiding it.
    engine::Seam<void(engine::GameObject*)> fishUnlockInit{"GameUIHooks.fishUnlockInit"};
    engine::Seam<bool()> fishUnlockShow{"GameUIHooks.fishUnlockShow"};
    engine::Seam<void()> fishUnlockHide{"GameUIHooks.fishUnlockHide"};
    // Opens the coin shop from the home function bar with a reason; false when it could not.
    engine::Seam<bool(const std::string&)> showCoinStore{"GameUIHooks.showCoinStore"};
    // The world x of the home overlay's unlock-fish button (the fish-hint arrow points there).
    engine::Seam<std::optional<float>()> unlockFishButtonX{"GameUIHooks.unlockFishButtonX"};
    // Opens the rules window: type 1 when the player asked, 0 for the first deal's own opening.
    engine::Seam<void(int)> showHowToPlay{"GameUIHooks.showHowToPlay"};
    // The how-to-play lesson is finished.
    engine::Seam<bool()> howToPlayGuideFinished{"GameUIHooks.howToPlayGuideFinished"};

    static GameUIHooks& Get() {
        static GameUIHooks hooks;
        return hooks;
    }
};

class GameUI : public engine::CloneableComponent<GameUI, UIBase> {
public:
    GameUI();
    ~GameUI() override;

    // --- panel state ---
    bool mIsCanOpenPause = true;
    bool isUnlockFish = false;
    float homeAudioVolume = 1;
    // The holder of the win animation, read by the scene controller as its result part.
    engine::WeakRef<engine::Transform> resultAnimTrans;
    SolitaireMarlune::GamePlayControl* GamePlayControl() const;

    // Set true by the win animation's skip button and its tap-to-continue text; the win
    // animation clears it and polls it.
    bool AnimFinished() const { return _animFinished; }
    void SetAnimFinished(bool v) { _animFinished = v; }

    // --- the screen ---
    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool OnBack() override;

    // Shows or hides the bottom operator panel (never in the first deal).
    void ShowMenuPart(bool show, bool isAnim);
    // Whether deals offer the operator panel (pause, undo, hint): not the first deal.
    static bool MenuPartOffered();
    // Hides the top buttons and the bottom section (auto-complete and the win).
    void AutoPlay();
    // Auto-complete ended before the win: the buttons it hid come back.
    void AutoPlayStopped();
    void HideAllButton() { AutoPlay(); }
    // Fades the whole display in (true) or out over 0.3 s.
    void FadeWnd(bool isShow);
    // Left-handed layout: pause in the right slot and undo in the left one.
    void ChangeMenuPartLayout(bool isLeft);
    // A deal is in play, the screen allows the idle pause window and only the game panel shows.
    bool GetIsCanOpenPause() const;
    // Shows or hides the win animation's skip button and its tap-to-continue holder together.
    void SetSkipAnimBtn(bool isShow);
    void ShowHelperBtn();
    void HideHelperBtn();
    engine::Transform* GetHelperButton() const { return btnHelper.Get(); }
    // Continues the show sequence after the first deal's caged-fish rescue.
    void ShowSaveFishTarget(int type);
    void HidePlayCardFingerGo();
    // The magic wand's effect at a world position; `aimed` runs once the wand has aimed.
    void PlayHelpMagic(engine::Vector3 position, std::function<void()> aimed);

    // --- counters ---
    void UpdateScore(int score, bool doAnim);
    void UpdateTime(const std::string& time);
    void UpdateMoveNum(int moveNum);
    void UpdateUI(const Assets::Scripts::Game::Data::GameData& data);

    // --- buttons ---
    void OnBtnSettingClick();
    void OnBtnCardStyleClick();
    void OnBtnHelperClick();
    void OnBtnPauseClick();
    void OnBtnUndoClick();
    void OnBtnHintClick();

    // --- props ---
    bool canUndo = false;
    bool stopPlayHintAnim = true;
    void UpdateGamePropUI();
    void CheckPropState();
    void AddHint(int num);
    void AddUndo(int num);
    // Flies info.value icons of a bought or won hint/undo pack to its button.
    // `ticket` is the fly-icon queue's ticket of the flight (finished when the last icon lands).
    void PropFlyAnim(const ItemGetAnimInfo& info, std::uint64_t ticket = 0);
    void PlayHintAnim();
    void StopHintAnim();
    engine::Transform* GetHintButton() const { return btnHint.Get(); }
    engine::Transform* GetUndoButton() const { return btnUndo.Get(); }
    engine::WeakRef<engine::Transform> hintPropGuide, undoPropGuide;

    // --- side coin label and reward arrivals ---
    float _bounceBack = 100;
    float _originSideLabelWidth = 155;
    float _extraWidth = 40;
    bool hintFrameHide = true;
    void PrepareItemFly(const std::vector<ItemGetAnimInfo>& infos) override;
    void GetItemAnim(ItemType itemType, int num) override;
    void GetItemAllAnim(ItemType itemType);
    engine::Vector3 GetCoinPos();
    void ShowSideLabel();
    void HideSideLabel();
    void UpdateSideLabel();
    void CoinChangeAnim(int num, float timer, bool isAD);
    void SaveFishMaskFadeIn(float target, float time);
    void SaveFishMaskFadeOut(float target, float time);
    void ShowHintFrame();
    void HideHintFrame();
    // The side label's width as designed in the template (plus the extra width).
    float DesignedSideLabelWidth() const { return designedSideLabelWidth; }
    engine::RectTransform* SideLabel() const { return sideLabelRect.Get(); }
    // The side label's coin counter object (its CoinBar, panel type Game).
    engine::GameObject* SideCoinBar() const { return coinBar.Get(); }

    void Update() override;

private:
    bool _animFinished = false;

    engine::WeakRef<engine::CanvasGroup> canvasGroup, cavansMenuPart;
    engine::WeakRef<engine::GameObject> top, bottom, center, operatorPanel;
    engine::WeakRef<engine::Transform> _menuPartLeft, _menuPartRight;
    engine::WeakRef<engine::Text> txtScore, txtTime, txtMoveNum, txtSaveFish;
    engine::WeakRef<engine::Transform> btnSetting, btnCardStyle, btnHelper, btnPause, btnUndo, btnHint;
    engine::WeakRef<engine::GameObject> saveFishPartGo, saveFishMask, btnUnlockFish, playCardFingerGo;
    engine::WeakRef<engine::GameObject> _skipResultAnimBtn, _tapToContinue_tips;

    // prop badges and icons
    engine::WeakRef<engine::GameObject> hintNumTrans, hintInfinityObj, hintAddTrans;
    engine::WeakRef<engine::GameObject> undoCornerMark, undoNumTrans, undoInfinityObj, undoAddTrans;
    engine::WeakRef<engine::Text> hintNumText, undoNumText;
    engine::WeakRef<engine::StateAnimator> hintAnim, undoAnim;
    engine::WeakRef<engine::GameObject> hintPropLock, hintPropNormal, undoPropLock, undoPropNormal;
    engine::WeakRef<engine::ParticleSystem> effectBtnHint, effectBtnUndo;
    std::vector<engine::WeakRef<TweenPathItem>> tweenPathItems;

    // side coin label
    engine::WeakRef<engine::GameObject> sideHolder;
    engine::WeakRef<engine::RectTransform> sideLabelRect, sideLabelCoinRect, coinPosRect, sideStart;
    engine::WeakRef<engine::StateAnimator> sideLabelAnim;
    engine::WeakRef<engine::Text> txtCoin;
    engine::WeakRef<engine::GameObject> coinBar;
    std::shared_ptr<FlyItemAnim> coinFlyItem;  // made in OnInit (a template clone has none)
    engine::Vector2 _originCoinPos{};
    float designedSideLabelWidth = 0;
    engine::WeakRef<engine::GameObject> hintFrameAnim;
    engine::WeakRef<engine::Transform> hintFrameArrow;
    float hintFrameTimer = -1;

    void FindNodes();
    void FindPropNodes();
    void FindSideLabelNodes();
    void SubscribeShown();
    void UnsubscribeShown();
    void CheckGameData();
    void ShowCard();
    void PopHowToPlayUI();
    void OnStartGameAnimFinished();
    engine::Routine ShowSaveFishTargetTask();
    engine::Routine PopHowToPlayUITask(bool saved);
    engine::Routine PrepareItemFlyTask(std::vector<ItemGetAnimInfo> infos);
    engine::Routine HideSideLabelTask();
    engine::Routine UpdateSideLabelTask();
    void OpenBuyProp(const char* kind);
    // Owner keys of the listeners held while shown and of the first deal's rules window.
    char shownListeners_ = 0, howToPlayListener_ = 0, stopHintListener_ = 0, hintFrameListener_ = 0;
    std::uint64_t leftHandListener_ = 0;
    // The magic wand's effect view while it shows.
    engine::WeakRef<ViewNormal> helpMagicView;

public:
    // Lets go of the wand's effect view at once (the screen hides).
    void ReleaseHelpMagic();
};
