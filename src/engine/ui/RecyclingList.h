#pragma once

#include "engine/Node.h"
#include "engine/ui/Layout.h"

#include <map>

namespace Kesto {

class RecyclingList;
class ScrollView;

/// The component on a row of a RecyclingList. It shows many items in turn, so binding it must reset all that differs.
class ListCell : public Component {
public:
    /// Called by `RecyclingList::refreshVisibleCells`.
    virtual void refreshCellView() {}
};

class ListDataSource {
public:
    virtual int rowCount() const = 0;
    virtual float rowHeight(int row) const = 0;
    /// Takes a cell with `RecyclingList::takeCell` and binds it to the row.
    virtual ListCell& cellForRow(RecyclingList&, int row) = 0;

protected:
    ~ListDataSource() = default;
};

/// A vertical list of any length that has cells only for the rows in view. It gives its node a mask, a hit area and
/// a scroll view. After the rows have changed, call `reload` before the next frame.
class RecyclingList final : public Layout {
public:
    /// Above the first row; read by `reload`.
    float topPadding = 0;

    /// The rows are loaded in the frame's layout, and are gone once `owner` is.
    void setDataSource(const Owner& owner, ListDataSource&);

    /// Asks for every row anew, and scrolls to a place from 0 at the top to 1 at the end.
    void reload(float normalizedPosition = 0);
    void refreshVisibleCells();

    /// A spare cell, or else a new one from the template at `path`, which has a Cell on its root.
    /// One list has one template.
    template<std::derived_from<ListCell> Cell>
    Cell& takeCell(std::string_view path)
    {
        return dynamic_cast<Cell&>(takeAnyCell(path));
    }

    ScrollView& scrollView() const { return *scroll; }
    /// Units from the top, the padding included.
    float scrollPosition() const;

    void layOut() override;

private:
    struct Row {
        float top;
        float bottom;
    };

    void awake() override;
    ListCell& takeAnyCell(std::string_view path);
    void recycleOutside(int first, int end);
    void show(int row);

    ScrollView* scroll = nullptr;
    ListDataSource* source = nullptr;
    Lifetime sourceLife;
    bool needsReload = false;
    /// Downwards from the top of the content.
    std::vector<Row> rows;
    std::map<int, ListCell*> visible;
    std::vector<ListCell*> spare;
};

} // namespace Kesto
