#pragma once

#include "kernel/Ref.h"
#include "presentation/collection/ICollectionObject.h"
#include "vr/PanelParts.h"

namespace Kesto {

class MeshRenderer;

/// One stop as a spinning globe under glass, with its title and the arrow that enters it.
class SphereItem3D final : public ICollectionObject {
public:
    /// From one sphere's centre to the next, in the row's units.
    static constexpr float size = 160;
    static constexpr float arrowHeight = -152;

    void buildTemplate();
    void updateScrollFrame(float sample) override;

private:
    void bind(const CollectionItem&) override;
    void unbind() override;
    void attach() override;
    void update() override;

    void handleFocusChange(int focusedIndex);

    CanvasGroup* canvasGroup = nullptr;
    Text* title = nullptr;
    MVC::PanelButton* enterArrow = nullptr;
    MeshRenderer* panoRenderer = nullptr;
    MeshRenderer* outerPanoRenderer = nullptr;

    Ref<Texture> imageTexture;
    Ref<Texture> outerPanoTexture;
    bool isFocused = false;
};

} // namespace Kesto
