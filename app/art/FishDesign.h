// A fish kind's design (body shape, fins, colours and pattern) and the skin
// layout that the lofted model's texture coordinates and the painted skin share;
// the parts of the generated fish models (FishModelArt.h) meet here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/art/ArtPaint.h"

namespace SolitaireMarlune::art::fish {

inline constexpr float kPi = 3.14159265f;

// Skin layout (pixels of a 512 × 256 sprite): the body's wrap on the left three
// quarters (head at the left, the dorsal line at the top, the belly at the bottom;
// both flanks share it), the fins below the eye on the right.
inline constexpr int kSkinW = 512, kSkinH = 256;
inline constexpr double kBodyW = 384;
inline constexpr double kFinX = 384, kFinY = 64, kFinW = 128, kFinH = 192;
inline constexpr double kEyeCx = 448, kEyeCy = 32, kEyeR = 28;

enum class Tail { Forked, Rounded, Veil, Lyre, Crescent };
enum class Pattern { None, Bands, Stripe, Spots, Bars, Gradient, Marble, Tiger };

struct Design {
    std::string view;
    bool rare = false;
    float scale = 1.5f;     // shown size
    float height = 0.30f;   // body height / length
    float width = 0.16f;    // body width / length
    float maxAt = 0.32f;    // where the body is tallest (share of the body)
    float bodyEnd = 0.78f;  // where the tail fin begins
    float stalk = 0.16f;    // height of the tail's root relative to the tallest
    float blunt = 1.0f;     // roundness of the head (1 round, smaller pointed)
    float boxy = 2.0f;      // cross-section exponent (2 elliptic, larger boxy)
    float snout = 0.0f;     // a thin snout ahead of the head, share of the length
    float belly = 0.0f;     // the belly hangs lower than the back by this share of the height
    float arch = 0.0f;      // the back half of the body curls down by this much (a curled tail)
    Tail tail = Tail::Forked;
    float tailSize = 1.0f;
    float dorsal = 1.0f;  // fin sizes, 0 for none
    float anal = 0.7f;
    float pectoral = 1.0f;
    float pelvic = 0.6f;
    float spiky = 0.0f;  // spines on the dorsal fin's edge
    float eye = 1.0f;
    unsigned back = 0x3A6EA5, side = 0x6FA8DC, bellyColor = 0xEAF2FA;
    unsigned fin = 0x6FA8DC, finTip = 0xFFFFFF;
    Pattern pattern = Pattern::None;
    unsigned patternColor = 0xFFFFFF;
    unsigned edgeColor = 0x000000;  // outline of bands, 0 for none
    int patternCount = 3;
    unsigned eyeIris = 0xF2C14E;
    bool gold = false;        // gold trims on the fins and the back
    bool iridescent = false;  // a rainbow sheen over the flanks
};

// The designs, one per fish kind of the fish table.
const std::vector<Design>& Designs();
const Design* FindDesign(std::string_view view);
// A plain fish coloured from the name, for a view without a design of its own.
Design FallbackDesign(std::string_view view);

// Paints the skin sprite (kSkinW × kSkinH) of a design.
void PaintSkin(cairo_t* cr, const Design& d);

}  // namespace SolitaireMarlune::art::fish
