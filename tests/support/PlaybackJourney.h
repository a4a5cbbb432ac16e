#pragma once

#include "bus/VideoMessages.h"
#include "support/Journey.h"
#include "support/SoundRecorder.h"
#include "support/TemporaryFolder.h"

namespace Kesto::Testing {

/// A journey with an ear: it serves pure tones and plain films in place of the tour's media, so that what is heard
/// and seen tells which of them is playing.
class PlaybackJourney : public Journey {
public:
    /// `medium` is a path below the media folder. Both return the file that they serve.
    std::filesystem::path serveTone(const std::string& medium, int hertz, int seconds = 60);
    /// Ten frames a second, in a colour as ffmpeg names it.
    std::filesystem::path serveFilm(const std::string& medium, const std::string& color, int hertz, int seconds);

    /// How loud that tone is now: 1 at full volume.
    float level(int hertz) const;
    void waitToHear(int hertz, Where = Where::current());
    /// Plays that long, and says whether the tone stayed away throughout.
    [[nodiscard]] bool staysSilent(int hertz, double seconds);
    /// Until the picture beside the centre of the screen, where the play button is, has that colour.
    void waitToSee(Color, Where = Where::current());

    /// Notes in `videoStates` what any player reports from now on. The app must have started.
    void watchVideos();
    int countOf(Notify::VideoState) const;

    std::vector<Notify::VideoState> videoStates;
    SoundRecorder sound{*this};

private:
    std::filesystem::path serve(const std::string& medium, int hertz, int seconds, const std::string& arguments);

    TemporaryFolder madeMedia;
};

} // namespace Kesto::Testing
