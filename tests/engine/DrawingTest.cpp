/*
 * Draws small scenes with the real renderer and checks the pixels read back. Flat quads come from
 * a Sketch, whose paint function fills the draw list, and solid things are nodes with renderers
 * under the root; one camera sees them all. Most tests set up a scene and compare colours at
 * chosen points, with y counted upward from the bottom left of a 1280 by 720 screen. A few count
 * drawn frames, watch memory, or check errors and time instead.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewCover.h"
#include "support/Harness.h"

namespace Kesto::Testing {

namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};
constexpr Color white = Color::white();
constexpr Color black = Color::black();
constexpr Color grey{0.5f, 0.5f, 0.5f};

struct Sketch final : Component {
    void draw(DrawList& list) override { paint(list); }

    // Starts as a function that paints nothing, because calling an empty std::function would throw
    // in tests that never set it.
    std::function<void(DrawList&)> paint = [](DrawList&) {};
};

/// Red and green above, blue and white below.
std::shared_ptr<Texture> fourColors()
{
    return Texture::make(
        Pixels::packed(PixelFormat::rgba, 2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}));
}

/// Upright stripes of coverage, each one texel wide.
std::shared_ptr<Texture> stripes(int size)
{
    std::vector<std::uint8_t> bytes(std::size_t(size * size));
    // The step of two runs through the whole array and not row by row, so the stripes stand
    // upright only when the size is even.
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        bytes[i] = 255;
    return Texture::make(Pixels::packed(PixelFormat::coverage, size, size, std::move(bytes)));
}

struct Drawing : testing::Test, Harness {
    // Hands back the renderer so that a test can go on to move, recolour or reorder the plane
    // between two pictures.
    MeshRenderer& addPlane(Vec3 position, Color color, DrawOrder order = {})
    {
        auto& plane = root().addChild("Plane").add<MeshRenderer>(Mesh::quad(), Material(), order);
        plane.node().localPosition = position;
        plane.material.color = color;
        return plane;
    }

    void expectPixels(const std::vector<std::pair<Vec2, Color>>& expected, float tolerance = 0.03f)
    {
        // One picture serves all the points, so they are judged against the same frame.
        const Screenshot shot = screenshot();
        for (const auto& [point, color] : expected)
            EXPECT_TRUE(looksLike(shot.at(point), color, tolerance)) << "at " << point.x << ", " << point.y;
    }

    const Vec2 center{640, 360};
    Camera& camera = root().addChild("Camera").add<Camera>();
    Sketch& sketch = root().add<Sketch>();
};

TEST_F(Drawing, QuadsTakeTheirShapesAndTextures)
{
    struct Case {
        const char* name;
        Quad quad;
        std::vector<std::pair<Vec2, Color>> expected;
    };
    const auto picture = fourColors();
    // On a quad of 100 pixels this puts nine stripes into each pixel, which must blend to grey and
    // not pick out one stripe.
    const auto fine = stripes(900);
    // One texel for each pixel: shifted by 0.4 the stripes would blur into each other, unless the
    // quad is snapped to whole pixels.
    const auto exact = stripes(100);
    // The blue is already multiplied by its alpha of about one half. Multiplying once more would
    // show 0.25 where 0.5 is expected.
    const auto halfBlue = Texture::make(Pixels::packed(PixelFormat::premultipliedBgra, 1, 1, {128, 0, 0, 128}));
    const auto empty = Texture::make();
    Material dimmed = Material::panorama();
    dimmed.setFloat("_Emission", 0.5f);
    // Points are given within a square of 100 pixels. For the rounded case, (3, 3) is 24 from the
    // corner's centre at (20, 20) and falls outside the radius of 20, while (8, 8) is 17 away and
    // inside. The ring's radius of 99 acts as 50, half the side, so its band runs from 40 to 50
    // around the middle: 45 is white, 35 is the hole. The shadow is half faded at the quad's edge
    // and gone 20 pixels beyond it. Radial fills begin at the top.
    const Case cases[] = {
        {"plain", {.color = red}, {{{0, 0}, red}, {{99, 99}, red}, {{100, 50}, black}}},
        {"translucent", {.color = Color::white(0.5f)}, {{{50, 50}, grey}}},
        {"rounded", {.cornerRadius = 20}, {{{3, 3}, black}, {{8, 8}, white}, {{50, 98}, white}, {{50, 101}, black}}},
        {"ring", {.cornerRadius = 99, .outlineWidth = 10}, {{{50, 95}, white}, {{50, 85}, black}, {{95, 95}, black}}},
        {"shadow", {.softness = 40}, {{{50, 50}, white}, {{100, 50}, grey}, {{121, 50}, black}}},
        {"gradient", {.color = red, .gradient = Gradient{blue}}, {{{50, 99}, red}, {{50, 0}, blue}}},
        {"bar", {.fill = {Fill::Method::horizontal, 0.3f}}, {{{29, 50}, white}, {{31, 50}, black}}},
        {"clockwise", {.fill = {Fill::Method::radial, 0.25f}},
            {{{75, 75}, white}, {{75, 25}, black}, {{25, 75}, black}}},
        {"counterclockwise", {.fill = {Fill::Method::radial, 0.75f, false}}, {{{75, 75}, black}, {{75, 25}, white}}},
        {"picture", {.texture = picture.get()}, {{{9, 90}, red}, {{90, 90}, green}, {{9, 9}, blue}}},
        {"part", {.texture = picture.get(), .uv = {{0.75f, 0.75f}, {1, 1}}}, {{{9, 9}, green}}},
        {"premultiplied", {.texture = halfBlue.get()}, {{{50, 50}, {0, 0, 0.5f}}}},
        {"minified", {.texture = fine.get()}, {{{50, 50}, grey}, {{51, 50}, grey}}},
        {"snapped", {.transform = composeTransform({0.4f, 0, 0}, {}, Vec3(1)), .texture = exact.get()},
            {{{50, 50}, white}, {{51, 50}, black}}},
        {"empty texture", {.texture = empty.get()}, {{{50, 50}, black}}},
        {"material", {.texture = picture.get(), .material = &dimmed}, {{{9, 90}, {0.5f, 0, 0}}}},
    };
    // Each case is copied, since its rectangle is filled in below.
    for (Case each : cases) {
        SCOPED_TRACE(each.name);
        each.quad.rect = {{0, 0}, {100, 100}};
        // The function refers to this round's copy, so the picture has to be taken before the
        // round ends.
        sketch.paint = [&](DrawList& list) { list.add(each.quad); };
        expectPixels(each.expected);
    }
}

// Quads of one kind are drawn together where nothing lies between them: a reordering that put a quad under one that
// came before it would show here.
TEST_F(Drawing, QuadsKeepTheirOrderWhereverTheyOverlap)
{
    const auto greenPicture = Texture::solid(green);
    // Shrinks the same layout onto a turned plane four units ahead, so both rounds can use one set
    // of coordinates.
    const Mat4 canvas = composeTransform({0, 0, 4}, fromEuler({0, 20, 0}), {0.005f, 0.005f, 0});
    for (const bool isInTheWorld : {false, true}) {
        SCOPED_TRACE(isInTheWorld ? "in the world" : "on the screen");
        const Mat4 transform = isInTheWorld ? canvas : Mat4(1);
        const auto add = [&](DrawList& list, float left, Color color, const Texture* texture = nullptr) {
            list.add(
                {.transform = transform, .rect = {{left, 0}, {left + 100, 100}}, .color = color, .texture = texture});
        };
        sketch.paint = [&](DrawList& list) {
            // Quads that stand in the world need a layer opened for them first.
            if (isInTheWorld)
                list.openWorldLayer({0, 0, 4});
            // Each quad covers half of the one before it. Were the blue one drawn together with
            // the red, the green picture would end up on top and show at 125, where blue is
            // expected.
            add(list, 0, red);
            add(list, 50, white, greenPicture.get());
            add(list, 100, blue);
            add(list, 300, white);
            add(list, 350, white, greenPicture.get());
            add(list, 400, blue);
        };
        const auto at = [&](float x) {
            return isInTheWorld ? Vec2(camera.worldToScreen(transformPoint(canvas, {x, 50, 0}))) : Vec2(x, 50);
        };
        expectPixels({{at(25), red}, {at(75), green}, {at(125), blue}, {at(325), white}, {at(375), green},
            {at(425), blue}, {at(475), blue}});
    }
}

TEST_F(Drawing, NestedClipsCutQuadsInTheWorld)
{
    const Mat4 canvas = composeTransform({0, 0, 4}, fromEuler({0, 30, 20}), {0.01f, 0.01f, 0});
    sketch.paint = [&](DrawList& list) {
        list.openWorldLayer({0, 0, 4});
        // The outer clip is a square with corners rounded by 50, and the inner one keeps only what
        // lies below 0. At (-95, -95) the point is 64 from the corner's centre, so the rounding
        // cuts it.
        list.pushClip({canvas, {{-100, -100}, {100, 100}}, 50});
        list.pushClip({canvas, {{-200, -200}, {200, 0}}});
        list.add({.transform = canvas, .rect = {{-300, -300}, {300, 300}}, .color = red});
        list.popClip();
        // Drawn after the inner clip is taken off: at a height of 30 that clip would have hidden
        // it, while the outer one still cuts it at 100.
        list.add({.transform = canvas, .rect = {{50, 20}, {300, 40}}, .color = green});
        list.popClip();
    };
    const auto at = [&](float x, float y) { return Vec2(camera.worldToScreen(transformPoint(canvas, {x, y, 0}))); };
    expectPixels({{at(0, -95), red}, {at(0, -105), black}, {at(0, 5), black}, {at(-95, -95), black},
        {at(95, 30), green}, {at(105, 30), black}});
}

TEST_F(Drawing, DepthsCoverEachOtherWhateverTheirDistance)
{
    sketch.paint = [](DrawList& list) { list.add({.rect = {{0, 0}, {10, 10}}}); };
    auto& cover = root().add<ViewCover>();
    // The farthest plane of all, yet its depth puts it above the cover that hides the rest.
    auto& reticle = addPlane({0, 0, 100}, white, {Depth::overCover});
    auto& near = addPlane({0, 0, 10}, red);
    auto& far = addPlane({0, 0, 20}, green);
    // The nearest plane, yet media lies below ordinary planes: it shows only where the red and
    // green ones leave room.
    addPlane({0, 0, 2}, blue, {Depth::media});
    MeshRenderer::addPanorama(root()).material.mainTexture = Texture::solid(grey);

    expectPixels({{center, white}, {center + 10.0f, black}, {{5, 5}, white}});
    cover.setEnabled(false);
    reticle.node().setActive(false);
    expectPixels({{center, red}, {center + 100.0f, blue}, {{50, 50}, grey}});
    // Sorting order counts before distance within one depth, so the green plane now covers the
    // nearer red one.
    far.order.sortingOrder = 1;
    expectPixels({{center, green}});
    // A plane is about 625 pixels wide divided by its distance. Red at 10 would reach 31 pixels
    // from the centre and cover this point, green at 20 reaches only 16, so blue shows that
    // nothing behind the camera is drawn.
    near.node().localPosition.z = -10;
    expectPixels({{center + 25.0f, blue}});
}

TEST_F(Drawing, TheCameraAgreesWithThePicture)
{
    camera.node().localPosition = {1, 2, 3};
    camera.node().localRotation = fromEuler({20, 130, 10});
    const Vec2 spot(1000, 150);
    // The camera is moved and turned about all three axes, so an error in any of them would show
    // when the point is projected back to its pixel.
    const Vec3 point = camera.screenRay(spot).at(30);
    EXPECT_LT(glm::distance(Vec2(camera.worldToScreen(point)), spot), 0.1f);
    // A point behind the camera can land on the same pixel, and only its negative z tells it
    // apart.
    EXPECT_LT(camera.worldToViewport(camera.screenRay(spot).at(-30)).z, 0);

    auto& line = root().add<LineRenderer>();
    // The points differ in depth, but a straight line stays straight in the picture, so it passes
    // through (1000, 400) and (500, 600).
    line.points = {point, camera.screenRay({1000, 600}).at(10), camera.screenRay({200, 600}).at(10)};
    line.width = 0.3f;
    expectPixels({{spot, white}, {{1000, 400}, white}, {{500, 600}, white}, {{1020, 400}, black}, {center, black}});
}

TEST_F(Drawing, MeshesReadRightFromTheSideTheyFace)
{
    auto& shape = addPlane({0, 0, 1}, white);
    shape.material.mainTexture = fourColors();
    expectPixels({{center + Vec2(-250, 250), red}, {center + Vec2(250, 250), green}});

    shape.mesh = Mesh::sphere(1, Mesh::Facing::outward);
    shape.node().localPosition.z = 10;
    shape.material.color.a = 0.5f;
    // The far side would add to the near one.
    expectPixels({{center + Vec2(-38, 47), {0.5f, 0, 0}}, {center + Vec2(38, 47), {0, 0.5f, 0}}}, 0.12f);
    // Two vertices leave no place for index 2, and the mesh refuses the update.
    EXPECT_THROW(shape.mesh->update({{}, {}}, {0, 1, 2}), std::invalid_argument);
}

TEST_F(Drawing, StereoGivesParallaxToAllButThePanorama)
{
    MeshRenderer::addPanorama(root()).material.mainTexture = fourColors();
    camera.isStereo = true;
    camera.eyeSeparation = 0.5f;
    addPlane({0, 0, 5}, black);

    const Screenshot shot = screenshot();
    // The eyes share the screen, 640 pixels each. The same spot in both halves must match, since
    // the panorama counts as infinitely far away.
    for (const Vec2& point : {Vec2(20, 20), Vec2(320, 600), Vec2(600, 400)})
        EXPECT_TRUE(looksLike(shot.at(point), shot.at(point + Vec2(640, 0)), 0.005f));
    // The plane is 125 pixels wide, and each eye sees it 31 pixels toward the other.
    expectPixels({{{320 + 85, 360}, black}, {{960 - 85, 360}, black}});
    // The left eye sees the plane from about 289 to 414 and the right eye from about 866 to 991.
    // So 405 and 875 are covered, while 280 and 1000 are not; without parallax they would be.
    EXPECT_FALSE(looksLike(shot.at({320 - 40, 360}), black));
    EXPECT_FALSE(looksLike(shot.at({960 + 40, 360}), black));
}

TEST_F(Drawing, TheBlurShowsOnlyThroughABackdropQuad)
{
    // The plane's left edge runs down the middle of the screen at x = 640, and the quad covers
    // only the part above 500.
    addPlane({0.5f, 0.5f, 1}, white);
    sketch.paint = [](DrawList& list) { list.add({.rect = {{0, 500}, {1280, 720}}, .showsBlurredBackdrop = true}); };
    expectPixels({{{630, 600}, black}, {{650, 600}, white}});

    camera.blursBackground = true;
    // Across the quad the edge is now smeared, half way at 640. At a height of 450, below the
    // quad, it must stay sharp to the pixel.
    expectPixels(
        {{{500, 600}, black}, {{640, 600}, grey}, {{800, 600}, white}, {{639, 450}, black}, {{641, 450}, white}});
    // The blur has to reach at least 20 pixels past the edge.
    EXPECT_GT(pixel({620, 600}).r, 0.05f);
}

TEST_F(Drawing, AFrameIsDrawnOnlyWhenSomethingVisibleChanged)
{
    engine.renderer().drawsEveryFrame = true;
    auto& plane = addPlane({0, 0, 5}, white);
    auto& behind = addPlane({0, 0, -5}, white);
    plane.material.mainTexture = Texture::solid(red);
    const auto drawsOver = [&](int count) {
        const int before = display.framesDrawn;
        frames(count);
        return display.framesDrawn - before;
    };
    // Five frames of an unchanged scene cost a single drawing, which also settles the count for
    // the checks that follow.
    EXPECT_EQ(drawsOver(5), 1);
    behind.material.color = green;
    // The changed plane is behind the camera, so its new colour gives no reason to draw.
    EXPECT_EQ(drawsOver(5), 0);

    // The changes build on each other and run in this order. Switching the plane off comes last,
    // as nothing done to it afterwards would be visible. The expose event changes nothing in the
    // scene, but the window still needs its picture again.
    const std::function<void()> changes[] = {
        [&] { plane.material.mainTexture->update(Texture::solid(blue)->pixels()); },
        [&] { plane.material.setFloat("_Alpha", 1); },
        [&] { plane.material.setFloat("_Alpha", 0.5f); },
        [&] { plane.material.color = grey; },
        [&] { plane.mesh->recalculateNormals(); },
        [&] {
            camera.node().localRotation = fromEuler({0, 1, 0});
        },
        [&] { display.send(ExposeEvent{}); },
        [&] { plane.setEnabled(false); },
    };
    for (const auto& change : changes) {
        change();
        // Three frames are allowed but only one may be drawn, so a change must be noticed once and
        // then count as seen.
        EXPECT_EQ(drawsOver(3), 1) << "change " << &change - changes;
    }
}

TEST_F(Drawing, ATextureLetsGoOfItsPixelsAndItsStorageServesTheNext)
{
    auto& plane = addPlane({0, 0, 1}, white);
    for (const Color& color : {red, green, blue}) {
        plane.material.mainTexture = Texture::solid(color, 256, 256);
        // A weak pointer watches the pixels without keeping them alive. Once drawn, the texture no
        // longer needs its copy in memory.
        const std::weak_ptr storage = plane.material.mainTexture->pixels().storage;
        // At 50 the plane is only about 12 pixels wide for 256 texels, so the reduced picture must
        // carry the new colour too, even when the storage served another texture before.
        for (const float distance : {1.0f, 50.0f}) {
            plane.node().localPosition.z = distance;
            expectPixels({{center, color}});
        }
        EXPECT_TRUE(storage.expired());
    }
}

TEST_F(Drawing, APortraitScreenStandsInTheMiddleOfTheWindow)
{
    root().add<ViewCover>().color = red;
    display.setOrientation(ScreenOrientation::portrait);
    // The narrow side follows from the window's own proportions: 720 * 720 / 1280 = 405.
    EXPECT_EQ(display.screenSize(), Vec2(405, 720));
    EXPECT_TRUE(looksLike(screenshot().average(), red, 0));
    // Reads the whole window, since a screenshot covers only the screen within it. The bars on
    // both sides are about 437 pixels wide, so 436 and 842 are the pixels right next to the
    // screen.
    const Screenshot window{1280, 720, display.readPixels({{0, 0}, display.windowSize()})};
    EXPECT_TRUE(looksLike(window.at({436, 360}), black));
    EXPECT_TRUE(looksLike(window.at({842, 360}), black));

    display.resize({300, 500});
    // This window is already upright, so a portrait screen fills it. Lying down it gets 300 * 300
    // / 500 = 180 pixels of height.
    EXPECT_EQ(display.screenSize(), Vec2(300, 500));
    display.setOrientation(ScreenOrientation::landscapeLeft);
    EXPECT_EQ(display.screenSize(), Vec2(300, 180));
    EXPECT_TRUE(looksLike(screenshot().average(), red, 0));
}

TEST_F(Drawing, AMissingShaderIsAWiringError)
{
    addPlane({0, 0, 5}, white).material.shader = "Missing";
    // The name is looked up when the plane is drawn, so assigning it passes and the picture
    // throws.
    EXPECT_THROW(screenshot(), std::runtime_error);
}

TEST_F(Drawing, TimeStandsStillWhilePausedButNotWhileUnfocused)
{
    display.send(FocusEvent{false});
    play(1);
    display.send(PauseEvent{true});
    play(5);
    display.send(PauseEvent{false});
    play(1);
    // Of seven seconds played, the five spent paused do not count. The window stays unfocused
    // throughout, and that alone does not stop the clock.
    EXPECT_NEAR(engine.time.now, 2, 0.05);
}

} // namespace

} // namespace Kesto::Testing
