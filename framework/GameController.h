// The scene controller: application-wide scene state. So far: the scene state
// and its start-up initialisation.
#pragma once

#include "engine/routine/Task.h"
#include "engine/singleton/Singleton.h"

enum class eSceneState { loading = 0, main = 1, game = 2, result = 3 };

class GameController : public engine::Singleton<GameController> {
public:
    eSceneState mSceneState = eSceneState::loading;
    eSceneState sceneState() const { return mSceneState; }
    engine::Task<bool> Init() { co_return true; }
};
