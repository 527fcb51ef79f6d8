// The scene controller: the application-wide state every subsystem consults (the
// screen the player is on, whether a deal is in play, the kind and difficulty of
// the deal), the scene's main (tank) camera and blur, and four small behaviours:
//   idle timer   after 180 s without a touch the pause panel opens, if the game
//                screen allows it; the count runs on the frame clock
//   focus        losing focus saves the statistics and pauses the deal; coming back
//                outside a deal hides the banner 1 s later; coming back to a deal
//                resumes it and, after more than 60 s away, opens the pause panel
//   blur         behind full-screen windows (on the home screen it also hides Home)
//   music loop   home or game music, restarted a pause after each play
//
// It is a scene component; Instance() returns the one on the scene object
// "GameController", making that object on first access when the scene has none.
#pragma once

#include "engine/core/Seam.h"
#include <memory>

#include <cstdint>
#include <functional>
#include <string>

#include "data/Define.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/routine/Task.h"

class PostGaussianBlur;
class IBGCamera;
namespace engine {
class Texture2D;
}

enum class eSceneState { loading = 0, main = 1, game = 2, result = 3 };

namespace Assets::Scripts::Game::Data {
enum class GameDifficulty { NORMAL = 0, HARD = 1, SUPER_HARD = 2 };
}
using Assets::Scripts::Game::Data::GameDifficulty;

class GameController : public engine::Component {
public:
    using LevelType = QuorlyGame::Define::LevelType;

    static GameController& Instance();

    // What the controller asks of the game's later floors (the game screen, the ad and
    // analytics services), plugged in by the composition root; an empty hook is skipped.
    struct Hooks {
        // The game screen's holder of the result animation (null while there is none).
        engine::Seam<engine::Transform*()> resultAnimTrans{"GameController.hooks.resultAnimTrans"};
        // Whether the game screen is made and lets the pause open now.
        engine::Seam<bool()> canOpenPause{"GameController.hooks.canOpenPause"};
        engine::Seam<void()> hideBanner{"GameController.hooks.hideBanner"};
        engine::Seam<void(const std::string&)> bannerHideEvent{"GameController.hooks.bannerHideEvent"};
    };
    static Hooks hooks;
    ~GameController() override;

    // Scene references (set by the scene).
    engine::WeakRef<engine::GameObject> ResultAnimPart;
    engine::WeakRef<engine::Camera> mainCamera;
    engine::WeakRef<engine::GameObject> goEffectPart;
    // Anchors of the shared visuals: guide finger and black mask fly above the
    // panels, fish bubbles sit with the fish (null until the scene sets them).
    engine::WeakRef<engine::GameObject> FlyItemPart;
    engine::WeakRef<engine::GameObject> BehaviorPart;
    engine::WeakRef<engine::GameObject> fishEffect;
    engine::WeakRef<engine::GameObject> Bg_fish;
    // The tank's containers: the fish (and their shadows), the decorations, and the
    // interface layer of the fish's hunger bars.
    engine::WeakRef<engine::GameObject> fishPart;
    engine::WeakRef<engine::GameObject> architecturePart;
    engine::WeakRef<engine::GameObject> HungerBarPart;
    // The feeding marker of the interface, placed where a portion of food drops.
    engine::WeakRef<engine::GameObject> fishFeedPart;
    // The tank background's zoom (set by the scene; null in scenes without a background).
    engine::WeakRef<IBGCamera> bgCamera;

    // State.
    engine::Vector2 mConfinePos{};
    float mPauseTimer = 0;
    float mPauseAmountTime = 180;
    bool mIsShowPauseWnd = false;
    bool IsGaming = false;
    // Given to tap ripples as their fade colour ("_FadeColorTex").
    std::shared_ptr<engine::Texture2D> fadeColorTex;
    bool IsGame = false;
    eSceneState mSceneState = eSceneState::loading;
    bool IsInterstitial = false;
    // The tank camera's blur behind dialogs (an image effect of a later floor; the first scene sets it).
    engine::WeakRef<PostGaussianBlur> mPostGaussianBlur;
    // The tank camera's drifting distortion (an image effect of a later floor), switched
    // on by the home overlay each time it shows.
    engine::WeakRef<engine::Component> distortPostEffect;
    int mCurFishNum = 0;
    std::string mAdSituation;
    std::int64_t backTime = 0;
    LevelType mLevelType = LevelType::NORMAL;
    bool isSwichingScene = false;
    GameDifficulty difficulty = GameDifficulty::NORMAL;
    engine::Vector3 mTempPrePos{};
    // The music the loop plays ("HomeMusic", "GameMusic"; empty before any).
    std::string mCurMusic;
    // Seconds of an audio item's first clip (the audio manager's answer unless a test sets another).
    std::function<float(const std::string&)> musicLength;

    engine::Vector2 ConfinePos() const { return mConfinePos; }
    float pauseTimer() const { return mPauseTimer; }
    bool IsShowPauseWnd() const { return mIsShowPauseWnd; }
    eSceneState sceneState() const { return mSceneState; }
    PostGaussianBlur* postGaussianBlur() const { return mPostGaussianBlur.Get(); }
    // Made where the blur's type is known, so the controller can switch it as a component.
    template <typename Blur>
    void SetPostGaussianBlur(Blur* blur) {
        mPostGaussianBlur = blur;
        mBlurComponent = blur;
    }
    int curFishNum() const { return mCurFishNum; }
    bool IsSwichingScene() const { return isSwichingScene; }
    GameDifficulty Difficulty() const { return difficulty; }

    engine::Task<bool> Init();
    bool IsHardLevel() const { return mLevelType == LevelType::HARD; }
    bool IsDailyLevel() const { return mLevelType == LevelType::DAILY; }
    void SetLevelType(LevelType type) { mLevelType = type; }
    LevelType GetLevelType() const { return mLevelType; }
    void ShowGaussianBlur();
    void HideGaussianBlur();
    void PlayHomeBgm(float detal);
    void PlayGameBgm(float detal);
    void HideBanner(float delta);
    static bool CheckCoins(int coins);
    engine::Vector3 curPosByScreenRatio(engine::Vector3 screenPos);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;

private:
    static inline GameController* instance_ = nullptr;
    engine::WeakRef<engine::Component> mBlurComponent;
};
// Defined after the class: the seams' names are set by member initialisers of Hooks.
inline GameController::Hooks GameController::hooks;
