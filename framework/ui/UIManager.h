// The panel manager: every full-screen panel of the game (home overlay, function
// bars, game screen, result screen, dialogs). A panel is made on first use from its
// row of the panel table "csv/UIConfig" (its template "UIPrefab/<path>" and its
// layer), placed under its layer's root on the UI canvas, then cached for the run;
// showing and hiding only run the panel's show and hide sequences (UIBase). The
// manager also owns the shared dim mask, the two only-home / only-game flags and
// the hand-over from the loading screen to the home panels or the card game.
//
// The scene it works in ("UICanvas"): layer roots "UILayers/FOUR" ... "UILayers/ZERO"
// (drawn in that order), the mask "Mask" (MyMask + Image), the full-screen input
// blocker "TouchMask" and the tutorial holder "GuidancePart"; the interface camera
// is on "UICamera". Before Init has read the table every show, get and hide does
// nothing and returns nothing.
#pragma once

#include "engine/core/Seam.h"
#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIPanelType.h"

class HomeUI;
class HomeFuncBarUI;
class GameUI;

class UIManager : public engine::Singleton<UIManager> {
public:
    // What the manager calls in the game's later floors (their panels and managers),
    // plugged in by the composition root; an empty hook is skipped.
    struct Hooks {
        // A panel has just been made and initialised (the typed references below are set here).
        engine::Seam<void(UIPanelType, UIBase*)> panelMade{"UIManager.hooks.panelMade"};
        // The loading screen hands over to the home panels: before they show, and after.
        engine::Seam<void()> enteringHome{"UIManager.hooks.enteringHome"};
        engine::Seam<void()> enteredHome{"UIManager.hooks.enteredHome"};
    };
    static Hooks hooks;

    UIManager();
    ~UIManager();

    std::map<UIPanelType, engine::WeakRef<UIBase>> UIDictionary;
    engine::WeakRef<engine::GameObject> GuidancePart;
    bool playHomeUIAudio = false;
    engine::WeakRef<HomeFuncBarUI> homeFuncBarUI;
    engine::WeakRef<HomeUI> homeUI;
    engine::WeakRef<GameUI> gameUI;
    engine::WeakRef<MyMask> mask;
    engine::WeakRef<engine::GameObject> TouchMask;
    std::array<engine::WeakRef<engine::RectTransform>, 5> UILayers;
    engine::WeakRef<engine::Canvas> canvas;
    engine::WeakRef<engine::Camera> uicamera;
    static inline bool isInit = false;
    bool onlyHomeUI = false;
    bool onlyGameUI = false;
    std::vector<UIInfo> UIInfos;
    UIPanelType flyAnimUIPanel = UIPanelType::Empty;
    float defaultMaskShowAlpha = 0.7f;
    float defaultMaskShowTime = 0.4f;
    float defaultMaskHideTime = 0.2f;
    float delayShowMaskTime = 0;
    engine::AnimationCurve maskShowCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve maskHideCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float maskShowTime = 0.4f, maskHideTime = 0.2f, maskShowAlpha = 0.7f;
    float screenLeft = 0, screenRight = 0;

    bool PlayHomeUIAudio() const { return playHomeUIAudio; }
    void SetPlayHomeUIAudio(bool v) { playHomeUIAudio = v; }
    bool OnlyHomeUI() const { return onlyHomeUI; }
    bool OnlyGameUI() const { return onlyGameUI; }
    engine::Canvas* Canvas() const { return canvas.Get(); }
    engine::Camera* UICamera() const { return uicamera.Get(); }
    float DelayShowMaskTime() const { return delayShowMaskTime; }
    void SetDelayShowMaskTime(float t) { delayShowMaskTime = t; }
    float MaskShowTime() const { return maskShowTime; }
    float MaskHideTime() const { return maskHideTime; }
    float MaskShowAlpha() const { return maskShowAlpha; }

    engine::Task<bool> Init();
    void Show(UIPanelType ui);
    void Show(UIPanelType ui, const UIBase::Params& wndParams);
    UIBase* Show(UIPanelType ui, const UIBase::Actions& wndParams);
    UIBase* GetUI(UIPanelType ui, bool autoInit);
    bool IsUIInit(UIPanelType ui) const;
    void Hide(UIPanelType ui);
    void HideNoAnim(UIPanelType ui);
    void ShowNoAnim(UIPanelType ui);
    void HideGameToMainWnd();
    void HideAllGameWnd();
    void HideAllWnd(UIPanelType ui);
    void ShowMask(UILayer layer, float time, float alpha, float delay);
    void HideMask(float time, float alpha, float delay);
    bool MaskExisted() const;
    void CheckOnlyHomeUI();
    void CheckOnlyGameUI();
    void OnlyWndRefresh();
    std::pair<float, float> GetScreenXRange() const { return {screenLeft, screenRight}; }
    void SetDefaultMask();
    void AdaptScreen();

    // The back key (Esc on a desktop, the "back" input event): offered to the open
    // panels from the topmost layer down until one handles it. Installed by Init.
    void OnBack();

    // The types of the panels that are active now, in type order (state reports).
    std::vector<UIPanelType> ActivePanels() const;

private:
    UIBase* Cached(UIPanelType ui) const;
    UIBase* CreatePanel(UIPanelType ui);
    void LoadingUICompletedAction();
    bool cacheReady_ = false;
};
// Defined after the class: the seams' names are set by member initialisers of Hooks.
inline UIManager::Hooks UIManager::hooks;
