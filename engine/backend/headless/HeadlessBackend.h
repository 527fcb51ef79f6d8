// Headless backend: a fixed frame step and scripted input, no window.
//
// Input script format, one event a line ('#' starts a comment):
//   <frame> down <x> <y>     pointer down at screen point (pixels, origin bottom-left)
//   <frame> move <x> <y>     pointer moves (while down)
//   <frame> up <x> <y>       pointer up
//   <frame> back             the back key
//   <frame> focus <0|1>      application focus lost (0) or gained (1)
//   <frame> quit             the window asks to quit
// <frame> is the frame number (1 = the first frame) in which the event is delivered;
// events of one frame are delivered in file order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    bool Init(const BackendConfig& config) override;
    float BeginFrame() override;
    void PollEvents(std::vector<InputEvent>& out) override;
    Vector2 ScreenSize() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool IsHeadless() const override { return true; }

    // Parses a script (see above); on a bad line returns an error naming it.
    static std::optional<std::string> ParseScript(const std::string& text,
                                                  std::multimap<long, InputEvent>& out);
    bool LoadScriptFile(const std::string& path);
    // Queues an event for a given frame (tests).
    void Schedule(long frame, const InputEvent& e) { script_.emplace(frame, e); }

private:
    int width_ = 1080;
    int height_ = 1920;
    float step_ = 1.0f / 60;
    long frame_ = 0;
    std::multimap<long, InputEvent> script_;
};

}  // namespace engine
