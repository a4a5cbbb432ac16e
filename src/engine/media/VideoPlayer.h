#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/ports/Media.h"

namespace Kesto {

class AudioSource;
class MeshRenderer;

/// Plays a video from a file or the network. Its events are raised from its update, never from inside a call, and
/// their listeners may do anything to it. It stops when it ceases to be live. A second after a pause it gives back
/// its thread and frames, and takes new ones to go on.
class VideoPlayer final : public Component {
public:
    enum class Output { none, renderTexture, material };

    /// The last picture stays wherever it was shown, until someone puts another there.
    Output output = Output::none;
    /// For Output::renderTexture; it takes the video's size.
    std::shared_ptr<Texture> targetTexture;
    /// For Output::material: the video takes the place of its material's main texture.
    Handle<MeshRenderer> targetRenderer;
    /// Gives the sound its volume and place; without one the video is silent.
    Handle<AudioSource> audioSource;
    /// Whether it goes on from the start after a loop point, or halts there.
    bool isLooping = false;

    /// Once for each start after a stop, before the first frame: the length, rate and count are known now.
    Signal<> prepareCompleted;
    /// With the frame's number, just before it is shown. A listener may still choose the output.
    Signal<std::uint32_t> frameReady;
    Signal<> loopPointReached;
    /// With the reason. The player has stopped.
    Signal<const std::string&> errorReceived;

    const std::string& url() const { return address; }
    /// An http, https or "file://" URL. Stops the player.
    void setUrl(std::string);

    /// Enables the player, prepares it if need be, and plays: from the start if it had halted at the end.
    void play();
    void pause();
    /// Back to the start, and no longer prepared.
    void stop();

    /// Also while it prepares or waits for data.
    bool isPlaying() const { return playing; }
    /// All 0 until it is prepared.
    const MediaInfo& info() const { return medium; }

    /// In seconds.
    double time() const { return place; }
    /// A paused player shows the picture of the new place; a stopped one will start there.
    void setTime(double);
    void setFrame(std::uint32_t);

private:
    void update() override;
    void onDisable() override { stop(); }

    bool take(MediaStream::Report);
    void reachEnd();
    void steer();
    void present();
    void restWhenIdle();
    void release();

    std::string address;
    std::unique_ptr<MediaStream> stream;
    MediaInfo medium;
    double place = 0;
    bool playing = false;
    bool prepared = false;
    bool seeking = false;
    bool atEnd = false;
    float idleSeconds = 0;
    /// Counts stops and seeks, each of which makes the rest of a report out of date.
    unsigned jumps = 0;

    /// Kept so that a new output has something to show before the next frame.
    std::optional<Pixels> picture;
    std::weak_ptr<Texture> pictureShownIn;
    std::shared_ptr<Texture> materialTexture;
};

} // namespace Kesto
