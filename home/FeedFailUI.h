// The feed-refused panel (type FeedFail): every fish is full, so the feed button tells
// how many minutes remain until the least-fed fish can eat again. Two close buttons,
// "Content/Center/Box/btnClose" and "Content/Center/Box/btnOk"; the message is
// "Content/Center/Box/txtContent".
#pragma once

#include <cstdint>
#include <string>

#include "data/codec/OrderedMap.h"
#include "data/records/FishData.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIBase.h"

class FeedFailUI : public engine::CloneableComponent<FeedFailUI, UIBase> {
public:
    engine::WeakRef<engine::Text> txtContent;

    void OnInit() override;
    using UIBase::OnShow;
    void OnShow() override;
    bool OnBack() override;
    void OnBtnCloseClick();

    // Whole minutes (at least 1) until the least-fed of `fish` (the first of equals) can
    // eat again: a fish at full hunger `maxHunger` eats once it is one step lower, and it
    // loses a step every `stepSeconds` since its last meal. No fish, an unreadable meal
    // time or a time already past: 1.
    static int MinutesUntilHungry(const OrderedMap<std::string, FishData>& fish, int maxHunger, std::int64_t now,
                                  std::int64_t stepSeconds = 1080);
    // The message for that many minutes.
    static std::string Message(int minutes);
};
