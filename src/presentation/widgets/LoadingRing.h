#pragma once

#include "presentation/widgets/Widgets.h"

namespace Kesto {

/// The sign of waiting, on a screen or in the scene. It starts hidden.
class LoadingRing final : public Image {
public:
    /// A wait shorter than this shows no ring at all.
    static constexpr float patience = 1;

    /// Grows after `delay`, then turns, emptying and filling, until it is hidden.
    void show(float delay = patience);
    /// Shrinks it away.
    void hide(Completion = {});

private:
    void awake() override;
    void spin();
    void stopTweens();

    Owner completions;
};

LoadingRing& loadingRing(Node& parent, const Place& = {Anchor::center, Vec2(Theme::ringSize)});

} // namespace Kesto
