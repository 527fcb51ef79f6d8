// The win animation of the card table. So far: its flag, the scene state it
// sets, and a pause the length of the animation before the result screen opens.
#pragma once

#include "engine/singleton/Singleton.h"

class ResultAnimManager : public engine::Singleton<ResultAnimManager> {
public:
    static constexpr float kAnimSeconds = 1.5f;
    bool mIsResultAnimPlay = false;

    void Init() {}
    void PlayResultAnim();
    ~ResultAnimManager();
};
