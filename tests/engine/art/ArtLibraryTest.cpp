// The art library on its own: catalogues added once, packed and measured
// against their budget, with their sheets found by path.
#include <gtest/gtest.h>

#include <cairo.h>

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

}  // namespace
