/*
 * Moves a small set of cells over a long list of rows. `reload` stacks the row heights into `rows`
 * and sets the content's height; `layOut` then finds the rows in view, retires the cells of the
 * others into `spare` and has the data source bind cells for those that lack one. `sourceLife`
 * guards the raw `source` pointer: once it has ended, the next layout empties the list.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <stdexcept>

namespace Kesto {

void RecyclingList::awake()
{
    node().add<HitArea>();
    node().add<Mask>();
    scroll = &node().add<ScrollView>();
    scroll->addContent();
}

void RecyclingList::setDataSource(const Owner& owner, ListDataSource& dataSource)
{
    source = &dataSource;
    sourceLife = owner.lifetime();
    needsReload = true;
}

void RecyclingList::reload(float normalizedPosition)
{
    needsReload = false;
    // All cells go back, even those of rows that stay in view, so that each row is bound again.
    recycleOutside(0, 0);

    rows.clear();
    const int count = sourceLife.isAlive() ? source->rowCount() : 0;
    for (int row = 0; row < count; ++row) {
        const float top = rows.empty() ? topPadding : rows.back().bottom;
        rows.push_back({top, top + source->rowHeight(row)});
    }
    scroll->content->setHeight(rows.empty() ? topPadding : rows.back().bottom);
    // Needs the new height, from which `maxPosition` follows.
    scroll->scrollTo(normalizedPosition * scroll->maxPosition());
    if (isLive())
        layOut();
}

void RecyclingList::refreshVisibleCells()
{
    for (const auto& [row, cell] : visible)
        cell->refreshCellView();
}

float RecyclingList::scrollPosition() const
{
    return scroll->position();
}

void RecyclingList::layOut()
{
    // The call back from `reload` gets past this, since the flag is cleared and a dead source
    // leaves no rows.
    if (needsReload || (!sourceLife.isAlive() && !rows.empty()))
        return reload();

    // The scroll view first, or a fling would uncover rows a frame before they have cells.
    if (scroll->isLive())
        scroll->layOut();
    const float top = scrollPosition();
    // With rows 100 high from 0, a position of 250 and a view of 300, the rows are 2 to 5 and
    // `end` is 6.
    const int first = int(std::ranges::upper_bound(rows, top, {}, &Row::bottom) - rows.begin());
    const int end = int(std::ranges::lower_bound(rows, top + node().rect().size().y, {}, &Row::top) - rows.begin());
    recycleOutside(first, end);
    for (int row = first; row < end; ++row) {
        if (!visible.contains(row))
            show(row);
    }
}

ListCell& RecyclingList::takeAnyCell(std::string_view path)
{
    if (spare.empty()) {
        auto* cell = engine().resources.instantiate(path, scroll->content->node()).get<ListCell>();
        if (!cell)
            throw std::logic_error("The template has no list cell on its root: " + std::string(path));
        return *cell;
    }
    ListCell& cell = *spare.back();
    spare.pop_back();
    cell.node().setActive(true);
    return cell;
}

void RecyclingList::recycleOutside(int first, int end)
{
    // Last row first, so that after a reload each row gets back the cell that may be showing its item already.
    for (auto entry = visible.rbegin(); entry != visible.rend(); ++entry) {
        if (entry->first < first || entry->first >= end) {
            entry->second->node().setActive(false);
            spare.push_back(std::exchange(entry->second, nullptr));
        }
    }
    std::erase_if(visible, [](const auto& entry) { return !entry.second; });
}

void RecyclingList::show(int row)
{
    ListCell& cell = source->cellForRow(*this, row);
    // Only a cell recorded here can be recycled, so the source must return the one it took.
    visible[row] = &cell;

    const auto [top, bottom] = rows[std::size_t(row)];
    RectTransform& rect = cell.node().rect();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.setOffsets({0, -bottom}, {0, -top});
}

} // namespace Kesto
