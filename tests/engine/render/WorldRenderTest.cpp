#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderModel.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;

namespace {

// A box of side 2 round its origin (only its corners matter for the bounds).
std::shared_ptr<Mesh> Box() {
    auto m = std::make_shared<Mesh>();
    m->name = "Test/Box";
    for (int i = 0; i < 8; ++i)
        m->vertices.push_back({{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f}, {0, 0, -1}, {0, 0}});
    m->indices = {0, 1, 3, 0, 3, 2};
    return m;
}

struct WorldScene {
    uitest::Harness h{1080, 1920};
    Camera* cam = nullptr;
    WorldScene() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        cam = go->AddComponent<Camera>();
    }
    MeshRenderer* AddBox(const char* name, Vector3 at, std::shared_ptr<Mesh> mesh = Box()) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
        return go->AddComponent<MeshRenderer>();
    }
    const std::vector<WorldDraw>& Draws() {
        h.Frame();
        return static_cast<HeadlessBackend&>(h.app().backend()).drawRecords();
    }
};

}  // namespace

TEST(Material, InstanceOnFirstAccessLeavesTheSharedOneAlone) {
    WorldScene s;
    auto shared = Material::Create("Fish");
    shared->SetFloat("_Glow", 0.5f);
    MeshRenderer* a = s.AddBox("A", {});
    MeshRenderer* b = s.AddBox("B", {});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    EXPECT_EQ(shared->properties().front().name, "_Color");

    // Reading the shared material copies nothing; the first material() makes a copy of it.
    EXPECT_EQ(a->sharedMaterial(), shared);
    Material* own = a->material();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(a->material(), own);  // once
    EXPECT_EQ(a->sharedMaterial().get(), own);
    EXPECT_FLOAT_EQ(own->GetFloat("_Glow"), 0.5f);
    own->SetColor({1, 0, 0, 1});
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::White());

    // A copy of the object gets its own copy of the instance; a shared material stays shared.
    GameObject* copy = GameObject::Instantiate(a->gameObject());
    auto* ca = copy->GetComponent<MeshRenderer>();
    EXPECT_TRUE(ca->hasMaterialInstance());
    EXPECT_NE(ca->sharedMaterial(), a->sharedMaterial());
    EXPECT_EQ(ca->sharedMaterial()->color(), (Color{1, 0, 0, 1}));
    auto* cb = GameObject::Instantiate(b->gameObject())->GetComponent<MeshRenderer>();
    EXPECT_EQ(cb->sharedMaterial(), shared);

    // Giving a shared material again drops the instance.
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->hasMaterialInstance());
    EXPECT_EQ(a->sharedMaterial()->color(), Color::White());
}

TEST(WorldRender, HeadlessRecordsWhatTheTankCameraSees) {
    WorldScene s;
    MeshRenderer* box = s.AddBox("Fish", {0, 0, 0});
    box->material()->SetColor({0, 1, 0, 1});
    s.AddBox("Behind", {0, 0, -20});  // behind the camera
    s.AddBox("Aside", {500, 0, 0});   // off the screen
    s.AddBox("Off", {0, 0, 5})->SetEnabled(false);
    s.AddBox("Hidden", {0, 0, 5})->gameObject()->SetActive(false);
    auto* near = GameObject::Create("NearSprite")->AddComponent<SpriteRenderer>();
    near->transform()->SetPosition({0, 0, -2});
    auto* far = GameObject::Create("FarSprite")->AddComponent<SpriteRenderer>();
    far->transform()->SetPosition({0, 0, 4});
    far->color = {1, 1, 1, 0.5f};
    // An opaque backdrop made last but sorted first: a backdrop that tests no depth
    // must come before what stands in front of it.
    MeshRenderer* backdrop = s.AddBox("Backdrop", {0, 0, 8});
    backdrop->sortingOrder = -100;

    const auto& draws = s.Draws();
    ASSERT_EQ(draws.size(), 4u);
    // Opaque first by sorting order, then the blended ones from far to near.
    EXPECT_EQ(draws[0].objectName, "Backdrop");
    EXPECT_EQ(draws[1].objectName, "Fish");
    EXPECT_EQ(draws[1].renderer, box->GetInstanceID());
    EXPECT_EQ(draws[1].meshName, "Test/Box");
    EXPECT_EQ(draws[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(draws[2].objectName, "FarSprite");
    EXPECT_FLOAT_EQ(draws[2].color.a, 0.5f);
    EXPECT_EQ(draws[3].objectName, "NearSprite");

    // The box's rectangle is its nearest face projected: 1 unit at 9 units away.
    float pixelsPerUnit = 960 / (std::tan(30 * kDeg2Rad) * 9);
    Rect r = draws[1].screenRect;
    EXPECT_NEAR(r.center().x, 540, 0.01);
    EXPECT_NEAR(r.center().y, 960, 0.01);
    EXPECT_NEAR(r.width, 2 * pixelsPerUnit, 0.05);
    EXPECT_NEAR(r.height, 2 * pixelsPerUnit, 0.05);
    Vector3 corner = s.cam->WorldToScreenPoint({1, 1, -1});
    EXPECT_NEAR(r.xMax(), corner.x, 0.05);
    EXPECT_NEAR(r.yMax(), corner.y, 0.05);

    // Without a tank camera nothing is drawn.
    s.cam->SetEnabled(false);
    EXPECT_TRUE(s.Draws().empty());
}

TEST(WorldRender, ListsDifferWhenTheWorldChanges) {
    WorldScene s;
    MeshRenderer* box = s.AddBox("Fish", {0, 0, 0});
    RenderList a, b;
    RenderModel::Build(a);
    RenderModel::Build(b);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.world.camera);
    // Each kind of change reaches the list that the window compares with the last frame.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"move",
         [&] {
             box->transform()->SetPosition({0.5f, 0, 0});
         }},
        {"colour",
         [&] {
             box->material()->SetColor({1, 0, 0, 1});
         }},
        {"vertices", [&] { box->GetComponent<MeshFilter>()->mesh->MarkChanged(); }},
        {"camera", [&] { s.cam->fieldOfView = 50; }},
        {"hidden", [&] { box->SetEnabled(false); }},
    };
    for (const auto& [what, change] : changes) {
        RenderModel::Build(a);
        change();
        RenderModel::Build(b);
        EXPECT_NE(a, b) << what;
    }
}
