// The interface is laid out where its widgets are, in the order taps find them.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Interface.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/UiRect.h"
#include "engine/World.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/FrameRenderer.h"

namespace {

using eng::render::UiVertex;

// Sets up a world with one canvas and a painter that fills a list of vertices, so that what would
// be drawn can be examined without a window. The painter is built from the font and the picture
// book, which are therefore declared before it.
struct Painted : testing::Test {
    void SetUp() override {
        std::string why;
        // A failed assertion in `SetUp` keeps the test body from running, so no test paints with
        // an unloaded font.
        ASSERT_TRUE(font.load(std::filesystem::path(EQ_SOURCE_DIR) / "content" / eng::render::FrameRenderer::kFontFile, why));
        // Drops lines captured earlier, so a test that counts errors sees just its own.
        eng::log::clearCaptured();
        eng::log::setSink(nullptr);
        world.input().setScreen(1920, 1080, 160);  // one canvas unit a pixel
        canvas.add<eng::Canvas>();
        world.step(eng::Time::kFixedStep);
    }
    eng::SceneObject& widget(const char* name, eng::Vec2 at, eng::Vec2 size, eng::SceneObject* parent = nullptr) {
        // Without a parent the widget goes straight onto the fixture's canvas.
        eng::SceneObject& o = world.create(name, parent ? parent : &canvas);
        auto& r = o.add<eng::UiRect>();
        r.anchoredPosition = at;
        r.sizeDelta = size;
        return o;
    }
    // A text of letters 40 units high in a widget of its own at the middle.
    eng::Text& words(const char* name, eng::Vec2 size, std::string text,
                     eng::TextAlignment alignment = eng::TextAlignment::UpperLeft) {
        auto& t = widget(name, {0, 0}, size).add<eng::Text>();
        t.text = std::move(text);
        t.fontSize = 40;
        t.alignment = alignment;
        return t;
    }
    // The colour of the last triangle covering the point: the one drawn on top.
    std::optional<eng::Color> topColourAt(eng::Vec2 p) {
        std::vector<UiVertex> v;
        painter.paint(world, v);
        std::optional<eng::Color> top;
        // The vertices form a plain list of triangles, three for each, in drawing order. Later
        // ones overwrite `top`, so the last hit wins, and its first vertex stands for the colour
        // of the whole triangle.
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            auto side = [&](const UiVertex& a, const UiVertex& b) {
                // A cross product whose sign tells on which side of the edge from `a` to `b` the
                // point lies. For (0, 0), (10, 0), (0, 10) and the point (2, 2) the three results
                // are 20, 60 and 20: the same sign throughout, so it is inside.
                return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            };
            const float s0 = side(v[i], v[i + 1]), s1 = side(v[i + 1], v[i + 2]), s2 = side(v[i + 2], v[i]);
            // Accepts both winding directions, and a point on an edge counts as covered.
            if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0))
                top = eng::Color{v[i].r, v[i].g, v[i].b, v[i].a};
        }
        return top;
    }

    eng::World world;
    eng::SceneObject& canvas = world.create("Canvas");
    eng::render::Font font;
    eng::render::PictureBook pictures;
    eng::render::CanvasPainter painter{font, pictures};
};

}  // namespace

TEST_F(Painted, WhatIsDrawnOnTopIsWhatATapFinds) {
    // Two overlapping panels, a later canvas of a lower sort order, a child over its parent.
    auto& low = widget("Low", {0, 0}, {400, 400});
    low.add<eng::Image>().color = {1, 0, 0, 1};
    auto& high = widget("High", {100, 0}, {400, 400});
    high.add<eng::Image>().color = {0, 1, 0, 1};
    auto& child = widget("Child", {-150, 0}, {60, 60}, &low);
    child.add<eng::Image>().color = {0, 0, 1, 1};
    eng::SceneObject& under = world.create("Under");
    // Created after the main canvas but sorted below it, so order of creation alone would put it
    // wrongly on top.
    under.add<eng::Canvas>().sortOrder = -1;
    eng::SceneObject& cover = world.create("Cover", &under);
    // Larger than the 1920 by 1080 screen, so each probe has something beneath it.
    cover.add<eng::UiRect>().sizeDelta = {5000, 5000};
    cover.add<eng::Image>().color = {1, 1, 1, 1};
    world.step(eng::Time::kFixedStep);

    const eng::Vec2 centre{960, 540};
    // Across the screen `low` covers 760 to 1160, `high` 860 to 1260 and `child` 780 to 840. The
    // probes fall at 770 for `low` alone, 1010 for the overlap and 810 for the child.
    const std::pair<eng::Vec2, eng::SceneObject*> probes[] = {
        {centre + eng::Vec2{-190, 0}, &low},   // only the low panel
        {centre + eng::Vec2{50, 0}, &high},    // both: the later sibling is on top
        {centre + eng::Vec2{-150, 0}, &child}, // a child over its parent
        {{20, 20}, &cover},                    // the canvas below everything else
    };
    for (const auto& [point, object] : probes) {
        ASSERT_EQ(world.ui().elementAt(point), object)
            << object->name() << " expected, found " << (world.ui().elementAt(point) ? world.ui().elementAt(point)->path() : "none");
        const auto colour = topColourAt(point);
        ASSERT_TRUE(colour) << object->name();
        // The four images have different colours, so an equal colour means the very widget that
        // the tap found.
        EXPECT_EQ(*colour, object->get<eng::Image>()->color) << object->name() << " is drawn on top there";
    }
    // A panel scaled to nothing (a closed confirmation panel) draws nothing, children and all.
    low.transform().setLocalScale({0, 0, 0});
    // A triangle shrunk to a point gives 0 for each side in `topColourAt` and would count as
    // covering everything. The cover's colour therefore shows that the painter emits nothing for
    // the panel.
    EXPECT_EQ(topColourAt(centre + eng::Vec2{-190, 0}), cover.get<eng::Image>()->color);
    EXPECT_EQ(topColourAt(centre + eng::Vec2{-150, 0}), cover.get<eng::Image>()->color);
}

namespace {

// The box round everything painted.
eng::Rect paintedBounds(eng::render::CanvasPainter& painter, eng::World& world) {
    std::vector<UiVertex> v;
    painter.paint(world, v);
    // Starts inside out, so the first vertex sets both corners. If nothing is painted it stays
    // that way and its size is negative.
    eng::Rect b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const UiVertex& p : v) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

}  // namespace

TEST_F(Painted, TextsGrowWithTheCanvasAndStayInTheirAlignment) {
    auto& label = words("Label", {600, 200}, "Back", eng::TextAlignment::LowerRight).object();
    // Paints afresh at each call, so it follows a change of screen.
    auto bounds = [&] { return paintedBounds(painter, world); };
    // A copy from before the screen changes. The rectangle is 600 by 200 round the middle: 660 to
    // 1260 across and 440 to 640 up.
    const eng::Rect rect = label.get<eng::UiRect>()->screenRect();
    const eng::Rect small = bounds();
    EXPECT_GT(small.min.x, rect.center().x) << "right-aligned";
    EXPECT_LE(small.max.x, rect.max.x + 0.5f);
    EXPECT_LT(small.min.y, rect.min.y + 0.5f * rect.size().y) << "in the lower part";
    EXPECT_GE(small.min.y, rect.min.y - 40 * 0.3f) << "descenders may dip below";
    // The same interface on a screen twice as high: twice the pixels.
    world.input().setScreen(3840, 2160, 320);
    world.step(eng::Time::kFixedStep);
    const eng::Rect big = bounds();
    EXPECT_NEAR(big.size().y, small.size().y * 2, 1);
}

TEST_F(Painted, AWordsPlateHugsTheWordsAndLiesUnderThem) {
    auto& text = words("Caption", {1200, 300}, "Ding", eng::TextAlignment::LowerCenter);
    // Measured while there is no plate, so these are the bounds of the words alone. The later
    // checks compare with them.
    const eng::Rect laid = paintedBounds(painter, world);
    const eng::Rect rect = text.object().get<eng::UiRect>()->screenRect();
    // Four pixels left of the words: outside the letters but within the margin a plate adds.
    const eng::Vec2 beside{laid.min.x - 4, laid.center().y};
    EXPECT_FALSE(topColourAt(beside)) << "no plate unless asked for";

    text.backing = {0, 0, 0, 0.7f};
    const eng::Rect plated = paintedBounds(painter, world);
    EXPECT_EQ(topColourAt(beside), (eng::Color{0, 0, 0, 0.7f})) << "a margin around the words";
    EXPECT_LT(plated.size().x, laid.size().x + 40) << "as wide as the words, not the rectangle";
    // Ten pixels inside the rectangle's left edge. A plate filling the 1200 unit wide rectangle
    // would show here.
    EXPECT_FALSE(topColourAt({rect.min.x + 10, laid.center().y}));
    EXPECT_FALSE(topColourAt({laid.center().x, rect.max.y - 10})) << "nor as high";
    // The colour comes from the vertices, so the whole area of a glyph counts as its colour, gaps
    // in the letter included.
    EXPECT_EQ(topColourAt(laid.center()), text.color) << "the words on top";
    text.text.clear();
    EXPECT_FALSE(topColourAt(beside)) << "no words, no plate";
}

TEST_F(Painted, TheTextSizeGrowsTextsAsFarAsTheirRectanglesAllow) {
    auto& text = words("Label", {900, 120}, "Back");
    world.step(eng::Time::kFixedStep);
    // The yardstick for the cases below: the height of "Back" at the ordinary text size. Comparing
    // ratios keeps the font's own proportions out of the limits.
    const float normal = paintedBounds(painter, world).size().y;
    struct Case {
        const char* what;
        std::string words;
        eng::Vec2 box;
        float scale;
        bool follows;
        float low, high;  // the painted height over the normal one
    } cases[] = {
        {"small", "Back", {900, 120}, 0.8f, true, 0.75f, 0.85f},
        {"large, with room", "Back", {900, 120}, 1.4f, true, 1.35f, 1.45f},
        {"large, marked to keep its size", "Back", {900, 120}, 1.4f, false, 0.95f, 1.05f},
        // Too little room for 1.4 times: as large as fits, never below the authored size.
        {"large in a tight box", "Back", {900, 52}, 1.4f, true, 1.0f, 1.3f},
        {"large that spills as authored", "Back", {60, 30}, 1.4f, true, 0.95f, 1.05f},
        // Broken in two it could be larger; a label reads better whole.
        {"large on one line that two would let grow", "Back to the menu", {380, 200}, 1.4f, true, 0.95f, 1.3f},
    };
    // One text serves for all cases, so each pass sets words, flag, box and scale anew and nothing
    // carries over from the case before.
    for (const Case& c : cases) {
        text.text = c.words;
        text.followsTextSize = c.follows;
        text.object().get<eng::UiRect>()->sizeDelta = c.box;
        world.ui().setTextScale(c.scale);
        const eng::Rect drawn = paintedBounds(painter, world);
        EXPECT_GE(drawn.size().y / normal, c.low) << c.what;
        // For the box 52 high the limit of 1.3 is 52 / 40, its height over the font size. For the
        // long label it catches a break as well, since a second line would make the painted height
        // far greater.
        EXPECT_LE(drawn.size().y / normal, c.high) << c.what;
    }
}

TEST_F(Painted, AMirroredWidgetSwapsSidesButNotItsWords) {
    // A bar along the bottom from the left, a slot on it, and a corner that stays.
    auto& bar = widget("Bar", {0, 0}, {0, 0});
    auto& b = *bar.get<eng::UiRect>();
    // Anchored to opposite corners with a size of 0 by 0 added, the bar fills the whole canvas.
    // Mirroring it therefore swaps the sides of the screen.
    b.anchorMin = {0, 0};
    b.anchorMax = {1, 1};
    b.mirrorsWithLayout = true;
    // Does not ask for mirroring itself; it moves because its parent does. Its 10 to 310 across
    // becomes 1610 to 1910.
    auto& slot = widget("Slot", {10, 10}, {300, 100}, &bar);
    auto& r = *slot.get<eng::UiRect>();
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    slot.add<eng::Text>().text = "Key";
    slot.get<eng::Text>()->fontSize = 60;
    auto& corner = widget("Corner", {0, 0}, {50, 50});
    auto& c = *corner.get<eng::UiRect>();
    c.anchorMin = c.anchorMax = c.pivot = {0, 0};
    corner.add<eng::Image>();
    world.ui().setMirrored(true);
    world.step(eng::Time::kFixedStep);

    const eng::Rect mirrored = r.screenRect();
    EXPECT_NEAR(mirrored.max.x, 1920 - 10, 0.5f) << "from the right edge";
    EXPECT_NEAR(mirrored.min.y, 10, 0.5f) << "at the same height";
    EXPECT_NEAR(c.screenRect().min.x, 0, 0.5f) << "a widget that does not follow stays";
    EXPECT_EQ(world.ui().elementAt(mirrored.center()), &slot) << "taps find it where it is drawn";
    // Its words read left to right from the rectangle's left side.
    std::vector<UiVertex> v;
    painter.paint(world, v);
    std::vector<float> glyphLefts;
    // Relies on six vertices for each glyph, the first of them on its left side. Quads outside the
    // slot, such as the corner's image, are passed over.
    for (std::size_t i = 0; i + 5 < v.size(); i += 6)
        if (mirrored.contains({v[i].x, v[i].y + 1})) glyphLefts.push_back(v[i].x);
    // Three letters in "Key", three glyphs. It has to be an assertion that stops the test, because
    // the lines below index the list.
    ASSERT_EQ(glyphLefts.size(), 3u);
    EXPECT_LT(glyphLefts[0], glyphLefts[1]);
    EXPECT_LT(glyphLefts[1], glyphLefts[2]);
    // Within one font size, 60 pixels, of the left side. Words aligned to the right would begin
    // far beyond that in a rectangle 300 wide.
    EXPECT_LT(glyphLefts[0], mirrored.min.x + 60) << "upper-left aligned in its rectangle";
}

TEST_F(Painted, AMissingPictureIsAPlaceholderAndOneErrorNamingTheImage) {
    auto& icon = widget("Slot 1", {0, 0}, {100, 100});
    icon.add<eng::Image>().picture = "icons/unknown";
    std::vector<UiVertex> v;
    // Painted twice on purpose: an error reported at each painting would be counted as 2 below.
    painter.paint(world, v);
    painter.paint(world, v);
    EXPECT_FALSE(v.empty()) << "the placeholder is drawn";
    int errors = 0;
    for (const auto& line : eng::log::captured())
        if (line.level == eng::LogLevel::Error) {
            ++errors;
            // The message gives the full path of the object and the picture asked for, so the
            // faulty widget can be found from the log alone.
            EXPECT_EQ(line.text, "Image on /Canvas/Slot 1 shows picture \"icons/unknown\", which pictures.json does "
                                 "not describe; drawing a placeholder");
        }
    EXPECT_EQ(errors, 1) << "once, not every frame";
}
