// Every decoration of the table has a template that loads, with the parts the
// tank needs (collider mark, box, entrance state), and a painted picture.
#include <gtest/gtest.h>

#include "app/art/GameArt.h"
#include "aquarium/ArchitectureCollider.h"
#include "data/tables/DataManager.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/Template.h"
#include "engine/ui/StateAnimator.h"
#include "tests/data/DataTestSupport.h"

namespace {

namespace art = SolitaireMarlune::art;

// Registers the art and the collider component before the tables load, and empties the world after
// the test, which also removes an object left behind when an assertion ends the loop early.
class DecorArtTest : public ::testing::Test, public data_test::DataFixture {
protected:
    void SetUp() override {
        art::RegisterGameArt();
        ArchitectureCollider::Register();
        ASSERT_TRUE(LoadConfig());
        // Only the loader at position 2 runs, so the test depends on the order of Loaders(): it
        // needs the decoration rows.
        ASSERT_TRUE(data_test::Run(DataManager::Instance().LoadTables({DataManager::Loaders()[2]})));
    }
    void TearDown() override { engine::World::Get().Clear(); }
};

TEST_F(DecorArtTest, EveryTableDecorationHasATemplateThatLoadsAndAPicture) {
    engine::art::ArtLibrary& library = engine::art::ArtLibrary::Get();
    auto& rows = DataManager::Instance().mArchitectureAllInfo;
    // With no rows the loop below would pass without checking anything.
    ASSERT_GT(rows.size(), 0u);
    // Collects warnings from here on, so that a template that fails to load reports its reason in
    // the assertion message.
    engine::LogCapture capture(engine::LogLevel::Warning);
    for (const auto& [id, info] : rows) {
        SCOPED_TRACE(info.view);
        engine::GameObject* go = engine::Template::Instantiate("Fish/Architecture/" + info.view);
        ASSERT_NE(go, nullptr) << capture.Text();
        EXPECT_NE(go->GetComponentInChildren<ArchitectureCollider>(), nullptr);
        auto* box = go->GetComponentInChildren<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The box's area is tested, not its sides: 1 by 0.6 passes, 0.7 by 0.7 (0.49) does not.
        EXPECT_GT(box->size.x * box->size.y, 0.5f);
        auto* animator = go->GetComponentInChildren<engine::StateAnimator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->HasState("In"));
        auto* sprite = go->GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        // The template has to show the picture named by its own row, which catches one copied from
        // another decoration with the old sprite left in.
        EXPECT_EQ(sprite->sprite.name, info.view);
        EXPECT_NE(library.FindSprite(sprite->sprite.sheet, sprite->sprite.name), nullptr);
        // The icon the tanks panel and the gifts show.
        ASSERT_EQ(info.uiViewPath.size(), 2u);
        // The first entry is the sheet, the second the sprite name; the size check above covers
        // both reads.
        EXPECT_NE(library.FindSprite(info.uiViewPath[0], info.uiViewPath[1]), nullptr);
        engine::GameObject::Destroy(go);
    }
    // The pictures are painted, not blank: one sample of each design.
    for (int n = 1; n <= 18; ++n) {
        const std::string sheet = art::DecorationSheet(art::DecorationView(n));
        const engine::art::Pixels& px = library.SheetPixels(sheet);
        const engine::art::SpriteRect* r = library.FindSprite(sheet, art::DecorationView(n));
        ASSERT_NE(r, nullptr);
        // Samples every fourth pixel in both directions, one in 16, so more than 200 hits stand
        // for roughly 3200 mostly opaque pixels. A sprite of 100 by 100 gives 625 samples.
        int opaque = 0;
        for (int y = r->y; y < r->y + r->height; y += 4)
            for (int x = r->x; x < r->x + r->width; x += 4)
                opaque += (px.argb[static_cast<std::size_t>(y) * px.width + x] >> 24) > 128;
        EXPECT_GT(opaque, 200) << art::DecorationView(n);
    }
}

}  // namespace
