/*
 * Scrolls views by finger, wheel and velocity, and checks where the content ends up. Positions are
 * in units from the start of the content, so they grow as it is dragged up or left. The last test
 * puts a recycling list on top of a scroll view and follows its cells as they are reused for other
 * rows.
 */
#include "UiFixture.h"

#include "engine/events/EventTrigger.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace Kesto::Testing {
namespace {

struct ScrollTest : UiFixture {
    /// A viewport of 400 by 400.
    static ScrollView& scrollView(Node& parent, ScrollView::Axis axis, float length)
    {
        auto& view = box(parent, "View", {{0, 0}, {400, 400}}).add<ScrollView>(axis);
        // The comparison serves as the index: 0 is x for a horizontal view, 1 is y for a vertical
        // one.
        view.addContent().sizeDelta[axis == ScrollView::Axis::vertical] = length;
        return view;
    }
};

TEST_F(ScrollTest, TheContentFollowsTheFingerThenCoastsToRest)
{
    ScrollView& view = scrollView(screen, ScrollView::Axis::vertical, 5000);
    int changes = 0;
    view.valueChanged.connect(*this, [&](float) { ++changes; });
    // Laying out the view for the first time is no change of value.
    frames(3);
    EXPECT_EQ(changes, 0);

    press(at(200, 50));
    // The first of the 21 steps only starts the drag, so the content moves 20 times by 10 units.
    // Ten units a step are 600 a second at 60 steps a second.
    for (int step = 1; step <= 21; ++step)
        moveFinger(at(200, 50 + 10 * float(step)));
    EXPECT_TRUE(view.isDragging());
    EXPECT_NEAR(view.position(), 200, 0.01);
    EXPECT_NEAR(view.velocity.y, 600, 5);
    EXPECT_EQ(changes, 20);

    release();
    EXPECT_FALSE(view.isDragging());
    // The 600 units a second carry the content some 300 further, from 200 to 500, and the velocity
    // ends at exactly zero instead of creeping on.
    play(5);
    EXPECT_NEAR(view.position(), 500, 5);
    EXPECT_EQ(view.velocity, Vec2(0));

    changes = 0;
    // A move made from outside is reported too, but once and not on each frame.
    view.content->anchoredPosition.y = 100;
    frames(3);
    EXPECT_EQ(changes, 1);

    view.velocity.y = 1000;
    // A finger laid on coasting content stops it on the spot.
    press(at(200, 200));
    EXPECT_EQ(view.position(), 100);
}

TEST_F(ScrollTest, TheEndsGiveAndSpringBack)
{
    ScrollView& view = scrollView(screen, ScrollView::Axis::horizontal, 1000);
    // The finger pulls 300 units past the start, but the content gives way by less than half of
    // that.
    drag(at(50, 200), at(350, 200), 0.25, 0.5);
    EXPECT_LT(view.position(), -50);
    EXPECT_GT(view.position(), -150);
    play(1);
    EXPECT_NEAR(view.position(), 0, 0.001);

    view.velocity.x = -5000;
    play(2);
    EXPECT_NEAR(view.normalizedPosition(), 1, 0.001);

    // The content can travel 1000 - 400 = 600 units. Two wheel steps take it back by 96, to 504,
    // and a hundred stop at the start without running past it.
    wheel(at(200, 200), 2);
    EXPECT_NEAR(view.position(), 504, 0.2);
    wheel(at(200, 200), 100);
    EXPECT_NEAR(view.position(), 0, 0.001);
}

TEST_F(ScrollTest, AChildMayPassOnAnyOfItsEventsAndTheContentStillMovesOnce)
{
    using Type = PointerEventType;
    using Entry = void (ScrollView::*)(const PointerEvent&);
    const std::pair<Type, Entry> down(Type::down, &ScrollView::onBeginDrag);
    const std::pair<Type, Entry> move(Type::drag, &ScrollView::onDrag);
    const std::pair<Type, Entry> up(Type::up, &ScrollView::onEndDrag);

    // The view hears of the drag by itself and again through the card. The finger travels 300
    // units, of which the start of the drag may use up a few; counting both routes would give
    // about twice that.
    for (const auto& passedOn : {std::vector{down, move, up}, {move}, {down, up}}) {
        ScrollView& view = scrollView(screen, ScrollView::Axis::horizontal, 2000);
        auto& card = box(view.content->node(), "Card", {{0, 0}, {2000, 400}}).add<EventTrigger>();
        for (const auto& [type, entry] : passedOn)
            card.addListener(type, *this, std::function<void(const PointerEvent&)>(std::bind_front(entry, &view)));

        drag(at(350, 200), at(50, 200), 0.5, 1);
        EXPECT_NEAR(view.position(), 295, 5.1) << passedOn.size();
        EXPECT_FALSE(view.isDragging()) << passedOn.size();
    }
}

// The inner view lies under the finger both times, so it has to leave the sideways drag to the
// strip around it. The other view must not move at all, hence the exact comparisons.
TEST_F(ScrollTest, OfTwoNestedViewsTheOneAlongTheDragMoves)
{
    ScrollView& strip = scrollView(screen, ScrollView::Axis::horizontal, 2000);
    ScrollView& text = scrollView(strip.content->node(), ScrollView::Axis::vertical, 2000);

    drag(at(200, 100), at(180, 300), 0.25, 1);
    const float read = text.position();
    EXPECT_GT(read, 150);
    EXPECT_EQ(strip.position(), 0);

    drag(at(300, 100), at(100, 120), 0.25, 1);
    EXPECT_GT(strip.position(), 150);
    EXPECT_EQ(text.position(), read);
}

struct NumberCell : ListCell {
    // Leaves a mark in the name, so that a refresh can be told from a reload.
    void refreshCellView() override { node().name += "!"; }
};

// Rows are 40 and 60 high in turn, so each pair takes 100. As an Owner as well, it lets the list
// notice when the source goes away.
struct Numbers final : Owner, ListDataSource {
    int rowCount() const override { return count; }
    float rowHeight(int row) const override { return row % 2 ? 60 : 40; }

    ListCell& cellForRow(RecyclingList& list, int row) override
    {
        auto& cell = list.takeCell<NumberCell>("Cell");
        // The cell may have served another row before, so its name is set each time.
        cell.node().name = std::to_string(row);
        return cell;
    }

    int count = 1000;
};

TEST_F(ScrollTest, AListOfAThousandHasCellsOnlyForTheRowsInView)
{
    engine.resources.addTemplate("Cell", [](Node& cell) {
        cell.add<Image>();
        cell.add<NumberCell>();
    });
    auto numbers = std::make_unique<Numbers>();
    auto& list = place(screen, "List", {{0, 0}, {400, 400}}).add<RecyclingList>();
    const auto& cells = list.scrollView().content->node().children();
    list.topPadding = 100;
    list.setDataSource(*numbers, *numbers);
    frames();
    // Row 0 spans 100 to 140 from the top, below the padding, so its middle is at 400 - 120 = 280.
    // Five rows of 240 in all put row 5 at 340 to 400, with its middle at 30.
    EXPECT_EQ(locate("0"), at(200, 280));
    EXPECT_EQ(locate("5"), at(200, 30));

    // At this speed nearly a whole viewport passes in each frame, and both edges must still show a
    // cell every time.
    list.scrollView().velocity.y = 20000;
    for (int frame = 0; frame < 60; ++frame) {
        frames();
        for (const float y : {1, 399})
            ASSERT_TRUE(pick(Aim::atScreen(at(200, y))).node->get<NumberCell>()) << frame;
    }
    // Eight rows fill 400 units exactly; at any other offset a ninth is partly in view. Cells that
    // are out of use count here as well.
    EXPECT_LE(cells.size(), 9u);

    list.reload(1);
    EXPECT_EQ(locate("999"), at(200, 30));

    numbers->count = 2;
    list.reload();
    // The second reload must give row 0 the same node again. It also resets the name, so the
    // refresh leaves a single mark.
    const Node* first = &widget("0");
    list.reload();
    list.refreshVisibleCells();
    EXPECT_EQ(&widget("0!"), first);
    EXPECT_EQ(std::ranges::count_if(cells, &Node::isActive), 2);

    // With its source gone the list has to put its cells away without asking it for anything more.
    numbers.reset();
    frames();
    EXPECT_EQ(std::ranges::count_if(cells, &Node::isActive), 0);
}

} // namespace
} // namespace Kesto::Testing
