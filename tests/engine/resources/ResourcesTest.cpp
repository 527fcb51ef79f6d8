/*
 * Runs Resources against a small folder tree built on disk for each test. The fixture points the
 * static root at that tree and afterwards puts back the old root, so tests do not see each other's
 * files or overrides. The tests cover how a path without extension finds its file, which paths are
 * refused, what a listing holds and how in-memory overrides take precedence.
 */
#include "engine/resources/Resources.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        savedRoot_ = Resources::Root();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        base_ = fs::temp_directory_path() / ("resources-test-" + std::to_string(::getpid()));
        // The root sits one level down so that a file written beside it still lies in base_ and is
        // removed with it.
        root_ = base_ / "root";
        fs::remove_all(base_);
        Write("csv/UIConfig.csv", "panelType,path,layer\n");
        Write("Data/User.json", "{\"a\":1}");
        Write("Data/User.txt", "shadowed by .json");
        Write("Data/levels", "exact file");
        Write("Data/levels.csv", "with extension");
        Write("Data/sub/deep.bytes", "deep");
        Write("notes.txt", "top");
        Resources::SetRoot(root_.string());
    }
    void TearDown() override {
        Resources::ClearOverrides();
        Resources::SetRoot(savedRoot_);
        fs::remove_all(base_);
        engine::Log::SetStderr(true);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root_ / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything loads it.
        std::ofstream(root_ / relative) << text;
    }

    fs::path base_;
    fs::path root_;
    std::string savedRoot_;
};

TEST_F(ResourcesTest, LoadTextTriesTheExactPathThenEachExtension) {
    EXPECT_EQ(Resources::LoadText("csv/UIConfig"), "panelType,path,layer\n");
    EXPECT_EQ(Resources::LoadText("Data/User"), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("Data/levels"), "exact file");
    EXPECT_EQ(Resources::LoadText("Data/sub/deep"), "deep");

    engine::LogCapture log;
    EXPECT_EQ(Resources::LoadText("Data/Missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Data"), std::nullopt);  // a folder is not a text
    EXPECT_TRUE(log.Contains("Data/Missing"));
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefusedAndLogged) {
    // This file really exists, so a null result for "../outside" cannot be put down to a missing
    // file.
    Write("../outside.txt", "secret");
    // The length 15 keeps the embedded null and the ".json" after it; without it the string would
    // end as "Data/User", which loads.
    const std::string cases[] = {
        "../outside", "Data/../../outside", "/etc/passwd", "\\server\\share",
        "Data\\User", "C:/Windows/win",     "c:thing",     std::string("Data/User\0.json", 15),
        "",
    };
    for (const std::string& path : cases) {
        // A fresh capture for each path, so an earlier refusal cannot satisfy this check.
        engine::LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_TRUE(log.Contains("refused")) << path;
    }
    // Only the form of the path counts here: "a.b/c" passes though no such file was written.
    for (const char* ok : {"csv/UIConfig", "UIPrefab/UIMain", "Data/levels", "a.b/c"}) {
        EXPECT_TRUE(Resources::IsSafePath(ok)) << ok;
    }
}

TEST_F(ResourcesTest, ListGivesSortedResourcePathsWithoutExtensionsAndOverrides) {
    Resources::SetOverride("Data/zz_fake", "x");
    Resources::SetOverride("Other/fake", "x");
    // User.json and User.txt share one entry, as do levels and levels.csv. Capitals sort before
    // small letters, and the override outside Data is left out.
    EXPECT_EQ(Resources::List("Data"),
              (std::vector<std::string>{"Data/User", "Data/levels", "Data/sub/deep", "Data/zz_fake"}));
    EXPECT_EQ(Resources::List("Data/sub/"), (std::vector<std::string>{"Data/sub/deep"}));
    EXPECT_TRUE(Resources::List("Nothing").empty());
    EXPECT_TRUE(Resources::List("..").empty());
}

TEST_F(ResourcesTest, OverridesReplaceFilesUntilCleared) {
    Resources::SetOverride("csv/UIConfig", "broken,,");
    Resources::SetOverride("csv/OnlyInMemory", "m");
    EXPECT_EQ(Resources::LoadText("csv/UIConfig"), "broken,,");
    EXPECT_EQ(Resources::LoadText("csv/OnlyInMemory"), "m");
    // Overrides never touch the disk, so the file's text returns, while the path that had no file
    // finds nothing.
    Resources::ClearOverrides();
    EXPECT_EQ(Resources::LoadText("csv/UIConfig"), "panelType,path,layer\n");
    EXPECT_EQ(Resources::LoadText("csv/OnlyInMemory"), std::nullopt);
}

}  // namespace
