/*
 * Turns raw settings into the answers that the rest of the app asks for. They come from two
 * sources: the device's memory size, split by a single threshold, and the saved record, where a
 * pointer to a member of `Record` names the value to read or write. `Content` and `User` reach
 * both through a reference to the configuration that contains them, so they are usable only as
 * long as it exists.
 */
#include "core/Configuration.h"

#include "cache/HttpCommand.h"
#include "kernel/Format.h"

namespace Kesto {

namespace {

using Record = PersistentValues::Record;

bool hasLittleMemory(const Configuration::Runtime& runtime)
{
    // In megabytes: 1023 counts as little and 1024 does not. A size left at its default of 0
    // counts as little too.
    return runtime.memorySize < 1024;
}

} // namespace

std::string Configuration::toString() const
{
    return format("<Configuration: type: {0}, version: {1}, target: {2}, platform: {3}, os: {4} deployment: {5}>",
        deployment.type, deployment.kestoVersion, runtime.target, runtime.platform, runtime.os, typeid(deployment));
}

std::string Configuration::Runtime::DeepLinkValues::toString() const
{
    return format("Inst_ID : {0} | Loc_ID : {1} | Stop_ID : {2}", institutionId, locationId, stopId);
}

Configuration::DeviceQuality Configuration::Runtime::deviceQuality() const
{
    // The one threshold gives only the two ends of the scale; medium is not returned here.
    return hasLittleMemory(*this) ? DeviceQuality::low : DeviceQuality::high;
}

AssetQuality Configuration::Content::panoTextureQuality() const
{
    return hasLittleMemory(config.runtime) ? AssetQuality::medium : AssetQuality::high;
}

AssetQuality Configuration::Content::panoVideoQuality() const
{
    // Below the same threshold video drops to low, while the textures above drop only to medium.
    return hasLittleMemory(config.runtime) ? AssetQuality::low : AssetQuality::high;
}

bool Configuration::Content::isOfflineModeSupported() const
{
    return !hasLittleMemory(config.runtime);
}

bool Configuration::Content::userWantsOfflineMode() const
{
    // Support is tested first, so on a device with 512 megabytes the answer is false even when the
    // saved wish is true. The wish itself stays in the record unchanged.
    return isOfflineModeSupported() && config.persistentValues.get(&Record::userWantsOfflineMode);
}

void Configuration::Content::setUserWantsOfflineMode(bool isWanted)
{
    // Saved without a look at whether the device supports it; the getter makes that check.
    config.persistentValues.set(&Record::userWantsOfflineMode, isWanted);
}

DownloadMode Configuration::Content::downloadMode() const
{
    return config.persistentValues.get(&Record::downloadMode);
}

void Configuration::Content::setDownloadMode(DownloadMode mode)
{
    config.persistentValues.set(&Record::downloadMode, mode);
}

StorageMode Configuration::Content::storageMode() const
{
    return config.persistentValues.get(&Record::storageMode);
}

void Configuration::Content::setStorageMode(StorageMode mode)
{
    config.persistentValues.set(&Record::storageMode, mode);
}

int Configuration::Content::diskSpaceRequirement() const
{
    return config.persistentValues.get(&Record::diskSpaceRequirement);
}

bool Configuration::User::hasSeenRegistration() const
{
    return config.persistentValues.get(&Record::hasSeenRegistration);
}

void Configuration::User::setHasSeenRegistration(bool hasSeen)
{
    config.persistentValues.set(&Record::hasSeenRegistration, hasSeen);
}

bool Configuration::User::hasRegistered() const
{
    return config.persistentValues.get(&Record::hasRegistered);
}

void Configuration::User::setHasRegistered(bool isRegistered)
{
    config.persistentValues.set(&Record::hasRegistered, isRegistered);
}

int Configuration::User::launchCount() const
{
    return config.persistentValues.get(&Record::launchCount);
}

void Configuration::User::setLaunchCount(int count)
{
    config.persistentValues.set(&Record::launchCount, count);
}

std::optional<std::string> Configuration::User::pellmarkSessionId() const
{
    return config.persistentValues.get(&Record::pellmarkSessionId);
}

void Configuration::User::setPellmarkSessionId(std::optional<std::string> sessionId)
{
    config.persistentValues.set(&Record::pellmarkSessionId, std::move(sessionId));
}

std::optional<std::string> Configuration::User::pellmarkCookie() const
{
    return config.persistentValues.get(&Record::pellmarkCookie);
}

void Configuration::User::setPellmarkCookie(std::optional<std::string> cookie)
{
    config.persistentValues.set(&Record::pellmarkCookie, std::move(cookie));
}

std::string Configuration::User::registrationUrl(
    int institutionId, int locationId, std::string_view deviceIdentifier) const
{
    // An empty identifier leaves the parameter out altogether. Otherwise it is encoded, so that a
    // character such as & inside it cannot start another parameter.
    const std::string userKey =
        deviceIdentifier.empty() ? "" : format("&userkey={0}", formUrlEncoded(deviceIdentifier));
    // `userKey` brings its own leading &, so it follows the prompt flag directly. Institution 12,
    // location 3 and identifier ab give the host followed by
    // /registration/12/3?skipPrompt=1&userkey=ab.
    return config.deployment.webHost
        + format("/registration/{0}/{1}?skipPrompt=1{2}", institutionId, locationId, userKey);
}

} // namespace Kesto
