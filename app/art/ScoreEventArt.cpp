// The pictures of the weekly score event: its rewards, the gift boxes of stages with
// several rewards, the points badge, the clock of the countdown and the poster's banner.
#include <cmath>

#include "app/art/GameArt.h"
#include "app/art/GamePaint.h"
#include "engine/art/ArtLibrary.h"

namespace SolitaireMarlune::art {
namespace {

// Paints the pictures of the score event and of two gift boxes made of separate parts, then
// registers them on three sheets. Reward pictures mostly start with Disc and place a symbol on it,
// with the context moved to the symbol's corner and restored afterwards. The gift box functions
// are factories that capture colours by value and return a painter, so one drawing serves several
// colour schemes. The box parts are drawn at different sizes but with proportions that fit each
// other when stacked.
constexpr double kPi = 3.14159265358979323846;

// A round badge of the given colour with a light rim, the base of the reward pictures.
void Disc(cairo_t* cr, double w, double h, unsigned color) {
    // The centre is 2 pixels low, and radius and rim together take 0.48 of the width. At 128
    // pixels the lower edge is at 66 + 63.44 = 127.44, just inside the picture, so a thicker rim
    // or larger shift would be cut off on the smallest disc.
    cairo_arc(cr, w / 2, h / 2 + 2, w * 0.46, 0, 2 * kPi);
    VerticalGradient(cr, h * 0.04, h * 0.96, Mix(Hex(color), Rgb{1, 1, 1}, 0.35), Hex(color));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, w * 0.04);
    cairo_stroke(cr);
}

void CoinReward(cairo_t* cr, double w, double h) {
    // The smaller coin goes first, so the larger one at the upper right overlaps it and looks
    // nearer.
    PaintCoin(cr, w * 0.38, h * 0.58, w * 0.26);
    PaintCoin(cr, w * 0.6, h * 0.44, w * 0.3);
}

void HintReward(cairo_t* cr, double w, double h) {
    Disc(cr, w, h, palette::kGold);
    cairo_save(cr);
    // The margin and the symbol's size belong together: 0.15 + 0.7 + 0.15 makes 1, which centres
    // the symbol's box. The undo and food pictures follow the same rule with 0.18 and 0.64, and
    // 0.12 and 0.76.
    cairo_translate(cr, w * 0.15, h * 0.15);
    PaintHint(cr, w * 0.7, h * 0.7);
    cairo_restore(cr);
}

void UndoReward(cairo_t* cr, double w, double h) {
    Disc(cr, w, h, palette::kBlue);
    cairo_save(cr);
    cairo_translate(cr, w * 0.18, h * 0.18);
    PaintUndo(cr, w * 0.64, h * 0.64, Rgb{1, 1, 1});
    cairo_restore(cr);
}

void FoodReward(cairo_t* cr, double w, double h) {
    Disc(cr, w, h, palette::kTeal);
    cairo_save(cr);
    cairo_translate(cr, w * 0.12, h * 0.12);
    PaintFishFood(cr, w * 0.76, h * 0.76);
    cairo_restore(cr);
}

// "x2" on a purple disc with a lightning stripe: the double-score booster.
void DoubleReward(cairo_t* cr, double w, double h) {
    Disc(cr, w, h, palette::kPurple);
    // Six corners make the bolt, running from 0.12 to 0.88 of the height. The two inner corners at
    // 0.54 and 0.42 give it its zigzag.
    cairo_move_to(cr, w * 0.56, h * 0.12);
    cairo_line_to(cr, w * 0.34, h * 0.54);
    cairo_line_to(cr, w * 0.5, h * 0.54);
    cairo_line_to(cr, w * 0.42, h * 0.88);
    cairo_line_to(cr, w * 0.7, h * 0.42);
    cairo_line_to(cr, w * 0.54, h * 0.42);
    cairo_close_path(cr);
    SetColor(cr, Hex(palette::kGold));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_set_line_width(cr, w * 0.02);
    cairo_stroke(cr);
}

Painter GiftBox(unsigned body, unsigned ribbon) {
    return [body, ribbon](cairo_t* cr, double w, double h) {
        // The order builds the box from back to front: shadow, body, lid, ribbon, bow. The lid
        // overlaps the top of the body by 0.04 of the height and is wider on both sides.
        SoftShadow(cr, w * 0.14, h * 0.4, w * 0.72, h * 0.5, w * 0.06, 8, 0.3);
        RoundedRect(cr, w * 0.14, h * 0.42, w * 0.72, h * 0.48, w * 0.06);
        VerticalGradient(cr, h * 0.42, h * 0.9, Mix(Hex(body), Rgb{1, 1, 1}, 0.2), Hex(body));
        cairo_fill(cr);
        RoundedRect(cr, w * 0.08, h * 0.3, w * 0.84, h * 0.16, w * 0.05);
        VerticalGradient(cr, h * 0.3, h * 0.46, Mix(Hex(body), Rgb{1, 1, 1}, 0.35), Hex(body));
        cairo_fill(cr);
        // A single strip from the lid's top to the body's bottom, painted after both so that the
        // ribbon runs over them without a break.
        cairo_rectangle(cr, w * 0.44, h * 0.3, w * 0.12, h * 0.6);
        SetColor(cr, Hex(ribbon));
        cairo_fill(cr);
        for (int side = -1; side <= 1; side += 2) {
            // Offset and horizontal radius are both 0.14 of the width, so the two loops meet at
            // the middle, where the knot then covers the joint.
            Ellipse(cr, w * (0.5 + side * 0.14), h * 0.24, w * 0.14, h * 0.08);
            SetColor(cr, Hex(ribbon));
            cairo_fill(cr);
        }
        cairo_arc(cr, w * 0.5, h * 0.27, w * 0.06, 0, 2 * kPi);
        SetColor(cr, Mix(Hex(ribbon), Rgb{0, 0, 0}, 0.2));
        cairo_fill(cr);
    };
}

// The reward window's gift box in four parts (body, lid, the lid's shade on the body and
// the bow), so the lid can lift off the body when the box opens.
Painter BoxBody(unsigned body, unsigned ribbon) {
    return [body, ribbon](cairo_t* cr, double w, double h) {
        SoftShadow(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.9, w * 0.06, 8, 0.3);
        RoundedRect(cr, w * 0.04, h * 0.02, w * 0.92, h * 0.92, w * 0.06);
        VerticalGradient(cr, 0, h, Mix(Hex(body), Rgb{1, 1, 1}, 0.2), Hex(body));
        cairo_fill(cr);
        // The strip is 0.14 of the width, 42 pixels on the 300 pixel body. The lid's strip is 0.12
        // of 340, about 41 pixels, so the ribbon looks continuous when the lid lies centred on the
        // body. Change the sizes or fractions of both together.
        cairo_rectangle(cr, w * 0.43, h * 0.02, w * 0.14, h * 0.92);
        SetColor(cr, Hex(ribbon));
        cairo_fill(cr);
    };
}

Painter BoxLid(unsigned body, unsigned ribbon) {
    return [body, ribbon](cairo_t* cr, double w, double h) {
        // The corner radius follows the height rather than the width, because the lid is a flat,
        // wide picture: at 90 pixels high it is 22.5.
        RoundedRect(cr, w * 0.02, h * 0.08, w * 0.96, h * 0.84, h * 0.25);
        VerticalGradient(cr, 0, h, Mix(Hex(body), Rgb{1, 1, 1}, 0.35), Hex(body));
        cairo_fill_preserve(cr);
        SetColor(cr, Mix(Hex(body), Rgb{0, 0, 0}, 0.2));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_rectangle(cr, w * 0.44, h * 0.08, w * 0.12, h * 0.84);
        SetColor(cr, Hex(ribbon));
        cairo_fill(cr);
    };
}

void BoxLidShade(cairo_t* cr, double w, double h) {
    // The shade fills its whole picture, dark at the top and clear at the bottom. It is registered
    // 276 pixels wide, which is the width of the painted body, 0.92 of 300, so it does not spill
    // past the sides.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

Painter BoxBow(unsigned ribbon) {
    return [ribbon](cairo_t* cr, double w, double h) {
        for (int side = -1; side <= 1; side += 2) {
            // As in GiftBox the loops touch at the middle, here with 0.24 for both offset and
            // radius, which leaves 0.02 of the width free at each end for the outline.
            Ellipse(cr, w * (0.5 + side * 0.24), h * 0.5, w * 0.24, h * 0.38);
            SetColor(cr, Hex(ribbon));
            cairo_fill_preserve(cr);
            SetColor(cr, Mix(Hex(ribbon), Rgb{0, 0, 0}, 0.25));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        cairo_arc(cr, w * 0.5, h * 0.55, h * 0.24, 0, 2 * kPi);
        SetColor(cr, Mix(Hex(ribbon), Rgb{0, 0, 0}, 0.2));
        cairo_fill(cr);
    };
}

// A gold star badge: the points of the event.
void Points(cairo_t* cr, double w, double h) {
    Disc(cr, w, h, palette::kCoral);
    PaintStar(cr, w / 2, h / 2 + 3, w * 0.36, w * 0.15);
    SetColor(cr, Hex(palette::kGold));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Clock(cairo_t* cr, double w, double h) {
    cairo_arc(cr, w / 2, h / 2, w * 0.42, 0, 2 * kPi);
    SetColor(cr, Rgb{1, 1, 1});
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kGold));
    cairo_set_line_width(cr, w * 0.08);
    cairo_stroke(cr);
    cairo_move_to(cr, w / 2, h / 2);
    cairo_line_to(cr, w / 2, h * 0.24);
    // The second move starts the short hand at the centre again. Without it the line would go on
    // from the tip of the long hand. Both hands then share one stroke.
    cairo_move_to(cr, w / 2, h / 2);
    cairo_line_to(cr, w * 0.7, h * 0.56);
    SetColor(cr, Hex(palette::kNavy));
    cairo_set_line_width(cr, w * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The poster's banner: a trophy cup in rays of light with stars around it.
void Poster(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h * 0.52;
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of pi / 8 make a full turn, and each ray takes half a step, so light and
        // gaps are equally wide.
        const double a = i * kPi / 8;
        cairo_move_to(cr, cx, cy);
        // The arc is joined to the centre point by a straight line, which makes it a wedge. Its
        // radius is 336 on a picture 560 wide, more than the 280 to the sides, so the rays run out
        // of the picture there.
        cairo_arc(cr, cx, cy, w * 0.6, a, a + kPi / 16);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 0.9, 0.5, 0.35);
    cairo_fill(cr);
    // Cup.
    cairo_move_to(cr, cx - w * 0.2, cy - h * 0.3);
    cairo_line_to(cr, cx + w * 0.2, cy - h * 0.3);
    cairo_curve_to(cr, cx + w * 0.2, cy + h * 0.05, cx + w * 0.08, cy + h * 0.12, cx, cy + h * 0.12);
    cairo_curve_to(cr, cx - w * 0.08, cy + h * 0.12, cx - w * 0.2, cy + h * 0.05, cx - w * 0.2, cy - h * 0.3);
    VerticalGradient(cr, cy - h * 0.3, cy + h * 0.12, Hex(0xFFE07A), Hex(palette::kGold));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The handle rings are centred on the cup's upper edge line and stroked over the cup, so whole
    // rings show, unlike a handle hidden behind it.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * w * 0.2, cy - h * 0.16, w * 0.07, 0, 2 * kPi);
        SetColor(cr, Hex(palette::kGoldDark));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    // The stem starts exactly at the cup's lowest point and its height of 0.12 ends where the foot
    // begins, at 0.24 below the centre.
    cairo_rectangle(cr, cx - w * 0.03, cy + h * 0.12, w * 0.06, h * 0.12);
    SetColor(cr, Hex(palette::kGoldDark));
    cairo_fill(cr);
    RoundedRect(cr, cx - w * 0.14, cy + h * 0.24, w * 0.28, h * 0.09, 8);
    SetColor(cr, Hex(palette::kNavy));
    cairo_fill(cr);
    // The star belongs on the cup's face, so it has to come after the cup's fill and outline.
    PaintStar(cr, cx, cy - h * 0.12, w * 0.09, w * 0.04);
    SetColor(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    for (auto [x, y, r] : {std::tuple{0.15, 0.2, 0.05}, {0.85, 0.25, 0.06}, {0.2, 0.8, 0.04}, {0.82, 0.78, 0.045}}) {
        PaintStar(cr, w * x, h * y, w * r * 2, w * r * 0.8);
        SetColor(cr, Hex(palette::kGold));
        cairo_fill(cr);
    }
}

}  // namespace

void AddScoreEventSheets(ArtLibrary& library) {
    library.BeginSheet("Activity/ScoreMadness")
        .Add("sm_reward_coin", 160, 160, CoinReward)
        .Add("sm_reward_hint", 160, 160, HintReward)
        .Add("sm_reward_return", 160, 160, UndoReward)
        .Add("sm_reward_food", 160, 160, FoodReward)
        .Add("sm_reward_doublescore", 160, 160, DoubleReward)
        .Add("icon_gift_lv2", 180, 180, GiftBox(palette::kCoral, palette::kGold))
        .Add("icon_gift_lv4", 180, 180, GiftBox(palette::kPurple, palette::kGold))
        .Add("sm_points", 128, 128, Points)
        .Add("sm_clock", 96, 96, Clock)
        .Add("sm_poster", 560, 380, Poster);
    // The two box sheets use the same painters and sizes and differ in the body colour. Img_bow
    // appears in both, so a bow has to be looked up together with its sheet.
    library.BeginSheet("UI_New/Box_04")
        .Add("Img_box_03", 300, 220, BoxBody(palette::kCoral, palette::kGold))
        .Add("Img_boxlid_03", 340, 90, BoxLid(palette::kCoral, palette::kGold))
        .Add("Img_boxlid_mask_03", 276, 40, BoxLidShade)
        .Add("Img_bow", 200, 110, BoxBow(palette::kGold));
    library.BeginSheet("UI_New/Box_03")
        .Add("Img_box_01", 300, 220, BoxBody(palette::kPurple, palette::kGold))
        .Add("Img_boxlid_01", 340, 90, BoxLid(palette::kPurple, palette::kGold))
        .Add("Img_boxlid_mask_01", 276, 40, BoxLidShade)
        .Add("Img_bow", 200, 110, BoxBow(palette::kGold));
}

}  // namespace SolitaireMarlune::art
