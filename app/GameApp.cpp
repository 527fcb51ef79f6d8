#include "app/GameApp.h"

#include "app/art/GameArt.h"

#include <nlohmann/json.hpp>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <charconv>
#include <chrono>
#include <cmath>
#include <string_view>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "aquarium/ArchitectureBase.h"
#include "aquarium/BehaviorManager.h"
#include "aquarium/FishBase.h"
#include "aquarium/FishFoodBase.h"
#include "aquarium/LoadSceneTexture.h"
#include "data/records/ClientManager.h"
#include "effects/CoinBar.h"
#include "effects/CoinFallController.h"
#include "effects/HelperFlyIcon.h"
#include "engine/render/Camera.h"
#include "services/AdPlaceholderView.h"
#include "services/SimulatedAdNetwork.h"
#include "engine/app/Application.h"
#include "engine/art/ArtLibrary.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/template/Template.h"
#include "engine/time/Time.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"
#include "services/AnalyticsService.h"
#include "framework/ui/UIManager.h"
#include "app/FirstScene.h"
#include "data/records/DataStatistics.h"
#include "engine/ui/Button.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "solitaire/cards/CardComponents.h"
#include "solitaire/cards/CardSlot.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/moves/MoveRule.h"
#include "solitaire/control/TotalStats.h"

namespace {

// Who the game is, for the engine: its data folder's name, app id and version,
// and the window's title.
constexpr const char* kDataFolderName = "marlune-solitaire";
constexpr const char* kAppId = "com.marlune.solitaire";
constexpr const char* kAppVersion = "0.1.0";
constexpr const char* kWindowTitle = "Marlune Solitaire";

// A rectangle of the board in screen pixels [x, y, width, height] (origin bottom-left),
// through the interface camera; the board itself when there is none.
nlohmann::json ScreenRect(engine::Vector3 centre, engine::Vector3 scale) {
    const float w = SolitaireMarlune::CardBase::width * scale.x, h = SolitaireMarlune::CardBase::height * scale.y;
    engine::Vector3 lo{centre.x - w / 2, centre.y - h / 2, centre.z}, hi{centre.x + w / 2, centre.y + h / 2, centre.z};
    if (engine::Camera* cam = UIManager::HasInstance() ? UIManager::Instance().UICamera() : nullptr) {
        lo = cam->WorldToScreenPoint(lo);
        hi = cam->WorldToScreenPoint(hi);
    }
    return {std::lround(lo.x), std::lround(lo.y), std::lround(hi.x - lo.x), std::lround(hi.y - lo.y)};
}

nlohmann::json StatsJson(const SolitaireMarlune::TotalStats::Stats& s) {
    return {{"gamePlayed", s.gamePlayed},
            {"gameWon", s.gameWon},
            {"winningStreak", s.winningStreak},
            {"bestMoves", s.bestMoves},
            {"bestScore", s.bestScore},
            {"bestTime", s.bestTime},
            {"cumulativeScore", s.cumulativeScore},
            {"winPercentage", s.WinPercentage()}};
}

// The deal in play, the statistics per draw mode and every pile with its cards.
void CardGameSnapshot(nlohmann::json& state) {
    using namespace SolitaireMarlune;
    if (SolitaireMarlune::DataStatistics::HasInstance()) {
        const auto& stats = SolitaireMarlune::DataStatistics::Instance();
        nlohmann::json deal = {{"levelId", stats.lastPlayLevelId()},
                               {"levelType", EnumName(stats.lastPlayLevelType())}};
        if (GamePlayControl::HasInstance()) {
            const auto& ctrl = GamePlayControl::Instance();
            const auto& record = Assets::Scripts::Game::Logic::GameManager::Instance().GameData();
            deal["score"] = record.score;
            deal["moves"] = record.moveNum;
            // Seconds of play on the deal clock (the frame clock: a replay gives the same).
            deal["time"] = Assets::Scripts::Game::Logic::GameManager::Instance().GetTimeElapse();
            deal["isWin"] = ctrl.isWin;
            deal["autoPlaying"] = ctrl.autoPlaying;
        }
        state["deal"] = deal;
    }
    const auto& totals = TotalStats::Instance();
    state["statistics"] = {{"draw1", StatsJson(totals.draw1ModelStats)}, {"draw3", StatsJson(totals.draw3ModelStats)}};
    nlohmann::json table = nlohmann::json::array();
    if (GamePlayControl::HasInstance() && !GamePlayControl::Instance().cardSiteList.empty()) {
        for (CardSlot* pile : MoveRule::Instance().AllCardSlot()) {
            if (!pile) continue;
            nlohmann::json cards = nlohmann::json::array();
            for (const CardBase* c : pile->cardStack) {
                cards.push_back({{"suit", static_cast<int>(c->suit)},
                                 {"rank", c->rank},
                                 {"faceUp", c->flip},
                                 {"rect", ScreenRect(c->GetPosition(), c->transform()->lossyScale())}});
            }
            table.push_back({{"index", pile->anchorIndex()},
                             {"name", pile->type()},
                             {"rect", ScreenRect(pile->GetPosition(), pile->transform()->lossyScale())},
                             {"cards", cards}});
        }
    }
    state["table"] = table;
}

// The coins fed fish dropped into the tank: id, state and the screen point of each
// live coin (origin bottom-left), where a tap sends it flying.
nlohmann::json DroppedCoinsSnapshot() {
    nlohmann::json coins = nlohmann::json::array();
    if (!CoinFallController::HasInstance()) return coins;
    engine::Camera* cam = engine::Camera::main();
    for (const auto& ref : CoinFallController::Instance().coinFalls) {
        const CoinFall* c = ref.Get();
        if (!c) continue;
        const engine::Vector3 p = c->transform()->position();
        const engine::Vector3 s = cam ? cam->WorldToScreenPoint(p) : engine::Vector3{};
        coins.push_back({{"id", c->id},
                         {"state", static_cast<int>(c->state)},
                         {"position", {p.x, p.y, p.z}},
                         {"point", {std::lround(s.x), std::lround(s.y)}}});
    }
    return coins;
}

// The tank: its id and every live fish with its uid, table id, state, hunger, world
// position and screen rectangle [x, y, width, height] (origin bottom-left), so a script
// can find where to tap a fish.
nlohmann::json TankSnapshot() {
    nlohmann::json fish = nlohmann::json::array();
    if (FishBase::fishDict) {
        for (const auto& [uid, f] : *FishBase::fishDict) {
            if (!f || f->isDestroyed() || !f->trans()) continue;
            const engine::Vector3 p = f->trans()->position();
            const engine::Rect r = f->GetScreenRect();
            fish.push_back(
                {{"uid", f->fishUid()},
                 {"id", f->Info().id},
                 {"state", EnumName(f->State())},
                 {"hunger", f->GetFishData().hunger},
                 {"love", f->GetFishData().love},
                 {"position", {p.x, p.y, p.z}},
                 {"rect", {std::lround(r.x), std::lround(r.y), std::lround(r.width), std::lround(r.height)}}});
        }
    }
    int decorations = 0;
    if (ArchitectureBase::allList)
        for (const ArchitectureBase* a : *ArchitectureBase::allList) decorations += a->isDestroyed() ? 0 : 1;
    // The food in the water: per portion, the pellets not eaten yet.
    nlohmann::json food = nlohmann::json::array();
    if (BehaviorManager::HasInstance())
        for (FishFoodBase* portion : BehaviorManager::Instance().mFishFoodBases) {
            int pellets = 0;
            for (engine::GameObject* p : portion->Pellets()) pellets += p->activeSelf() ? 1 : 0;
            food.push_back({{"pellets", pellets}});
        }
    const int id = LoadSceneTexture::HasInstance() ? LoadSceneTexture::Instance().mSceneID : 0;
    return {
        {"id", id}, {"fish", fish}, {"decorations", decorations}, {"coins", DroppedCoinsSnapshot()}, {"food", food}};
}

// A node's path below the panel root ("Content/Bottom/btnUndo").
std::string NodePath(const engine::Transform* node, const engine::Transform* root) {
    std::string path;
    for (const engine::Transform* t = node; t && t != root; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

// The buttons on the active panels: node path, whether the button takes clicks
// (interactable), whether a tap at its centre would reach it now (reachable), and its
// screen rectangle [x, y, width, height] (origin bottom-left).
nlohmann::json PanelsSnapshot() {
    nlohmann::json panels = nlohmann::json::array();
    UIManager& ui = UIManager::Instance();
    engine::Camera* cam = ui.UICamera();
    for (UIPanelType t : ui.ActivePanels()) {
        UIBase* panel = ui.GetUI(t, false);
        if (!panel) continue;
        nlohmann::json buttons = nlohmann::json::array();
        for (engine::Button* b : panel->gameObject()->GetComponentsInChildren<engine::Button>(false)) {
            auto* rt = dynamic_cast<engine::RectTransform*>(b->transform());
            if (!rt || !b->gameObject()->activeInHierarchy()) continue;
            auto c = rt->GetWorldCorners();
            engine::Vector3 lo = c[0], hi = c[2];
            if (cam) {
                lo = cam->WorldToScreenPoint(lo);
                hi = cam->WorldToScreenPoint(hi);
            }
            // A tap at the centre reaches the button unless something above it (a dialog,
            // the dim mask) takes the touch first, or the centre is off the screen.
            const engine::Vector2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
            const bool onScreen = centre.x >= 0 && centre.y >= 0 &&
                                  centre.x < static_cast<float>(engine::Screen::width()) &&
                                  centre.y < static_cast<float>(engine::Screen::height());
            bool reachable = false;
            for (engine::GameObject* hit = onScreen ? engine::EventSystem::Get().RaycastTop(centre) : nullptr; hit;
                 hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr)
                if (hit == b->gameObject()) reachable = true;
            buttons.push_back(
                {{"path", NodePath(b->transform(), panel->transform())},
                 {"interactable", b->IsInteractable()},
                 {"reachable", reachable},
                 {"rect", {std::lround(lo.x), std::lround(lo.y), std::lround(hi.x - lo.x), std::lround(hi.y - lo.y)}}});
        }
        panels.push_back({{"type", EnumName(t)}, {"buttons", buttons}});
    }
    return panels;
}

// The ad on screen over every panel: its format, the seconds left of a video's countdown,
// and its close button's screen rectangle; the banner strip's edge when one shows.
nlohmann::json AdSnapshot() {
    using QuorlySDK::SimulatedAdNetwork;
    nlohmann::json ad = nlohmann::json::object();
    bool top = false;
    ad["banner"] = SimulatedAdNetwork::BannerShown(&top) ? nlohmann::json(top ? "top" : "bottom") : nlohmann::json();
    const SimulatedAdNetwork::OnScreen* shown = SimulatedAdNetwork::Showing();
    if (!shown) {
        ad["showing"] = nullptr;
        return ad;
    }
    ad["showing"] = shown->format == QuorlySDK::AdFormat::Rewarded ? "rewardedVideo" : "interstitial";
    ad["secondsLeft"] = SimulatedAdNetwork::SecondsLeft();
    QuorlySDK::AdPlaceholderView* view = QuorlySDK::AdPlaceholderView::Current();
    engine::Button* close = view ? view->CloseButton() : nullptr;
    auto* rt = close ? dynamic_cast<engine::RectTransform*>(close->transform()) : nullptr;
    if (rt) {
        auto c = rt->GetWorldCorners();
        engine::Vector3 lo = c[0], hi = c[2];
        if (engine::Camera* cam = UIManager::Instance().UICamera()) {
            lo = cam->WorldToScreenPoint(lo);
            hi = cam->WorldToScreenPoint(hi);
        }
        ad["close"] = {std::lround(lo.x), std::lround(lo.y), std::lround(hi.x - lo.x), std::lround(hi.y - lo.y)};
    }
    return ad;
}

// The built-in templates without which no deal can be played, each with the component
// its root must carry. A broken one stops the start at once, naming the file.
bool CheckBuiltInTemplates(std::string& why) {
    SolitaireMarlune::CardComponents::Register();
    static const std::pair<const char*, const char*> kRequired[] = {
        {"UIPrefab/LoadingUI", "LoadingUI"},    {"UIPrefab/GameUI", "GameUI"},
        {"GamePrefab/CardBaseNew", "CardBase"}, {"GamePrefab/CardSlotNew", "CardSlot"},
        {"GamePrefab/CardDeckNew", "CardDeck"}, {"GamePrefab/CardDrawNew", "CardDraw"},
        {"GamePrefab/CardSiteNew", "CardSite"}, {"GamePrefab/CardAnchorNew", "CardAnchor"},
    };
    for (const auto& [path, component] : kRequired) {
        auto t = engine::Template::Load(path);
        if (!t) {
            why = std::string(path) + ": the template cannot be loaded (see the line above)";
            return false;
        }
        bool found = false;
        for (const auto& [entry, fields] : t->root().components) found = found || (entry && entry->type == component);
        if (!found) {
            why = std::string(path) + ": the template's root has no " + component + " component";
            return false;
        }
    }
    return true;
}

// A flag's value as a message quotes it: a hostile one is cut short.
std::string Quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

}  // namespace

bool ParseSize(const std::string& text, int& w, int& h) {
    if (text.empty()) return true;
    auto side = [](std::string_view t, int& out) {
        if (t.empty() || t.size() > 5) return false;
        int v = 0;
        auto res = std::from_chars(t.data(), t.data() + t.size(), v);
        if (res.ec != std::errc() || res.ptr != t.data() + t.size() || v < 1 || v > 16384) return false;
        out = v;
        return true;
    };
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    int pw = 0, ph = 0;
    if (!side(std::string_view(text).substr(0, x), pw) || !side(std::string_view(text).substr(x + 1), ph)) return false;
    w = pw;
    h = ph;
    return true;
}

std::string CheckFrameCount(const std::string& text) {
    long v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() || v < 0 || v > kMaxFrames)
        return "--frames must be a whole number of frames from 0 to " + std::to_string(kMaxFrames) +
               ", got: " + Quoted(text);
    return {};
}

std::string CheckFrameStep(const std::string& text) {
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    char most[16];
    auto end = std::to_chars(most, most + sizeof most, engine::Time::kMaxDeltaTime).ptr;
    const std::string range = "a number of seconds above 0 and at most " + std::string(most, end);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size())
        return "--dt must be " + range + ", got: " + Quoted(text);
    if (!(v > 0) || v > engine::Time::kMaxDeltaTime)
        return "--dt must be " + range + " (longer frames are not run), got: " + Quoted(text);
    return {};
}

nlohmann::json GameStateSnapshot(long frames) {
    nlohmann::json state;
    ScheduleManager* schedule = ScheduleManager::Instance();
    state["inited"] = schedule && schedule->inited();
    state["frames"] = frames;
    state["timePassedInGame"] = schedule ? schedule->timePassedInGame() : 0.0f;
    state["startupStepsDone"] = schedule ? schedule->startupStepsDone() : std::vector<std::string>{};
    if (schedule && schedule->startupFailedStep()) state["startupFailedStep"] = *schedule->startupFailedStep();
    else state["startupFailedStep"] = nullptr;
    // The player's main numbers, once the saved state is loaded.
    if (ClientManager::HasInstance()) state.update(ClientManager::Instance().StateSnapshot());
    GameController& gc = GameController::Instance();
    static const char* kSceneStates[] = {"loading", "main", "game", "result"};
    state["sceneState"] = kSceneStates[static_cast<int>(gc.mSceneState)];
    state["levelType"] = EnumName(gc.mLevelType);
    std::vector<std::string> panels;
    for (UIPanelType t : UIManager::Instance().ActivePanels()) panels.push_back(EnumName(t));
    state["activePanels"] = panels;
    state["panels"] = PanelsSnapshot();
    state["ad"] = AdSnapshot();
    CardGameSnapshot(state);
    state["tank"] = TankSnapshot();
    // The coin count the counters show (it trails the balance while coins fly).
    state["shownCoins"] = CoinBar::coinNum;
    return state;
}

int RunGame(const GameOptions& options) {
    engine::BackendConfig backendConfig;
    if (!ParseSize(options.size, backendConfig.width, backendConfig.height)) {
        engine::Log::Error("--size must be WxH with each side from 1 to 16384, got: ", options.size);
        return 2;
    }
    if (options.frames < -1 || options.frames > kMaxFrames) {
        engine::Log::Error("--frames must be from 0 to ", kMaxFrames, ", got: ", options.frames);
        return 2;
    }
    if (!(options.dt > 0) || options.dt > engine::Time::kMaxDeltaTime) {
        engine::Log::Error("--dt must be above 0 and at most ", engine::Time::kMaxDeltaTime,
                           " seconds, got: ", options.dt);
        return 2;
    }
    backendConfig.fixedFrameSeconds = options.dt;
    // The device is the screen asked for, without cut-outs: its safe area is the whole screen
    // (the screen adaptation of tall panels reads it).
    engine::DeviceInfo device = engine::Device::Info();
    device.screenWidth = backendConfig.width;
    device.screenHeight = backendConfig.height;
    device.safeArea = {0, 0, static_cast<float>(backendConfig.width), static_cast<float>(backendConfig.height)};
    engine::Device::SetInfo(device);

    engine::Paths::SetApplication(kDataFolderName, kAppId, kAppVersion);
    backendConfig.title = kWindowTitle;
    if (!options.dataDir.empty()) engine::Paths::SetDataFolder(options.dataDir);
    const std::string dataFolder = engine::Paths::DataFolder();
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    engine::Log::SetFile((std::filesystem::path(dataFolder) / "marlune.log").string());
    // The terminal shows what needs attention; the device report and the other
    // information lines go to the log file only.
    engine::Log::SetStderrMinimum(engine::LogLevel::Warning);
    // One game per data folder: a second one would play over this one's saved state and
    // only one of them would keep its wins. Held until the store is closed.
    engine::FolderLock folderLock;
    std::string lockError;
    switch (folderLock.Acquire(dataFolder, "marlune.lock", lockError)) {
        case engine::FolderLock::Result::Held: break;
        case engine::FolderLock::Result::Busy:
            engine::Log::Error("The game is already running with the data folder ", dataFolder,
                               " (one game at a time can use it); this one does not start");
            engine::Log::SetFile("");
            return 1;
        case engine::FolderLock::Result::Unavailable:
            engine::Log::Warning("The data folder cannot be locked (", lockError, "); starting without the lock");
            break;
    }
    if (!engine::PlayerPrefs::Open((std::filesystem::path(dataFolder) / "prefs.sqlite").string())) {
        engine::Log::Error("Preferences store could not be opened in ", dataFolder, "; running from memory");
    }
    // A run the window system cannot let go on (its display is lost) still ends with its
    // saves written and the data folder released.
    engine::Application::SetEndHandler([&folderLock] {
        AnalyticsService::Instance().Sink().Flush();
        const bool saved = engine::PlayerPrefs::Close();
        folderLock.Release();
        engine::Log::SetFile("");
        return saved ? 0 : 1;
    });
    struct EndHandlerReset {
        ~EndHandlerReset() { engine::Application::SetEndHandler(nullptr); }
    } endHandlerReset;

    // Sprites come from the generated art (layouts now, pixels when a window draws them).
    SolitaireMarlune::art::RegisterGameArt();
    engine::art::ArtLibrary::InstallSpriteProvider();
    engine::InputScript script;
    if (!options.inputScript.empty() && !script.LoadFile(options.inputScript)) {
        engine::PlayerPrefs::Close();
        engine::Log::SetFile("");
        engine::Log::SetStderrMinimum(engine::LogLevel::Debug);
        return 2;
    }
    std::unique_ptr<engine::Backend> backend;
    if (!options.headless) {
        // A recorded window run steps its clock by the headless frame step, so
        // that its replay meets every event in the same game state.
        engine::WindowOptions window;
        window.fixedStep = !options.recordInput.empty();
        // Frame times for the measuring tools hold the present's own wait apart.
        window.timeSwaps = !options.frameTimes.empty();
        backend = options.recordInput.empty() && options.frameTimes.empty() ? engine::CreateWindowBackend()
                                                                            : engine::CreateWindowBackend(window);
        if (!backend) engine::Log::Info("No window backend in this build: running headless");
    }
    if (!backend) backend = std::make_unique<engine::HeadlessBackend>();
    engine::Application app(std::move(backend));
    engine::AppConfig config;
    config.backend = backendConfig;
    config.maxFrames = options.frames;
    if (!app.Init(config)) {
        engine::Log::SetFile("");
        engine::Log::SetStderrMinimum(engine::LogLevel::Debug);
        engine::PlayerPrefs::Close();
        return 1;
    }
    app.ReplayScript(std::move(script));
    if (!options.recordInput.empty() && !app.RecordInput(options.recordInput)) return 2;

    // The first scene: the interface (with the loading screen), then the scheduler,
    // which runs the start-up chain when it starts.
    std::string why;
    if (!BuildFirstScene()) why = "UIPrefab/UICanvas: the interface canvas could not be made (see the line above)";
    else CheckBuiltInTemplates(why);
    if (!why.empty()) {
        engine::Log::Error("Start-up failed: ", why);
        engine::World::Get().Clear();
        engine::PlayerPrefs::Close();
        engine::Log::SetFile("");
        return 1;
    }
    engine::GameObject* root = engine::GameObject::Create("ScheduleManager");
    root->AddComponent<ScheduleManager>();

    // The screenshot is taken while the backend still has the last frame, before it shuts down.
    int code = 0;
    int screenshotHandler = 0;
    if (!options.screenshot.empty()) {
        screenshotHandler = engine::Application::AddQuittingHandler([&] {
            if (!app.backend().Screenshot(options.screenshot)) {
                engine::Log::Error("No screenshot written to ", options.screenshot,
                                   app.backend().IsHeadless() ? " (screenshots need the window backend)" : "");
                code = 1;
            }
        });
    }

    // One line a frame for the measuring tools: when the frame's updates ran (steady
    // clock, the same one as CLOCK_MONOTONIC), the game clock, whether the table takes
    // moves (dealt, nothing moving), whether the pointer is held, whether the loop
    // runs at its calm rate, and the milliseconds the last drawn frame's present took
    // by itself (its drawing finished first).
    std::ofstream frameTimes;
    int frameTimesStep = 0;
    long frameTimesFrame = 0;
    if (!options.frameTimes.empty()) {
        frameTimes.open(options.frameTimes);
        if (!frameTimes) engine::Log::Error("Could not write the frame times to ", options.frameTimes);
        else
            frameTimesStep = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
                const double now =
                    std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
                bool ready = false;
                if (SolitaireMarlune::GamePlayControl::HasInstance()) {
                    const auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
                    ready = ctrl.InPlay() && ctrl.cardIsMovingCount == 0;
                }
                char line[128];
                std::snprintf(line, sizeof line, "%ld %.6f %.4f %d %d %d %.3f\n", ++frameTimesFrame, now,
                              engine::Time::unscaledTime(), ready ? 1 : 0, engine::Input::touching() ? 1 : 0,
                              app.backend().IsCalm() ? 1 : 0, 1000 * app.backend().LastSwapSeconds());
                frameTimes << line << std::flush;
            });
    }
    // As the run ends, before the window lets its textures go, one more line for the
    // measuring tools: "memory", the MiB of the window's textures and buffers, and of
    // the heap in use (which holds those textures too where the driver keeps them in
    // process memory, as a software rasteriser does).
    int frameTimesMemory = 0;
    if (frameTimesStep)
        frameTimesMemory = engine::Application::AddQuittingHandler([&] {
            size_t textures = 0, buffers = 0;
            app.backend().MemoryUse(textures, buffers);
            double heap = 0;
#if defined(__GLIBC__)
            const struct mallinfo2 info = mallinfo2();
            heap = static_cast<double>(info.uordblks + info.hblkhd);
#endif
            constexpr double kMiB = 1024.0 * 1024.0;
            char line[128];
            std::snprintf(line, sizeof line, "memory %.2f %.2f %.2f\n", static_cast<double>(textures) / kMiB,
                          static_cast<double>(buffers) / kMiB, heap / kMiB);
            frameTimes << line << std::flush;
        });

    long frames = app.Run();
    if (screenshotHandler) engine::Application::RemoveQuittingHandler(screenshotHandler);
    // A start that stopped left a game that cannot be played: the run failed.
    if (ScheduleManager* schedule = ScheduleManager::Instance(); schedule && schedule->startupFailedStep()) code = 1;
    if (frameTimesStep) engine::Application::RemoveFrameStep(frameTimesStep);
    if (frameTimesMemory) engine::Application::RemoveQuittingHandler(frameTimesMemory);

    if (!options.stateJson.empty()) {
        std::ofstream out(options.stateJson);
        out << GameStateSnapshot(frames).dump(2) << '\n';
        if (!out) {
            engine::Log::Error("Could not write the state snapshot to ", options.stateJson);
            code = 1;
        }
    }
    // What the analytics senders queued in the last frame reaches its files.
    AnalyticsService::Instance().Sink().Flush();
    engine::World::Get().Clear();
    // Fly-icon entries waiting for their turn hold actions on objects of this run's world.
    Helper::ClearFlyIconQueue();
    // Routines without an owner and tasks still waiting when the run ends are freed.
    engine::Routines::StopAll();
    engine::Scheduler::DestroyPendingTasks();
    // A run whose last save did not reach the disk lost the player's latest state: it failed.
    if (!engine::PlayerPrefs::Close()) code = 1;
    engine::Log::SetFile("");
    engine::Log::SetStderrMinimum(engine::LogLevel::Debug);
    return code;
}
