#pragma once

#include "bus/FlowMessages.h"
#include "bus/UIMessages.h"
#include "engine/render/Texture.h"
#include "kernel/Ref.h"
#include "presentation/View.h"
#include "stage/PanoramaModel.h"

namespace Kesto {
class MeshRenderer;
}

namespace Kesto::MVC {

/// The sphere of one stop, inactive until the stage moves there. It holds the stop's panorama while it is
/// materialized, and a scene change to the stop until that has arrived or failed.
class PanoramaView final : public View<PanoramaModel> {
public:
    void buildTemplate();

    /// Puts the stop's own panorama on the sphere, now or when it arrives, and lets go of a hotspot's.
    void setMainTexture();
    /// Puts that panorama on the sphere, or the stop's own if it fails to load. Nothing happens once the owner,
    /// which must not outlive this view, has gone.
    void setHotspotTextureAsync(
        const std::shared_ptr<AssetIdentifier>&, const Owner&, std::function<void()> onComplete);

    MeshRenderer* backgroundRenderer = nullptr;

private:
    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;

    void loadMainTexture();
    void receiveMainTexture(const Ref<Texture>&);
    bool handlePrepareForSceneChange(Notify::PrepareForSceneChange&);
    void handleDimBackdrop(Notify::DimBackdrop&);
    void setBrightness(float);

    Ref<Texture> mainTexture;
    Ref<Texture> hotspotTexture;
    /// Set while the main texture is on its way, and the owner of its delivery.
    std::optional<Owner> mainTextureLoad;
    Held<Notify::PrepareForSceneChange> prepareNotification;
};

} // namespace Kesto::MVC
