// The spine deformer: which way each parameter bends a small body, that the copy
// is rewritten only on change, and the clip binding's routing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpineBend.h"
#include "../EngineReset.h"

namespace {

using engine::Mesh;
using engine::MeshVertex;
using engine::SpineBend;
using engine::SpineRig;
using engine::Vector3;

// A thin box along z, one unit long (head at z +0.5), in 11 slices of four
// vertices, plus one right-fin vertex standing 0.1 out of the body at the head.
struct Body {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::shared_ptr<SpineRig> rig = std::make_shared<SpineRig>();
    Body() {
        for (int i = 0; i <= 10; ++i) {
            const float z = 0.5f - i * 0.1f;
            for (Vector3 c : {Vector3{-0.05f, -0.1f, z}, Vector3{0.05f, -0.1f, z}, Vector3{0.05f, 0.1f, z},
                              Vector3{-0.05f, 0.1f, z}}) {
                MeshVertex v;
                v.position = c;
                v.normal = Vector3{c.x, c.y, 0}.Normalized();
                mesh->vertices.push_back(v);
                rig->spine.push_back(i * 0.1f);
                rig->fin.push_back(0);
            }
            if (i > 0)
                for (std::uint32_t k = 0; k < 4; ++k) {
                    const std::uint32_t a = (i - 1) * 4 + k, b = (i - 1) * 4 + (k + 1) % 4;
                    mesh->indices.insert(mesh->indices.end(), {a, b, b + 4, a, b + 4, a + 4});
                }
        }
        MeshVertex fin;
        fin.position = {0.15f, 0, 0.4f};
        fin.normal = {0, 1, 0};
        mesh->vertices.push_back(fin);
        rig->spine.push_back(0.1f);
        rig->fin.push_back(0.1f);
    }
    static constexpr std::size_t kTail = 40;  // a vertex of the last slice (-0.05, -0.1, -0.5)
    static constexpr std::size_t kHead = 1;   // a vertex of the first slice (0.05, -0.1, 0.5)
    static constexpr std::size_t kFin = 44;
};

class SpineBendTest : public ::testing::Test {
protected:
    void TearDown() override { enginetest::ResetEngine(); }
    SpineBend* Make(const Body& body) {
        engine::GameObject* go = engine::GameObject::Create("model");
        auto* bend = go->AddComponent<SpineBend>();
        bend->SetRest(body.mesh, body.rig);
        return bend;
    }
};

TEST_F(SpineBendTest, EachParameterMovesTheBodyItsOwnWayAndTheHeadStaysPut) {
    const Body body;
    struct Case {
        const char* param;
        float value;
        Vector3 tailMove;  // expected displacement of the tail vertex (approximately)
    };
    const Case cases[] = {
        {"lateral", 0.3f, {0.3f, 0, 0}},
        {"vertical", -0.2f, {0, -0.2f, 0}},
        {"lift", 0.1f, {0, 0.1f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        SpineBend* bend = Make(body);
        ASSERT_TRUE(bend->SetParameter(c.param, c.value));
        bend->Refresh();
        const Mesh& out = *bend->mesh();
        const Vector3 moved = out.vertices[Body::kTail].position - body.mesh->vertices[Body::kTail].position;
        EXPECT_NEAR(moved.x, c.tailMove.x, 1e-4);
        EXPECT_NEAR(moved.y, c.tailMove.y, 1e-4);
        const Vector3 head = out.vertices[Body::kHead].position - body.mesh->vertices[Body::kHead].position;
        EXPECT_NEAR(head.x, 0, 1e-5);
        EXPECT_NEAR(head.y, std::string(c.param) == "lift" ? c.value : 0, 1e-5);
        for (const MeshVertex& v : out.vertices) EXPECT_NEAR(v.normal.Magnitude(), 1, 1e-4);
    }
    // A travelling wave swings the tail and moves with its phase; the roll turns the
    // right side down.
    SpineBend* wave = Make(body);
    wave->SetParameter("waveAmplitude", 0.1f);
    wave->SetParameter("wavePhase", -1.5707964f);  // sin(2π·1 + π/2) = 1 at the tail tip
    wave->Refresh();
    EXPECT_NEAR(wave->mesh()->vertices[Body::kTail].position.x, -0.05f + 0.1f, 1e-4);
    SpineBend* roll = Make(body);
    roll->SetParameter("roll", 90);
    roll->Refresh();
    const Vector3 r = roll->mesh()->vertices[Body::kHead].position;  // was (0.05, -0.1)
    EXPECT_NEAR(r.x, 0.1f, 1e-4);
    EXPECT_NEAR(r.y, 0.05f, 1e-4);
    // A bent tail turns its normals: the tail's flank no longer faces straight sideways.
    SpineBend* bent = Make(body);
    bent->SetParameter("lateral", 0.4f);
    bent->Refresh();
    EXPECT_GT(std::fabs(bent->mesh()->vertices[Body::kTail].normal.z), 0.1f);
}

TEST_F(SpineBendTest, FinsLiftAboutTheirRootsOnTheirOwnSide) {
    const Body body;
    SpineBend* bend = Make(body);
    bend->SetParameter("finLeft", 90);  // the only fin vertex is on the right
    bend->Refresh();
    EXPECT_NEAR(bend->mesh()->vertices[Body::kFin].position.y, 0, 1e-5);
    bend->SetParameter("finRight", 90);
    bend->Refresh();
    const Vector3 fin = bend->mesh()->vertices[Body::kFin].position;
    EXPECT_NEAR(fin.x, 0.05f, 1e-4);  // swung up by its whole distance from the root
    EXPECT_NEAR(fin.y, 0.1f, 1e-4);
}

TEST_F(SpineBendTest, TheCopyIsRewrittenOnlyWhenAParameterChanged) {
    const Body body;
    SpineBend* bend = Make(body);
    const std::uint64_t start = bend->mesh()->revision();
    EXPECT_FALSE(bend->Refresh());
    bend->Set(SpineBend::kLateral, 0.2f);
    bend->Set(SpineBend::kLateral, 0.2f);
    EXPECT_TRUE(bend->Refresh());
    EXPECT_FALSE(bend->Refresh());
    bend->SetParameter("lateral", 0.2f);  // the same value again
    EXPECT_FALSE(bend->Refresh());
    EXPECT_EQ(bend->mesh()->revision(), start + 1);
    EXPECT_FALSE(bend->SetParameter("wobble", 1));
    // The rest mesh is never written.
    EXPECT_EQ(body.mesh->vertices[Body::kTail].position.x, -0.05f);
    // A copy bends on its own.
    auto clone = bend->Clone();
    auto* copy = static_cast<SpineBend*>(clone.get());
    EXPECT_EQ(copy->Get(SpineBend::kLateral), 0.2f);
    EXPECT_NE(copy->mesh(), bend->mesh());
}

TEST_F(SpineBendTest, TheBindingDrivesParametersAndTheTransformAndSpinsPastAWholeTurn) {
    const Body body;
    SpineBend* bend = Make(body);
    engine::GameObject* child = engine::GameObject::Create("Fin");
    child->transform()->SetParent(bend->transform());
    auto set = bend->Binding();
    set("", "SpineBend.squash", 0.2f);
    set("", "SpineBend.nothing", 1);
    set("", "localPosition.y", 0.5f);
    set("Fin", "localScale.x", 2);
    set("Missing", "localScale.x", 3);
    set("", "localEulerAngles.q", 1);
    EXPECT_EQ(bend->Get(SpineBend::kSquash), 0.2f);
    EXPECT_EQ(bend->transform()->localPosition().y, 0.5f);
    EXPECT_EQ(child->transform()->localScale().x, 2);
    // 0 → 270 → 360 about y: read back from the rotation, 270 would be -90 and the
    // turn would run backwards; the binding keeps its own angles.
    set("", "localEulerAngles.y", 270);
    set("", "localEulerAngles.x", 10);
    const engine::Quaternion q = bend->transform()->localRotation();
    const engine::Quaternion expected = engine::Quaternion::Euler(10, 270, 0);
    EXPECT_NEAR(std::fabs(q.x * expected.x + q.y * expected.y + q.z * expected.z + q.w * expected.w), 1, 1e-4);
    set("", "localEulerAngles.y", 360);
    const engine::Quaternion full = bend->transform()->localRotation();
    const engine::Quaternion tilt = engine::Quaternion::Euler(10, 0, 0);
    EXPECT_NEAR(std::fabs(full.x * tilt.x + full.y * tilt.y + full.z * tilt.z + full.w * tilt.w), 1, 1e-4);
}

TEST_F(SpineBendTest, RestFromTheLibrariesNeedsBothMeshAndRig) {
    const Body body;
    engine::MeshLibrary::Register("Test/Body", [m = body.mesh] { return m; });
    engine::GameObject* go = engine::GameObject::Create("model");
    auto* bend = go->AddComponent<SpineBend>();
    EXPECT_FALSE(bend->SetRestFromLibrary("Test/Body"));
    engine::SpineRigLibrary::Register("Test/Body", [r = body.rig] { return r; });
    EXPECT_TRUE(bend->SetRestFromLibrary("Test/Body"));
    EXPECT_EQ(bend->mesh()->vertices.size(), body.mesh->vertices.size());
    engine::MeshLibrary::Register("Test/Body", nullptr);
    engine::SpineRigLibrary::Register("Test/Body", nullptr);
}

}  // namespace
