// The score event's countdown label: the time left to the saved end, every frame:
// "{d}d {h}h" from a day on, "{hh}h {mm}m" from an hour on, else "hh:mm:ss"; once the end
// has passed it stays at "00:00:00" (the event itself ends at its next check). An end
// that cannot be read leaves the label as it is.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "framework/helpers/HelperTime.h"

class ScoreMadnessTimeDown : public engine::CloneableComponent<ScoreMadnessTimeDown> {
public:
    engine::WeakRef<engine::Text> timeTmp;

    // The label's text for the time from `now` to `end`.
    static std::string Format(Helper::DateTime now, Helper::DateTime end);

    void Awake() override;
    void Update() override;
};
