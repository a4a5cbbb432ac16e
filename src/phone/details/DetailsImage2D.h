#pragma once

#include "phone/carousel/CarouselCard.h"
#include "presentation/widgets/AssetPicture.h"

namespace Kesto {

class AspectFitter;
class CollectionLayout;
class LanguageDropdown;

/// A card of the details strip: the stop's description with the choice of language, or a photo in its own shape.
/// Until the photo has come it is a blank with a ring. A tap opens the media viewer on it.
class DetailsImage2D final : public CarouselCard {
public:
    static constexpr const char* templatePath = "Prefabs/Objects/DetailsImage2DPrefab";

    void buildTemplate();

private:
    void bind(const CollectionItem&) override;
    void unbind() override;
    void onTap() override;

    void showThumbnail();
    void appear();
    CollectionLayout& layout() const;

    AspectFitter* aspectFitter = nullptr;
    AssetPicture* photo = nullptr;
    Node* descriptionGroup = nullptr;
    Text* sceneDescription = nullptr;
    LanguageDropdown* languages = nullptr;
};

} // namespace Kesto
