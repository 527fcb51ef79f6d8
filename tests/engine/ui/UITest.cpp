/*
 * Checks the interface layer from rectangle placement through touch dispatch to the draw commands
 * built from the tree. Input tests build canvases and elements, run a frame, then send scripted
 * touches and compare the calls that handlers wrote to a shared log, so both the receiver and the
 * order matter. Rendering tests build a draw list from the current tree and inspect its commands.
 * Canvas scaling and rich text parsing are called directly, without a running application. Several
 * tests change one setting at a time on the same tree and put it back before the next step.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "engine/art/ArtLibrary.h"
#include "engine/render/RenderModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;

namespace {

using uitest::MakeCanvas;
using uitest::Node;
using uitest::RT;

// Records every pointer event it receives, in order.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Must be set before the first event arrives, since Add writes through it unchecked. Several
    // recorders may share one log, which then shows the order across elements.
    std::vector<std::string>* log = nullptr;
    void Add(const char* what) { log->push_back(gameObject()->name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
};

}  // namespace

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    uitest::Harness h;
    GameObject* parent = Node("Parent", nullptr, {0, 0}, {400, 200});
    GameObject* child = Node("Child", parent->transform(), {0, 0}, {100, 50});
    RectTransform* rt = RT(child);
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, pos, size;
        Vector3 expectLocal;
        float w, h;
    };
    // The local position is the anchor point in the parent plus the anchored position. In the
    // third row the parent's top-right corner is (200, 100), and the inset of -5 gives (195, 95).
    // Size is added to the span between the anchors, so the stretched row is 400 - 20 = 380 wide.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {10, 20, 0}, 100, 50},
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {-200, -100, 0}, 100, 50},    // bottom-left corner
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, {195, 95, 0}, 100, 50},     // top-right, inset
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {0, 0, 0}, 380, 190},  // stretched with margins
    };
    // The same child serves every row, so all five inputs are set each time and nothing carries
    // over from the row before.
    for (const Case& c : cases) {
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.size);
        rt->SetAnchoredPosition(c.pos);
        EXPECT_EQ(rt->localPosition(), c.expectLocal);
        EXPECT_FLOAT_EQ(rt->rect().width, c.w);
        EXPECT_FLOAT_EQ(rt->rect().height, c.h);
    }
    // Offsets: stretched over the parent with 10 units off each side.
    rt->StretchToParent();
    rt->SetOffsetMin({10, 10});
    rt->SetOffsetMax({-10, -10});
    EXPECT_FLOAT_EQ(rt->rect().width, 380);
    // Corners start at the bottom-left and corner 2 is the top-right: -200 + 10 = -190 and 100 -
    // 10 = 90.
    auto corners = rt->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, -190);
    EXPECT_FLOAT_EQ(corners[2].y, 90);
    // The parent grows: the stretched child follows at once.
    RT(parent)->SetSizeDelta({600, 200});
    // Read with no frame in between: 600 less the two margins of 10.
    EXPECT_FLOAT_EQ(rt->rect().width, 580);
    // Setting the world position keeps it and derives the anchored position.
    RT(parent)->SetAnchoredPosition({100, 0});
    rt->SetPosition({50, 0, 0});
    // The parent's centre is now at x = 100, so world 50 lies 50 units to its left.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, -50);
    EXPECT_FLOAT_EQ(rt->position().x, 50);
}

TEST(CanvasScaler, MatchesWidthOrHeightFromTheDesignSize) {
    CanvasScaler s;
    // By default the width decides: 1080 / 1080 = 1. The wider screen below gives 1440 / 1080,
    // while its height alone would give 1.
    EXPECT_FLOAT_EQ(s.ComputeScale({1080, 1920}), 1);
    EXPECT_FLOAT_EQ(s.ComputeScale({540, 960}), 0.5f);
    EXPECT_NEAR(s.ComputeScale({1440, 1920}), 1440.0f / 1080, 1e-5);  // width
    s.matchWidthOrHeight = 1;
    EXPECT_NEAR(s.ComputeScale({1440, 1920}), 1, 1e-5);  // height
}

TEST(EventSystem, TapsGoToTheTopmostTargetBySortingThenHierarchy) {
    uitest::Harness h;
    std::vector<std::string> log;
    // Gives an element a recorder writing to the shared log. Under gets none on purpose, to show
    // where a hit without a handler goes.
    auto rec = [&](GameObject* go) { go->AddComponent<Recorder>()->log = &log; };
    // Low canvas: a wide panel with a button; high canvas: a small button over its right half.
    GameObject* low = MakeCanvas("Low", 0);
    GameObject* panel = Node("Panel", low->transform(), {0, 0}, {800, 400});
    panel->AddComponent<Image>();
    rec(panel);
    // Under spans x from -300 to -100 and Later from -250 to -50, so -160 hits both and -280 hits
    // Under alone.
    GameObject* under = Node("Under", panel->transform(), {-200, 0}, {200, 200});
    under->AddComponent<Image>();
    GameObject* later = Node("Later", panel->transform(), {-150, 0}, {200, 200});  // later sibling: on top of Under
    later->AddComponent<Image>();
    rec(later);
    GameObject* high = MakeCanvas("High", 5);
    GameObject* top = Node("Top", high->transform(), {200, 0}, {200, 200});
    top->AddComponent<Image>();
    rec(top);
    h.Frame();
    // Screen point of canvas point (x, y): origin at the screen centre (540, 960), scale 1.
    auto at = [](float x, float y) { return Vector2{540 + x, 960 + y}; };

    struct Case {
        const char* what;
        Vector2 p;
        std::vector<std::string> expect;
    };
    const Case cases[] = {
        {"higher canvas wins", at(200, 0), {"Top:down", "Top:up", "Top:click"}},
        {"later sibling wins", at(-160, 0), {"Later:down", "Later:up", "Later:click"}},
        {"hit without handler bubbles to the parent", at(-280, 0), {"Panel:down", "Panel:up", "Panel:click"}},
        {"nothing under the point", at(0, 500), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        h.Tap(c.p);
        EXPECT_EQ(log, c.expect);
    }

    // Raising the low canvas above the high one changes the winner.
    low->GetComponent<Canvas>()->sortingOrder = 10;
    log.clear();
    // The panel spans x from -400 to 400 and so also lies under Top's centre; only the sorting
    // order decides between them.
    h.Tap(at(200, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
    // Restored so that the next steps start with High on top again and test one cause each.
    low->GetComponent<Canvas>()->sortingOrder = 0;

    // A canvas group that blocks no raycasts, or a graphic that is no raycast target, lets touches through.
    high->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    log.clear();
    h.Tap(at(200, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
    high->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    top->GetComponent<Image>()->raycastTarget = false;
    log.clear();
    h.Tap(at(200, 0));
    EXPECT_EQ(log.front(), "Panel:down");
    // Made a target again, so that only the missing raycaster can explain the next miss.
    top->GetComponent<Image>()->raycastTarget = true;

    // A canvas without a raycaster receives nothing; an inactive element neither.
    GameObject::Destroy(high->GetComponent<GraphicRaycaster>());
    h.Frame();
    log.clear();
    h.Tap(at(200, 0));
    EXPECT_EQ(log.front(), "Panel:down");
    later->SetActive(false);
    log.clear();
    // With Later hidden the hit falls to Under, which has no handler, and bubbles up to Panel.
    h.Tap(at(-160, 0));
    EXPECT_EQ(log.front(), "Panel:down");
}

TEST(EventSystem, DragPastTheThresholdIsNoClickAndReleaseElsewhereIsNoClick) {
    uitest::Harness h;
    std::vector<std::string> log;
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* card = Node("Card", canvas->transform(), {0, 0}, {200, 300});
    card->AddComponent<Image>();
    card->AddComponent<Recorder>()->log = &log;
    h.Frame();
    // Four moves of 25 pixels. The first one both begins the drag and counts as a drag step, hence
    // one begin and four drags. The up comes before the end, and no click follows.
    h.Drag({540, 960}, {640, 960}, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"Card:down", "Card:begin", "Card:drag", "Card:drag", "Card:drag",
                                             "Card:drag", "Card:up", "Card:end"}));
    // Moves within the threshold stay a tap.
    log.clear();
    h.Drag({540, 960}, {545, 962}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"Card:down", "Card:up", "Card:click"}));
    // Released off the element: up, no click.
    log.clear();
    h.Queue(InputEvent::Type::PointerDown, {540, 960}, 1);
    // The card covers x 440 to 640 and y 810 to 1110, so the release misses it. The up still goes
    // to the element that took the press.
    h.Queue(InputEvent::Type::PointerUp, {100, 100}, 2);
    h.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Card:down", "Card:up"}));
    // A second touch while one is held is ignored.
    log.clear();
    h.Queue(InputEvent::Type::PointerDown, {540, 960}, 1);
    // This press arrives while the first is held and leaves no second down in the log; the single
    // release completes the click.
    h.Queue(InputEvent::Type::PointerDown, {540, 960}, 2);
    h.Queue(InputEvent::Type::PointerUp, {540, 960}, 3);
    h.Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Card:down", "Card:up", "Card:click"}));
}

TEST(Button, ClicksOnlyWhileInteractableAndTintsItsImage) {
    uitest::Harness h;
    GameObject* canvas = MakeCanvas("C", 0);
    GameObject* go = Node("btn", canvas->transform(), {0, 0}, {200, 100});
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    h.Frame();
    h.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // Pressed tint while held.
    h.Queue(InputEvent::Type::PointerDown, {540, 960});
    // Runs only the frame of the press, so the tint can be read while the touch is still held.
    h.Frame();
    EXPECT_EQ(go->GetComponent<Image>()->tint, button->colors.pressed);
    h.Queue(InputEvent::Type::PointerUp, {540, 960});
    h.Frame();
    // The release completes the held press as a click, which makes two with the earlier tap.
    EXPECT_EQ(clicks, 2);
    button->interactable = false;
    h.Tap({540, 960});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(go->GetComponent<Image>()->tint, button->colors.disabled);
    button->interactable = true;
    // The button's own flag is on again, so it is the group on its parent canvas that stops the
    // click.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    h.Tap({540, 960});
    EXPECT_EQ(clicks, 2);
}

TEST(EventSystem, BackKeyGoesToItsHandler) {
    uitest::Harness h;
    int backs = 0;
    // The handler refers to a local of this test but is held by the shared event system. The
    // harness destructor sets it to null, so no later test calls it.
    EventSystem::Get().SetBackKeyHandler([&] { ++backs; });
    h.Back();
    EXPECT_EQ(backs, 1);
}

TEST(Text, RichTextSubsetBecomesRuns) {
    const Color white{1, 1, 1, 1};
    struct Case {
        const char* in;
        std::vector<TextRun> out;
    };
    // Untagged text takes the base style passed below: white, size 30, not bold. Tags nest, so y
    // is both bold and size 50. A six-digit colour is opaque, while eight digits add alpha: hex 80
    // is 128, giving 128 / 255.
    const Case cases[] = {
        {"plain", {{"plain", white, 30, false}}},
        {"a<color=#FF0000>b</color>c",
         {{"a", white, 30, false}, {"b", {1, 0, 0, 1}, 30, false}, {"c", white, 30, false}}},
        {"<b>x<size=50>y</size></b>", {{"x", white, 30, true}, {"y", white, 50, true}}},
        {"<color=#00FF0080>g</color>", {{"g", {0, 1, 0, 128 / 255.0f}, 30, false}}},
        {"1 < 2 <i>k</i>", {{"1 < 2 <i>k</i>", white, 30, false}}},  // unknown tags stay text
        {"<b>open", {{"open", white, 30, true}}},                    // unclosed: to the end
        {"x</b>", {{"x</b>", white, 30, false}}},                    // unbalanced close stays text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Text::ParseRichText(c.in, white, 30, false), c.out);
    }
}

TEST(RenderList, InterfaceIsEmittedInSortingOrderWithGroupAlphaAndFill) {
    uitest::Harness h(540, 960);  // half the design size: scale 0.5
    // Created before the low canvas, so emitting in creation order would fail the checks below.
    GameObject* high = MakeCanvas("High", 3);
    GameObject* a = Node("A", high->transform(), {0, 0}, {100, 100});
    a->AddComponent<Image>()->color = {1, 0, 0, 1};
    GameObject* low = MakeCanvas("Low", 1);
    low->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* bar = Node("Bar", low->transform(), {0, 0}, {400, 40});
    auto* img = bar->AddComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillAmount = 0.25f;
    GameObject* label = Node("Label", low->transform(), {0, 100}, {400, 60});
    auto* text = label->AddComponent<Text>();
    text->text = "Hi";
    text->fontSize = 40;
    h.Frame();
    RenderList list;
    RenderModel::Build(list);
    ASSERT_EQ(list.ui.size(), 3u);
    // Low canvas first: the bar filled to a quarter from the left, at half alpha.
    const DrawCommand& q = list.ui[0];
    EXPECT_EQ(q.type, DrawCommand::Type::Quad);
    EXPECT_FLOAT_EQ(q.corners[0].x, 270 - 100);       // screen centre - 200 units * 0.5
    EXPECT_FLOAT_EQ(q.corners[1].x, 270 - 100 + 50);  // a quarter of 200 px
    // The texture range is cut along with the quad, so the fill reveals a quarter of the image
    // instead of squeezing all of it in.
    EXPECT_FLOAT_EQ(q.uv[1].x, 0.25f);
    EXPECT_FLOAT_EQ(q.color.a, 0.5f);
    EXPECT_EQ(list.ui[1].type, DrawCommand::Type::Text);
    // The font size follows the canvas scale: 40 * 0.5.
    EXPECT_FLOAT_EQ(list.ui[1].fontSize, 20);
    EXPECT_EQ(list.ui[1].text, "Hi");
    // Full alpha shows that the group on the low canvas does not dim another canvas.
    EXPECT_EQ(list.ui[2].color, (Color{1, 0, 0, 1}));  // the higher canvas last: drawn on top
    // A radial fill of a half makes a fan of four 45-degree pieces.
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillAmount = 0.5f;
    RenderModel::Build(list);
    // Four pieces plus the label and A make six. The list is reused, so this also shows that Build
    // replaces the three earlier commands instead of adding to them.
    EXPECT_EQ(list.ui.size(), 6u);
}

TEST(RenderList, ASlicedImageTakesItsSpritesBordersUnlessItsOwnAreSet) {
    uitest::Harness h(1080, 1920);
    // Registers a 64x64 white sprite with four different border values, so that swapping any two
    // of them would show in the comparison.
    art::ArtLibrary::Get().AddCatalogue("sliced_test", 1 << 20, [](art::ArtLibrary& library) {
        library.BeginSheet("SlicedTest/Frames")
            .Add("frame", 64, 64,
                 [](cairo_t* cr, double w, double h) {
                     cairo_rectangle(cr, 0, 0, w, h);
                     cairo_set_source_rgb(cr, 1, 1, 1);
                     cairo_fill(cr);
                 },
                 {20, 18, 22, 24});
    });
    GameObject* canvas = MakeCanvas("Frames", 1);
    auto* img = Node("Box", canvas->transform(), {0, 0}, {800, 600})->AddComponent<Image>();
    img->sprite = {"SlicedTest/Frames", "frame"};
    img->type = Image::Type::Sliced;
    h.Frame();
    RenderList list;
    RenderModel::Build(list);
    ASSERT_EQ(list.ui.size(), 1u);
    // Without borders of its own the frame keeps the sprite's corners, not a stretched sprite.
    EXPECT_EQ(list.ui[0].border, (Vector4{20, 18, 22, 24}));
    // Borders set on the image win over those of the sprite.
    img->border = {4, 4, 4, 4};
    RenderModel::Build(list);
    EXPECT_EQ(list.ui[0].border, (Vector4{4, 4, 4, 4}));
    // A plain image is never sliced.
    img->border = {};
    // The image's own border was cleared just above, so the sprite's would apply again if the type
    // did not rule it out.
    img->type = Image::Type::Simple;
    RenderModel::Build(list);
    EXPECT_EQ(list.ui[0].border, (Vector4{}));
}
