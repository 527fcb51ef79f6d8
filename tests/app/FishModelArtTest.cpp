// The generated fish models, their clips and the aquarium's sprites: every kind of
// the fish table has a sound mesh and rig, every clip bends the model, every tank
// of the tank table has its picture.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/art/FishModelArt.h"
#include "app/art/GameArt.h"
#include "engine/anim/AnimationClip.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpineBend.h"
#include "engine/resources/Resources.h"
#include "../engine/EngineReset.h"

namespace {

using engine::Mesh;
using engine::SpineRig;
using engine::Vector3;
namespace art = SolitaireMarlune::art;

// The values of one column of a built-in table.
std::vector<std::string> Column(const char* table, const char* column) {
    // Finds the column's position in the header line, then takes the cell at that position from
    // each row. Lines are split at plain commas, so it suits only tables without quoted commas up
    // to that column.
    auto text = engine::Resources::LoadText(table);
    EXPECT_TRUE(text) << table;
    std::vector<std::string> out;
    // The expectation above reports a missing table but does not stop the function, and the fatal
    // ASSERT forms cannot be used in a function that returns a value.
    if (!text) return out;
    std::istringstream in(*text);
    std::string line;
    std::getline(in, line);
    int index = -1, i = 0;
    std::istringstream head(line);
    for (std::string cell; std::getline(head, cell, ','); ++i)
        if (cell == column) index = i;
    EXPECT_GE(index, 0) << column;
    while (std::getline(in, line)) {
        // A lone "\r" is what a blank line leaves in a file with CRLF line ends.
        if (line.empty() || line == "\r") continue;
        std::istringstream row(line);
        std::string cell;
        // Reads cells up to the wanted one, each overwriting the last: with index 2, "7,a,b,c"
        // ends on "b". For an unknown column the index is -1, no cell is read and the row adds an
        // empty text.
        for (int k = 0; k <= index && std::getline(row, cell, ','); ++k) {}
        out.push_back(cell);
    }
    return out;
}

// Registers the art before each test and resets the engine after it, so a test must not lean on
// what another one loaded.
class FishArtTest : public ::testing::Test {
protected:
    void SetUp() override { art::RegisterGameArt(); }
    void TearDown() override { enginetest::ResetEngine(); }
};

TEST_F(FishArtTest, EveryFishKindOfTheTableHasASoundModelWithItsPointsInsideTheBody) {
    const std::vector<std::string> views = Column("csv/New_FishConfig", "view");
    // Guards against a table that reads short, with which the loop would prove little.
    ASSERT_GE(views.size(), 30u);
    for (const std::string& view : views) {
        SCOPED_TRACE(view);
        const std::string path = art::FishModelPath(view);
        // Mesh and rig are looked up under the same path and belong together: the rig's arrays are
        // indexed by the mesh's vertex numbers.
        const auto mesh = engine::MeshLibrary::Get(path);
        const auto rig = engine::SpineRigLibrary::Get(path);
        ASSERT_TRUE(mesh && rig);
        ASSERT_FALSE(mesh->indices.empty());
        // Three indices make a triangle; the volume loop below reads t, t + 1 and t + 2.
        EXPECT_EQ(mesh->indices.size() % 3, 0u);
        // Fatal on purpose, because the volume loop uses these numbers to read the vertices.
        for (std::uint32_t i : mesh->indices) ASSERT_LT(i, mesh->vertices.size());
        // The rig holds one spine and one fin value per vertex. The sizes are compared before the
        // loop reads them by vertex number.
        ASSERT_EQ(rig->spine.size(), mesh->vertices.size());
        ASSERT_EQ(rig->fin.size(), mesh->vertices.size());
        bool flaps = false;
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            const auto& v = mesh->vertices[i];
            ASSERT_NEAR(v.normal.Magnitude(), 1, 1e-3) << "vertex " << i;
            // The collider's sphere has to enclose the whole model, so a single vertex outside it
            // fails the kind.
            ASSERT_LE(Vector3::Distance(v.position, rig->colliderCenter), rig->colliderRadius) << "vertex " << i;
            // The spine value is a share of the body from 0 to 1; the clip test below takes values
            // over 0.95 as the tail's tip.
            ASSERT_GE(rig->spine[i], 0);
            ASSERT_LE(rig->spine[i], 1);
            ASSERT_GE(v.uv.x, 0);
            ASSERT_LE(v.uv.x, 1);
            ASSERT_GE(v.uv.y, 0);
            ASSERT_LE(v.uv.y, 1);
            // One vertex with a non-zero fin value is enough to count as moving fins.
            flaps = flaps || rig->fin[i] != 0;
        }
        EXPECT_TRUE(flaps) << "no moving fins";
        // The body is closed and faces outward: its volume is positive.
        double volume = 0;
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
            const Vector3 a = mesh->vertices[mesh->indices[t]].position,
                          b = mesh->vertices[mesh->indices[t + 1]].position,
                          c = mesh->vertices[mesh->indices[t + 2]].position;
            // Adds the signed volume of the tetrahedron between the triangle and the origin. The
            // corners (1,0,0), (0,1,0), (0,0,1) give +1/6, and the reverse winding gives -1/6, so
            // a body turned inside out sums to a negative volume.
            volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
        }
        EXPECT_GT(volume, 0);
        // About one unit long, head forward.
        const auto [lo, hi] = mesh->Bounds();
        // With the nose at z 0.5 and a length over 0.8, the tail has to end below z -0.3.
        EXPECT_NEAR(hi.z, 0.5f, 0.05f);
        EXPECT_GT(hi.z - lo.z, 0.8f);
        EXPECT_GT(rig->scale, 0.5f);
        // The named points sit in the body: between the flanks, below the back, above the belly.
        for (const char* name : {"MiddleGo", "mouth", "brain"}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(rig->points.count(name));
            const Vector3 p = rig->points.find(name)->second;
            EXPECT_GT(p.x, lo.x);
            EXPECT_LT(p.x, hi.x);
            EXPECT_GT(p.y, lo.y);
            EXPECT_LT(p.y, hi.y);
            EXPECT_GT(p.z, lo.z);
            EXPECT_LT(p.z, hi.z);
        }
        // The head points along +z and the back along +y, so the mouth lies ahead of the brain and
        // the brain above "MiddleGo".
        EXPECT_GT(rig->points.find("mouth")->second.z, rig->points.find("brain")->second.z);
        EXPECT_GT(rig->points.find("brain")->second.y, rig->points.find("MiddleGo")->second.y);
        // Its skin is a sheet of its own.
        const engine::art::Sheet* skin = engine::art::ArtLibrary::Get().FindSheet(art::FishSkinSheet(view));
        ASSERT_NE(skin, nullptr);
        // The first sprite must bear the kind's own name, which a skin sheet borrowed from another
        // kind would not.
        EXPECT_EQ(skin->sprites.front().name, view);
    }
}

TEST_F(FishArtTest, TheSixteenClipsLoadInClipNumberOrderAndEachBendsTheModel) {
    auto list = engine::Resources::LoadText("Animation/Fish/FishClips");
    ASSERT_TRUE(list);
    const auto paths = nlohmann::json::parse(*list).at("clips");
    // The position in this list is the clip number. The bare numbers in the loop depend on it: 0
    // swimming, 2 backflip, 7 rotation, 9 sleep, 14 and 15 the side bends.
    const char* const names[16] = {"swimming",   "amazed",        "backflip",  "define",    "frightened", "happily",
                                   "happysmile", "rotation",      "sayhello",  "sleep",     "think",      "unhappy",
                                   "wavehand",   "bend_vertical", "bend_left", "bend_right"};
    // Fatal, because the loop reads paths[0] to paths[15].
    ASSERT_EQ(paths.size(), 16u);
    const auto mesh = engine::MeshLibrary::Get(art::FishModelPath("Fish_01"));
    const auto rig = engine::SpineRigLibrary::Get(art::FishModelPath("Fish_01"));
    // Filled in passes 14 and 15 and compared after the loop.
    float tailLeft = 0, tailRight = 0;
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(names[i]);
        const std::string path = paths[i].get<std::string>();
        EXPECT_EQ(path, std::string("Animation/Fish/") + names[i]);
        auto text = engine::Resources::LoadText(path);
        ASSERT_TRUE(text);
        auto clip = engine::AnimationClip::LoadFromJson(*text, path);
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.4f);
        EXPECT_EQ(clip->loop, i == 0 || i == 9);  // swimming and sleep repeat
        for (const auto& curve : clip->curves()) {
            // A curve may drive a known SpineBend parameter or the model's rotation. rfind with
            // position 0 tests the start of the name, and "SpineBend." is 10 characters long, so
            // "SpineBend.wavePhase" is looked up as "wavePhase".
            const bool known = curve.property.rfind("SpineBend.", 0) == 0
                                   ? engine::SpineBend::FindParam(curve.property.substr(10)) >= 0
                                   : curve.property.rfind("localEulerAngles.", 0) == 0;
            EXPECT_TRUE(known) << curve.property;
        }
        engine::GameObject* go = engine::GameObject::Create("fish");
        auto* bend = go->AddComponent<engine::SpineBend>();
        // The bend needs the rest mesh and its rig before a clip can be applied to it.
        bend->SetRest(mesh, rig);
        // Noted before sampling, so that the rise checked below shows that this pass changed the
        // mesh.
        const std::uint64_t before = bend->mesh()->revision();
        // Most clips are sampled at 30% of their length, a 2-second one at 0.6. The side bends use
        // a fixed 0.4, which the length check above keeps inside the clip.
        const float t = i == 14 || i == 15 ? 0.4f : clip->length() * 0.3f;
        clip->Sample(t, bend->Binding());
        // Sampling hands the curve values to the bend through its binding; the vertices are
        // compared only after Refresh has applied them.
        ASSERT_TRUE(bend->Refresh());
        EXPECT_GT(bend->mesh()->revision(), before);
        // Keeps the largest shift of a single vertex. The 0.01 asked for is about one hundredth of
        // the body's length.
        float moved = 0;
        for (std::size_t v = 0; v < mesh->vertices.size(); ++v)
            moved = std::max(moved, Vector3::Distance(mesh->vertices[v].position, bend->mesh()->vertices[v].position));
        EXPECT_GT(moved, 0.01f);
        // Turning clips turn the model itself.
        const Vector3 e = go->transform()->localEulerAngles();
        // Backflip (2) and rotation (7) have to turn by more than 20 in x and y together; a turn
        // about z alone does not count.
        if (i == 2 || i == 7) {
            EXPECT_GT(std::fabs(e.x) + std::fabs(e.y), 20);
        }
        // Sums the sideways shift of the tail's tip. The sign of the sum tells the side, which is
        // all the last two checks need.
        float tip = 0;
        for (std::size_t v = 0; v < rig->spine.size(); ++v)
            if (rig->spine[v] > 0.95f) tip += bend->mesh()->vertices[v].position.x - mesh->vertices[v].position.x;
        if (i == 14) tailLeft = tip;
        if (i == 15) tailRight = tip;
        // Every clip ends at rest, or back where a loop starts.
        engine::SpineBend end;
        // The clip's last moment goes into a separate bend, so the posed fish is not disturbed.
        // Rotation curves and the two wave parameters are passed over, as the rest check below
        // does not cover them.
        clip->Sample(clip->length(), [&end](const std::string&, const std::string& prop, float value) {
            if (prop.rfind("SpineBend.", 0) == 0 && prop != "SpineBend.wavePhase" && prop != "SpineBend.waveAmplitude")
                end.SetParameter(prop.substr(10), value);
        });
        for (int p : {engine::SpineBend::kLateral, engine::SpineBend::kVertical, engine::SpineBend::kRoll,
                      engine::SpineBend::kSquash, engine::SpineBend::kLift})
            if (i != 9) {
                // Sleep (9) is exempt, since it may end in the pose it began with; swimming (0)
                // loops too but must still end with these five at zero.
                EXPECT_NEAR(end.Get(p), 0, 1e-4) << engine::SpineBend::ParamName(p);
            }
    }
    // The left bend curls the tail toward the fish's left (-x), the right one to +x.
    EXPECT_LT(tailLeft, 0);
    EXPECT_GT(tailRight, 0);
}

TEST_F(FishArtTest, EveryTankHasItsOwnPictureAndTheAquariumSpritesExist) {
    engine::art::ArtLibrary& library = engine::art::ArtLibrary::Get();
    const std::vector<std::string> ids = Column("csv/SceneConfig", "id");
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        // The sheet and its sprite share the tank's id: id 3 needs "scene3" in
        // "SceneTexture/scene3".
        const engine::art::SpriteRect* r = library.FindSprite("SceneTexture/scene" + id, "scene" + id);
        ASSERT_NE(r, nullptr);
        // Upright phone proportions at the tank art's designed height-to-width ratio.
        EXPECT_EQ(r->width, 1080);
        // At a width of 1080 the tolerance admits heights from 1912 to 1915.
        EXPECT_NEAR(static_cast<double>(r->height) / r->width, 1.7716264, 0.002);
    }
    for (const char* name : {"shadow", "hungerbar_bg", "hungerbar_fill", "hungerframe"})
        EXPECT_NE(library.FindSprite("Fish/Sprites", name), nullptr) << name;
    for (const char* name : {"bubble", "bubble_small", "heart", "question", "exclamation", "sleep_z", "star", "sparkle",
                             "glow", "bgfish", "bgfish_school", "caustics"})
        EXPECT_NE(library.FindSprite("Effects/Sprites", name), nullptr) << name;
    // Two tanks painted: each is opaque water and looks unlike the other.
    auto average = [&](const std::string& id) {
        // Returns the mean red, green and blue of a tank's picture. The sprite is used without a
        // null check because the loop over the ids has already asserted that it exists.
        const engine::art::Pixels& px = library.SheetPixels("SceneTexture/scene" + id);
        const engine::art::SpriteRect& r = *library.FindSprite("SceneTexture/scene" + id, "scene" + id);
        // Doubles, because a bright channel over some two million pixels sums to about 500
        // million, beyond the whole numbers a float holds exactly.
        double sum[3] = {0, 0, 0};
        long opaque = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                // Pixels are packed as alpha, red, green, blue from the top byte down: 0xFF204060
                // is opaque with 32, 64 and 96.
                const std::uint32_t p = px.argb[static_cast<std::size_t>(y) * px.width + x];
                opaque += (p >> 24) == 255;
                sum[0] += (p >> 16) & 255;
                sum[1] += (p >> 8) & 255;
                sum[2] += p & 255;
            }
        const double n = static_cast<double>(r.width) * r.height;
        // Each pixel must have full alpha; a single translucent one makes the counts differ.
        EXPECT_EQ(opaque, static_cast<long>(n));
        return Vector3{static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n)};
    };
    // Distance in colour steps of 0 to 255: means 12 apart in each channel give about 20.8 and
    // pass, 11 apart give about 19.1 and fail. A table with one tank would compare it with itself
    // and fail.
    EXPECT_GT(Vector3::Distance(average(ids.front()), average(ids.back())), 20);
}

}  // namespace
