#pragma once

#include "elements/detail/Hotspot2DUIView.h"
#include "presentation/Controller.h"

namespace Kesto::MVC {

/// The phone's hotspot screen. It is materialized for every opening, in VR too, so it is the one that records the
/// viewing time and the panning of a panorama in both modes.
class Hotspot2DUIController final : public Controller<HotspotModel, Hotspot2DUIView, I2DUIController> {
private:
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;

    void watchForPanning();
    void onClickClose();

    double openTime = 0;
    /// Owns what must not outlast this opening.
    Owner opening;
    Owner panWatch;
};

} // namespace Kesto::MVC
