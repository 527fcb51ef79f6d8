// Sets the frame rate the game asks for when its object is created.
#pragma once

#include "engine/app/Application.h"
#include "engine/core/Component.h"

class UpdateFrame : public engine::Component {
public:
    int targetFrameRate = 60;
    void Awake() override { engine::Application::targetFrameRate = targetFrameRate; }
    bool WantsUpdate() const override { return false; }
};
