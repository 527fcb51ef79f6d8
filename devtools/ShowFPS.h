// A frame-rate label for developers: placed on a scene object, it counts the frames of
// every half second of real time and shows the last measure ("FPS:" and two decimals)
// in black at the top of the screen. Developer builds only.
#pragma once

#ifdef MARLUNE_DEVTOOLS

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

class ShowFPS : public engine::Component {
public:
    float f_UpdateInterval = 0.5f;  // seconds of real time per measure

    float Fps() const { return f_Fps; }
    // "FPS:" and the last measure with two decimals.
    static std::string LabelText(float fps);

    void Start() override;
    void Update() override;

private:
    double f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
    engine::WeakRef<engine::Text> label_;
};

#endif
