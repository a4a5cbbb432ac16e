/*
 * Tests a scrolling strip that keeps views for just the items near the current one. The data
 * source's index moves the window, the factory binds and reuses views, and the layout places them
 * and sizes the content. Tiles and strip are stubs without animation, so positions can be compared
 * at once. The expected numbers rest on a canvas of 800 by 450 units, tiles 200 wide and gaps of
 * 20, unless a test changes them.
 */
#include "content/SceneInfo.h"
#include "engine/RectTransform.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "kernel/KestoException.h"
#include "presentation/collection/CollectionAnimator.h"
#include "support/CoreHarness.h"
#include "support/TwoStops.h"

#include <gtest/gtest.h>

namespace Kesto::Testing {
namespace {

struct Tile final : ICollectionObject {
    void bind(const CollectionItem&) override {}
    void unbind() override {}
};

/// Tiles of 200 by 100, 20 apart.
struct Strip final : CollectionAnimator {
    using CollectionAnimator::activeObjects, CollectionAnimator::collectionLayout, CollectionAnimator::initCollection;

    // At most five views are alive at a time, which is two on each side of the focus.
    Strip()
        : CollectionAnimator(5)
    {
    }

    void awake() override
    {
        // The strip fills its parent before its contents are built inside it.
        node().rect().stretch();
        buildStrip({{0, 0}, {0, 0}, {0, 0}}, 20).setHeight(100);
    }

    void reveal() override {}
    void hide(Completion) override {}
    // Scrolling goes straight to the base class, which decides whether to call snap(); the
    // override just counts.
    void onScroll() override { updateScrollPosition(); }
    void snap() override { ++snaps; }

    int snaps = 0;
};

struct Collection : testing::Test, BootedCore {
    Collection()
    {
        tour.show(1);
        engine.resources.addTemplate("Tile", [](Node& tile) {
            tile.add<Tile>();
            tile.add<AspectFitter>(AspectFitter::Mode::heightControlsWidth, 2.0f);
        });
    }

    void open(int count, int current = 0)
    {
        // The strip must let go of the old data source first, since emplace() destroys it. The
        // index is set before the strip sees the new source, so the window opens around it.
        strip.deactivate();
        const CollectionItem item(core().globalState.currentScene.value()->stop, CollectionItem::UseMedia::no);
        source.emplace(std::vector(std::size_t(count), item));
        source->currentIndex = current;
        strip.setCollection("Tile", *source, true);
        strip.activate();
    }

    std::vector<int> window() const
    {
        std::vector<int> indices;
        indices.reserve(strip.activeObjects.size());
        for (const auto& [index, tile] : strip.activeObjects)
            indices.push_back(tile->collectionItem()->index);
        return indices;
    }

    Vec2 positionOf(int index) const { return strip.activeObjects.at(index)->node().rect().anchoredPosition; }

    TwoStops tour;
    std::optional<CollectionDataSource> source;
    Strip& strip = root().addChild("Screen").add<Canvas>().node().addChild("Strip").add<Strip>();
    // Bound while the fixture is built, so it must stay below the strip, whose layout has to exist
    // by then.
    CollectionLayout& layout = *strip.collectionLayout;
};

TEST_F(Collection, TheWindowFollowsTheFocusAndReusesItsViews)
{
    // The window reaches half of the smaller of five and the item count to each side, rounded
    // down. Three items give 3 / 2 = 1, so focus 0 shows 0 and 1; 90 items give 2, so it shows 0
    // to 2.
    const struct {
        int count;
        int current;
        std::vector<int> window;
    } cases[] = {{0, 0, {}}, {1, 0, {0}}, {3, 0, {0, 1}}, {3, 1, {0, 1, 2}}, {9, 8, {6, 7, 8}}, {90, 0, {0, 1, 2}}};
    for (const auto& each : cases) {
        open(each.count, each.current);
        EXPECT_EQ(window(), each.window) << each.current << " of " << each.count;
    }

    // A second activation in a row must not add views; five are still counted after the loop.
    strip.activate();
    // The last index is 56, so the window ends at 54 to 58. Item 0 has left it by then, and
    // freeing it throws.
    for (int index = 0; index < 60; index += 7)
        source->currentIndex = index;
    EXPECT_EQ(window(), (std::vector{54, 55, 56, 57, 58}));
    EXPECT_EQ(layout.node().children().size(), 5u);
    EXPECT_THROW(strip.objectFactory->freeObjectAtIndex(0), KestoException);

    strip.deactivate();
    // A move of the focus while inactive must not wake the strip: its views stay switched off and
    // unbound.
    source->currentIndex = 3;
    EXPECT_TRUE(window().empty());
    for (const auto& tile : layout.node().children())
        EXPECT_FALSE(tile->isActive() || tile->get<Tile>()->collectionItem());
}

TEST_F(Collection, UniformItemsStandOneStepApartAlongEitherAxis)
{
    open(5, 2);
    strip.initCollection();
    // The first tile is centred in the view at 400, and each step is 200 + 20, so tile 4 is at 400
    // + 4 * 220 = 1280.
    EXPECT_EQ(positionOf(0), Vec2(400, 0));
    EXPECT_EQ(positionOf(4), Vec2(1280, 0));
    // Four steps, one view width and a gap at both ends: 880 + 800 + 40 = 1720. The vertical case
    // follows the same sum with a step of 340 and a view height of 450.
    EXPECT_EQ(layout.node().rect().size().x, 1720);

    layout.setLayout(CollectionLayout::Direction::vertical);
    strip.initCollection();
    EXPECT_NEAR(positionOf(1).y, -225 - 340, 0.01);
    EXPECT_NEAR(layout.node().rect().size().y, 4 * 340 + 450 + 40, 0.01);
    EXPECT_NEAR(layout.centringPosition(strip.activeObjects.at(1)->node()), 340, 0.01);
}

TEST_F(Collection, ATemplateIsLinedUpWithoutPaddingOrWithoutADataSource)
{
    open(3, 1);
    layout.setContentPosition(2, strip.activeObjects.at(2)->node());
    // Two steps of 220 without the half view in front. The editor layout below adds that half
    // again: 400 + 440 = 840.
    EXPECT_EQ(positionOf(2), Vec2(440, 0));

    layout.horizontal.anchorMax.y = 100.0f / 450;
    layout.initEditorOnly();
    EXPECT_NEAR(positionOf(2).x, 840, 0.01);
    EXPECT_NEAR(layout.node().rect().size().x, 1280, 0.01);
}

TEST_F(Collection, TheWidthCountsWhenTheStripRunsAlongTheScreen)
{
    core().globalState.viewMode = ViewMode::phone;
    // Face up is neither portrait nor landscape, so the width counts along neither axis.
    for (const auto orientation : {Orientation::landscapeRight, Orientation::portrait, Orientation::faceUp}) {
        core().globalState.orientation = orientation;
        layout.direction = CollectionLayout::Direction::horizontal;
        EXPECT_EQ(layout.useWidth(), orientation == Orientation::landscapeRight);
        layout.direction = CollectionLayout::Direction::vertical;
        EXPECT_EQ(layout.useWidth(), orientation == Orientation::portrait);
    }
}

TEST_F(Collection, AnotherDataSourceReusesTheViewsThatWereBound)
{
    open(1);
    CollectionObjectFactory factory("Tile", *source, true);
    ICollectionObject& tile = factory.getObjectAtIndex(0, root());
    EXPECT_EQ(&factory.getObjectAtIndex(0, root()), &tile);
    EXPECT_THROW(tile.activate({}), KestoException);

    CollectionDataSource other(source->items);
    factory.setDataSource(other);
    // Changing the source leaves the view bound to the old item until it is asked for again; then
    // the same view takes the new one.
    EXPECT_EQ(tile.collectionItem(), &(*source)[0]);
    EXPECT_EQ(&factory.getObjectAtIndex(0, root()), &tile);
    EXPECT_EQ(tile.collectionItem(), &other[0]);
}

TEST_F(Collection, VaryingItemsAreMeasuredOnceInAnyOrder)
{
    display.resize({1600, 900});
    layout.horizontal.anchorMax.y = 100.0f / 450;
    layout.separation = 10;
    open(2);
    layout.init(2);
    // Item 1 is measured before item 0, and the second ratio for item 0 comes too late to count.
    for (const auto& [index, aspectRatio] : {std::pair(1, 2.0f), {0, 3.0f}, {0, 9.0f}}) {
        strip.activeObjects.at(index)->node().get<AspectFitter>()->aspectRatio = aspectRatio;
        layout.placeCardItemVarying(*strip.activeObjects.at(index));
    }
    // Positions wait until both are measured, because where item 1 stands depends on the width of
    // item 0.
    for (const auto& [index, tile] : strip.activeObjects)
        layout.updateCardPosition(*tile);
    EXPECT_NEAR(positionOf(0).x, 400, 0.01);
    EXPECT_NEAR(positionOf(1).x, 656, 0.01);
    // Half a view of 400 follows the last centre at 656.
    EXPECT_NEAR(layout.node().rect().size().x, 1056, 0.01);
}

TEST_F(Collection, ItSnapsOnlyAsAFlingDiesDown)
{
    // Only the drop from 60 to 40 snaps. Speeding up from 30 to 40 doesn't, nor does slowing to
    // 60, which is still too fast.
    const struct {
        float first;
        float second;
        bool isSnapped;
        int snaps;
    } cases[] = {{60, 40, true, 1}, {30, 40, true, 0}, {90, 60, true, 0}, {60, 40, false, 0}};
    for (const auto& each : cases) {
        open(5);
        // Cleared after opening, so that only the two scroll steps below are counted.
        strip.snaps = 0;
        layout.isSnapped = each.isSnapped;
        for (const float speed : {each.first, each.second}) {
            strip.scrollRect->velocity.x = -speed;
            strip.onScroll();
        }
        EXPECT_EQ(strip.snaps, each.snaps) << each.first << " to " << each.second;
    }
}

} // namespace
} // namespace Kesto::Testing
