// Recorded and written input scripts replayed through the headless game binary:
// each NAME.script in this folder is run with the options of NAME.json, and the
// --state-json snapshot at exit must hold NAME.json's "fields" (JSON pointer →
// value) and "sizes" (JSON pointer → number of elements).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

const fs::path kReplayDir = MARLUNE_REPLAY_DIR;

// Each script's stem becomes one test parameter. Because of the error_code, a folder that cannot
// be opened yields an empty list instead of an exception.
std::vector<std::string> ReplayNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(kReplayDir, ec)) {
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    }
    // Directory iteration has no defined order; sorting keeps the test order the same on every
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    // With exceptions off, a missing file or malformed text gives a discarded value that is not an
    // object, so callers must check is_object() before reading from it.
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

class Replay : public testing::TestWithParam<std::string> {};

TEST_P(Replay, EndsInTheExpectedState) {
    const std::string name = GetParam();
    const nlohmann::json expected = ReadJson(kReplayDir / (name + ".json"));
    ASSERT_TRUE(expected.is_object()) << name << ".json is missing or not a JSON object";
    ASSERT_TRUE(expected.contains("frames")) << name << ".json names no frame count";

    // The process id and replay name keep parallel runs apart; remove_all clears what an earlier
    // process with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("marlune-replay-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path state = dir / "state.json";
    const std::string cmd = std::string(MARLUNE_GAME_BINARY) + " --headless --frames " +
                            std::to_string(expected["frames"].get<long>()) + " --data-dir " + (dir / "data").string() +
                            " --input-script " + (kReplayDir / (name + ".script")).string() + " --state-json " +
                            state.string() + " 2>" + (dir / "stderr.log").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const nlohmann::json actual = ReadJson(state);
    ASSERT_TRUE(actual.is_object()) << "no state snapshot from " << cmd;

    // Either section may be absent and then checks nothing. The objects are named locals because
    // items() only refers to them while the loops run.
    const nlohmann::json fields = expected.value("fields", nlohmann::json::object());
    const nlohmann::json sizes = expected.value("sizes", nlohmann::json::object());
    for (const auto& [pointer, value] : fields.items()) {
        const nlohmann::json::json_pointer at(pointer);
        // Checked first because at() throws on a path that does not exist, which would hide which
        // pointer was missing.
        ASSERT_TRUE(actual.contains(at)) << pointer << " is not in the snapshot";
        EXPECT_EQ(actual.at(at), value) << pointer;
    }
    for (const auto& [pointer, size] : sizes.items()) {
        const nlohmann::json::json_pointer at(pointer);
        ASSERT_TRUE(actual.contains(at)) << pointer << " is not in the snapshot";
        // size() counts array elements or object members; null counts as 0 and a plain value such
        // as a string as 1.
        EXPECT_EQ(actual.at(at).size(), size.get<std::size_t>()) << pointer;
    }
    // Any failure keeps the folder, so state.json, stderr.log and the data directory can be
    // examined.
    if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Replay, testing::ValuesIn(ReplayNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string id = info.param;
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "first-deal" becomes "first_deal". Names must stay distinct after
                             // this: "a-b" and "a_b" would collide.
                             std::replace_if(
                                 id.begin(), id.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return id;
                         });

}  // namespace
