/*
 * Turns a session opened by a link into the institution, location and stop ids at which the tour
 * should start. The port's sessionOpened signal leads to callbackWithParams, which drops sessions
 * without a link and hands the others to the routine doDeepLink. That routine replaces a running
 * tour, waits for a core and stores the ids in its runtime configuration, where the start of the
 * tour reads them.
 */
#include "flow/DeepLinkManager.h"

#include "core/Core.h"
#include "engine/Engine.h"
#include "kernel/Unicode.h"
#include "kernel/VLogger.h"

#include <charconv>

namespace Kesto {

namespace {

std::string_view valueOf(const DeepLinks::Parameters& parameters, const std::string& key)
{
    const auto found = parameters.find(key);
    return found == parameters.end() ? std::string_view() : found->second;
}

// The whole text has to be a number: "12" gives 12, but "12x" stops at the x and gives 0. Empty
// text and a number too large for an int pass the comparison, yet from_chars leaves `id` at its 0.
int idOf(const DeepLinks::Parameters& parameters, const std::string& key)
{
    const std::string_view text = valueOf(parameters, key);
    int id = 0;
    return std::from_chars(text.begin(), text.end(), id).ptr == text.end() ? id : 0;
}

DeepLinkManager::Values valuesOf(const DeepLinks::Parameters& parameters)
{
    const bool isServiceLink = Helpers::toUpperCase(valueOf(parameters, "+clicked_branch_link")) == "TRUE";
    const auto values = isServiceLink ? DeepLinkManager::parseServiceLinkParameters(parameters)
                                      : DeepLinkManager::parseURI(valueOf(parameters, DeepLinks::plainLinkKey));
    VLogger::debug(LogCategory::deepLink, "{0} {1}", isServiceLink, values);
    return values;
}

} // namespace

DeepLinkManager::DeepLinkManager(Node& appRoot, std::string appRootTemplate)
    : kestoSceneObject(appRoot)
    , kestoSceneObjectTemplate(std::move(appRootTemplate))
{
}

DeepLinkManager::Values DeepLinkManager::parseServiceLinkParameters(const DeepLinks::Parameters& parameters)
{
    return {idOf(parameters, "inst_id"), idOf(parameters, "loc_id"), idOf(parameters, "stop_id")};
}

// Maps each piece to the one after it, so that a key finds its value. For "a?inst_id=5&loc_id=7"
// the map holds inst_id with 5 and loc_id with 7, besides pairs that are not asked for, such as 5
// with loc_id. A key that comes twice keeps its last follower.
DeepLinkManager::Values DeepLinkManager::parseURI(std::string_view uri)
{
    // A "?" separates as well, so that the first parameter of the query counts like the others: a link whose query
    // begins with its institution would otherwise lose it.
    DeepLinks::Parameters followers;
    std::string_view previous;
    // The `<=` gives an empty link, or one that ends in a separator, its last empty piece; the
    // step past `end` then ends the loop.
    for (std::size_t begin = 0; begin <= uri.size();) {
        const std::size_t end = std::min(uri.find_first_of("?&=", begin), uri.size());
        const std::string_view piece = uri.substr(begin, end - begin);
        followers[std::string(std::exchange(previous, piece))] = piece;
        begin = end + 1;
    }
    return parseServiceLinkParameters(followers);
}

void DeepLinkManager::awake()
{
    engine().ports.deepLinks->sessionOpened.connect(
        *this, [this](const auto& parameters, const auto& error) { callbackWithParams(parameters, error); });
}

void DeepLinkManager::callbackWithParams(
    const DeepLinks::Parameters& parameters, const std::optional<std::string>& error)
{
    if (error)
        return VLogger::info(LogCategory::deepLink, "{0}", *error);
    if (!parameters.contains("$canonical_url") && !parameters.contains(DeepLinks::plainLinkKey)
        && !parameters.contains("+referrer"))
        return;

    for (const auto& [key, value] : parameters)
        VLogger::debug(LogCategory::deepLink, "{0}: {1}", key, value);
    // An earlier link that still waits for its core would write over this one.
    stopAllRoutines();
    startRoutine(doDeepLink(parameters));
}

// Takes its own copy of the parameters, since it may still be waiting for a core after the
// signal's call has returned.
Routine DeepLinkManager::doDeepLink(DeepLinks::Parameters parameters)
{
    const bool isTourRunning = Core::instance() && core().masterController;
    if (isTourRunning) {
        Core::shutdownMasterController();
        kestoSceneObject->destroy();
        kestoSceneObject = engine().resources.instantiate(kestoSceneObjectTemplate, engine().root());
    } else {
        VLogger::info(LogCategory::deepLink, "Closed App Deeplink");
    }

    while (!Core::instance())
        co_await nextFrame();
    if (isTourRunning)
        VLogger::info(LogCategory::deepLink, "Open App Deeplink");
    core().config.runtime.deepLinkValues = valuesOf(parameters);
}

} // namespace Kesto
