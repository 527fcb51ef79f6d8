/*
 * Drives dialogs, a button that chains them and the action queue behind it, and checks the order
 * of states, hooks and callbacks. The tests build dialogs with the fixture's factory, which points
 * them all at one log, so the log gives the order across dialogs as well as within one. What a
 * Show or Close does not settle inside the call settles while the harness advances frames. The
 * last two tests go through the single UIActionManager instance and check that its queue stops
 * running.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "framework/uilib/UIActionComponents.h"
#include "framework/uilib/UIActionManager.h"
#include "framework/uilib/UIDialog.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace QuorlyGame;
using RS = UIDialog::ReadyState;
using AT = UIAction::ActionType;

namespace {

// A dialog that writes its hooks and callbacks into a shared log.
struct LoggedDialog : UIFloatDialog {
    // Set this before the first hook runs: Add dereferences it without a check.
    std::vector<std::string>* log = nullptr;
    void Add(const std::string& s) { log->push_back(gameObject()->name() + "." + s); }
    void BeforeShow() override { Add("BeforeShow"), UIFloatDialog::BeforeShow(); }
    void AfterShow() override { Add("AfterShow"); }
    void BeforeClose() override { Add("BeforeClose"); }
    void AfterClose() override { Add("AfterClose"), UIFloatDialog::AfterClose(); }
};

struct Dialogs : ::testing::Test {
    uitest::Harness h;
    engine::GameObject* canvas = uitest::MakeCanvas();
    std::vector<std::string> log;
    // A negative animSeconds, the default, gives a dialog without an animator; zero or more adds
    // one whose "Open" and "Close" states both last that long.
    LoggedDialog* Make(const std::string& name, float animSeconds = -1) {
        engine::GameObject* go = uitest::Node(name, canvas->transform(), {0, 0}, {200, 200});
        auto* d = go->AddComponent<LoggedDialog>();
        d->log = &log;
        // Off here so that the back key matters only in the test that turns it on.
        d->escape = false;
        d->afterShowCallback = [this, d] { log.push_back(d->gameObject()->name() + ".shown"); };
        d->afterCloseCallback = [this, d] { log.push_back(d->gameObject()->name() + ".closed"); };
        if (animSeconds >= 0) {
            auto* a = go->AddComponent<engine::StateAnimator>();
            a->states = {{"Open", animSeconds}, {"Close", animSeconds}};
            d->anim = a;
        }
        // Hidden once everything is wired, so a test starts from an inactive dialog.
        go->SetActive(false);
        return d;
    }
};

}  // namespace

TEST_F(Dialogs, WithoutAnAnimatorShowSettlesInsideTheCallAndCloseOneFrameLater) {
    LoggedDialog* d = Make("A");
    engine::LogCapture capture;
    d->Show(true);
    EXPECT_EQ(d->state, RS::IDLE);
    EXPECT_TRUE(d->GetDialogActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"A.BeforeShow", "A.AfterShow", "A.shown"}));
    EXPECT_TRUE(capture.Contains("A:READY") && capture.Contains("A:OPEN_ANIM_START") &&
                capture.Contains("A:OPEN_ANIM_COMPLETE") && capture.Contains("A:IDLE"));
    log.clear();
    d->Close(true);
    // Even with no animation to play, the close stops here until a frame passes; AfterClose and
    // its callback have not run yet.
    EXPECT_EQ(d->state, RS::CLOSE_ANIM_START);
    EXPECT_EQ(log, std::vector<std::string>{"A.BeforeClose"});
    h.Frame();
    EXPECT_EQ(d->state, RS::IDLE);
    EXPECT_FALSE(d->GetDialogActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"A.BeforeClose", "A.AfterClose", "A.closed"}));
    // A change to the state it is in: logged, nothing else.
    capture.Clear();
    d->ChangeReadyState(RS::IDLE, true);
    EXPECT_TRUE(capture.Contains("A:IDLE"));
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Dialogs, TheOpenAnimationPlaysToItsEndBeforeTheDialogSettles) {
    LoggedDialog* d = Make("B", 0.3f);
    d->Show(true);
    EXPECT_EQ(d->state, RS::OPEN_ANIM_PLAYING);
    h.Seconds(0.2);
    EXPECT_NE(d->state, RS::IDLE);
    // This makes 0.4 s in all, past the 0.3 s of "Open"; the check at 0.2 s fell inside it.
    h.Seconds(0.2);
    EXPECT_EQ(d->state, RS::IDLE);
    // Without the animation (playAnim false) the same dialog opens at once.
    d->gameObject()->SetActive(false);
    // The dialog was hidden directly and not through Close, so the state is set by hand too and
    // the second Show starts from IDLE.
    d->state = RS::IDLE;
    d->Show(false);
    EXPECT_EQ(d->state, RS::IDLE);
}

TEST_F(Dialogs, ClosingAnInactiveDialogWaitsUntilItIsActiveAgain) {
    LoggedDialog* d = Make("C");
    d->Close(true);
    h.Frames(3);
    EXPECT_EQ(d->state, RS::CLOSE_ANIM_START);
    // Activation alone lets the pending close go on, without a second Close, and the close then
    // switches the dialog off again.
    d->gameObject()->SetActive(true);
    h.Frames(2);
    EXPECT_EQ(d->state, RS::IDLE);
    EXPECT_FALSE(d->GetDialogActiveSelf());
}

TEST_F(Dialogs, AFloatDialogClosesOnTheBackKeyAndAnnouncesUnlessSilenced) {
    LoggedDialog* d = Make("F");
    d->escape = true;
    std::vector<std::string> msgs;
    for (const char* m : {"float_dialog_show", "float_dialog_hide"})
        engine::Messenger::AddListener(m, [&msgs, m] { msgs.push_back(m); });
    d->Show(true);
    d->dialogMsg = false;  // silences the next announcement only
    // This close uses up the cleared flag and sends no "float_dialog_hide", so the single one in
    // the list below comes from the second close.
    h.Back();
    h.Frames(2);
    EXPECT_FALSE(d->GetDialogActiveSelf());
    d->Show(true);
    d->Close(true);
    h.Frames(2);
    EXPECT_EQ(msgs, (std::vector<std::string>{"float_dialog_show", "float_dialog_show", "float_dialog_hide"}));
}

TEST_F(Dialogs, ButtonClosesLoadsThenOpensEachAfterThePreviousSettles) {
    LoggedDialog* a = Make("A", 0.2f);
    LoggedDialog* l = Make("L");
    LoggedDialog* b = Make("B", 0.2f);
    // Opened without its animation and then the log is cleared, so only what the tap causes is
    // compared.
    a->Show(false);
    log.clear();
    engine::GameObject* btnGo = uitest::Node("btn", canvas->transform(), {0, -400}, {200, 100}, true);
    auto* btn = btnGo->AddComponent<UIActiveButton>();
    btn->from = {a};
    btn->loading = l;
    btn->to = {b};
    int clicks = 0;
    btn->onClick().AddListener([&] { ++clicks; });
    bool finished = false;
    UIActionManager::Instance().OnQueueComplete([&] { finished = true; });
    h.Tap(uitest::Screen(0, -400));
    // A's close and B's opening take 0.2 s each and L has no animator, so 1.5 s leaves room for
    // the frames between steps.
    h.Seconds(1.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(log, (std::vector<std::string>{"A.BeforeClose", "A.AfterClose", "A.closed", "L.BeforeShow", "L.AfterShow",
                                             "L.shown", "L.BeforeClose", "L.AfterClose", "L.closed", "B.BeforeShow",
                                             "B.AfterShow", "B.shown"}));
    EXPECT_TRUE(b->GetDialogActiveSelf());
    EXPECT_FALSE(UIActionManager::Instance().IsQueueRunning());

    // With nothing configured a click only invokes the event.
    btn->from.clear();
    btn->loading = nullptr;
    btn->to.clear();
    h.Tap(uitest::Screen(0, -400));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(UIActionManager::Instance().IsQueueRunning());
}

TEST_F(Dialogs, QueueOrderAndActionsThatCannotCompleteDoNotStallIt) {
    UIActionManager& m = UIActionManager::Instance();
    engine::GameObject* go = uitest::Node("Status", canvas->transform(), {0, 0}, {10, 10});
    auto* sc = go->AddComponent<UIStatusController>();
    sc->statusConfigs.resize(2);
    LoggedDialog* d = Make("D");
    m.AppendQueue(AT::ANIMATOR_STOP, 1.0f);  // the float form only appends waits
    EXPECT_TRUE(m.queue.empty());

    engine::LogCapture capture;
    auto unknown = std::make_shared<UIAction>();
    unknown->type = static_cast<AT>(42);
    // Only the wait takes time here. The status 5 and the type 42 cannot be carried out; each must
    // be logged and passed over, or the actions behind it would never run.
    m.AppendQueue(sc, AT::STATUS_CHANGE, 1)
        .AppendQueue(sc, AT::STATUS_CHANGE, 5)  // no such entry
        .AppendQueue(unknown, true)
        .AppendQueue(AT::WAIT_FOR_SECONDS, 0.5f)
        .RunQueue();
    m.AppendQueue(d, AT::DIALOG_OPEN, true);
    m.RunQueue();  // already running: the open plays after the others
    // The second RunQueue neither restarts the queue nor starts the new action early: the dialog
    // stays hidden behind the 0.5 s wait.
    EXPECT_FALSE(d->GetDialogActiveSelf());
    h.Seconds(1.5);
    EXPECT_EQ(sc->currentStatus, 1);
    EXPECT_TRUE(d->GetDialogActiveSelf());
    EXPECT_FALSE(m.IsQueueRunning());
    EXPECT_TRUE(capture.Contains("status '5' is not one of the 2 statuses"));
    EXPECT_TRUE(capture.Contains("unknown action type 42"));
    // A status past the entries changes nothing.
    sc->SetStatus(2);
    EXPECT_EQ(sc->currentStatus, 1);
}
