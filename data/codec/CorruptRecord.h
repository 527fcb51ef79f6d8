// Keeps saved text that cannot be read under "<key>_corrupt" (numbered when that key
// already holds other text), so that a record restarting from its defaults loses nothing
// the player had, and writes an error line naming the key.
#pragma once

#include <string>
#include <vector>

class CorruptRecord {
public:
    // The whole record is unreadable and starts from its defaults. Returns the key the
    // text was kept under.
    static std::string Keep(const std::string& key, const std::string& text, const std::string& reason);
    // Some fields could not be used: they take their defaults, the other fields load.
    // Logs every bad field and keeps the text; nothing happens when `badFields` is empty.
    // Returns whether anything was kept.
    static bool KeepFields(const std::string& key, const std::string& text, const std::vector<std::string>& badFields);
};
