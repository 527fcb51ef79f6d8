// The window backend's sprite sheets on their way to textures: painted with their
// mipmap levels and cut into bands, uploaded a band of rows a frame while nothing
// needs them yet (or at once on first use), and the run-time textures.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <limits>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/art/ArtLibrary.h"
#include "engine/backend/gl/GlRenderer.h"
#include "engine/backend/gl/GlRendererParts.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {
namespace {

// Preparing: the art library is first asked after this many frames (the saved
// choices that name the sheets are loaded by then), then again every frame: a sheet
// named in the frame its records arrive is then painting on a worker when that
// frame draws (its world draws wait for it), not painted within the frame.
constexpr long kFirstAsk = 3;
// Bytes of a prepared sheet's rows uploaded a frame.
constexpr size_t kUploadBytesPerFrame = size_t{2} << 20;
// A sheet's textures hold bands of about this many bytes (level 0): allocating a
// texture's storage costs in proportion to its size, all within one frame.
constexpr size_t kBandBytes = size_t{4} << 20;
constexpr int kSheetLevels = 3;  // deeper levels would mix neighbouring sprites

// The next mipmap level, max(1, side / 2) on each side (GL's rule): each channel
// the rounded mean of the rounded means of two 2 × 2 row pairs; an odd last
// column or row is left out, as a halving of each side does.
art::Pixels HalfLevel(const art::Pixels& px) {
    art::Pixels half;
    half.width = std::max(1, px.width / 2);
    half.height = std::max(1, px.height / 2);
    half.argb.resize(static_cast<size_t>(half.width) * half.height);
    const int dx = px.width > 1 ? 1 : 0;
    const size_t dy = px.height > 1 ? static_cast<size_t>(px.width) : 0;
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t* top = &px.argb[static_cast<size_t>(2 * y) * px.width];
        const std::uint32_t* bottom = top + dy;
        std::uint32_t* out = &half.argb[static_cast<size_t>(y) * half.width];
        for (int x = 0; x < half.width; ++x) {
            const int x0 = dx ? 2 * x : 0;
            const std::uint32_t a = top[x0], b = top[x0 + dx], c = bottom[x0], d = bottom[x0 + dx];
            std::uint32_t v = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const unsigned ab = (((a >> shift) & 255) + ((b >> shift) & 255) + 1) >> 1;
                const unsigned cd = (((c >> shift) & 255) + ((d >> shift) & 255) + 1) >> 1;
                v |= ((ab + cd + 1) >> 1) << shift;
            }
            out[x] = v;
        }
    }
    return half;
}

}  // namespace

namespace detail {

// The sheet and its mipmap levels down to kSheetLevels (fewer for a tiny sheet).
std::vector<art::Pixels> MipChain(art::Pixels sheet) {
    std::vector<art::Pixels> levels;
    if (sheet.argb.empty()) return levels;
    levels.push_back(std::move(sheet));
    while (static_cast<int>(levels.size()) <= kSheetLevels && (levels.back().width > 1 || levels.back().height > 1))
        levels.push_back(HalfLevel(levels.back()));
    return levels;
}

}  // namespace detail

namespace {

using detail::MipChain;

// The first rows of the bands a sheet is cut into: each cut falls between sprite
// rows (no sprite crosses it), as soon as a band reaches kBandBytes.
std::vector<int> BandTops(const art::Sheet& sheet) {
    std::vector<int> tops{0};
    if (sheet.width <= 0 || sheet.height <= 0) return tops;
    std::vector<char> crossed(static_cast<size_t>(sheet.height) + 1, 0);
    // No band of the empty margin alone: cuts fall below the first sprite's top and
    // above the last one's bottom.
    int firstTop = sheet.height, lastBottom = 0;
    for (const art::SpriteRect& r : sheet.sprites) {
        for (int row = std::max(r.y + 1, 0); row < std::min(r.y + r.height, sheet.height); ++row)
            crossed[static_cast<size_t>(row)] = 1;
        firstTop = std::min(firstTop, r.y);
        lastBottom = std::max(lastBottom, r.y + r.height);
    }
    const int maxRows = std::max(1, static_cast<int>(kBandBytes / (static_cast<size_t>(sheet.width) * 4)));
    int lastCut = -1;
    for (int row = 1; row < sheet.height; ++row) {
        if (!crossed[static_cast<size_t>(row)] && row > firstTop && row < lastBottom) lastCut = row;
        if (row - tops.back() >= maxRows && lastCut > tops.back()) tops.push_back(lastCut);
    }
    return tops;
}

void AllocateLevel(int level, const art::Pixels& px, const void* data) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, px.width, px.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, data);
}

// Storage for all levels of the bound texture at once. A level given on its own
// makes some drivers (Mesa's) reallocate the levels before it and copy them over,
// which costs a frame; false where immutable storage is missing (then each level
// is allocated by itself).
bool AllocateAllLevels(const std::vector<art::Pixels>& levels) {
    static const bool has = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
    if (!has || levels.empty()) return false;
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width, levels[0].height);
    return true;
}

// Sampling of a sheet whose levels 0..last are all in place.
void FinishSheet(int last) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, last);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, last > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

namespace {

// Paints a sheet as bands with their mipmap levels (none for an unknown or empty
// sheet), each band on a thread of its own. Only reads the art library: runs on
// worker threads as well.
template <class Band>
std::vector<Band> PaintBands(const std::string& path) {
    std::vector<Band> bands;
    const art::ArtLibrary& library = art::ArtLibrary::Get();
    const art::Sheet* sheet = library.FindSheet(path);
    if (!sheet || sheet->width <= 0 || sheet->height <= 0) return bands;
    const std::vector<int> tops = BandTops(*sheet);
    auto paint = [&library, &path, &tops, height = sheet->height, mipmaps = sheet->mipmaps](size_t i) {
        const int top = tops[i], bottom = i + 1 < tops.size() ? tops[i + 1] : height;
        Band band;
        art::Pixels rows = library.PaintRows(path, top, bottom);
        if (mipmaps) band.levels = MipChain(std::move(rows));
        else if (!rows.argb.empty()) band.levels.push_back(std::move(rows));
        if (!band.levels.empty()) {
            band.texture.width = band.levels[0].width;
            band.texture.height = band.levels[0].height;
            band.texture.top = top;
            for (const art::Pixels& level : band.levels) band.texture.bytes += level.argb.size() * 4;
        }
        return band;
    };
    std::vector<std::future<Band>> others;
    for (size_t i = 1; i < tops.size(); ++i) others.push_back(std::async(std::launch::async, paint, i));
    bands.push_back(paint(0));
    for (auto& f : others) bands.push_back(f.get());
    for (const Band& band : bands)
        if (band.levels.empty()) return {};
    return bands;
}

}  // namespace

const Renderer::SheetTextures* Renderer::Sheet(const std::string& path) {
    if (auto it = sheets_.find(path); it != sheets_.end()) return it->second.empty() ? nullptr : &it->second;
    for (auto it = uploads_.begin(); it != uploads_.end(); ++it) {
        if ((*it)->path != path) continue;
        // Needed now: this one goes first and is finished in this frame.
        std::rotate(uploads_.begin(), it, it + 1);
        StepUpload(std::numeric_limits<size_t>::max(), true);
        return Sheet(path);
    }
    // Painted here and dropped once uploaded: the textures are the only copy kept.
    const auto start = std::chrono::steady_clock::now();
    std::vector<Band> bands = PaintBands<Band>(path);
    // A sheet painted here holds its frame: the log names it, to be prepared ahead.
    Log::Info("Sheet ", path, " painted on first use in ",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(), " ms");
    SheetTextures& textures = sheets_[path];
    if (bands.empty()) {
        if (!art::ArtLibrary::Get().FindSheet(path)) Log::Warning("No generated sprite sheet named ", path);
        return nullptr;
    }
    for (Band& band : bands) {
        StepBand(band, std::numeric_limits<size_t>::max(), true);
        textures.push_back(band.texture);
    }
    return &textures;
}

bool Renderer::StillPainting(const std::string& path) const {
    if (sheets_.count(path)) return false;
    for (const auto& u : uploads_)
        if (u->path == path)
            return !u->painted &&
                   (!u->painting.valid() || u->painting.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    return false;
}

const Renderer::Texture* Renderer::SheetTexture(const std::string& path, const art::SpriteRect& sprite) {
    const SheetTextures* textures = Sheet(path);
    if (!textures) return nullptr;
    for (const Texture& t : *textures)
        if (sprite.y >= t.top && sprite.y + sprite.height <= t.top + t.height) return &t;
    return &textures->front();
}

void Renderer::Prepare() {
    ++prepareCalls_;
    if (!uploads_.empty()) StepUpload(kUploadBytesPerFrame, false);
    // Every sheet named waits for its painting on a worker; the uploads then follow
    // one another.
    if (prepareCalls_ >= kFirstAsk) {
        const art::ArtLibrary& library = art::ArtLibrary::Get();
        for (const std::string& path : library.SheetsToPrepare()) {
            if (sheets_.count(path) || !prepareAsked_.insert(path).second || !library.FindSheet(path)) continue;
            auto u = std::make_unique<Upload>();
            u->path = path;
            uploads_.push_back(std::move(u));
        }
    }
    StartPaintings();
}

void Renderer::StartPaintings() {
    // A few paintings at once, in the order asked: many more would only take the
    // cores from the frame being drawn (the main thread and a software rasteriser's
    // own threads) without any sheet being ready sooner.
    constexpr int kPaintingsAtOnce = 3;
    int running = 0;
    for (auto& u : uploads_) {
        if (u->painted) continue;
        if (!u->painting.valid()) {
            if (running >= kPaintingsAtOnce) break;
            u->painting = std::async(std::launch::async, [path = u->path] {
#if defined(__linux__)
                // Painting ahead gives way to the frame being drawn (the main thread and a
                // software rasteriser's threads); the band threads it starts inherit that.
                setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
                return PaintBands<Band>(path);
            });
        }
        if (u->painting.wait_for(std::chrono::seconds(0)) != std::future_status::ready) ++running;
    }
}

bool Renderer::StepUpload(size_t bytes, bool wait) {
    Upload& u = *uploads_.front();
    if (!u.painted) {
        if (!u.painting.valid()) {
            if (!wait) return false;
            u.bands = PaintBands<Band>(u.path);  // its painting had not started: it is painted here
        } else {
            if (!wait && u.painting.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
            u.bands = u.painting.get();
        }
        u.painted = true;
        if (u.bands.empty()) {
            uploads_.pop_front();  // drawing it paints it again, and says why it failed
            return false;
        }
    }
    while (u.band < u.bands.size()) {
        if (!StepBand(u.bands[u.band], bytes, wait)) return false;
        ++u.band;
        if (!wait && u.band < u.bands.size()) return false;
    }
    SheetTextures& textures = sheets_[u.path];
    for (const Band& band : u.bands) textures.push_back(band.texture);
    uploads_.pop_front();
#if defined(__GLIBC__)
    // The painting's scratch memory (cairo's paths and surfaces on the workers'
    // heaps, freed but still resident) goes back to the system once every sheet
    // asked for is in place.
    if (uploads_.empty()) malloc_trim(0);
#endif
    return true;
}

bool Renderer::StepBand(Band& b, size_t bytes, bool wait) {
    if (!b.texture.id) {
        glGenTextures(1, &b.texture.id);
        glBindTexture(GL_TEXTURE_2D, b.texture.id);
        b.storage = AllocateAllLevels(b.levels);
        if (b.storage && !wait) return false;  // the storage in this step, the rows from the next
    }
    glBindTexture(GL_TEXTURE_2D, b.texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Without storage for all levels, each level's storage in a step of its own;
    // then its rows a few at a time. A level's pixels are freed once uploaded.
    while (b.level < static_cast<int>(b.levels.size())) {
        art::Pixels& px = b.levels[static_cast<size_t>(b.level)];
        if (!b.allocated && !b.storage) {
            AllocateLevel(b.level, px, nullptr);
            b.allocated = true;
            if (!wait) return false;
        }
        const size_t rowBytes = static_cast<size_t>(px.width) * 4;
        const int rows = static_cast<int>(
            std::min<size_t>(std::max<size_t>(bytes / rowBytes, 1), static_cast<size_t>(px.height - b.rowsUploaded)));
        glTexSubImage2D(GL_TEXTURE_2D, b.level, 0, b.rowsUploaded, px.width, rows, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                        px.argb.data() + static_cast<size_t>(b.rowsUploaded) * px.width);
        b.rowsUploaded += rows;
        const bool levelDone = b.rowsUploaded == px.height;
        if (levelDone) {
            px = {};
            ++b.level;
            b.rowsUploaded = 0;
            b.allocated = false;
        }
        if (!wait && (!levelDone || b.level < static_cast<int>(b.levels.size()))) return false;
    }
    FinishSheet(static_cast<int>(b.levels.size()) - 1);
    return true;
}

Renderer::MemoryUse Renderer::memoryUse() const {
    MemoryUse use;
    for (const auto& [path, textures] : sheets_)
        for (const Texture& t : textures) use.textureBytes += t.bytes;
    for (const auto& [id, r] : runtime_) use.textureBytes += r.texture.id ? r.texture.bytes : 0;
    use.textureBytes += sceneTarget_.bytes() + nextSceneTarget_.bytes() + sceneDepth_.bytes() + frontTarget_.bytes() +
                        effects_.targetBytes() + text_.pageBytes();
    use.textureBytes += static_cast<size_t>(stencilWidth_) * static_cast<size_t>(stencilHeight_) * 4;
    use.bufferBytes = indexBufferBytes_ + vertices_.capacity() * sizeof(Vertex) + world_.bufferBytes();
    return use;
}

// ---------------------------------------------------------------- run-time textures

const Renderer::Texture* Renderer::RuntimeTexture(int id) {
    const Texture2D* source = Texture2D::Find(id);
    if (!source || source->width() <= 0 || source->height() <= 0) return nullptr;
    RuntimeUpload& r = runtime_[id];
    if (r.version == source->version() && r.texture.id) return &r.texture;
    Flush();  // the batch may be drawing the old pixels
    if (!r.texture.id) glGenTextures(1, &r.texture.id);
    r.texture.width = source->width();
    r.texture.height = source->height();
    r.texture.bytes = static_cast<size_t>(r.texture.width) * static_cast<size_t>(r.texture.height) * 4;
    r.version = source->version();
    glBindTexture(GL_TEXTURE_2D, r.texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, r.texture.width, r.texture.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 source->pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    const GLint filter = source->bilinear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = source->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return &r.texture;
}

void Renderer::DropDeadRuntimeTextures() {
    for (auto it = runtime_.begin(); it != runtime_.end();) {
        if (Texture2D::Find(it->first)) {
            ++it;
            continue;
        }
        if (it->second.texture.id) glDeleteTextures(1, &it->second.texture.id);
        it = runtime_.erase(it);
    }
}

}  // namespace engine::gl
