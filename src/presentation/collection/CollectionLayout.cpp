/*
 * Computes where the items of a scrolling strip lie and how long its content is, in canvas units
 * taken from the screen size. `setLayout` picks the axis, and most of the arithmetic follows it:
 * vertical positions run downwards and so are negative. Uniform strips use a fixed step for each
 * index. Strips of varying items need `init` first, then collect aspect ratios through
 * `reserveCardItem` or `placeCardItemVarying`, and `updateCardPosition` reads the positions that
 * `recalculate` derived from them.
 */
#include "presentation/collection/CollectionLayout.h"

#include "content/CollectionDataSource.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/ports/Window.h"
#include "engine/ui/AspectFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "kernel/VLogger.h"
#include "presentation/collection/ICollectionObject.h"

namespace Kesto {

namespace {

/// How far a uniform strip can be scrolled beyond its last item.
constexpr float trailingSlack = 40;
/// The share of a vertical strip's width that stays free on either side of its items.
constexpr float verticalMargin = 0.1f;

Vec2 screenSize()
{
    return engine().ports.window->screenSize();
}

} // namespace

float CollectionLayout::largerDimension()
{
    return std::max(screenSize().x, screenSize().y);
}

float CollectionLayout::smallerDimension()
{
    return std::min(screenSize().x, screenSize().y);
}

float CollectionLayout::scaleFactor()
{
    // Turns pixels into canvas units: at 2 pixels a unit, 1080 pixels are 540 units.
    return 1 / Canvas::pixelsPerUnit();
}

bool CollectionLayout::isLandscape()
{
    const GlobalState& state = core().globalState;
    // VR counts as landscape whatever the stored orientation says.
    return state.viewMode == ViewMode::vr || state.orientation == Orientation::landscapeLeft
        || state.orientation == Orientation::landscapeRight;
}

bool CollectionLayout::isPortrait()
{
    const GlobalState& state = core().globalState;
    return state.viewMode == ViewMode::phone
        && (state.orientation == Orientation::portrait || state.orientation == Orientation::portraitUpsideDown);
}

float CollectionLayout::leadingPadding() const
{
    return isHorizontal() ? Canvas::longerSide / 2 : -smallerDimension() * scaleFactor() / 2;
}

float CollectionLayout::centringPosition(Node& item) const
{
    // With half a screen of 400 and an item at 300, the content goes to 100, which puts the item
    // at 400. Vertically, -300 gives -100, and the item lands at -400.
    const float halfScreen = screenSize()[axis()] * scaleFactor() / 2;
    return (isHorizontal() ? halfScreen : -halfScreen) - item.rect().anchoredPosition[axis()];
}

void CollectionLayout::setLayout(Direction newDirection)
{
    direction = newDirection;
    scrollRect.axis = isHorizontal() ? ScrollView::Axis::horizontal : ScrollView::Axis::vertical;
    const Layout& preset = isHorizontal() ? horizontal : vertical;
    RectTransform& content = node().rect();
    content.anchorMin = preset.anchorMin;
    content.anchorMax = preset.anchorMax;
    content.pivot = preset.pivot;
    // Zero offsets make the content fill its anchors, so the anchors have to be set first.
    content.setOffsets({}, {});
    VLogger::debug(LogCategory::ui, "Content Layout Updated");
}

void CollectionLayout::reset()
{
    node().rect().anchoredPosition = Vec2(0);
}

void CollectionLayout::initEditorOnly()
{
    setLayout(Direction::horizontal);
    for (int count = 0; const auto& item : node().children()) {
        placeCardItemUniform(count++, *item);
        // Each pass sizes the content for the items so far, so the last one leaves the full size.
        resetContentSize(count, *item);
    }
}

void CollectionLayout::resetCardItem(Node& item) const
{
    RectTransform& rect = item.rect();
    // Horizontally the item spans the full height at the left edge and gets its width from the
    // aspect ratio. Vertically it spans 0.1 to 0.9 of the width at the top and gets its height.
    // The item must have an `AspectFitter`.
    rect.anchorMin = isHorizontal() ? Vec2(0, 0) : Vec2(verticalMargin, 1);
    rect.anchorMax = isHorizontal() ? Vec2(0, 1) : Vec2(1 - verticalMargin, 1);
    rect.pivot = Vec2(0.5f);
    rect.setOffsets({}, {});

    AspectFitter& fitter = *item.get<AspectFitter>();
    fitter.mode = isHorizontal() ? AspectFitter::Mode::heightControlsWidth : AspectFitter::Mode::widthControlsHeight;
    // Laid out at once, because `stepOf` reads the resulting size straight afterwards.
    fitter.layOut();
}

void CollectionLayout::placeCardItemUniform(int index, Node& item) const
{
    resetCardItem(item);
    // With a padding of 400, items 200 wide and a separation of 20, indices 0, 1 and 2 lie at 400,
    // 620 and 840. The step comes from this item's own size, so the items have to be alike.
    item.rect().anchoredPosition = alongStrip(leadingPadding() + float(index) * stepOf(item));
}

void CollectionLayout::resetContentSize(int collectionCount, Node& item)
{
    const float step = stepOf(item);
    // Three items with a step of 220 and a padding of 400 give 440 + 800 + 40 = 1280. In a
    // vertical strip step and padding are both negative, hence the absolute value.
    const float size = std::abs(float(collectionCount - 1) * step + 2 * leadingPadding()) + trailingSlack;
    node().rect().sizeDelta[axis()] = size;
    VLogger::debug(LogCategory::ui, "Content Layout Item Size {0} | Content Size {1}", step, size);
    VLogger::debug(LogCategory::ui, "Content Layout Collection Count {0} ", collectionCount);
}

void CollectionLayout::setContentPosition(int index, Node& item) const
{
    // Counts from zero without the leading padding, and leaves the item's anchors and size alone.
    item.rect().anchoredPosition = alongStrip(float(index) * (item.rect().size()[axis()] + separation));
}

void CollectionLayout::init(int count)
{
    // A ratio of 0 marks an item whose size is not known yet; `recalculate` gives it no room.
    aspectRatios.assign(std::size_t(count), 0);
    indexAdded.assign(std::size_t(count), false);
    recalculate();
}

void CollectionLayout::reserveCardItem(const ICollectionObject& object)
{
    const auto index = std::size_t(object.collectionItem()->index);
    float& aspectRatio = object.node().get<AspectFitter>()->aspectRatio;
    // For an item placed before, the remembered ratio is written into the view's fitter; for a new
    // one, the view's ratio is remembered. Either way this precedes `resetCardItem`, which lays
    // the item out by it. An index outside the count given to `init` makes `at` throw.
    if (indexAdded.at(index))
        aspectRatio = aspectRatios[index];
    else
        aspectRatios[index] = aspectRatio;
    resetCardItem(object.node());
    recalculate();
}

void CollectionLayout::placeCardItemVarying(const ICollectionObject& object)
{
    reserveCardItem(object);
    // From now on the stored ratio wins over that of whichever view shows this item later.
    indexAdded[std::size_t(object.collectionItem()->index)] = true;
}

void CollectionLayout::recalculate()
{
    // Starts again from the padding each time, because `updateItemRectList` adds to what is there.
    itemRects.assign(aspectRatios.size(), {leadingPadding(), 0});
    for (std::size_t index = 0; index < aspectRatios.size(); ++index) {
        if (aspectRatios[index] > 0)
            updateItemRectList(index, lengthOf(index));
    }
    if (!itemRects.empty())
        node().rect().sizeDelta.x = itemRects.back().x + leadingPadding();
}

void CollectionLayout::updateCardPosition(const ICollectionObject& object) const
{
    object.node().rect().anchoredPosition = itemRects.at(std::size_t(object.collectionItem()->index));
}

float CollectionLayout::stepOf(Node& item) const
{
    const float step = item.rect().size()[axis()] + separation;
    return isHorizontal() ? step : -step;
}

Vec2 CollectionLayout::alongStrip(float position) const
{
    return isHorizontal() ? Vec2(position, 0) : Vec2(0, position);
}

float CollectionLayout::lengthOf(std::size_t index) const
{
    if (!isHorizontal() && index > 0)
        return -node().rect().size().x * (1 - 2 * verticalMargin) / aspectRatios[index];
    // The first factors give the height of the strip, and the ratio turns it into a width: 540
    // units, anchors spanning 0.5 and a ratio of 1.5 give 405.
    return smallerDimension() * scaleFactor() * (horizontal.anchorMax.y - horizontal.anchorMin.y) * aspectRatios[index];
}

void CollectionLayout::updateItemRectList(std::size_t index, float length)
{
    // The first item stays centred on the padding, so only half of it pushes the others.
    const float gap = separation * scaleFactor();
    // With a padding of 400, a gap of 10 and lengths of 100, 200 and 50, the first item stays at
    // 400 and pushes the others to 451. The second moves itself to 561 and the third to 661, which
    // then moves itself to 696.
    if (index > 0)
        itemRects[index].x += length / 2 + gap;
    for (std::size_t later = index + 1; later < itemRects.size(); ++later)
        itemRects[later].x += index > 0 ? length + gap : length / 2 + 1;
}

} // namespace Kesto
