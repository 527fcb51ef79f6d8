// Every window test starts from fresh engine state and managers, as a new process of
// the game would: a test that ran the game leaves its managers behind as a process
// does at exit, and the next one must not start from them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/EngineReset.h"

namespace {

class FreshEngine : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*info*/) override { enginetest::ResetEngine(); }
};

const bool registered = [] {
    // Windows open offscreen unless the run names a driver (CI's pass under Xvfb names x11).
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine);
    return true;
}();

}  // namespace
