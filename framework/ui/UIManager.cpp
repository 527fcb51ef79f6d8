/*
 * Creates panels from the rows of csv/UIConfig and shows, hides and looks them up by type. Init
 * must get as far as setting isInit first; until then showing, hiding and GetUI do nothing.
 * CreatePanel builds a panel from its template, UIDictionary keeps a weak reference to it, and
 * later calls reuse that panel for as long as it lives. Panels call back in: ShowWith and Hide for
 * the mask, CloseStep to recompute onlyHomeUI and onlyGameUI from the active panels.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>
#include <cmath>

#include "data/LoadingEvent.h"
#include "data/records/ClientManager.h"
#include "data/codec/CsvUtil.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/resources/ResourcesAsync.h"
#include "engine/template/Template.h"
#include "engine/ui/EventSystem.h"
#include "framework/GameController.h"
#include "framework/HelperScreen.h"

namespace {
// A panel is shown when it is hidden, and also while it plays its close animation:
// otherwise a show asked for during that animation would be lost and the panel would
// end up hidden.
bool NeedsShow(const UIBase* p) {
    return !p->gameObject()->activeSelf() || p->state == eReadyState::CLOSE_ANIM_START ||
           p->state == eReadyState::CLOSE_ANIM_PLAYING;
}
}  // namespace

UIManager::UIManager() { isInit = false; }

UIManager::~UIManager() {
    isInit = false;
    // The LoadingUICompleted listener captures this, so it must not outlive the manager.
    engine::Messenger::RemoveOwner(this);
}

void UIManager::SetDefaultMask() {
    maskShowTime = defaultMaskShowTime;
    maskHideTime = defaultMaskHideTime;
    maskShowAlpha = defaultMaskShowAlpha;
}

// Returns false when the canvas, a layer root, the table, a needed row or a template is missing.
// The camera, Mask, TouchMask and GuidancePart may be absent: they become null, and ShowMask,
// HideMask and MaskExisted allow for a null mask.
engine::Task<bool> UIManager::Init() {
    SetDefaultMask();
    engine::GameObject* canvasGo = engine::GameObject::Find("UICanvas");
    canvas = canvasGo ? canvasGo->GetComponent<engine::Canvas>() : nullptr;
    engine::GameObject* cameraGo = engine::GameObject::Find("UICamera");
    uicamera = cameraGo ? cameraGo->GetComponent<engine::Camera>() : nullptr;
    if (!canvasGo) {
        engine::Log::Error("UIManager: the scene has no \"UICanvas\"");
        co_return false;
    }
    // Kept in the numeric order of UILayer, because UILayers is indexed with the layer's value.
    static const char* kLayerNames[5] = {"ZERO", "ONE", "TWO", "THREE", "FOUR"};
    for (int i = 0; i < 5; ++i) {
        engine::Transform* t = canvasGo->transform()->Find(std::string("UILayers/") + kLayerNames[i]);
        UILayers[static_cast<std::size_t>(i)] = dynamic_cast<engine::RectTransform*>(t);
        if (!UILayers[static_cast<std::size_t>(i)]) {
            engine::Log::Error("UIManager: the UI canvas has no layer root \"UILayers/", kLayerNames[i], "\"");
            co_return false;
        }
    }
    engine::Transform* maskT = canvasGo->transform()->Find("Mask");
    mask = maskT ? maskT->gameObject()->GetComponent<MyMask>() : nullptr;
    engine::Transform* touch = canvasGo->transform()->Find("TouchMask");
    TouchMask = touch ? touch->gameObject() : nullptr;
    engine::Transform* guide = canvasGo->transform()->Find("GuidancePart");
    GuidancePart = guide ? guide->gameObject() : nullptr;
    UIDictionary.clear();
    cacheReady_ = true;

    // Init can be suspended here; on a first run isInit is still false, so a Show that arrives
    // meanwhile is ignored.
    std::optional<std::string> text = co_await engine::LoadTextAsync("csv/UIConfig");
    if (!text) co_return false;  // the load logged the missing resource; nothing could ever show
    std::string error;
    auto rows = CsvUtil::LoadObjects<UIInfo>(*text, error, "csv/UIConfig");
    if (!rows) {
        engine::Log::Error("csv/UIConfig: ", error);
        co_return false;
    }
    // Every listed panel must have a template that loads, and the panels a start shows
    // must be listed; otherwise the game could never show a screen.
    for (UIPanelType needed : {UIPanelType::Home, UIPanelType::HomeFuncBar, UIPanelType::Game}) {
        if (std::none_of(rows->begin(), rows->end(), [&](const UIInfo& r) { return r.panelType == needed; })) {
            engine::Log::Error("csv/UIConfig: no row for the panel ", EnumName(needed),
                               rows->empty() ? " (the table is empty)" : "");
            co_return false;
        }
    }
    for (const UIInfo& r : *rows) {
        if (!engine::Template::Load("UIPrefab/" + r.path)) {
            engine::Log::Error("csv/UIConfig: panel ", EnumName(r.panelType), ": template \"UIPrefab/", r.path,
                               "\" cannot be loaded");
            co_return false;
        }
    }
    UIInfos = std::move(*rows);
    AdaptScreen();
    // Must come before the calls below, since Show and GetUI return at once without it.
    isInit = true;

    if (ClientManager::Instance().mGameEventData.completeDeals != 0) {
        Show(UIPanelType::Home);
    } else {
        for (UIPanelType t : {UIPanelType::Home, UIPanelType::HomeFuncBar}) {
            if (UIBase* p = GetUI(t, true)) p->gameObject()->SetActive(false);
        }
    }
    engine::Messenger::RemoveListener("LoadingUICompleted", this);
    engine::Messenger::AddListener(
        Assets::Scripts::Utilities::Event::LoadingEvent::LoadingUICompleted, [this] { LoadingUICompletedAction(); },
        this);
    if (MyMask* m = mask.Get()) m->Init();
    // The handler holds no pointer to the manager and asks HasInstance, so a key that arrives
    // after the manager is gone does nothing.
    engine::EventSystem::Get().SetBackKeyHandler([] {
        if (UIManager::HasInstance()) UIManager::Instance().OnBack();
    });
    if (GameController::Instance().mainCamera) {
        screenLeft = Helper::Get3DPosByScreenRatio({-0.5f, 1}).x;
        screenRight = Helper::Get3DPosByScreenRatio({0.5f, 1}).x;
    }
    co_return true;
}

// With completed deals the home panels open; a Home already shown by Init is left alone by
// NeedsShow. Otherwise play starts in Game, and the user data is saved only when
// isGetLevelUpReward changes from 0 to 1.
void UIManager::LoadingUICompletedAction() {
    ClientManager& client = ClientManager::Instance();
    if (client.mGameEventData.completeDeals > 0) {
        if (hooks.enteringHome) hooks.enteringHome();
        GameController::Instance().PlayHomeBgm(0);
        Show(UIPanelType::Home);
        Show(UIPanelType::HomeFuncBar);
        if (hooks.enteredHome) hooks.enteredHome();
    } else {
        Show(UIPanelType::Game);
        if (client.mUserData.isGetLevelUpReward == 0) {
            client.mUserData.isGetLevelUpReward = 1;
            client.SaveUserData();
        }
    }
}

// An entry whose panel has been destroyed gives null like a missing one, so the callers build a
// new panel and overwrite the entry.
UIBase* UIManager::Cached(UIPanelType ui) const {
    auto it = UIDictionary.find(ui);
    return it == UIDictionary.end() ? nullptr : it->second.Get();
}

// Builds the panel but neither shows nor registers it: the callers store it in UIDictionary. The
// first row of a type wins, and null comes back for a missing row, layer root, template or panel
// component.
UIBase* UIManager::CreatePanel(UIPanelType ui) {
    const UIInfo* row = nullptr;
    for (const UIInfo& info : UIInfos) {
        if (info.panelType == ui) {
            row = &info;
            break;
        }
    }
    if (!row) {
        engine::Log::Error("UIConfig is Error!");
        return nullptr;
    }
    engine::RectTransform* root = UILayers[static_cast<std::size_t>(row->layer)].Get();
    if (!root) {
        engine::Log::Error("UIManager: no layer root for ", EnumName(row->layer));
        return nullptr;
    }
    engine::GameObject* go = engine::Template::Instantiate("UIPrefab/" + row->path, root);
    if (!go) return nullptr;
    go->SetActive(false);
    UIBase* panel = go->GetComponent<UIBase>();
    if (!panel) {
        engine::Log::Error("UIManager: the template UIPrefab/", row->path, " has no panel component");
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    // Set before Init so that OnInit can read it, and before any Show because DimsScreen tests it;
    // the default FOUR never dims.
    panel->layer = row->layer;
    go->transform()->SetLocalScale(engine::Vector3::One());
    go->transform()->SetLocalPosition(engine::Vector3::Zero());
    if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform())) rt->StretchToParent();
    panel->Init(ui);
    if (hooks.panelMade) hooks.panelMade(ui, panel);
    return panel;
}

// A cached panel is shown only when NeedsShow agrees, a new one at once. The new entry is written
// after Show, so Cached does not yet find the panel during its first OnShow. The two checks run
// last because they count the panel just activated.
void UIManager::Show(UIPanelType ui) {
    if (!isInit) return;
    if (UIBase* p = Cached(ui)) {
        if (NeedsShow(p)) p->Show();
    } else if (UIBase* made = CreatePanel(ui)) {
        made->Show();
        UIDictionary[ui] = made;
    }
    CheckOnlyHomeUI();
    CheckOnlyGameUI();
}

// For a panel that is open and not closing, wndParams is dropped and the show hooks do not run.
void UIManager::Show(UIPanelType ui, const UIBase::Params& wndParams) {
    if (!isInit) return;
    if (UIBase* p = Cached(ui)) {
        if (NeedsShow(p)) p->Show(wndParams);
    } else if (UIBase* made = CreatePanel(ui)) {
        made->Show(wndParams);
        UIDictionary[ui] = made;
    }
    CheckOnlyHomeUI();
    CheckOnlyGameUI();
}

// Returns the panel only when this call showed it; null means it was already open, could not be
// made, or the manager is not ready.
UIBase* UIManager::Show(UIPanelType ui, const UIBase::Actions& wndParams) {
    if (!isInit) return nullptr;
    if (UIBase* p = Cached(ui)) {
        if (NeedsShow(p)) {
            p->Show(wndParams);
            return p;
        }
    } else if (UIBase* made = CreatePanel(ui)) {
        made->Show(wndParams);
        UIDictionary[ui] = made;
        return made;
    }
    CheckOnlyHomeUI();
    CheckOnlyGameUI();
    return nullptr;
}

// With autoInit a missing panel is created and registered but stays inactive.
UIBase* UIManager::GetUI(UIPanelType ui, bool autoInit) {
    if (!isInit) return nullptr;
    if (UIBase* p = Cached(ui)) return p;
    if (!autoInit) return nullptr;
    UIBase* made = CreatePanel(ui);
    if (made) UIDictionary[ui] = made;
    return made;
}

bool UIManager::IsUIInit(UIPanelType ui) const { return Cached(ui) != nullptr; }

void UIManager::Hide(UIPanelType ui) {
    if (!isInit) return;
    UIBase* p = Cached(ui);
    if (p && p->gameObject()->activeSelf()) p->Hide();
}

void UIManager::HideNoAnim(UIPanelType ui) {
    if (!isInit) return;
    UIBase* p = Cached(ui);
    if (!p || !p->gameObject()->activeSelf()) return;
    p->Hide();
    // A panel without a close animation has already finished inside Hide; completing it again
    // would run OnAfterHide twice.
    if (p->gameObject()->activeSelf()) {
        // Skip the close animation: the after-hide hook and deactivation at once.
        p->ChangeReadyState(eReadyState::CLOSE_ANIM_COMPLETE, true);
    }
}

// GetUI first makes sure the panel exists, so that autoShowMask can be cleared before ShowWith
// reads it; this keeps the parameterless show from dimming. The flag is restored afterwards, and
// the trigger is sent once the panel has been activated.
void UIManager::ShowNoAnim(UIPanelType ui) {
    UIBase* p = GetUI(ui, true);
    if (!p) return;
    p->autoShowMask = false;
    Show(ui);
    if (engine::StateAnimator* a = p->Animator()) a->SetTrigger("ShowNoAnim");
    p->autoShowMask = true;
}

void UIManager::HideGameToMainWnd() {
    Show(UIPanelType::Home);
    Show(UIPanelType::HomeFuncBar);
    Hide(UIPanelType::Game);
}

void UIManager::HideAllGameWnd() { Hide(UIPanelType::Game); }

void UIManager::HideAllWnd(UIPanelType ui) {
    if (!isInit) return;
    // Hiding can finish at once and, through OpenHideWindow, create a panel that is inserted into
    // UIDictionary; walking a copy keeps that from disturbing the loop.
    auto copy = UIDictionary;
    for (auto& [type, ref] : copy) {
        if (type == ui || type == UIPanelType::Pause) continue;
        Hide(type);
    }
}

void UIManager::ShowMask(UILayer layer, float time, float alpha, float delay) {
    MyMask* m = mask.Get();
    engine::RectTransform* root = UILayers[static_cast<std::size_t>(layer)].Get();
    if (!m || !root) return;
    if (m->transform()->parent() != root) m->transform()->SetParent(root, false);
    m->transform()->SetAsLastSibling();
    m->Show(time, alpha, delay);
}

void UIManager::HideMask(float time, float alpha, float delay) {
    if (MyMask* m = mask.Get()) m->Hide(time, alpha, delay);
}

bool UIManager::MaskExisted() const {
    MyMask* m = mask.Get();
    return m && m->MaskExisted();
}

// Home with HomeFuncBar gives true, HomeFuncBar alone false, Home with Pause false. A closing
// panel is still active and counts, which is why CloseStep asks for a refresh after deactivation.
void UIManager::CheckOnlyHomeUI() {
    if (!cacheReady_) return;
    bool candidate = false;
    for (auto& [type, ref] : UIDictionary) {
        UIBase* p = ref.Get();
        if (!p || !p->gameObject()->activeSelf() || type == UIPanelType::HomeFuncBar) continue;
        if (type == UIPanelType::Home) {
            candidate = true;
        } else {
            onlyHomeUI = false;
            return;
        }
    }
    onlyHomeUI = candidate;
}

// Stricter than the home check: an active HomeFuncBar is enough for false. While there is no Game
// panel the flag keeps its value.
void UIManager::CheckOnlyGameUI() {
    UIBase* game = Cached(UIPanelType::Game);
    if (!game) return;
    bool only = game->gameObject()->activeSelf();
    for (auto& [type, ref] : UIDictionary) {
        UIBase* p = ref.Get();
        if (type != UIPanelType::Game && p && p->gameObject()->activeSelf()) only = false;
    }
    onlyGameUI = only;
}

void UIManager::OnlyWndRefresh() {
    CheckOnlyHomeUI();
    CheckOnlyGameUI();
}

// Lowers the top edge of each layer root. With height 2400 and safe height 2280, d is 120, and a
// factor of 0.5 lowers the edge by 60; equal heights use 100 instead of 0. The amount is taken
// from the present offset, so a second call would lower it again.
void UIManager::AdaptScreen() {
    if (!Helper::IsFringeFit()) return;
    float h = static_cast<float>(engine::Screen::height());
    float safe = engine::Screen::safeArea().height;
    float d = h == safe ? 100.0f : std::fabs(h - safe);
    for (auto& layerRoot : UILayers) {
        engine::RectTransform* rt = layerRoot.Get();
        if (!rt) continue;
        engine::Vector2 off = rt->offsetMax();
        rt->SetOffsetMax({off.x, off.y - d * Helper::GetFringeFitPer()});
    }
}

void UIManager::OnBack() {
    if (!isInit) return;
    // Layer ZERO is drawn last (on top); within a layer the later sibling is on top.
    std::vector<UIBase*> open;
    // Collected before any OnBack runs, because a handler may show a new panel and so change
    // UIDictionary. Panels already closing are left out.
    for (auto& [type, ref] : UIDictionary) {
        UIBase* p = ref.Get();
        if (p && p->gameObject()->activeInHierarchy() && p->state != eReadyState::WILL_CLOSE &&
            p->state != eReadyState::CLOSE_ANIM_START && p->state != eReadyState::CLOSE_ANIM_PLAYING)
            open.push_back(p);
    }
    // Panels at ONE index 0, TWO index 1 and TWO index 3 are asked in the order ONE 0, TWO 3, TWO
    // 1.
    std::stable_sort(open.begin(), open.end(), [](UIBase* a, UIBase* b) {
        if (a->layer != b->layer) return static_cast<int>(a->layer) < static_cast<int>(b->layer);
        return a->transform()->GetSiblingIndex() > b->transform()->GetSiblingIndex();
    });
    for (UIBase* p : open)
        if (p->OnBack()) return;
}

// Includes panels still playing their close animation, as these remain active.
std::vector<UIPanelType> UIManager::ActivePanels() const {
    std::vector<UIPanelType> out;
    for (auto& [type, ref] : UIDictionary) {
        if (UIBase* p = ref.Get(); p && p->gameObject()->activeSelf()) out.push_back(type);
    }
    return out;
}
