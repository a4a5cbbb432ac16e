#pragma once

#include "engine/tween/Tween.h"
#include "presentation/widgets/AssetPicture.h"

namespace Kesto {
class AspectFitter;
class LoadingRing;
} // namespace Kesto

namespace Kesto::MVC {

class HotspotModel;

/// A hotspot's photo, as large as the screen allows, with a caption that a tap on the photo hides. A long caption
/// can be expanded over the photo, and scrolls there.
class HotspotPhotoPanel final : public Component {
public:
    static HotspotPhotoPanel& build(Node& parent);

    void show(const HotspotModel&);
    void clear();
    /// Shows the caption, collapsed, at once.
    void resetCaption();

private:
    void buildCaption();
    void buildMoreLess();

    void onPhotoArrived();
    void showHideDescription();
    void toggleMoreLess();
    void setDescriptionScrolls(bool);

    AssetPicture* imageContent = nullptr;
    AspectFitter* imageFitter = nullptr;
    LoadingRing* ring = nullptr;
    CanvasGroup* captionGroup = nullptr;
    Node* captionBox = nullptr;
    Image* textTint = nullptr;
    Image* textMinFade = nullptr;
    Text* title = nullptr;
    Text* description = nullptr;
    ScrollView* descriptionScroll = nullptr;
    Node* moreLess = nullptr;
    Text* moreLessText = nullptr;
    Node* descriptionArrow = nullptr;

    Sequence expansion;
    bool isTextVisible = true;
    bool isDescriptionFull = false;
};

} // namespace Kesto::MVC
