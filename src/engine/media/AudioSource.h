#pragma once

#include "engine/Component.h"
#include "engine/media/AudioClip.h"

#include <memory>

namespace Kesto {

class MediaStream;
struct StereoGain;

/// Plays a clip, or lends its volume and place to a video's sound. It stops, and is silent, while it is not live.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// A change takes effect at the next start from the beginning.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    /// Heard as 0 to 1, whatever a fade leaves here.
    float volume = 1;
    /// Heard to the left or right, as the node lies from the main camera. Distance does not matter.
    bool isSpatial = false;

    /// Starts the clip, or goes on where it was paused. Does nothing while it plays.
    void play();
    void pause();
    void stop();
    /// False again once the clip has played to its end.
    bool isPlaying() const { return playing; }

    StereoGain gain() const;

private:
    void update() override;
    void onDisable() override { stop(); }
    void steer();

    std::unique_ptr<MediaStream> stream;
    bool playing = false;
};

} // namespace Kesto
