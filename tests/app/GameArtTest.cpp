// The game's generated art: the sheets and sprite names the game loads, sane
// layouts, and painted pixels that carry the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/art/GameArt.h"
#include "engine/art/ArtLibrary.h"
#include "engine/resources/SpriteSheets.h"

namespace {

using engine::art::ArtLibrary;
using engine::art::Pixels;
using engine::art::Sheet;
using engine::art::SpriteRect;

// The spelling matters: these words are the middle part of the card sprite names, as in
// "card1_spade_1".
const char* const kSuits[4] = {"spade", "heart", "club", "diamond"};

// Nothing is torn down after a test, so sheets painted by one may still be held in the next. The
// provider test therefore compares two counts and does not expect zero.
class ArtLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { SolitaireMarlune::art::RegisterGameArt(); }
};

std::uint32_t Alpha(std::uint32_t px) { return px >> 24; }

// Opaque share of a sprite, and whether it holds a strongly red pixel.
struct Coverage {
    double opaque = 0;
    bool red = false;
};
// The sprite must have an area and lie inside the sheet, since pixels are read by plain index and
// the count is divided by width times height. Soft edges with an alpha of 200 or less count as not
// opaque.
Coverage Measure(const Pixels& px, const SpriteRect& r) {
    Coverage c;
    long opaque = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
            std::uint32_t p = px.argb[static_cast<size_t>(y) * px.width + x];
            if (Alpha(p) > 200) ++opaque;
            int R = (p >> 16) & 0xFF, G = (p >> 8) & 0xFF, B = p & 0xFF;
            // Red has to stand well clear of the other channels: 200, 30, 40 passes, while an
            // orange of 200, 140, 40 fails on its green.
            if (Alpha(p) > 200 && R > 180 && G < 90 && B < 100) c.red = true;
        }
    c.opaque = static_cast<double>(opaque) / (static_cast<double>(r.width) * r.height);
    return c;
}

TEST_F(ArtLibraryTest, CardThemeSheetsHoldEveryFaceAndTheThreeBacksInsideTheSheet) {
    ArtLibrary& art = ArtLibrary::Get();
    for (const char* path : {"UI_New/Card_01", "UI_New/Card_02", "UI_New/Card_03", "UI_New/Card_04"}) {
        SCOPED_TRACE(path);
        const Sheet* sheet = art.FindSheet(path);
        ASSERT_NE(sheet, nullptr);
        std::set<std::string> names;
        for (const SpriteRect& r : sheet->sprites) {
            names.insert(r.name);
            EXPECT_EQ(r.width, 188);
            EXPECT_EQ(r.height, 285);
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.width, sheet->width);
            EXPECT_LE(r.y + r.height, sheet->height);
            // Compares each sprite with all the others, telling itself apart by address. Two are
            // apart when one ends at or before the other's start in x or in y, so a sprite at x 0
            // with width 188 may touch one at x 188.
            for (const SpriteRect& o : sheet->sprites) {
                if (&o == &r) continue;
                bool apart =
                    r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y || o.y + o.height <= r.y;
                EXPECT_TRUE(apart) << r.name << " overlaps " << o.name;
            }
        }
        // Four suits of 13 ranks and three backs make 55, so together with the name checks below
        // this leaves no room for a name outside the deck.
        EXPECT_EQ(names.size(), 55u);
        for (const char* suit : kSuits)
            for (int rank = 1; rank <= 13; ++rank)
                EXPECT_TRUE(names.count("card1_" + std::string(suit) + "_" + std::to_string(rank))) << suit << rank;
        for (const char* back : {"card1_bg", "card1_bg_hard", "card1_bg_superhard"}) EXPECT_TRUE(names.count(back));
    }
}

TEST_F(ArtLibraryTest, SheetsAndSpritesNamedByTheGameExist) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> table = {
        {"UI_New/Game", {"img_spade", "img_heart", "img_club", "img_diamond"}},
        {"UI_New/Themes", {"card01", "card02", "card03", "card04"}},
        {"UI_New/Reward", {"img_coin_100", "img_hint", "img_return"}},
        {"UI_New/UIStore", {"coin", "fishfood", "hint", "return"}},
        {"UI_New/Home", {"bar_redh35", "bar_yelllowh35", "bar_greenh35"}},
        {"UI2/CardBack", {"Card-Back-BG-01", "Card-Back-BG-02"}},
        {"UI/Common",
         {"btn_green", "btn_blue", "btn_close", "panel_window", "panel_dark", "bar_track", "bar_fill_green",
          "card_highlight", "icon_coin", "icon_key", "icon_fishfood", "icon_hint", "icon_undo"}},
    };
    for (const auto& [sheet, sprites] : table)
        for (const char* name : sprites) {
            const SpriteRect* r = ArtLibrary::Get().FindSprite(sheet, name);
            ASSERT_NE(r, nullptr) << sheet << " / " << name;
            // Rules out entries that exist in name only, with no usable area.
            EXPECT_GE(r->width, 8);
            EXPECT_GE(r->height, 8);
        }
    // Nine-slice sprites leave a stretchable middle.
    const SpriteRect* panel = ArtLibrary::Get().FindSprite("UI/Common", "panel_window");
    // x and z are the side borders, y and w the upper and lower ones. Borders of 30 on each side
    // of a sprite 100 wide would leave 40 to stretch.
    EXPECT_LT(panel->border.x + panel->border.z, panel->width);
    EXPECT_LT(panel->border.y + panel->border.w, panel->height);
    // Shows that a wrong name on a real sheet gives null; without that, the null checks above
    // would prove nothing.
    EXPECT_EQ(ArtLibrary::Get().FindSprite("UI/Common", "no_such_sprite"), nullptr);
}

// A template naming a sprite the art does not paint would draw a blank image.
TEST_F(ArtLibraryTest, EverySpriteATemplateNamesIsPainted) {
    namespace fs = std::filesystem;
    int named = 0;
    for (const char* folder : {"GamePrefab", "UIPrefab", "Fish", "Effects"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(MARLUNE_ASSET_DIR) / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // The last argument turns parse exceptions off, so a broken file comes back as a
            // discarded value and the next line can name it.
            const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(doc.is_discarded()) << entry.path();
            // Walks the whole document with a list of nodes still to visit instead of recursion.
            // The pointers lead into doc, which outlives the walk of its file.
            std::vector<const nlohmann::json*> todo{&doc};
            while (!todo.empty()) {
                const nlohmann::json* n = todo.back();
                todo.pop_back();
                // Only a "sprite" that is itself an object counts as a reference; a key of that
                // name with another kind of value is passed by.
                if (n->is_object() && n->contains("sprite") && (*n)["sprite"].is_object()) {
                    const std::string sheet = (*n)["sprite"].value("sheet", ""),
                                      name = (*n)["sprite"].value("name", "");
                    EXPECT_NE(ArtLibrary::Get().FindSprite(sheet, name), nullptr)
                        << entry.path().filename() << ": " << sheet << " / " << name;
                    ++named;
                }
                // Objects and arrays are opened further, including one that just named a sprite,
                // so references nested below it are found as well.
                if (n->is_structured())
                    for (const auto& child : *n) todo.push_back(&child);
            }
        }
    }
    // A wrong folder or a changed key would otherwise let the test pass with nothing looked up.
    EXPECT_GE(named, 7);  // the card, its shadow and light, and the four empty piles
}

TEST_F(ArtLibraryTest, ProviderListsSheetsAndFoldersWithoutPainting) {
    ArtLibrary::InstallSpriteProvider();
    // Taken before the listings and compared after them: asking for sprites must not paint a
    // sheet.
    const int painted = ArtLibrary::Get().PaintedSheetCount();
    auto theme = engine::SpriteSheets::LoadAll("UI_New/Card_03");
    ASSERT_EQ(theme.size(), 55u);
    EXPECT_EQ(theme.front()->sheet, "UI_New/Card_03");
    EXPECT_EQ(theme.front()->rect.width, 188);
    // A folder path gathers the sprites of the sheets below it, so sheets of "UI_New" appear and
    // one under "UI2" does not.
    auto folder = engine::SpriteSheets::LoadAll("UI_New");
    std::set<std::string> sheets;
    for (auto& s : folder) sheets.insert(s->sheet);
    EXPECT_TRUE(sheets.count("UI_New/Card_01") && sheets.count("UI_New/Reward") && sheets.count("UI_New/Game"));
    EXPECT_FALSE(sheets.count("UI2/CardBack"));
    // "UI_Ne" is the start of a real folder's name but not a folder, so matching must go by whole
    // path parts.
    EXPECT_TRUE(engine::SpriteSheets::LoadAll("UI_Ne").empty());
    EXPECT_TRUE(engine::SpriteSheets::LoadAll("UI_New/Missing").empty());
    EXPECT_EQ(ArtLibrary::Get().PaintedSheetCount(), painted);
    // Takes the provider out again so that it does not stay in place for later tests.
    engine::SpriteSheets::SetProvider(nullptr);
}

TEST_F(ArtLibraryTest, ABandOfRowsPaintsAsThoseRowsOfTheWholeSheet) {
    ArtLibrary& art = ArtLibrary::Get();
    const Sheet* sheet = art.FindSheet("UI_New/Game");
    ASSERT_NE(sheet, nullptr);
    // The whole sheet, painted in one go, is the reference for each band.
    const Pixels whole = art.PaintSheet("UI_New/Game");
    // Bands that cut through sprites, and ones past the sheet's edges (clamped).
    for (auto [top, bottom] : {std::pair{0, 40}, {37, 211}, {200, sheet->height + 50}, {-20, 10}}) {
        SCOPED_TRACE(std::to_string(top) + ".." + std::to_string(bottom));
        const Pixels band = art.PaintRows("UI_New/Game", top, bottom);
        // Works out the clamped range separately: -20 to 10 becomes rows 0 to 10, ten rows high,
        // and 37 to 211 stays 174 rows.
        const int from = std::max(top, 0), to = std::min(bottom, sheet->height);
        ASSERT_EQ(band.width, whole.width);
        ASSERT_EQ(band.height, to - from);
        // Pixels are stored row by row, so a band that starts at row 37 has to match the whole
        // sheet from pixel 37 times the width.
        EXPECT_TRUE(std::equal(band.argb.begin(), band.argb.end(),
                               whole.argb.begin() + static_cast<std::ptrdiff_t>(from) * whole.width));
    }
    // A band of no rows and a sheet that does not exist both give an empty picture.
    EXPECT_TRUE(art.PaintRows("UI_New/Game", 50, 50).argb.empty());
    EXPECT_TRUE(art.PaintRows("UI_New/Missing", 0, 10).argb.empty());
}

TEST_F(ArtLibraryTest, PaintedSpritesCarryTheirDrawing) {
    ArtLibrary& art = ArtLibrary::Get();
    const Pixels& cards = art.SheetPixels("UI_New/Card_01");
    ASSERT_FALSE(cards.argb.empty());
    // Returns a copy of the sprite's rectangle and expects the name to exist, so use it only with
    // names the card sheet holds.
    auto sprite = [&](const char* name) { return *art.FindSprite("UI_New/Card_01", name); };
    Coverage heart = Measure(cards, sprite("card1_heart_7"));
    Coverage spade = Measure(cards, sprite("card1_spade_7"));
    Coverage back = Measure(cards, sprite("card1_bg"));
    EXPECT_GT(heart.opaque, 0.9);  // a card is opaque up to its rounded corners
    EXPECT_GT(back.opaque, 0.9);
    EXPECT_TRUE(heart.red);
    // The counterpart to the heart: a black suit must not trip the red test.
    EXPECT_FALSE(spade.red);
    // Different ranks draw different indices.
    const SpriteRect two = sprite("card1_club_2"), three = sprite("card1_club_3");
    // Compares the upper left corners, where the index is drawn. On a card of 188 by 285 that is
    // 62 by 57, or 3534 pixels, of which more than 200 must differ.
    int differing = 0;
    for (int y = 0; y < two.height / 5; ++y)
        for (int x = 0; x < two.width / 3; ++x)
            differing += cards.argb[static_cast<size_t>(two.y + y) * cards.width + two.x + x] !=
                         cards.argb[static_cast<size_t>(three.y + y) * cards.width + three.x + x];
    EXPECT_GT(differing, 200);
    // The padding between sprites stays clear, so filtering never mixes neighbours.
    EXPECT_EQ(Alpha(cards.argb[static_cast<size_t>(two.y + two.height / 2) * cards.width + two.x - 2]), 0u);

    const Pixels& ui = art.SheetPixels("UI/Common");
    for (const char* name : {"btn_green", "panel_window", "icon_coin", "icon_key", "icon_fishfood", "icon_hint"}) {
        Coverage c = Measure(ui, *art.FindSprite("UI/Common", name));
        // The bound is far lower than for cards because an icon may leave much of its rectangle
        // clear.
        EXPECT_GT(c.opaque, 0.15) << name;
    }
    // Compares addresses, not pixels: a second request has to return the very same picture.
    EXPECT_EQ(&art.SheetPixels("UI/Common"), &ui);  // painted once
    EXPECT_TRUE(art.SheetPixels("UI/NoSuchSheet").argb.empty());
}

}  // namespace
