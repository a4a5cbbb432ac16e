#include "host/net/ProbingConnectivity.h"

#include "engine/ports/Clock.h"
#include "engine/ports/HttpClient.h"

namespace Kesto::Host {

namespace {

constexpr double secondsBetweenProbes = 2;
constexpr double secondsForAnAnswer = 4;
constexpr int statusNoContent = 204;

} // namespace

ProbingConnectivity::ProbingConnectivity(HttpClient& http, const Device& device, const Clock& clock)
    : http(http)
    , device(device)
    , clock(clock)
{
}

void ProbingConnectivity::verifyWith(const std::string& url)
{
    probeUrl = url;
    latestProbe.dropCallbacks();
    isProbing = false;
    deadline = clock.seconds();
}

void ProbingConnectivity::update()
{
    if (!probeUrl || clock.seconds() < deadline)
        return;
    if (isProbing || device.reachability() == Reachability::notReachable)
        conclude(false);
    else if (probeUrl->empty())
        conclude(true);
    else
        probe();
}

void ProbingConnectivity::probe()
{
    isProbing = true;
    deadline = clock.seconds() + secondsForAnAnswer;
    const auto judge = [this](const HttpClient::Response& response) {
        conclude(response.succeeded() && response.status == statusNoContent);
    };
    http.send({.url = *probeUrl, .headers = {{"Cache-Control", "no-cache"}}}, {latestProbe, judge});
}

void ProbingConnectivity::conclude(bool isOnline)
{
    latestProbe.dropCallbacks();
    isProbing = false;
    deadline = clock.seconds() + secondsBetweenProbes;

    const Status oldVerdict = std::exchange(verdict, isOnline ? Status::netVerified : Status::offline);
    const Reachability oldNetwork = std::exchange(network, device.reachability());
    if (verdict != oldVerdict || (isOnline && network != oldNetwork))
        statusChanged.emit(verdict);
}

} // namespace Kesto::Host
