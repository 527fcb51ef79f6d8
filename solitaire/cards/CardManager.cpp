/*
 * Reads the saved game text and counts both no text and a quoted empty string as finished.
 */
#include "solitaire/cards/CardManager.h"

#include "solitaire/control/GameManager.h"

namespace SolitaireMarlune {

bool CardManager::GetGameIsNotFinished() const {
    const std::string text = Assets::Scripts::Game::Logic::GameManager::Instance().Load();
    return !text.empty() && text != "\"\"";
}

}  // namespace SolitaireMarlune
