#pragma once

#include "elements/VisitedBadge.h"
#include "engine/tween/Tween.h"
#include "presentation/Icon.h"

namespace Kesto {
class KestoEventTrigger;
} // namespace Kesto

namespace Kesto::MVC {

/// A hotspot's disc with its ring and its badge. Each `play...` takes the place of the one before.
class HotspotIcon final : public Component {
public:
    /// `root` is what the sequences scale, and `hoverGroup` what they fade along with the icon.
    static HotspotIcon& build(Node& root, CanvasGroup& hoverGroup, float unit);

    static constexpr float rootScale = 2.5f;
    static constexpr float diameter = 42;

    void setIcon(Icon);
    /// Larger and brighter the nearer it is to the centre of the view.
    void showDistanceFromGaze(float distance);

    /// Pulses until told otherwise.
    void playDefault();
    void playPan();
    void playHover();
    void playPress();
    void playVisited();
    void playHide(Completion onHidden);

    KestoEventTrigger* eventTrigger = nullptr;

private:
    class Ring;
    class Glyph;

    void onDisable() override { pulse.kill(); }

    void startSequence();
    void appear(float growSeconds);
    void fadeGlyph(float alpha);
    void moveRing(float size, float alpha, float duration);

    Node* rootTransform = nullptr;
    CanvasGroup* iconCanvasGroup = nullptr;
    CanvasGroup* hoverCanvasGroup = nullptr;
    Glyph* glyph = nullptr;
    Ring* ring = nullptr;
    VisitedBadge* badge = nullptr;

    float unit = 1;
    Sequence currentSequence;
    Tween pulse;
};

} // namespace Kesto::MVC
