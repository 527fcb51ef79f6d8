// Every window test starts from fresh engine state and managers, as a new process of
// the game would: a test that ran the game leaves its managers behind as a process
// does at exit, and the next one must not start from them.
#include <gtest/gtest.h>

#include "tests/engine/EngineReset.h"

namespace {

class FreshEngine : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*info*/) override { enginetest::ResetEngine(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine);
    return true;
}();

}  // namespace
