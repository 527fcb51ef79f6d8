// The card sprites: every sprite of the resource folders "UI_New" and "UI2", loaded once
// when the card game is set up and looked up by name. A name must be unique across both
// folders; a missing or ambiguous name gives null and a log line.
#pragma once

#include "engine/resources/Sprite.h"
#include "engine/singleton/Singleton.h"

#include <memory>
#include <string>
#include <vector>

class SpriteCache : public engine::Singleton<SpriteCache> {
public:
    // Loads "UI_New" then "UI2" into `sprites`, replacing what an earlier call loaded.
    void Init();
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& spriteName) const;

    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};
