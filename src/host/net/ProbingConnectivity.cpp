/*
 * Polls a URL to decide between online and offline. update() acts on one deadline: it either
 * starts the next probe or ends the one that has had no answer. Answers and timeouts both go to
 * conclude(), which stores the verdict, emits a change and sets the next deadline.
 */
#include "host/net/ProbingConnectivity.h"

#include "engine/ports/Clock.h"
#include "host/net/CurlHttpClient.h"

namespace Kesto::Host {

namespace {

constexpr double secondsBetweenProbes = 2;
constexpr double secondsForAnAnswer = 4;
constexpr double secondsForAnAnswerInTraffic = 15;
constexpr int statusNoContent = 204;

} // namespace

ProbingConnectivity::ProbingConnectivity(CurlHttpClient& http, const Device& device, const Clock& clock)
    : http(http)
    , device(device)
    , clock(clock)
{
}

void ProbingConnectivity::verifyWith(const std::string& url)
{
    probeUrl = url;
    // An answer for the old URL must not judge the new one. The deadline of now lets the next
    // update() probe at once.
    latestProbe.dropCallbacks();
    isProbing = false;
    deadline = clock.seconds();
}

void ProbingConnectivity::update()
{
    if (!probeUrl || clock.seconds() < deadline)
        return;
    const bool isReachable = device.reachability() != Reachability::notReachable;
    // A probe that competes with downloads gets another second each time its deadline comes, from
    // 4 seconds to about 5, 6 and so on, until 15 have passed since its start.
    if (isProbing && isReachable && isProbeCrowdedOut())
        deadline = clock.seconds() + 1;
    else if (isProbing || !isReachable)
        conclude(false);
    else if (probeUrl->empty())
        conclude(true);
    else
        probe();
}

void ProbingConnectivity::probe()
{
    isProbing = true;
    probeStart = clock.seconds();
    deadline = probeStart + secondsForAnAnswer;
    const auto judge = [this](const HttpClient::Response& response) {
        conclude(response.succeeded() && response.status == statusNoContent);
    };
    http.send({.url = *probeUrl, .headers = {{"Cache-Control", "no-cache"}}}, {latestProbe, judge});
}

// A download fills a slow line, and going offline for that would fail every file that is still to come.
bool ProbingConnectivity::isProbeCrowdedOut() const
{
    return verdict == Status::netVerified && http.exchangeCount() > 1
        && clock.seconds() < probeStart + secondsForAnAnswerInTraffic;
}

void ProbingConnectivity::conclude(bool isOnline)
{
    latestProbe.dropCallbacks();
    isProbing = false;
    deadline = clock.seconds() + secondsBetweenProbes;

    const Status oldVerdict = std::exchange(verdict, isOnline ? Status::netVerified : Status::offline);
    const Reachability oldNetwork = std::exchange(network, device.reachability());
    // Staying online over another kind of network emits too, with the same verdict.
    if (verdict != oldVerdict || (isOnline && network != oldNetwork))
        statusChanged.emit(verdict);
}

} // namespace Kesto::Host
