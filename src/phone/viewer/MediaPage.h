#pragma once

#include "presentation/widgets/AssetPicture.h"

namespace Kesto {

class AspectFitter;
class CollectionItem;
class LoadingRing;

/// One of the media viewer's two page slots: a photo with its title, or the stop's title and description.
class MediaPage final : public Component {
public:
    /// The description item has no media. Throws for any other that has neither a photo nor a video.
    static bool isSceneInfo(const CollectionItem&);

    /// Returns at once; a photo follows when it has loaded.
    void load(const CollectionItem&);
    /// In the current language.
    void refreshDescription();
    /// Hides the page and lets go of its photo.
    void reset();

    /// Grows into view, or shrinks from it.
    void animateShow(bool isShown);
    /// Both move to the left for `isRight`.
    void animateIn(bool isRight, Completion);
    void animateOut(bool isRight);

    /// The photo's title, which comes and goes with the viewer's controls.
    CanvasGroup* captionGroup = nullptr;

private:
    void awake() override;
    void buildInfoPanel();
    void loadSceneInfo();
    void loadPhotoItem(const CollectionItem&);
    Vec2 besideScreen(bool isRight) const;

    CanvasGroup* canvasGroup = nullptr;
    Node* photoPanel = nullptr;
    AssetPicture* photo = nullptr;
    AspectFitter* aspectRatioPhoto = nullptr;
    LoadingRing* ring = nullptr;
    Text* mediaTitle = nullptr;
    Node* infoPanel = nullptr;
    Text* sceneTitle = nullptr;
    Text* sceneDescription = nullptr;
    ScrollView* descriptionScrollRect = nullptr;
    /// Owns what waits on the page's present item.
    Owner loaded;
};

} // namespace Kesto
