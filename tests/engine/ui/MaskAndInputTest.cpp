// Masks cutting their children in the render list and in hit testing, and the
// input field driven by taps, typed text and editing keys through the event system.
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/art/ArtLibrary.h"
#include "engine/render/RenderModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIGraphics.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::Node;
using uitest::Screen;

namespace {

// A round sprite: opaque inside the inscribed circle, clear in the corners.
SpriteRef RoundSprite() {
    art::ArtLibrary::Get().AddCatalogue("mask_test", 1 << 20, [](art::ArtLibrary& library) {
        library.BeginSheet("MaskTest/Shapes").Add("disc", 64, 64, [](cairo_t* cr, double w, double h) {
            cairo_arc(cr, w / 2, h / 2, w / 2, 0, 6.2832);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
        });
    });
    return {"MaskTest/Shapes", "disc"};
}

// A button under the whole canvas and a masked button filling far more than its mask.
struct Masked {
    GameObject* canvas = MakeCanvas();
    int back = 0, child = 0;
    GameObject* mask = nullptr;
    Masked() {
        GameObject* under = Node("Under", canvas->transform(), {0, 0}, {1000, 1000}, true);
        under->AddComponent<Button>()->onClick.AddListener([this] { ++back; });
        mask = Node("Mask", canvas->transform(), {0, 0}, {200, 200}, true);
        mask->GetComponent<Image>()->raycastTarget = false;  // touches outside the child go on down
        mask->AddComponent<Mask>();
        GameObject* inner = Node("Inner", mask->transform(), {0, 0}, {800, 800}, true);
        inner->AddComponent<Button>()->onClick.AddListener([this] { ++child; });
    }
};

}  // namespace

TEST(Mask, TouchesReachAMaskedChildOnlyInsideTheMaskShape) {
    struct Case {
        const char* name;
        bool round;
        Vector2 at;
        int child, back;
    };
    const Case cases[] = {
        {"rect: inside", false, Screen(0, 0), 1, 0},
        {"rect: outside the mask, over the child", false, Screen(300, 0), 0, 1},
        {"round: centre", true, Screen(0, 0), 1, 0},
        {"round: a corner of its rectangle", true, Screen(92, 92), 0, 1},
        {"round: inside the disc near its edge", true, Screen(0, 95), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::Harness h;
        Masked m;
        if (c.round) m.mask->GetComponent<Image>()->sprite = RoundSprite();
        h.Frame();
        h.Tap(c.at);
        EXPECT_EQ(m.child, c.child);
        EXPECT_EQ(m.back, c.back);
    }
}

TEST(Mask, ChildrenAreDrawnBetweenTheMaskAndItsEnd) {
    uitest::Harness h;
    Masked m;
    h.Frame();
    RenderList list;
    RenderModel::Build(list);
    using T = DrawCommand::Type;
    auto types = [&] {
        std::vector<T> out;
        for (const DrawCommand& d : list.ui) out.push_back(d.type);
        return out;
    };
    // A rectangle: the mask's graphic, a clip to its screen rectangle around the child.
    ASSERT_EQ(types(), (std::vector<T>{T::Quad, T::Quad, T::PushClip, T::Quad, T::PopClip}));
    EXPECT_EQ(list.ui[2].rect, (Rect{440, 860, 200, 200}));
    // A sprite with its graphic hidden: only the shape, pushed and popped around the child.
    m.mask->GetComponent<Image>()->sprite = RoundSprite();
    m.mask->GetComponent<Mask>()->showMaskGraphic = false;
    RenderModel::Build(list);
    ASSERT_EQ(types(), (std::vector<T>{T::Quad, T::PushMask, T::Quad, T::PopMask}));
    EXPECT_EQ(list.ui[1].sprite, RoundSprite());
    EXPECT_EQ(list.ui[1].corners[0], list.ui[3].corners[0]);
    // A nested mask opens and closes inside the outer one.
    GameObject* inner = m.mask->transform()->Find("Inner")->gameObject();
    inner->AddComponent<Mask>();
    Node("Leaf", inner->transform(), {0, 0}, {50, 50}, true);
    RenderModel::Build(list);
    EXPECT_EQ(types(), (std::vector<T>{T::Quad, T::PushMask, T::Quad, T::PushClip, T::Quad, T::PopClip, T::PopMask}));
}

namespace {
struct Field {
    // Declared before the harness: the scene's teardown ends the edit, which reports here.
    std::vector<std::string> changed, ended, submitted;
    uitest::Harness h;
    GameObject* canvas = MakeCanvas();
    InputField* field = nullptr;
    Text* text = nullptr;
    Field() {
        GameObject* go = Node("Input", canvas->transform(), {0, 200}, {600, 100}, true);
        GameObject* label = Node("Text", go->transform(), {0, 0}, {600, 100});
        text = label->AddComponent<Text>();
        text->alignment = Text::Anchor::MiddleLeft;
        Node("Placeholder", go->transform(), {0, 0}, {600, 100})->AddComponent<Text>()->text = "Name";
        Node("Elsewhere", canvas->transform(), {0, -400}, {200, 100}, true);
        field = go->AddComponent<InputField>();
        field->characterLimit = 8;
        field->onValueChanged.AddListener([this](const std::string& s) { changed.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        field->onSubmit.AddListener([this](const std::string& s) { submitted.push_back(s); });
        h.Frame();
    }
    bool PlaceholderShown() { return field->transform()->Find("Placeholder")->gameObject()->activeSelf(); }
    Transform* Caret() { return text->transform()->Find("Caret"); }
};
}  // namespace

TEST(InputField, TypingEditsAtTheCaretWithinTheLimitOnlyWhileSelected) {
    Field f;
    f.h.Type("ignored");  // not selected yet
    EXPECT_EQ(f.field->text(), "");
    EXPECT_TRUE(f.PlaceholderShown());
    f.h.Tap(Screen(0, 200));
    ASSERT_TRUE(f.field->isFocused());
    f.h.Type("héllo wörld");  // cut to 8 characters, multi-byte ones counted once
    EXPECT_EQ(f.field->text(), "héllo wö");
    EXPECT_FALSE(f.PlaceholderShown());
    EXPECT_EQ(f.text->text, "héllo wö");
    f.h.Type("x");  // full
    f.h.Key(KeyCode::Backspace);
    f.h.Key(KeyCode::Backspace);
    f.h.Key(KeyCode::Home);
    f.h.Key(KeyCode::Right);
    f.h.Key(KeyCode::Delete);  // the é
    f.h.Type("\n<b>");         // control characters never go in; tags stay literal
    EXPECT_EQ(f.field->text(), "h<b>llo ");
    EXPECT_FALSE(f.text->richText);
    EXPECT_EQ(f.field->caretPosition(), 4);
    EXPECT_EQ(f.changed, (std::vector<std::string>{"héllo wö", "héllo w", "héllo ", "hllo ", "h<b>llo "}));
    ASSERT_NE(f.Caret(), nullptr);
    EXPECT_TRUE(f.Caret()->gameObject()->activeSelf());
    // Left-aligned: four characters of 0.55 em from the left edge.
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(f.Caret())->anchoredPosition().x, 4 * 36 * 0.55f);
    EXPECT_TRUE(f.ended.empty());
}

TEST(InputField, ReturnSubmitsAndATouchElsewhereEndsEditingOnce) {
    Field f;
    f.h.Tap(Screen(0, 200));
    f.h.Type("abc");
    f.h.Key(KeyCode::Return);
    EXPECT_EQ(f.submitted, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(f.ended, (std::vector<std::string>{"abc"}));
    EXPECT_FALSE(f.field->isFocused());
    f.h.Frame();
    EXPECT_FALSE(f.Caret()->gameObject()->activeSelf());
    f.h.Type("d");  // no longer selected
    EXPECT_EQ(f.field->text(), "abc");

    f.h.Tap(Screen(0, 200));
    f.h.Key(KeyCode::Backspace);
    f.h.Tap(Screen(0, -400));
    EXPECT_EQ(f.ended, (std::vector<std::string>{"abc", "ab"}));
    EXPECT_EQ(f.submitted.size(), 1u);
    EXPECT_FALSE(f.field->isFocused());
    EXPECT_EQ(EventSystem::Get().currentSelectedGameObject(), nullptr);
    // Hidden while editing: the edit ends too.
    f.h.Tap(Screen(0, 200));
    f.field->gameObject()->SetActive(false);
    EXPECT_EQ(f.ended, (std::vector<std::string>{"abc", "ab", "ab"}));
    EXPECT_EQ(EventSystem::Get().currentSelectedGameObject(), nullptr);
}
