/*
 * Turns registered sprite painters into packed sheet layouts at once and into pixels on demand.
 * AddCatalogue runs a build function that calls BeginSheet and Add, then Pack gives the new
 * sprites their rectangles and appends one Sheet per builder. sheets_ and builders_ therefore run
 * in step, and PaintRows relies on that to find a sheet's painters by its index. SheetPixels keeps
 * whole painted sheets, while PaintSheet and PaintRows hand over a fresh image and change nothing
 * in the library.
 */
#include "engine/art/ArtLibrary.h"

#include <algorithm>
#include <cairo.h>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/resources/SpriteSheets.h"

namespace engine::art {
namespace {

constexpr int kSheetWidth = 2048;
// Transparent space around every sprite, so that filtering and mipmaps never
// pull in a neighbour's pixels.
constexpr int kPadding = 4;

}  // namespace

ArtLibrary& ArtLibrary::Get() {
    static ArtLibrary library;
    return library;
}

bool ArtLibrary::AddCatalogue(const std::string& name, std::size_t budgetBytes, const Catalogue& build) {
    if (HasCatalogue(name)) return false;
    // With 4 sheets packed before and 3 begun by build, indices 4 to 6 are packed and recorded as
    // one run. Pack grows sheets_, so a pointer from FindSheet or SheetsUnder must not be kept
    // across this call.
    const std::size_t first = sheets_.size();
    build(*this);
    for (std::size_t i = first; i < builders_.size(); ++i) Pack(*builders_[i]);
    catalogues_.push_back({name, first, sheets_.size() - first});
    // CatalogueBytes looks the catalogue up by name, so its entry has to be stored first.
    const std::size_t bytes = CatalogueBytes(name);
    if (bytes > budgetBytes)
        Log::Warning("Art catalogue ", name, " holds ", bytes / (1024 * 1024), " MiB of sheets, over its budget of ",
                     budgetBytes / (1024 * 1024), " MiB");
    return true;
}

bool ArtLibrary::HasCatalogue(std::string_view name) const {
    for (const CatalogueEntry& c : catalogues_)
        if (c.name == name) return true;
    return false;
}

std::size_t ArtLibrary::CatalogueBytes(std::string_view name) const {
    for (const CatalogueEntry& c : catalogues_) {
        if (c.name != name) continue;
        // Counts the full-size image only, without mipmap levels: a 2048 × 1024 sheet gives 8 MiB.
        std::size_t bytes = 0;
        for (std::size_t i = c.firstSheet; i < c.firstSheet + c.sheetCount; ++i)
            bytes += static_cast<std::size_t>(sheets_[i].width) * static_cast<std::size_t>(sheets_[i].height) * 4;
        return bytes;
    }
    return 0;
}

// Each builder sits behind its own pointer, so the returned reference stays valid when later
// sheets grow the vector.
ArtLibrary::SheetBuilder& ArtLibrary::BeginSheet(std::string path) {
    builders_.push_back(std::make_unique<SheetBuilder>());
    builders_.back()->path_ = std::move(path);
    return *builders_.back();
}

// Only records the sprite: x and y stay 0 until Pack sets them. The painter runs later, from
// PaintRows, so it must own copies of the values it uses.
ArtLibrary::SheetBuilder& ArtLibrary::SheetBuilder::Add(std::string name, int width, int height, Painter paint,
                                                        Vector4 border) {
    Entry e;
    e.rect.name = std::move(name);
    e.rect.width = width;
    e.rect.height = height;
    e.rect.border = border;
    e.paint = std::move(paint);
    entries_.push_back(std::move(e));
    return *this;
}

// Shelf packing: the sprites tallest first, in rows left to right, a new row when
// one is full; of the row widths that keep the sheet within kSheetWidth on both
// sides (any GL 3.3 driver's texture limit here), the one that leaves the least
// area. The sprites keep the order they were added in.
void ArtLibrary::Pack(SheetBuilder& builder) {
    Sheet sheet;
    sheet.path = builder.path_;
    sheet.mipmaps = builder.mipmaps_;
    std::vector<std::size_t> order(builder.entries_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting indices leaves entries_ untouched, and the stable sort keeps sprites of equal height
    // in added order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return builder.entries_[a].rect.height > builder.entries_[b].rect.height;
    });
    int widest = 1;
    for (const auto& e : builder.entries_) widest = std::max(widest, e.rect.width + 2 * kPadding);
    // Lays the rows out for a row width; the sheet's used width and height.
    auto layout = [&](int rowWidth, bool place) {
        // For 282 × 428 sprites and a row width of 578, the first goes to x 4 and the second to
        // 290, ending at 576 with its padding. A third would end at 862, so it starts a row at y
        // 436. The used width is 576, not 578.
        int x = kPadding, y = kPadding, rowHeight = 0, usedWidth = 1;
        for (std::size_t i : order) {
            SpriteRect& r = builder.entries_[i].rect;
            // The first test keeps a sprite wider than the row from opening a new row again and
            // leaving an empty one behind.
            if (x > kPadding && x + r.width + kPadding > rowWidth) {
                x = kPadding;
                y += rowHeight + kPadding;
                rowHeight = 0;
            }
            if (place) {
                r.x = x;
                r.y = y;
            }
            x += r.width + kPadding;
            usedWidth = std::max(usedWidth, x);
            rowHeight = std::max(rowHeight, r.height);
        }
        return std::pair{usedWidth, y + rowHeight + kPadding};
    };
    // The full width is the fallback when no candidate passes the height test below; a negative
    // area means none has passed yet.
    int best = kSheetWidth;
    long long bestArea = -1;
    // Starts at the narrowest row that holds the widest sprite. The strict comparison keeps the
    // narrowest of equal areas.
    for (int rowWidth = std::min(widest, kSheetWidth); rowWidth <= kSheetWidth; rowWidth += 8) {
        const auto [w, h] = layout(rowWidth, false);
        const long long area = static_cast<long long>(w) * h;
        if (h <= kSheetWidth && (bestArea < 0 || area < bestArea)) {
            best = rowWidth;
            bestArea = area;
        }
    }
    // Only this pass writes x and y, so it must precede copying the rectangles into the sheet.
    const auto [width, height] = layout(best, true);
    for (const auto& e : builder.entries_) sheet.sprites.push_back(e.rect);
    sheet.width = width;
    sheet.height = height;
    sheets_.push_back(std::move(sheet));
}

const Sheet* ArtLibrary::FindSheet(std::string_view path) const {
    for (const Sheet& s : sheets_)
        if (s.path == path) return &s;
    return nullptr;
}

const SpriteRect* ArtLibrary::FindSprite(std::string_view sheet, std::string_view name) const {
    const Sheet* s = FindSheet(sheet);
    if (!s) return nullptr;
    for (const SpriteRect& r : s->sprites)
        if (r.name == name) return &r;
    return nullptr;
}

std::vector<const Sheet*> ArtLibrary::SheetsUnder(std::string_view path) const {
    std::vector<const Sheet*> found;
    for (const Sheet& s : sheets_) {
        std::string_view p = s.path;
        // The slash test makes "UI_New" match "UI_New/Game" but stops "UI" from doing so. The
        // length test comes first because it keeps the index in range.
        bool inFolder =
            !path.empty() && p.size() > path.size() && p.substr(0, path.size()) == path && p[path.size()] == '/';
        if (p == path || inFolder) found.push_back(&s);
    }
    return found;
}

// The map's nodes do not move, so a returned reference survives later insertions. The cache has no
// lock: threads painting in parallel go through PaintSheet or PaintRows instead.
const Pixels& ArtLibrary::SheetPixels(std::string_view path) {
    if (auto it = pixels_.find(path); it != pixels_.end()) return it->second;
    static const Pixels kEmpty;
    if (!FindSheet(path)) {
        Log::Warning("No generated sprite sheet named ", path);
        return kEmpty;
    }
    return pixels_.emplace(std::string(path), PaintSheet(path)).first->second;
}

Pixels ArtLibrary::PaintSheet(std::string_view path) const {
    const Sheet* sheet = FindSheet(path);
    return sheet ? PaintRows(path, 0, sheet->height) : Pixels{};
}

Pixels ArtLibrary::PaintRows(std::string_view path, int top, int bottom) const {
    size_t index = 0;
    while (index < sheets_.size() && sheets_[index].path != path) ++index;
    if (index == sheets_.size()) return {};
    const Sheet& sheet = sheets_[index];
    top = std::clamp(top, 0, sheet.height);
    // Using the clamped top as lower bound turns a reversed range into an empty one.
    bottom = std::clamp(bottom, top, sheet.height);
    if (sheet.width <= 0 || bottom == top) return {};
    Pixels px;
    px.width = sheet.width;
    px.height = bottom - top;
    px.argb.assign(static_cast<size_t>(px.width) * px.height, 0);
    // The surface draws straight into px.argb, which must keep its size and storage until the
    // surface is destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(px.argb.data()), CAIRO_FORMAT_ARGB32, px.width, px.height, px.width * 4);
    for (const auto& e : builders_[index]->entries_) {
        // A sprite crossing the band's edge is still painted whole, and the image cuts it. For
        // rows 400 to 800, a sprite at y 436 is drawn at 36.
        if (e.rect.y >= bottom || e.rect.y + e.rect.height <= top) continue;
        // Each painter gets a fresh context clipped to its own rectangle.
        cairo_t* cr = cairo_create(surface);
        // The clip is set before the translation because it uses sheet coordinates; it keeps paint
        // out of the padding and the neighbours.
        cairo_rectangle(cr, e.rect.x, e.rect.y - top, e.rect.width, e.rect.height);
        cairo_clip(cr);
        cairo_translate(cr, e.rect.x, e.rect.y - top);
        e.paint(cr, e.rect.width, e.rect.height);
        // Cairo errors stick to a context, so one check after painting catches a failure in any
        // step, and the next sprite starts clean.
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
            Log::Error("Painting sprite ", e.rect.name, " of ", path,
                       " failed: ", cairo_status_to_string(cairo_status(cr)));
        cairo_destroy(cr);
    }
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return px;
}

void ArtLibrary::InstallSpriteProvider() {
    // Reads the layouts at each request, so catalogues added after this call are found too, and
    // nothing is painted.
    SpriteSheets::SetProvider([](std::string_view path) {
        std::vector<Sprite> sprites;
        for (const Sheet* sheet : Get().SheetsUnder(path))
            for (const SpriteRect& r : sheet->sprites)
                sprites.push_back({r.name, sheet->path, PixelRect{r.x, r.y, r.width, r.height}});
        return sprites;
    });
}

}  // namespace engine::art
