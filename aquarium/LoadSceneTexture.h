// Builds the tank scene: the current tank's background picture, its background-fish
// effect, the caustics plane's height, the built-in and saved decorations and one
// live fish per saved fish record. Built once during start-up and again whenever the
// current tank changes (it listens to the player state's tank-change event itself).
// A current tank id the tank table does not know falls back to the table's first tank.
#pragma once

#include "engine/core/Seam.h"
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/resources/Sprite.h"
#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

class LoadSceneTexture : public engine::Singleton<LoadSceneTexture> {
public:
    ~LoadSceneTexture();
    int mSceneID = 0;
    engine::WeakRef<engine::GameObject> mBg;
    engine::WeakRef<engine::GameObject> mCauticsPlane;
    // The tank picture now shown on the background plane.
    std::shared_ptr<engine::Sprite> mBgSprite;

    // Finds the background plane and its caustics plane, builds the tank; true unless
    // the build itself failed.
    engine::Task<bool> Init();
    // Rebuilds the scene when the current tank is not the one shown; callers do not wait.
    engine::Task<void> LoadScene();
    // The caustics plane's height, the built-in decorations, then the saved ones and the fish.
    void LoadArchitecture();

    // The player state's tank-change event rebuilds the tank (registered once).
    void ListenForTankChange();
    // Applies the background picture to the plane's renderer (plugged in where it is known).
    static inline engine::Seam<void(engine::GameObject* plane, const std::shared_ptr<engine::Sprite>&)> setBackground{
        "LoadSceneTexture.setBackground"};

private:
    bool mListening = false;
    std::uint64_t mListenId = 0;
};
