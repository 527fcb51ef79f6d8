// Keeps saved text that cannot be read under "<key>_corrupt" (numbered when that key
// already holds other text), so that a record restarting from its defaults loses nothing
// the player had, and writes an error line naming the key.
#pragma once

#include <string>

class CorruptRecord {
public:
    // Returns the key the text was kept under.
    static std::string Keep(const std::string& key, const std::string& text, const std::string& reason);
};
