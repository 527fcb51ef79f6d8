/*
 * Checks that JSON served from a resource override becomes a live tree of game objects, and that
 * broken templates fail with a message saying where. Both tests put their JSON under a path with
 * Resources::SetOverride and let Template load it by that path. Spinner plays the part of a
 * component registered from outside the engine; its Awake records what it could see, which tells
 * when waking happens.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/template/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;

namespace {

// A game component with one field, registered as games do.
struct Spinner : CloneableComponent<Spinner> {
    // Starts at 0, so the 2.5 read by the test can only come from the template.
    float speed = 0;
    int awakeCalls = 0;
    bool childFoundAtAwake = false;
    // Find takes names relative to this object, so the lookup works only while Spinner sits on the
    // root of kPanel and the names there stay as they are.
    void Awake() override {
        ++awakeCalls;
        childFoundAtAwake = transform()->Find("Content/btnClose") != nullptr;
    }
};

// Both tests call this, so when they run in one process the registry has to accept the same name
// twice. The map key is the JSON field name, and the reader reports a bad value through e.
void RegisterSpinner() {
    ComponentRegistry::Register<Spinner>("Spinner", {{"speed", [](Spinner& s, const nlohmann::json& v, std::string& e) {
                                                          return TemplateFields::Read(v, s.speed, e);
                                                      }}});
}

// The root stretches over its parent, btnClose hangs from the top right corner of a fixed 600 by
// 400 box, Title starts inactive and Pivot3D asks for a plain Transform. The first test depends on
// these names and numbers.
const char* kPanel = R"({
  "name": "Panel",
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "CanvasGroup", "alpha": 0.5},
    {"type": "Spinner", "speed": 2.5}
  ],
  "children": [
    {"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [600, 400]}],
     "children": [
       {"name": "btnClose", "components": [
          {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-50, -50], "sizeDelta": [80, 80]},
          {"type": "Image", "color": "#FF000080", "sprite": {"sheet": "UI/Common", "name": "close"}, "imageType": "Sliced"},
          {"type": "Button"}]},
       {"name": "Title", "active": false, "components": [{"type": "Text", "text": "Hello", "fontSize": 48, "alignment": "UpperLeft"}]}
     ]},
    {"name": "Pivot3D", "components": [{"type": "Transform", "localPosition": [1, 2, 3]}]}
  ]
})";

}  // namespace

TEST(Template, InstantiatesTheTreeWithComponentsAndFields) {
    uitest::Harness h;
    RegisterSpinner();
    Resources::SetOverride("UIPrefab/TestPanel", kPanel);
    GameObject* parent = GameObject::Create("Root", nullptr, std::make_unique<RectTransform>());
    static_cast<RectTransform*>(parent->transform())->SetSizeDelta({1080, 1920});
    GameObject* go = Template::Instantiate("UIPrefab/TestPanel", parent->transform());
    ASSERT_NE(go, nullptr);
    auto* spinner = go->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FLOAT_EQ(spinner->speed, 2.5f);
    EXPECT_EQ(spinner->awakeCalls, 1);
    EXPECT_TRUE(spinner->childFoundAtAwake);  // the whole tree exists before components wake
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(go->transform())->rect().width, 1080);  // stretched over the parent
    Transform* btn = go->transform()->Find("Content/btnClose");
    ASSERT_NE(btn, nullptr);
    auto* img = btn->gameObject()->GetComponent<Image>();
    EXPECT_EQ(img->sprite, (SpriteRef{"UI/Common", "close"}));
    EXPECT_EQ(img->type, Image::Type::Sliced);
    // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(img->color.a, 128 / 255.0f, 1e-6);
    EXPECT_NE(btn->gameObject()->GetComponent<Button>(), nullptr);
    EXPECT_FLOAT_EQ(btn->localPosition().x, 300 - 50);  // top-right anchor of a 600-wide parent, inset 50
    Transform* title = go->transform()->Find("Content/Title");
    EXPECT_FALSE(title->gameObject()->activeSelf());
    EXPECT_EQ(title->gameObject()->GetComponent<Text>()->alignment, Text::Anchor::UpperLeft);
    Transform* pivot = go->transform()->Find("Pivot3D");
    // A node that lists "Transform" doesn't become a RectTransform, even under a parent that has
    // one.
    EXPECT_EQ(dynamic_cast<RectTransform*>(pivot), nullptr);
    EXPECT_EQ(pivot->localPosition(), (Vector3{1, 2, 3}));
    // A second instance is a separate tree; the template was cached.
    GameObject* again = Template::Instantiate("UIPrefab/TestPanel");
    EXPECT_NE(again, go);
    EXPECT_EQ(Template::Load("UIPrefab/TestPanel"), Template::Load("UIPrefab/TestPanel"));
}

// Each message is the beginning of what must follow the template's path in the log, so a case can
// stop early, as "expected one of" does before the list of names. Text that can't be parsed has no
// node to name, and only the path locates it.
TEST(Template, ErrorsNameTheFileAndTheNodePath) {
    uitest::Harness h;
    RegisterSpinner();
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Sparkle"}]}]})",
         "node \"A/B\": unknown component \"Sparkle\""},
        {R"({"name": "A", "children": [{"name": "B", "children": [{"name": "C", "components": [{"type": "Image", "colr": "#FFFFFF"}]}]}]})",
         "node \"A/B/C\": Image: unknown field \"colr\""},
        {R"({"name": "A", "components": [{"type": "Image", "color": "red"}]})",
         "node \"A\": Image: field \"color\": expected a colour"},
        {R"({"name": "A", "components": [{"type": "Spinner", "speed": "fast"}]})",
         "node \"A\": Spinner: field \"speed\": expected a number"},
        {R"({"name": "A", "components": [{"type": "Text", "alignment": "Middle"}]})",
         "node \"A\": Text: field \"alignment\": expected one of"},
        {R"({"name": "A", "kids": []})", "node \"A\": unknown key \"kids\""},
        {R"({"name": "A", "children": [{"components": []}]})", "node \"A\": needs a \"name\" text"},
        {R"({"name": "A", )", "not valid JSON"},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Templates are cached by path, so each case gets its own, from Broken0 to Broken7.
        std::string path = "UIPrefab/Broken" + std::to_string(i++);
        Resources::SetOverride(path, c.json);
        // Made anew in each pass, so a message from an earlier case can't satisfy this one.
        LogCapture capture;
        EXPECT_EQ(Template::Instantiate(path), nullptr);
        EXPECT_TRUE(capture.Contains("Template " + path + ": " + c.message)) << capture.Text();
    }
    LogCapture capture;
    EXPECT_EQ(Template::Load("UIPrefab/NoSuchPanel"), nullptr);
    EXPECT_TRUE(capture.Contains("Template UIPrefab/NoSuchPanel: not found")) << capture.Text();
}
