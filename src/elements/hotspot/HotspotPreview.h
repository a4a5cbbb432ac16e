#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace Kesto {
class AssetIdentifier;
class AssetPicture;
class CanvasGroup;
class Image;
class KestoEventTrigger;
class Material;
class Text;
} // namespace Kesto

namespace Kesto::MVC {

class HotspotModel;

/// The card that opens around a focused hotspot's icon: above it the photo, the video's cover or a turning window into
/// the panorama, and below it the words. A hotspot of text has the words alone. It starts hidden.
class HotspotPreview final : public Component {
public:
    /// On a canvas whose origin is the middle of the icon.
    static HotspotPreview& build(Node& canvas, const HotspotModel&);

    void loadPicture();
    void releasePicture();

    void show();
    /// `onHidden` is not called if it shows again first, or was not showing.
    void hide(Completion onHidden);
    /// Shifts the card's layers against each other, by where the hotspot is in the view.
    void updateParallax(Vec2 offsetFromGaze);

    /// None on a card of text alone.
    KestoEventTrigger* clickTrigger = nullptr;

private:
    struct Line {
        CanvasGroup* holder;
        Text* text;
        Vec2 parallax;
    };

    void buildPicture(Node& card, bool isPanorama);
    float addLine(Text&, float top, int maxLines, Vec2 parallax);
    void fade(float alpha, float textDelay);
    void turnPanorama();
    Material* panoramaWindow() const;

    std::shared_ptr<AssetIdentifier> asset;
    CanvasGroup* face = nullptr;
    Image* shadow = nullptr;
    AssetPicture* picture = nullptr;
    Node* shine = nullptr;
    std::vector<Line> lines;

    bool isShowingPreview = false;
    /// The target of the fades and slides, all of which the next `show` or `hide` ends.
    Owner transition;
    Owner turning;
};

} // namespace Kesto::MVC
