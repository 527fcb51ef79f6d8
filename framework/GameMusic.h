// The music player component: plays the home or the game music on the audio
// manager's music voice and fades its volume in steps of 0.1 every 0.1 s. The
// settings store stops it (fading out) when the player switches music off.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace QuorlyGame {

class GameMusic : public engine::Component {
public:
    // The audio items of the home screen and the card game.
    std::string acNormal = "HomeMusic";
    std::string acGame = "GameMusic";
    static inline GameMusic* instance = nullptr;

    ~GameMusic() override;
    void Awake() override;
    void Start() override;

    void PlayMusic(bool isGame);
    engine::Routine ChangeVolume(float target, bool isMute);
    void StopMusic();

private:
    engine::WeakRef<GameMusic> self_;
};

}  // namespace QuorlyGame
