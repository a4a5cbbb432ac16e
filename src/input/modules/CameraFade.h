#pragma once

#include "engine/Component.h"
#include "engine/tween/Tween.h"

namespace Kesto {

class LoadingRing;
class ViewCover;

/// The black cover over the scene, and the ring that turns on it when it stays. Its node goes below the camera's.
class CameraFade final : public Component {
public:
    float alpha() const;
    bool isFading() const { return fade.isActive(); }

    /// Takes over from a fade that is under way, and has the reticle hidden for as long as the view is dark.
    void startFade(float alpha, float duration);

private:
    void awake() override;

    ViewCover* cover = nullptr;
    LoadingRing* ring = nullptr;
    Tween fade;
};

} // namespace Kesto
