/*
 * Works out the wait once per show from the fish records and writes it as a sentence, so the
 * number does not count down while the panel stays open. Both buttons and the back key end in the
 * same hide call. OnInit looks up the text that OnShow fills, so it has to run first.
 */
#include "home/FeedFailUI.h"

#include <algorithm>

#include "data/CommonDefine.h"
#include "data/records/ClientManager.h"
#include "framework/helpers/Helper.h"
#include "framework/helpers/HelperTime.h"
#include "framework/ui/UIManager.h"
#include "screens/PanelButtons.h"

namespace {
constexpr const char* kOwner = "FeedFailUI";
constexpr const char* kBox = "Content/Center/Box/";
}  // namespace

void FeedFailUI::OnInit() {
    engine::Transform* root = transform();
    const std::string box = kBox;
    engine::WeakRef<FeedFailUI> self(this);
    for (const char* name : {"btnClose", "btnOk"})
        PanelButtons::Bind(root, kOwner, box + name, [self] {
            if (FeedFailUI* p = self.Get()) p->OnBtnCloseClick();
        });
    txtContent = PanelButtons::TextAt(root, box + "txtContent");
}

int FeedFailUI::MinutesUntilHungry(const OrderedMap<std::string, FishData>& fish, int maxHunger, std::int64_t now,
                                   std::int64_t stepSeconds) {
    int lowest = 999;
    std::string eatTime = "0";
    for (const auto& [uid, f] : fish) {
        if (f.hunger < lowest) {
            lowest = f.hunger;
            eatTime = f.eatTime;
        }
    }
    // The fish eats again once it is below full: steps until it is down to max - 1.
    const std::int64_t steps = static_cast<std::int64_t>(lowest) - (maxHunger - 1);
    if (steps < 1) return 1;
    const std::optional<double> read = Helper::ReadDouble(eatTime);
    // The bounds are tested before the cast, because converting a double outside the 64-bit range
    // is undefined. A rejected time counts as 0, which lands far in the past and ends as 1 minute.
    const std::int64_t ate = read && *read > 0 && *read < 1e15 ? static_cast<std::int64_t>(*read) : 0;
    // With a full mark of 10, a fish at 10 that ate at second 1000 needs one step. At second 1480
    // that leaves 1000 + 1080 - 1480 = 600 seconds, so 10 minutes; a part minute is dropped.
    const std::int64_t seconds = ate + steps * stepSeconds - now;
    const std::int64_t minutes = seconds / 60;
    return minutes <= 0 ? 1 : static_cast<int>(std::min<std::int64_t>(minutes, 999999));
}

std::string FeedFailUI::Message(int minutes) {
    return "Your fish are full! They can eat again in " + std::to_string(minutes) +
           (minutes == 1 ? " minute." : " minutes.");
}

void FeedFailUI::OnShow() {
    const int minutes = MinutesUntilHungry(ClientManager::Instance().mFishDataDict, CommonDefine::maxHungerValue(),
                                           Helper::GetTimeStamp());
    if (engine::Text* t = txtContent.Get()) t->text = Message(minutes);
}

void FeedFailUI::OnBtnCloseClick() { UIManager::Instance().Hide(UIPanelType::FeedFail); }

bool FeedFailUI::OnBack() {
    OnBtnCloseClick();
    return true;
}
