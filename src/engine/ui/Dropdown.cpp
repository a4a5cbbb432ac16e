/*
 * Opens a list of options on a temporary screen canvas of its own and takes it down again. `open`
 * builds a popup with a full-screen button that closes it, then places the list, fills it with
 * rows and scrolls to the chosen one. A row's click goes through `choose`, which closes the popup
 * before it reports a change. `popup` doubles as the open state, so a second `open` or `close`
 * does nothing.
 */
#include "engine/ui/Dropdown.h"

#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Kesto {

namespace {

constexpr int popupSortingOrder = 30000;
constexpr float screenMargin = 16;
constexpr float gapToControl = 4;

} // namespace

void Dropdown::setValue(int index)
{
    // The lower bound is applied last, so an empty list gives 0 and not -1.
    chosen = std::max(std::min(index, int(options.size()) - 1), 0);
    if (caption)
        caption->text = options.empty() ? std::string() : options[std::size_t(chosen)];
}

void Dropdown::open()
{
    if (popup || options.empty() || !isLive())
        return;
    popup = node().addChild("Dropdown Popup");
    // Keeps a layout group on the control from giving the popup a slot.
    popup->add<LayoutItem>().isIgnored = true;
    popup->add<Canvas>(Canvas::Space::screen, popupSortingOrder);
    popup->add<HitArea>();
    popup->add<Button>().clicked.connect(*this, [this] { close(); });
    // The popup hangs below the control, whose own ancestors may scroll: drags and the wheel must end here.
    popup->add<ScrollView>();

    Node& list = popup->addChild("Dropdown List");
    // Placed before the signal and the scrolling, which both need its final size.
    placeList(list.rect());
    list.add<Mask>();
    auto& scroll = list.add<ScrollView>();
    listBuilt.emit(list);

    RectTransform& content = scroll.addContent();
    content.setHeight(rowHeight * float(options.size()));
    for (int index = 0; index < int(options.size()); ++index)
        addRow(content.node(), index);
    // Aims the middle of the chosen row at the middle of the list: row 5 at height 44 has its
    // middle 242 below the top.
    scroll.scrollTo((float(chosen) + 0.5f) * rowHeight - list.rect().size().y / 2);
}

void Dropdown::close()
{
    if (Node* closing = std::exchange(popup, nullptr).get()) {
        closing->setActive(false);
        closing->destroy();
    }
}

void Dropdown::onPointerClick(const PointerEvent&)
{
    if (!isInteractable())
        return;
    pointerClicked.emit();
    open();
}

void Dropdown::onDisable()
{
    Selectable::onDisable();
    close();
}

void Dropdown::placeList(RectTransform& list) const
{
    const auto onScreen = [this](Vec2 point) {
        // From pixels to the units of the popup's canvas.
        return screenPosition(node(), {point, 0}).value_or(Vec2(0)) / Canvas::pixelsPerUnit();
    };
    const Rect bounds = node().rect().bounds();
    const Rect control{onScreen(bounds.min), onScreen(bounds.max)};
    const Vec2 screen = list.parentBounds().size();

    const float wanted = rowHeight * float(options.size());
    const float below = control.min.y - gapToControl - screenMargin;
    const float above = screen.y - control.max.y - gapToControl - screenMargin;
    // Below is preferred if the list fits there. On a screen 450 high, with the control from y 100
    // to 140 and 220 wanted, there is 80 below and 290 above, so it opens upwards at its full
    // height.
    const bool opensDown = below >= wanted || below >= above;
    const Vec2 size(std::max(control.width(), minListWidth), std::min(wanted, opensDown ? below : above));
    // The left margin is applied last and wins when the list is too wide for both.
    const Vec2 corner(std::max(std::min(control.min.x, screen.x - screenMargin - size.x), screenMargin),
        opensDown ? control.min.y - gapToControl - size.y : control.max.y + gapToControl);

    list.anchorMin = list.anchorMax = Vec2(0);
    list.setOffsets(corner, corner + size);
}

void Dropdown::addRow(Node& content, int index)
{
    Node& row = content.addChild(options[std::size_t(index)]);
    RectTransform& rect = row.rect();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    // Offsets from the top edge, with y running up: row 2 at height 44 spans -132 to -88.
    rect.setOffsets({0, -rowHeight * float(index + 1)}, {0, -rowHeight * float(index)});
    row.add<HitArea>();
    row.add<Button>().clicked.connect(*this, [this, index] { choose(index); });
    rowBuilt.emit(row, index);
}

void Dropdown::choose(int index)
{
    // Closed first, so that listeners to `valueChanged` find the dropdown shut and may open it
    // again.
    close();
    if (index == chosen)
        return;
    setValue(index);
    valueChanged.emit(chosen);
}

} // namespace Kesto
