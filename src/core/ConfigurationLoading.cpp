/*
 * Builds the configuration in two stages. The constructor takes the device's facts and merges the
 * layered resources over them, and a failure to find or parse one of these throws. Later a routine
 * reads Deployment.json from the assets folder, by file or by HTTP, and there a failure is only
 * logged, so the app goes on with what the layers gave. Both stages end in `merge`, which sends
 * each section of the JSON to the members it may set.
 */
#include "core/Configuration.h"

#include "core/JsonFields.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/ports/Device.h"
#include "engine/ports/HttpClient.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

#include <nlohmann/json.hpp>

namespace Kesto {

namespace {

constexpr std::string_view loadingError = "Error loading {0}: {1}";

void logLoadingError(const std::string& path, std::string_view reason)
{
    VLogger::severe(LogCategory::core, loadingError, path, reason);
}

Configuration::OS operatingSystemOf(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::editorMac:
        return Configuration::OS::mac;
    case DeviceKind::editorWindows:
        return Configuration::OS::windows;
    case DeviceKind::iOS:
        return Configuration::OS::iOS;
    case DeviceKind::android:
        return Configuration::OS::android;
    }
    // A kind without a case above leaves the switch and ends here, which makes `load` fail rather
    // than go on with an undefined system.
    throw KestoException("Invalid runtime platform: {0}", static_cast<int>(kind));
}

// Memory size and deep link values are not read, so no layer can change them.
void readRuntime(const JsonFields& json, Configuration::Runtime& runtime)
{
    json.read("target", runtime.target);
    json.read("os", runtime.os);
    json.read("locale", runtime.locale);
    json.read("platform", runtime.platform);
    json.read("throwExceptions", runtime.throwExceptions);
}

void readDeployment(const JsonFields& json, Configuration::Deployment& deployment)
{
    json.read("type", deployment.type);
    json.read("kinesisStream", deployment.kinesisStream);
    json.read("kestoVersion", deployment.kestoVersion);
    json.read("institutionId", deployment.institutionId);
    json.read("locationId", deployment.locationId);
    json.read("stopId", deployment.stopId);
    json.read("verticalType", deployment.verticalType);
    json.read("webHost", deployment.webHost);
    json.read("shortLinkHost", deployment.shortLinkHost);
    json.read("apiHostProd", deployment.apiHostProd);
    json.read("apiHostDev", deployment.apiHostDev);
    json.read("identityPoolId", deployment.identityPoolId);
    json.read("identityUrl", deployment.identityUrl);
    json.read("kinesisUrl", deployment.kinesisUrl);
    json.read("connectivityUrl", deployment.connectivityUrl);
}

} // namespace

Configuration Configuration::load()
{
    // Returned as a temporary, the object is built directly in the caller's storage. That matters
    // because `content` and `user` hold references to the configuration they were built in, and a
    // copy would keep pointing at the old one.
    return Configuration(engine().ports.device->facts);
}

Configuration::Configuration(const DeviceFacts& device)
    : persistentValues(device.region)
{
    const auto region = persistentValues.get(&PersistentValues::Record::locale);
    // A text that names no locale gives undefined, which `isGDPRProtected` treats as not
    // protected. A layer may still set another locale.
    runtime.locale = parseEnum<Locale>(region.value_or("")).value_or(Locale::undefined);
    runtime.memorySize = device.memoryMegabytes;
    runtime.os = operatingSystemOf(device.kind);
    runtime.target = device.isEditor() ? Target::editor : Target::player;
    runtime.throwExceptions = device.isEditor();
    // Set before the first loading message, and from the device's own system, as no layer has been
    // read yet.
    VLogger::useSystemLogging(runtime.os != OS::iOS);

    // A layer may choose the ones after it.
    loadAssetConfig("Default");
    // The name is looked up only now, after Default was merged. If Default sets the platform to
    // Vive, the next call reads Config/Platform/Vive.
    loadAssetConfig(nameOf(runtime.os), "OS");
    loadAssetConfig(nameOf(runtime.platform), "Platform");
    loadAssetConfig(nameOf(runtime.target), "Target");
}

void Configuration::loadAssetConfig(std::string_view asset, std::string_view layer)
{
    // Asset iOS in layer OS gives Config/OS/iOS; without a layer, Default gives Config/Default.
    const std::string path = format("Config/{0}{1}", layer.empty() ? "" : format("{0}/", layer), asset);
    VLogger::info(LogCategory::core, "Loading config: {0}", path);
    const auto text = engine().resources.text(path);
    if (!text)
        throw KestoException(loadingError, path, "there is no such resource");
    try {
        merge(path, nlohmann::json::parse(*text));
    } catch (const nlohmann::json::exception& error) {
        // Parse errors are rethrown with the path added. JSON that parses but is not an object
        // does not come here: `merge` logs it and returns.
        throw KestoException(loadingError, path, error);
    }
}

Routine Configuration::loadStreamingAssetConfig()
{
    const std::string path = format("{0}/{1}", engine().ports.device->facts.assetsFolder, "Deployment.json");
    // A folder given as a URL cannot be opened as a file, so it goes through the HTTP port below.
    // A plain path is read at once, without waiting for a frame.
    if (path.find("://") == std::string::npos) {
        if (const auto text = Files::read(path))
            loadDeployment(path, *text);
        else
            logLoadingError(path, "the file is missing or cannot be read");
        co_return;
    }

    // The callback writes to `response` by reference. Both that local and the owner passed along
    // with the callback live in the coroutine's frame, so they last across the waits below.
    const Owner request;
    std::optional<HttpClient::Response> response;
    engine().ports.http->send(
        {.url = path}, {request, [&](HttpClient::Response reply) { response = std::move(reply); }});
    // Looks once per frame. Only the callback ends the wait, so the port has to answer for failed
    // requests as well.
    while (!response)
        co_await nextFrame();
    if (response->succeeded())
        loadDeployment(path, response->body);
    else
        logLoadingError(path, response->error.empty() ? format("status {0}", response->status) : response->error);
}

void Configuration::loadDeployment(const std::string& path, const std::string& text)
{
    try {
        // Parsing finishes before `merge` is entered, so malformed text leaves every setting as it
        // was.
        merge(path, nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& error) {
        logLoadingError(path, error.what());
    }
}

// Deployment.json passes through here too and may set any section, not just its own. No layer is
// loaded again after it, so a platform named there does not bring in that platform's resource.
void Configuration::merge(const std::string& path, const nlohmann::json& layer)
{
    // An array at the top, for example, is logged as found array and sets nothing.
    if (!layer.is_object())
        return logLoadingError(path, format("expected an object, found {0}", layer.type_name()));

    const JsonFields json(layer);
    json.section("features").read("phoneMode", features.phoneMode);
    json.section("features").read("vrMode", features.vrMode);
    readRuntime(json.section("runtime"), runtime);
    json.section("content").read("graphQLUrl", content.graphQLUrl);
    readDeployment(json.section("deployment"), deployment);
}

} // namespace Kesto
