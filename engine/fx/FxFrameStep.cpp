/*
 * Hooks both effect kinds into the animators step once, through a static initialiser; particle
 * systems advance first and also receive unscaled time, clip players only scaled time.
 */
#include "engine/fx/FxFrameStep.h"

#include "engine/app/Application.h"
#include "engine/fx/ClipPlayer.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

void FxFrameStep::Install() {
    static bool once = [] {
        Application::AddFrameStep(Application::Step::Animators, [](float dt, float unscaledDt) {
            ParticleSystem::AdvanceAll(dt, unscaledDt);
            ClipPlayer::AdvanceAll(dt);
        });
        return true;
    }();
    (void)once;
}

}  // namespace engine
