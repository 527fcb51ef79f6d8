// dealgen: makes the designed deals and their order tables.
//
// Candidate deals come from seeds through our own shuffle; a deal is kept when
// the solver proves it winnable in draw 1 and in draw 3 within the node budget
// and both solutions replay to four kings. The kept deals, their difficulty and
// the order tables are written to the asset folder, and the seed and proof
// figures of every deal to a manifest. Work is spread over threads but results
// are taken in seed order, so the same command always writes the same files.

#include "tools/klondike/Difficulty.h"
#include "tools/klondike/Prover.h"
#include "tools/klondike/Shuffle.h"
#include "tools/klondike/Tables.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

using namespace klondike;

namespace {

struct Settings {
    std::string assetDir = DEALGEN_ASSET_DIR;
    std::string manifest = std::string(DEALGEN_TOOLS_DIR) + "/content/deals.csv";
    std::uint64_t firstSeed = 1;
    int levels = 1600;
    int order = 500;
    int hard = 72;
    int daily = 401;
    int custom = 5;
    std::uint64_t budget = kContentNodeBudget;
    unsigned threads = defaultThreads();
};

struct Kept {
    int id = 0;
    std::uint64_t seed = 0;
    Deal deal;
    DealProof proof;
};

// Column shapes of the custom levels.
constexpr std::array<std::array<int, kColumns>, 5> kCustomShapes = {{
    {7, 6, 5, 4, 3, 2, 1},
    {4, 4, 4, 4, 4, 4, 4},
    {3, 3, 3, 3, 3, 3, 3},
    {1, 2, 4, 7, 4, 2, 1},
    {5, 5, 5, 5, 5, 5, 5},
}};
constexpr std::uint64_t kCustomSeedBase = 1'000'000'000ull;

bool enough(const std::vector<Kept>& kept, const Settings& s) {
    int hard = 0;
    for (const auto& k : kept) hard += k.proof.lv > kHardLevelAbove;
    const int normal = static_cast<int>(kept.size()) - hard;
    return static_cast<int>(kept.size()) >= s.levels && hard >= s.hard &&
           normal >= s.order + s.daily + 2 * kRecentDraws;
}

std::vector<Kept> makeDeals(const Settings& s) {
    std::vector<Kept> kept;
    constexpr std::size_t kBatch = 480;
    std::uint64_t seed = s.firstSeed;
    while (!enough(kept, s)) {
        std::vector<DealProof> proofs(kBatch);
        parallelFor(
            kBatch, s.threads, [&] { return Prover(s.budget); },
            [&](Prover& prover, std::size_t i) { proofs[i] = prover.prove(dealFromSeed(seed + i)); });
        for (std::size_t i = 0; i < kBatch && !enough(kept, s); ++i) {
            if (!proofs[i].proven()) continue;
            Kept k;
            k.id = static_cast<int>(kept.size()) + 1;
            k.seed = seed + i;
            k.deal = dealFromSeed(k.seed);
            k.proof = proofs[i];
            kept.push_back(std::move(k));
        }
        seed += kBatch;
        std::fprintf(stderr, "seeds up to %llu: %zu deals kept\n", static_cast<unsigned long long>(seed - 1),
                     kept.size());
    }
    return kept;
}

// Picks `count` of the pool (sorted easiest first) along a curve that starts
// with the easiest deals and rises gently: pick k lies near the fraction
// (k / (count - 1))^exponent of the first `reach` of the pool.
std::vector<int> pickCurve(const std::vector<int>& pool, int count, double reach, double exponent) {
    std::vector<int> picks;
    const int usable = std::max(count, static_cast<int>(std::lround(reach * static_cast<double>(pool.size()))));
    int last = -1;
    for (int k = 0; k < count; ++k) {
        const double t = count > 1 ? static_cast<double>(k) / (count - 1) : 0.0;
        int at = static_cast<int>(std::lround(std::pow(t, exponent) * (usable - 1)));
        at = std::max(at, last + 1);
        at = std::min(at, usable - (count - k));
        picks.push_back(pool[static_cast<std::size_t>(at)]);
        last = at;
    }
    return picks;
}

// Designed deal L (1-based) from 15 on shows a harder card back when L ends in
// 5 (hard) or 9 (super hard); within each run of ten such levels those two
// get the hardest deals of the run, the others stay easiest first.
void placeBadgeLevels(std::vector<int>& order, const std::vector<Kept>& kept) {
    auto score = [&](int id) { return kept[static_cast<std::size_t>(id - 1)].proof.score; };
    for (std::size_t start = 10; start + 10 <= order.size(); start += 10) {  // levels start+1 .. start+10
        std::vector<int> block(order.begin() + static_cast<std::ptrdiff_t>(start),
                               order.begin() + static_cast<std::ptrdiff_t>(start + 10));
        std::stable_sort(block.begin(), block.end(), [&](int a, int b) { return score(a) < score(b); });
        const int superHard = block[9], hard = block[8];
        std::vector<int> rest(block.begin(), block.begin() + 8);
        std::size_t r = 0;
        for (std::size_t k = 0; k < 10; ++k) {
            const std::size_t level = start + k + 1;
            if (level % 10 == 5) order[start + k] = hard;
            else if (level % 10 == 9) order[start + k] = superHard;
            else order[start + k] = rest[r++];
        }
    }
}

std::vector<OrderRow> orderRows(const std::vector<int>& ids) {
    std::vector<OrderRow> rows;
    for (std::size_t k = 0; k < ids.size(); ++k) rows.push_back({static_cast<int>(k) + 1, ids[k]});
    return rows;
}

struct CustomKept {
    CustomLevelRow row;
    std::uint64_t seed = 0;
};

std::vector<CustomKept> makeCustomLevels(const Settings& s) {
    std::vector<CustomKept> out;
    for (int k = 0; k < s.custom; ++k) {
        const auto& shape = kCustomShapes[static_cast<std::size_t>(k) % kCustomShapes.size()];
        const std::uint64_t base = kCustomSeedBase + 100000ull * static_cast<std::uint64_t>(k);
        // The game lays a custom level's stock out in one order when it resumes
        // it and in the other when it restarts it: prove both.
        constexpr std::size_t kTries = 64;
        std::vector<bool> good(kTries);
        parallelFor(
            kTries, s.threads, [&] { return Prover(s.budget); },
            [&](Prover& prover, std::size_t i) {
                Deal deal = dealFromSeed(base + i, shape);
                Deal reversed = deal;
                std::reverse(reversed.stock.begin(), reversed.stock.end());
                good[i] = prover.prove(deal).proven() && prover.prove(reversed).proven();
            });
        const auto first = std::find(good.begin(), good.end(), true);
        if (first == good.end()) throw std::runtime_error("no provable custom level for shape " + std::to_string(k));
        const std::uint64_t seed = base + static_cast<std::uint64_t>(first - good.begin());
        const Deal deal = dealFromSeed(seed, shape);
        CustomKept c;
        c.seed = seed;
        c.row.id = kCustomIdBase + 1 + k;
        c.row.anchor = writeStacks(deal);
        c.row.deck = writeDeck(deal);
        out.push_back(std::move(c));
    }
    return out;
}

void writeManifest(const std::string& path, const std::vector<Kept>& kept, const std::vector<CustomKept>& custom) {
    std::string text = "kind,id,seed,lv,score,nodes1,nodes3,plays1,plays3,recycles1,recycles3,lateTurns1,lateTurns3\n";
    char line[256];
    for (const auto& k : kept) {
        const auto& p = k.proof;
        std::snprintf(line, sizeof line, "deal,%d,%llu,%d,%.3f,%llu,%llu,%d,%d,%d,%d,%d,%d\n", k.id,
                      static_cast<unsigned long long>(k.seed), p.lv, p.score,
                      static_cast<unsigned long long>(p.features1.nodes),
                      static_cast<unsigned long long>(p.features3.nodes), p.features1.plays, p.features3.plays,
                      p.features1.recycles, p.features3.recycles, p.features1.lateTurns, p.features3.lateTurns);
        text += line;
    }
    for (const auto& c : custom) {
        std::snprintf(line, sizeof line, "custom,%d,%llu,,,,,,,,,,\n", c.row.id,
                      static_cast<unsigned long long>(c.seed));
        text += line;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + temp);
    }
    std::filesystem::rename(temp, path);
}

int run(const Settings& s) {
    const std::vector<Kept> kept = makeDeals(s);
    Content content;
    for (const auto& k : kept) content.levels.push_back({k.id, writeStacks(k.deal), writeDeck(k.deal), k.proof.lv});

    auto byScore = [&](int a, int b) {
        const double sa = kept[static_cast<std::size_t>(a - 1)].proof.score,
                     sb = kept[static_cast<std::size_t>(b - 1)].proof.score;
        return sa != sb ? sa < sb : a < b;
    };
    std::vector<int> normal, hard;
    for (const auto& k : kept) (k.proof.lv > kHardLevelAbove ? hard : normal).push_back(k.id);
    std::sort(normal.begin(), normal.end(), byScore);
    std::sort(hard.begin(), hard.end(), byScore);

    // Normal order: the easiest deal first, a gentle rise over 85% of the pool.
    std::vector<int> order = pickCurve(normal, s.order, 0.85, 1.6);
    placeBadgeLevels(order, kept);
    content.levelSort = orderRows(order);
    // The alternative order climbs evenly over the whole pool.
    content.levelSortA = orderRows(pickCurve(normal, s.order, 1.0, 1.0));

    // Daily pool: normal deals outside the normal order, in id order.
    std::vector<int> dailyIds;
    std::vector<int> byId = normal;
    std::sort(byId.begin(), byId.end());
    for (int id : byId) {
        if (static_cast<int>(dailyIds.size()) == s.daily) break;
        if (std::find(order.begin(), order.end(), id) == order.end()) dailyIds.push_back(id);
    }
    content.daily = orderRows(dailyIds);

    // Hard deals climb from the easiest over the whole hard pool, met every ten
    // deals from the 15th; prizes grow with lv.
    if (static_cast<int>(hard.size()) < s.hard) throw std::runtime_error("too few hard deals");
    const std::vector<int> hardOrder = pickCurve(hard, s.hard, 1.0, 1.3);
    for (int k = 0; k < s.hard; ++k) {
        const int id = hardOrder[static_cast<std::size_t>(k)];
        const int lv = kept[static_cast<std::size_t>(id - 1)].proof.lv;
        HardRow row;
        row.id = k;
        row.sort = 15 + 10 * k;
        row.levelID = id;
        row.prizeTypes = {kPrizeCoin, kPrizeFishFood};
        row.prizeIDs = {0, 0};
        row.prizeNums = {200 + 50 * (lv - 3) + 10 * (k / 10), 2 + (lv - 3)};
        content.hard.push_back(std::move(row));
    }

    const auto custom = makeCustomLevels(s);
    for (const auto& c : custom) content.custom.push_back(c.row);

    const auto problems = checkContent(content);
    for (const auto& p : problems) std::fprintf(stderr, "problem: %s\n", p.c_str());
    if (!problems.empty()) return 1;
    if (auto bad = saveContent(s.assetDir, content)) {
        std::fprintf(stderr, "error: %s\n", bad->c_str());
        return 1;
    }
    writeManifest(s.manifest, kept, custom);

    int lvCount[6] = {};
    for (const auto& k : kept) ++lvCount[std::clamp(k.proof.lv, 0, 5)];
    std::printf("%zu deals (lv0..5: %d %d %d %d %d %d), %zu in order, %zu hard, %zu daily, %zu custom\n", kept.size(),
                lvCount[0], lvCount[1], lvCount[2], lvCount[3], lvCount[4], lvCount[5], content.levelSort.size(),
                content.hard.size(), content.daily.size(), content.custom.size());
    return 0;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): an escaping exception ends the program with its report
int main(int argc, char** argv) {
    Settings s;
    CLI::App app{"Makes the designed deals: every deal kept is proven winnable in draw 1 and draw 3."};
    app.add_option("--out", s.assetDir, "asset folder to write the tables to")->capture_default_str();
    app.add_option("--manifest", s.manifest, "file for the seed and proof figures of every deal")
        ->capture_default_str();
    app.add_option("--first-seed", s.firstSeed, "first candidate seed")->capture_default_str();
    app.add_option("--levels", s.levels, "designed deals to keep (at least)")->capture_default_str();
    app.add_option("--order", s.order, "rows of the normal order")->capture_default_str();
    app.add_option("--hard", s.hard, "rows of the hard table")->capture_default_str();
    app.add_option("--daily", s.daily, "entries of the daily pool (the first is never drawn)")->capture_default_str();
    app.add_option("--custom", s.custom, "custom levels")->capture_default_str()->check(CLI::Range(0, 5));
    app.add_option("--budget", s.budget, "solver node budget per deal and draw mode")->capture_default_str();
    app.add_option("--threads", s.threads, "worker threads (the output does not depend on it)")->capture_default_str();
    app.footer("\n" + difficultyHelp());
    CLI11_PARSE(app, argc, argv);
    try {
        return run(s);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
