// The parts of the game screen that the card game drives: the hint frame round the
// hinted cards, the auto-complete prompt, and the screen's answers about the result
// animation and the tutorial. The game screen (a later floor) implements them; the
// card game names only these, and the composition root plugs the screen's side in.
#pragma once

#include "engine/core/Seam.h"
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace SolitaireMarlune {
class CardBase;
class CardSlot;
}  // namespace SolitaireMarlune

// The hint frame ("Content/Center/UIHint" under the game panel).
class HintFrame : public engine::Component {
public:
    // The frame object is active (a show that still waits does not count).
    virtual bool IsShowing() const = 0;
    // A show is waiting for its delay.
    virtual bool IsPending() const = 0;
    virtual void SetPosition(engine::Vector3 world) = 0;
    // Sizes the frame to cover hinted cards of this total size (table units).
    virtual void SetSize(float width, float height) = 0;
    // Shows (`s`) or hides the frame; `isAuto` marks a hint of the idle timer.
    virtual void Show(bool s, bool isAuto) = 0;
    // Pictures the hinted move for a new player: the run to move and the pile it goes to
    // (both empty when the hint is to draw a card).
    virtual void SetHintGuideTxt(const std::vector<SolitaireMarlune::CardBase*>& /*cards*/,
                                 SolitaireMarlune::CardSlot* /*target*/) {}
};

// The prompt that offers to finish the deal by itself.
class AutoCompletePrompt : public engine::Component {
public:
    virtual bool IsShow() const = 0;
    virtual void Show(bool show, std::function<void(bool)> callback) = 0;
    // What the confirm button does: the callback with true, then the prompt closes.
    virtual void Confirm() = 0;
};

// What the card game asks of the game screen beyond its two parts; the composition root
// plugs every one (an empty one is named at start-up).
struct GameScreenHooks {
    // Adds the auto-complete prompt to a new object of the table.
    engine::Seam<AutoCompletePrompt*(engine::GameObject*)> makeAutoComplete{"GameScreenHooks.makeAutoComplete"};
    // The result animation: made ready once, played on a win (the pause is shut first),
    // and whether it is playing now.
    engine::Seam<void()> initResultAnim{"GameScreenHooks.initResultAnim"};
    // A won deal's final score for the weekly score event.
    engine::Seam<void(double)> addActivityScore{"GameScreenHooks.addActivityScore"};
    engine::Seam<void()> playResultAnim{"GameScreenHooks.playResultAnim"};
    engine::Seam<bool()> resultAnimPlaying{"GameScreenHooks.resultAnimPlaying"};
    // A tutorial is running.
    engine::Seam<bool()> doingGuide{"GameScreenHooks.doingGuide"};
    // The game panel's transform (null while there is none).
    engine::Seam<engine::Transform*()> gamePanel{"GameScreenHooks.gamePanel"};
    // The magic wand's effect at a world position; `aimed` runs once the wand has aimed.
    engine::Seam<void(engine::Vector3, std::function<void()>)> playHelpMagic{"GameScreenHooks.playHelpMagic"};

    // The game screen's bottom menu (pause, undo, hint), shown or hidden, with its fade or at once.
    engine::Seam<void(bool show, bool isAnim)> showMenuPart{"GameScreenHooks.showMenuPart"};
    // Auto-complete has begun: the screen's side buttons and bottom bar go away.
    engine::Seam<void()> autoPlay{"GameScreenHooks.autoPlay"};
    // Auto-complete ended before the win: what it hid comes back (the bottom menu included).
    engine::Seam<void()> autoPlayStopped{"GameScreenHooks.autoPlayStopped"};

    bool ResultAnimPlaying() const { return resultAnimPlaying && resultAnimPlaying(); }
    bool DoingGuide() const { return doingGuide && doingGuide(); }
    engine::Transform* GamePanel() const { return gamePanel ? gamePanel() : nullptr; }

    static GameScreenHooks& Get() {
        static GameScreenHooks hooks;
        return hooks;
    }
};
