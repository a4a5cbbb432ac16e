/*
 * Checks the rectangles that layout components give their nodes. Each test builds a small tree
 * under the screen canvas, lets a frame pass so that layout runs, and compares edges or sizes in
 * units. The expected figures are exact, so a change in padding, rounding or centring shows up
 * here.
 */
#include "UiFixture.h"

#include "engine/ui/AspectFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"

namespace Kesto::Testing {
namespace {

using LayoutTest = UiFixture;

/// Wraps as a text does: 300 units of it, in lines of 10.
struct Paragraph : Graphic {
    void paint(const Painter&) override {}

    // At 100 wide the text takes three lines and is 30 high; at 200 it takes ceil(1.5) = 2 lines
    // and is 20 high. It never asks for more than 300 in width.
    Vec2 preferredSize(float width) const override
    {
        return {std::min(width, 300.0f), 10 * std::ceil(300 / std::min(width, 300.0f))};
    }
};

/// Left, bottom, right and top, from the parent's bottom left.
std::vector<float> edgesOf(const Node& node)
{
    const RectTransform& rect = node.rect();
    // Both corners are taken in the parent's own space, whose origin is its pivot, so the
    // difference does not depend on where either pivot lies.
    const Vec2 corner = rect.pivotInParent() + rect.bounds().min - rect.parentBounds().min;
    return {corner.x, corner.y, corner.x + rect.size().x, corner.y + rect.size().y};
}

using Edges = std::vector<float>;

TEST_F(LayoutTest, AnAspectFitterKeepsTheShapeInEachMode)
{
    using enum AspectFitter::Mode;
    // The picture starts as 100 by 100 in a frame of 200 by 200. With ratio 2, its width of 100
    // gives a height of 50, centred at 25 to 75, while enveloping the frame takes 400 by 200. A
    // ratio of NAN or 0 leaves the rectangle as it was.
    const std::tuple<AspectFitter::Mode, float, Edges> cases[] = {
        {widthControlsHeight, 2, {0, 25, 100, 75}},
        {heightControlsWidth, 2, {-50, 0, 150, 100}},
        {fitInParent, 2, {0, 50, 200, 150}},
        {fitInParent, 0.5f, {50, 0, 150, 200}},
        {envelopeParent, 2, {-100, 0, 300, 200}},
        {envelopeParent, NAN, {0, 0, 100, 100}},
        {widthControlsHeight, 0, {0, 0, 100, 100}},
    };
    Node& frame = place(screen, "Frame", {{0, 0}, {200, 200}});
    for (const auto& [mode, ratio, edges] : cases) {
        Node& picture = place(frame, "Picture", {{0, 0}, {100, 100}});
        picture.add<AspectFitter>(mode, ratio);
        frames();
        EXPECT_EQ(edgesOf(picture), edges) << int(mode) << " at " << ratio;
    }
}

TEST_F(LayoutTest, ARowClosesUpOverInactiveChildrenAndFollowsItsAlignment)
{
    Node& row = place(screen, "Row", {{0, 0}, {200, 60}});
    auto& group = row.add<LayoutGroup>(LayoutGroup::Direction::row, 10, Padding::all(5));
    Node& first = place(row, "First", {{0, 0}, {40, 20}});
    place(row, "Hidden", {{0, 0}, {40, 20}}).setActive(false);
    // Neither this node nor the hidden one takes up room or a gap: Last starts at 5 + 40 + 10 =
    // 55.
    place(row, "Background", {{0, 0}, {40, 20}}).add<LayoutItem>().isIgnored = true;
    Node& last = place(row, "Last", {{0, 0}, {30, 40}});
    // An unusual pivot must not shift the place that the group gives the node.
    last.rect().pivot = {1, 0};
    frames();
    EXPECT_EQ(edgesOf(first), (Edges{5, 20, 45, 40}));
    EXPECT_EQ(edgesOf(last), (Edges{55, 10, 85, 50}));

    // The two children and their gap take 80 units, so against the right padding they run from 115
    // to 195.
    group.alignment = {1, 0};
    frames();
    EXPECT_EQ(edgesOf(first), (Edges{115, 5, 155, 25}));
}

TEST_F(LayoutTest, NestedGroupsAroundAWrappingTextSettleInOneFrame)
{
    Node& column = place(screen, "Column", {{0, 0}, {150, 0}});
    column.add<LayoutGroup>(LayoutGroup::Direction::column, 8).stretchesChildren = true;
    column.add<ContentSizeFitter>();
    Node& row = place(column, "Row", {});
    // The fitter comes before the group here and after it on the column, so the result may not
    // hang on the order of adding.
    row.add<ContentSizeFitter>();
    row.add<LayoutGroup>(LayoutGroup::Direction::row, 10);
    place(row, "Icon", {{0, 0}, {40, 20}});
    Node& text = place(row, "Text", {});
    text.add<Paragraph>();
    text.add<ContentSizeFitter>();
    text.add<LayoutItem>().flex = 1;
    Node& footer = place(column, "Footer", {{0, 0}, {10, 12}});

    // Widths have to be settled before heights: the text gets 150 - 40 - 10 = 100, which makes it
    // and the row 30 high. The column then needs 30 + 8 + 12 = 50.
    frames();
    EXPECT_EQ(column.rect().size(), Vec2(150, 50));
    EXPECT_EQ(edgesOf(row), (Edges{0, 20, 150, 50}));
    EXPECT_EQ(edgesOf(text), (Edges{50, 0, 150, 30}));
    EXPECT_EQ(edgesOf(footer), (Edges{0, 0, 150, 12}));

    Node& title = place(screen, "Title", {});
    title.add<Paragraph>();
    title.add<ContentSizeFitter>(ContentSizeFitter::Fit::both).maxSize.x = 200;
    frames();
    EXPECT_EQ(title.rect().size(), Vec2(200, 20));
}

TEST_F(LayoutTest, ASliderStaysOnItsTrack)
{
    Node& track = place(screen, "Track", {{0, 0}, {200, 4}});
    auto& slider = track.add<Slider>();
    slider.fill = track.addChild("Fill").rect();
    slider.fill->stretch();
    slider.handle = track.addChild("Handle").rect();
    // Values outside 0 to 1 are held at the nearer end, and NAN counts as 0.
    for (const auto& [value, reach] : {std::pair(0.25f, 50.0f), {3, 200}, {-1, 0}, {NAN, 0}}) {
        slider.value = value;
        frames();
        EXPECT_EQ(edgesOf(slider.fill->node()), (Edges{0, 0, reach, 4}));
        EXPECT_EQ(edgesOf(slider.handle->node())[0], reach);
    }
}

} // namespace
} // namespace Kesto::Testing
