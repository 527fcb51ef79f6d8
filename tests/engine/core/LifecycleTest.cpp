/*
 * Checks when component callbacks run and what happens to objects created, hidden or destroyed
 * along the way. Probes write each callback to one global log, and the fixture's Frame runs the
 * world's phases by hand in a fixed order, with the flush of destroyed objects last. Tests usually
 * clear the log between steps so that a comparison covers one step alone. The last test uses
 * components that create, start or destroy things from inside their own teardown callbacks.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the probes of a test, so the fixture empties it before and after each one.
std::vector<std::string> gLog;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void Awake() override { gLog.push_back(id + ".Awake"); }
    void OnEnable() override { gLog.push_back(id + ".OnEnable"); }
    void Start() override { gLog.push_back(id + ".Start"); }
    void FixedUpdate() override { gLog.push_back(id + ".FixedUpdate"); }
    void Update() override { gLog.push_back(id + ".Update"); }
    void LateUpdate() override { gLog.push_back(id + ".LateUpdate"); }
    void OnDisable() override { gLog.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(id + ".OnDestroy"); }
};

// The flag limits it to one spawn, otherwise each further frame would add another probe and spoil
// the log.
struct Spawner : Component {
    void Update() override {
        if (!spawned) {
            spawned = true;
            GameObject::Create("late")->AddComponent<Probe>("late");
        }
    }
    bool spawned = false;
};

// CloneableComponent takes the class itself as its argument; Instantiate is expected to carry
// value over to the copy.
struct Copyable : CloneableComponent<Copyable> {
    int value = 0;
};

struct CoreFixture : ::testing::Test {
    void SetUp() override {
        Time::Reset();
        gLog.clear();
    }
    void TearDown() override {
        // The world goes first: whatever probes log while it is cleared is then wiped by the next
        // line.
        World::Get().Clear();
        gLog.clear();
    }
    // Starts run before the updates, so a component gets Start ahead of its first Update. The
    // flush comes last, so an object destroyed earlier still receives that frame's updates.
    void Frame(bool fixed = false) {
        Time::BeginFrame(1.0f / 60);
        World& w = World::Get();
        w.RunStarts();
        if (fixed) w.RunFixedUpdate();
        w.RunUpdate();
        w.RunLateUpdate();
        w.FlushDestroyed();
    }
};

}  // namespace

TEST_F(CoreFixture, CallbacksRunInTheDocumentedOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>("a");
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    gLog.clear();
    Frame(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    gLog.clear();
    go->SetActive(false);
    // While the object is inactive this frame adds nothing to the log, and becoming active again
    // gives OnEnable without a second Awake.
    Frame();
    go->SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
    gLog.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(gLog.empty());  // deferred to the end of the frame
    // Destroy has only queued the object, so it can still be referenced; the reference turns false
    // once the frame has flushed it.
    WeakRef<GameObject> ref(go);
    Frame();
    // Start is absent: it ran once in the first frame and is not repeated after the object was
    // disabled and enabled.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(CoreFixture, ComponentCreatedDuringUpdateStartsNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    Frame();  // spawner starts; its first update spawns "late" (Awake, OnEnable now)
    // The new probe joins neither the Update in progress nor the LateUpdate of the same frame, as
    // the starts of this frame have already run.
    EXPECT_EQ(gLog, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    gLog.clear();
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(CoreFixture, InactiveParentHidesChildrenAndStopsTheirRoutines) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* p = child->AddComponent<Probe>("c");
    int ticks = 0;
    // The coroutine reads ticks through the lambda object, so the lambda has to outlive the
    // routine; here both belong to the test.
    auto loop = [&]() -> Routine {
        while (true) {
            ++ticks;
            co_await Wait::NextFrame();
        }
    };
    Routines::Start(p, loop());
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Routines::RunningCount(p), 0);
    // Start runs the routine at once up to its first wait, which gives the single tick before the
    // parent is hidden.
    EXPECT_EQ(ticks, 1);
    gLog.clear();
    Frame();
    // The probe never had its Start, and it must not get one while a parent is inactive, although
    // its own flag is still set.
    EXPECT_TRUE(gLog.empty());
}

TEST_F(CoreFixture, FindByPathTransformsAndInstantiate) {
    GameObject* root = GameObject::Create("Panel");
    GameObject* content = GameObject::Create("Content", root->transform());
    GameObject* btn = GameObject::Create("btnClose", content->transform());
    btn->AddComponent<Copyable>()->value = 7;
    content->transform()->SetLocalPosition({10, 0, 0});
    content->transform()->SetLocalScale({2, 2, 1});
    btn->transform()->SetLocalPosition({1, 1, 0});
    // A path given to a transform starts below it, so Panel is left out; GameObject::Find takes a
    // bare name or the path from the root.
    EXPECT_EQ(root->transform()->Find("Content/btnClose"), btn->transform());
    EXPECT_EQ(root->transform()->Find("Content/missing"), nullptr);
    EXPECT_EQ(GameObject::Find("btnClose"), btn);
    EXPECT_EQ(GameObject::Find("Panel/Content/btnClose"), btn);
    Vector3 world = btn->transform()->position();
    // Parent position plus parent scale times local position: 10 + 2 * 1 = 12 for x and 0 + 2 * 1
    // = 2 for y.
    EXPECT_FLOAT_EQ(world.x, 12);
    EXPECT_FLOAT_EQ(world.y, 2);

    // Reparent keeping the world position.
    btn->transform()->SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(btn->transform()->position().x, 12);
    btn->transform()->SetParent(content->transform(), true);
    // Going back under Content solves the same sum for the local value: (12 - 10) / 2 = 1.
    EXPECT_FLOAT_EQ(btn->transform()->localPosition().x, 1);

    GameObject* copy = GameObject::Instantiate(root);
    Transform* copiedBtn = copy->transform()->Find("Content/btnClose");
    ASSERT_NE(copiedBtn, nullptr);
    ASSERT_NE(copiedBtn->gameObject(), btn);
    ASSERT_NE(copiedBtn->GetComponent<Copyable>(), nullptr);
    EXPECT_EQ(copiedBtn->GetComponent<Copyable>()->value, 7);
    EXPECT_FLOAT_EQ(copiedBtn->position().x, 12);
}

namespace {

// Misbehaving components: each adds or starts something from its last callbacks.
struct AddsOnDisable : Component {
    void OnDisable() override { gameObject()->AddComponent<Probe>("added"); }
};
struct SpawnsChildOnDestroy : Component {
    void OnDestroy() override { GameObject::Create("fx", transform())->AddComponent<Probe>("fx"); }
};
struct StartsRoutineOnDestroy : Component {
    int* ticks = nullptr;
    void OnDestroy() override {
        // The counter is passed as a parameter, which the coroutine copies into its own frame. A
        // capture would refer to this local lambda, which is gone once OnDestroy returns.
        auto loop = [](int* t) -> Routine {
            while (true) {
                ++*t;
                co_await Wait::NextFrame();
            }
        };
        Routines::Start(this, loop(ticks));
    }
};
struct DestroysSiblingComponent : Component {
    Component* victim = nullptr;
    // The victim is destroyed from within the flush itself, so the queue grows while it is being
    // worked through.
    void OnDestroy() override { GameObject::Destroy(victim); }
};

}  // namespace

TEST_F(CoreFixture, CallbacksDuringDestroyLeaveNothingBehind) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<AddsOnDisable>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<SpawnsChildOnDestroy>();
    int ticks = 0;
    GameObject* c = GameObject::Create("c");
    c->AddComponent<StartsRoutineOnDestroy>()->ticks = &ticks;
    GameObject* other = GameObject::Create("other");
    auto* victim = other->AddComponent<Probe>("victim");
    GameObject* d = GameObject::Create("d");
    d->AddComponent<DestroysSiblingComponent>()->victim = victim;
    // A normal frame first, so that the components have started before they are destroyed.
    Frame();

    for (GameObject* g : {a, b, c, d}) GameObject::Destroy(g);
    Frame();
    // Everything added by the callbacks went with its object; the victim went in the same frame.
    EXPECT_EQ(World::Get().ObjectCount(), 1u);
    EXPECT_EQ(World::Get().ComponentCount(), 1u);  // other's Transform
    EXPECT_EQ(other->GetComponent<Probe>(), nullptr);
    // The routine may have ticked when it was started; what counts is that two more frames do not
    // raise the number.
    int before = ticks;
    Frame();
    Frame();
    EXPECT_EQ(ticks, before);  // the routine started in OnDestroy was stopped with its component
}
