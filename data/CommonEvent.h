// Names of the game messages shared across the game's screens and the aquarium.
#pragma once

namespace Assets::Scripts::Utilities::Event {

// Gives each shared message one compile-time string, so a sender and a listener that both use the
// constant cannot drift apart through a typing slip. The class holds no state and does no sending;
// a message is identified by the text, not by the constant's name, and in some entries the two
// differ. No text here is repeated within the class, and a new entry must keep it so, or two
// messages would become one. Compare these by content, for instance through std::string, because
// == on two const char* values compares addresses.
class CommonEvent {
public:
    // This and the next two entries are separate messages with a common beginning, so a listener
    // needs the whole text and not just the "ItemGetAnim" prefix.
    static constexpr const char* ItemGetAnimFinish = "ItemGetAnimFinish";
    static constexpr const char* ItemGetAnimOnceFinish = "ItemGetAnimOnceFinish";
    static constexpr const char* ItemGetAnimAllFinish = "ItemGetAnimAllFinish";
    static constexpr const char* UpdateItem = "UpdateItem";
    static constexpr const char* ChangeUIToFish = "ChangeUIToFish";
    static constexpr const char* KeyNotEnough = "KeyNotEnough";
    static constexpr const char* CardStyleChange = "CardStyleChange";
    static constexpr const char* CardTypeChange = "CardTypeChange";
    static constexpr const char* UIShow = "UIShow";
    static constexpr const char* UIHide = "UIHide";
    static constexpr const char* FlyIconFinished = "FlyIconFinished";
    static constexpr const char* LongTimeNoOperateInHome = "LongTimeNoOperateInHome";
    // This text is also the tail of "LongTimeNoOperateInHome", the opposite signal, so a substring
    // search would confuse the two.
    static constexpr const char* OperateInHome = "OperateInHome";
    static constexpr const char* AddFeedTimes = "AddFeedTimes";
    static constexpr const char* PopUIFinished = "PopUIFinished";
    static constexpr const char* MouseLeftButtonDown = "MouseLeftButtonDown";
    static constexpr const char* NewBuildingAnimFinished = "NewBuildingAnimFinished";
    static constexpr const char* ClickUnlockFish = "ClickUnlockFish";
    static constexpr const char* FallGift = "FallGift";
    static constexpr const char* NextFishPrefabUpdateFinished = "NextFishPrefabUpdateFinished";
    static constexpr const char* ClickUnlockBtn = "ClickUnlockBtn";
    static constexpr const char* UnlockFish = "UnlockFish";
    static constexpr const char* UnlockFishFinished = "UnlockFishFinished";
    static constexpr const char* NextFishUpdateFinished = "NextFishUpdateFinished";
    static constexpr const char* CanUnLockFish = "CanUnLockFish";
    // The text carries an "InGame" ending that the constant's name lacks; a search for the literal
    // "FishSpeak" in logs or data will not find this message exactly.
    static constexpr const char* FishSpeak = "FishSpeakInGame";
    static constexpr const char* FishShowEmojiInGame = "FishShowEmojiInGame";
    static constexpr const char* FishShowEmoji = "FishShowEmoji";
    static constexpr const char* FishShowEmojiWhenGetKey = "FishShowEmojiWhenGetKey";
    static constexpr const char* FishPlayComboAnim = "FishPlayComboAnim";
    static constexpr const char* FishSpeakOver = "FishSpeakOver";
    static constexpr const char* ResetUnlockFishAnim = "ResetUnlockFishAnim";
    // The message travels as "FishMoveFinished", so anything that spells the name out must use
    // that text.
    static constexpr const char* FishCreateFinished = "FishMoveFinished";
    static constexpr const char* FinishFirstFishFree = "FinishFirstFishFree";
    static constexpr const char* SaveFishStart = "SaveFishStart";
    static constexpr const char* SaveFishFinished = "SaveFishFinished";
    static constexpr const char* CheckFishDoingAnim = "CheckFishDoingAnim";
    static constexpr const char* FishDoAnim = "FishDoAnim";
    static constexpr const char* FishPlayDefault = "FishPlayDefault";
    static constexpr const char* FishBoxGiftOpen = "FishBoxGiftOpen";
    static constexpr const char* FishSpeakPlayGame = "FishSpeakPlayGame";
    static constexpr const char* FishSpeakWhenGetKey = "FishSpeakWhenGetKey";
    static constexpr const char* HideUI = "HideUI";
    static constexpr const char* SwitchDoubleScorePropState = "SwitchDoubleScorePropState";
    static constexpr const char* UpdateDoubleScoreTime = "UpdateDoubleScoreTime";
    static constexpr const char* UpdateNameOrHead = "UpdateNameOrHead";
};

}  // namespace Assets::Scripts::Utilities::Event
