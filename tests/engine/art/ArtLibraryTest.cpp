// The art library on its own: catalogues added once, packed and measured
// against their budget, with their sheets found by path.
#include <gtest/gtest.h>

#include <cairo.h>

#include <iterator>
#include <string>

#include "engine/art/ArtLibrary.h"

namespace {

using engine::art::ArtLibrary;

TEST(ArtCatalogueTest, ACatalogueIsAddedOncePackedAndMeasured) {
    ArtLibrary& art = ArtLibrary::Get();
    int builds = 0;
    auto build = [&](ArtLibrary& library) {
        ++builds;
        library.BeginSheet("EngineTest/Sheet")
            .Add("a", 100, 50,
                 [](cairo_t* cr, double, double) {
                     cairo_set_source_rgb(cr, 1, 0, 0);
                     cairo_paint(cr);
                 })
            .Add("b", 20, 30, [](cairo_t*, double, double) {});
    };
    EXPECT_TRUE(art.AddCatalogue("engine_test", 1, build));  // over its 1-byte budget: added, with a warning
    EXPECT_FALSE(art.AddCatalogue("engine_test", 1 << 20, build));
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(art.HasCatalogue("engine_test"));
    const engine::art::Sheet* sheet = art.FindSheet("EngineTest/Sheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(art.CatalogueBytes("engine_test"), static_cast<std::size_t>(sheet->width) * sheet->height * 4);
    EXPECT_EQ(art.CatalogueBytes("no_such_catalogue"), 0u);
    const engine::art::SpriteRect* a = art.FindSprite("EngineTest/Sheet", "a");
    const engine::art::SpriteRect* b = art.FindSprite("EngineTest/Sheet", "b");
    ASSERT_TRUE(a && b);
    EXPECT_GE(b->x, a->x + a->width);  // packed side by side, apart
    engine::art::Pixels px = art.PaintSheet("EngineTest/Sheet");
    ASSERT_EQ(px.width, sheet->width);
    EXPECT_EQ(px.argb[static_cast<size_t>(a->y + 10) * px.width + a->x + 10], 0xFFFF0000u);
}

// Sprites of mixed sizes, added in no useful order: each lies inside the sheet with
// its margin clear of every other, the sheet stays within the texture limit, and
// little of it is left empty.
TEST(ArtCatalogueTest, MixedSpritesPackApartAndTightly) {
    ArtLibrary& art = ArtLibrary::Get();
    const int sizes[][2] = {{40, 300}, {600, 20},  {128, 128}, {300, 460}, {90, 90},   {240, 112}, {1200, 40},
                            {64, 64},  {188, 285}, {20, 20},   {500, 200}, {132, 132}, {96, 192},  {700, 120}};
    ASSERT_TRUE(art.AddCatalogue("engine_test_packing", 16 << 20, [&](ArtLibrary& library) {
        auto& sheet = library.BeginSheet("EngineTest/Packed");
        for (int i = 0; i < static_cast<int>(std::size(sizes)); ++i)
            sheet.Add("s" + std::to_string(i), sizes[i][0], sizes[i][1], [](cairo_t*, double, double) {});
    }));
    const engine::art::Sheet* sheet = art.FindSheet("EngineTest/Packed");
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->sprites.size(), std::size(sizes));
    EXPECT_LE(sheet->width, 2048);
    EXPECT_LE(sheet->height, 2048);
    long long spriteArea = 0;
    for (size_t i = 0; i < sheet->sprites.size(); ++i) {
        const engine::art::SpriteRect& a = sheet->sprites[i];
        EXPECT_EQ(a.name, "s" + std::to_string(i)) << "the sprites keep the order they were added in";
        EXPECT_GE(a.x, 4);
        EXPECT_GE(a.y, 4);
        EXPECT_LE(a.x + a.width + 4, sheet->width);
        EXPECT_LE(a.y + a.height + 4, sheet->height);
        spriteArea += static_cast<long long>(a.width) * a.height;
        for (size_t j = 0; j < i; ++j) {
            const engine::art::SpriteRect& b = sheet->sprites[j];
            const bool apart = a.x >= b.x + b.width + 4 || b.x >= a.x + a.width + 4 || a.y >= b.y + b.height + 4 ||
                               b.y >= a.y + a.height + 4;
            EXPECT_TRUE(apart) << a.name << " and " << b.name << " overlap or touch";
        }
    }
    // (Rows in the order added, as wide as the limit, leave 72 % of this sheet empty.)
    EXPECT_GE(spriteArea * 100 / (static_cast<long long>(sheet->width) * sheet->height), 55);
}

}  // namespace
