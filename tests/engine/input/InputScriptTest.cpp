/*
 * Checks the text form of input events in both directions and then inside a running app loop.
 * Parse fills a multimap from frame number to event, so frames come out sorted while events of one
 * frame keep their file order; Line turns one event back into text. The replay test feeds a script
 * to the app, records the same run to a file and parses that file again, so what was delivered can
 * be compared with what was written. Temporary files carry the process id in their names, which
 * keeps test processes running side by side apart.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/input/InputRecorder.h"
#include "tests/engine/ui/UITestHarness.h"

namespace {

using engine::InputEvent;
using engine::InputScript;
using Type = InputEvent::Type;

// Sets only type, position and flag; a test that needs a key or text fills it in on the result.
InputEvent Event(Type type, float x = 0, float y = 0, bool flag = false) {
    InputEvent e;
    e.type = type;
    e.position = {x, y};
    e.flag = flag;
    return e;
}

// A file that cannot be opened gives an empty result, not an error, so callers check the content.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

// Frame 3 stands before frame 2 in the text, so the expected order holds only if events are keyed
// by frame. The two events of frame 2 must stay in file order. The comment, the blank line and the
// carriage return before the last newline must not count as errors.
TEST(InputScript, ParsesEveryEventInFrameThenFileOrder) {
    std::multimap<long, InputEvent> out;
    ASSERT_FALSE(
        InputScript::Parse("# a comment\n"
                           "\n"
                           "3 up 10 20   # released\n"
                           "2 down 10.5 20\n"
                           "2 move 11 21\n"
                           "4 back\n"
                           "4 focus 0\n"
                           "5 quit\r\n",
                           out));
    std::vector<std::pair<long, Type>> got;
    for (auto& [frame, e] : out) got.emplace_back(frame, e.type);
    EXPECT_EQ(got, (std::vector<std::pair<long, Type>>{{2, Type::PointerDown},
                                                       {2, Type::PointerMove},
                                                       {3, Type::PointerUp},
                                                       {4, Type::Back},
                                                       {4, Type::Focus},
                                                       {5, Type::Quit}}));
    EXPECT_FLOAT_EQ(out.begin()->second.position.x, 10.5f);
    EXPECT_FALSE(out.find(4)->second.flag || std::next(out.find(4))->second.flag);
}

TEST(InputScript, ABadLineIsNamedAndNothingIsKept) {
    // The expected messages are compared whole, so a change of wording must be made here too.
    // Lines count from 1, and frame 0 is refused, so the first usable frame is 1.
    const std::pair<const char*, const char*> cases[] = {
        {"1 down 1 2\nx down 1 2\n", "line 2: expected a frame number"},
        {"0 back\n", "line 1: expected '<frame> <event>'"},
        {"7\n", "line 1: expected '<frame> <event>'"},
        {"1 down 5\n", "line 1: down needs x and y"},
        {"1 focus\n", "line 1: focus needs 0 or 1"},
        {"1 jump\n", "line 1: unknown event 'jump'"},
        {"1 back 3\n", "line 1: unexpected '3'"},
    };
    // The prefix "2 text " adds 7 characters to the bound, so the line is too long by 7. The
    // message below spells the bound out, so the constant and that text change together.
    const std::string longLine = "1 back\n2 text " + std::string(InputScript::kMaxLineLength, 'a') + "\n";
    {
        std::multimap<long, InputEvent> out;
        EXPECT_EQ(InputScript::Parse(longLine, out), "line 2: longer than 4096 characters");
    }
    for (auto [text, error] : cases) {
        std::multimap<long, InputEvent> out;
        auto err = InputScript::Parse(text, out);
        ASSERT_TRUE(err) << text;
        EXPECT_EQ(*err, error) << text;
    }
    // A file with a bad line adds nothing to the script.
    const auto path = std::filesystem::temp_directory_path() / ("marlune-badscript-" + std::to_string(::getpid()));
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded. Its first line is valid: a loader that added events as it read would
    // leave one in the script.
    std::ofstream(path) << "1 down 1 2\n2 jump\n";
    // This setting outlives the test, so it is switched back below. The checks in between use
    // EXPECT, which carries on after a failure and so still reaches that line.
    engine::Log::SetStderr(false);
    InputScript script;
    EXPECT_FALSE(script.LoadFile(path.string()));
    EXPECT_FALSE(script.LoadFile((path.string() + ".missing")));
    {
        // A file that never ends is refused after its first bytes past the bound.
        engine::LogCapture log;
        EXPECT_FALSE(script.LoadFile("/dev/zero"));
        EXPECT_TRUE(log.Contains("Input script /dev/zero: larger than 64 MiB")) << log.Text();
    }
    engine::Log::SetStderr(true);
    EXPECT_TRUE(script.empty());
    std::filesystem::remove(path);
}

TEST(InputScript, AWrittenLineReadsBackAsTheSameEvent) {
    const std::pair<long, InputEvent> events[] = {
        {1, Event(Type::PointerDown, 123.456789f, 0.1f)},
        {2, Event(Type::PointerMove, 1079.99f, 1919.5f)},
        {3, Event(Type::PointerUp, 540, 960)},
        {4, Event(Type::Back)},
        {5, Event(Type::Focus, 0, 0, true)},
        {6, Event(Type::Focus, 0, 0, false)},
        {7, Event(Type::Quit)},
        {8, Event(Type::Key)},
        {9, Event(Type::Text)},
    };
    // Each pair is copied out of the const array, which is what lets the next lines fill in key
    // and text.
    for (auto [frame, e] : events) {
        if (e.type == Type::Key) e.key = engine::KeyCode::Backspace;
        // The blanks and the non-ASCII letter show that text runs to the end of its line and keeps
        // its bytes.
        if (e.type == Type::Text) e.text = "Ab c ü";
        std::multimap<long, InputEvent> out;
        const std::string line = InputScript::Line(frame, e);
        ASSERT_FALSE(InputScript::Parse(line, out)) << line;
        ASSERT_EQ(out.size(), 1u) << line;
        EXPECT_EQ(out.begin()->first, frame);
        const InputEvent& back = out.begin()->second;
        EXPECT_EQ(back.type, e.type) << line;
        // Positions are compared exactly, so the line must carry enough digits to give the same
        // float back, even for values such as 0.1f that have no exact binary form.
        EXPECT_EQ(back.position.x, e.position.x) << line;
        EXPECT_EQ(back.position.y, e.position.y) << line;
        EXPECT_EQ(back.flag, e.flag) << line;
        EXPECT_EQ(back.key, e.key) << line;
        EXPECT_EQ(back.text, e.text) << line;
    }
    // Events the format has no word for are left out of a recording.
    InputEvent hash = Event(Type::Text);
    // A # begins a comment in this format, so text holding one could not be read back whole.
    hash.text = "a#b";
    EXPECT_EQ(InputScript::Line(1, hash), "");
    EXPECT_EQ(InputScript::Line(1, Event(Type::LowMemory)), "");
}

// The loop replays a script in the frames it names whatever the backend, and a
// recorder on the same run writes what was delivered, which replays the same.
TEST(InputScript, TheLoopReplaysAScriptAndRecordsWhatItDelivered) {
    const auto path = std::filesystem::temp_directory_path() / ("marlune-record-" + std::to_string(::getpid()));
    std::string recording;
    std::vector<std::pair<long, Type>> delivered;
    {
        uitest::Harness h(800, 600);
        InputScript script;
        script.Add(2, Event(Type::PointerDown, 100, 200));
        script.Add(3, Event(Type::PointerMove, 110, 210));
        script.Add(3, Event(Type::PointerUp, 120, 220));
        // Script and recorder are both in place before the first frame runs, since the script's
        // first event is due in frame 2.
        h.app().ReplayScript(std::move(script));
        ASSERT_TRUE(h.app().RecordInput(path.string()));
        engine::Input::SetReceiver([&](const InputEvent& e) { delivered.emplace_back(h.frame(), e.type); });
        h.Frames(4);
        h.app().Shutdown();
        // The file is read after Shutdown, so the test asks for a complete recording only once the
        // app has ended.
        recording = ReadFile(path);
    }
    EXPECT_EQ(delivered, (std::vector<std::pair<long, Type>>{
                             {2, Type::PointerDown}, {3, Type::PointerMove}, {3, Type::PointerUp}}));
    // The recording names the harness's screen size and must still parse below, so the size has to
    // stand where the parser accepts it.
    EXPECT_NE(recording.find("800x600"), std::string::npos) << recording;
    std::multimap<long, InputEvent> replayed;
    ASSERT_FALSE(InputScript::Parse(recording, replayed)) << recording;
    std::vector<std::pair<long, Type>> got;
    for (auto& [frame, e] : replayed) got.emplace_back(frame, e.type);
    EXPECT_EQ(got, delivered);
    // The last entry is the release: it shares frame 3 with the move but was added after it, so
    // its y is 220, not 210.
    EXPECT_EQ(std::prev(replayed.end())->second.position.y, 220);
    std::filesystem::remove(path);
}

TEST(InputRecorder, AFileThatCannotBeWrittenIsRefused) {
    engine::Log::SetStderr(false);
    engine::InputRecorder recorder;
    EXPECT_FALSE(recorder.Open("/nonexistent-folder/recording.txt", {1080, 1920}));
    EXPECT_FALSE(recorder.isOpen());
    engine::Log::SetStderr(true);
}

}  // namespace
