#pragma once

#include "bus/FlowMessages.h"
#include "bus/VideoState.h"
#include "elements/InteractiveElementView.h"
#include "elements/positional/PositionalMediaModel.h"
#include "engine/render/Texture.h"
#include "kernel/Ref.h"

namespace Kesto {
class Collider;
class KestoEventTrigger;
class MeshRenderer;
} // namespace Kesto

namespace Kesto::MVC {

class PlaneControls;

/// The plane of a positional medium. It holds a scene change to its stop until its picture has arrived or failed.
class PositionalMediaView final : public InteractiveElementView<PositionalMediaModel> {
public:
    void buildTemplate();

    /// Takes the plane back from the video, if there is a cover.
    void showCover();
    void setControlIcon(Notify::VideoState);
    void showVideoControls(Notify::VideoState = Notify::VideoState::undefined);
    void dim(float brightness, float duration);
    /// While a screen lies over the scene: no icons, and nothing for a pointer or the gaze to hit.
    void setCovered(bool);

    KestoEventTrigger& videoControlTrigger() const;

    Node* mediaPlane = nullptr;
    MeshRenderer* mediaRenderer = nullptr;
    KestoEventTrigger* mediaPlaneTrigger = nullptr;
    /// While set, the focus and taps are ignored and the icons do not come up.
    bool blockInteraction = false;

private:
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;

    void onDefaultState(State previous) override;
    void onPanState(State) override {}
    void onHoverState(State previous) override;
    void onHideState(State previous) override;

    void generateMediaPlane();
    Vec3 addCollider();
    void scaleToPicture(Vec2 pixels);
    void setPhotoTexture(const Ref<Texture>&);
    bool handlePrepareForSceneChange(Notify::PrepareForSceneChange&);

    PlaneControls* controls = nullptr;
    Collider* mediaCollider = nullptr;
    /// Makes a single-point plane look as large as it would at its point.
    float singlePointScaler = 1;

    Ref<Texture> photoTexture;
    /// Set while the picture is on its way, and the owner of its delivery.
    std::optional<Owner> photoLoad;
    Held<Notify::PrepareForSceneChange> prepareForSceneChangeNotification;
};

} // namespace Kesto::MVC
