// Names of the game messages of the card game and its screens.
#pragma once

namespace Assets::Scripts::Utilities::Event {

// Lists the texts that identify messages about play, props and the game screens, each as a
// compile-time constant. Nothing is sent or stored here; the constants only let both ends of a
// message agree on the exact text. Matching has to be on the full, case-sensitive string, since
// several entries contain or extend one another. Each text is unique within the class, which a new
// entry must preserve.
class GameEvent {
public:
    static constexpr const char* OnBtnUndoClick = "OnBtnUndoClick";
    static constexpr const char* OnBtnHintClick = "OnBtnHintClick";
    static constexpr const char* ResultUIShow = "ResultUIShow";
    static constexpr const char* GameUIShow = "GameUIShow";
    static constexpr const char* GameUIHide = "GameUIHide";
    static constexpr const char* ResetGameData = "ResetGameData";
    static constexpr const char* ScoreUpdated = "ScoreUpdated";
    static constexpr const char* MoveNumUpdated = "MoveNumUpdated";
    static constexpr const char* TimeUpdated = "TimeUpdated";
    static constexpr const char* GameManagerUpdated = "GameManagerUpdated";
    static constexpr const char* GameStart = "GameStart";
    static constexpr const char* PlayAutoCard = "PlayAutoCard";
    static constexpr const char* PlayResultAnim = "PlayResultAnim";
    static constexpr const char* DoUndoMove = "DoUndoMove";
    static constexpr const char* SaveFishMaskFadeIn = "SaveFishMaskFadeIn";
    static constexpr const char* SaveFishMaskFadeOut = "SaveFishMaskFadeOut";
    static constexpr const char* GameContinue = "GameContinue";
    static constexpr const char* OpenBuyPropUI = "OpenBuyPropUI";
    // The text is "BuyProp", not the constant's name. It is also distinct from "BuyHintProp" and
    // "BuyUndoProp" below, so listening for one of the three does not cover the others.
    static constexpr const char* UpdatePropUI = "BuyProp";
    static constexpr const char* BuyHintProp = "BuyHintProp";
    static constexpr const char* BuyUndoProp = "BuyUndoProp";
    static constexpr const char* PlayCombo = "PlayCombo";
    static constexpr const char* LongTimeNoOperateInGame = "LongTimeNoOperateInGame";
    // Also the ending of "LongTimeNoOperateInGame", so only a full comparison separates activity
    // from idleness.
    static constexpr const char* OperateInGame = "OperateInGame";
    static constexpr const char* GameWinAutoCard = "GameWinAutoCard";
    static constexpr const char* FishSayHint = "FishSayHint";
    static constexpr const char* HowToPlayUIHide = "HowToPlayUIHide";
    static constexpr const char* MoveHowToPlayUIToHelperBtn = "MoveHowToPlayUIToHelperBtn";
    static constexpr const char* TapCard = "TapCard";
    // A separate message from "TapCard"; neither text contains the other, and a listener
    // interested in both must name both.
    static constexpr const char* TapEffectiveCard = "TapEffectiveCard";
    static constexpr const char* CardMoveFinished = "CardMoveFinished";
    static constexpr const char* GamePrepareFinished = "GamePrepareFinished";
};

}  // namespace Assets::Scripts::Utilities::Event
