/*
 * Tracks idle time, application focus, blur and looping music for the scene, and measures the tank
 * camera's view. Init fills mConfinePos, which the screen helpers read, so it has to run before
 * they compute positions. Update and OnApplicationFocus meet in mPauseTimer: a long absence sets
 * it close to the limit, and Update then opens the pause panel. Music restarts and the banner
 * delay go through ScheduleManager, where old handlers are removed before new ones are added.
 */
#include "framework/GameController.h"

#include <cmath>

#include "data/CommonEvent.h"
#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "data/records/ClientManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "framework/HelperScreen.h"
#include "framework/helpers/HelperTime.h"
#include "framework/IBGCamera.h"
#include "framework/ScheduleManager.h"
#include "framework/ui/UIManager.h"

// The pointer is kept after the first lookup. The destructor clears it, so a call after that
// searches or creates again instead of using a dead component.
GameController& GameController::Instance() {
    if (!instance_) {
        engine::GameObject* go = engine::GameObject::Find("GameController");
        GameController* found = go ? go->GetComponent<GameController>() : nullptr;
        if (!found) found = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        instance_ = found;
    }
    return *instance_;
}

GameController::~GameController() {
    if (instance_ == this) instance_ = nullptr;
}

engine::Task<bool> GameController::Init() {
    if (engine::GameObject* part = goEffectPart.Get()) {
        engine::Transform* fx = part->transform()->Find("effects_bgfishsd_1");
        engine::Transform* bg = part->transform()->Find("Bg_fish");
        fishEffect = fx ? fx->gameObject() : nullptr;
        Bg_fish = bg ? bg->gameObject() : nullptr;
    }
    if (IBGCamera* background = bgCamera.Get()) background->Adpat();
    if (engine::Camera* cam = mainCamera.Get()) {
        // Half the height visible at local z = 0, for a camera at negative z; the factor turns
        // degrees into radians. With z = -10 and a field of view of 90, h is 10 * tan(45°) = 10,
        // and a 1080x1920 screen gives a half width of 5.625.
        float h = -cam->transform()->localPosition().z * std::tan(cam->fieldOfView / 2 * 0.017453292f);
        mConfinePos = {static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) * h,
                       h};
    } else {
        engine::Log::Error("GameController: the scene has no main camera");
    }
    // The audio switches from the saved settings.
    const SettingData& settings = ClientManager::Instance().mSettingData;
    engine::AudioManager::Get().SetMusicEnabled(settings.music != 0);
    engine::AudioManager::Get().SetSoundMuted(settings.sound == 0);
    co_return true;
}

void GameController::ShowGaussianBlur() {
    if (engine::Component* blur = mBlurComponent.Get()) blur->SetEnabled(true);
    if (mSceneState == eSceneState::main) UIManager::Instance().Hide(UIPanelType::Home);
}

void GameController::HideGaussianBlur() {
    if (engine::Component* blur = mBlurComponent.Get()) blur->SetEnabled(false);
    if (mSceneState == eSceneState::main) UIManager::Instance().Show(UIPanelType::Home);
}

namespace {
void Loop(GameController* self, const char* music, float gap, void (GameController::*again)(float)) {
    self->mCurMusic = music;
    engine::AudioManager& audio = engine::AudioManager::Get();
    audio.PlayMusic(music, 1.0f);  // silent while the music switch is off
    const float length = self->musicLength ? self->musicLength(music) : audio.GetClipLength(music);
    ScheduleManager* schedule = ScheduleManager::Instance();
    if (!schedule) return;
    // Both loops are cancelled, not just the current one, so a change from home to game music
    // leaves a single restart pending. A 60 s clip starts again after 80 s on the home screen and
    // after 60.5 s in a deal.
    schedule->Off(ScheduleUpdateHandler::Of(self, &GameController::PlayGameBgm));
    schedule->Off(ScheduleUpdateHandler::Of(self, &GameController::PlayHomeBgm));
    schedule->Once(length + gap, ScheduleUpdateHandler::Of(self, again));
}
}  // namespace

void GameController::PlayHomeBgm(float) { Loop(this, "HomeMusic", 20, &GameController::PlayHomeBgm); }
void GameController::PlayGameBgm(float) { Loop(this, "GameMusic", 0.5f, &GameController::PlayGameBgm); }

void GameController::HideBanner(float) {
    if (mSceneState != eSceneState::game && hooks.hideBanner) hooks.hideBanner();
}

bool GameController::CheckCoins(int coins) { return ClientManager::Instance().mUserData.Coin >= coins; }

// Takes coordinates from 0 to 2 with 1 at the screen centre and shifts them to -1..1 for the
// helper. Points with positive z are given the height z / 3, so z = 3 yields y = 1. The result is
// also kept in mTempPrePos.
engine::Vector3 GameController::curPosByScreenRatio(engine::Vector3 screenPos) {
    engine::Vector3 p = Helper::Get3DPosByScreenRatio({screenPos.x - 1, screenPos.y - 1});
    if (p.z > 0) p.y = p.z / 3;
    mTempPrePos = p;
    return p;
}

void GameController::OnEnable() {
    engine::Messenger::AddListener(
        Assets::Scripts::Utilities::Event::GameEvent::GameUIShow,
        [this] {
            if (ResultAnimPart) return;
            if (engine::Transform* t = hooks.resultAnimTrans ? hooks.resultAnimTrans() : nullptr)
                ResultAnimPart = t->gameObject();
        },
        this);
}

void GameController::OnDisable() { engine::Messenger::RemoveOwner(this); }

void GameController::Update() {
    if (engine::EventSystem::Get().PointerDownThisFrame()) {
        mPauseTimer = 0;
        engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::CommonEvent::MouseLeftButtonDown);
    }
    if (mIsShowPauseWnd) return;
    // The limit is tested before this frame's time is added, so the panel opens one update after
    // the count reaches it. The timer is reset first: if the interface is not ready or the hook
    // refuses, a whole new idle period has to pass before the next try.
    if (mPauseTimer >= mPauseAmountTime) {
        mPauseTimer = 0;
        UIManager& ui = UIManager::Instance();
        if (!UIManager::isInit) return;
        mIsShowPauseWnd = true;
        ui.CheckOnlyGameUI();
        if (hooks.canOpenPause && hooks.canOpenPause()) ui.Show(UIPanelType::Pause);
        else mIsShowPauseWnd = false;
        return;
    }
    mPauseTimer += engine::Time::deltaTime();
}

void GameController::OnApplicationFocus(bool focus) {
    if (!focus) {
        backTime = Helper::GetTimeStamp();
        ClientManager::Instance().SaveGameEventData();
        engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
        return;
    }
    if (mSceneState != eSceneState::game) {
        if (hooks.bannerHideEvent) hooks.bannerHideEvent("startup_1s");
        if (ScheduleManager* schedule = ScheduleManager::Instance()) {
            auto handler = ScheduleUpdateHandler::Of(this, &GameController::HideBanner);
            // Removing the handler first keeps quick focus changes from stacking several calls.
            // HideBanner checks the scene state again, since a deal may have begun during that
            // second.
            schedule->Off(handler);
            schedule->Once(1, handler);
        }
        return;
    }
    // The flag is used up by one return to the deal, which then skips both GameContinue and the
    // check of the time away.
    if (IsInterstitial) {
        IsInterstitial = false;
        return;
    }
    mPauseTimer = 0;
    if (backTime == 0) return;
    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::GameEvent::GameContinue);
    std::int64_t away = Helper::GetTimeStamp() - backTime;
    backTime = 0;
    // Leaves the count one frame short of the limit: with 180 s and a 0.016 s frame it becomes
    // 179.984, so Update opens the panel almost at once, through its usual checks.
    if (away > 60 && !mIsShowPauseWnd) mPauseTimer = mPauseAmountTime - engine::Time::deltaTime();
}
