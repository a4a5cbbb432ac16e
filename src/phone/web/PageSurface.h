#pragma once

#include "engine/events/PointerEvent.h"
#include "engine/ports/WebViews.h"
#include "engine/ui/Image.h"

namespace Kesto::MVC {

/// Shows a web page in its node's rectangle, one of the page's pixels to a canvas unit, and is the page's touch screen
/// and keyboard: a tap clicks, and a drag scrolls and coasts on. It keeps real time.
class PageSurface final : public Image, public PressReceiver, public DragReceiver, public WheelReceiver {
public:
    /// The page outlives every frame of this surface.
    explicit PageSurface(WebPage&);

    /// Escape is not the page's: it is the device's back key.
    Signal<> backKeyPressed;

    void onPointerDown(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;
    void onBeginDrag(const PointerEvent&) override;
    void onDrag(const PointerEvent&) override;
    void onEndDrag(const PointerEvent&) override;
    void onWheel(const PointerEvent&) override;

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void fitPage();
    void glide();
    void handleKey(const KeyEvent&);
    bool takesInput() const;
    Vec2 pagePoint(const Aim&) const;

    WebPage& page;
    Vec2 pageSize;
    Owner keyboard;
    bool isShiftHeld = false;

    // In the page's pixels.
    Vec2 grip;
    Vec2 finger;
    Vec2 pendingScroll;
    Vec2 velocity;
    bool isDragged = false;
    /// A press that stops the page from coasting is no click.
    bool wasCoasting = false;
};

} // namespace Kesto::MVC
