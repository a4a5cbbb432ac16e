/*
 * Starts the video and audio controllers as children, each on a fresh model.
 */
#include "stage/MediaController.h"

#include "playback/AudioView.h"
#include "playback/VideoView.h"

namespace Kesto::MVC {

void MediaController::initSelf()
{
    load<VideoController>(std::make_shared<VideoModel>());
    load<AudioController>(std::make_shared<AudioModel>());
}

} // namespace Kesto::MVC
