// The designs of the fish kinds, one per kind of the fish table.
#include <cstdint>

#include "app/art/FishDesign.h"

namespace SolitaireMarlune::art::fish {
namespace {

// Starts a design from the defaults in Design, with only the view name filled in. The blocks below
// write the fields that set a fish apart, so changing a default also changes each design that
// doesn't override it.
Design D(std::string view) {
    Design d;
    d.view = std::move(view);
    return d;
}

}  // namespace

const std::vector<Design>& Designs() {
    // Built on the first call and shared by later ones; the language guards a local static against
    // two threads initialising it at once. The vector is const, so it never reallocates, and
    // pointers into it, such as those from FindDesign, hold until the program exits.
    static const std::vector<Design> designs = [] {
        std::vector<Design> v;
        {  // clownfish: orange with three white bands edged black
            // The view name is the key that FindDesign compares character for character. Each
            // block declares its own d, so a value set for one fish can't carry over to the next.
            Design d = D("Fish_01");
            d.scale = 1.35f;
            d.height = 0.36f;
            d.width = 0.2f;
            d.tail = Tail::Rounded;
            d.dorsal = 0.8f;
            // Colours are packed as 0xRRGGBB without alpha: 0xE9600E is red 233, green 96, blue
            // 14.
            d.back = 0xE9600E;
            d.side = 0xFF8A1F;
            d.bellyColor = 0xFFB15A;
            d.fin = 0xFF8A1F;
            d.finTip = 0x1A1A1A;
            d.pattern = Pattern::Bands;
            d.patternColor = 0xFFFFFF;
            // Nearly black instead of 0x000000, because a zero edgeColor means no outline. No
            // other design sets this field.
            d.edgeColor = 0x1A1A1A;
            // Equal to the default. Written out, it stays three even if the default in Design
            // changes.
            d.patternCount = 3;
            v.push_back(d);
        }
        {  // blue tang: royal blue, a black palette mark, yellow tail
            Design d = D("Fish_02");
            d.scale = 1.55f;
            // Height and width are both shares of the body's length, so they compare directly:
            // 0.44 against 0.14 makes a body about three times as tall as it is thick.
            d.height = 0.44f;
            d.width = 0.14f;
            d.maxAt = 0.4f;
            d.blunt = 0.8f;
            d.back = 0x1D4FB8;
            d.side = 0x2E6FE0;
            d.bellyColor = 0x6FA0F0;
            d.fin = 0x173E94;
            // Design has no colour field for the tail alone, only fin and finTip for the fins in
            // general, so the yellow of the tail is given here.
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
            // The snout adds a length ahead of the head, 5 percent here; at the default of 0 there
            // is none. This block sets no pattern, so it stays Pattern::None.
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
            // The red lives in bellyColor alone, while side stays pale. Fish_13 has almost the
            // same body and stripe but puts red in both fields, which is what tells the two kinds
            // apart.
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
            // Moves the start of the tail fin forward from the default 0.78, which shortens the
            // body ahead of the large veil.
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
            // With a width of 0.1 this body is 6.2 times as tall as it is thick.
            d.height = 0.62f;
            d.width = 0.1f;
            d.maxAt = 0.4f;
            // Equal fin sizes are not equal changes, because the defaults differ: 1.9 is 1.9 times
            // the default dorsal fin (1.0) but about 2.7 times the default anal fin (0.7).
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
            // In the gradient designs patternColor is the colour reached towards the tail, while
            // back, side and bellyColor give the front. The platy, rainbowfish and royal gramma
            // follow the same scheme.
            d.patternColor = 0x4B2FBF;
            v.push_back(d);
        }
        {  // goldfish: round orange body, a double fan tail
            Design d = D("Fish_08");
            d.scale = 1.45f;
            d.height = 0.42f;
            // Close to twice the default width. Against a height of 0.42 the body is only 1.4
            // times as tall as it is thick, which gives the plump shape.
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
            // The gold comes from finTip and the matching eyeIris. The gold flag stays false: it
            // asks for trims on the fins and the back, which in this table only rare kinds have.
            d.finTip = 0xE0B33A;
            d.pattern = Pattern::Spots;
            // Only a little lighter than side (0x262626), so the spots stay faint on the dark
            // body.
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
            // The same value as finTip, so the rear of the body and the fin tips match. Change the
            // two together.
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
            // The stripe repeats the red of finTip, which ties the body's line to the tips of the
            // lyre tail.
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
            // Raises the count from the default of 3. The other two designs with Pattern::Bars set
            // their own counts as well: 7 for the lionfish and 9 for the seahorse.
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
            // A share of the greatest height, not of the length. With a height of 0.7 the tail's
            // root is 0.7 * 0.22 = 0.154 of the length tall, against 0.30 * 0.16 = 0.048 for a
            // default fish.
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
            // The largest of the ordinary kinds, and larger than the rare crystal jelly at 1.7.
            // Size therefore doesn't tell a rare kind from an ordinary one; the rare flag does.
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
            // The largest pelvic size in the table, nearly four times the default of 0.6.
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
            // Picks the fins' orange to go with the rear half of the body (patternColor) instead
            // of the blue front.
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
            // Almost equal to the height of 0.5, and boxy keeps its default of 2, so the
            // cross-section is close to a circle.
            d.width = 0.48f;
            d.maxAt = 0.42f;
            d.bodyEnd = 0.8f;
            d.blunt = 1.4f;
            d.tail = Tail::Rounded;
            d.tailSize = 0.6f;
            d.dorsal = 0.45f;
            d.anal = 0.45f;
            // Zero leaves the fin out altogether. The line is needed because the default is 0.6,
            // not 0.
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
            // One band instead of the default three. As edgeColor is not set, it has no outline.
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
            // The same yellow stands in bellyColor, finTip and patternColor, so a new shade has to
            // be entered in all three.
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
            // The tallest dorsal fin in the table, more than twice the default size, on one of its
            // slimmest bodies.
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
            // Tiger is drawn in patternColor over the body colours, so the orange given next needs
            // the green of back and side to stand out.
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
            // The spines belong to the edge of the dorsal fin, so this value and dorsal shape the
            // same outline. The coral dragon, at 0.8, is the only other design with spines.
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
            // The only design with a curl. It bends the back half of the body, and bodyEnd at 0.92
            // leaves nearly the full length as body, with just a tiny tail fin (0.3) behind it.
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
            // A share of the height: the belly hangs 0.25 * 0.34 = 0.085 of the length lower than
            // the back. The other designs keep 0, with back and belly even.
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
            // An exponent of 2 gives an ellipse, and larger values push the corners outwards. On
            // the diagonal of the cross-section the surface lies at about 0.84 of the half width
            // and half height with 4, against 0.71 with 2. No other design changes it.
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
            // Nothing derives this from the "RareFish_" name, and D leaves it false, so each rare
            // block has to set it itself.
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
            // A flag apart from iridescent and from pattern: a design may set one, both or
            // neither.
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
            // White over a side that is already pale (0xD6EAF8) keeps the marbling soft.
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
            // The bell shape comes from several fields together: the body is tallest at 0.2 and
            // ends at 0.55, both the earliest in the table, and the tail's root keeps 0.4 of the
            // height, so the body hardly narrows towards the veil.
            d.maxAt = 0.2f;
            d.blunt = 2.0f;
            d.bodyEnd = 0.55f;
            d.stalk = 0.4f;
            d.tail = Tail::Veil;
            d.tailSize = 1.05f;
            // No dorsal fin, while the anal and pelvic fins are about three times their defaults,
            // so the fins trail below the body.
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
            // The largest tail in the table, half as big again as the default.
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
            // The only body wider than it is tall: 0.3 against 0.14, a little over twice. Other
            // designs reach at most equal values, as the crystal jelly does.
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
            // The wings are the pectoral fins at more than three times their default size. The
            // anal and pelvic fins are switched off, and the dorsal fin is small.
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
            // The largest scale in the table, against a default of 1.5.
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
            // The only body that is tallest behind its middle, so the bulk sits towards the tail.
            d.maxAt = 0.55f;
            d.blunt = 1.8f;
            d.bodyEnd = 0.82f;
            d.stalk = 0.3f;
            d.tail = Tail::Rounded;
            d.tailSize = 0.7f;
            // Both dorsal and anal are switched off here. Pelvic is not set, so it keeps its
            // default of 0.6.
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
            // The largest anal fin in the table, nearly three times the default of 0.7. With the
            // tall dorsal fin and the early bodyEnd, fins make up much of the outline.
            d.anal = 2.0f;
            d.pectoral = 1.3f;
            d.back = 0x4A235A;
            d.side = 0x7D3C98;
            d.bellyColor = 0x48C9B0;
            d.fin = 0x8E44AD;
            d.finTip = 0x1ABC9C;
            d.pattern = Pattern::Gradient;
            // The same green as finTip, so the body fades towards the colour in which the fins
            // end.
            d.patternColor = 0x1ABC9C;
            d.gold = true;
            d.iridescent = true;
            v.push_back(d);
        }
        return v;
    }();
    return designs;
}

// Walks the table from the start and returns the first exact, case-sensitive match, so a second
// entry with the same view would never be found. Null means that no design has this name. The
// pointer leads into the shared table and must not be deleted.
const Design* FindDesign(std::string_view view) {
    for (const Design& d : Designs())
        if (d.view == view) return &d;
    return nullptr;
}

// Hashes the name and reads colours and pattern from the result, so a given name gets the same
// fish on every run. The design is returned by value and not added to the table, so FindDesign
// still gives null for that view.
Design FallbackDesign(std::string_view view) {
    std::uint32_t h = 2166136261u;
    // The cast matters where char is signed: a byte above 127 would turn negative and also flip
    // the upper bits of h, giving other colours than on a platform with unsigned char.
    for (char c : view) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    Design d = D(std::string(view));
    const unsigned palette[] = {0x3498DB, 0xE67E22, 0x27AE60, 0x9B59B6, 0xE74C3C, 0x16A085};
    // Takes h apart like a number in base 6: the last digit picks side, the next one back. For h =
    // 77, 77 % 6 = 5 picks 0x16A085 and 12 % 6 = 0 picks 0x3498DB. Both digits can be equal, and
    // then back and side are the same colour.
    d.side = palette[h % 6];
    d.back = palette[(h / 6) % 6];
    d.fin = d.side;
    // Tests a single bit: h = 77 contains 64 and gives spots, h = 10 doesn't and gives bands.
    // Either pattern is white, three in count and without an outline, as those fields keep their
    // defaults.
    d.pattern = (h & 64) ? Pattern::Spots : Pattern::Bands;
    return d;
}

}  // namespace SolitaireMarlune::art::fish
