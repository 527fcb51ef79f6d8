// One reaction group of the caged fish: timed steps (a clip of the fish model, an effect,
// a bang on the net, a turn of the net), all counted from the moment the group starts.
// The groups are data ("Data/UnlockFishReactions"): combo, win and idle lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class AnimType { Animation = 0, Effect = 1, HitCage = 2, Rotate = 3 };

struct AnimControllerItem {
    AnimType type = AnimType::Animation;
    int AnimID = 0;
    std::string Effect;  // effect resource name, for Effect steps
    float waitTime = 0;
    bool oldModelPlaysAnim = true;
};

struct AnimController {
    std::string name;
    std::vector<AnimControllerItem> items;
};

struct CagedFishReactions {
    std::vector<AnimController> comboAnims, winAnims, longTimeAnims;

    // Reads the three lists; a malformed group or step is left out with a log line, and a
    // text that is not the expected object gives empty lists.
    static CagedFishReactions Parse(std::string_view text, const std::string& where);
    // The first win group with that name, or none.
    const AnimController* WinByName(const std::string& name) const;
    // The step a win group's happy loop is timed by: the latest step that is not an
    // effect (the first of equals); none for a group of effects only.
    static std::optional<AnimControllerItem> LongestStep(const AnimController& group);
};
