/*
 * Runs a win celebration from the choice of a path to the hand-over to the result screen. Prepare
 * picks a row and makes its template, then ResultAnimHeart reads the points and gathers the cards.
 * Two routines follow: OtherStartAnim flies and fades the cards, while SkipAnimListener waits for
 * the finished flag in WinHooks and cleans up. Setting that flag from elsewhere therefore ends the
 * celebration early. Both routines use the entity's members, so the entity must live until the
 * listener is through.
 */
#include "screens/SolitaireResultAnimBase.h"

#include <string>

#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "data/tables/DataManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/template/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StateAnimator.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/AddDataManager.h"
#include "screens/Card.h"
#include "screens/ResultAnimManager.h"
#include "screens/WinHooks.h"
#include "services/InterstitalController.h"
#include "services/TAEvent.h"
#include "solitaire/cards/CardBase.h"

namespace {
constexpr const char* kPathFolder = "Solitaire/PathEditorData/PathPrefabs/";
int nextUID = 0;
}  // namespace

SolitaireResultAnimBase::SolitaireResultAnimBase() : mUID(++nextUID) {}

SolitaireResultAnimBase::~SolitaireResultAnimBase() = default;

// Counts outside 1 to 3, 0 included, draw from the ids left once preID is dropped. With
// completeDeals 5 and preID 2 the list is {1, 3} and the index comes from Range(0, 2), whose upper
// end must be exclusive to stay inside the list.
int SolitaireResultAnimBase::ChooseID(int completeDeals, int preID) {
    if (completeDeals >= 1 && completeDeals <= 3) return completeDeals;
    std::vector<int> ids;
    for (int id = 1; id <= 3; ++id)
        if (id != preID) ids.push_back(id);
    return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

void SolitaireResultAnimBase::OnDestroy() {
    if (mIsDestroy) return;
    mIsDestroy = true;
    if (engine::GameObject* v = mVisualGo.Get()) engine::GameObject::Destroy(v);
    if (engine::GameObject* g = mGO.Get()) engine::GameObject::Destroy(g);
}

engine::Routine SolitaireResultAnimBase::Init(const ResultAnimationInfo* curInfo, std::function<void(bool)> done) {
    // A background load: the template is there in the next frame.
    co_await engine::Wait::NextFrame();
    const bool ok = Prepare(curInfo);
    if (done) done(ok);
}

bool SolitaireResultAnimBase::Prepare(const ResultAnimationInfo* /*curInfo*/) {
    ResultAnimManager& manager = ResultAnimManager::Instance();
    engine::GameObject* root = engine::GameObject::Create("ResultAnim| uid: " + std::to_string(mUID));
    mGO = root;
    GameController& gc = GameController::Instance();
    engine::Transform* host = gc.ResultAnimPart ? gc.ResultAnimPart->transform() : manager.CardsTrans();
    if (host) root->transform()->SetParent(host, true);
    root->transform()->SetPosition({0, 0, 0});

    const int id = ChooseID(ClientManager::Instance().mGameEventData.completeDeals, manager.preID);
    // Stored before the load, so a path that fails to load also counts as the previous one at the
    // next random choice.
    manager.preID = id;
    mInfo = DataManager::Instance().GetResultAnimInfoByID(id);
    mCardDict = &manager.CardDict();
    CardsTrans = manager.CardsTrans();

    bool ok = false;
    if (!mInfo) {
        engine::Log::Error("ResultAnim: csv/ResultAnimationConfig has no row ", id);
    } else {
        const std::string path = kPathFolder + mInfo->view;
        auto tpl = engine::Template::Load(path);
        engine::GameObject* visual = tpl ? tpl->Instantiate(root->transform()) : nullptr;
        if (!visual) {
            engine::Log::Error("ResultAnim: the path template \"", path, "\" cannot be made");
        } else {
            mVisualGo = visual;
            ok = true;
        }
    }
    // The local reset replaces the world position set above, leaving the root on its host's origin
    // at scale 1. ResultAnimHeart reads the points' world positions afterwards, so they include
    // this placement.
    root->transform()->SetLocalScale({1, 1, 1});
    root->transform()->SetLocalPosition({0, 0, 0});
    return ok;
}

void SolitaireResultAnimBase::DOComplete() {
    ResultAnimManager& manager = ResultAnimManager::Instance();
    manager.mIsResultAnimPlay = false;
    // Nothing of the celebration goes on behind the result flow: a deal dealt soon after
    // must not have its cards flown or faded by the old timeline.
    manager.StopCelebration();
    UIManager::Instance().HideAllGameWnd();
    // The callback captures nothing and so does not depend on the entity, whose objects
    // SkipAnimListener removes right after DOComplete returns.
    InterstitalController::Instance().Wait([] {
        QuorlyGame::TAEvent::SendEvent("ad_exposure", {{"ad_scene", "level"}});
        UIManager& ui = UIManager::Instance();
        const bool daily =
            SolitaireMarlune::DataStatistics::Instance().lastPlayLevelType() == QuorlyGame::Define::LevelType::DAILY;
        // A daily deal goes back to the calendar while its challenge is unfinished; otherwise the
        // result screen follows.
        if (!daily || Helper::GetChallengeStateIsFinish()) {
            ui.Show(UIPanelType::Result);
        } else if (ui.GetUI(UIPanelType::DailyChallenge, true)) {
            ui.Show(UIPanelType::DailyChallenge, UIBase::Params{false});
        } else {
            // Without the calendar the result screen follows at once.
            ui.Show(UIPanelType::Result);
        }
    });
}

// ---------------------------------------------------------------------------

engine::Routine ResultAnimHeart::Init(const ResultAnimationInfo* curInfo, std::function<void(bool)> done) {
    co_await engine::Wait::NextFrame();
    bool loaded = Prepare(curInfo);
    ResultAnimManager& manager = ResultAnimManager::Instance();
    auto points = std::make_shared<std::vector<engine::Vector3>>();
    if (loaded) {
        engine::Transform* list = mVisualGo ? mVisualGo->transform()->Find("PathPoints") : nullptr;
        // World positions are copied in child order, so the flight does not need the template's
        // objects. A missing PathPoints child leaves the list empty and fails just as a child
        // without points does.
        if (list)
            for (int i = 0; i < list->childCount(); ++i) points->push_back(list->GetChild(i)->position());
        if (points->empty()) {
            engine::Log::Error("ResultAnim: the path template \"", mInfo ? mInfo->view : "", "\" has no points");
            loaded = false;
        }
    }
    mTargetPosArr = points;
    cards.clear();
    if (loaded && mCardDict) {
        for (auto& [key, ref] : *mCardDict) {
            (void)key;
            SolitaireMarlune::CardBase* card = ref.Get();
            if (!card) continue;
            if (card->anim && card->anim->HasState("front")) card->anim->Play("front");
            auto* motion = card->GetComponent<SolitaireMarlune::Card>();
            if (!motion) motion = card->gameObject()->AddComponent<SolitaireMarlune::Card>();
            cards.emplace_back(motion);
        }
    }
    mOneIndex = mInfo ? PathStep(mInfo->id) : 1;
    if (done) done(loaded);
    // The listener starts on the failure path too, as it is what calls DOComplete once the flag is
    // set.
    engine::Routines::Start(&manager, SkipAnimListener(), "celebration");
    if (loaded) {
        engine::Routines::Start(&manager, OtherStartAnim(), "timeline");
    } else {
        // No path to fly: the celebration ends at once and the result flow follows.
        WinHooks::Get().SetAnimFinished(true);
    }
}

engine::Routine ResultAnimHeart::OtherStartAnim() {
    ResultAnimManager& manager = ResultAnimManager::Instance();
    WinHooks& hooks = WinHooks::Get();
    hooks.SetAnimFinished(false);
    hooks.SetSkipAnimBtn(true);
    co_await engine::Wait::Seconds(0.16f);
    // The manager is given the address of cards, so the list must stay in place until the call
    // with nullptr below.
    manager.SetCardAnimStart(true, &cards);
    mFlyGapTimer = manager.flyToPosGapTimer;
    const int n = static_cast<int>(mTargetPosArr->size());
    int index = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Integer division: 208 points with step 2 give 208 / 52 + 2 * 2 = 8, so the cards take
        // off to 0, 8, 16 and on to 408 for the 52nd, past the path's end. A destroyed card still
        // uses up its index, which keeps the spacing of the others.
        if (i > 0) index += n / 52 + 2 * mOneIndex;
        if (SolitaireMarlune::Card* c = cards[i].Get())
            c->FlyToPos(index, mOneIndex, manager.flyToPosTimer, mTargetPosArr, 0.016f, static_cast<int>(i),
                        mFlyGapTimer);
    }
    // Counted before this win is booked: 0 on the first won deal.
    const bool firstWin =
        ClientManager::Instance().mGameEventData.completeDeals == 0 &&
        SolitaireMarlune::DataStatistics::Instance().lastPlayLevelType() != QuorlyGame::Define::LevelType::DAILY;
    co_await engine::Wait::Seconds(mFlyGapTimer * 52);
    co_await engine::Wait::Seconds(manager.rotateTimer);
    if (firstWin && hooks.firstWinKey) {
        // The key's flight starts a little after the cards have flown, and runs on its own
        // once the celebration ends.
        engine::Routines::Start(nullptr, []() -> engine::Routine {
            // The lambda object is gone once the statement ends, while the routine still waits. A
            // capture would dangle, so the hook is fetched and tested again after the wait.
            co_await engine::Wait::Seconds(0.6);
            if (const auto& key = WinHooks::Get().firstWinKey) key();
        }());
    }
    // The loop is suspended between cards while it walks the manager's list, so entries must not
    // be added or removed meanwhile. A missing card still costs its gap.
    for (auto& [key, ref] : manager.CardDict()) {
        (void)key;
        SolitaireMarlune::CardBase* card = ref.Get();
        if (engine::CanvasGroup* group = card ? card->canvasGroup() : nullptr) {
            // The getter and setter hold a raw pointer; the link reports through a weak reference
            // whether the group is still alive.
            engine::Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f,
                              manager.cardFadeTimer)
                .SetTarget(group)
                .SetLink([alive = engine::WeakRef<engine::CanvasGroup>(group)] { return static_cast<bool>(alive); });
        }
        co_await engine::Wait::Seconds(manager.cardFadeGapTimer);
    }
    // The last fade began one gap ago, so only its rest is waited for: a fade of 0.5 s with a gap
    // of 0.1 s leaves 0.4 s.
    co_await engine::Wait::Seconds(manager.cardFadeTimer - manager.cardFadeGapTimer);
    for (auto& ref : cards)
        if (SolitaireMarlune::Card* c = ref.Get()) c->Release();
    manager.SetCardAnimStart(false, nullptr);
    hooks.SetSkipAnimBtn(false);
    if (!hooks.AnimFinished()) hooks.SetAnimFinished(true);
}

engine::Routine ResultAnimHeart::SkipAnimListener() {
    WinHooks& hooks = WinHooks::Get();
    while (true) {
        // The wait comes before the first test: this routine is started ahead of OtherStartAnim,
        // which clears the flag, and a test made at once could read a true left by an earlier
        // celebration.
        co_await engine::Wait::EndOfFrame();
        if (hooks.AnimFinished()) break;
    }
    hooks.SetSkipAnimBtn(false);
    engine::AudioManager::Get().StopSound("CardAnimation");
    DOComplete();
    OnDestroy();
}

void ResultAnimHeart::OnDestroy() { SolitaireResultAnimBase::OnDestroy(); }
