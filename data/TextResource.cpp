#include "data/TextResource.h"

#include "engine/resources/Resources.h"

engine::Task<std::optional<std::string>> TextResource::LoadAsync(std::string path) {
    co_await engine::Wait::NextFrame();
    co_return engine::Resources::LoadText(path);
}
