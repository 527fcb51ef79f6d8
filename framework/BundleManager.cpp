/*
 * Finds sprites by name in a sheet, either through a per-sheet cache or by reading the sheet
 * afresh. LoadSprite fills the static dictionary on the first request for a sheet, while
 * LoadSpriteAtlas and its task form leave that dictionary alone. All three end in FindByName,
 * which compares names exactly and takes the first match.
 */
#include "framework/BundleManager.h"

#include "engine/platform/Log.h"

namespace {

std::shared_ptr<engine::Sprite> FindByName(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                                           const std::string& spriteName) {
    for (const auto& sprite : sprites) {
        if (sprite->name == spriteName) return sprite;
    }
    return nullptr;
}

}  // namespace

std::unordered_map<std::string, std::vector<std::shared_ptr<engine::Sprite>>>& BundleManager::spriteDict() {
    static std::unordered_map<std::string, std::vector<std::shared_ptr<engine::Sprite>>> dict;
    return dict;
}

std::shared_ptr<engine::Sprite> BundleManager::LoadSprite(const std::string& atlasName, const std::string& spriteName) {
    auto& dict = spriteDict();
    auto it = dict.find(atlasName);
    if (it == dict.end()) {
        it = dict.emplace(atlasName, LoadAll<engine::Sprite>(atlasName)).first;
        if (it->second.empty()) engine::Log::Warning("BundleManager: no sprites under '", atlasName, "'");
    }
    return FindByName(it->second, spriteName);
}

std::shared_ptr<engine::Sprite> BundleManager::LoadSpriteAtlas(const std::string& atlasName,
                                                               const std::string& spriteName) {
    return FindByName(LoadAll<engine::Sprite>(atlasName), spriteName);
}

// The names are taken by value because the coroutine uses them a frame later, when references to
// the caller's strings could already dangle.
engine::Task<std::shared_ptr<engine::Sprite>> BundleManager::LoadAsyncSpriteAtlas(std::string atlasName,
                                                                                  std::string spriteName) {
    co_await engine::Wait::NextFrame();
    co_return LoadSpriteAtlas(atlasName, spriteName);
}

void BundleManager::ResetCache() { spriteDict().clear(); }
