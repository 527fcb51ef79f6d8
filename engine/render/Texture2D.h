// Run-time textures: images made while the game runs (from a PNG file, from PNG
// bytes a download brought, or from pixels), as opposed to the generated sprite
// sheets. Each texture has an id that draw commands carry; the window uploads a
// texture on first use and again after its pixels change, and drops the upload
// once the texture is gone. Main thread only.
//
// TextureRequest fetches a texture by address: "file:///" addresses are read
// from disk; any other scheme goes to the fetcher installed for it (the HTTP
// client plugs in here), and without one the request fails with an error text.
// A request completes on the main thread; callers poll isDone() frame by frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D {
public:
    Texture2D();
    Texture2D(int width, int height);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Decodes PNG bytes into this texture (its size becomes the image's); false,
    // with a log line, when the bytes are no PNG image (the texture is unchanged).
    bool LoadImage(const std::vector<std::uint8_t>& png);
    // A texture from a PNG file, or null (logged) when it cannot be read.
    static std::shared_ptr<Texture2D> FromFile(const std::string& path);

    int id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Premultiplied ARGB, one 32-bit word a pixel, top row first.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    void SetPixels(int width, int height, std::vector<std::uint32_t> argb);
    // Counts the changes of the pixels (the window re-uploads when it moves on).
    int version() const { return version_; }

    // Pixel blocks: a rectangle (x, y from the top-left, in pixels) read or
    // written row by row. Writes change the pixels at once but the window sees
    // them only after Apply(), so many blocks cost one upload. A block that does
    // not lie wholly inside the texture is refused with a log line.
    std::vector<std::uint32_t> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    bool SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<std::uint32_t>& argb);
    void Apply() { ++version_; }

    // How the window samples it: wrapped (repeating) or clamped at the edges,
    // bilinear or nearest.
    bool repeat = false;
    bool bilinear = true;

    // The live texture with this id, or null.
    static const Texture2D* Find(int id);

private:
    int id_ = 0;
    int width_ = 0, height_ = 0;
    int version_ = 0;
    std::vector<std::uint32_t> pixels_;
};

class TextureRequest {
public:
    // Completes a fetch: an error text (empty on success) and the bytes fetched.
    using Done = std::function<void(std::string error, std::vector<std::uint8_t> bytes)>;
    // Starts fetching `url`; must call done exactly once, on the main thread.
    using Fetcher = std::function<void(const std::string& url, Done done)>;
    // The fetcher of a scheme ("http", "https"); an empty one removes it.
    static void SetFetcher(const std::string& scheme, Fetcher fetcher);

    static std::shared_ptr<TextureRequest> Get(const std::string& url);

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Empty while running and on success.
    const std::string& error() const { return error_; }
    // The texture once done without error; null otherwise.
    std::shared_ptr<Texture2D> texture() const { return texture_; }

private:
    void Complete(std::string error, const std::vector<std::uint8_t>& bytes);
    std::string url_;
    bool done_ = false;
    std::string error_;
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
