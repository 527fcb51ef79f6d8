// Whole files read as text with a bound on their size, so that a file that never ends
// (a device, a pipe, a runaway log) is refused quickly instead of filling the memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

class FileText {
public:
    // The file's content; nothing when it cannot be opened or read, or holds more than
    // `maxBytes` (then `error` says why, without the file's name).
    static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string& error);
    // The size named in a message: "64 MiB", "4096 bytes".
    static std::string SizeText(std::size_t bytes);
};

}  // namespace engine
