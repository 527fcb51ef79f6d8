// The reminder: planned 82,800 s after the app goes to the background, cancelled when it
// comes back; nothing before Init; the schedule file in the data folder stays bounded.
#include "services/NotificationSender.h"

#include <fstream>
#include <sstream>

#include "services/LocalNotificationsManager.h"
#include "tests/services/SdkFixture.h"

namespace {

using QuorlyGame::NotificationSender;

// The calendar clock is fixed, so delivery times can be compared to the second; only Advance moves
// it.
class Notifications : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        engine::CalendarClock::SetFixed(engine::CalendarClock::TimePoint(std::chrono::seconds(1'800'000'000)), 0);
    }
    NotificationSender& S() { return NotificationSender::Instance(); }
    std::string File() {
        // A file that does not exist gives "", because the stream fails to open and nothing is
        // copied.
        std::ifstream in(dir_ / "notifications.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(Notifications, BackgroundPlansTheReminderAndReturningCancelsIt) {
    S().Send(NotificationSender::LONG_TIME_NO_SEE);
    S().CancelAll();
    app_->SetFocus(false);
    EXPECT_EQ(S().notificationsManager, nullptr);
    EXPECT_EQ(File(), "") << "nothing before Init";

    S().Init();
    auto* m = S().notificationsManager;
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->channels().size(), 1u);
    EXPECT_EQ(m->channels()[0].id, "Fish");
    // Focus was already lost before Init, so it must be regained first for the next loss to count
    // as a change.
    app_->SetFocus(true);
    Frames(1);
    app_->SetFocus(false);  // to the background
    ASSERT_EQ(m->pending().size(), 1u);
    // Refers into the pending list, so it is read before the return to the foreground empties that
    // list.
    const LocalNotification& n = m->pending()[0];
    EXPECT_EQ(n.id, 10001);
    EXPECT_EQ(n.deliveryTime, 1'800'000'000 + 82'800);
    EXPECT_EQ(n.title, "Marlune Solitaire");
    EXPECT_EQ(n.text, NotificationSender::kReminderText);

    engine::CalendarClock::Advance(std::chrono::seconds(60));
    app_->SetFocus(true);  // back a minute later
    EXPECT_TRUE(m->pending().empty());
    // Two pauses plan one reminder, dated from the last.
    app_->SetFocus(false);
    app_->SetFocus(true);
    engine::CalendarClock::Advance(std::chrono::seconds(100));
    app_->SetFocus(false);
    ASSERT_EQ(m->pending().size(), 1u);
    // The pauses fall at 60 s and 60 + 100 = 160 s; only the second one's date remains.
    EXPECT_EQ(m->pending()[0].deliveryTime, 1'800'000'000 + 160 + 82'800);

    const std::string file = File();
    EXPECT_NE(file.find(R"({"op":"schedule","id":10001,"title":"Marlune Solitaire")"), std::string::npos) << file;
    EXPECT_NE(file.find(R"({"op":"cancelAll"})"), std::string::npos);

    // Unknown ids plan nothing; the test notification comes 10 s later.
    S().Send(42);
    S().Send(NotificationSender::TEST);
    // The reminder from the last pause and the test notification; id 42 added nothing.
    ASSERT_EQ(m->pending().size(), 2u);
    EXPECT_EQ(m->pending()[1].deliveryTime, 1'800'000'160 + 10);
}

TEST_F(Notifications, TheScheduleFileStaysWithinItsBound) {
    // Applied before Init, so that the small bound is in place when the sender starts.
    QuorlySDK::SdkSettings::Instance().Apply({{"notifications", {{"maxBytes", 600}}}});
    S().Init();
    for (int i = 0; i < 50; ++i) {
        app_->SetFocus(false);
        app_->SetFocus(true);
        // Checked in every round, so the file may not exceed the bound even for a while between
        // trims.
        ASSERT_LE(File().size(), 600u);
    }
    // Ends in the background, leaving one reminder pending that trimming must not lose.
    app_->SetFocus(false);
    const std::string file = File();
    EXPECT_LE(file.size(), 600u);
    EXPECT_NE(file.find("\"id\":10001"), std::string::npos) << "the pending reminder is always in the file";
}

}  // namespace
