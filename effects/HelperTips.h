// Helper's short tip pop-up: a line of text on a dark strip over everything else,
// removed after a moment (the card game's "No moves to undo", for example).
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Helper {

constexpr float kTipsPopupSeconds = 2.5f;

// Shows `content` on the top interface layer for kTipsPopupSeconds. The texts of this
// game are not translated yet, so `isLocal` texts are shown as given.
engine::GameObject* ShowTipsPopup(const std::string& content, bool isLocal);

}  // namespace Helper
