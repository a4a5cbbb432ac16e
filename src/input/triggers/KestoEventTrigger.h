#pragma once

#include "engine/events/EventTrigger.h"

namespace Kesto {

/// An event trigger that drops the click of a slow press. Down and up come all the same.
class KestoEventTrigger final : public EventTrigger {
public:
    void onPointerDown(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;

private:
    double downTime = 0;
};

} // namespace Kesto
