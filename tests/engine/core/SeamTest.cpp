// Seams list themselves while they exist, and the start-up check reads the empty ones
// by name; a copy kept to put a function back is not checked, and an empty seam called
// does nothing and answers the default value.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/Seam.h"

namespace {

bool Unplugged(const char* name) {
    const auto names = engine::Seams::Unplugged();
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Seam, TheCheckNamesEmptySeamsUntilTheyArePlugged) {
    struct Hooks {
        engine::Seam<int(int)> twice{"SeamTest.twice"};
        engine::Seam<void()> ping{"SeamTest.ping"};
    };
    std::optional<Hooks> hooks;
    hooks.emplace();
    EXPECT_TRUE(Unplugged("SeamTest.twice"));
    EXPECT_TRUE(Unplugged("SeamTest.ping"));
    EXPECT_EQ(hooks->twice(4), 0) << "an empty seam answers the default value";
    hooks->ping();

    hooks->twice = [](int n) { return 2 * n; };
    EXPECT_FALSE(Unplugged("SeamTest.twice"));
    EXPECT_TRUE(Unplugged("SeamTest.ping"));
    EXPECT_EQ(hooks->twice(4), 8);

    // A copy kept aside is not checked; putting it back restores the function only.
    const std::size_t listed = engine::Seams::Count();
    const Hooks saved = *hooks;
    EXPECT_EQ(engine::Seams::Count(), listed);
    hooks->twice = nullptr;
    EXPECT_TRUE(Unplugged("SeamTest.twice"));
    *hooks = saved;
    EXPECT_EQ(hooks->twice(5), 10);
    EXPECT_EQ(engine::Seams::Count(), listed);

    hooks.reset();
    EXPECT_FALSE(Unplugged("SeamTest.ping")) << "a seam that is gone is not checked";
}

}  // namespace
