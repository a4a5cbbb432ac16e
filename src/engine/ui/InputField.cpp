/*
 * Edits a string with a caret kept as a byte offset, at the start of a character or at the end.
 * While focused, the field listens to typing, keys and touches through `focusOwner`, and `blur`
 * drops all of these at once. Every edit goes through `replace`, which moves the caret and then
 * tells the listeners. `moveCaret` ends in `refreshParts`, which also runs every update and brings
 * label, caret and placeholder in line with the state.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/events/Input.h"
#include "engine/ports/Window.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Kesto {

namespace {

constexpr double blinkSeconds = 1;

std::size_t characterBefore(const std::string& text, std::size_t byte)
{
    // Goes back one byte at least, then on past continuation bytes: in "aé", three bytes long,
    // from 3 to 1.
    while (byte > 0 && isContinuationByte(text[--byte])) {}
    return byte;
}

std::size_t characterAfter(const std::string& text, std::size_t byte)
{
    // The index may reach `size()`, where a string yields a null character, which ends the loop.
    while (byte < text.size() && isContinuationByte(text[++byte])) {}
    return byte;
}

} // namespace

void InputField::setText(std::string text)
{
    // Setting the same text emits nothing, so a listener that sets it again does not loop.
    if (text != value)
        replace(0, value.size(), text);
}

void InputField::focus()
{
    if (focused || !isInteractable())
        return;
    focused = true;
    engine().ports.window->setTextInputActive(true);
    moveCaret(value.size());

    Input& input = engine().input();
    input.textTyped.connect(focusOwner, [this](const std::string& typed) { insert(typed); });
    input.keyEvent.connect(focusOwner, [this](const KeyEvent& event) { handleKey(event); });
    input.touch.fingerDown.connect(focusOwner, [this](const Finger&) {
        // A finger that presses this field leaves it focused.
        if (!isPressed())
            blur();
    });
}

void InputField::blur()
{
    if (!std::exchange(focused, false))
        return;
    focusOwner.dropCallbacks();
    engine().ports.window->setTextInputActive(false);
}

void InputField::onPointerClick(const PointerEvent& event)
{
    focus();
    // `focus` may have refused, and otherwise puts a newly focused caret at the end; the clicked
    // place then overrides that.
    if (const auto point = focused && label ? pointIn(label->node(), event.aim) : std::nullopt)
        moveCaret(label->caretNear(*point));
}

void InputField::update()
{
    if (focused && !isInteractable())
        blur();
    refreshParts();
}

void InputField::onDisable()
{
    Selectable::onDisable();
    blur();
}

void InputField::insert(std::string typed)
{
    // Drops control characters such as line breaks. The byte must be unsigned, or the bytes of
    // non-ASCII characters would count as below a space.
    std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
    replace(caretByte, caretByte, typed);
}

void InputField::handleKey(const KeyEvent& event)
{
    if (!event.isDown)
        return;
    switch (event.key) {
    case Key::backspace:
        // At the start of the text both ends are 0, and `replace` does nothing.
        return replace(characterBefore(value, caretByte), caretByte, {});
    case Key::forwardDelete:
        return replace(caretByte, characterAfter(value, caretByte), {});
    case Key::leftArrow:
        return moveCaret(characterBefore(value, caretByte));
    case Key::rightArrow:
        return moveCaret(characterAfter(value, caretByte));
    case Key::home:
        return moveCaret(0);
    case Key::end:
        return moveCaret(value.size());
    case Key::enter:
    case Key::escape:
        return blur();
    default:
        return;
    }
}

void InputField::replace(std::size_t begin, std::size_t end, const std::string& replacement)
{
    if (begin == end && replacement.empty())
        return;
    value.replace(begin, end - begin, replacement);
    moveCaret(begin + replacement.size());
    // A copy, since a listener may set the text again.
    valueChanged.emit(std::string(value));
}

void InputField::moveCaret(std::size_t byte)
{
    caretByte = std::min(byte, value.size());
    // Restarts the blink, so the caret shows right after each move.
    blinkStart = engine().time.realNow;
    refreshParts();
}

void InputField::refreshParts()
{
    if (placeholder)
        placeholder->setEnabled(value.empty());
    if (!label)
        return;
    // Must come before the measuring below, which needs the new text.
    label->text = value;

    const Rect line = label->caretAt(caretByte);
    const RectTransform& frame = label->node().rect();
    const Rect bounds = frame.bounds();
    const float caretWidth = caret ? caret->node().rect().size().x : 0;
    float& slide = label->node().localPosition.x;
    const float furthest = std::max(0.0f, label->preferredSize(unlimited).x + caretWidth - bounds.width());
    slide = std::clamp(slide, -furthest, furthest);
    // Moves the label only as far as the caret requires. With bounds from 0 to 100, text 150 wide,
    // a caret 2 wide at the end and slide 0, `furthest` is 52 and the slide becomes -52. The left
    // edge is applied last and wins if both cannot hold.
    slide = std::max(std::min(slide, bounds.max.x - caretWidth - line.min.x), bounds.min.x - line.min.x);

    if (!caret)
        return;
    caret->setEnabled(focused && std::fmod(engine().time.realNow - blinkStart, blinkSeconds) < blinkSeconds / 2);
    RectTransform& rect = caret->node().rect();
    // `line` is measured from the label's origin, which is its pivot, so the anchors must be there
    // too.
    rect.anchorMin = rect.anchorMax = frame.pivot;
    rect.setOffsets(line.min, {line.min.x + caretWidth, line.max.y});
}

} // namespace Kesto
