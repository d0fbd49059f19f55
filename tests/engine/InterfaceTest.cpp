/*
 * Builds small user interfaces in a world and checks their layout, hit testing, button presses,
 * sliders, tweens and loading from scene data. Rectangles are computed from anchors, pivot,
 * offset, size and scale up to the canvas, and hit testing uses them to find the topmost element
 * under a point. Input reaches the widgets when the world is stepped, so a tap takes separate
 * frames for down and up. A button or slider calls an operation by name on a target object, here a
 * panel that keeps count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ClassRegistry.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Interface.h"
#include "engine/Log.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine/UiRect.h"
#include "engine/World.h"

using namespace eng;

namespace {

// A behaviour that publishes two operations and counts their calls.
struct Panel : Behaviour {
    // The counter and the list let a test tell apart no call, one call and repeated calls, and
    // keep the slider's values in order.
    int yes = 0;
    std::vector<float> volumes;
    void YesButton() { ++yes; }
    void SetSoundVolume(float value) { volumes.push_back(value); }
    // The bindings below name these operations as strings; a name that no behaviour publishes is
    // reported as an error when the button is clicked.
    EQ_OPERATIONS(Panel, YesButton, SetSoundVolume)
};

// The canvas object and the menu exist before any widget, and the world is declared first because
// the other members live in it.
struct Widgets : testing::Test {
    World world;
    SceneObject& ui = world.create("UI");
    Canvas& canvas = ui.add<Canvas>();
    SceneObject& panelObject = world.create("Menu");
    Panel& panel = panelObject.add<Panel>();

    Widgets() {
        // At this screen size one canvas unit is one pixel, so the tests can give tap positions
        // straight from the widget offsets.
        world.input().setScreen(1920, 1080, 160);
        log::clearCaptured();
    }

    // A widget centred on the canvas at offset pos, size in canvas units.
    UiRect& widget(const std::string& name, Vec2 pos = {}, Vec2 size = {100, 100}, SceneObject* parent = nullptr) {
        // Siblings created later lie on top, so the order in which a test makes its widgets
        // decides which one takes a tap.
        SceneObject& o = world.create(name, parent ? parent : &ui);
        UiRect& r = o.add<UiRect>();
        r.anchoredPosition = pos;
        r.sizeDelta = size;
        return r;
    }
    Image& image(const std::string& name, Vec2 pos = {}, Vec2 size = {100, 100}, SceneObject* parent = nullptr) {
        return widget(name, pos, size, parent).object().add<Image>();
    }
    Button& button(const std::string& name, Vec2 pos = {}, std::string operation = "YesButton") {
        SceneObject& o = image(name, pos).object();
        Button& b = o.add<Button>();
        // A button is an image with a Button beside it on the same object: the image gives it
        // something to hit, and the binding points at the menu's panel unless a test changes it.
        b.onClick = {&panelObject, std::move(operation)};
        return b;
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.step(Time::kFixedStep);
    }
    void tap(Vec2 down, Vec2 up) {
        world.input().touchDown(3, down);
        // The press gets its own frame before the release is sent.
        frames();
        if (!(up == down)) world.input().touchMove(3, up);
        world.input().touchUp(3, up);
        // One frame handles the release and the next clears the ended touch, so the following tap
        // can use the same finger number.
        frames(2);
    }
};

constexpr Vec2 kCentre{960, 540};

TEST_F(Widgets, RectanglesFollowAnchorsPivotOffsetSizeAndScale) {
    // Position and size are in canvas units, the expected rectangle in screen pixels with the
    // origin at the bottom left.
    struct Case {
        const char* what;
        int screenWidth, screenHeight;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec3 scale;
        Rect expected;
    };
    // The size is added to the span between the anchors: stretched over 1920 with -40 leaves 1880,
    // from 20 to 1900. On the half-size screen a unit is 540 / 1080 = 0.5 pixel, so 100 units
    // around x = 480 run from 455 to 505. A negative scale mirrors the widget, yet the rectangle
    // still has its smaller corner as min.
    const Case cases[] = {
        {"centred", 1920, 1080, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {100, 100}, {1, 1, 1}, {{910, 490}, {1010, 590}}},
        {"stretched with margins", 1920, 1080, {0, 0}, {1, 1}, {.5f, .5f}, {}, {-40, -20}, {1, 1, 1}, {{20, 10}, {1900, 1070}}},
        {"bottom-left corner", 1920, 1080, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 50}, {1, 1, 1}, {{10, 20}, {210, 70}}},
        {"top-right corner", 1920, 1080, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {1, 1, 1}, {{1810, 970}, {1910, 1070}}},
        {"scaled about a corner pivot", 1920, 1080, {0, 0}, {0, 0}, {0, 0}, {}, {100, 100}, {2, .5f, 1}, {{0, 0}, {200, 50}}},
        {"scaled about the centre", 1920, 1080, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {100, 100}, {2, 2, 1}, {{860, 440}, {1060, 640}}},
        {"mirrored", 1920, 1080, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {100, 100}, {-1, 1, 1}, {{910, 490}, {1010, 590}}},
        {"half-size screen halves units", 960, 540, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {100, 100}, {1, 1, 1}, {{455, 245}, {505, 295}}},
        {"wide screen keeps the right edge", 2340, 1080, {1, .5f}, {1, .5f}, {1, .5f}, {}, {100, 100}, {1, 1, 1}, {{2240, 490}, {2340, 590}}},
        {"scale 0 is nothing", 1920, 1080, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {100, 100}, {0, 0, 0}, {{960, 540}, {960, 540}}},
    };
    // One widget serves the whole table; each round sets every field the layout tests vary, so
    // nothing carries over from the case before.
    UiRect& r = widget("W");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.input().setScreen(c.screenWidth, c.screenHeight, 160);
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.sizeDelta = c.size;
        r.transform().setLocalScale(c.scale);
        const Rect got = r.screenRect();
        EXPECT_FLOAT_EQ(got.min.x, c.expected.min.x);
        EXPECT_FLOAT_EQ(got.min.y, c.expected.min.y);
        EXPECT_FLOAT_EQ(got.max.x, c.expected.max.x);
        EXPECT_FLOAT_EQ(got.max.y, c.expected.max.y);
    }
}

TEST_F(Widgets, ChildrenLayOutInTheirParentAndScaleWithIt) {
    // The panel covers 910 to 1010 across and 490 to 590 up.
    UiRect& panelRect = widget("Panel");
    SceneObject& plain = world.create("Group", &panelRect.object());  // no rectangle: passes its parent's on
    UiRect& child = widget("Close", {-5, 0}, {20, 20}, &plain);
    // The child hangs by its top-right corner from the panel's: 1010 - 5 = 1005 is its right edge
    // and 590 its top, and 20 units back give 985 and 570.
    child.anchorMin = child.anchorMax = child.pivot = {1, 1};
    EXPECT_EQ(child.screenRect().min, (Vec2{985, 570}));
    EXPECT_EQ(child.screenRect().max, (Vec2{1005, 590}));

    // Panels open by growing: the child's place and size scale about the panel's pivot.
    panelRect.transform().setLocalScale({3, 3, 1});
    // Distances from the panel's centre at 960, 540 triple: the left edge goes from 25 to 75 units
    // out, which is 1035, and the bottom from 30 to 90, which is 630.
    EXPECT_EQ(child.screenRect().min, (Vec2{1035, 630}));
    EXPECT_EQ(child.screenRect().max, (Vec2{1095, 690}));
    // The canvas is found through the parent without a rectangle too.
    EXPECT_EQ(child.canvas(), &canvas);

    SceneObject& loose = world.create("Loose");
    EXPECT_EQ(loose.add<UiRect>().screenRect().size(), (Vec2{})) << "not on a canvas";
}

TEST_F(Widgets, CanvasKeepsTheReferenceHeight) {
    world.input().setScreen(1440, 1080, 160);
    // The height equals the reference of 1080, so the scale is 1 and a narrower screen just makes
    // the canvas narrower.
    EXPECT_EQ(canvas.size(), (Vec2{1440, 1080}));
    world.input().setScreen(2880, 1620, 160);
    // 1620 / 1080 = 1.5, and the width in units is 2880 / 1.5 = 1920.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.5f);
    EXPECT_EQ(canvas.size(), (Vec2{1920, 1080}));
}

TEST_F(Widgets, PressNeedsDownAndUpOnTheSameButton) {
    button("Yes", {-200, 0});
    // No is there to receive a release that began on Yes. It has no operation, and no case presses
    // it from start to finish.
    button("No", {200, 0}, "");
    struct Case {
        const char* what;
        Vec2 down, up;
        int presses;
    };
    // Yes covers 710 to 810 across and 490 to 590 up. A press counts when both ends of the touch
    // are inside, wherever the finger went down within the button; one end outside is enough to
    // lose it.
    const Case cases[] = {
        {"down and up on it", {760, 540}, {760, 540}, 1},
        {"moved but released over it", {730, 520}, {790, 560}, 1},
        {"released over another button", {760, 540}, {1160, 540}, 0},
        {"released off it", {760, 540}, {760, 900}, 0},
        {"went down elsewhere", {760, 900}, {760, 540}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel.yes = 0;
        tap(c.down, c.up);
        EXPECT_EQ(panel.yes, c.presses);
    }

    panel.yes = 0;
    // The finger goes down on the button and is then cancelled in place, so a press here could
    // only come from treating the cancel as a release.
    world.input().touchDown(1, {760, 540});
    frames();
    world.input().touchCancel(1);
    frames(2);
    EXPECT_EQ(panel.yes, 0) << "a cancelled touch presses nothing";

    // The mouse has to be over the button before it goes down, and it presses by the same rule as
    // a finger.
    world.input().mouseMove({760, 540});
    world.input().mouseButton(0, true);
    frames();
    EXPECT_EQ(panel.yes, 0) << "pressed on release, not on the way down";
    world.input().mouseButton(0, false);
    frames();
    EXPECT_EQ(panel.yes, 1);
}

TEST_F(Widgets, TheTopmostElementTakesTheTap) {
    Button& back = button("Back");
    // Front covers 960 to 1060 and Back 910 to 1010, so x = 1000 is on both and x = 930 on Back
    // alone.
    Button& front = button("Front", {50, 0}, "Missing");
    // Clearing the binding replaces the unknown operation, so the tap is swallowed quietly instead
    // of logging an error.
    front.onClick = {};  // unbound, but still on top
    tap({1000, 540}, {1000, 540});
    EXPECT_EQ(panel.yes, 0) << "the later sibling is on top";
    tap({930, 540}, {930, 540});
    EXPECT_EQ(panel.yes, 1) << "outside the front button the back one is reached";

    // A plain image has no button to press, but it still stops the tap from reaching the one
    // beneath.
    Image& cover = image("Cover");
    tap({930, 540}, {930, 540});
    EXPECT_EQ(panel.yes, 1) << "a raycast-target image on top hides the button";
    cover.raycastTarget = false;
    tap({930, 540}, {930, 540});
    EXPECT_EQ(panel.yes, 2);

    // A label on the button passes the tap to it.
    image("Label", {}, {40, 20}, &back.object());
    // Front starts at the centre of the screen, where the checks below look, so it is put away
    // first.
    front.object().setActive(false);
    tap({940, 540}, {940, 540});
    EXPECT_EQ(panel.yes, 3);

    // A canvas with a higher sort order is on top of one created later.
    SceneObject& overlay = world.create("Overlay");
    overlay.add<Canvas>();
    image("Veil", {}, {100, 100}, &overlay);
    // With equal sort orders the canvas created later is on top.
    EXPECT_EQ(world.ui().elementAt(kCentre), overlay.find("Veil"));
    canvas.sortOrder = 1;
    // The answer is the topmost graphic itself, the label, and not the button that would receive
    // its tap.
    EXPECT_EQ(world.ui().elementAt(kCentre), back.object().find("Label"));

    back.interactable = false;
    // The overlay is put away and the order restored, so that the missing press can be due to
    // nothing but the interactable flag.
    canvas.sortOrder = 0;
    overlay.setActive(false);
    tap(kCentre, kCentre);
    EXPECT_EQ(panel.yes, 3) << "a button that is not interactable ignores taps";
}

TEST_F(Widgets, PointerOverCountsActiveEnabledTargetsOnly) {
    struct Case {
        const char* what;
        // Each case changes a picture that holds an image and a text on the same rectangle. Either
        // one is enough to count as under the pointer, so a case that expects nothing has to rule
        // out both.
        void (*setUp)(Image& image, Text& text);
        bool over;
    };
    const Case cases[] = {
        {"an image", [](Image&, Text&) {}, true},
        {"a text", [](Image& i, Text&) { i.enabled = false; }, true},
        {"a disabled image", [](Image& i, Text& t) { i.enabled = false, t.enabled = false; }, false},
        {"not a raycast target", [](Image& i, Text& t) { i.raycastTarget = false, t.raycastTarget = false; }, false},
        {"an inactive object", [](Image& i, Text&) { i.object().setActive(false); }, false},
        {"an inactive canvas", [](Image& i, Text&) { i.object().parent()->setActive(false); }, false},
        {"scaled to nothing", [](Image& i, Text&) { i.transform().setLocalScale({}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image& i = image("Picture");
        Text& t = i.object().add<Text>();
        c.setUp(i, t);
        EXPECT_EQ(world.ui().pointerOverElement(kCentre), c.over);
        // This point is outside the picture in every case, so the answer must be no even when the
        // picture counts.
        EXPECT_FALSE(world.ui().pointerOverElement({10, 10}));
        // One case switches off the canvas object itself, which would make the cases after it
        // fail.
        ui.setActive(true);
        world.destroy(i.object());
        // The destroyed picture goes with this step; left in place, it could answer for the next
        // one.
        frames();
    }
}

TEST_F(Widgets, ButtonsCallTheFirstBehaviourThatKnowsTheOperation) {
    struct Silent : Behaviour {};
    SceneObject& options = world.create("Options");
    // This behaviour publishes nothing and comes first, so the search has to move past it to the
    // panel behind.
    options.add<Silent>();
    Panel& second = options.add<Panel>();
    Panel& third = options.add<Panel>();
    Button& toOptions = button("ToOptions");
    toOptions.onClick.target = &options;
    // click() runs the binding directly, without input or layout. An empty string means success or
    // nothing to do; otherwise it is the reason for the failure.
    EXPECT_EQ(toOptions.click(), "");
    EXPECT_EQ(second.yes, 1);
    // The search ends at the first behaviour that has the operation, so a second panel on the same
    // object is not called.
    EXPECT_EQ(third.yes, 0);

    Button& yes = button("Yes");

    Button& wrong = button("Wrong", {}, "Bogus");
    EXPECT_EQ(wrong.click(), "Button '/UI/Wrong': no behaviour on '/Menu' has an operation 'Bogus'");
    // The same message is also logged, for callers that ignore the returned text.
    EXPECT_TRUE(log::contains("Button '/UI/Wrong': no behaviour on '/Menu' has an operation 'Bogus'", LogLevel::Error));

    world.destroy(panelObject);
    frames();
    // A destroyed target is told apart from one never set: the binding notices that its object is
    // gone and does not follow a dead pointer.
    EXPECT_EQ(yes.click(), "Button '/UI/Yes': the target object of operation 'YesButton' no longer exists");
    yes.onClick = {nullptr, "YesButton"};
    EXPECT_EQ(yes.click(), "Button '/UI/Yes': no target object for operation 'YesButton'");
    // With neither a target nor an operation the button counts as unbound, which is not an error.
    yes.onClick = {};
    EXPECT_EQ(yes.click(), "") << "an unbound button does nothing";
}

TEST_F(Widgets, PressPointSaysWhereToTapOrWhyAButtonCannotBePressed) {
    Button& yes = button("Yes");
    // The point is in screen pixels, so it can be passed to the input as it is.
    const PressPoint at = world.ui().pressPoint(yes);
    ASSERT_TRUE(at.reachable);
    world.input().touchDown(1, at.point);
    world.step(Time::kFixedStep);
    world.input().touchUp(1, at.point);
    world.step(Time::kFixedStep);
    EXPECT_EQ(panel.yes, 1) << "a tap at the press point presses the button";

    struct Case {
        const char* what;
        void (*setUp)(Button&);
        const char* reason;
    };
    // Each case spoils one thing, so the reason has to name exactly that. For the last, 2000 units
    // right of the centre is x = 2960, beyond the screen's 1920.
    const Case cases[] = {
        {"inactive", [](Button& b) { b.object().setActive(false); }, "Button '/UI/Yes' is not active"},
        {"not interactable", [](Button& b) { b.interactable = false; }, "Button '/UI/Yes' is not interactable"},
        {"closed panel", [](Button& b) { b.transform().setLocalScale({}); }, "Button '/UI/Yes' has no area on screen"},
        {"off screen", [](Button& b) { b.object().get<UiRect>()->anchoredPosition = {2000, 0}; }, "Button '/UI/Yes' is off screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp(yes);
        const PressPoint r = world.ui().pressPoint(yes);
        EXPECT_FALSE(r.reachable);
        EXPECT_EQ(r.reason, c.reason);
        // Everything the cases may have spoiled is put back, whichever case ran, so the next one
        // starts from a button that can be pressed.
        yes.object().setActive(true);
        yes.interactable = true;
        yes.transform().setLocalScale({1, 1, 1});
        yes.object().get<UiRect>()->anchoredPosition = {};
    }
    // The cover has the button's place and size and was created later, so no point of the button
    // is left free.
    image("Cover");
    EXPECT_EQ(world.ui().pressPoint(yes).reason, "Button '/UI/Yes' is covered by '/UI/Cover'");
    // Still the one press from the tap above: asking for the press point does not press anything.
    EXPECT_EQ(panel.yes, 1);
}

TEST_F(Widgets, SliderFollowsTheDragAndReportsEachChange) {
    SceneObject& o = widget("Volume", {}, {200, 20}).object();  // x from 860 to 1060
    Slider& slider = o.add<Slider>();
    slider.minValue = -80;
    slider.maxValue = 0;
    // The operation takes a float, so the slider's new value is passed along with the call.
    slider.onValueChanged = {&panelObject, "SetSoundVolume"};

    // A quarter of the way along: (910 - 860) / 200 = 0.25, and -80 + 0.25 * 80 = -60.
    world.input().touchDown(2, {910, 540});
    frames();
    // The drag stays with the slider after the finger leaves it, and the position is held to the
    // right end, which gives 0.
    world.input().touchMove(2, {1100, 600});  // past the right end, off the slider
    frames();
    // Further right is still 0, so the list gets no third entry from this move.
    world.input().touchMove(2, {1200, 600});
    frames();
    world.input().touchUp(2, {1200, 600});
    frames(2);
    EXPECT_EQ(panel.volumes, (std::vector<float>{-60, 0}));

    // -200 is held to the minimum of -80 and reported once; setting -80 again changes nothing and
    // is not reported.
    slider.setValue(-200);
    slider.setValue(-80);
    EXPECT_EQ(slider.value, -80);
    EXPECT_EQ(panel.volumes.back(), -80);
    EXPECT_EQ(panel.volumes.size(), 3u) << "no call when the value stays";
}

TEST_F(Widgets, TweensFadeImagesAndMoveRectangles) {
    Image& curtain = image("Logo");
    tween::fade(curtain, 0, 1.0f);
    frames(30);
    // Thirty frames are half of the one-second fade. The progress passes through the easing curve,
    // so the expected alpha is computed from it and not assumed to be one half.
    EXPECT_NEAR(curtain.color.a, 1 - Tweens::ease(0.5f), 1e-4);
    frames(30);
    EXPECT_FLOAT_EQ(curtain.color.a, 0);

    tween::color(curtain, {1, 0, 0, 1}, 0.5f);
    frames(30);
    // A finished tween lands exactly on its target, so no tolerance is needed; the alpha also
    // returns from 0 to 1 on the way.
    EXPECT_EQ(curtain.color, (Color{1, 0, 0, 1}));

    UiRect& side = *curtain.object().get<UiRect>();
    tween::anchoredPosition(side, {75, 0}, 1.0f);
    frames(60);
    EXPECT_EQ(side.anchoredPosition, (Vec2{75, 0}));
    // The image is 100 wide, so its left edge is 960 + 75 - 50 = 985.
    EXPECT_FLOAT_EQ(side.screenRect().min.x, 985);
}

// Scene files name the widget classes and set their fields, bindings included.
TEST_F(Widgets, SceneFilesCanAuthorWidgets) {
    // Field reading hands object references to this context as paths. Here the objects already
    // exist, so each path is resolved at once.
    struct Paths : FieldContext {
        World& world;
        explicit Paths(World& w) : world(w) {}
        void referObject(std::string path, std::string, std::function<bool(SceneObject*)> assign) override {
            assign(world.findByPath(path));
        }
        // The fields read below refer to no shared records, so finding none is enough.
        void* findRecord(std::type_index, std::string_view) override { return nullptr; }
    } paths(world);
    for (const char* name : {"Canvas", "UiRect", "Image", "Text", "Button", "Slider"})
        EXPECT_NE(ClassRegistry::instance().find(name), nullptr) << name;

    const ClassInfo& info = *ClassRegistry::instance().find("Button");
    // The component belongs to this pointer and is not attached to an object, so its fields are
    // filled before it could take part in the world.
    auto made = info.createComponent();
    const FieldJson fields = FieldJson::parse(R"({"interactable": false,
        "onClick": {"target": "/Menu", "operation": "YesButton"}})");
    // Each key is looked up in the class's field list, and an empty string from read() means that
    // the value was accepted.
    for (const auto& [key, value] : fields.items())
        EXPECT_EQ(info.field(key)->read(info.fieldsOf(made.get()), value, paths), "") << key;
    // The cast is valid because the component was created from the class registered as Button.
    Button& b = static_cast<Button&>(*made);
    EXPECT_FALSE(b.interactable);
    EXPECT_EQ(b.onClick.target.get(), &panelObject);
    EXPECT_EQ(b.onClick.operation, "YesButton");
}

}  // namespace
