// The readers the fuzz targets drive, one function each, shared by the libFuzzer
// programs (tools/fuzz/*_fuzz.cpp) and by the unit test that replays the kept crash
// cases (tools/fuzz/corpus/<target>/) in every normal build.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/records/ClientManager.h"
#include "data/codec/CsvUtil.h"
#include "data/tables/DataManager.h"
#include "data/records/DataStatistics.h"
#include "data/codec/JsonFieldReader.h"
#include "data/tables/LevelTables.h"
#include "data/codec/RecordJson.h"
#include "data/records/SaveDataDefine.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/InputScript.h"
#include "engine/net/Url.h"
#include "engine/platform/Paths.h"
#include "engine/routine/Scheduler.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/singleton/Singleton.h"
#include "engine/template/Template.h"
#include "framework/ui/UIPanelType.h"
#include "app/FirstScene.h"
#include "solitaire/cards/CardComponents.h"
#include "solitaire/cards/CardSlot.h"
#include "solitaire/selection/CardSolvableRound.h"
#include "solitaire/control/GameData.h"
#include "solitaire/control/TotalStats.h"
#include "data/tables/FaAdData.h"
#include "services/AdConfig.h"
#include "services/RemoteConfigProvider.h"
#include "services/RemoteConfigService.h"
#include "services/SdkSettings.h"
#include "services/SelfAd.h"
#include "services/TAEvent.h"
#include "klondike/Deal.h"

namespace fuzz {

// The CSV reader: tables read into records through their field lists, and the simple
// row-table form.
inline void Csv(const std::string& text) {
    std::string error;
    (void)CsvUtil::LoadObjects<UIInfo>(text, error, "fuzz");
    (void)CsvUtil::SimpleParseCsv(text, error);
}

template <typename T>
void RecordBothForms(const std::string& text) {
    for (JsonForm form : {JsonForm::ObjectMapping, JsonForm::TypedConverter}) {
        T record;
        std::string error;
        (void)RecordJson::Read(text, record, form, error);
        if (auto j = RecordJson::Parse(text, error)) {
            std::vector<std::string> problems;
            T partial;
            RecordJson::ReadFields(*j, partial, form, problems);
            (void)RecordJson::Write(partial, form);
        }
    }
}

// The saved-record readers: both JSON forms, whole and field by field, and the start-up
// load of every record from a store whose one key (chosen by the first byte) holds the rest.
inline void Record(const std::string& text) {
    RecordBothForms<UserData>(text);
    RecordBothForms<GameEventData>(text);
    RecordBothForms<DailyChallengeData>(text);
    RecordBothForms<AdsMethodData>(text);
    RecordBothForms<RemainData>(text);
    RecordBothForms<SolitaireMarlune::DataStatistics::DataStatisticsSave>(text);
    RecordBothForms<Assets::Scripts::Game::Data::GameData>(text);
    RecordBothForms<SolitaireMarlune::CardSlot::CardSlotData>(text);
    RecordBothForms<SolitaireMarlune::TotalStats::Stats>(text);
    static const char* kKeys[] = {SaveDataDefine::UserData,         SaveDataDefine::FishData,
                                  SaveDataDefine::ArchitectureData, SaveDataDefine::FishTankData,
                                  SaveDataDefine::SettingData,      SaveDataDefine::GamePropData,
                                  SaveDataDefine::ScoreMadness,     SaveDataDefine::DailyChallengeData,
                                  SaveDataDefine::GameEventData,    SaveDataDefine::AdsMethodsData};
    if (text.empty()) return;
    engine::SingletonRegistry::ResetAll();
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetString(kKeys[static_cast<unsigned char>(text[0]) % (sizeof kKeys / sizeof kKeys[0])],
                                   text.substr(1));
    ClientManager::Instance().Init();
    engine::SingletonRegistry::ResetAll();
    engine::PlayerPrefs::DeleteAll();
}

// The deal texts: the deal table file, and one deal's columns and stock ("stacks|deck")
// as the game and the content tools read them.
inline void DealText(const std::string& text) {
    std::string error;
    (void)LevelTables::LoadLevelData(DataManager::Instance(), text, error);
    const auto bar = text.find('|');
    const std::string_view all(text);
    std::optional<std::string_view> deck;
    if (bar != std::string::npos) deck = all.substr(bar + 1);
    SolitaireMarlune::CardSolvableRound round(all.substr(0, bar), 1, QuorlyGame::Define::LevelType::NORMAL, deck);
    (void)round;
    (void)klondike::parseDeal(all.substr(0, bar), deck.value_or(std::string_view{}));
}

// The template reader, with the game's interface and card components registered.
inline void TemplateText(const std::string& text) {
    static const bool registered = [] {
        RegisterUIComponents();
        SolitaireMarlune::CardComponents::Register();
        return true;
    }();
    (void)registered;
    std::string error;
    (void)engine::Template::Parse(text, "fuzz", error);
}

// The animation readers: clips and animator controllers.
inline void Anim(const std::string& text) {
    (void)engine::AnimationClip::LoadFromJson(text, "fuzz");
    (void)engine::AnimatorController::LoadFromJson(text, "fuzz");
}

// The headless input-script reader.
inline void InputScript(const std::string& text) {
    std::multimap<long, engine::InputEvent> events;
    (void)engine::InputScript::Parse(text, events);
}

// A data folder of this process for the readers of files there, emptied for each input.
inline std::filesystem::path FuzzDataFolder() {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("marlune-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

// Writes `text` as the file `name` of the fuzz data folder and points the engine there.
inline void PutDataFile(const char* name, const std::string& text) {
    engine::Paths::SetDataFolder(FuzzDataFolder().string());
    std::ofstream(FuzzDataFolder() / name, std::ios::binary | std::ios::trunc) << text;
}

// The input-script reader as a run uses it: the file, with its size and line bounds.
inline void InputScriptFile(const std::string& text) {
    PutDataFile("fuzz-script.txt", text);
    engine::InputScript script;
    (void)script.LoadFile((FuzzDataFolder() / "fuzz-script.txt").string());
    engine::Paths::SetDataFolder("");
}

// The remote values: the remote-configuration service's fetch of its override file, each
// value's readings, and the video-offer schedule a remote value carries.
inline void RemoteValues(const std::string& text) {
    PutDataFile("fuzz-remote.json", text);
    {
        RemoteConfigService service("fuzz-remote.json");
        service.SetDefaults({{"fa_video_method", "{}"}, {"TestLevel_Version", "1"}});
        service.FetchAndActivateAsync(nullptr);
        for (const char* key : {"fa_video_method", "TestLevel_Version", "fa_popCommentPuzzle"}) {
            const ConfigValue v = service.GetValue(key);
            (void)v.NumberValue();
            (void)v.IntValue();
            (void)v.BooleanValue();
            FaAdDataRoot schedule;
            std::string error;
            (void)RecordJson::Read(v.StringValue(), schedule, JsonForm::ObjectMapping, error);
        }
    }
    engine::Scheduler::ResumeUpdate();  // the fetch's completion
    engine::Paths::SetDataFolder("");
}

// The remote ad settings: the fallback table of the ad mediation and the "a=1;b=2" values.
inline void RemoteAdSettings(const std::string& text) {
    QuorlySDK::RemoteConfigProvider::ResetShared();
    (void)QuorlySDK::RemoteConfigProvider::ApplyFallbackCsv(text);
    (void)QuorlySDK::RemoteConfigProvider::GetValueFromCache("ad_provider");
    (void)QuorlySDK::AdConfig::ParserParams(text);
    QuorlySDK::RemoteConfigProvider::ResetShared();
}

// The data folder's SDK settings over the shipped ones, and the values read from them.
inline void SdkSettingsFile(const std::string& text) {
    PutDataFile(QuorlySDK::SdkSettings::kOverrideFile, text);
    auto& settings = QuorlySDK::SdkSettings::Instance();
    settings.Load();
    (void)settings.AssetHost();
    (void)settings.DownloadFolder();
    (void)settings.HttpLimits();
    (void)settings.NotificationFileMaxBytes();
    (void)settings.Int("http/readTimeoutMs", 0);
    engine::SingletonRegistry::ResetAll();
    engine::Paths::SetDataFolder("");
}

// The analytics whitelist as it is downloaded and stored.
inline void Whitelist(const std::string& text) {
    QuorlyGame::TAEventConfig config;
    std::string error;
    (void)RecordJson::Read(text, config, JsonForm::TypedConverter, error);
    (void)RecordJson::Write(config, JsonForm::TypedConverter);
}

// The cross-promotion configuration as it is downloaded: read into its records (nothing
// fetched), in both picture orientations, and an entry chosen by priority among them.
inline void Promotion(const std::string& text) {
    for (bool landscape : {false, true}) {
        const auto conf = QuorlySDK::SelfAd::ParseConfig(text, "https://assets.example/icon/",
                                                         "https://assets.example/pic/", landscape);
        if (!conf) continue;
        std::vector<int> priorities;
        for (const auto& icon : conf->icons) priorities.push_back(icon->priority);
        for (const auto& unit : conf->units) {
            priorities.push_back(unit->priority);
            for (const auto& asset : unit->assetsPortrait) priorities.push_back(asset->priority);
        }
        long long total = 0;
        for (int p : priorities) total += p > 0 ? p : 0;
        const int last = total > 0x7FFFFFFF ? 0x7FFFFFFF - 1 : static_cast<int>(total) - 1;
        for (int r : {0, last}) {
            const auto i = QuorlySDK::SelfAd::WeightedIndex(priorities, r);
            if (total > 0 && (!i || *i >= priorities.size())) std::abort();
        }
    }
}

// Addresses and the allow-list check. The text is taken whole and, split at its first
// line break, as an allow-list's address and an address checked against it. What must
// hold: a parsed address is lower-case where compared, has a port in range and a target;
// an address's own origin allows it exactly when it parses; a host entry never lets
// another host pass.
inline void Address(const std::string& text) {
    const auto check = [](bool ok) {
        if (!ok) std::abort();
    };
    const auto one = [&check](const std::string& address) {
        const auto url = engine::Url::Parse(address);
        if (url) {
            for (char c : url->scheme + url->host) check(c < 'A' || c > 'Z');
            check(url->port >= 0 && url->port <= 65535 && !url->target.empty() && url->target[0] == '/');
            check(url->EffectivePort() >= 0 && url->EffectivePort() <= 65535);
        }
        check(engine::UrlAllowList::SameOrigin(address).Allows(address) == url.has_value());
        static const engine::UrlAllowList fixed(
            {{"https", "assets.example", 0}, {"http", "127.0.0.1", 8080}, {"https", "::1", 0}, {"market", "", 0}});
        std::string why;
        if (fixed.Allows(address, &why)) {
            check(url.has_value());
            check(url->scheme == "market" || url->host == "assets.example" || url->host == "127.0.0.1" ||
                  url->host == "::1");
        } else {
            check(!why.empty());
        }
    };
    one(text);
    const auto nl = text.find('\n');
    if (nl == std::string::npos) return;
    const std::string base = text.substr(0, nl), other = text.substr(nl + 1);
    one(other);
    const engine::UrlAllowList list = engine::UrlAllowList::SameOrigin(base);
    const auto a = engine::Url::Parse(base), b = engine::Url::Parse(other);
    if (list.Allows(other)) {
        check(a && b && a->scheme == b->scheme);
        if (!a->host.empty()) check(a->host == b->host && a->EffectivePort() == b->EffectivePort());
    }
    if (auto joined = engine::Url::Resolve(base, other)) (void)engine::Url::Parse(*joined);
}

// The targets by name (the corpus folders are named alike).
inline const std::map<std::string, void (*)(const std::string&)>& Targets() {
    static const std::map<std::string, void (*)(const std::string&)> targets = {{"csv", Csv},
                                                                                {"record", Record},
                                                                                {"dealtext", DealText},
                                                                                {"template", TemplateText},
                                                                                {"anim", Anim},
                                                                                {"inputscript", InputScript},
                                                                                {"inputscriptfile", InputScriptFile},
                                                                                {"remotevalues", RemoteValues},
                                                                                {"remoteadsettings", RemoteAdSettings},
                                                                                {"sdksettings", SdkSettingsFile},
                                                                                {"whitelist", Whitelist},
                                                                                {"promotion", Promotion},
                                                                                {"address", Address}};
    return targets;
}

// Runs one input through a target with the log kept quiet (every reader logs the
// problems it finds, which is what is expected here).
inline void RunOne(const std::string& target, const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetStderr(false);
        return true;
    }();
    (void)quiet;
    Targets().at(target)(std::string(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzz
