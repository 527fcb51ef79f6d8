// The ocean race's panel (type OceanRace), an activity of the framework that nothing
// starts yet: a framed box with a close button and a track of opponents, each with a
// portrait, a name and a chest. The race's rules (progress, moves along the track,
// chest rewards) are not settled, so the moves and wins only check their index.
// Template: "Content/Center/Box" with "btnClose" and "Track" (OpponentController and
// OceanRacePos, children "Start", "End" and the opponents, each an OpponentItem).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/singleton/Singleton.h"
#include "engine/ui/Graphic.h"
#include "events/ActivityFramework.h"
#include "framework/ui/UIBase.h"

// One opponent: "OpponentWin/Bg/Chest" (its chest), "OpponentHeadPortrait/HeadPortrait/HeadporItem"
// (its portrait) and "OpponentHeadPortrait/name".
class OpponentItem : public engine::CloneableComponent<OpponentItem> {
public:
    int id = 0;
    engine::WeakRef<engine::Image> chestImg, headPortrait;
    engine::WeakRef<engine::Text> nameText;

    void Init(int index);
    void UpdateBottomInfo(const engine::SpriteRef& portrait, const std::string& name);
    void UpdateWinInfo(const engine::SpriteRef& sprite);
    void Win() {}
    void Move(engine::Vector3, bool) {}
    engine::Vector3 GetPos() const { return {}; }
    bool WantsUpdate() const override { return false; }
};

// The opponents of the race: their records (set in the template, "opponentDatas") and
// their items below it, in child order.
class OpponentController : public engine::CloneableComponent<OpponentController> {
public:
    std::vector<OpponentItemData> opponentDatas;
    std::vector<engine::WeakRef<OpponentItem>> opponentItems;

    void Init();
    void InitOpponentItems();
    void UpdateHeadPortraits();
    void UpdateOpponentItemsProgress(int id, int add);
    void Win(int id) { (void)Valid(id); }
    void Move(int id, int) { (void)Valid(id); }
    void InitItemPos() {}
    bool WantsUpdate() const override { return false; }

private:
    bool Valid(int id) const;
};

// The track's ends: children "Start" and "End".
class OceanRacePos : public engine::CloneableComponent<OceanRacePos> {
public:
    engine::WeakRef<engine::Transform> startTrans, endTrans;
    void Init();
    engine::Vector3 GetStartPos() const;
    engine::Vector3 GetEndPos() const;
    bool WantsUpdate() const override { return false; }
};

class OceanRaceUI : public engine::CloneableComponent<OceanRaceUI, UIBase> {
public:
    void OnInit() override;
    bool OnBack() override;
    static void RegisterComponents();
};

class OceanRaceController : public engine::Singleton<OceanRaceController> {};
