// The one place through which game code loads its built-in resources: by resource path,
// synchronously or as a task, every resource below a path, and sprites by sheet and
// name with a per-sheet cache (a sheet is loaded once per run; a sheet that has no
// sprites is remembered as empty, so a misspelled sheet is not searched again).
#pragma once

#include "engine/resources/ResourceLoader.h"
#include "engine/resources/Sprite.h"
#include "engine/routine/Task.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class BundleManager {
public:
    // The resource at `path`, or null when it does not exist (logged).
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return engine::ResourceLoader<T>::Load(path);
    }

    // The same as a task that completes in the next frame, like an engine load in the
    // background; it completes with null when the resource does not exist.
    template <typename T>
    static engine::Task<std::shared_ptr<T>> LoadAsync(std::string path) {
        co_await engine::Wait::NextFrame();
        co_return Load<T>(path);
    }

    // Every resource of type T below the path.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& bundleName) {
        return engine::ResourceLoader<T>::LoadAll(bundleName);
    }

    // The first sprite named exactly `spriteName` among every sprite under `atlasName`
    // (cached per sheet), or null.
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& atlasName, const std::string& spriteName);

    // The sprite `spriteName` of the sheet `atlasName`, read without the cache.
    static std::shared_ptr<engine::Sprite> LoadSpriteAtlas(const std::string& atlasName, const std::string& spriteName);
    // The same as a task completing in the next frame.
    engine::Task<std::shared_ptr<engine::Sprite>> LoadAsyncSpriteAtlas(std::string atlasName, std::string spriteName);

    // Empties the sprite cache (tests start from a fresh run).
    static void ResetCache();

private:
    static std::unordered_map<std::string, std::vector<std::shared_ptr<engine::Sprite>>>& spriteDict();
};
