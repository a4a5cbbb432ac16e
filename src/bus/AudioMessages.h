#pragma once

#include "bus/Bus.h"
#include "engine/Math.h"

namespace Kesto {
struct AudioClip;
class AudioSource;
} // namespace Kesto

// Orders for the scene's audio view. Durations are seconds.
namespace Kesto::Notify::inline Audio {

struct PlayNewAudio : Notification {
    std::shared_ptr<AudioClip> clip;
    Vec3 position{};
    bool loop = false;
    /// Filled by the audio view, for later handlers and the sender's completion.
    Handle<AudioSource> audioSource;
};

struct FadeAllAudioIn : Notification {
    float duration = 0;
};

struct FadeAllAudioOut : Notification {
    float duration = 0;
};

struct PlayActiveAudio : Notification {};
struct PlayAllAudio : Notification {};
struct PauseAllAudio : Notification {};
struct StopAllAudio : Notification {};

} // namespace Kesto::Notify::inline Audio
