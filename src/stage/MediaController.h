#pragma once

#include "presentation/Controller.h"

namespace Kesto::MVC {

struct MediaModel : Model {};

class MediaView final : public View<MediaModel> {};

/// The parent of the video and audio controllers.
class MediaController final : public Controller<MediaModel, MediaView> {
    void initSelf() override;
};

} // namespace Kesto::MVC
