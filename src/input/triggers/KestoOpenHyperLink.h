#pragma once

#include "engine/Component.h"
#include "engine/events/PointerEvent.h"

namespace Kesto {

/// Opens the link that is clicked in the rich text of its node; add it after the Text. It takes presses only, so a
/// drag that starts on the text goes to the scroll view around it, and opens nothing.
class KestoOpenHyperLink final : public Component, public PressReceiver {
public:
    void onPointerClick(const PointerEvent&) override;

private:
    void awake() override;
};

} // namespace Kesto
