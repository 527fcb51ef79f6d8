// Loads the deal tables shipped in assets/, checks what the game relies on,
// and proves again that every deal is winnable in draw 1 and draw 3.

#include "tools/klondike/Prover.h"
#include "tools/klondike/Tables.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace klondike {
namespace {

// Loads the shipped tables once for the whole suite and shares them through static pointers. Tests
// must treat the content as read-only, because a change would carry over into the tests that run
// after it.
class ShippedDeals : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        content_ = new Content;
        // loadContent returns a message only on failure, so an empty string here stands for a good
        // load.
        loadError_ = new std::string(loadContent(MARLUNE_ASSET_DIR, *content_).value_or(""));
    }
    static void TearDownTestSuite() {
        delete content_;
        delete loadError_;
    }
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
    // tables that did not load.
    void SetUp() override { ASSERT_EQ(*loadError_, "") << "asset folder " << MARLUNE_ASSET_DIR; }

    static Content* content_;
    static std::string* loadError_;
};

Content* ShippedDeals::content_ = nullptr;
std::string* ShippedDeals::loadError_ = nullptr;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l + "\n";
    return out;
}

TEST_F(ShippedDeals, TablesMeetTheirInvariants) {
    const Content& c = *content_;
    EXPECT_GE(c.levels.size(), 1500u);
    EXPECT_EQ(c.levelSort.size(), 500u);
    EXPECT_GE(c.hard.size(), 60u);
    EXPECT_GE(c.daily.size(), 401u);
    EXPECT_FALSE(c.custom.empty());
    const auto problems = checkContent(c);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_F(ShippedDeals, TheNormalOrderStartsEasyAndRisesGently) {
    // Indexed directly by deal id, hence the extra slot for the unused 0. An id outside the table
    // is skipped below.
    std::vector<int> lvOf(content_->levels.size() + 1, 0);
    for (const auto& row : content_->levels)
        if (row.id > 0 && row.id < static_cast<int>(lvOf.size())) lvOf[static_cast<std::size_t>(row.id)] = row.lv;
    // The range leaves out its end: (0, 50) averages the first fifty positions of the order, not
    // the first fifty deal ids.
    auto meanLv = [&](std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t k = from; k < to; ++k) sum += lvOf[static_cast<std::size_t>(content_->levelSort[k].levelId)];
        return sum / static_cast<double>(to - from);
    };
    // Asserted before the means are taken, because meanLv(400, 500) indexes up to position 499.
    ASSERT_EQ(content_->levelSort.size(), 500u);
    EXPECT_EQ(lvOf[static_cast<std::size_t>(content_->levelSort[0].levelId)], 0);
    // Below 0.5 over fifty deals means their lv values add up to less than 25.
    EXPECT_LT(meanLv(0, 50), 0.5);
    EXPECT_LT(meanLv(0, 100), meanLv(400, 500));
}

TEST_F(ShippedDeals, EveryDealIsProvenInBothDrawModes) {
    struct Item {
        std::string name;
        Deal deal;
    };
    std::vector<Item> items;
    // Parsing and proving both add to this list instead of stopping, so one run reports every bad
    // deal.
    std::vector<std::string> failures;
    for (const auto& row : content_->levels) {
        auto deal = parseDeal(row.stacks, row.deck);
        if (deal) items.push_back({"deal " + std::to_string(row.id), deal.value()});
        else failures.push_back("deal " + std::to_string(row.id) + ": " + deal.error().message);
    }
    // A custom level's stock is laid out in text order on resume and reversed
    // on a restart, so both orders must be winnable.
    for (const auto& row : content_->custom) {
        for (bool reversed : {false, true}) {
            auto deal = customLevelDeal(row, reversed);
            const std::string name = "custom level " + std::to_string(row.id) + (reversed ? " (stock reversed)" : "");
            if (deal) items.push_back({name, deal.value()});
            else failures.push_back(name + ": " + deal.error().message);
        }
    }

    std::mutex mutex;
    parallelFor(
        items.size(), defaultThreads(), [] { return Prover(kContentNodeBudget); },
        [&](Prover& prover, std::size_t i) {
            for (DrawMode mode : {DrawMode::One, DrawMode::Three}) {
                // An empty string means the deal was proven in this mode. A deal that fails both
                // modes is listed twice.
                const std::string failure = prover.proveMode(items[i].deal, mode);
                if (failure.empty()) continue;
                // The workers only read items, but they share failures, so each append needs the
                // lock. The proof itself runs outside it.
                std::lock_guard lock(mutex);
                failures.push_back(items[i].name + ": " + failure);
            }
        });
    // Workers finish in no fixed order; sorting makes the report the same from run to run.
    std::sort(failures.begin(), failures.end());
    EXPECT_TRUE(failures.empty()) << failures.size() << " deals not proven:\n" << joined(failures);
}

}  // namespace
}  // namespace klondike
