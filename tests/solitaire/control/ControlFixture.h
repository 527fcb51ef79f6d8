// The card table fixture with a deal "in play": tables are laid out by hand, the
// controller believes a deal is running, and a hint frame is present.
#pragma once

#include "../CardTableFixture.h"
#include "data/records/ClientManager.h"
#include "framework/ui/UIManager.h"
#include "screens/UIAutoComplete.h"
#include "screens/UIHint.h"

namespace controltest {

using namespace cardtest;

class ControlTable : public CardTable {
protected:
    void SetUp() override {
        CardTable::SetUp();
        ClientManager::Instance().mSettingData.autoFollow = 0;
        auto* hint = engine::GameObject::Create("UIHint");
        ctrl_->uiHint = hint->AddComponent<UIHint>();
        hint->SetActive(false);
        ctrl_->gameInit = false;
        GameManager::Instance().SetInitialized(true);
    }
    // Seconds of play: frames of the fixed step, with the calendar clock moved along.
    void Play(double seconds) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (i % 60 == 0) engine::CalendarClock::Advance(std::chrono::seconds(1));
            Frames(1);
        }
    }
    int Broadcasts(const std::string& name) {
        int* n = new int(0);
        counters_.emplace_back(n);
        engine::Messenger::AddListener<>(
            name, [n] { ++*n; }, this);
        return static_cast<int>(counters_.size()) - 1;
    }
    int Count(int counter) const { return *counters_[static_cast<std::size_t>(counter)]; }
    std::vector<std::unique_ptr<int>> counters_;
};

}  // namespace controltest
