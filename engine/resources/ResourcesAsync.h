// Asynchronous text loads: the load completes on a later frame (the next one),
// as an engine's asynchronous resource request would, and resumes the awaiting
// task on the main thread. A missing or refused path completes with nullopt.
#pragma once

#include <optional>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/routine/Task.h"

namespace engine {

inline Task<std::optional<std::string>> LoadTextAsync(std::string path) {
    co_await Wait::NextFrame();
    co_return Resources::LoadText(path);
}

}  // namespace engine
