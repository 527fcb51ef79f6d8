// Scene constants of the aquarium: depth limits of the swimming area and the scale of
// a fish's hunger (from the user configuration).
#pragma once

class CommonDefine {
public:
    static constexpr float MaxPlanePosZTop = 0.5f;
    static constexpr float MaxPlanePosZBottom = 0.5f;
    static constexpr float MaxBottomPosZ = 0.0f;
    static int maxHungerValue();
};
