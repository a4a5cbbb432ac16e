/*
 * Checks that drawing and pointer picking agree: most tests ask at a pixel both which node is hit
 * and which colour is seen. Positions are given in canvas units and converted to pixels, so the
 * tests also cover the canvas scale. World panels are seen through a camera added by the test,
 * while screen canvases need none.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"

namespace Kesto::Testing {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};

struct CanvasTest : UiFixture {
    std::string hitAt(Vec2 pixels)
    {
        const PointerHit hit = pick(Aim::atScreen(pixels));
        // Empty when nothing is hit.
        return hit ? hit.node->name : "";
    }

    void expectOnTop(Vec2 pixels, const std::string& name, Color color)
    {
        EXPECT_EQ(hitAt(pixels), name);
        EXPECT_TRUE(looksLike(pixel(pixels), color)) << name;
    }

    Node& standInWorld(const std::string& name, Vec3 position, Color color)
    {
        Node& node = root().addChild(name);
        node.add<Canvas>(Canvas::Space::world);
        node.add<Image>(color);
        node.rect().sizeDelta = {200, 200};
        // The 200 units become one world unit on each side.
        node.localScale = Vec3(0.005f);
        node.localPosition = position;
        return node;
    }
};

TEST_F(CanvasTest, TheLongerSideIs800UnitsWhicheverWayTheScreenIsTurned)
{
    EXPECT_EQ(screen.rect().size(), Vec2(800, 450));
    display.resize({1000, 2000});
    display.setOrientation(ScreenOrientation::portrait);
    Node& corner = box(screen, "Corner", {{0, 0}, {40, 80}}, red);
    frames();
    EXPECT_EQ(screen.rect().size(), Vec2(400, 800));
    // 2000 pixels are 800 units, so one unit is 2.5 pixels and the corner's centre (20, 40) lands
    // on (50, 100).
    EXPECT_EQ(screenPosition(corner), Vec2(50, 100));
    EXPECT_EQ(viewportPosition(corner), Vec2(0.05f));
    expectOnTop({95, 195}, "Corner", red);
}

TEST_F(CanvasTest, WhatIsDrawnOnTopIsWhatIsHit)
{
    root().addChild("Camera").add<Camera>();
    const Vec2 middle = at(400, 225);
    standInWorld("Near", {0, 0, 2}, red);
    Node& far = standInWorld("Far", {0, 0, 4}, green);
    expectOnTop(middle, "Near", red);
    // Sorting order counts before distance, so the farther panel now wins.
    far.get<Canvas>()->order.sortingOrder = 1;
    expectOnTop(middle, "Far", green);

    Node& first = box(screen, "First", {{300, 200}, {500, 250}}, red);
    expectOnTop(middle, "First", red);
    box(screen, "Second", {{300, 200}, {500, 250}}, green);
    expectOnTop(middle, "Second", green);

    Node& popup = first.addChild("Popup");
    // A nested canvas with a higher order rises above "Second", although its parent lies below it.
    popup.add<Canvas>(Canvas::Space::screen, 1);
    popup.add<Image>(Color::white());
    expectOnTop(middle, "Popup", Color::white());
}

TEST_F(CanvasTest, ATurnedPanelInTheWorldIsHitWhereItIsSeen)
{
    root().addChild("Camera").add<Camera>();
    Node& panel = standInWorld("Panel", {1, 0.3f, 2}, red);
    panel.localRotation = fromEuler({10, 50, 20});
    Node& spot = box(panel, "Spot", {{150, 20}, {190, 60}}, green);

    expectOnTop(*screenPosition(spot), "Spot", green);
    // The spot is 40 wide, so 25 to the left of its centre is 5 past its edge.
    expectOnTop(*screenPosition(spot, {-25, 0, 0}), "Panel", red);
    // Coordinates start at the panel's centre with y upwards: the spot's centre (170, 40) less
    // (100, 100) gives (70, -60).
    EXPECT_LT(glm::distance(*pointIn(panel, Aim::atScreen(*screenPosition(spot))), Vec2(70, -60)), 0.01f);

    // Behind the camera there is no screen position, and the ray below starts in front of the
    // panel and points away.
    panel.localPosition.z = -2;
    EXPECT_FALSE(screenPosition(spot));
    EXPECT_FALSE(pick({.ray = {{1, 0.3f, 0}}}));
}

TEST_F(CanvasTest, AMaskCutsPictureAndPointersAlike)
{
    box(screen, "Back", {{0, 0}, {800, 450}}, red);
    Node& window = place(screen, "Window", {{100, 100}, {200, 200}});
    window.add<Mask>(40);
    // The child covers 50 to 250 on the screen and reaches past the window on each side, so what
    // limits it is the mask.
    box(window, "Inside", {{-50, -50}, {150, 150}}, green);

    expectOnTop(at(150, 198), "Inside", green);
    expectOnTop(at(150, 202), "Back", red);
    // This point is within the window's square but outside its rounded corner: from the corner's
    // centre at (140, 140) it is 49.5 away, more than the radius of 40.
    expectOnTop(at(105, 105), "Back", red);
}

TEST_F(CanvasTest, GroupsMultiplyAndATransparentOneLetsPointersThrough)
{
    box(screen, "Back", {{0, 0}, {800, 450}}, Color::black());
    Node& outer = place(screen, "Outer", {{0, 0}, {100, 100}});
    auto& group = outer.add<CanvasGroup>();
    box(outer, "Inner", {{0, 0}, {100, 100}}).add<CanvasGroup>().alpha = group.alpha = 0.5f;
    // White at 0.5 * 0.5 over black leaves a quarter.
    expectOnTop(at(50, 50), "Inner", {0.25f, 0.25f, 0.25f});

    group.blocksRaycasts = false;
    EXPECT_EQ(hitAt(at(50, 50)), "Back");
    group.blocksRaycasts = true;
    // Blocking is switched on again first, so that only the zero alpha can let the pointer
    // through.
    group.alpha = 0;
    expectOnTop(at(50, 50), "Back", Color::black());
}

TEST_F(CanvasTest, APictureIsStretchedCroppedOrFittedAndAMissingOneIsNoBox)
{
    box(screen, "Back", {{0, 0}, {800, 450}}, Color::black());
    auto& image = place(screen, "Picture", {{0, 0}, {100, 100}}).add<RawImage>();
    EXPECT_TRUE(looksLike(pixel(at(50, 50)), Color::black()));

    // Twice as wide as tall, with its left fifth red.
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 40 * 20; ++i)
        bytes.insert(bytes.end(), {std::uint8_t(i % 40 < 8 ? 255 : 0), std::uint8_t(i % 40 < 8 ? 0 : 255), 0, 255});
    image.texture = Texture::make(Pixels::packed(PixelFormat::rgba, 40, 20, bytes));
    // Stretched to 100 units, the red fifth reaches to x = 20.
    EXPECT_TRUE(looksLike(pixel(at(5, 90)), red));
    image.fit = Image::Fit::cover;
    // To cover the box the picture grows to 200 by 100, and 50 units are cut from each side,
    // including the 40 that are red.
    EXPECT_TRUE(looksLike(pixel(at(5, 90)), green));
    image.fit = Image::Fit::contain;
    // Fitted inside, the picture is 100 by 50 and fills y from 25 to 75, so 70 is on it and 80 is
    // not.
    EXPECT_TRUE(looksLike(pixel(at(5, 70)), red));
    EXPECT_TRUE(looksLike(pixel(at(5, 80)), Color::black()));
}

} // namespace
} // namespace Kesto::Testing
