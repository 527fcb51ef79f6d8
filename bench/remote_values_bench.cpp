// Cost of reading every remote value of the game after a fetch: the offer rules and the
// deal-table version parsed from JSON, the rating threshold, the user properties, and the
// three readers of the leaderboard seed, the score-event switch and the shop mark.
#include <benchmark/benchmark.h>

#include <string>

#include "data/records/ClientManager.h"
#include "engine/platform/Log.h"
#include "services/FireBaseDefine.h"
#include "services/FirebaseManager.h"
#include "services/RemoteConfigService.h"
#include "services/TAEvent.h"

namespace {

std::string OfferRules() {
    std::string tiers;
    for (int day = 0; day < 8; ++day)
        tiers +=
            (day ? "," : "") + std::string(R"({"day":)") + std::to_string(day) + R"(,"frq":2,"limit":5,"adjust":0.5})";
    std::string text = "{";
    const char* names[] = {"FreeCoin", "StarBoxDouble", "LevelDouble", "FreeFishFood"};
    for (int i = 0; i < 4; ++i) text += (i ? ",\"" : "\"") + std::string(names[i]) + "\":[" + tiers + "]";
    return text + "}";
}

std::string RankSeed() {
    std::string text = "[";
    for (int i = 0; i < 50; ++i)
        text += (i ? "," : "") + std::string(R"({"name":"Player","level":)") + std::to_string(500 - i) + "}";
    return text + "]";
}

void BM_RemoteValueParseAllKeys(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Log::SetFilter(engine::LogLevel::Error);
    ClientManager::Instance().mUserData.isNewPlayer = 0;
    GameRemoteConfig::Instance().SetDefaults(
        {{FireBaseDefine::ABTestMusicSwitch, "1"},
         {FireBaseDefine::RemoteConfigCoinShopHot, "1"},
         {FireBaseDefine::ABTestCardFollowSwitch, "1"},
         {FireBaseDefine::RemoteConfigPopCommentPuzzle, "10"},
         {FireBaseDefine::RemoteConfigTestLevelVersion, R"({"LevelVersion":"B","IsActive":true})"},
         {FireBaseDefine::RankJsonStr, RankSeed()},
         {FireBaseDefine::ScoreMadnessOn, "true"},
         {FireBaseDefine::RemoteConfigAdMethods, OfferRules()}});
    FirebaseManager& firebase = FirebaseManager::Instance();
    firebase.firebaseInitialized = true;
    for (auto _ : state) {
        firebase.RemoteConfigABTest(true);
        benchmark::DoNotOptimize(firebase.RemoteConfigCoinShopHot());
        benchmark::DoNotOptimize(firebase.ScoreMadnessOn());
        engine::Log::SetFilter(engine::LogLevel::None);  // the leaderboard reader logs its text
        benchmark::DoNotOptimize(firebase.RankJson());
        engine::Log::SetFilter(engine::LogLevel::Error);
    }
}
BENCHMARK(BM_RemoteValueParseAllKeys);

}  // namespace
