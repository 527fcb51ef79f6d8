// Generated art: sprite sheets named by resource path ("Folder/Sheet"), painted
// with cairo. A program registers its catalogues at start (AddCatalogue); the
// sheet layouts (names and pixel rectangles) exist as soon as a catalogue is
// added, the pixels of a sheet are painted when a drawing backend asks for them,
// so headless runs never pay for painting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

typedef struct _cairo cairo_t;

namespace engine::art {

// Paints one sprite into a cairo context whose origin is the sprite's top-left
// corner, `width` × `height` pixels.
using Painter = std::function<void(cairo_t* cr, double width, double height)>;

struct SpriteRect {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // pixels, origin top-left of the sheet
    // Nine-slice borders (left, bottom, right, top) in sprite pixels; zero for plain sprites.
    Vector4 border{};
};

struct Sheet {
    std::string path;
    int width = 0, height = 0;
    std::vector<SpriteRect> sprites;
    // Smaller copies (mipmap levels) for drawing the sprites shrunk; a sheet whose
    // sprites are drawn at about their size or enlarged goes without them.
    bool mipmaps = true;
};

// Premultiplied ARGB, one 32-bit word a pixel (cairo's ARGB32), top row first.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};

class ArtLibrary {
public:
    static ArtLibrary& Get();

    const std::vector<Sheet>& Sheets() const { return sheets_; }
    using Catalogue = std::function<void(ArtLibrary&)>;
    // Adds the sheets `build` begins, packed, under a catalogue name. A catalogue
    // whose sheets together exceed `budgetBytes` of pixels (4 a pixel) is still
    // added, with a warning. A name added before is ignored (returns false).
    bool AddCatalogue(const std::string& name, std::size_t budgetBytes, const Catalogue& build);
    bool HasCatalogue(std::string_view name) const;
    // Pixel bytes of all sheets of a catalogue (0 for an unknown one).
    std::size_t CatalogueBytes(std::string_view name) const;

    // Which sheets the next screens will draw, so that a drawing backend paints
    // and uploads them ahead (while a loading screen shows) instead of inside the
    // frame that first draws them. Asked by the backend now and then.
    using Preparer = std::function<std::vector<std::string>()>;
    void SetPreparer(Preparer preparer) { preparer_ = std::move(preparer); }
    std::vector<std::string> SheetsToPrepare() const { return preparer_ ? preparer_() : std::vector<std::string>{}; }

    const Sheet* FindSheet(std::string_view path) const;
    const SpriteRect* FindSprite(std::string_view sheet, std::string_view name) const;
    // The sheet of that exact path, or every sheet in the folder ("Folder" holds
    // "Folder/A", "Folder/B", ...), in sheet order.
    std::vector<const Sheet*> SheetsUnder(std::string_view path) const;

    // The sheet's pixels, painted on the first call and kept for the run; an
    // unknown path gives an empty image.
    const Pixels& SheetPixels(std::string_view path);
    // Paints the sheet afresh without keeping it (what SheetPixels does on its first
    // call). Only reads the catalogue: safe on a worker thread while no catalogue is added.
    Pixels PaintSheet(std::string_view path) const;
    // Paints only the rows [top, bottom) of the sheet (the same pixels those rows
    // of PaintSheet hold), so that parts of one sheet can be painted on several threads.
    Pixels PaintRows(std::string_view path, int top, int bottom) const;
    int PaintedSheetCount() const { return static_cast<int>(pixels_.size()); }

    // Lets the sprite sheets of the resource loader come from this library.
    static void InstallSpriteProvider();

    // Used while the catalogue is built: sprites of one sheet, packed when the sheet ends.
    class SheetBuilder {
    public:
        SheetBuilder& Add(std::string name, int width, int height, Painter paint, Vector4 border = {});
        // The sheet's sprites are drawn at about their painted size or enlarged (or are
        // soft enough to shrink cleanly without help): a drawing backend keeps no
        // mipmap levels of it, a quarter less memory.
        SheetBuilder& WithoutMipmaps() {
            mipmaps_ = false;
            return *this;
        }

    private:
        friend class ArtLibrary;
        struct Entry {
            SpriteRect rect;
            Painter paint;
        };
        std::string path_;
        std::vector<Entry> entries_;
        bool mipmaps_ = true;
    };
    SheetBuilder& BeginSheet(std::string path);

private:
    ArtLibrary() = default;
    void Pack(SheetBuilder& builder);

    std::vector<Sheet> sheets_;
    std::vector<std::unique_ptr<SheetBuilder>> builders_;  // same order as sheets_
    std::map<std::string, Pixels, std::less<>> pixels_;
    struct CatalogueEntry {
        std::string name;
        std::size_t firstSheet = 0, sheetCount = 0;
    };
    std::vector<CatalogueEntry> catalogues_;
    Preparer preparer_;
};

}  // namespace engine::art
