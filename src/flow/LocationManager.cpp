/*
 * Takes a position from the device in stages, one for each poll: the first starts the location
 * service, later ones wait for it, and the one that finds it running stores the last fix in the
 * global state and stops it. The two times kept between polls space them out and limit the wait.
 */
#include "flow/LocationManager.h"

#include "core/Core.h"
#include "engine/Engine.h"
#include "kernel/VLogger.h"

namespace Kesto {

void LocationManager::checkForLocationPoll()
{
    if (engine().ports.device->location().isEnabledByUser() && engine().time.now - lastPollTime > pollingInterval)
        pollLocation();
}

void LocationManager::pollLocation()
{
    const auto say = [](std::string_view text) { VLogger::info(LogCategory::input, "GPS: {0}", text); };
    LocationService& service = engine().ports.device->location();
    if (!service.isEnabledByUser())
        return say("Location permissions not enabled by user");

    // A poll turned away for lack of permission does not get here, so it does not count towards
    // the interval.
    lastPollTime = engine().time.now;
    switch (service.status()) {
    case LocationService::Status::failed:
        say("Unable to determine device location - failed");
        [[fallthrough]];
    case LocationService::Status::stopped:
        service.start(locationAccuracy);
        serviceStartTime = lastPollTime;
        return say("Enabling location services on device");
    case LocationService::Status::initializing:
        // A service started at 6 s may still be initializing at 26 s; a poll at 27 s stops it. A
        // later poll that finds it stopped starts it again with a new start time.
        if (lastPollTime - serviceStartTime <= pollingTimeout)
            return say("Initializing location services");
        service.stop();
        return say("Location services could not be enabled - Timed out");
    case LocationService::Status::running:
        say("Location services successfully enabled");
        say("Location services status: Running");
        core().globalState.locationInfo = service.lastFix();
        return service.stop();
    }
}

} // namespace Kesto
