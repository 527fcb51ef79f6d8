// The game screen's magic-wand effect: the touch mask holds the table while the wand
// aims (1.5 s), its sound comes in at 0.7 s, and the effect's view stays under the game
// panel for 3 s (or until the screen hides).
#include <memory>

#include "effects/HelperTips.h"
#include "engine/audio/AudioManager.h"
#include "engine/routine/Routine.h"
#include "framework/ViewManager.h"
#include "screens/GameUI.h"
#include "screens/NoMoreMoveUI.h"
#include "screens/ScreenTimers.h"

namespace {
constexpr int kAimTimer = 5301;
constexpr int kSoundTimer = 5302;
constexpr float kAimSeconds = 1.5f;
constexpr float kSoundSeconds = 0.7f;
constexpr float kViewSeconds = 3.0f;
constexpr const char* kEffectPath = "Effects/eff_prefab/effects_salvationmagic";
}  // namespace

void GameUI::ReleaseHelpMagic() {
    engine::Routines::StopTag(this, "helpMagicView");
    ViewNormal* view = helpMagicView.Get();
    helpMagicView = nullptr;
    if (view) view->Release();
}

void GameUI::PlayHelpMagic(engine::Vector3 position, std::function<void()> aimed) {
    Helper::ShowTouchMask(0, false);
    // One effect at a time: a view still held goes first.
    ReleaseHelpMagic();
    engine::WeakRef<GameUI> self(this);
    ViewNormal* view = ViewManager::Instance().CreateView(kEffectPath, [self, position](ViewNormal* v) {
        GameUI* ui = self.Get();
        if (!ui || !v) return;
        v->transform()->SetParent(ui->transform(), true);
        v->transform()->SetLocalScale({1, 1, 1});
        v->transform()->SetPosition(position);
    });
    if (view) {
        helpMagicView = view;
        engine::Routines::Start(
            this,
            [](engine::WeakRef<GameUI> self) -> engine::Routine {
                co_await engine::Wait::Seconds(kViewSeconds);
                if (GameUI* ui = self.Get()) ui->ReleaseHelpMagic();
            }(self),
            "helpMagicView");
    }
    ScreenTimers::Restart(this, kAimTimer, kAimSeconds, [aimed = std::move(aimed)] {
        Helper::HideTouchMask();
        if (NoMoreMoveUI* panel = NoMoreMoveUI::Current()) panel->ClearHelperMagic();
        if (aimed) aimed();
    });
    ScreenTimers::Restart(this, kSoundTimer, kSoundSeconds, [] { engine::AudioManager::Get().PlaySound("Magic"); });
}
