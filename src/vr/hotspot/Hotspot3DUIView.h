#pragma once

#include "bus/VideoMessages.h"
#include "core/States.h"
#include "elements/hotspot/HotspotModel.h"
#include "presentation/Controller.h"
#include "presentation/widgets/AssetPicture.h"
#include "vr/hotspot/HotspotVideoButtons.h"

namespace Kesto {
class AspectFitter;
class Collider;
} // namespace Kesto

namespace Kesto::MVC {

/// An opened hotspot in VR: a box grows out of the icon into the photo or video, with the text beside it, and whichever
/// of the two is looked at comes forward. A panorama has only a caption, for a visitor who looks down.
///
/// It is filled for every opening, but shows, and takes the video's picture, only in VR.
class Hotspot3DUIView final : public View<HotspotModel>, public I3DUIView {
public:
    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

private:
    /// Where the text and the medium stand, in the content's units.
    struct Arrangement {
        float textX;
        float textScale;
        float mediaX;
        float mediaScale;
    };

    static constexpr float contentScale = 0.0015f;
    /// Of the fade at the foot of a page, in the theme's units.
    static constexpr float moreBelowHeight = 44;
    static constexpr float scaleAmount = 2;
    static constexpr Arrangement mediaInFront{4200, 1, 0, scaleAmount};
    static constexpr Arrangement textInFront{3200, 2.5f, -1000, 1};
    static constexpr Arrangement textAlone{0, scaleAmount, 0, scaleAmount};

    void buildTextPanel();
    void buildMediaPanel();
    void buildPanoPanel();
    /// Places the view before the hotspot, and sizes the text for what it stands beside.
    void layOutContent();

    void initSelf() override;
    void materializeSelf() override;
    void dematerializeSelf() override;
    void update() override;

    bool hasMedia() const;
    bool isPanorama() const;
    Handle<KestoVideoPlayer> player() const;

    void openContent(Completion onComplete);
    void animateGrowBox(Completion onComplete);
    void showPanels(Completion onComplete);
    void closeContent(Completion onComplete);
    void moveContent(bool isShowText);
    /// From the text's length, for the scroll boxes.
    void setScrollSpeed();
    void dismiss();

    void handleFocus(Node* target, bool isController, bool isFocused);
    void handleVideoStateChanged(Notify::StateChanged&);
    void toggleVideoPlayback(const Handle<KestoVideoPlayer>&, Icon);
    void updateContentPlacement();
    void handleLookState(LookPitchState previous, LookPitchState current);

    CanvasGroup* content = nullptr;
    Image* growBox = nullptr;
    Node* closeButton = nullptr;

    CanvasGroup* textPanel = nullptr;
    /// Within the text panel, in the theme's units.
    Node* page = nullptr;
    ScrollView* textScrollRect = nullptr;
    Text* title = nullptr;
    Text* descriptionText = nullptr;
    /// Fades the last line out while more text lies below it.
    Image* moreBelow = nullptr;
    Node* scrollUpBox = nullptr;
    Node* scrollDownBox = nullptr;

    CanvasGroup* mainPanel = nullptr;
    AspectFitter* mediaShape = nullptr;
    /// The photo, or the cover under the video.
    AssetPicture* photo = nullptr;
    Image* video = nullptr;
    HotspotVideoButtons* videoControls = nullptr;
    Collider* focusCollider = nullptr;

    CanvasGroup* panoPanel = nullptr;
    Text* panoTitle = nullptr;
    Text* panoDescription = nullptr;

    /// From the end of the opening animation until the panel is dismissed.
    bool isFocusable = false;
    bool hasInteracted = false;
    bool isImageFocused = true;
    /// -1 while the gaze scrolls the text back, 1 while it scrolls on.
    float scrollDirection = 0;
    /// Of the text's way, in a frame at 60 a second.
    float scrollMultiplier = 0;
};

class Hotspot3DUIController final : public Controller<HotspotModel, Hotspot3DUIView, I3DUIController> {};

} // namespace Kesto::MVC
