#pragma once

#include "phone/carousel/Carousel.h"

namespace Kesto {

/// The strip of a stop's description and photos. Its cards differ in width and place themselves as they learn theirs.
/// While the media viewer is up, the current index is the viewer's, and the strip only follows it.
class DetailsFlow2DAnimator final : public Carousel {
public:
    static constexpr const char* templatePath = "Prefabs/Animators/DetailsFlow2DAnimatorPrefab";

    DetailsFlow2DAnimator()
        : Carousel(10)
    {
    }

    void buildTemplate();
    void activate(Completion onCompletion = {}) override;
    /// Also turns the data source back to its first item.
    void deactivate() override;
    /// A details card acts on its own tap.
    void activateObject(const ICollectionObject&) override {}
    void reveal() override;
    /// Completes at once.
    void hide(Completion onComplete = {}) override;
    void updateCollectionPlacement() override;

    bool isMediaViewerActive() const { return followsViewer; }

private:
    void update() override;
    void handleFocusChange(int previous, int current) override;
    void place(int index, ICollectionObject&) override;
    void onScroll() override;
    void snap() override;

    void followViewer();

    bool followsViewer = false;
    /// The cards were placed anew while the strip moved, so it may be heading for where one of them was.
    bool hasChangedUnderWay = false;
    /// That the cards were placed for.
    Vec2 screenSize;
};

} // namespace Kesto
