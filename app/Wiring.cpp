#include "app/Wiring.h"
#include "app/HomeBarParts.h"

#include "aquarium/BehaviorManager.h"
#include "aquarium/FishBase.h"
#include "aquarium/FishEatFlag.h"
#include "aquarium/FishFoodBase.h"
#include "aquarium/FishMoveRuleManager.h"
#include "aquarium/TalkManager.h"
#include "aquarium/FishGuide.h"
#include "collection/FishBoxMananger.h"
#include "aquarium/TankSpawner.h"
#include "aquarium/FishTouchFlag.h"
#include "collection/EarnKeyHelpUI.h"
#include "collection/GameFishUnlock.h"
#include "collection/UnlockFishMananger.h"
#include "home/HomeUnlockCalls.h"
#include "data/AnalyticsCalls.h"
#include "data/GameEvent.h"
#include "data/records/ClientHooks.h"
#include "data/records/ClientManager.h"
#include "devtools/GMTool.h"
#include "events/ActivityManager.h"
#include "events/AdditionalPropManager.h"
#include "events/EventComponents.h"
#include "effects/HelperCoinFall.h"
#include "effects/HelperItemGetAnim.h"
#include "effects/HelperPopWnd.h"
#include "effects/HelperTips.h"
#include "engine/core/Seam.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/net/Http.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StateAnimator.h"
#include "framework/GameController.h"
#include "framework/widgets/FlyItemAnim.h"
#include "data/tables/DataManager.h"
#include "effects/CoinBar.h"
#include "events/ShopUI.h"
#include "framework/HelperScreen.h"
#include "framework/IBGCamera.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "home/HomeUI.h"
#include "home/HowToPlayUI.h"
#include "screens/GameScreenCalls.h"
#include "screens/GameUI.h"
#include "screens/GuideController.h"
#include "screens/ResultAnimManager.h"
#include "screens/UIAutoComplete.h"
#include "screens/WinHooks.h"
#include "services/AdInit.h"
#include "services/AdSdk.h"
#include "services/SdkDialogs.h"
#include "services/FirebaseManager.h"
#include "services/TAEvent.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/control/TotalStats.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/moves/MoveRule.h"
#include "solitaire/control/GameScreenParts.h"

namespace {

void WirePanels() {
    UIManager::Hooks& hooks = UIManager::hooks;
    hooks.panelMade = [](UIPanelType ui, UIBase* panel) {
        UIManager& manager = UIManager::Instance();
        if (ui == UIPanelType::Game) manager.gameUI = dynamic_cast<GameUI*>(panel);
        if (ui == UIPanelType::HomeFuncBar) manager.homeFuncBarUI = dynamic_cast<HomeFuncBarUI*>(panel);
        if (ui == UIPanelType::Home) manager.homeUI = dynamic_cast<HomeUI*>(panel);
    };
    // The tank takes its home state before the home panels show.
    hooks.enteringHome = [] { BehaviorManager::Instance().SetState(1001, {}); };
    hooks.enteredHome = [] {
        Helper::AutoOpenStartPopWnd();
        if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) bar->CheckLevelUpBehavior();
        BehaviorManager::Instance().ToFishBehavior();
    };
    // The home fades of a tank switch work on the two home panels' objects and their
    // canvas groups (when they carry one); the panels have no intro animators yet.
    Helper::homeFadeParts = [] {
        Helper::HomeFadeParts parts;
        UIManager& manager = UIManager::Instance();
        if (HomeUI* home = manager.homeUI.Get()) {
            parts.homeUI = home->gameObject();
            parts.homeCanvasGroup = home->GetComponent<engine::CanvasGroup>();
        }
        if (HomeFuncBarUI* bar = manager.homeFuncBarUI.Get()) {
            parts.funcBar = bar->gameObject();
            parts.canvasGroup = bar->GetComponent<engine::CanvasGroup>();
        }
        return parts;
    };
}

// The tank's calls into the home overlay and the gift boxes.
void WireFeeding() {
    // The talk lines the director asks for (a full fish's line, the idle moods).
    BehaviorManager::hooks.startTalk = [](int scene, FishBase* fish, std::function<void()> done) {
        TalkManager::Instance().StartTalk(static_cast<TalkScene>(scene), fish, std::move(done));
    };
    // With the developer flag on, a tapped fish drops a coin where it is.
    FishTouchFlag::developerTap = [](engine::Vector3 at) {
        if (GMTool::Instance().GMTest) Helper::FallCoin(at);
    };
    BehaviorManager::hooks.showHomeBottom = [] {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        if (!bar) return false;
        bar->ShowBottom(true, true);
        return true;
    };
    FishFoodBase::hooks.feedingDone = [] {
        if (HomeUI* home = UIManager::Instance().homeUI.Get()) home->mIsFeeding = false;
    };
    FishEatFlag::hooks.takeFlyGift = [] {
        FishBoxMananger& boxes = FishBoxMananger::Instance();
        if (!boxes.flyGift) return false;
        boxes.flyGift = false;
        return true;
    };
    FishEatFlag::hooks.showFeedButton = [] {
        if (HomeUI* home = UIManager::Instance().homeUI.Get()) home->ShowFeedButton();
    };
}

// The guide fish's tours point at the home overlay's and the home bar's buttons.
void WireTours() {
    FishGuide::Hooks& hooks = FishGuide::hooks;
    hooks.feedBtnGuide = []() -> engine::Transform* {
        HomeUI* home = UIManager::Instance().homeUI.Get();
        return home ? home->feedBtnGuide.Get() : nullptr;
    };
    hooks.homeBtnGuideTrans = []() -> engine::Transform* {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        return bar ? bar->homeBtnGuideTrans.Get() : nullptr;
    };
    hooks.leaderBoardBtnGuideTrans = []() -> engine::Transform* {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        return bar ? bar->leaderBoardBtnGuideTrans.Get() : nullptr;
    };
    hooks.sceneBtnGuideTrans = []() -> engine::Transform* {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        return bar ? bar->sceneBtnGuideTrans.Get() : nullptr;
    };
    hooks.showFeedButton = [] {
        if (HomeUI* home = UIManager::Instance().homeUI.Get()) home->ShowFeedButton();
    };
    hooks.activateFeedIcon = [] {
        if (HomeUI* home = UIManager::Instance().homeUI.Get())
            if (engine::StateAnimator* anim = home->animBtnFeedIcon.Get()) anim->SetTrigger("activite");
    };
    hooks.showHomeEffect = [](bool on) {
        if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) bar->ShowHomeEffect(on);
    };
    hooks.startButton = []() -> engine::GameObject* {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        engine::Transform* start = bar ? bar->btnHomeTrans.Get() : nullptr;
        return start ? start->gameObject() : nullptr;
    };
    BehaviorManager::Hooks& director = BehaviorManager::hooks;
    director.playCardGuide = [](FishBase* fish, int type) {
        if (FishGuide* guide = fish->fishGuide()) guide->SetPlayCardGuide(type);
    };
    director.eatGuide = [](FishBase* fish) {
        if (FishGuide* guide = fish->fishGuide()) guide->SetEatGuide();
    };
    director.leaderBoardGuide = [](FishBase* fish) {
        if (FishGuide* guide = fish->fishGuide()) guide->SetLeaderBoardGuide();
    };
    director.checkSceneGuide = [](FishBase* fish) {
        if (FishGuide* guide = fish->fishGuide()) guide->SetCheckSceneGuide();
    };
}

void WireController() {
    GameController::Hooks& hooks = GameController::hooks;
    hooks.resultAnimTrans = []() -> engine::Transform* {
        GameUI* game = UIManager::Instance().gameUI.Get();
        return game ? game->resultAnimTrans.Get() : nullptr;
    };
    hooks.canOpenPause = [] {
        GameUI* game = UIManager::Instance().gameUI.Get();
        return game && game->GetIsCanOpenPause();
    };
    hooks.hideBanner = [] { QuorlySDK::AdSdk::Instance().HideBanner(); };
    hooks.bannerHideEvent = [](const std::string& source) { QuorlyGame::TAEvent::SendBannerHideEvent(source); };
}

// The analytics senders: the game data's reports go to them, and they read the deal in
// play from the card game.
void WireAnalytics() {
    using QuorlyGame::TAEvent;
    AnalyticsCalls& calls = AnalyticsCalls::Get();
    calls.sendEvent = [](const std::string& name, nlohmann::ordered_json props) {
        TAEvent::SendEvent(name, std::move(props));
    };
    calls.sendUserProps = [](QuorlyGame::TAEventType type, const std::string& key, nlohmann::ordered_json value) {
        TAEvent::SendUserProps(type, key, std::move(value));
    };
    calls.buyFishfoodEvent = [] { FirebaseManager::SendBuyFishfoodEvent(); };
    TAEvent::Hooks& hooks = TAEvent::hooks;
    hooks.deal = []() -> std::optional<TAEvent::DealInfo> {
        if (!SolitaireMarlune::GamePlayControl::HasInstance()) return std::nullopt;
        auto round = SolitaireMarlune::GamePlayControl::Instance().GetCurrentRound();
        if (!round) return std::nullopt;
        auto& gm = Assets::Scripts::Game::Logic::GameManager::Instance();
        const auto& data = gm.GameData();
        return TAEvent::DealInfo{round->roundId, data.reason,      data.haveUndoTimes, data.haveHintTimes,
                                 data.moveNum,   gm.GetDuration(), data.deadTimes,     data.wands};
    };
    hooks.unsolveCards = [] {
        int n = 0;
        for (SolitaireMarlune::CardAnchor* column : SolitaireMarlune::MoveRule::Instance().GetCardAnchor())
            if (column)
                for (SolitaireMarlune::CardBase* card : column->cardStack)
                    if (card && !card->flip) ++n;
        return n;
    };
    hooks.layoutData = []() -> std::string {
        if (!SolitaireMarlune::GamePlayControl::HasInstance()) return {};
        return SolitaireMarlune::GamePlayControl::Instance().GetGameLayoutData();
    };
    hooks.noMoveLeft = [] {
        if (!SolitaireMarlune::GamePlayControl::HasInstance()) return false;
        return !SolitaireMarlune::GamePlayControl::Instance().ShowSmartMoveHint(false, true);
    };
    hooks.gamesWon = [] { return SolitaireMarlune::TotalStats::Instance().GetTotalStats().gameWon; };
}

// The card game's calls into the game screen.
void WireGameScreen() {
    GameScreenHooks& hooks = GameScreenHooks::Get();
    hooks.makeAutoComplete = [](engine::GameObject* go) -> AutoCompletePrompt* {
        return go->AddComponent<UIAutoComplete>();
    };
    hooks.initResultAnim = [] { ResultAnimManager::Instance().Init(); };
    hooks.addActivityScore = [](double score) { ActivityManager::Instance().AddActivityScore(score); };
    hooks.playResultAnim = [] {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->mIsCanOpenPause = false;
        ResultAnimManager::Instance().PlayResultAnim();
    };
    hooks.resultAnimPlaying = [] { return ResultAnimManager::Instance().mIsResultAnimPlay; };
    hooks.doingGuide = [] { return GuideController::Instance().doingGuide; };
    WinHooks& win = WinHooks::Get();
    win.addKey = [](int num) { UnlockFishMananger::Instance().AddKey(num); };
    HomeUnlockCalls::Get().unlock = [] { return UnlockFishMananger::Instance().Unlock(); };
    HomeUnlockCalls::Get().cagedFishId = [] { return UnlockFishMananger::Instance().curSaveID; };
    EarnKeyHelpUI::playCard = [] {
        if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) bar->OnBtnHomeClick(0);
    };
    win.fishState = [](int state, int arg) { BehaviorManager::Instance().SetState(state, {arg}); };
    win.setSkipAnimBtn = [](bool show) {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->SetSkipAnimBtn(show);
    };
    // Without a game screen there is nothing to watch: the celebration counts as finished.
    win.animFinished = [] {
        GameUI* ui = UIManager::Instance().gameUI.Get();
        return !ui || ui->AnimFinished();
    };
    win.setAnimFinished = [](bool finished) {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->SetAnimFinished(finished);
    };
    hooks.gamePanel = []() -> engine::Transform* {
        GameUI* ui = UIManager::Instance().gameUI.Get();
        return ui ? ui->transform() : nullptr;
    };

    // The game screen's calls into the tank, the home overlay and the rules window.
    GameUIHooks& game = GameUIHooks::Get();
    game.directorState = [](int state) { BehaviorManager::Instance().SetState(state, {}); };
    // The rules window: opened by the player (type 1) or by the first deal itself (type 0).
    game.showHowToPlay = [](int type) {
        UIManager& ui = UIManager::Instance();
        if (auto* rules = dynamic_cast<HowToPlayUI*>(ui.GetUI(UIPanelType::HowToPlay, true))) rules->type = type;
        ui.Show(UIPanelType::HowToPlay);
    };
    game.unlockFishButtonX = []() -> std::optional<float> {
        HomeUI* home = UIManager::Instance().homeUI.Get();
        engine::Button* button = home ? home->btnUnlockFish.Get() : nullptr;
        if (!button) return std::nullopt;
        return button->transform()->position().x;
    };
    game.howToPlayGuideFinished = [] {
        return ClientManager::Instance().guideData.howToPlay == Assets::Scripts::Guide::Data::GuideState::FINISHED;
    };
    // The reward flights' targets on the game screen: the props' buttons and the side coin label.
    auto shopOpen = [] {
        UIBase* shop = UIManager::Instance().GetUI(UIPanelType::Shop, false);
        return shop && shop->gameObject()->activeSelf();
    };
    Helper::flightHooks.gamePropFlyAnim = [shopOpen](const ItemGetAnimInfo& info, Helper::FlyIconTicket ticket) {
        GameUI* ui = UIManager::Instance().gameUI.Get();
        if (!ui || shopOpen()) return Helper::FinishFlyIconAction(EnumName(info.itemType), ticket);
        ui->PropFlyAnim(info, ticket);
    };
    Helper::flightHooks.gameCoinPos = [shopOpen]() -> std::optional<engine::Vector3> {
        GameUI* ui = UIManager::Instance().gameUI.Get();
        if (!ui || shopOpen()) return std::nullopt;
        return ui->GetCoinPos();
    };
    Helper::flightHooks.gameCoinChangeAnim = [](int num, float timer, bool isAD) {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->CoinChangeAnim(num, timer, isAD);
    };
    hooks.playHelpMagic = [](engine::Vector3 at, std::function<void()> aimed) {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->PlayHelpMagic(at, std::move(aimed));
        else if (aimed) aimed();
    };
    hooks.showMenuPart = [](bool show, bool isAnim) {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->ShowMenuPart(show, isAnim);
    };
    hooks.autoPlay = [] {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->AutoPlay();
    };
    hooks.autoPlayStopped = [] {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->AutoPlayStopped();
    };

    // The card-table panels' calls into the game screen and the tank.
    GameScreenCalls& calls = GameScreenCalls::Get();
    calls.fadeWnd = [](bool show) {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->FadeWnd(show);
    };
    calls.showSideLabel = [] {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->ShowSideLabel();
    };
    calls.hideSideLabel = [] {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->HideSideLabel();
    };
    calls.autoPlay = [] {
        if (GameUI* ui = UIManager::Instance().gameUI.Get()) ui->AutoPlay();
    };
    // Leaving a deal for home sends the school away from the centre.
    calls.fishAway = [] { BehaviorManager::Instance().SetState(1002, {0}); };
    calls.unlockFishPoint = [](engine::Vector3& at) {
        HomeUI* home = UIManager::Instance().homeUI.Get();
        engine::Button* button = home ? home->btnUnlockFish.Get() : nullptr;
        if (!button) return false;
        at = button->transform()->position();
        return true;
    };
    // The tank zooms back to rest, then shows the home panels; without the background
    // camera the home panels show at once.
    // The home function bar's panels (the tank list, the shop, the fish atlas, the daily
    // challenge) close when a deal starts.
    game.hideHomeFuncBarPanels = [] {
        UIManager& ui = UIManager::Instance();
        if (HomeFuncBarUI* bar = ui.homeFuncBarUI.Get()) {
            bar->HideAllUI();
            return;
        }
        for (UIPanelType panel :
             {UIPanelType::FishTank, UIPanelType::Shop, UIPanelType::FishAtlas, UIPanelType::DailyChallenge})
            if (ui.GetUI(panel, false)) ui.Hide(panel);
    };
    // The first deal's cage on the game screen. Its intro plays in the tank behind the
    // table while the deal is dealt, so the screen deals at once (false) and the table
    // takes taps throughout. The first win flies the key into it. The coin shop opens
    // with the caller's entry reason.
    game.fishUnlockInit = [](engine::GameObject* button) {
        if (GameFishUnlock* cage = GameFishUnlock::Current()) cage->Init(button ? button->transform() : nullptr);
    };
    game.fishUnlockShow = [] {
        if (GameFishUnlock* cage = GameFishUnlock::Current()) (void)cage->Show();
        return false;
    };
    game.fishUnlockHide = [] {
        if (GameFishUnlock* cage = GameFishUnlock::Current()) cage->Hide();
    };
    WinHooks::Get().firstWinKey = [] {
        if (GameFishUnlock* cage = GameFishUnlock::Current()) cage->ShowKey();
    };
    game.showCoinStore = [](const std::string& reason) { return ShopUI::Open(reason); };
    WinHooks::Get().eventScoreObtained = [] { return ScoreEventParts::ObtainedScore(); };
    // Every level-up checks the weekly event's window again (a player may reach its level).
    ClientHooks::Get().levelUp = [] { ActivityManager::Instance().InitScoreMadness(); };
    ScoreEventHooks::Get().pressStart = [] {
        if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) bar->OnBtnHomeClick(0);
    };
    calls.loadMain = [] {
        if (IBGCamera* background = GameController::Instance().bgCamera.Get()) {
            (void)background->LoadMain(static_cast<int>(UIPanelType::GameMenu));
            return;
        }
        UIManager& ui = UIManager::Instance();
        ui.Show(UIPanelType::Home);
        ui.Show(UIPanelType::HomeFuncBar);
        if (HomeFuncBarUI* bar = ui.homeFuncBarUI.Get()) bar->ShowBottom(true, true);
    };
}

// Stand-in until the fish-event director moves the school between the screens: the game
// screen's show sends the fish out and starts their crossings behind the cards; its hide
// ends the crossings and brings the fish back; at home the depth areas are rebalanced
// every 2 s.
void WireSwimming() {
    // The director runs the depth-area check between its enter and exit codes and ends
    // the in-deal swimming; the game screen starts that swim each time it shows a deal.
    BehaviorManager::hooks.checkArea = [](float dt) { FishMoveRuleManager::Instance().CheckArea(dt); };
    BehaviorManager::hooks.stopGamingMove = [] { FishMoveRuleManager::Instance().StopGamingMove(); };
    GameUIHooks::Get().startGamingMove = [] { FishMoveRuleManager::Instance().StartGamingMove(); };
}

// The score event's double-score booster, which the start button shows while it runs.
// A landed booster card banks its minutes once (the event's own landing listener may
// have done it already: the banked minutes are then 0).
void WireHomeBars() {
    HomeFuncBarUI::hooks.isDoubleScoreOn = [] { return AdditionalPropManager::IsDoubelScoreOn(); };
    HomeFuncBarUI::hooks.addDoubleScoreTime = [] { AdditionalPropManager::AddDoubleScoreTime(); };
}

}  // namespace

// Run-time textures named by an http(s) address are fetched by the engine's HTTP
// client (off the main thread; the request completes on it).
void WireTextureFetch() {
    auto fetch = [](const std::string& url, engine::TextureRequest::Done done) {
        engine::Http::Get(url, [done = std::move(done)](engine::HttpResponse r) {
            if (!r.ok) {
                done(r.error.empty() ? "status " + std::to_string(r.status) : r.error, {});
                return;
            }
            done({}, std::vector<std::uint8_t>(r.body.begin(), r.body.end()));
        });
    };
    engine::TextureRequest::SetFetcher("http", fetch);
    engine::TextureRequest::SetFetcher("https", fetch);
}

// The home counters the reward flights aim at.
void WireRewardFlights() {
    Helper::FlightHooks& hooks = Helper::flightHooks;
    hooks.homeKeyPos = HomeBarPart(&HomeFuncBarUI::keyImg);
    hooks.homeCoinPos = []() -> std::optional<engine::Vector3> {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        if (!bar) return std::nullopt;
        return bar->GetCoinPos();
    };
    hooks.homeCoinTransPos = HomeBarPart(&HomeFuncBarUI::imgCoin);
    // The home counters' count-ups: the coin counter and the feed button's fish food.
    hooks.homeCoinChangeAnim = [](int num, float timer, bool isAD) {
        if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) bar->CoinChangeAnim(num, timer, isAD);
    };
    hooks.homeCoinBump = [] {
        if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) bar->CoinChangeAnim();
    };
    hooks.flyToFoodBtn = [](int, float, bool) {
        if (!UIManager::isInit) return;
        if (HomeUI* home = UIManager::Instance().homeUI.Get()) home->OnFishFeed();
    };
    // The weekly score event's bar on the home overlay.
    hooks.scoreMadnessPointPos = &ScoreEventParts::HomePointPos;
    hooks.scoreMadnessRewardPos = &ScoreEventParts::HomeRewardPos;
    hooks.isCurrentScoreDouble = &ScoreEventParts::IsCurrentScoreDouble;
    hooks.fillRewardFlyIcon = &ScoreEventParts::FillRewardFlyIcon;
    hooks.playScoreRewardEffect = &ScoreEventParts::PlayHomeRewardEffect;
    hooks.feedBtnPos = []() -> std::optional<engine::Vector3> {
        HomeUI* home = UIManager::Instance().homeUI.Get();
        engine::Transform* feed = home ? home->transform()->Find("Content/btnFeed") : nullptr;
        if (!feed) return std::nullopt;
        return feed->position();
    };
}

void WireFramework() {
    WirePanels();
    WireHomeBars();
    WireRewardFlights();
    TankSpawner::Wire();
    ClientManager::Instance().aquariumHooks.RefreshFeedButton = [] {
        if (!UIManager::isInit) return;
        if (HomeUI* home = UIManager::Instance().homeUI.Get()) home->OnFishFeed();
    };
    // A fish that asked for a companion starts its chat with the new fish.
    ClientManager::Instance().aquariumHooks.OnFishBought = [](const std::string& newFishUid) {
        BehaviorManager& director = BehaviorManager::Instance();
        if (!director.mGuideBuyFishID.empty()) director.SetState(3002, {director.mGuideBuyFishID, newFishUid});
    };
    FlyItemAnim::keyCount = [] { return ClientManager::Instance().unlockFishData.keyNum; };
    DataManager::SetShownCoins = [](int coins) { CoinBar::coinNum = coins; };
    WireController();
    WireFeeding();
    WireTours();
    WireGameScreen();
    WireSwimming();
    WireTextureFetch();
    WireDailyChallenge();
    // The SDK's dialogs ask the mediation whether the promotion may show and how often the
    // rating prompt comes; the ad start-up offers consent through the real dialog.
    QuorlySDK::RateController::isShowSelfAd = [] { return QuorlySDK::AdSdk::Instance().IsShowSelfAd(); };
    QuorlySDK::UIQuitWindow::sentToBack = [] { QuorlySDK::AdSdk::Instance().SentToBack(); };
    QuorlySDK::RateController::ratePopTimes = [] { return QuorlySDK::AdSdk::Instance().GetRatePopTimes(); };
    QuorlySDK::DataGDPRConfirm::showPrompt = [] { QuorlySDK::UIGDPRConfirmDialog::OfferIfDue(AdInit::uiRoot); };
    WireAnalytics();
    Helper::coinIcon = []() -> engine::Transform* {
        HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get();
        return bar ? bar->imgCoin.Get() : nullptr;
    };
}

std::vector<std::string> UnpluggedSeams() {
    // Every hook set of the lower floors exists before the list is read (most are made
    // on first use).
    (void)GameScreenCalls::Get();
    (void)GameScreenHooks::Get();
    (void)GameUIHooks::Get();
    (void)WinHooks::Get();
    (void)AnalyticsCalls::Get();
    return engine::Seams::Unplugged();
}

bool CheckSeams() {
    const std::vector<std::string> empty = UnpluggedSeams();
    if (empty.empty()) return true;
    std::string names;
    for (const std::string& n : empty) names += (names.empty() ? "" : ", ") + n;
    engine::Log::Error("Seams left empty by the composition root: " + names);
    return false;
}
