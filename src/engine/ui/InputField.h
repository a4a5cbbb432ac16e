#pragma once

#include "engine/ui/Selectable.h"

#include <string>

namespace Kesto {

class Graphic;
class Text;
struct KeyEvent;

/// Edits one line of UTF-8. A click gives it the keyboard; Enter, Escape or a press elsewhere takes it away, as does
/// its no longer being interactable.
class InputField final : public Selectable {
public:
    /// Shows the text, and slides sideways to keep the caret in its rectangle: let it spill, under a Mask.
    Handle<Text> label;
    /// A thin child of the label. The field places it, makes it as tall as the line and lets it blink.
    Handle<Graphic> caret;
    /// Shown while there is no text.
    Handle<Graphic> placeholder;

    /// Whether typed or set.
    Signal<const std::string&> valueChanged;

    const std::string& text() const { return value; }
    /// Leaves the caret at the end.
    void setText(std::string);

    bool isFocused() const { return focused; }
    void focus();
    void blur();

    void onPointerClick(const PointerEvent&) override;

private:
    void update() override;
    void onDisable() override;

    void insert(std::string typed);
    void handleKey(const KeyEvent&);
    void replace(std::size_t begin, std::size_t end, const std::string& replacement);
    void moveCaret(std::size_t byte);
    void refreshParts();

    std::string value;
    std::size_t caretByte = 0;
    double blinkStart = 0;
    bool focused = false;
    Owner focusOwner;
};

} // namespace Kesto
