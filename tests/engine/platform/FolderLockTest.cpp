/*
 * Checks that a folder lock has one holder, across processes and within one, and that it ends with
 * its holder. A forked child takes the lock and reports through a pipe; the parent is refused,
 * kills the child, then takes the lock itself.
 */
#include "engine/platform/FolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;
using engine::FolderLock;

namespace {

TEST(FolderLock, OneHolderAtATimeAndAKilledHolderFreesTheFolder) {
    const fs::path dir = fs::temp_directory_path() / ("folder-lock-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string error;

    // Another process holds the folder, until it is killed.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock held;
        std::string e;
        // _exit ends the child at once, without running the exit handlers it inherited from the
        // test program.
        if (held.Acquire(dir.string(), "game.lock", e) != FolderLock::Result::Held) ::_exit(2);
        char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
        for (;;) ::pause();
    }
    char byte = 0;
    // This read blocks until the child has the lock, so the Busy check below cannot run too early.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    FolderLock second;
    EXPECT_EQ(second.Acquire(dir.string(), "game.lock", error), FolderLock::Result::Busy);
    EXPECT_FALSE(second.Held());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_EQ(second.Acquire(dir.string(), "game.lock", error), FolderLock::Result::Held);

    // Within one process, too, a second lock on the folder is refused until the first is released.
    FolderLock third;
    EXPECT_EQ(third.Acquire(dir.string(), "game.lock", error), FolderLock::Result::Busy);
    second.Release();
    EXPECT_EQ(third.Acquire(dir.string(), "game.lock", error), FolderLock::Result::Held);

    FolderLock nowhere;
    // A folder that does not exist is told apart from a busy one, and the message names its path.
    EXPECT_EQ(nowhere.Acquire((dir / "missing").string(), "game.lock", error), FolderLock::Result::Unavailable);
    EXPECT_NE(error.find("missing"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
