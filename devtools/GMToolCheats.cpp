#include "devtools/GMToolCheats.h"

#ifdef MARLUNE_DEVTOOLS

#include <charconv>
#include <functional>
#include <limits>
#include <utility>

#include "aquarium/BehaviorManager.h"
#include "collection/UnlockFishMananger.h"
#include "data/ItemGetAnimInfo.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "data/tables/DataManager.h"
#include "effects/HelperVisuals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/events/Messenger.h"
#include "engine/time/Time.h"
#include "events/ActivityManager.h"
#include "events/PurchaseEvents.h"
#include "events/ShopManager.h"
#include "framework/HelperScreen.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "screens/GuideManager.h"
#include "services/AdSdk.h"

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

// The flight the game's own rewards make for an amount already added: toward the home
// panel while it shows, else toward the game panel when there is one (fish food only
// home). Nothing flies without the interface (a bare data set-up).
void Fly(ItemType type, int amount) {
    if (amount <= 0 || !UIManager::HasInstance()) return;
    UIManager& ui = UIManager::Instance();
    UIBase* target = ui.GetUI(UIPanelType::Home, false);
    if (!target || !target->gameObject()->activeInHierarchy()) {
        target = type == ItemType::fishFood ? nullptr : ui.GetUI(UIPanelType::Game, false);
        if (target && !target->gameObject()->activeInHierarchy()) target = nullptr;
    }
    if (!target) return;
    ItemGetAnimInfo info;
    info.SetTypeAndValue(type, amount);
    target->PrepareItemFly({info});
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
    Fly(ItemType::coin, *n);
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
    Fly(ItemType::key, n);
    return true;
}

bool AddFishFood(std::string_view text) {
    auto n = ReadInt(text);
    if (!n) return Reject(kIdError);
    ClientManager::Instance().AddFishFood(*n, "coin");
    Fly(ItemType::fishFood, *n);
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

// A tank of the tank table joins the owned tanks with its tank record, in one commit.
bool AddScene(std::string_view text) {
    auto id = ReadInt(text);
    if (!id || !DataManager::Instance().GetSceneInfo(*id)) return Reject(kIdError);
    engine::PlayerPrefs::Transaction together;
    ClientManager::Instance().AddScene(*id);
    return true;
}

// The decoration is saved before the first wait; the rest sets it into the tank shown.
engine::Routine AddArchitectureRun(int id) { co_await ClientManager::Instance().AddArchitecture(id, true); }

bool AddArchitecture(std::string_view text) {
    auto id = ReadInt(text);
    if (!id || !DataManager::Instance().GetArchitectureInfo(*id)) return Reject(kIdError);
    engine::Routines::Start(nullptr, AddArchitectureRun(*id));
    return true;
}

bool RemoveArchitecture(std::string_view text) {
    auto id = ReadInt(text);
    if (!id) return Reject(kIdError);
    ClientManager& client = ClientManager::Instance();
    bool owned = false;
    for (const auto& [uid, a] : client.mArchitectureDataDict) owned = owned || a.id == *id;
    if (!owned) return Reject(kIdError);
    client.RemoveArchitecture(*id);
    return true;
}

// Points of the running score event, as a won deal adds them: each stage passed grants
// its rewards together with the stage record. An empty field adds what the current
// stage still needs, so that it is passed.
bool AddEventScore(std::string_view text) {
    const ScoreMadnessData& event = ClientManager::Instance().mScoreMadnessData;
    if (!event.isInScoreMadness || !ActivityManager::DesignReady()) return Reject("event error");
    int n = 0;
    if (Trim(text).empty()) {
        const double missing = event.curScoreMadnessLevelScoreUpper - event.curScoreMadnessLevelScore + 1;
        if (missing < 1 || missing > std::numeric_limits<int>::max()) return Reject("event error");
        n = static_cast<int>(missing);
    } else if (auto read = ReadInt(text); read && *read > 0) {
        n = *read;
    } else {
        return Reject(kIdError);
    }
    ActivityManager::Instance().AddScore(n, false);
    ActivityManager::Instance().UpScoreMadnessPointInHome();
    return true;
}

// A purchase of the shop's product at that place (1 = the first tile), asked as a shop
// tile asks: the store's answer is recorded in the order book and granted from there.
bool BuyProduct(std::string_view text) {
    auto place = ReadInt(text);
    // The product list as the shop builds it when it opens.
    ShopManager::Instance().Init();
    const auto& items = ShopManager::Instance().ShopItems;
    if (!place || *place < 1 || *place > static_cast<int>(items.size()) || !items[*place - 1] ||
        items[*place - 1]->platformID.empty())
        return Reject(kIdError);
    engine::Messenger::Broadcast<std::string>(SolitaireMarlune::PurchaseEvents::purchase_request,
                                              items[*place - 1]->platformID);
    return true;
}

using Command = std::pair<std::string, std::function<bool(std::string_view)>>;

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"AddFish", AddFish},
        {"AddCoin", AddCoin},
        {"AddStar", AddStar},
        {"AddFishFood", AddFishFood},
        {"SetFeedTimes", SetFeedTimes},
        {"AddDailyChallenge", AddDailyChallenge},
        {"SetOrder", SetOrder},
        {"AddScene", AddScene},
        {"AddArchitecture", AddArchitecture},
        {"RemoveArchitecture", RemoveArchitecture},
        {"AddEventScore", AddEventScore},
        {"BuyProduct", BuyProduct},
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

void FeedFish() { BehaviorManager::Instance().SetState(BehaviorManager::State::eatFood, {}); }
void FishToMiddle() { BehaviorManager::Instance().SetState(BehaviorManager::State::enterCenter, {}); }

namespace {
std::vector<engine::WeakRef<engine::GameObject>>& FallCoins() {
    static std::vector<engine::WeakRef<engine::GameObject>> coins;
    return coins;
}
}  // namespace

int FallCoinTest() {
    for (auto& coin : FallCoins())
        if (engine::GameObject* go = coin.Get()) engine::GameObject::Destroy(go);
    FallCoins().clear();
    // Steps summed in single precision: 16 columns (-0.8 .. 0.7) and 6 rows (-0.75 .. -0.25).
    for (float x = -0.8f; x < 0.8f; x += 0.1f) {
        for (float y = -0.75f; y < -0.2f; y += 0.1f) {
            engine::GameObject* end = engine::GameObject::Create("end", nullptr);
            end->transform()->SetPosition(Helper::Get3DPosByScreenRatio({x, y}));
            Helper::CreateEffect("effects_goldcoins", end->transform(), end->transform(), 9999);
            FallCoins().emplace_back(end);
        }
    }
    return static_cast<int>(FallCoins().size());
}

int FallCoinCount() {
    int alive = 0;
    for (auto& coin : FallCoins()) alive += coin.Get() ? 1 : 0;
    return alive;
}

void OpenAdInspector() {
    if (!QuorlySDK::AdSdk::HasInstance()) {
        engine::Log::Warning("GMTool: the ads are not started");
        return;
    }
    QuorlySDK::AdSdk::Instance().DebugFunction();
}

}  // namespace devtools

#endif
