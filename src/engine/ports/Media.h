#pragma once

#include "engine/Owner.h"
#include "engine/media/AudioClip.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Kesto {

/// How much of a sound reaches each ear, from 0 to 1.
struct StereoGain {
    float left = 1;
    float right = 1;

    bool operator==(const StereoGain&) const = default;
};

/// Each is 0 when the medium does not say, and the last two when it has no picture.
struct MediaInfo {
    double length = 0;
    float frameRate = 0;
    std::uint32_t frameCount = 0;
};

struct VideoFrame {
    Pixels pixels;
    double time = 0;
};

/// One medium being decoded and heard. Its time is the sound that has been mixed, so it stands still while data is
/// late, and picture and sound cannot drift apart. Main thread; no call waits, and neither does destroying it.
class MediaStream {
public:
    struct Controls {
        bool playing = false;
        StereoGain gain{};
        /// Starts a medium without a picture again, with no gap. Its time counts on.
        bool loopSound = false;
    };

    struct Report {
        /// None until the medium has been opened.
        std::optional<MediaInfo> info;
        /// Empty until the stream fails, which is final.
        std::string error;
        /// In seconds.
        double time = 0;
        /// From the start or a seek until the picture of that place has been reported.
        bool isSeeking = false;
        /// The picture that has come due since the last report; when several have, the last.
        std::optional<VideoFrame> frame;
        /// All sound has been mixed and the last picture reported.
        bool hasEnded = false;
    };

    virtual ~MediaStream() = default;

    virtual void steer(const Controls&) = 0;
    virtual void seek(double time) = 0;
    virtual Report poll() = 0;
};

/// Plays H.264 with AAC in MP4, and MP3. Nothing inside a medium can make it open anything else. Main thread.
class Media {
public:
    struct ClipResult {
        /// Null when the clip cannot be read or decoded; `error` then says why.
        std::shared_ptr<const AudioClip> clip;
        std::string error;
    };

    virtual ~Media() = default;

    /// The completions run at the start of a later frame.
    virtual void loadClipFile(std::string name, std::filesystem::path, Callback<void(ClipResult)> completion) = 0;
    virtual void loadClipBytes(std::string name, std::string bytes, Callback<void(ClipResult)> completion) = 0;

    /// `url` is http, https, or "file://" followed by a path as it stands.
    virtual std::unique_ptr<MediaStream> open(const std::string& url) = 0;
    virtual std::unique_ptr<MediaStream> open(const AudioClip&) = 0;

    /// For the time that the app is in the background: nothing is heard, and every stream stands still.
    virtual void setSuspended(bool) = 0;
};

} // namespace Kesto
