#include <cairo.h>

#include "engine/art/ArtLibrary.h"

namespace engine::art {

void BuildCatalogue(ArtLibrary& library) {
    library.BeginSheet("UI/Common").Add("panel", 96, 96, [](cairo_t* cr, double w, double h) {
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_rectangle(cr, 8, 8, w - 16, h - 16);
        cairo_fill(cr);
    }, {24, 24, 24, 24});
}

}  // namespace engine::art
