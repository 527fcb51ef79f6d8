// Shared set-up of the deal tests: fresh managers, an empty preferences store, no
// resource overrides, a fixed calendar clock and a seeded generator; small valid deal
// texts; and a way to run a task to its end by stepping frames.
#pragma once

#include <chrono>
#include <string>
#include <type_traits>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Scheduler.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"
#include "engine/time/CalendarClock.h"
#include "engine/time/Time.h"
#include "tests/data/DataTestSupport.h"

namespace deals_test {

// The clock and task helpers are the data tests' own.
using data_test::At;
using data_test::Run;

// A whole pack dealt as seven columns of 1..7 cards and a stock of 24, the pack turned
// by `shift` cards so that different shifts give different deals.
struct DealTexts {
    std::string stacks, deck;
};
inline DealTexts PackDeal(int shift = 0) {
    auto card = [&](int i) {
        int c = (i + shift) % 52;
        return std::to_string(c / 13) + "-" + std::to_string(c % 13 + 1);
    };
    DealTexts t;
    int i = 0;
    for (int col = 0; col < 7; ++col) {
        if (col > 0) t.stacks += '|';
        for (int k = 0; k <= col; ++k) {
            if (k > 0) t.stacks += ' ';
            t.stacks += card(i++);
        }
    }
    for (; i < 52; ++i) {
        if (!t.deck.empty()) t.deck += ' ';
        t.deck += card(i);
    }
    return t;
}
// A "Data/levels" member for deal `name`.
inline std::string DealMember(const std::string& name, int shift, int lv = 0) {
    auto t = PackDeal(shift);
    std::string member = "\"" + name;
    member += "\":{\"stacks\":\"" + t.stacks;
    member += "\",\"deck\":\"" + t.deck;
    member += "\",\"lv\":" + std::to_string(lv) + "}";
    return member;
}

class DealFixture {
public:
    DealFixture() {
        engine::Log::SetStderr(false);
        engine::SingletonRegistry::ResetAll();
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        engine::Resources::ClearOverrides();
        engine::CalendarClock::SetFixed(At(2026, 12, 18, 10), 0);
        engine::Random::InitState(12345);
    }
    ~DealFixture() {
        engine::SingletonRegistry::ResetAll();
        engine::PlayerPrefs::DeleteAll();
        engine::Resources::ClearOverrides();
        engine::CalendarClock::UseSystem();
        engine::Log::SetStderr(true);
    }
};

}  // namespace deals_test
