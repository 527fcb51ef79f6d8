// The settings panel (type Setting), opened from the home top bar's settings button
// and from the game screen's gear during a deal. Its main page "Box" switches sound,
// music, draw three, left hand, automatic hints and quick play (each switch a pair of
// buttons of which one shows: "...Open" while the setting is on, "...Close" while it is
// off; a tap changes and saves the setting at once), opens the rules window, the
// support e-mail and quits; its second page "Box1" shows the player's statistics in
// three tabs (all deals, draw one, draw three).
//
// In a deal the panel pauses the deal while it shows ("pause_game", the game screen
// faded out) and gives it back on every hide ("GameContinue"); at home it hides the
// overlay behind it and brings the function bars back when closed. The close button
// and the back key close it (the back key on the statistics page returns to the main
// page first).
//
// Template (under "Content/Center"): "Box" with "btnClose", "btnStatistics",
// "btnHowPlay", "btnEmail", "btnQuit", the rows "Content/<Row>/btn<Name>Open|Close" and
// the player's row "Profile" ("Head", "Name", "btnEditNameOrHead": the profile editor);
// "Box1" with "btnBox1Close", the tabs "Tabs/Tab0".."Tab2" (label: first child),
// the highlight "Tabs/Slider" and the values "Stats/<Stat>/Value".
#pragma once

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIBase.h"

class SettingData;

class SettingUI : public engine::CloneableComponent<SettingUI, UIBase> {
public:
    // One switch: the button shown while on and the one shown while off.
    struct Switch {
        engine::WeakRef<engine::GameObject> open, close;
    };
    enum SwitchId { Sound = 0, Music, Draw3, LeftHand, AutoGuide, QuickPlay, SwitchCount };
    // The template names of the switches' rows and buttons ("btn<Name>Open").
    static constexpr std::array<const char*, SwitchCount> kSwitchNames = {"Sound",    "Music",     "3Card",
                                                                          "LeftHand", "AutoGuide", "QuickPlay"};
    static constexpr std::array<const char*, 8> kStatNames = {
        "GamesPlayed", "GamesWon", "WinningStreak", "WinRate", "BestMoves", "BestTime", "BestScore", "CumulativeScore"};
    // Where the tab highlight stands under tab i: 290 × i − 290.
    static constexpr float kTabStep = 290;

    std::array<Switch, SwitchCount> switches;
    engine::WeakRef<engine::GameObject> Box, Box1, spliderImg;
    engine::WeakRef<engine::Text> txtName;
    engine::WeakRef<engine::Image> imgHead;
    std::array<engine::WeakRef<engine::GameObject>, 3> btns;
    std::array<engine::WeakRef<engine::Text>, 3> txtBtns;
    std::array<engine::WeakRef<engine::Text>, 8> txtStats;
    SettingData* mSettingData = nullptr;
    int selectedTab = 0;

    void OnInit() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    bool OnBack() override;

    // Shows every switch as the record says; writes the record back (automatic hints).
    void SetBoxPanel();
    void OpenBox1Panel();
    void CloseBox1Panel();
    // Selects statistics tab `index` (0 all, 1 draw one, 2 draw three); others are ignored.
    void OnSelectBtn(int index);
    void RefreshBox1Panel(int index);
    // A tap on a switch: turns the setting `on` (the "Close" button was tapped) or off.
    void OnSwitchTap(SwitchId id, bool on);
    void SetAutoGuide(bool on);
    void OnBtnHowPlayClick();
    // The player's name and portrait at the foot of the main page, and their editor.
    void OnInitNameOrHead();
    void OnEditNameOrHeadClick();
    void OnBtnEmailClick();
    void OnBtnQuitClick();
    void OnBtnCloseClick();

    // Whether setting `id` is on in the record.
    bool IsOn(SwitchId id) const;

private:
    void ShowSwitch(SwitchId id, bool on);
    // The statistics texts, in kStatNames order, for tab `index`.
    static std::array<std::string, 8> StatTexts(int index);
};
