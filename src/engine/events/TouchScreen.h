#pragma once

#include "engine/Signal.h"
#include "engine/events/Aim.h"
#include "engine/events/Finger.h"

#include <list>

namespace Kesto {

struct FingerEvent;
struct WheelEvent;

/// The fingers on the screen, reached as `engine().input().touch`. Each drives a pointer, and is then reported here
/// whether or not anything took its events: down, set at least once, up, and after that perhaps tap or swipe.
class TouchScreen {
public:
    TouchScreen();
    ~TouchScreen();

    /// What the fingers' pointers and the wheel can hit.
    Raycasters raycasters;

    Signal<const Finger&> fingerDown;
    /// Every frame that the finger is on the screen.
    Signal<const Finger&> fingerSet;
    Signal<const Finger&> fingerUp;
    /// A short touch that stayed in place, and a short one that went far.
    Signal<const Finger&> fingerTap;
    Signal<const Finger&> fingerSwipe;
    /// Every frame that any finger is on the screen, with all of them.
    Signal<const std::vector<Finger>&> gesture;

    /// A finger still counts during its up, tap and swipe.
    std::size_t fingerCount() const { return touches.size(); }

private:
    friend class Input;
    struct Touch;

    void handle(const FingerEvent&);
    void handle(const WheelEvent&);
    void finishFrame();

    void begin(const FingerEvent&);
    void aim(Touch&);
    void reportSet(Touch&);
    void end(Touch&);

    std::list<Touch> touches;
};

} // namespace Kesto
