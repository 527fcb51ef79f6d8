// The fish kinds' designs, the lofted model built from a design and the painted skin.
#include "app/art/FishModelArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

using engine::Mesh;
using engine::MeshVertex;
using engine::SpineRig;
using engine::Vector3;

constexpr float kPi = 3.14159265f;

// Skin layout (pixels of a 512 × 256 sprite): the body's wrap on the left three
// quarters (head at the left, the dorsal line at the top, the belly at the bottom;
// both flanks share it), the fins below the eye on the right.
constexpr int kSkinW = 512, kSkinH = 256;
constexpr double kBodyW = 384;
constexpr double kFinX = 384, kFinY = 64, kFinW = 128, kFinH = 192;
constexpr double kEyeCx = 448, kEyeCy = 32, kEyeR = 28;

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

Design D(std::string view) {
    Design d;
    d.view = std::move(view);
    return d;
}

// The designs, one per fish kind of the fish table.
const std::vector<Design>& Designs() {
    static const std::vector<Design> designs = [] {
        std::vector<Design> v;
        {  // clownfish: orange with three white bands edged black
            Design d = D("Fish_01");
            d.scale = 1.35f;
            d.height = 0.36f;
            d.width = 0.2f;
            d.tail = Tail::Rounded;
            d.dorsal = 0.8f;
            d.back = 0xE9600E;
            d.side = 0xFF8A1F;
            d.bellyColor = 0xFFB15A;
            d.fin = 0xFF8A1F;
            d.finTip = 0x1A1A1A;
            d.pattern = Pattern::Bands;
            d.patternColor = 0xFFFFFF;
            d.edgeColor = 0x1A1A1A;
            d.patternCount = 3;
            v.push_back(d);
        }
        {  // blue tang: royal blue, a black palette mark, yellow tail
            Design d = D("Fish_02");
            d.scale = 1.55f;
            d.height = 0.44f;
            d.width = 0.14f;
            d.maxAt = 0.4f;
            d.blunt = 0.8f;
            d.back = 0x1D4FB8;
            d.side = 0x2E6FE0;
            d.bellyColor = 0x6FA0F0;
            d.fin = 0x173E94;
            d.finTip = 0xF5C518;
            d.pattern = Pattern::Marble;
            d.patternColor = 0x0B1A3A;
            d.tail = Tail::Crescent;
            v.push_back(d);
        }
        {  // yellow tang: a bright yellow disc with a long snout
            Design d = D("Fish_03");
            d.scale = 1.5f;
            d.height = 0.56f;
            d.width = 0.12f;
            d.maxAt = 0.42f;
            d.blunt = 0.7f;
            d.snout = 0.05f;
            d.back = 0xF5C518;
            d.side = 0xFFD93B;
            d.bellyColor = 0xFFE98A;
            d.fin = 0xF5C518;
            d.finTip = 0xFFF3B0;
            d.dorsal = 1.2f;
            d.anal = 1.1f;
            d.tail = Tail::Crescent;
            v.push_back(d);
        }
        {  // neon tetra: slim, a glowing blue line over red
            Design d = D("Fish_04");
            d.scale = 1.05f;
            d.height = 0.24f;
            d.width = 0.12f;
            d.back = 0x2E4A7A;
            d.side = 0xD9E4F2;
            d.bellyColor = 0xE23B3B;
            d.fin = 0xC9D6E8;
            d.finTip = 0xFFFFFF;
            d.pattern = Pattern::Stripe;
            d.patternColor = 0x2FE6FF;
            d.eyeIris = 0x9FE8FF;
            v.push_back(d);
        }
        {  // guppy: small body, a big spotted veil tail
            Design d = D("Fish_05");
            d.scale = 1.05f;
            d.height = 0.24f;
            d.bodyEnd = 0.66f;
            d.tail = Tail::Veil;
            d.tailSize = 1.15f;
            d.back = 0x7F8C8D;
            d.side = 0xB8C4C6;
            d.bellyColor = 0xEDEFF0;
            d.fin = 0xFF7A3D;
            d.finTip = 0x3DA5FF;
            d.pattern = Pattern::Spots;
            d.patternColor = 0xFF9F1C;
            v.push_back(d);
        }
        {  // angelfish: a tall silver disc with black bars and long fins
            Design d = D("Fish_06");
            d.scale = 1.35f;
            d.height = 0.62f;
            d.width = 0.1f;
            d.maxAt = 0.4f;
            d.dorsal = 1.9f;
            d.anal = 1.9f;
            d.pelvic = 1.6f;
            d.tail = Tail::Lyre;
            d.back = 0x9AA7B0;
            d.side = 0xE5EBEE;
            d.bellyColor = 0xF7F9FA;
            d.fin = 0xD7DEE2;
            d.finTip = 0x2B2B2B;
            d.pattern = Pattern::Bands;
            d.patternColor = 0x2B2B2B;
            d.patternCount = 3;
            v.push_back(d);
        }
        {  // betta: deep red with flowing fins
            Design d = D("Fish_07");
            d.scale = 1.35f;
            d.height = 0.26f;
            d.bodyEnd = 0.64f;
            d.tail = Tail::Veil;
            d.tailSize = 1.2f;
            d.dorsal = 1.5f;
            d.anal = 1.8f;
            d.back = 0x8E0E1C;
            d.side = 0xC8102E;
            d.bellyColor = 0xE0455A;
            d.fin = 0xC8102E;
            d.finTip = 0x3A1D8F;
            d.pattern = Pattern::Gradient;
            d.patternColor = 0x4B2FBF;
            v.push_back(d);
        }
        {  // goldfish: round orange body, a double fan tail
            Design d = D("Fish_08");
            d.scale = 1.45f;
            d.height = 0.42f;
            d.width = 0.3f;
            d.maxAt = 0.36f;
            d.bodyEnd = 0.7f;
            d.tail = Tail::Veil;
            d.tailSize = 1.05f;
            d.back = 0xE8620C;
            d.side = 0xFF8C1A;
            d.bellyColor = 0xFFC36B;
            d.fin = 0xFF9A30;
            d.finTip = 0xFFE0B0;
            d.eye = 1.25f;
            v.push_back(d);
        }
        {  // molly: velvet black with a gold-flecked tail
            Design d = D("Fish_09");
            d.scale = 1.2f;
            d.height = 0.3f;
            d.dorsal = 1.3f;
            d.tail = Tail::Rounded;
            d.back = 0x141414;
            d.side = 0x262626;
            d.bellyColor = 0x3A3A3A;
            d.fin = 0x262626;
            d.finTip = 0xE0B33A;
            d.pattern = Pattern::Spots;
            d.patternColor = 0x4A4A4A;
            d.eyeIris = 0xE0B33A;
            v.push_back(d);
        }
        {  // platy: red-orange front fading to a blue-black tail
            Design d = D("Fish_10");
            d.scale = 1.15f;
            d.height = 0.34f;
            d.width = 0.16f;
            d.tail = Tail::Rounded;
            d.back = 0xD84315;
            d.side = 0xFF7043;
            d.bellyColor = 0xFFCCBC;
            d.fin = 0xFF8A65;
            d.finTip = 0x1E2A5A;
            d.pattern = Pattern::Gradient;
            d.patternColor = 0x1E2A5A;
            v.push_back(d);
        }
        {  // swordtail: green with a red stripe and a long lower sword
            Design d = D("Fish_11");
            d.scale = 1.3f;
            d.height = 0.26f;
            d.tail = Tail::Lyre;
            d.tailSize = 1.2f;
            d.back = 0x4E7D3A;
            d.side = 0x9CCC65;
            d.bellyColor = 0xE6F2D0;
            d.fin = 0x9CCC65;
            d.finTip = 0xE53935;
            d.pattern = Pattern::Stripe;
            d.patternColor = 0xE53935;
            v.push_back(d);
        }
        {  // zebra danio: slim with blue and gold stripes along it
            Design d = D("Fish_12");
            d.scale = 1.05f;
            d.height = 0.2f;
            d.width = 0.11f;
            d.back = 0x2B3F8C;
            d.side = 0xF2E6B8;
            d.bellyColor = 0xFFF7DA;
            d.fin = 0xE6D9A8;
            d.finTip = 0x2B3F8C;
            d.pattern = Pattern::Bars;
            d.patternColor = 0x2B3F8C;
            d.patternCount = 4;
            v.push_back(d);
        }
        {  // cardinal tetra: a blue line over a full red belly
            Design d = D("Fish_13");
            d.scale = 1.05f;
            d.height = 0.25f;
            d.width = 0.12f;
            d.back = 0x203A66;
            d.side = 0xE02A2A;
            d.bellyColor = 0xFF4D4D;
            d.fin = 0xD0D8E4;
            d.finTip = 0xFFFFFF;
            d.pattern = Pattern::Stripe;
            d.patternColor = 0x33E1FF;
            v.push_back(d);
        }
        {  // discus: a round disc with wavy turquoise lines
            Design d = D("Fish_14");
            d.scale = 1.4f;
            d.height = 0.7f;
            d.width = 0.1f;
            d.maxAt = 0.45f;
            d.blunt = 1.2f;
            d.bodyEnd = 0.82f;
            d.stalk = 0.22f;
            d.tail = Tail::Rounded;
            d.tailSize = 0.7f;
            d.dorsal = 0.6f;
            d.anal = 0.6f;
            d.back = 0xC0392B;
            d.side = 0xE67E22;
            d.bellyColor = 0xF5B041;
            d.fin = 0xD35400;
            d.finTip = 0x48C9B0;
            d.pattern = Pattern::Tiger;
            d.patternColor = 0x48C9B0;
            v.push_back(d);
        }
        {  // oscar: a stout dark fish marbled with orange
            Design d = D("Fish_15");
            d.scale = 1.8f;
            d.height = 0.38f;
            d.width = 0.2f;
            d.tail = Tail::Rounded;
            d.back = 0x2C2F33;
            d.side = 0x4A4E54;
            d.bellyColor = 0x6B5B4B;
            d.fin = 0x3A3D42;
            d.finTip = 0xF39C12;
            d.pattern = Pattern::Marble;
            d.patternColor = 0xF39C12;
            d.eyeIris = 0xE74C3C;
            v.push_back(d);
        }
        {  // gourami: pale blue with long threadlike pelvic fins
            Design d = D("Fish_16");
            d.scale = 1.45f;
            d.height = 0.4f;
            d.width = 0.12f;
            d.pelvic = 2.2f;
            d.anal = 1.3f;
            d.back = 0x5D7FA3;
            d.side = 0xA9C7E6;
            d.bellyColor = 0xE3EEF8;
            d.fin = 0x9FB9D6;
            d.finTip = 0xFF8FA3;
            d.pattern = Pattern::Tiger;
            d.patternColor = 0x6C8DB4;
            v.push_back(d);
        }
        {  // rainbowfish: blue front, orange back half
            Design d = D("Fish_17");
            d.scale = 1.35f;
            d.height = 0.34f;
            d.width = 0.12f;
            d.maxAt = 0.45f;
            d.back = 0x2D6CDF;
            d.side = 0x5DADE2;
            d.bellyColor = 0xD6EAF8;
            d.fin = 0xF39C12;
            d.finTip = 0xE74C3C;
            d.pattern = Pattern::Gradient;
            d.patternColor = 0xF5B041;
            v.push_back(d);
        }
        {  // pufferfish: round and spotted with small fins
            Design d = D("Fish_18");
            d.scale = 1.4f;
            d.height = 0.5f;
            d.width = 0.48f;
            d.maxAt = 0.42f;
            d.bodyEnd = 0.8f;
            d.blunt = 1.4f;
            d.tail = Tail::Rounded;
            d.tailSize = 0.6f;
            d.dorsal = 0.45f;
            d.anal = 0.45f;
            d.pelvic = 0;
            d.back = 0x8D7B4A;
            d.side = 0xC9B46B;
            d.bellyColor = 0xFFF8E1;
            d.fin = 0xC9B46B;
            d.finTip = 0xFFF3C4;
            d.pattern = Pattern::Spots;
            d.patternColor = 0x4A3F22;
            d.eye = 1.4f;
            v.push_back(d);
        }
        {  // butterflyfish: white and yellow with an eye spot and a pointed snout
            Design d = D("Fish_19");
            d.scale = 1.45f;
            d.height = 0.56f;
            d.width = 0.1f;
            d.maxAt = 0.45f;
            d.snout = 0.06f;
            d.blunt = 0.7f;
            d.tail = Tail::Rounded;
            d.tailSize = 0.8f;
            d.back = 0xF7DC6F;
            d.side = 0xFDFEFE;
            d.bellyColor = 0xFFFFFF;
            d.fin = 0xF4D03F;
            d.finTip = 0xF39C12;
            d.pattern = Pattern::Bands;
            d.patternColor = 0x1C1C1C;
            d.patternCount = 1;
            v.push_back(d);
        }
        {  // damselfish: electric blue with a yellow tail
            Design d = D("Fish_20");
            d.scale = 1.15f;
            d.height = 0.36f;
            d.width = 0.14f;
            d.back = 0x1334C4;
            d.side = 0x2F5BEA;
            d.bellyColor = 0xF9E04B;
            d.fin = 0x2F5BEA;
            d.finTip = 0xF9E04B;
            d.pattern = Pattern::Gradient;
            d.patternColor = 0xF9E04B;
            v.push_back(d);
        }
        {  // royal gramma: violet front, yellow back
            Design d = D("Fish_21");
            d.scale = 1.15f;
            d.height = 0.3f;
            d.tail = Tail::Rounded;
            d.back = 0x7D3C98;
            d.side = 0xAF7AC5;
            d.bellyColor = 0xD2B4DE;
            d.fin = 0xF4D03F;
            d.finTip = 0xF7DC6F;
            d.pattern = Pattern::Gradient;
            d.patternColor = 0xF4D03F;
            v.push_back(d);
        }
        {  // firefish: white head, a tall fin and a fiery tail
            Design d = D("Fish_22");
            d.scale = 1.2f;
            d.height = 0.22f;
            d.width = 0.11f;
            d.dorsal = 2.2f;
            d.tail = Tail::Lyre;
            d.back = 0xF5E6D3;
            d.side = 0xFFF5EB;
            d.bellyColor = 0xFFFFFF;
            d.fin = 0xE74C3C;
            d.finTip = 0x922B21;
            d.pattern = Pattern::Gradient;
            d.patternColor = 0xE74C3C;
            d.eyeIris = 0xF5B041;
            v.push_back(d);
        }
        {  // mandarin dragonet: green and orange swirls
            Design d = D("Fish_23");
            d.scale = 1.25f;
            d.height = 0.28f;
            d.width = 0.22f;
            d.blunt = 1.3f;
            d.tail = Tail::Rounded;
            d.dorsal = 1.2f;
            d.back = 0x1E8449;
            d.side = 0x27AE60;
            d.bellyColor = 0x48C9B0;
            d.fin = 0xE67E22;
            d.finTip = 0x2E86C1;
            d.pattern = Pattern::Tiger;
            d.patternColor = 0xF39C12;
            v.push_back(d);
        }
        {  // lionfish: red-white bars, spiky fan fins
            Design d = D("Fish_24");
            d.scale = 1.75f;
            d.height = 0.34f;
            d.width = 0.16f;
            d.tail = Tail::Rounded;
            d.dorsal = 1.8f;
            d.spiky = 1.0f;
            d.pectoral = 2.2f;
            d.anal = 1.0f;
            d.back = 0x922B21;
            d.side = 0xFDEDEC;
            d.bellyColor = 0xFDFEFE;
            d.fin = 0xF5B7B1;
            d.finTip = 0x922B21;
            d.pattern = Pattern::Bars;
            d.patternColor = 0xB03A2E;
            d.patternCount = 7;
            v.push_back(d);
        }
        {  // seahorse: a tall narrow body with a snout and a curled tail
            Design d = D("Fish_25");
            d.arch = 0.85f;
            d.dorsal = 0.6f;
            d.scale = 1.4f;
            d.height = 0.34f;
            d.width = 0.14f;
            d.maxAt = 0.28f;
            d.snout = 0.12f;
            d.blunt = 0.9f;
            d.bodyEnd = 0.92f;
            d.stalk = 0.12f;
            d.belly = 0.25f;
            d.tail = Tail::Rounded;
            d.tailSize = 0.3f;
            d.anal = 0;
            d.pelvic = 0;
            d.back = 0xE67E22;
            d.side = 0xF5B041;
            d.bellyColor = 0xFAD7A0;
            d.fin = 0xFAD7A0;
            d.finTip = 0xFFFFFF;
            d.pattern = Pattern::Bars;
            d.patternColor = 0xCA6F1E;
            d.patternCount = 9;
            v.push_back(d);
        }
        {  // boxfish: a boxy yellow body with black dots
            Design d = D("Fish_26");
            d.scale = 1.3f;
            d.height = 0.4f;
            d.width = 0.3f;
            d.boxy = 4.0f;
            d.blunt = 1.5f;
            d.tail = Tail::Rounded;
            d.tailSize = 0.7f;
            d.dorsal = 0.5f;
            d.anal = 0.5f;
            d.pelvic = 0;
            d.back = 0xF1C40F;
            d.side = 0xF7DC6F;
            d.bellyColor = 0xFCF3CF;
            d.fin = 0xF7DC6F;
            d.finTip = 0xFFFFFF;
            d.pattern = Pattern::Spots;
            d.patternColor = 0x17202A;
            v.push_back(d);
        }
        // Rare kinds: larger, with gold trims, rainbow sheen and long fins.
        {  // golden koi
            Design d = D("RareFish_01");
            d.rare = true;
            d.scale = 2.0f;
            d.height = 0.3f;
            d.width = 0.2f;
            d.tail = Tail::Veil;
            d.tailSize = 1.1f;
            d.pectoral = 1.4f;
            d.back = 0xD4A017;
            d.side = 0xF9D65C;
            d.bellyColor = 0xFFF4CC;
            d.fin = 0xF9D65C;
            d.finTip = 0xFFFFFF;
            d.pattern = Pattern::Marble;
            d.patternColor = 0xE74C3C;
            d.gold = true;
            v.push_back(d);
        }
        {  // moonlight arowana: long silver with large scales
            Design d = D("RareFish_02");
            d.rare = true;
            d.scale = 2.3f;
            d.height = 0.2f;
            d.width = 0.1f;
            d.maxAt = 0.45f;
            d.blunt = 0.6f;
            d.dorsal = 0.8f;
            d.anal = 1.2f;
            d.tail = Tail::Rounded;
            d.back = 0x5D6D7E;
            d.side = 0xD6EAF8;
            d.bellyColor = 0xFDFEFE;
            d.fin = 0xAED6F1;
            d.finTip = 0xEBF5FB;
            d.pattern = Pattern::Marble;
            d.patternColor = 0xFFFFFF;
            d.iridescent = true;
            v.push_back(d);
        }
        {  // crystal jelly: a pale glassy bell with long veils
            Design d = D("RareFish_03");
            d.rare = true;
            d.scale = 1.7f;
            d.height = 0.5f;
            d.width = 0.5f;
            d.maxAt = 0.2f;
            d.blunt = 2.0f;
            d.bodyEnd = 0.55f;
            d.stalk = 0.4f;
            d.tail = Tail::Veil;
            d.tailSize = 1.05f;
            d.dorsal = 0;
            d.anal = 1.8f;
            d.pectoral = 0.8f;
            d.pelvic = 2.0f;
            d.back = 0xA9CCE3;
            d.side = 0xD4E6F1;
            d.bellyColor = 0xF4ECF7;
            d.fin = 0xD2B4DE;
            d.finTip = 0xEBDEF0;
            d.iridescent = true;
            d.eye = 0.8f;
            v.push_back(d);
        }
        {  // coral dragon: red with gold spines and a long lyre tail
            Design d = D("RareFish_04");
            d.rare = true;
            d.scale = 2.1f;
            d.height = 0.28f;
            d.width = 0.16f;
            d.dorsal = 1.6f;
            d.spiky = 0.8f;
            d.tail = Tail::Lyre;
            d.tailSize = 1.5f;
            d.pectoral = 1.6f;
            d.back = 0xA93226;
            d.side = 0xE74C3C;
            d.bellyColor = 0xF5B7B1;
            d.fin = 0xF1948A;
            d.finTip = 0xF9E79F;
            d.pattern = Pattern::Tiger;
            d.patternColor = 0xF9E79F;
            d.gold = true;
            v.push_back(d);
        }
        {  // star manta: flat and wide with star spots
            Design d = D("RareFish_05");
            d.rare = true;
            d.scale = 2.3f;
            d.height = 0.14f;
            d.width = 0.3f;
            d.maxAt = 0.35f;
            d.blunt = 1.5f;
            d.bodyEnd = 0.6f;
            d.stalk = 0.2f;
            d.tail = Tail::Lyre;
            d.tailSize = 0.8f;
            d.dorsal = 0.3f;
            d.anal = 0;
            d.pelvic = 0;
            d.pectoral = 3.2f;
            d.back = 0x1B2631;
            d.side = 0x283747;
            d.bellyColor = 0xF2F3F4;
            d.fin = 0x212F3D;
            d.finTip = 0x5DADE2;
            d.pattern = Pattern::Spots;
            d.patternColor = 0xF4D03F;
            d.iridescent = true;
            v.push_back(d);
        }
        {  // rainbow whale shark: big, spotted, with a rainbow sheen
            Design d = D("RareFish_06");
            d.rare = true;
            d.scale = 2.5f;
            d.height = 0.24f;
            d.width = 0.2f;
            d.maxAt = 0.3f;
            d.blunt = 1.6f;
            d.tail = Tail::Crescent;
            d.tailSize = 1.3f;
            d.dorsal = 1.2f;
            d.pectoral = 1.5f;
            d.back = 0x1F3A93;
            d.side = 0x2E86C1;
            d.bellyColor = 0xEAF2F8;
            d.fin = 0x2874A6;
            d.finTip = 0xAED6F1;
            d.pattern = Pattern::Spots;
            d.patternColor = 0xFFFFFF;
            d.iridescent = true;
            v.push_back(d);
        }
        {  // pearl nautilus: pearl white with brown tiger stripes
            Design d = D("RareFish_07");
            d.rare = true;
            d.scale = 1.9f;
            d.height = 0.52f;
            d.width = 0.36f;
            d.maxAt = 0.55f;
            d.blunt = 1.8f;
            d.bodyEnd = 0.82f;
            d.stalk = 0.3f;
            d.tail = Tail::Rounded;
            d.tailSize = 0.7f;
            d.dorsal = 0;
            d.anal = 0;
            d.pectoral = 1.2f;
            d.back = 0xF8F9F9;
            d.side = 0xFDFEFE;
            d.bellyColor = 0xFDF2E9;
            d.fin = 0xF5CBA7;
            d.finTip = 0xFDFEFE;
            d.pattern = Pattern::Tiger;
            d.patternColor = 0xA04000;
            d.gold = true;
            d.iridescent = true;
            v.push_back(d);
        }
        {  // aurora betta: violet-green flowing fins with a gold edge
            Design d = D("RareFish_08");
            d.rare = true;
            d.scale = 1.8f;
            d.height = 0.26f;
            d.bodyEnd = 0.62f;
            d.tail = Tail::Veil;
            d.tailSize = 1.3f;
            d.dorsal = 1.8f;
            d.anal = 2.0f;
            d.pectoral = 1.3f;
            d.back = 0x4A235A;
            d.side = 0x7D3C98;
            d.bellyColor = 0x48C9B0;
            d.fin = 0x8E44AD;
            d.finTip = 0x1ABC9C;
            d.pattern = Pattern::Gradient;
            d.patternColor = 0x1ABC9C;
            d.gold = true;
            d.iridescent = true;
            v.push_back(d);
        }
        return v;
    }();
    return designs;
}

const Design* FindDesign(std::string_view view) {
    for (const Design& d : Designs())
        if (d.view == view) return &d;
    return nullptr;
}

// A plain fish coloured from the name, for a view without a design of its own.
Design FallbackDesign(std::string_view view) {
    std::uint32_t h = 2166136261u;
    for (char c : view) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    Design d = D(std::string(view));
    const unsigned palette[] = {0x3498DB, 0xE67E22, 0x27AE60, 0x9B59B6, 0xE74C3C, 0x16A085};
    d.side = palette[h % 6];
    d.back = palette[(h / 6) % 6];
    d.fin = d.side;
    d.pattern = (h & 64) ? Pattern::Spots : Pattern::Bands;
    return d;
}

// --- geometry -------------------------------------------------------------------

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Length runs from the nose (s 0, z +0.5) to the tail tip (s 1, z -0.5).
float ZOf(float s) { return 0.5f - s; }

struct Builder {
    const Design& d;
    Mesh mesh;
    SpineRig rig;

    explicit Builder(const Design& design) : d(design) {}

    struct Px {
        double x, y;
    };
    std::uint32_t Add(Vector3 p, Px uvPixels, float fin = 0) {
        MeshVertex v;
        v.position = p;
        v.uv = {static_cast<float>(uvPixels.x / kSkinW), static_cast<float>(1 - uvPixels.y / kSkinH)};
        mesh.vertices.push_back(v);
        rig.spine.push_back(std::clamp(0.5f - p.z, 0.0f, 1.0f));
        rig.fin.push_back(fin);
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }

    // Half height of the body at s (share of the length), before the belly's drop.
    float HalfHeight(float s) const {
        const float H = d.height / 2;
        const float nose = d.snout;
        if (s < nose) return H * 0.18f;
        const float be = d.bodyEnd;
        const float m = nose + (be - nose) * d.maxAt;
        float f;
        if (s <= m) {
            const float t = (s - nose) / (m - nose);
            f = std::pow(std::max(0.0f, 1 - (1 - t) * (1 - t)), 0.5f / d.blunt);
            if (nose > 0) f = 0.18f + (1 - 0.18f) * f;
        } else {
            const float t = (s - m) / (be - m);
            f = 1 - (1 - d.stalk) * Smooth(t);
        }
        return H * f;
    }
    float HalfWidth(float s) const {
        const float h = HalfHeight(s) / (d.height / 2);
        // Narrower toward the tail than the height falls.
        const float taper = s > d.bodyEnd * 0.5f ? 1 - 0.45f * Smooth((s - d.bodyEnd * 0.5f) / (d.bodyEnd * 0.5f)) : 1;
        return d.width / 2 * h * taper;
    }
    // Height of the body's middle line at s: a belly hangs the middle lower.
    float MidY(float s) const {
        const float curl = s > 0.3f ? (s - 0.3f) * (s - 0.3f) : 0.0f;
        return -d.belly * HalfHeight(s) * 0.5f - d.arch * curl;
    }

    static float Shape(float c, float n) { return (c < 0 ? -1.0f : 1.0f) * std::pow(std::fabs(c), 2 / n); }

    Vector3 Surface(float s, float theta) const {
        return {HalfWidth(s) * Shape(std::sin(theta), d.boxy), MidY(s) + HalfHeight(s) * Shape(std::cos(theta), d.boxy),
                ZOf(s)};
    }

    void Body() {
        const int R = 34, M = 28;
        const float be = d.bodyEnd;
        std::vector<std::uint32_t> ring;
        const std::uint32_t nose = Add({0, MidY(0), ZOf(0)}, {3, 128});
        std::vector<std::uint32_t> prev;
        for (int i = 1; i <= R; ++i) {
            // Rings closer together at the head, where the outline turns fastest.
            const float t = static_cast<float>(i) / R;
            const float s = be * (0.35f * t * t + 0.65f * t);
            std::vector<std::uint32_t> cur;
            for (int j = 0; j < M; ++j) {
                const float theta = 2 * kPi * j / M;
                const float v = theta <= kPi ? theta / kPi : (2 * kPi - theta) / kPi;
                cur.push_back(Add(Surface(s, theta), {3 + (kBodyW - 6) * s / be, 3 + 250 * v}));
            }
            for (int j = 0; j < M; ++j) {
                const int k = (j + 1) % M;
                if (prev.empty()) Tri(nose, cur[k], cur[j]);
                else {
                    Tri(prev[j], prev[k], cur[k]);
                    Tri(prev[j], cur[k], cur[j]);
                }
            }
            prev = std::move(cur);
        }
        const std::uint32_t end = Add({0, MidY(be), ZOf(be) - 0.004f}, {kBodyW - 3, 128});
        for (int j = 0; j < M; ++j) Tri(prev[j], prev[(j + 1) % M], end);
    }

    // A thin two-sided sheet between a root curve and an edge curve, both sampled at
    // a in 0..1. `flap` > 0 makes it a moving fin (its vertices carry the signed
    // distance from the root for SpineBend).
    void Sheet(const std::function<Vector3(float)>& root, const std::function<Vector3(float)>& edge, int na, int nb,
               float flapSign = 0) {
        const float thick = 0.004f;
        for (int side = 0; side < 2; ++side) {
            const std::uint32_t base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (int i = 0; i <= na; ++i) {
                const float a = static_cast<float>(i) / na;
                const Vector3 r = root(a), e = edge(a);
                const Vector3 ra = root(std::min(1.0f, a + 0.01f)) - root(std::max(0.0f, a - 0.01f));
                Vector3 nrm = Vector3::Cross(ra, e - r).Normalized();
                if (side) nrm = -nrm;
                for (int j = 0; j <= nb; ++j) {
                    const float b = static_cast<float>(j) / nb;
                    const Vector3 p = Vector3::Lerp(r, e, b) + nrm * thick;
                    const float fin = flapSign == 0 ? 0 : flapSign * Vector3::Distance(p, r);
                    Add(p, {kFinX + 4 + (kFinW - 8) * b, kFinY + 4 + (kFinH - 8) * a}, fin);
                }
            }
            for (int i = 0; i < na; ++i)
                for (int j = 0; j < nb; ++j) {
                    const std::uint32_t q = base + i * (nb + 1) + j;
                    const std::uint32_t r1 = q + nb + 1;
                    if (side == 0) {
                        Tri(q, r1, r1 + 1);
                        Tri(q, r1 + 1, q + 1);
                    } else {
                        Tri(q, r1 + 1, r1);
                        Tri(q, q + 1, r1 + 1);
                    }
                }
        }
    }

    void Tail() {
        const float be = d.bodyEnd;
        const float len = (1 - be) * 1.0f;
        const float rootH = std::max(HalfHeight(be), 0.02f) * 1.1f;
        const Vector3 c{0, MidY(be), ZOf(be) + 0.01f};
        float spread = 0.75f;
        if (d.tail == Tail::Veil) spread = 1.0f;
        if (d.tail == Tail::Crescent) spread = 0.95f;
        const float size = d.tailSize;
        Sheet(
            [&](float a) {
                return c + Vector3{0, rootH * (2 * a - 1), 0};
            },
            [&](float a) {
                const float u = 2 * a - 1;  // -1 bottom lobe .. 1 top lobe
                float r = 1;
                switch (d.tail) {
                    case Tail::Forked: r = 0.62f + 0.38f * std::pow(std::fabs(u), 0.8f); break;
                    case Tail::Crescent: r = 0.35f + 0.65f * std::pow(std::fabs(u), 1.6f); break;
                    case Tail::Rounded: r = 0.78f + 0.22f * std::cos(u * kPi / 2); break;
                    case Tail::Veil: r = 0.85f + 0.15f * std::cos(u * kPi / 2); break;
                    case Tail::Lyre: r = 0.5f + 0.7f * std::pow(std::fabs(u), 3.0f); break;
                }
                const float phi = u * spread;
                const float L = len * size * r;
                return c + Vector3{0, rootH * u + L * std::sin(phi), -L * std::cos(phi)};
            },
            12, 6);
    }

    // A fin along the back (up = 1) or the belly (up = -1) from s0 to s1.
    void MedianFin(float s0, float s1, float height, float up, float spikes) {
        if (height <= 0) return;
        Sheet(
            [&](float a) {
                const float s = s0 + (s1 - s0) * a;
                return Vector3{0, MidY(s) + up * HalfHeight(s) * 0.92f, ZOf(s)};
            },
            [&](float a) {
                const float s = s0 + (s1 - s0) * a;
                float h = height * std::pow(std::sin(kPi * std::min(1.0f, a * 0.85f + 0.1f)), 0.6f);
                if (spikes > 0) h *= 1 + spikes * 0.6f * std::pow(std::fabs(std::sin(a * kPi * 6)), 3.0f);
                // Swept back toward the tail.
                return Vector3{0, MidY(s) + up * (HalfHeight(s) * 0.92f + h), ZOf(s) - h * 0.55f};
            },
            10, 5);
    }

    // A paired fin on both flanks, rooted at s0..s1 at the angle `theta` from the back.
    void PairedFin(float s0, float s1, float theta, float length, Vector3 dir, bool flaps) {
        if (length <= 0) return;
        for (int side = -1; side <= 1; side += 2) {
            const float th = side > 0 ? theta : 2 * kPi - theta;
            Vector3 dd{dir.x * side, dir.y, dir.z};
            dd = dd.Normalized();
            Sheet(
                [&](float a) {
                    return Surface(s0 + (s1 - s0) * a, th) * 0.97f + Vector3{0, 0, ZOf(s0 + (s1 - s0) * a) * 0.03f};
                },
                [&](float a) {
                    const float s = s0 + (s1 - s0) * a;
                    const float l = length * (0.35f + 0.65f * std::sin(kPi * (0.15f + 0.7f * a)));
                    return Surface(s, th) + dd * l;
                },
                6, 5, flaps ? static_cast<float>(side) : 0.0f);
        }
    }

    void Eyes() {
        const float s = d.snout + (d.bodyEnd - d.snout) * 0.11f;
        const float r = std::max(0.02f, HalfHeight(s) * 0.4f) * d.eye;
        const int rings = 6, segs = 14;
        for (int side = -1; side <= 1; side += 2) {
            const float th = side > 0 ? kPi / 2 - 0.45f : 2 * kPi - (kPi / 2 - 0.45f);
            const Vector3 at = Surface(s, th);
            const Vector3 out = Vector3{static_cast<float>(side), 0.28f, 0.3f}.Normalized();
            const Vector3 u = Vector3::Cross(out, {0, 1, 0}).Normalized();
            const Vector3 w = Vector3::Cross(u, out).Normalized();
            const Vector3 centre = at - out * (r * 0.35f);
            const std::uint32_t base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (int i = 0; i <= rings; ++i) {
                const float polar = (kPi / 2) * (1 - static_cast<float>(i) / rings);  // rim to top
                for (int j = 0; j < segs; ++j) {
                    const float az = 2 * kPi * j / segs;
                    const Vector3 p = centre + (u * std::cos(az) + w * std::sin(az)) * (r * std::cos(polar)) +
                                      out * (r * std::sin(polar) * 0.75f);
                    const float a = std::cos(polar) * std::cos(az) * static_cast<float>(side);
                    const float b = std::cos(polar) * std::sin(az);
                    Add(p, {kEyeCx + kEyeR * a, kEyeCy - kEyeR * b});
                }
            }
            for (int i = 0; i < rings; ++i)
                for (int j = 0; j < segs; ++j) {
                    const std::uint32_t a = base + i * segs + j, b = base + i * segs + (j + 1) % segs;
                    const std::uint32_t c = a + segs, e = b + segs;
                    if (side > 0) {
                        Tri(a, c, e);
                        Tri(a, e, b);
                    } else {
                        Tri(a, e, c);
                        Tri(a, b, e);
                    }
                }
        }
    }

    void Normals() {
        std::vector<Vector3> acc(mesh.vertices.size());
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const auto a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
            const Vector3 n = Vector3::Cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                             mesh.vertices[c].position - mesh.vertices[a].position);
            acc[a] += n;
            acc[b] += n;
            acc[c] += n;
        }
        for (std::size_t i = 0; i < acc.size(); ++i) {
            Vector3 n = acc[i];
            if (n.Magnitude() < 1e-12f) n = {0, 1, 0};
            mesh.vertices[i].normal = n.Normalized();
        }
    }

    void Build() {
        Body();
        Tail();
        const float be = d.bodyEnd, n = d.snout;
        MedianFin(n + (be - n) * 0.3f, n + (be - n) * 0.86f, 0.12f * d.dorsal, 1, d.spiky);
        MedianFin(n + (be - n) * 0.58f, n + (be - n) * 0.9f, 0.085f * d.anal, -1, 0);
        PairedFin(n + (be - n) * 0.2f, n + (be - n) * 0.3f, kPi / 2 + 0.35f, 0.12f * d.pectoral, {0.55f, -0.45f, -1},
                  true);
        PairedFin(n + (be - n) * 0.38f, n + (be - n) * 0.46f, kPi - 0.4f, 0.08f * d.pelvic, {0.35f, -1, -0.9f}, false);
        Eyes();
        Normals();

        // Points and collider.
        const float eyeS = n + (be - n) * 0.11f;
        rig.points["MiddleGo"] = {0, MidY(be * 0.45f), ZOf(be * 0.45f)};
        rig.points["mouth"] = {0, MidY(0) - HalfHeight(0.02f) * 0.2f, ZOf(0) - 0.01f};
        rig.points["brain"] = {0, MidY(eyeS) + HalfHeight(eyeS) * 0.55f, ZOf(eyeS) - 0.03f};
        const auto [lo, hi] = mesh.Bounds();
        const Vector3 centre = (lo + hi) * 0.5f;
        float radius = 0;
        for (const MeshVertex& v : mesh.vertices) radius = std::max(radius, Vector3::Distance(v.position, centre));
        rig.colliderCenter = centre;
        rig.colliderRadius = radius * 1.01f;
        rig.length = 1;
        rig.scale = d.scale;
    }
};

// --- skin ---------------------------------------------------------------------------

struct Rng {
    std::uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
};

void HueToRgb(double hue, double& r, double& g, double& b) {
    const double h = std::fmod(hue, 1.0) * 6;
    const double x = 1 - std::fabs(std::fmod(h, 2) - 1);
    r = g = b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = 1;
            g = x;
            break;
        case 1:
            r = x;
            g = 1;
            break;
        case 2:
            g = 1;
            b = x;
            break;
        case 3:
            g = x;
            b = 1;
            break;
        case 4:
            r = x;
            b = 1;
            break;
        default:
            r = 1;
            b = x;
            break;
    }
}

void PaintBody(cairo_t* cr, const Design& d) {
    const double W = kBodyW, H = kSkinH;
    // Back, flank and belly from the dorsal line down.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
    auto stop = [&](double at, unsigned c) {
        const Rgb k = Hex(c);
        cairo_pattern_add_color_stop_rgb(p, at, k.r, k.g, k.b);
    };
    stop(0, d.back);
    stop(0.22, d.side);
    stop(0.55, d.side);
    stop(0.85, d.bellyColor);
    stop(1, d.bellyColor);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    Rng rng{static_cast<std::uint32_t>(std::hash<std::string>{}(d.view))};
    const Rgb pc = Hex(d.patternColor);
    switch (d.pattern) {
        case Pattern::None: break;
        case Pattern::Bands: {
            // Bands around the body, the first behind the eye.
            const double xs[3] = {W * 0.16, W * 0.47, W * 0.8};
            for (int i = 0; i < d.patternCount && i < 3; ++i) {
                const double x = xs[i], bw = W * (i == 1 ? 0.1 : 0.075);
                cairo_new_path(cr);
                cairo_move_to(cr, x - bw / 2, -4);
                cairo_curve_to(cr, x + bw * 0.6, H * 0.3, x - bw * 0.6, H * 0.7, x - bw / 2 + 4, H + 4);
                cairo_line_to(cr, x + bw / 2 + 4, H + 4);
                cairo_curve_to(cr, x + bw * 1.2, H * 0.7, x + bw * 0.2, H * 0.3, x + bw / 2, -4);
                cairo_close_path(cr);
                SetColor(cr, pc);
                cairo_fill_preserve(cr);
                if (d.edgeColor) {
                    SetColor(cr, Hex(d.edgeColor));
                    cairo_set_line_width(cr, 5);
                    cairo_stroke(cr);
                }
                cairo_new_path(cr);
            }
            break;
        }
        case Pattern::Stripe: {
            // A glowing line along the flank.
            for (int k = 3; k >= 0; --k) {
                cairo_new_path(cr);
                cairo_move_to(cr, W * 0.1, H * 0.42);
                cairo_curve_to(cr, W * 0.4, H * 0.36, W * 0.7, H * 0.4, W, H * 0.44);
                SetColor(cr, pc, k == 0 ? 1.0 : 0.18);
                cairo_set_line_width(cr, 14 + k * 9);
                cairo_stroke(cr);
            }
            break;
        }
        case Pattern::Spots: {
            for (int i = 0; i < 70; ++i) {
                const double x = rng.Next() * W, y = rng.Next() * H * 0.82;
                const double r = 4 + rng.Next() * (d.rare ? 9 : 7);
                cairo_new_path(cr);
                if (d.rare && d.iridescent && i % 3 == 0) PaintStar(cr, x, y, r * 1.4, r * 0.6);
                else cairo_arc(cr, x, y, r, 0, 2 * kPi);
                SetColor(cr, pc, 0.9);
                cairo_fill(cr);
            }
            break;
        }
        case Pattern::Bars: {
            // Vertical bars narrowing toward the belly.
            for (int i = 0; i < d.patternCount; ++i) {
                const double x = W * (0.12 + 0.82 * (i + 0.5) / d.patternCount);
                const double bw = W * 0.5 / d.patternCount;
                cairo_new_path(cr);
                cairo_move_to(cr, x - bw / 2, -2);
                cairo_line_to(cr, x + bw / 2, -2);
                cairo_line_to(cr, x + bw * 0.15, H * 0.86);
                cairo_line_to(cr, x - bw * 0.15, H * 0.86);
                cairo_close_path(cr);
                SetColor(cr, pc, 0.92);
                cairo_fill(cr);
            }
            break;
        }
        case Pattern::Gradient: {
            // The back half of the body takes the second colour.
            cairo_pattern_t* g = cairo_pattern_create_linear(W * 0.3, 0, W * 0.75, 0);
            cairo_pattern_add_color_stop_rgba(g, 0, pc.r, pc.g, pc.b, 0);
            cairo_pattern_add_color_stop_rgba(g, 1, pc.r, pc.g, pc.b, 0.95);
            cairo_rectangle(cr, 0, 0, W, H);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            break;
        }
        case Pattern::Marble: {
            for (int i = 0; i < 9; ++i) {
                const double x = rng.Next() * W, y = rng.Next() * H * 0.7;
                const double rx = 18 + rng.Next() * 36, ry = 12 + rng.Next() * 26;
                Ellipse(cr, x, y, rx, ry);
                SetColor(cr, pc, 0.75);
                cairo_fill(cr);
            }
            break;
        }
        case Pattern::Tiger: {
            // Wavy lines along the body.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int i = 0; i < 7; ++i) {
                const double y0 = H * (0.08 + 0.11 * i);
                cairo_new_path(cr);
                cairo_move_to(cr, 0, y0);
                for (int k = 1; k <= 16; ++k) {
                    const double x = W * k / 16.0;
                    cairo_line_to(cr, x, y0 + 9 * std::sin(k * 1.3 + i));
                }
                SetColor(cr, pc, 0.8);
                cairo_set_line_width(cr, 7);
                cairo_stroke(cr);
            }
            break;
        }
    }

    // Scales: rows of soft arcs over the flank.
    cairo_set_line_width(cr, 1.4);
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 22; ++col) {
            const double x = 30 + col * 16 + (row % 2) * 8, y = 18 + row * 16;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 9, kPi * 0.25, kPi * 0.75);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.07);
            cairo_stroke(cr);
            cairo_new_path(cr);
            cairo_arc(cr, x, y - 2, 9, kPi * 0.3, kPi * 0.7);
            // Rare kinds with gold trims carry a gold glint on every scale.
            if (d.gold) SetColor(cr, Hex(0xFFE27A), 0.38);
            else cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
            cairo_stroke(cr);
        }

    if (d.iridescent) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, W, H * 0.5);
        for (int i = 0; i <= 6; ++i) {
            double r, gg, b;
            HueToRgb(i / 6.0, r, gg, b);
            cairo_pattern_add_color_stop_rgba(g, i / 6.0, r, gg, b, 0.28);
        }
        cairo_rectangle(cr, 0, H * 0.15, W, H * 0.6);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        for (int i = 0; i < 26; ++i) {
            const double x = rng.Next() * W, y = H * (0.1 + rng.Next() * 0.6);
            cairo_new_path(cr);
            PaintStar(cr, x, y, 5, 1.6);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
            cairo_fill(cr);
        }
    }
    if (d.gold) {
        // A gold line along the back.
        cairo_rectangle(cr, 0, 0, W, 16);
        VerticalGradient(cr, 0, 16, Hex(0xFFE27A), Hex(palette::kGold), 1);
        cairo_fill(cr);
    }
    // The gill line behind the head and a darker face.
    cairo_new_path(cr);
    cairo_move_to(cr, W * 0.13, H * 0.1);
    cairo_curve_to(cr, W * 0.17, H * 0.35, W * 0.17, H * 0.6, W * 0.12, H * 0.85);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Light from above, shade under the belly.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(shade, 0.45, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0.8, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.12);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

void PaintFins(cairo_t* cr, const Design& d) {
    // Root (left) to edge (right).
    cairo_rectangle(cr, kFinX, kFinY, kFinW, kFinH);
    cairo_pattern_t* p = cairo_pattern_create_linear(kFinX, 0, kFinX + kFinW, 0);
    const Rgb a = Hex(d.fin), b = Hex(d.finTip);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Rays.
    cairo_set_line_width(cr, 1.6);
    for (int i = 0; i < 24; ++i) {
        const double y = kFinY + 4 + (kFinH - 8) * (i + 0.5) / 24;
        cairo_move_to(cr, kFinX + 2, y);
        cairo_line_to(cr, kFinX + kFinW - 6, y + 2);
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
    cairo_stroke(cr);
    if (d.iridescent) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, kFinY, 0, kFinY + kFinH);
        for (int i = 0; i <= 6; ++i) {
            double r, gg, bb;
            HueToRgb(0.5 + i / 6.0, r, gg, bb);
            cairo_pattern_add_color_stop_rgba(g, i / 6.0, r, gg, bb, 0.3);
        }
        cairo_rectangle(cr, kFinX, kFinY, kFinW, kFinH);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    if (d.gold) {
        cairo_rectangle(cr, kFinX + kFinW - 30, kFinY, 30, kFinH);
        VerticalGradient(cr, kFinY, kFinY + kFinH, Hex(0xFFE9A0), Hex(palette::kGold), 1);
        cairo_fill(cr);
    }
}

void PaintEye(cairo_t* cr, const Design& d) {
    cairo_rectangle(cr, kFinX, 0, kFinW, kFinY);
    SetColor(cr, Hex(d.back));
    cairo_fill(cr);
    const double cx = kEyeCx, cy = kEyeCy, r = kEyeR;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColor(cr, d.gold ? Hex(palette::kGold) : Hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_arc(cr, cx + 2, cy, r * 0.78, 0, 2 * kPi);
    SetColor(cr, Hex(d.eyeIris));
    cairo_fill(cr);
    cairo_arc(cr, cx + 3, cy, r * 0.55, 0, 2 * kPi);
    SetColor(cr, Hex(0x10141C));
    cairo_fill(cr);
    cairo_arc(cr, cx - 4, cy - 7, r * 0.2, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    cairo_arc(cr, cx + 9, cy + 6, r * 0.09, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
}

void PaintSkin(cairo_t* cr, const Design& d) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kBodyW, kSkinH);
    cairo_clip(cr);
    PaintBody(cr, d);
    cairo_restore(cr);
    cairo_save(cr);
    PaintFins(cr, d);
    PaintEye(cr, d);
    cairo_restore(cr);
}

}  // namespace

const std::vector<std::string>& FishModelViews() {
    static const std::vector<std::string> views = [] {
        std::vector<std::string> v;
        for (const Design& d : Designs()) v.push_back(d.view);
        return v;
    }();
    return views;
}

std::string FishModelPath(std::string_view view) { return "FishModel/" + std::string(view); }
std::string FishSkinSheet(std::string_view view) { return "FishSkin/" + std::string(view); }

FishModel BuildFishModel(std::string_view view) {
    const Design* found = FindDesign(view);
    const Design design = found ? *found : FallbackDesign(view);
    Builder b(design);
    b.Build();
    FishModel model;
    model.mesh = std::make_shared<Mesh>(std::move(b.mesh));
    model.mesh->name = FishModelPath(view);
    model.rig = std::make_shared<SpineRig>(std::move(b.rig));
    model.rare = design.rare;
    return model;
}

void RegisterFishModels() {
    for (const std::string& view : FishModelViews()) {
        const std::string path = FishModelPath(view);
        // Mesh and rig are built together on the first use of either.
        struct Shared {
            std::mutex mutex;
            std::optional<FishModel> model;
        };
        auto shared = std::make_shared<Shared>();
        auto build = [view, shared]() -> FishModel {
            std::lock_guard lock(shared->mutex);
            if (!shared->model) shared->model = BuildFishModel(view);
            return *shared->model;
        };
        engine::MeshLibrary::Register(path, [build] { return build().mesh; });
        engine::SpineRigLibrary::Register(path, [build]() -> std::shared_ptr<const SpineRig> { return build().rig; });
    }
}

void AddFishSheets(engine::art::ArtLibrary& library) {
    for (const Design& d : Designs())
        library.BeginSheet(FishSkinSheet(d.view)).Add(d.view, kSkinW, kSkinH, [d](cairo_t* cr, double, double) {
            PaintSkin(cr, d);
        });
}

}  // namespace SolitaireMarlune::art
