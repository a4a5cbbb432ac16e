#pragma once

#include "playback/VideoBars.h"
#include "presentation/View.h"

namespace Kesto::MVC {

/// The video bars over the whole screen, with a way out of the video and a way into VR.
class Video2DUIView final : public View<VideoUIModel>, public I2DUIView {
public:
    void buildTemplate();
    void setVisibility(bool visible, Completion onComplete) override;

    VideoBars* bars = nullptr;
    Signal<> skipPressed;
    Signal<> enterVRPressed;

private:
    void materializeSelf() override;
    void dematerializeSelf() override;

    ThemedButton* back = nullptr;
    ThemedButton* skip = nullptr;
};

} // namespace Kesto::MVC
