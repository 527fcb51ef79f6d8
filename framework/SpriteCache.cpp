/*
 * Fills one flat list from two resource folders and answers name lookups by scanning it, so before
 * Init a lookup finds no sprite.
 */
#include "framework/SpriteCache.h"

#include "engine/platform/Log.h"
#include "framework/BundleManager.h"

void SpriteCache::Init() {
    // Replaced, not appended: a second set-up must not make every name ambiguous.
    sprites = BundleManager::LoadAll<engine::Sprite>("UI_New");
    auto second = BundleManager::LoadAll<engine::Sprite>("UI2");
    sprites.insert(sprites.end(), second.begin(), second.end());
}

std::shared_ptr<engine::Sprite> SpriteCache::GetSprite(const std::string& spriteName) const {
    std::shared_ptr<engine::Sprite> found;
    int matches = 0;
    // The scan goes on after a hit, because a full pass is needed to tell one match from two.
    for (const auto& sprite : sprites) {
        if (sprite->name == spriteName) {
            found = sprite;
            ++matches;
        }
    }
    if (matches != 1) {
        engine::Log::Error("SpriteCache: ", matches == 0 ? "no" : "more than one", " sprite named ", spriteName);
        return nullptr;
    }
    return found;
}
