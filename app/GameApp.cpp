#include "app/GameApp.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/ClientManager.h"
#include "engine/app/Application.h"
#include "engine/art/ArtLibrary.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/WindowBackend.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "framework/GameController.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIScene.h"
#include "data/DataStatistics.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "solitaire/CardSlot.h"
#include "solitaire/GameManager.h"
#include "solitaire/GamePlayControl.h"
#include "solitaire/MoveRule.h"
#include "solitaire/TotalStats.h"

namespace {

bool ParseSize(const std::string& text, int& w, int& h) {
    if (text.empty()) return true;
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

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
    return {{"gamePlayed", s.gamePlayed}, {"gameWon", s.gameWon},     {"winningStreak", s.winningStreak},
            {"bestMoves", s.bestMoves},   {"bestScore", s.bestScore}, {"bestTime", s.bestTime},
            {"cumulativeScore", s.cumulativeScore}, {"winPercentage", s.WinPercentage()}};
}

// The deal in play, the statistics per draw mode and every pile with its cards.
void CardGameSnapshot(nlohmann::json& state) {
    using namespace SolitaireMarlune;
    if (SolitaireMarlune::DataStatistics::HasInstance()) {
        const auto& stats = SolitaireMarlune::DataStatistics::Instance();
        nlohmann::json deal = {{"levelId", stats.lastPlayLevelId()}, {"levelType", EnumName(stats.lastPlayLevelType())}};
        if (GamePlayControl::HasInstance()) {
            const auto& ctrl = GamePlayControl::Instance();
            const auto& record = Assets::Scripts::Game::Logic::GameManager::Instance().GameData();
            deal["score"] = record.score;
            deal["moves"] = record.moveNum;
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
                cards.push_back({{"suit", static_cast<int>(c->suit)}, {"rank", c->rank}, {"faceUp", c->flip},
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
            // the dim mask) takes the touch first.
            const engine::Vector2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
            bool reachable = false;
            for (engine::GameObject* hit = engine::EventSystem::Get().RaycastTop(centre); hit;
                 hit = hit->transform()->parent() ? hit->transform()->parent()->gameObject() : nullptr)
                if (hit == b->gameObject()) reachable = true;
            buttons.push_back({{"path", NodePath(b->transform(), panel->transform())},
                               {"interactable", b->IsInteractable()},
                               {"reachable", reachable},
                               {"rect", {std::lround(lo.x), std::lround(lo.y), std::lround(hi.x - lo.x),
                                         std::lround(hi.y - lo.y)}}});
        }
        panels.push_back({{"type", EnumName(t)}, {"buttons", buttons}});
    }
    return panels;
}

}  // namespace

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
    CardGameSnapshot(state);
    return state;
}

int RunGame(const GameOptions& options) {
    engine::BackendConfig backendConfig;
    if (!ParseSize(options.size, backendConfig.width, backendConfig.height)) {
        engine::Log::Error("--size must look like 1080x1920, got: ", options.size);
        return 2;
    }
    backendConfig.fixedFrameSeconds = options.dt;

    if (!options.dataDir.empty()) engine::Paths::SetDataFolder(options.dataDir);
    const std::string dataFolder = engine::Paths::DataFolder();
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    engine::Log::SetFile((std::filesystem::path(dataFolder) / "marlune.log").string());
    // The terminal shows what needs attention; the device report and the other
    // information lines go to the log file only.
    engine::Log::SetStderrMinimum(engine::LogLevel::Warning);
    if (!engine::PlayerPrefs::Open((std::filesystem::path(dataFolder) / "prefs.sqlite").string())) {
        engine::Log::Error("Preferences store could not be opened in ", dataFolder, "; running from memory");
    }

    // Sprites come from the generated art (layouts now, pixels when a window draws them).
    engine::art::ArtLibrary::InstallSpriteProvider();
    std::unique_ptr<engine::Backend> backend;
    if (!options.headless) {
        backend = engine::CreateWindowBackend();
        if (!backend) engine::Log::Info("No window backend in this build: running headless");
        else if (!options.inputScript.empty()) engine::Log::Warning("--input-script is replayed in headless runs only");
    }
    if (!backend) {
        auto headless = std::make_unique<engine::HeadlessBackend>();
        if (!options.inputScript.empty() && !headless->LoadScriptFile(options.inputScript)) return 2;
        backend = std::move(headless);
    }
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

    // The first scene: the interface (with the loading screen), then the scheduler,
    // which runs the start-up chain when it starts.
    BuildFirstScene();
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
    // moves (dealt, nothing moving) and whether the pointer is held.
    std::ofstream frameTimes;
    int frameTimesStep = 0;
    long frameTimesFrame = 0;
    if (!options.frameTimes.empty()) {
        frameTimes.open(options.frameTimes);
        if (!frameTimes) engine::Log::Error("Could not write the frame times to ", options.frameTimes);
        else frameTimesStep = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
            const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
            bool ready = false;
            if (SolitaireMarlune::GamePlayControl::HasInstance()) {
                const auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
                ready = ctrl.InPlay() && ctrl.cardIsMovingCount == 0;
            }
            char line[128];
            std::snprintf(line, sizeof line, "%ld %.6f %.4f %d %d\n", ++frameTimesFrame, now, engine::Time::unscaledTime(),
                          ready ? 1 : 0, engine::Input::touching() ? 1 : 0);
            frameTimes << line << std::flush;
        });
    }

    long frames = app.Run();
    if (screenshotHandler) engine::Application::RemoveQuittingHandler(screenshotHandler);
    if (frameTimesStep) engine::Application::RemoveFrameStep(frameTimesStep);

    if (!options.stateJson.empty()) {
        std::ofstream out(options.stateJson);
        out << GameStateSnapshot(frames).dump(2) << '\n';
        if (!out) {
            engine::Log::Error("Could not write the state snapshot to ", options.stateJson);
            code = 1;
        }
    }
    engine::World::Get().Clear();
    engine::PlayerPrefs::Close();
    engine::Log::SetFile("");
    engine::Log::SetStderrMinimum(engine::LogLevel::Debug);
    return code;
}
