/*
 * Holds pixel images in memory and decodes PNG bytes into them through cairo. Each texture enters
 * a process-wide id registry when constructed and leaves it when destroyed, so code holding only
 * an id can tell that the texture is gone. Whole-image writes raise the version and request a
 * redraw, while block writes touch only the pixels until Apply is called. Requests read file
 * addresses at once and hand other schemes to a registered fetcher; both routes end in Complete,
 * which does the decoding. The registries take no locks.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include <cairo.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/platform/Log.h"
#include "engine/render/RenderSource.h"

namespace engine {

namespace {

// The map holds plain pointers and owns nothing. As a function-local static it is ready for the
// first texture, even one made during static initialisation, and it outlives that texture.
std::map<int, Texture2D*>& Live() {
    static std::map<int, Texture2D*> live;
    return live;
}
int nextId = 0;

std::map<std::string, TextureRequest::Fetcher>& Fetchers() {
    static std::map<std::string, TextureRequest::Fetcher> fetchers;
    return fetchers;
}

// The position has to survive between calls because cairo pulls the stream in pieces.
struct ByteReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

// Cairo expects exactly `length` bytes and has no notion of a short read, so a truncated PNG must
// end in an error status here.
cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<ByteReader*>(closure);
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

constexpr const char* kFilePrefix = "file://";

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

// The counter is raised before use, so the first id is 1.
Texture2D::Texture2D() : id_(++nextId) { Live()[id_] = this; }

// The buffer is sized from clamped values, but SetPixels gets the originals: a negative side
// allocates nothing, is refused there with a log line, and leaves a registered 0 x 0 texture.
// Accepted sizes start as all-zero, fully transparent pixels.
Texture2D::Texture2D(int width, int height) : Texture2D() {
    SetPixels(width, height,
              std::vector<std::uint32_t>(static_cast<std::size_t>(std::max(0, width)) *
                                         static_cast<std::size_t>(std::max(0, height))));
}

Texture2D::~Texture2D() { Live().erase(id_); }

const Texture2D* Texture2D::Find(int id) {
    auto it = Live().find(id);
    return it == Live().end() ? nullptr : it->second;
}

std::vector<std::uint32_t> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<std::uint32_t> out;
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width_ || y + blockHeight > height_) {
        Log::Error("Texture2D::GetPixels: block ", x, ",", y, " ", blockWidth, " x ", blockHeight, " outside ", width_,
                   " x ", height_);
        return out;
    }
    out.reserve(static_cast<size_t>(blockWidth) * blockHeight);
    for (int row = 0; row < blockHeight; ++row) {
        // Rows are stored end to end: in a texture 10 wide, x = 3, y = 2 and row 1 start at index
        // (2 + 1) * 10 + 3 = 33.
        const auto begin = pixels_.begin() + static_cast<std::ptrdiff_t>(y + row) * width_ + x;
        out.insert(out.end(), begin, begin + blockWidth);
    }
    return out;
}

bool Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<std::uint32_t>& argb) {
    // Everything is checked before the first copy, so a refused block leaves the pixels untouched.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width_ || y + blockHeight > height_ ||
        argb.size() != static_cast<size_t>(blockWidth) * blockHeight) {
        Log::Error("Texture2D::SetPixels: block ", x, ",", y, " ", blockWidth, " x ", blockHeight, " of ", argb.size(),
                   " pixels does not fit ", width_, " x ", height_);
        return false;
    }
    for (int row = 0; row < blockHeight; ++row)
        std::copy_n(argb.begin() + static_cast<std::ptrdiff_t>(row) * blockWidth, blockWidth,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(y + row) * width_ + x);
    return true;
}

void Texture2D::SetPixels(int width, int height, std::vector<std::uint32_t> argb) {
    // The sign tests come first because a negative side would turn into a huge number in the cast.
    // A refusal keeps the old image and version.
    if (width < 0 || height < 0 || argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Log::Error("Texture2D::SetPixels: ", argb.size(), " pixels do not make ", width, " x ", height);
        return;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(argb);
    ++version_;
    RenderSource::RequestRedraw();  // the same list now shows other pixels
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& png) {
    ByteReader reader{&png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadBytes, &reader);
    // Cairo returns a surface object even on failure, so the status is what tells, and the failed
    // surface still has to be destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        Log::Error("Texture2D::LoadImage: not a PNG image (", cairo_status_to_string(cairo_surface_status(s)), ")");
        cairo_surface_destroy(s);
        return false;
    }
    // Into premultiplied ARGB32 whatever the PNG's format (grey, RGB, palette).
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, s, 0, 0);
    // SOURCE replaces the target's pixels, alpha included, instead of blending over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Pending drawing must be finished before the memory is read directly.
    cairo_surface_flush(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    const int stride = cairo_image_surface_get_stride(argb);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Rows are copied one at a time because the stride is cairo's choice and need not equal w * 4,
    // while the vector is tightly packed.
    for (int y = 0; y < h; ++y)
        std::memcpy(&px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)],
                    data + static_cast<std::size_t>(y) * stride, static_cast<std::size_t>(w) * 4);
    cairo_surface_destroy(argb);
    cairo_surface_destroy(s);
    SetPixels(w, h, std::move(px));
    return true;
}

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        Log::Error("Texture file not found: ", path);
        return nullptr;
    }
    auto t = std::make_shared<Texture2D>();
    if (!t->LoadImage(bytes)) return nullptr;
    return t;
}

void TextureRequest::SetFetcher(const std::string& scheme, Fetcher fetcher) {
    if (fetcher) Fetchers()[scheme] = std::move(fetcher);
    else Fetchers().erase(scheme);
}

std::shared_ptr<TextureRequest> TextureRequest::Get(const std::string& url) {
    auto req = std::make_shared<TextureRequest>();
    req->url_ = url;
    if (url.rfind(kFilePrefix, 0) == 0) {
        // "file:///home/x.png" and "file://relative/x.png" both name a path on disk.
        std::string path = url.substr(std::strlen(kFilePrefix));
        if (path.rfind("//", 0) == 0) path.erase(0, 1);
        std::vector<std::uint8_t> bytes;
        // Completes before Get returns, so a file request is already done when the caller receives
        // it.
        if (!ReadFile(path, bytes)) req->Complete("Cannot open file " + path, {});
        else req->Complete({}, bytes);
        return req;
    }
    const std::size_t colon = url.find("://");
    // An address without "://" gets the empty scheme and fails below unless a fetcher is
    // registered under that name.
    const std::string scheme = colon == std::string::npos ? std::string() : url.substr(0, colon);
    auto it = Fetchers().find(scheme);
    if (it == Fetchers().end()) {
        req->Complete("Unsupported address " + url, {});
        return req;
    }
    // The callback holds the request weakly: if the caller drops it, a late result is ignored and
    // not decoded. Callers must therefore keep the returned pointer while they wait.
    std::weak_ptr<TextureRequest> weak = req;
    it->second(url, [weak](std::string error, const std::vector<std::uint8_t>& bytes) {
        if (auto r = weak.lock()) r->Complete(std::move(error), bytes);
    });
    return req;
}

// The first result wins and later calls change nothing. A finished request has either a texture or
// an error text, since a failed decode sets the text as well.
void TextureRequest::Complete(std::string error, const std::vector<std::uint8_t>& bytes) {
    if (done_) return;
    done_ = true;
    error_ = std::move(error);
    if (!error_.empty()) return;
    auto t = std::make_shared<Texture2D>();
    if (!t->LoadImage(bytes)) {
        error_ = "Cannot decode the image of " + url_;
        return;
    }
    texture_ = std::move(t);
}

}  // namespace engine
