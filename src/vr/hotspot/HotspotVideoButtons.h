#pragma once

#include "vr/PanelParts.h"

#include <array>

namespace Kesto::MVC {

/// Volume, play and close under a hotspot's video. They fade away when the video has not been looked at for a while.
class HotspotVideoButtons final : public Component {
public:
    /// Seconds.
    static constexpr float idleDelay = 3;

    void build(Completion onVolume, Completion onPlay, Completion onClose);

    /// Unseen and folded up, for `unfold`.
    void reset();
    void unfold(Completion onComplete);
    void show(Completion onComplete = {});
    void hide(float delay);

    PanelButton* volume = nullptr;
    PanelButton* playPause = nullptr;

private:
    CanvasGroup* group = nullptr;
    std::array<PanelButton*, 3> buttons{};
    Owner unfolding;
};

/// A button of the hotspot panel: it swells under the pointer, and gives way to a click.
PanelButton& hotspotButton(Node& parent, std::string name, Icon, const Place&, Completion onClick);

} // namespace Kesto::MVC
