#pragma once

#include "engine/Node.h"

namespace Kesto {

class ICollectionObject;
class ScrollView;

/// Places item views along the content rectangle that it sits on, with half a screen of room before the first and
/// after the last, so that each can reach the centre. An item is a node with an AspectFitter, which gives its length.
class CollectionLayout final : public Component {
public:
    enum class Direction { horizontal, vertical };

    /// How the content is anchored in its viewport.
    struct Layout {
        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 pivot;
    };

    explicit CollectionLayout(ScrollView& scrollRect)
        : scrollRect(scrollRect)
    {
    }

    Layout horizontal{{0, 0}, {0, 1}, {0, 0.5f}};
    Layout vertical{{0, 1}, {1, 1}, {0.5f, 1}};
    Direction direction = Direction::horizontal;
    /// Between neighbours: canvas units for uniform items, pixels for varying ones.
    float separation = 0;
    /// Whether the strip comes to rest on an item.
    bool isSnapped = true;

    static float largerDimension();
    static float smallerDimension();
    /// Canvas units in a pixel.
    static float scaleFactor();
    static bool isLandscape();
    static bool isPortrait();

    bool isHorizontal() const { return direction == Direction::horizontal; }
    /// Of a vector's component along the strip.
    int axis() const { return isHorizontal() ? 0 : 1; }
    bool useWidth() const { return isHorizontal() ? isLandscape() : isPortrait(); }
    /// Negative for a vertical strip, which runs downward.
    float leadingPadding() const;
    /// The content's anchored position along the strip that puts `item` at the centre of the screen.
    float centringPosition(Node& item) const;

    /// Turns the scroll view to that axis and anchors the content by its preset.
    void setLayout(Direction);
    /// Scrolls back to the start.
    void reset();
    /// Lines up whatever the content holds, to look at a template without a data source.
    void initEditorOnly();

    // For items of one size.
    void resetCardItem(Node& item) const;
    void placeCardItemUniform(int index, Node& item) const;
    void resetContentSize(int collectionCount, Node& item);
    /// Without the leading padding; a vertical strip then runs upward.
    void setContentPosition(int index, Node& item) const;

    // For items that learn their sizes one by one. Each is measured once, and pushes the later ones along.
    void init(int count);
    /// Keeps room for the item's present shape until it is measured. One that has been takes its measured shape.
    void reserveCardItem(const ICollectionObject&);
    void placeCardItemVarying(const ICollectionObject&);
    /// Works all positions out from the items' shapes, as the screen is now.
    void recalculate();
    void updateCardPosition(const ICollectionObject&) const;

private:
    float stepOf(Node& item) const;
    Vec2 alongStrip(float position) const;
    float lengthOf(std::size_t index) const;
    void updateItemRectList(std::size_t index, float length);

    ScrollView& scrollRect;
    std::vector<Vec2> itemRects;
    /// Zero for an item that has no room yet.
    std::vector<float> aspectRatios;
    std::vector<bool> indexAdded;
};

} // namespace Kesto
