/*
 * Clears what the start-up steps share, either for another run or for the pool, and gives up an
 * unfinished download once no institution is chosen.
 */
#include "flow/StartupContext.h"

#include "services/MediaBundle.h"

namespace Kesto {

void StartupContext::reset()
{
    Context::reset();
    showSplashScreen = false;
    splashNode = nullptr;
    locationId = 0;
    stopId = 0;
    location = nullptr;
    stop = nullptr;
    if (institutionId != 0 || !mediaBundle)
        return;
    // One that is still being sized has no status yet, and is unfinished too.
    const MediaBundle::Status status = mediaBundle->status;
    if (status != MediaBundle::Status::complete && status != MediaBundle::Status::onlineOnly) {
        // The observers go first, so that cancelling does not report back to the download step.
        // The exchange then empties the field, while the pointer it returns keeps the bundle alive
        // through the call.
        mediaBundle->status.removeAllObservers();
        std::exchange(mediaBundle, nullptr)->cancelDownloads();
    }
}

void StartupContext::prepareForStorage()
{
    Context::prepareForStorage();
    institutionId = locationId = stopId = 0;
    institution.reset();
    location = nullptr;
    stop = nullptr;
    mediaBundle.reset();
    searchBundle.reset();
}

} // namespace Kesto
