// How each loadable type is loaded by resource path. Code that loads "a resource of
// type T" (Load<T>, LoadAll<T>) goes through ResourceLoader<T>; a module that adds a
// loadable type (templates, clips) adds a specialisation with the same two members.
#pragma once

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteSheets.h"
#include "engine/resources/TextAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <typename T>
struct ResourceLoader;  // not loadable unless specialised

template <>
struct ResourceLoader<TextAsset> {
    static std::shared_ptr<TextAsset> Load(std::string_view path) {
        auto text = Resources::LoadText(path);
        if (!text) return nullptr;
        return std::make_shared<TextAsset>(TextAsset{std::string(path), std::move(*text)});
    }
    static std::vector<std::shared_ptr<TextAsset>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<TextAsset>> assets;
        for (const std::string& path : Resources::List(folder)) {
            if (auto asset = Load(path)) assets.push_back(std::move(asset));
        }
        return assets;
    }
};

template <>
struct ResourceLoader<Sprite> {
    // A single sprite resource: the first sprite the provider lists at that path.
    static std::shared_ptr<Sprite> Load(std::string_view path) {
        auto sprites = SpriteSheets::LoadAll(path);
        if (sprites.empty()) {
            Log::Error("Resources: missing sprite '", path, "'");
            return nullptr;
        }
        return sprites.front();
    }
    static std::vector<std::shared_ptr<Sprite>> LoadAll(std::string_view path) { return SpriteSheets::LoadAll(path); }
};

}  // namespace engine
