// The SDK's dialogs headless: the show/close machine runs each sequence once however
// often it is asked; the rating dialog's stars (three rate without the store, five open
// the store page) and the prompt's interval; the quit window; the consent dialog offered
// once, after the watchdog's answer, with its answer saved in the record's format.
#include "services/SdkDialogs.h"

#include <vector>

#include "engine/platform/Native.h"
#include "engine/singleton/Singleton.h"
#include "services/GameSaveData.h"
#include "services/WatchDog.h"
#include "tests/services/SdkFixture.h"

namespace {

using QuorlySDK::DataGDPRConfirm;
using QuorlySDK::RateController;
using QuorlySDK::UIDialog;

class SdkDialogs : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        engine::Native::SetUrlOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::Native::SetUrlOpener(nullptr);
        RateController::isShowSelfAd = nullptr;
        RateController::ratePopTimes = nullptr;
        QuorlySDK::UIQuitWindow::sentToBack = nullptr;
        SdkFixture::TearDown();
    }
    void Restart() {
        engine::Routines::StopAll();
        engine::SingletonRegistry::ResetAll();
    }
    std::vector<std::string> opened_;
};

TEST_F(SdkDialogs, ShowingAShownDialogOrClosingAClosedOneRunsNothingAgain) {
    auto* quit = UIDialog::Create<QuorlySDK::UIQuitWindow>(nullptr);
    ASSERT_TRUE(quit);
    std::vector<std::string> calls;
    quit->afterShowCallback = [&] { calls.push_back("shown"); };
    quit->afterCloseCallback = [&] { calls.push_back("closed"); };
    quit->Show();
    quit->Show();
    EXPECT_TRUE(quit->GetDialogActiveSelf());
    quit->Close();
    quit->Close();
    Frames(2);
    quit->Close();
    EXPECT_FALSE(quit->GetDialogActiveSelf());
    quit->Show();
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "closed", "shown"}));
}

TEST_F(SdkDialogs, ThreeStarsRateWithoutTheStoreAndFiveOpenTheStorePage) {
    for (int stars : {3, 5}) {
        SCOPED_TRACE(stars);
        opened_.clear();
        RateController::isShowSelfAd = [] { return true; };
        RateController::ratePopTimes = [] { return 1; };
        auto* rate = UIDialog::Create<QuorlySDK::UITipRate>(nullptr);
        ASSERT_TRUE(rate);
        rate->Show();
        ASSERT_TRUE(rate->init);
        ASSERT_EQ(rate->mStars.size(), 5u);
        rate->mStars[stars - 1]->SetIsOn(true);  // what a tap on the star does
        rate->mStars[0]->SetIsOn(true);          // a second tap before the close changes nothing
        Frames(6);
        EXPECT_FALSE(rate->GetDialogActiveSelf());
        EXPECT_TRUE(RateController::Instance().rated());
        EXPECT_FALSE(RateController::Instance().IsShowRate());
        EXPECT_EQ(opened_, stars == 5 ? std::vector<std::string>{"market://details?id=com.marlune.solitaire"}
                                      : std::vector<std::string>{});
        // Saved for later runs.
        Restart();
        EXPECT_TRUE(RateController::Instance().rated());
        RateController::Instance().SetIsRated(false);
        engine::World::Get().Clear();
    }
}

TEST_F(SdkDialogs, TheRatePromptIsDueEveryRatePopAskOverAllRuns) {
    RateController::isShowSelfAd = [] { return true; };
    for (int pop : {3, 0}) {
        SCOPED_TRACE(pop);
        RateController::ratePopTimes = [pop] { return pop; };
        RateController::Instance().saveData = {};
        std::vector<bool> shows;
        for (int i = 0; i < 7; ++i) {
            if (i == 4) Restart();  // the count goes on in the next run
            shows.push_back(RateController::Instance().IsShowRate());
        }
        const std::vector<bool> expected =
            pop == 3 ? std::vector<bool>{false, false, true, false, false, true, false} : std::vector<bool>(7, false);
        EXPECT_EQ(shows, expected);
        EXPECT_EQ(RateController::Instance().saveData.askedRateTime, 7);
    }
    // While the promotion may not be shown nothing is counted.
    RateController::isShowSelfAd = [] { return false; };
    EXPECT_FALSE(RateController::Instance().IsShowRate());
    EXPECT_EQ(RateController::Instance().saveData.askedRateTime, 7);
}

TEST_F(SdkDialogs, TheQuitWindowsExitClosesItAndSendsTheAppToTheBackground) {
    int sent = 0;
    QuorlySDK::UIQuitWindow::sentToBack = [&] { ++sent; };
    auto* quit = UIDialog::Create<QuorlySDK::UIQuitWindow>(nullptr);
    ASSERT_TRUE(quit);
    quit->Show();
    quit->Exit();
    EXPECT_FALSE(quit->GetDialogActiveSelf());
    EXPECT_EQ(sent, 1);
    quit->Show();  // kept for reuse
    EXPECT_TRUE(quit->GetDialogActiveSelf());
}

TEST_F(SdkDialogs, TheConsentDialogIsOfferedOnceAfterTheWatchdogAndItsAnswerIsSaved) {
    using QuorlySDK::UIGDPRConfirmDialog;
    auto& store = QuorlySDK::GameSaveData::Instance();
    for (bool agree : {true, false}) {
        SCOPED_TRACE(agree);
        store.Save("GDPRConfirm", QuorlySDK::GDPRConfirm{});
        Restart();
        // A fresh record is written at start, in its format, and is no consent.
        EXPECT_FALSE(DataGDPRConfirm::Instance().ConsentForAds());
        EXPECT_EQ(store.GetData("GDPRConfirm"), R"({"firstShow":true,"agree":true})");
        // Not before the watchdog has answered.
        EXPECT_EQ(UIGDPRConfirmDialog::OfferIfDue(nullptr), nullptr);
        ASSERT_TRUE(QuorlySDK::WatchDog::Instance().ApplyAnswer(R"({"is_hit": 0, "is_teu": 1})"));
        UIGDPRConfirmDialog* dialog = UIGDPRConfirmDialog::OfferIfDue(nullptr);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(UIGDPRConfirmDialog::OfferIfDue(nullptr), nullptr);
        // Shown but unanswered: not agreed.
        EXPECT_EQ(store.GetData("GDPRConfirm"), R"({"firstShow":false,"agree":false})");
        if (agree) dialog->ClickAgree();
        else dialog->ClickDisagree();
        dialog->ClickAgree();  // a second tap while it closes changes nothing
        Frames(2);
        EXPECT_EQ(UIGDPRConfirmDialog::open(), nullptr);
        EXPECT_EQ(DataGDPRConfirm::Instance().ConsentForAds(), agree);
        // The next run keeps the answer and does not ask again.
        Restart();
        ASSERT_TRUE(QuorlySDK::WatchDog::Instance().ApplyAnswer(R"({"is_hit": 0, "is_teu": 1})"));
        EXPECT_EQ(DataGDPRConfirm::Instance().GetGDPRAgreeState(), agree);
        EXPECT_EQ(UIGDPRConfirmDialog::OfferIfDue(nullptr), nullptr);
        EXPECT_EQ(store.GetData("GDPRConfirm"),
                  agree ? R"({"firstShow":false,"agree":true})" : R"({"firstShow":false,"agree":false})");
    }
}

}  // namespace
