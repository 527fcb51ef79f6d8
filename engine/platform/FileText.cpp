/*
 * Reads a file in chunks and gives up as soon as the total would pass the limit, so a file's
 * reported size is not relied on.
 */
#include "engine/platform/FileText.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

std::optional<std::string> FileText::Read(const std::string& path, std::size_t maxBytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char chunk[64 * 1024];
    while (in) {
        in.read(chunk, sizeof chunk);
        const auto got = static_cast<std::size_t>(in.gcount());
        // The text never exceeds maxBytes, so this subtraction cannot wrap, as a sum of the two
        // sizes could.
        if (got > maxBytes - text.size()) {
            error = "larger than " + SizeText(maxBytes);
            return std::nullopt;
        }
        text.append(chunk, got);
    }
    // Reaching the end sets only eof and fail; bad means a real read error.
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text;
}

std::string FileText::SizeText(std::size_t bytes) {
    // Only exact multiples get the larger unit: 2048 gives 2 KiB, 1536 stays 1536 bytes.
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace engine
