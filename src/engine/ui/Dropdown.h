#pragma once

#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace Kesto {

class RectTransform;
class Text;

/// One choice among several, on a screen canvas. A click opens the list over everything else, below the control or
/// above it if there is more room; choosing, or a click anywhere else, closes it. The list is built anew each time,
/// bare: give it its looks from `listBuilt` and `rowBuilt`.
class Dropdown final : public Selectable {
public:
    std::vector<std::string> options;
    /// Shows the chosen option.
    Handle<Text> caption;
    float rowHeight = 44;
    /// The list is as wide as the control, but at least this. It scrolls when it does not fit the screen.
    float minListWidth = 160;

    /// The list's panel, before its rows. The panel has a Mask.
    Signal<Node&> listBuilt;
    /// A row and the index of its option. The row is named after the option and has a Button.
    Signal<Node&, int> rowBuilt;

    /// The control was clicked, and the list opens.
    Signal<> pointerClicked;
    /// The user chose another option.
    Signal<int> valueChanged;

    int value() const { return chosen; }
    /// Chooses an option and shows it, without `valueChanged`. Call it also after the options have changed.
    void setValue(int);

    bool isOpen() const { return bool(popup); }
    void open();
    void close();

    void onPointerClick(const PointerEvent&) override;

private:
    void onDisable() override;

    void placeList(RectTransform&) const;
    void addRow(Node& content, int index);
    void choose(int index);

    int chosen = 0;
    Handle<Node> popup;
};

} // namespace Kesto
