// Replays every input kept in tools/fuzz/corpus/<target>/ (the cases the fuzz runs
// found, once fixed) and the fuzz seeds through the same readers, so that a fixed crash
// stays fixed in every normal build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzCorpus, KeptCasesAndSeedsReadWithoutFailing) {
    const fs::path root = fs::path(MARLUNE_SOURCE_DIR) / "tools" / "fuzz";
    int replayed = 0;
    for (const auto& [target, fn] : fuzz::Targets()) {
        for (const fs::path& dir : {root / "corpus" / target, root / "seeds" / target}) {
            if (!fs::is_directory(dir)) continue;
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (!entry.is_regular_file()) continue;
                SCOPED_TRACE(entry.path().string());
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                const std::string data = text.str();
                fuzz::RunOne(target, reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
                ++replayed;
            }
        }
    }
    engine::Log::SetStderr(true);
    EXPECT_GT(replayed, 0);
}

}  // namespace
