#include "devtools/GMToolCheats.h"

#ifdef MARLUNE_DEVTOOLS

#include <charconv>
#include <functional>
#include <limits>
#include <utility>

#include "collection/UnlockFishMananger.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "data/tables/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "screens/GuideManager.h"

namespace devtools {
namespace {

constexpr const char* kIdError = "id error";
constexpr const char* kInfoError = "info error";

bool Reject(const char* line) {
    engine::Log::Warning("GMTool: ", line);
    return false;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The fish is saved before the first wait; the rest brings it into the tank.
engine::Routine AddFishRun(int id) { co_await ClientManager::Instance().AddFish(id); }

bool AddFish(std::string_view text) {
    int id = 0;
    if (Trim(text).empty()) {
        id = engine::Random::Range(1, 9);
    } else if (auto n = ReadInt(text)) {
        id = *n;
    } else {
        return Reject(kIdError);
    }
    // A fish the table does not know could never be drawn or fed: it is not saved.
    if (!DataManager::Instance().GetFishInfo(id)) return Reject(kIdError);
    engine::Routines::Start(nullptr, AddFishRun(id));
    return true;
}

bool AddCoin(std::string_view text) {
    auto n = ReadInt(text);
    if (!n) return Reject(kIdError);
    ClientManager::Instance().AddCoin(*n, "");
    return true;
}

bool AddStar(std::string_view text) {
    int n = 1;
    if (!Trim(text).empty()) {
        auto read = ReadInt(text);
        if (!read) return Reject(kInfoError);
        n = *read;
    }
    UnlockFishMananger& rescue = UnlockFishMananger::Instance();
    // No negative keys, and no count past what the record holds.
    if (n < 0 || n > std::numeric_limits<int>::max() - rescue.GetKey()) return Reject(kInfoError);
    rescue.AddKey(n);
    return true;
}

bool AddFishFood(std::string_view text) {
    auto n = ReadInt(text);
    if (!n) return Reject(kIdError);
    ClientManager::Instance().AddFishFood(*n, "coin");
    return true;
}

bool SetFeedTimes(std::string_view text) {
    auto n = ReadInt(text);
    if (!n || *n < 0) return Reject(kIdError);
    ClientManager::Instance().SetFeedTimes(*n);
    return true;
}

// "month,day": that day of the daily challenge is marked as won.
bool AddDailyChallenge(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return Reject(kIdError);
    auto month = ReadInt(text.substr(0, comma));
    auto day = ReadInt(text.substr(comma + 1));
    if (!month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return Reject(kIdError);
    ClientManager::Instance().SetDayChallengeSuc(*month, *day);
    return true;
}

// The deal order: the position in the designed order, the completed-deal count and, at
// deal 4, the star-box guide again; saved together.
bool SetOrder(std::string_view text) {
    auto n = ReadInt(text);
    if (!n || *n < 0) return Reject(kIdError);
    engine::PlayerPrefs::Transaction together;
    if (*n == 4) GuideManager::Instance().SetGuideEvent(GuideManager::GuideEvent::GuideToOpenStarBox, "0");
    ClientManager& client = ClientManager::Instance();
    client.mGameEventData.completeDeals = *n;
    client.SaveGameEventData();
    SolitaireMarlune::DataStatistics::Instance().TestToolSetOrder(*n);
    return true;
}

using Command = std::pair<std::string, std::function<bool(std::string_view)>>;

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"AddFish", AddFish},         {"AddCoin", AddCoin},           {"AddStar", AddStar},
        {"AddFishFood", AddFishFood}, {"SetFeedTimes", SetFeedTimes}, {"AddDailyChallenge", AddDailyChallenge},
        {"SetOrder", SetOrder},
    };
    return commands;
}

}  // namespace

std::optional<int> ReadInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

bool RunCommand(std::string_view name, std::string_view text) {
    for (const auto& [known, run] : Commands())
        if (known == name) return run(text);
    engine::Log::Warning("GMTool: unknown command ", std::string(name));
    return false;
}

const std::vector<std::string>& CommandNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& c : Commands()) out.push_back(c.first);
        return out;
    }();
    return names;
}

void SpeedUp() { engine::Time::SetTimeScale(engine::Time::timeScale() + 1); }
void NormalSpeed() { engine::Time::SetTimeScale(1); }

void ClearAllData() { ClientManager::Instance().ClearAllData(); }

}  // namespace devtools

#endif
