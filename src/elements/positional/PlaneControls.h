#pragma once

#include "bus/VideoState.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <functional>

namespace Kesto {
class CanvasGroup;
class Image;
class KestoEventTrigger;
class LoadingRing;
class Text;
} // namespace Kesto

namespace Kesto::MVC {

/// The one button over a video plane, with the video's progress beneath it. It starts hidden.
class PlaneControls final : public Component {
public:
    static PlaneControls& build(Node& parent);

    /// Far beyond that point, where it still looks as if it stood there, and as large as a button on the screen.
    void setVideoControlPosition(Vec3 onPlane);
    /// Shrinks it towards the sides of the view, where perspective stretches it.
    void updateControlSize();

    void setControlIcon(Notify::VideoState);
    /// Fades it in, and then out again after a while if `shouldLeave` says so by then.
    void show(std::function<bool()> shouldLeave);
    void hide();

    KestoEventTrigger* videoControlTrigger = nullptr;
    Image* progressBar = nullptr;

private:
    Text* iconFor(Notify::VideoState) const;
    float fullScale() const;

    CanvasGroup* videoPlayControls = nullptr;
    Text* playIcon = nullptr;
    Text* pauseIcon = nullptr;
    Text* replayIcon = nullptr;
    LoadingRing* loadingIcon = nullptr;
    bool hasCompleted = false;
};

} // namespace Kesto::MVC
