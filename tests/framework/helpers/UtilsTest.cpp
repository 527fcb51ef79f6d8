/*
 * Covers the general helpers in Utils: parsing, clock and duration texts, weighted choice and
 * seeded shuffling, hashing, files, delayed callbacks and scene lookups. Many of them act on
 * global state, namely the calendar clock, random generator, log, device info, scheduler and
 * world. Tests therefore set that state first and put back or clear what could leak into later
 * tests. Exact values are pinned where other code relies on them, such as the shuffle order.
 */
#include "framework/helpers/Utils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>

using namespace std::chrono;
using engine::CalendarClock;
using QuorlyGame::DebugType;
using QuorlyGame::Utils;

namespace {

TEST(UtilsText, NumbersPairsAndCeilings) {
    EXPECT_EQ(Utils::ParserInt("12", 5), 12);
    EXPECT_EQ(Utils::ParserInt(" -12 ", 5), -12);
    // Fractions and values above the int maximum give the default, just like plain junk.
    for (const char* bad : {"", "abc", "1.5", "2147483648"}) EXPECT_EQ(Utils::ParserInt(bad, 5), 5) << bad;
    EXPECT_EQ(Utils::ParserFloat("2.25", 0), 2.25f);
    // The decimal separator is a point whatever the locale; a comma makes the text unreadable.
    EXPECT_EQ(Utils::ParserFloat("2,25", 7), 7.0f);

    EXPECT_EQ(Utils::SplitStr(""), std::nullopt);
    EXPECT_EQ(Utils::SplitStr("a,b,"), (std::vector<std::string>{"a", "b", ""}));

    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // A piece is kept when it has exactly one equals sign. "bad" has none and "c=2=3" has two, so
    // both are dropped, while an empty key or value is kept and the order stays.
    EXPECT_EQ(Utils::ParseUmengParam("a=1;b=;bad;c=2=3;=x;d=4"), (Pairs{{"a", "1"}, {"b", ""}, {"", "x"}, {"d", "4"}}));
    EXPECT_TRUE(Utils::ParseUmengParam("").empty());

    struct Ceil {
        float num;
        int factor;
        int expected;
    };
    // Rounds up to a multiple of factor: 101 gives 150, 100 is already a multiple, and -49 goes up
    // to 0. A factor of 0 yields 0 instead of dividing.
    for (const Ceil& c :
         std::initializer_list<Ceil>{{101, 50, 150}, {100, 50, 100}, {0.5f, 1, 1}, {-49, 50, 0}, {7, 0, 0}}) {
        EXPECT_EQ(Utils::CeilNumber(c.num, c.factor), c.expected) << c.num << "/" << c.factor;
    }
}

TEST(UtilsTime, StampsAndTexts) {
    // The extra 250 ms must vanish from the stamps in seconds and remain in the milliseconds.
    CalendarClock::SetFixed(CalendarClock::TimePoint(seconds(1'700'000'000) + milliseconds(250)), 3600);
    EXPECT_EQ(Utils::GetUnixTime(), 1'700'000'000);
    EXPECT_EQ(Utils::GetTimeStamp(false), 1'700'003'600);  // the local reading runs ahead by the offset
    EXPECT_DOUBLE_EQ(Utils::GetMilliseconds(), 1'700'000'000'250.0);
    // Stamp 0 is the Unix epoch, shown in local time, hence one hour past midnight at this offset.
    EXPECT_EQ(Helper::DateTimeToString(Utils::TimeStampToDateTime(0)), "01/01/1970 01:00:00");
    EXPECT_EQ(Utils::GetCurrentTime("yyyy-MM-dd HH:mm"), "2023-11-14 23:13");

    // The start of 2040 lies beyond the largest 32-bit count of seconds, which is reached in
    // January 2038.
    CalendarClock::SetFixed(CalendarClock::TimePoint(sys_days(year(2040) / 1 / 1).time_since_epoch()), 0);
    EXPECT_EQ(Utils::GetUnixTime(), INT32_MAX);  // held, not wrapped to a date in 1901
    CalendarClock::UseSystem();

    struct Case {
        int seconds;
        const char* format;
        const char* text;
    };
    // FormatTime never moves minutes into hours, so 6000 s is 100:00; GetTimeText adds an hour
    // part once there is a full hour, giving 01:40:00.
    for (const Case& c : std::initializer_list<Case>{{6000, "100:00", "01:40:00"},
                                                     {3725, "62:05", "01:02:05"},
                                                     {59, "00:59", "00:59"},
                                                     {3599, "59:59", "59:59"}}) {
        EXPECT_EQ(Utils::FormatTime(c.seconds), c.format) << c.seconds;
        EXPECT_EQ(Utils::GetTimeText(c.seconds), c.text) << c.seconds;
    }
    struct Hours {
        float hours;
        const char* text;
    };
    // Parts that are zero are left out. 0.01 hours is 36 s, less than a minute, so nothing remains
    // to print.
    for (const Hours& h :
         std::initializer_list<Hours>{{1.5f, "1h30m"}, {0.25f, "15m"}, {2, "2h"}, {0, ""}, {0.01f, ""}, {-1, ""}}) {
        EXPECT_EQ(Utils::GetHourText(h.hours), h.text) << h.hours;
    }
}

TEST(UtilsRandom, RandBoundFollowsTheWeights) {
    engine::Random::InitState(5);
    struct Case {
        const char* values;
        const char* rates;
        std::optional<std::string> expected;
    };
    // No result comes back when the weights add up to nothing or the two lists differ in length. A
    // negative weight counts as no chance, and spaces in the values are kept, as " b" shows.
    for (const Case& c : std::initializer_list<Case>{{"a,b", "0,0", std::nullopt},
                                                     {"a,b", "1", std::nullopt},
                                                     {"", "1", std::nullopt},
                                                     {"a,b,c", "0,3,0", "b"},
                                                     {" a, b ", "0,1", " b"},
                                                     {"a,b", "-5,2", "b"}}) {
        EXPECT_EQ(Utils::RandBound(c.values, c.rates, ','), c.expected) << c.values << " / " << c.rates;
    }
    EXPECT_THROW(Utils::RandBound("a,b", "1,x", ','), Helper::FormatError);

    std::map<std::string, int> counts;
    // The expected share of y is 3 / (1 + 3) = 0.75. Over 4000 draws the standard deviation is
    // about 0.007, so the tolerance of 0.05 is wide, and the fixed seed makes the run repeatable.
    for (int i = 0; i < 4000; ++i) ++counts[*Utils::RandBound("x|y", "1|3", '|')];
    EXPECT_NEAR(counts["y"] / 4000.0, 0.75, 0.05);
    // Huge weights are drawn without building a pool of that size.
    EXPECT_TRUE(Utils::RandBound("a,b", "1000000000,1000000000", ',').has_value());
}

TEST(UtilsRandom, ShuffleBySeedIsFixedPerSeedAndReseedsAfterwards) {
    // The shuffle reseeds the generator from the clock when it ends. The clock must stand still so
    // that ClockSeed below gives the same number again.
    CalendarClock::SetFixed(CalendarClock::TimePoint(seconds(1'700'000'000)), 0);
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<int> first = deck, second = deck;
    Utils::ShuffleBySeed(1234, first);
    Utils::ShuffleBySeed(1234, second);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, deck);
    // Sorting back to the original deck proves that no card was lost or doubled.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, deck);
    // Pinned: a deal's stock depends on this exact order.
    EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 8), (std::vector<int>{30, 44, 37, 25, 20, 9, 3, 8}));

    // Afterwards the generator runs from the clock, for any list size.
    for (std::vector<int> small : {std::vector<int>{}, std::vector<int>{7}}) {
        const std::vector<int> before = small;
        // Puts the generator in a known other state, so a skipped reseed would show in the
        // comparison.
        engine::Random::InitState(1);
        Utils::ShuffleBySeed(99, small);
        EXPECT_EQ(small, before);
        // Copy the state before InitState below replaces it.
        engine::RandomState after = engine::Random::State();
        engine::Random::InitState(Utils::ClockSeed());
        EXPECT_EQ(after, engine::Random::State());
    }
    // 2023-11-14 22:13:20 local = 638355968000000000 ticks since year 1; low 32 bits, signed.
    EXPECT_EQ(Utils::ClockSeed(), -387710976);
    CalendarClock::UseSystem();
}

TEST(UtilsMaker, LogHashAndEnums) {
    engine::Log::SetStderr(false);
    {
        engine::LogCapture log;
        Utils::DebugLog(DebugType::GAMEPLAY_INFO, "deal 12 won");
        EXPECT_TRUE(log.Contains("[QuorlyGame] [debug:GAMEPLAY_INFO] deal 12 won"));
    }
    engine::Log::SetStderr(true);

    // Published digests of well-known texts; wrong padding or byte order would change every one of
    // them.
    EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::Md5Sum("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");

    // Names match with exact case, and an unknown name or a number outside the enum gives the
    // fallback.
    EXPECT_EQ(Utils::ToEnum("data_info", DebugType::STAT_INFO), DebugType::STAT_INFO);
    EXPECT_EQ(Utils::ToEnum("DATA_INFO", DebugType::STAT_INFO), DebugType::DATA_INFO);
    EXPECT_EQ(Utils::ToEnum(9, DebugType::STAT_INFO), DebugType::STAT_INFO);
    EXPECT_EQ(Utils::ToEnum(2, DebugType::STAT_INFO), DebugType::DATA_ERROR);

    EXPECT_EQ(Utils::JoinToString(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(Utils::RemoveAt(std::vector<int>{1, 2, 3}, 1), (std::vector<int>{1, 3}));
    // An index equal to the size is already out of range.
    EXPECT_THROW(Utils::RemoveAt(std::vector<int>{1}, 1), std::out_of_range);

    EXPECT_FALSE(Utils::IsPackageInstalled("com.example.app"));
    EXPECT_TRUE(Utils::GetAllPackages().empty());

    // The limit lies between these distances, whose squares are 0.0009 and 0.001024.
    EXPECT_TRUE(Utils::IsVeryClose({0, 0, 0}, {0.03f, 0, 0}));
    EXPECT_FALSE(Utils::IsVeryClose({0, 0, 0}, {0, 0.032f, 0}));

    // Starts from the current device info so that just the screen size differs; Reset below undoes
    // the change for later tests.
    engine::DeviceInfo tall = engine::Device::Info();
    tall.screenWidth = 1080;
    tall.screenHeight = 2400;
    engine::Device::SetInfo(tall);
    EXPECT_EQ(Utils::GetScreenHeightSide(), 2400.0f);
    EXPECT_EQ(Utils::GetScreenWidthSide(), 1080.0f);
    engine::Device::Reset();
}

TEST(UtilsMaker, FilesAreReplacedWholeAndCopiesNeverOverwrite) {
    namespace fs = std::filesystem;
    engine::Log::SetStderr(false);
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const fs::path dir = fs::temp_directory_path() / ("utils-files-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string file = (dir / "a" / "b" / "data.bin").string();
    {
        engine::LogCapture log;
        // Neither folder exists yet, so CreateFile has to create both levels before writing.
        EXPECT_TRUE(Utils::CreateFile(file, {1, 2, 3}));
        EXPECT_TRUE(log.Contains("CreateFile file path = " + file));
        EXPECT_TRUE(log.Contains("CreateFile folder = " + (dir / "a" / "b").string()));
    }
    // Writing one byte over three must leave a size of 1, with no rest of the old content. The
    // check after it makes sure the temporary file is gone too.
    EXPECT_TRUE(Utils::CreateFile(file, {9}));
    EXPECT_EQ(fs::file_size(file), 1u);
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    // A path without a folder part is refused.
    EXPECT_FALSE(Utils::CreateFile("no-folder.bin", {1}));

    const std::string copy = (dir / "copy.bin").string();
    EXPECT_TRUE(Utils::CopyFile(file, copy));
    // Change the source to two bytes first, so a copy that still has one byte proves the refused
    // CopyFile did not touch it.
    EXPECT_TRUE(Utils::CreateFile(file, {7, 7}));
    EXPECT_FALSE(Utils::CopyFile(file, copy));
    EXPECT_EQ(fs::file_size(copy), 1u);

    EXPECT_TRUE(Utils::isFileExists(copy));
    // A folder does not count as a file.
    EXPECT_FALSE(Utils::isFileExists(dir.string()));
    EXPECT_TRUE(Utils::DeleteFile(copy));
    EXPECT_FALSE(Utils::isFileExists(copy));
    EXPECT_TRUE(Utils::DeleteFile(copy));  // already gone
    EXPECT_TRUE(Utils::CreateFolder((dir / "x" / "y").string()));
    EXPECT_TRUE(fs::is_directory(dir / "x" / "y"));
    fs::remove_all(dir);
    engine::Log::SetStderr(true);
}

TEST(UtilsMaker, WaitForCallsBackAfterGameTime) {
    engine::Time::Reset();
    engine::Scheduler::Reset();
    // Time must advance before the routines resume, or they would compare against the time of the
    // previous frame.
    auto frame = [] {
        engine::Time::BeginFrame(0.25f);
        engine::Scheduler::ResumeUpdate();
    };
    int calls = 0;
    Utils::WaitFor(1.0f, [&] { ++calls; });
    Utils::WaitFor(0.5f, nullptr);  // only waits
    // Three steps of 0.25 s reach 0.75 s, and the fourth reaches exactly 1.0, since 0.25 has an
    // exact binary form. One more frame then shows that the callback does not repeat.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(calls, 1);
    frame();
    EXPECT_EQ(calls, 1);
    // Routines live in global state, so leftovers are stopped before the next test.
    engine::Routines::StopAll();
    engine::Scheduler::Reset();
}

TEST(UtilsScene, SetParentResetsTheLocalFrameAndChildFindsByPath) {
    engine::World::Get().Clear();
    using engine::GameObject;
    GameObject* panel = GameObject::Create("Panel");
    GameObject* content = GameObject::Create("Content", panel->transform());
    GameObject* button = GameObject::Create("btnClose");
    // Position, scale and rotation all leave their defaults here, so the reset after SetParent can
    // be seen in each of them.
    button->transform()->SetLocalPosition({5, 6, 7});
    button->transform()->SetLocalScale({2, 2, 2});
    button->transform()->SetLocalEulerAngles({0, 0, 45});

    // The cast picks the GameObject overload. A null parent is ignored altogether: it neither
    // detaches the object nor resets its local frame.
    Utils::SetParent(button, static_cast<GameObject*>(nullptr));  // does nothing
    EXPECT_EQ(button->transform()->parent(), nullptr);
    EXPECT_EQ(button->transform()->localPosition(), (engine::Vector3{5, 6, 7}));

    Utils::SetParent(button, content->transform());
    EXPECT_EQ(button->transform()->parent(), content->transform());
    EXPECT_EQ(button->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(button->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    const engine::Quaternion r = button->transform()->localRotation();
    // The components 0, 0, 0, 1 are the identity rotation, so the 45 degree turn is gone.
    EXPECT_EQ((engine::Vector4{r.x, r.y, r.z, r.w}), (engine::Vector4{0, 0, 0, 1}));

    // The result follows the argument: a GameObject gives a GameObject, while a Transform or
    // Component gives a Transform. Slashes step down one level each.
    EXPECT_EQ(Utils::Child(panel, "Content/btnClose"), button);
    EXPECT_EQ(Utils::Child(panel->transform(), "Content"), content->transform());
    EXPECT_EQ(Utils::Child(static_cast<const engine::Component*>(content->transform()), "btnClose"),
              button->transform());
    // A path that matches nothing and a null root both return null, so callers have to check the
    // result.
    EXPECT_EQ(Utils::Child(panel, "Content/missing"), nullptr);
    EXPECT_EQ(Utils::Child(static_cast<GameObject*>(nullptr), "Content"), nullptr);
    engine::World::Get().Clear();
}

}  // namespace
