/*
 * Forwards sprite lookups to one process-wide provider and wraps each sprite in a shared pointer
 * of its own, caching nothing between calls.
 */
#include "engine/resources/SpriteSheets.h"

namespace engine {
namespace {

struct SheetsState {
    SpriteSheets::Provider provider;
    int loads = 0;
};

SheetsState& S() {
    static SheetsState state;
    return state;
}

}  // namespace

void SpriteSheets::SetProvider(Provider provider) { S().provider = std::move(provider); }

std::vector<std::shared_ptr<Sprite>> SpriteSheets::LoadAll(std::string_view path) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Counted before the provider check, so calls without a provider count too.
    ++S().loads;
    if (!S().provider) return sprites;
    for (Sprite& sprite : S().provider(path)) sprites.push_back(std::make_shared<Sprite>(std::move(sprite)));
    return sprites;
}

int SpriteSheets::LoadCount() { return S().loads; }

}  // namespace engine
