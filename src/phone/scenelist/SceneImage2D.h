#pragma once

#include "phone/carousel/CarouselCard.h"
#include "presentation/widgets/AssetPicture.h"

namespace Kesto {

class AspectFitter;

/// The card of a stop or a location. A stop's shows the whole panorama above its title and its marks; a location's is
/// all cover. Until the picture has come, or failed to, it is a blank with a ring, and can be chosen already.
class SceneImage2D final : public CarouselCard {
public:
    static constexpr Vec2 size{336, 232};

    void buildTemplate();
    void updateScrollFrame(float animationCurveSample) override;

private:
    void bind(const CollectionItem&) override;
    void unbind() override;
    void attach() override;
    void onTap() override;

    void buildMarks(Node& face, Node& caption);

    AssetPicture* sceneImage = nullptr;
    AspectFitter* pictureFitter = nullptr;
    Image* titleScrim = nullptr;
    Text* title = nullptr;
    Node* visitedIcon = nullptr;
    Node* checkMark = nullptr;
    Node* activeScene = nullptr;
    Image* tint = nullptr;
};

} // namespace Kesto
