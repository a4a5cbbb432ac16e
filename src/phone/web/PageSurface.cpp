/*
 * Passes touch, wheel and keyboard to a WebPage and shows its picture. Drags and wheel turns
 * gather in pendingScroll, and glide() hands the page whole pixels of it once a frame and coasts
 * on after a release. Clicks, scrolls, text and keys reach the page only while takesInput() holds.
 */
#include "phone/web/PageSurface.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/events/Input.h"
#include "engine/ports/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Kesto::MVC {

namespace {

constexpr float unitsPerWheelStep = 60;
constexpr float slowestUnitsPerSecond = 30;
/// The time over which a finger's speed is averaged, and that in which coasting loses two thirds of it.
constexpr float fingerSeconds = 0.04f;
constexpr float coastSeconds = 0.35f;
constexpr float revealSeconds = 0.2f;

} // namespace

// Starts fully transparent; update() raises the alpha once the page is shown.
PageSurface::PageSurface(WebPage& page)
    : Image(Color::white(0))
    , page(page)
{
    texture = page.picture();
}

void PageSurface::onEnable()
{
    Input& input = engine().input();
    input.captureKeys(keyboard);
    input.keyEvent.connect(keyboard, [this](const KeyEvent& event) { handleKey(event); });
    input.textTyped.connect(keyboard, [this](const std::string& text) {
        if (takesInput())
            page.type(text);
    });
    engine().ports.window->setTextInputActive(true);
}

// Undoes onEnable(), so a disabled surface neither hears keys nor keeps text input active.
void PageSurface::onDisable()
{
    keyboard.dropCallbacks();
    engine().ports.window->setTextInputActive(false);
}

void PageSurface::update()
{
    fitPage();
    glide();
    const bool isShown = page.state() == WebPage::State::shown;
    // Appears over 0.2 seconds but vanishes at once: a frame of 0.02 seconds adds 0.1, and any
    // state but shown sets 0.
    color.a = isShown ? std::min(color.a + engine().time.realDelta / revealSeconds, 1.0f) : 0;
}

void PageSurface::fitPage()
{
    // A width of 360 units at 2 pixels a unit makes 720. Rounding keeps tiny layout changes from
    // resizing the page.
    const Vec2 size = glm::round(node().rect().size() * Canvas::pixelsPerUnit());
    if (size != std::exchange(pageSize, size))
        page.resize(size, Canvas::pixelsPerUnit());
}

void PageSurface::glide()
{
    const float elapsed = engine().time.realDelta;
    // The drag branch divides by the elapsed time.
    if (elapsed <= 0)
        return;
    if (isDragged) {
        // In a frame of 0.016 seconds the old speed keeps a weight of about 0.67. A finger held
        // still brings the speed towards zero, so letting go after a rest does not fling the page.
        velocity = glm::mix(pendingScroll / elapsed, velocity, std::exp(-elapsed / fingerSeconds));
    } else {
        velocity *= std::exp(-elapsed / coastSeconds);
        if (glm::length(velocity) < slowestUnitsPerSecond * Canvas::pixelsPerUnit())
            velocity = Vec2(0);
        pendingScroll += velocity * elapsed;
    }

    // Pages scroll by whole pixels, and would lose the rest.
    const Vec2 whole = glm::trunc(pendingScroll);
    // 2.7 sends 2 and keeps 0.7. The whole part goes even when the page takes no input, so it
    // cannot burst out later.
    pendingScroll -= whole;
    if (whole != Vec2(0) && takesInput())
        page.scroll(grip, whole);
}

void PageSurface::onPointerDown(const PointerEvent&)
{
    wasCoasting = std::exchange(velocity, Vec2(0)) != Vec2(0);
}

void PageSurface::onPointerClick(const PointerEvent& event)
{
    if (takesInput() && !event.isDragging && !wasCoasting)
        page.click(pagePoint(event.aim));
}

void PageSurface::onBeginDrag(const PointerEvent& event)
{
    // Taken from where the press began, so the distance covered before it counted as a drag is
    // scrolled too. The grip then stays put for the whole drag and the coasting.
    grip = finger = pagePoint(event.pressAim);
    isDragged = true;
}

void PageSurface::onDrag(const PointerEvent& event)
{
    const Vec2 point = pagePoint(event.aim);
    // Rounding both ends keeps the sum exact: 10.4, 10.6, 11.4 round to 10, 11, 11 and give -1,
    // then 0.
    pendingScroll += glm::round(std::exchange(finger, point)) - glm::round(point);
}

void PageSurface::onEndDrag(const PointerEvent&)
{
    isDragged = false;
}

void PageSurface::onWheel(const PointerEvent& event)
{
    velocity = Vec2(0);
    grip = pagePoint(event.aim);
    pendingScroll += event.wheel * Vec2(1, -1) * unitsPerWheelStep * Canvas::pixelsPerUnit();
}

void PageSurface::handleKey(const KeyEvent& event)
{
    // Must come before the return below, or the release of shift would be missed.
    if (event.key == Key::leftShift)
        isShiftHeld = event.isDown;
    if (!event.isDown)
        return;
    if (event.key == Key::escape && !event.isRepeat)
        backKeyPressed.emit();
    else if (takesInput())
        page.pressKey(event.key, isShiftHeld);
}

// WebView::hide() turns interactable off, which makes a fading page deaf at once.
bool PageSurface::takesInput() const
{
    return page.state() == WebPage::State::shown && GroupState::of(node()).interactable;
}

// Turns the node's upward y into the page's downward one, from the top left. With bounds from
// (-100, -50) to (100, 50) and 2 pixels a unit, (0, 50) becomes (200, 0).
Vec2 PageSurface::pagePoint(const Aim& aim) const
{
    const Rect bounds = node().rect().bounds();
    const Vec2 point = pointIn(node(), aim).value_or(Vec2(0));
    return Vec2(point.x - bounds.min.x, bounds.max.y - point.y) * Canvas::pixelsPerUnit();
}

} // namespace Kesto::MVC
