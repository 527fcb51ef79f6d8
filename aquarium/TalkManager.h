// The fish talk: while the home screen is shown a fish says an idle line every 30
// to 60 s (on the engine's physics step), and other code asks for a line of a given
// situation. The manager picks the line at random among the situation's lines of the
// talk table and the fish by the line's way of showing; the fish's TalkFlag performs
// it, and the mood of the line adds a clip and an effect on the fish.
#pragma once

#include <functional>

#include "data/tables/AquariumInfo.h"
#include "framework/MarluneSingleton.h"

class FishBase;

class TalkManager : public Marlune::Singleton<TalkManager> {
public:
    static constexpr const char* kTypeName = "TalkManager";

    // Seconds counted toward the next idle line, and the current interval (0 until drawn).
    float _dailyTalkTimer = 0;
    float _dailyTalkStandard = 0;

    // Says a random line of `scene`. `fish` is used only by lines that stop a given fish;
    // `endCB` runs when a stopping or face-to-face line has ended, never when nothing is
    // said or for a line in passing.
    void StartTalk(TalkScene scene, FishBase* fish, std::function<void()> endCB);
    // The mood clip of a line (with `isAnim`) and its mood effect on the fish's root for
    // `effectLife` seconds.
    static void TalkAnimAndEffect(FishBase* fish, TalkMood mood, float effectLife, bool isAnim);
    // The effect a mood shows on the fish, or null for a mood without one.
    static const char* MoodEffect(TalkMood mood);

    void FixedUpdate() override;

private:
    void TalkInPassing(const FishTalkMessage& message);
    void TalkFaceToFace(const FishTalkMessage& message, std::function<void()> endCB);
};
