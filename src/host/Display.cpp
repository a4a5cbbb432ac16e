/*
 * Queues input for the app and works out where the phone's screen lies in the window.
 */
#include "host/Display.h"

namespace Kesto::Host {

void Display::setOrientation(ScreenOrientation requested)
{
    if (requested != ScreenOrientation::unknown)
        screenOrientation = requested;
}

std::optional<InputEvent> Display::nextEvent()
{
    // A frame takes events until there are none.
    if (!hasFrameBegun)
        headset.beginFrame();
    if (events.empty())
        gatherEvents();
    // Stays true while events are being handed out; the empty result ends the frame, and the next
    // call begins another.
    hasFrameBegun = !events.empty();
    if (events.empty())
        return std::nullopt;
    InputEvent event = std::move(events.front());
    events.pop_front();
    headset.handle(event, screenSize());
    return event;
}

Rect Display::screenArea() const
{
    using enum ScreenOrientation;
    const bool wantsPortrait = screenOrientation == portrait || screenOrientation == portraitUpsideDown;
    if (screenOrientation == autoRotation || wantsPortrait == (size.y > size.x))
        return {{0, 0}, size};
    const Vec2 turned(size.y, size.x);
    // A portrait screen in a 1000 by 600 window is 600 by 1000 scaled by 0.6, so 360 by 600, with
    // its corner at (320, 0).
    const Vec2 fitted = glm::max(glm::round(turned * std::min(size.x / turned.x, size.y / turned.y)), 1.0f);
    const Vec2 corner = glm::floor((size - fitted) / 2.0f);
    return {corner, corner + fitted};
}

void Display::resize(Vec2 newWindowSize)
{
    size = glm::max(newWindowSize, 1.0f);
    events.emplace_back(ExposeEvent{});
}

} // namespace Kesto::Host
