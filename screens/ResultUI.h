// The victory panel (type Result). When it shows it books the won deal: the coins of
// the win (time prize, move prize and the completed deal's 20) credited at once, the
// breakdown and the key shown, the rest of the win booked through AddDataManager, all
// in one commit of the store. On a normal deal it may offer to multiply the coins for
// a rewarded video; a first solve of a daily-challenge day doubles them. Its OK button
// goes home; once hidden it hands the prizes it credited to the home panel, which
// flies them to their counters.
//
// Template paths: "Content/Center/Box/Reward" (prize group, spacer "Space", coin row
// "Coin" with "imgCoin", "txtCoin" and the double badge "DoubleCoins", exp row "Exp"
// with "imgExp", "txtExp"), "Content/Center/Box/OtherGroup/Info" ("txtCurTimer",
// "txtCurScore", "txtCurMove"), "Content/Center/Box/OtherGroup/Statistics/List"
// ("CompleteLevel/Num", "Seconds/Num", "Seconds/second_txt", "Moves/Num",
// "Moves/move_txt"), "…/Statistics/Total/Coin/Num", "…/Statistics/Total/Key",
// "Content/Center/imgStar", "Content/Center/coinEffect",
// "Content/Center/effects_Multiply_fly_daily", and the button group "Content/Buttons"
// (its animator takes "Reset", "ADBtnIn", "OkBtnIn") with "btnWatchAD" (its "Rate"
// text) and "btnAck".
#pragma once

#include <string>
#include <vector>

#include "data/ItemGetAnimInfo.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "framework/ui/UIBase.h"

class ButtonItem;

class ResultUI : public engine::CloneableComponent<ResultUI, UIBase> {
public:
    engine::WeakRef<engine::Text> txtExp, txtCoin, txtCurTimer, txtCurScore, txtCurMove, rateText;
    engine::WeakRef<engine::Image> imgExp, imgCoin, imgStar;
    engine::WeakRef<engine::GameObject> btnWatchAD, btnAck, coinEffect, goDoubleCoins;
    engine::WeakRef<engine::CanvasGroup> canvasGroup;
    engine::WeakRef<engine::StateAnimator> animBtnGroup;
    engine::WeakRef<ButtonItem> btnItemWatchAD, btnItemAck;
    float delayShowBtn = 2;

    int totalCoinNum = 0;
    int isWatchAD = 1;   // 1 until the video of this screen has paid, then 2
    int mInitCoins = 0;  // the completed deal's prize of the configuration
    int mCurScore = 0;   // the big coin number: the coins received (after a video or the daily double too)
    // Every coin this show credited (the total, the daily double, the video's extra):
    // what the coin prize flies home.
    int mCreditedCoins = 0;
    std::vector<ItemGetAnimInfo> prizeInfos;

    void OnInit() override;
    using UIBase::OnBeforeShow;
    void OnBeforeShow() override;
    using UIBase::OnShow;  // keeps the overloads with parameters visible
    void OnShow() override;
    void OnHide() override;
    void OnAfterHide() override;
    // The back key does what the OK button does, once the buttons have come in.
    bool OnBack() override;

    void OnBtnWatchAD();
    void OnBtnAck();
    void NumChangeAnim(int start, int end);
    void PreparePrizeFlyAnim();

    // The texts the breakdown shows for the deal's time and moves.
    static std::string TimeText(int timeLevel);
    static std::string MoveText(int moveLevel);

private:
    void CheckADBtnShow();
    engine::Routine CheckDailyChallengeMultiply(bool credit);
    engine::Routine ShowBtnLater();
    engine::Routine AckLater();
    engine::Routine CameraLater();
    void SetButtonsTouch(bool touch);
    void SetText(const char* path, const std::string& value);
    engine::Text* TotalText() const;

    engine::Vector3 starPos_{};
    engine::WeakRef<engine::GameObject> reward_, space_, keyRow_, dailyEffect_;
    bool acking_ = false;
    bool buttonsIn_ = false;
};
