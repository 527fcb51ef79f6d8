// Keeps the time of the player's last activity (a fish finishing its talk counts);
// whoever binds to it reads lasterTime.
#pragma once

#include "data/CommonEvent.h"
#include "engine/core/Component.h"
#include "engine/events/Messenger.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace Assets::Scripts::Utilities {

class LongTimeNoOperation : public engine::Component {
public:
    float maxTimeOffset = 10;
    bool IsEditorOpen = true;
    float lasterTime = 0;
    bool isOpenCheck = false;
    bool pauseCheck = false;

    void OnEnable() override {
        engine::Messenger::AddListener(
            Event::CommonEvent::FishSpeakOver, [this] { ResetTime(); }, this);
    }
    void OnDisable() override { engine::Messenger::RemoveOwner(this); }
    void ResetTime() { lasterTime = static_cast<float>(engine::Time::time()); }
    // The desktop counts as the phone here: the check opens wherever it is asked to.
    void OpenCheck() {
        lasterTime = static_cast<float>(engine::Time::time());
        isOpenCheck = true;
    }
    void CloseCheck() { isOpenCheck = false; }
    void OpenCheckDelay() { engine::Routines::Start(this, Delay(engine::WeakRef<LongTimeNoOperation>(this))); }
    bool WantsUpdate() const override { return false; }

private:
    static engine::Routine Delay(engine::WeakRef<LongTimeNoOperation> self) {
        co_await engine::Wait::Seconds(5);
        if (!self) co_return;
        self->pauseCheck = false;
        self->lasterTime = static_cast<float>(engine::Time::time());
    }
};

}  // namespace Assets::Scripts::Utilities
