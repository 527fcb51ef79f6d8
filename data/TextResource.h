// Asynchronous loading of a built-in text resource for the data loaders: resumes in the
// next frame with the resource's text, or nothing when it does not exist.
#pragma once

#include <optional>
#include <string>

#include "engine/routine/Task.h"

class TextResource {
public:
    static engine::Task<std::optional<std::string>> LoadAsync(std::string path);
};
