#include "home/HomeFuncBarUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/CommonEvent.h"
#include "data/HomeEvent.h"
#include "data/ItemType.h"
#include "data/codec/EnumNames.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "effects/CoinBar.h"
#include "effects/HelperFlyIcon.h"
#include "effects/HelperVisuals.h"
#include "framework/HelperScreen.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::HomeEvent;

namespace {

constexpr const char* kOwner = "HomeFuncBarUI";
constexpr const char* kTop = "Content/Top/";
constexpr const char* kRight = "Content/Top/RightList/";
constexpr const char* kList = "Content/Bottom/List/";
constexpr float kBottomShownY = 0, kBottomHiddenY = -320;
constexpr float kBottomSlideSeconds = 0.3f;

engine::Text* TextOf(engine::Transform* t) { return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr; }
engine::Vector3 PositionOf(engine::Transform* t, engine::Transform* fallback) {
    if (t) return t->position();
    return fallback ? fallback->position() : engine::Vector3{};
}

}  // namespace

// --- preparation, show, hide ---

void HomeFuncBarUI::OnInit() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    mTop = transform()->Find("Content/Top");
    mBottom = transform()->Find("Content/Bottom");
    BindTop();
    BindBottom();
    BindStartButton();
    BindNotices();
    RefreshCoin();
    mBtnFishPos = PositionOf(btnFish ? btnFish->transform() : nullptr, transform());
    mBtnScenePos = PositionOf(btnFishTank ? btnFishTank->transform() : nullptr, transform());
    // The bottom bar is out of sight until the home screen asks for it.
    ShowBottom(false, false);
    UpdateKeyText();
    ShowCoinShopRedDot();
}

void HomeFuncBarUI::BindTop() {
    engine::Transform* root = transform();
    engine::WeakRef<HomeFuncBarUI> self(this);
    auto bind = [&](const std::string& path, void (HomeFuncBarUI::*handler)()) {
        return PanelButtons::Bind(root, kOwner, path, [self, handler] {
            if (HomeFuncBarUI* bar = self.Get()) (bar->*handler)();
        });
    };
    CoinTrans = root->Find(std::string(kRight) + "CoinBar");
    if (engine::Transform* t = CoinTrans.Get()) coinBar = t->gameObject()->GetComponent<CoinBar>();
    imgCoin = root->Find(std::string(kRight) + "CoinBar/Button/Bar/Icon");
    txtCoin = TextOf(root->Find(std::string(kRight) + "CoinBar/Button/Bar/Text"));
    coinBtn = bind(std::string(kRight) + "CoinBar/Button", &HomeFuncBarUI::OnBtnStoreClick);
    keyBarTrans = root->Find(std::string(kRight) + "KeyBar");
    keyImg = root->Find(std::string(kRight) + "KeyBar/Button/Bar/Icon");
    keyNumText = TextOf(root->Find(std::string(kRight) + "KeyBar/Button/Bar/Text"));
    keyEffectTrans = root->Find(std::string(kRight) + "KeyBar/Button/Bar/Effect");
    if (engine::Transform* t = keyBarTrans.Get())
        keyTransAnimator = t->gameObject()->GetComponent<engine::StateAnimator>();
    keyButton = bind(std::string(kRight) + "KeyBar/Button", &HomeFuncBarUI::OnKeyBtnClick);
    cardStyleTrans = root->Find(std::string(kRight) + "BtnCardStyle");
    cardStyleBtn = bind(std::string(kRight) + "BtnCardStyle", &HomeFuncBarUI::OnCardStyleBtnClick);
    btnSetting = bind(std::string(kRight) + "BtnOption", &HomeFuncBarUI::OnBtnSettingClick);
    btnDailyChallenge = bind(std::string(kRight) + "BtnDailyChallenge", &HomeFuncBarUI::OnBtnChallengeClick);
    dailyChallengeHelpBtn = bind(std::string(kRight) + "Helper", &HomeFuncBarUI::OnBtnDailyChallengeHelpClick);
    btnCoinStoreClose = bind(std::string(kTop) + "btnCoinStoreClose", &HomeFuncBarUI::OnBtnCoinStoreClick);
    mEmpiricGo = PanelButtons::Node(root, kOwner, std::string(kTop) + "LeftList/Empiric");
    const char* backgrounds[] = {"BgNomal", "BgStore", "BgScene", "BgCoinStore", "BgDailyChallenge"};
    for (std::size_t i = 0; i < topBackgrounds.size(); ++i)
        topBackgrounds[i] = PanelButtons::Node(root, kOwner, std::string(kTop) + "Bg/" + backgrounds[i]);
    txtScene = PanelButtons::Node(root, kOwner, std::string(kTop) + "Bg/BgScene/txtScene");
    txtSell = PanelButtons::Node(root, kOwner, std::string(kTop) + "Bg/BgScene/txtSell");
}

void HomeFuncBarUI::BindBottom() {
    engine::Transform* root = transform();
    engine::WeakRef<HomeFuncBarUI> self(this);
    auto bind = [&](const std::string& path, void (HomeFuncBarUI::*handler)()) {
        return PanelButtons::Bind(root, kOwner, std::string(kList) + path, [self, handler] {
            if (HomeFuncBarUI* bar = self.Get()) (bar->*handler)();
        });
    };
    btnFishTank = bind("BtnFishTank/Click", &HomeFuncBarUI::OnBtnFishTankClick);
    btnFish = bind("BtnFish/Click", &HomeFuncBarUI::OnBtnFishClick);
    btnLeaderBoard = bind("BtnLeaderBoard/Click", &HomeFuncBarUI::OnBtnLeaderBoardClick);
    btnStore = bind("BtnStore/Click", &HomeFuncBarUI::OnBtnStoreClick);
    fishtankEffectTrans = root->Find(std::string(kList) + "BtnFishTank/Effect");
    btnHomeTrans = root->Find(std::string(kList) + "BtnHome");
    if (engine::Transform* t = btnHomeTrans.Get()) animBtnHome = t->gameObject()->GetComponent<engine::StateAnimator>();
    startGameTrans = root->Find(std::string(kList) + "BtnHome/StartGame");
    backHomeTrans = root->Find(std::string(kList) + "BtnHome/BackHome");
    startGameEffectTrans = root->Find(std::string(kList) + "BtnHome/Effect");
    auto home = [self] {
        if (HomeFuncBarUI* bar = self.Get()) bar->OnBtnHomeClick(0);
    };
    startGameButton = PanelButtons::Bind(root, kOwner, std::string(kList) + "BtnHome/StartGame/Button", home);
    backHomeButton = PanelButtons::Bind(root, kOwner, std::string(kList) + "BtnHome/BackHome/Button", home);
}

void HomeFuncBarUI::OnShow() {
    RefreshStartButton();
    gameObject()->SetActive(true);
    PanelButtons::SetActive(mTop ? mTop->gameObject() : nullptr, true);
    PanelButtons::SetActive(mBottom ? mBottom->gameObject() : nullptr, true);
    ShowMainTop();
    PanelButtons::SetActive(startGameTrans ? startGameTrans->gameObject() : nullptr, true);
    PanelButtons::SetActive(backHomeTrans ? backHomeTrans->gameObject() : nullptr, false);
    mIsMainWnd = true;
    if (engine::GameObject* guidance = UIManager::Instance().GuidancePart.Get()) guidance->SetActive(false);
    PanelButtons::SetActive(getFishEffect.Get(), false);
    PanelButtons::SetActive(getSceneEffect.Get(), false);
    SetLevelType();
    PanelButtons::SetActive(animNewDeal.Get(), false);
    ShowCoinShopRedDot();
    ShowFishShopRedDot();
    mTopState = eTopState::main;
    RefreshCoin();
    UpdateKeyText();
    SwitchDoubleScorePropShowState(hooks.isDoubleScoreOn ? hooks.isDoubleScoreOn() : false);
    // The bottom bar comes in with the bars unless prize flights are on their way to
    // them: then it comes when the last flight has landed.
    if (Helper::FlyIconActionQueue.empty()) ShowBottom(true, true);
}

void HomeFuncBarUI::OnEnable() {
    UIBase::OnEnable();
    PanelButtons::SetActive(getFishEffect.Get(), false);
    PanelButtons::SetActive(getSceneEffect.Get(), false);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0;
        engine::Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, 0.5f)
            .SetTarget(group)
            .SetLink([ref = engine::WeakRef<engine::CanvasGroup>(group)] { return static_cast<bool>(ref); });
    }
    engine::WeakRef<HomeFuncBarUI> self(this);
    engine::Messenger::AddListener<ItemType, int>(
        CommonEvent::ItemGetAnimFinish,
        [self](ItemType type, int num) {
            if (HomeFuncBarUI* bar = self.Get()) bar->GetItemAnim(type, num);
        },
        this);
    engine::Messenger::AddListener<ItemType, int>(
        CommonEvent::ItemGetAnimOnceFinish,
        [self](ItemType type, int num) {
            if (HomeFuncBarUI* bar = self.Get()) bar->GetItemAnimOnce(type, num);
        },
        this);
    ListenStartButton();
    engine::Messenger::AddListener(
        CommonEvent::FlyIconFinished,
        [self] {
            if (HomeFuncBarUI* bar = self.Get()) bar->ShowBottom(true, true);
        },
        this);
    engine::Messenger::AddListener(
        HomeEvent::ShowLeaderBoardGuide,
        [self] {
            if (HomeFuncBarUI* bar = self.Get()) bar->ShowLeaderBoardGuideArrow();
        },
        this);
    engine::Messenger::AddListener(
        HomeEvent::ShowSceneBtnGuide,
        [self] {
            if (HomeFuncBarUI* bar = self.Get()) bar->ShowSceneBtnGuideArrow();
        },
        this);
}

void HomeFuncBarUI::OnDisable() {
    engine::Messenger::RemoveOwner(this);
    if (engine::CanvasGroup* group = canvasGroup.Get()) engine::Tween::Kill(group);
    idleBreathWaiting_ = false;
    arrowListening_[0] = arrowListening_[1] = false;
    UIBase::OnDisable();
}

void HomeFuncBarUI::OnHide() {
    ShowBottom(false, showBottomAnim);
    ShowHomeEffect(false);
    showBottomAnim = true;
    if (CoinBar* bar = coinBar.Get()) bar->ClearEffect();
}

void HomeFuncBarUI::OnDestroy() {
    engine::Messenger::RemoveOwner(this);
    UIBase::OnDestroy();
}

bool HomeFuncBarUI::OnBack() {
    if (mIsMainWnd || !gameObject()->activeInHierarchy()) return false;
    OnBtnHomeClick(0);
    return true;
}

// --- top bar ---

void HomeFuncBarUI::HideAllTopImg() {
    for (engine::Transform* t : {CoinTrans.Get(), keyBarTrans.Get(), cardStyleTrans.Get()})
        PanelButtons::SetActive(t ? t->gameObject() : nullptr, false);
    for (engine::Button* b :
         {btnDailyChallenge.Get(), btnSetting.Get(), btnCoinStoreClose.Get(), dailyChallengeHelpBtn.Get()})
        PanelButtons::SetActive(b ? b->gameObject() : nullptr, false);
    PanelButtons::SetActive(mEmpiricGo.Get(), false);
    for (auto& bg : topBackgrounds) PanelButtons::SetActive(bg.Get(), false);
    PanelButtons::SetActive(txtScene.Get(), false);
    PanelButtons::SetActive(txtSell.Get(), false);
}

bool HomeFuncBarUI::DailyChallengeButtonShown(int completeDeals, int configured) {
    // Shown from the configured count on: a player past it keeps the button.
    return completeDeals >= configured;
}

void HomeFuncBarUI::ShowMainTop() {
    for (engine::Transform* t : {CoinTrans.Get(), keyBarTrans.Get(), cardStyleTrans.Get()})
        PanelButtons::SetActive(t ? t->gameObject() : nullptr, true);
    PanelButtons::SetActive(btnSetting ? btnSetting->gameObject() : nullptr, true);
    const int deals = ClientManager::HasInstance() ? ClientManager::Instance().mGameEventData.completeDeals : 0;
    const int from = ConfigManager::Instance().UserConfig().system.dailychallenge;
    PanelButtons::SetActive(btnDailyChallenge ? btnDailyChallenge->gameObject() : nullptr,
                            DailyChallengeButtonShown(deals, from));
}

void HomeFuncBarUI::ShowSceneTop() {
    HideAllTopImg();
    mTopState = eTopState::scene;
}

void HomeFuncBarUI::ShowCoinStoreTop() {
    HideAllTopImg();
    mTopState = eTopState::coinShop;
}

void HomeFuncBarUI::ShowDailyChallengeTop() {
    HideAllTopImg();
    mTopState = eTopState::dailyChallenge;
}

void HomeFuncBarUI::ShowSellTop() {
    HideAllTopImg();
    PanelButtons::SetActive(topBackgrounds[2].Get(), true);
    PanelButtons::SetActive(txtSell.Get(), true);
    mTopState = eTopState::sell;
}

// --- bottom bar ---

void HomeFuncBarUI::ShowBottom(bool show, bool isAnim) {
    auto* bar = dynamic_cast<engine::RectTransform*>(transform()->Find("Content/Bottom/List"));
    if (!bar) return;
    const float y = bar->anchoredPosition().y;
    float target = 0;
    if (show && y < -20) target = kBottomShownY;
    else if (!show && y > -300) target = kBottomHiddenY;
    else return;
    engine::Tween::Kill(bar);
    if (!isAnim) {
        bar->SetAnchoredPosition({0, target});
        return;
    }
    engine::Tween::To([bar] { return bar->anchoredPosition().y; },
                      [bar](float v) {
                          bar->SetAnchoredPosition({bar->anchoredPosition().x, v});
                      },
                      target, kBottomSlideSeconds)
        .SetEase(show ? engine::Ease::OutBack : engine::Ease::InSine)
        .SetTarget(bar)
        .SetLink([ref = engine::WeakRef<engine::RectTransform>(bar)] { return static_cast<bool>(ref); });
}

// --- panel buttons ---

bool HomeFuncBarUI::OpenPanel(UIPanelType type, const Params* params) {
    UIManager& ui = UIManager::Instance();
    const bool known = std::any_of(ui.UIInfos.begin(), ui.UIInfos.end(),
                                   [type](const UIInfo& info) { return info.panelType == type; });
    if (!known) {
        engine::Log::Info("HomeFuncBar: the ", EnumName(type), " panel is not in this build yet");
        return false;
    }
    // Made before its first show, so that the show's set-up reaches a prepared panel.
    if (!ui.GetUI(type, true)) {
        engine::Log::Error("HomeFuncBar: the ", EnumName(type), " panel cannot be made");
        return false;
    }
    if (params) ui.Show(type, *params);
    else ui.Show(type);
    return true;
}

void HomeFuncBarUI::HidePanel(UIPanelType type) {
    UIManager& ui = UIManager::Instance();
    if (ui.GetUI(type, false)) ui.Hide(type);
}

void HomeFuncBarUI::HideAllPanel() {
    mIsMainWnd = false;
    for (UIPanelType type : {UIPanelType::FishTank, UIPanelType::Shop, UIPanelType::LeaderBoard, UIPanelType::FishCard})
        HidePanel(type);
    for (const char* button : {"BtnFishTank", "BtnFish", "BtnStore", "BtnLeaderBoard"})
        if (engine::Transform* on = transform()->Find(std::string(kList) + button + "/On"))
            on->gameObject()->SetActive(false);
    PanelButtons::SetActive(startGameTrans ? startGameTrans->gameObject() : nullptr, false);
    PanelButtons::SetActive(backHomeTrans ? backHomeTrans->gameObject() : nullptr, true);
    ShowCoinShopRedDot();
    ShowFishShopRedDot();
    HideRareFishTips();
    HideFishFullTips();
}

void HomeFuncBarUI::MarkOn(const char* button) {
    if (engine::Transform* off = transform()->Find(std::string(kList) + button + "/Off"))
        off->gameObject()->SetActive(false);
    if (engine::Transform* on = transform()->Find(std::string(kList) + button + "/On"))
        on->gameObject()->SetActive(true);
}

void HomeFuncBarUI::OnBtnFishTankClick() {
    HideAllPanel();
    OpenPanel(UIPanelType::FishTank);
    MarkOn("BtnFishTank");
}

void HomeFuncBarUI::OnBtnFishClick() {
    HideAllTopImg();
    HideAllPanel();
    OpenPanel(UIPanelType::FishCard);
    MarkOn("BtnFish");
}

void HomeFuncBarUI::OnBtnLeaderBoardClick() {
    UIManager& ui = UIManager::Instance();
    if (UIBase* daily = ui.GetUI(UIPanelType::DailyChallenge, false); daily && daily->gameObject()->activeSelf())
        return;
    engine::Messenger::Broadcast(HomeEvent::ClickLeaderBoardBtn);
    HideAllTopImg();
    HideAllPanel();
    OpenPanel(UIPanelType::LeaderBoard);
    MarkOn("BtnLeaderBoard");
}

void HomeFuncBarUI::OnBtnStoreClick() {
    UIManager& ui = UIManager::Instance();
    if (UIBase* shop = ui.GetUI(UIPanelType::Shop, false); shop && shop->gameObject()->activeSelf()) return;
    ShowStore("shop_btn");
}

void HomeFuncBarUI::ShowStore(const std::string& reason) {
    HideAllPanel();
    const Params params{std::string(reason)};
    OpenPanel(UIPanelType::Shop, &params);
    MarkOn("BtnStore");
}

void HomeFuncBarUI::OnBtnSettingClick() { OpenPanel(UIPanelType::Setting); }

void HomeFuncBarUI::OnBtnChallengeClick() {
    UIManager& ui = UIManager::Instance();
    if (UIBase* daily = ui.GetUI(UIPanelType::DailyChallenge, false); daily && daily->gameObject()->activeSelf())
        return;
    OpenPanel(UIPanelType::DailyChallenge);
}

void HomeFuncBarUI::OnBtnDailyChallengeHelpClick() { OpenPanel(UIPanelType::DailyChallengeHelp); }
void HomeFuncBarUI::OnKeyBtnClick() { OpenPanel(UIPanelType::EarnKeyHelp); }
void HomeFuncBarUI::OnCardStyleBtnClick() { OpenPanel(UIPanelType::CardStyle); }

void HomeFuncBarUI::OnBtnCoinStoreClick() {
    switch (mTopState) {
        case eTopState::fishShop:
        case eTopState::coinShop: HidePanel(UIPanelType::Shop); break;
        case eTopState::coinShopWithClose:
            HidePanel(UIPanelType::Shop);
            ShowBottom(true, true);
            break;
        default: break;
    }
}

void HomeFuncBarUI::ShowCoinStoreWnd(const std::string& param) {
    ShowBottom(false, false);
    HideAllTopImg();
    const Params params{std::string(param)};
    OpenPanel(UIPanelType::Shop, &params);
    mTopState = eTopState::coinShopWithClose;
}

void HomeFuncBarUI::HideAllUI() {
    for (UIPanelType type :
         {UIPanelType::FishTank, UIPanelType::Shop, UIPanelType::FishAtlas, UIPanelType::DailyChallenge})
        HidePanel(type);
}

// --- counters and flight targets ---

void HomeFuncBarUI::UpdateKeyText() {
    keyNum = ClientManager::HasInstance() ? ClientManager::Instance().unlockFishData.keyNum : 0;
    if (engine::Text* t = keyNumText.Get()) t->text = std::to_string(keyNum);
}

void HomeFuncBarUI::AddKey(int num) {
    // Counts up to the saved keys, never past them (a bar prepared after the keys were
    // saved already shows them).
    const int saved = ClientManager::HasInstance() ? ClientManager::Instance().unlockFishData.keyNum : keyNum + num;
    keyNum = std::min(keyNum + num, saved);
    if (engine::Text* t = keyNumText.Get()) t->text = std::to_string(keyNum);
    if (engine::StateAnimator* anim = keyTransAnimator.Get()) {
        anim->ResetTrigger("Pressed");
        anim->SetTrigger("Pressed");
    }
    if (engine::Transform* holder = keyEffectTrans.Get())
        Helper::CreateEffect("eff_UIprize_target2", holder, PositionOf(keyImg.Get(), holder), 2);
}

void HomeFuncBarUI::RefreshCoin() {
    engine::Text* text = txtCoin.Get();
    if (!text) return;
    // Before start-up has set the shown count the bar shows the balance.
    int shown = CoinBar::coinNum;
    if (shown < 0 && ClientManager::HasInstance())
        shown = static_cast<int>(std::floor(ClientManager::Instance().mUserData.Coin));
    text->text = std::to_string(shown);
}

void HomeFuncBarUI::CoinChangeAnim() {
    if (engine::Transform* holder = CoinTrans ? CoinTrans->Find("Button/Bar/Effect") : nullptr)
        Helper::CreateEffect("eff_UIprize_target1", holder, GetCoinTrans(), 2);
    if (engine::StateAnimator* anim =
            CoinTrans ? CoinTrans->gameObject()->GetComponent<engine::StateAnimator>() : nullptr) {
        anim->ResetTrigger("Pressed");
        anim->SetTrigger("Pressed");
    }
}

void HomeFuncBarUI::CoinChangeAnim(int /*num*/, float /*timer*/, bool /*isAD*/) {
    CoinBar* bar = coinBar.Get();
    if (!bar) {
        RefreshCoin();
        return;
    }
    // A burst made while no home flights run: the bar does not count the arrivals, so
    // it takes the credited balance at the first arrival instead of staying behind.
    if (UIManager::Instance().flyAnimUIPanel != bar->PanelType()) bar->UpdateCoin(ItemType::coin);
}

void HomeFuncBarUI::GetItemAnim(ItemType itemType, int num) {
    switch (itemType) {
        case ItemType::coin:
            if (CoinBar* bar = coinBar.Get()) bar->AddCoin(num);
            break;
        case ItemType::key: AddKey(num); break;
        case ItemType::building:
        case ItemType::scene: {
            if (engine::Transform* anim = transform()->Find(std::string(kList) + "BtnFishTank/Anim"))
                if (auto* a = anim->gameObject()->GetComponent<engine::StateAnimator>()) a->SetTrigger("Active");
            if (engine::Transform* holder = fishtankEffectTrans.Get())
                Helper::CreateEffect("eff_UIprize_target3", holder, holder->position(), 1);
            break;
        }
        case ItemType::hint:
        case ItemType::back: GetPropAnim(); break;
        case ItemType::doublescore:
            GetDoubleScoreAnim();
            if (hooks.addDoubleScoreTime) hooks.addDoubleScoreTime();
            break;
        default: break;
    }
}

void HomeFuncBarUI::GetItemAnimOnce(ItemType itemType, int num) {
    if (itemType == ItemType::coin)
        if (CoinBar* bar = coinBar.Get()) bar->AddCoinOnce(num);
}

void HomeFuncBarUI::ClearEffect() {
    if (CoinBar* bar = coinBar.Get()) bar->ClearEffect();
    for (engine::Transform* holder : {keyEffectTrans.Get(), fishtankEffectTrans.Get(), startGameEffectTrans.Get()})
        if (holder) Helper::DestroyChildren(holder);
}

engine::Vector3 HomeFuncBarUI::GetCoinPos() const {
    if (const CoinBar* bar = coinBar.Get()) return bar->GetIconPos();
    return GetCoinTrans();
}

engine::Vector3 HomeFuncBarUI::GetCoinTrans() const { return PositionOf(imgCoin.Get(), transform()); }

engine::Vector3 HomeFuncBarUI::GetKeyPos() const { return PositionOf(keyImg.Get(), transform()); }

engine::Vector3 HomeFuncBarUI::GetHomeBtnPos() const {
    engine::Transform* button = startGameButton ? startGameButton->transform() : nullptr;
    return PositionOf(button, transform());
}
