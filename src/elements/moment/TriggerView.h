#pragma once

#include "elements/InteractiveElementView.h"
#include "elements/VisitedBadge.h"
#include "elements/moment/TriggerModel.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "kernel/Ref.h"

namespace Kesto {
class KestoEventTrigger;
class MeshRenderer;
class Text;
} // namespace Kesto

namespace Kesto::MVC {

/// The glass sphere of a 360 moment. It holds the video's cover or its preview, and swells as the gaze comes near.
class TriggerView final : public InteractiveElementView<TriggerModel> {
public:
    void buildTemplate();

    /// Takes the sphere back from the preview.
    void showCover();
    void setVRArrow(bool isShowing);
    void onPointerDown();
    void onVisitedState();

    MeshRenderer* triggerSphereRenderer = nullptr;
    KestoEventTrigger* phoneModeEventTrigger = nullptr;
    KestoEventTrigger* vrModeEventTrigger = nullptr;

private:
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;

    void onDefaultState(State previous) override;
    void onPanState(State previous) override;
    void onHoverState(State previous) override;
    void onHideState(State previous) override;

    void buildLabels(Node& canvas);
    void loadPictures();
    void startSequence();
    float distanceFromGaze() const;
    void updateSphereSize();

    MeshRenderer* glassReflectionRenderer = nullptr;
    Node* vrArrow = nullptr;
    Text* title = nullptr;
    CanvasGroup* titleGroup = nullptr;
    VisitedBadge* badge = nullptr;

    Ref<Texture> coverImage;
    Ref<Texture> reflectionImage;
    Owner pictureLoads;
    Sequence currentSequence;
    Tween arrowBobbing;
};

} // namespace Kesto::MVC
