/*
 * Runs an HTTPS server on loopback whose behaviour can be changed while it answers. Each
 * connection has a thread, and its requests go to State::answer, which records them, looks for a
 * fault and lets reply pick the first source that knows the path. One mutex guards what these
 * threads share with the public methods, so answers are made one at a time. For failures that
 * involve waiting, the reply is built under the lock and leaves with callbacks that later wait
 * until heal or switchOff wakes them.
 */
#include "server/SampleServer.h"

#include "server/AnalyticsServices.h"
#include "server/Certificate.h"
#include "server/Connection.h"
#include "server/Listener.h"
#include "server/Pages.h"
#include "server/Payloads.h"
#include "tour/Tour.h"

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>

namespace Kesto::Sample {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

fs::path makeTemporaryFolder()
{
    std::string name = fs::temp_directory_path() / "kesto-sample-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
    return name;
}

void writeFile(const fs::path& path, const std::string& text)
{
    // The flush brings write errors out here; left to the stream's destructor they would go
    // unnoticed. A file that did not open fails the same test.
    if (!(std::ofstream(path) << text << std::flush))
        throw std::runtime_error("Cannot write " + path.string());
}

json edited(json payload, const Server::Edit& edit)
{
    if (edit)
        edit(payload);
    return payload;
}

Reply notFound()
{
    return {.status = 404, .body = "Not found"};
}

Reply mediaFile(const fs::path& folder, const std::string& name)
{
    // Joining a folder with an absolute name yields that name alone, and two dots could climb out
    // of the folder.
    if (name.starts_with('/') || name.find("..") != std::string::npos)
        return notFound();
    // The app takes the bare address of a hotspot's panorama for its smallest picture.
    const fs::path file = folder / (name.ends_with('/') ? name + "1024.jpg" : name);
    if (!is_regular_file(file))
        return notFound();
    const char* type = name.ends_with(".mp4") ? "video/mp4" : name.ends_with(".mp3") ? "audio/mpeg" : "image/jpeg";
    return {.contentType = type, .file = file, .headers = {{"Accept-Ranges", "bytes"}}};
}

/// 0 when the query names none.
int askedInstitution(const Request& request)
{
    // With exceptions off, a body that is not JSON gives a discarded value, in which contains
    // finds nothing. An id sent as a number and not as a string counts as none too.
    const json query = json::parse(request.body, nullptr, false);
    const json::json_pointer id("/variables/instID");
    return query.contains(id) && query[id].is_string() ? std::atoi(query[id].get<std::string>().c_str()) : 0;
}

// An empty part is found in any text, so a fault or a request filter without a path applies to all
// paths.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

struct Server::State {
    explicit State(ServerOptions given)
        : options(std::move(given))
        , port(options.port)
    {
    }

    json search() const { return edited(searchPayload(origin), searchEdit); }
    json institution(int id) const
    {
        return edited(institutionPayload(origin, id, options.registration), institutionEdit);
    }

    // The caller holds the mutex. Routes come first, so a test can replace any path below, and
    // since handlers run under this lock, one that called back into the server would wait for
    // itself.
    Reply reply(const Request& request)
    {
        const std::string& path = request.path;
        if (const auto route = routes.find(path); route != routes.end())
            return route->second(request);
        if (path == Paths::probe)
            return {.status = 204};
        if (path.starts_with(Paths::media))
            return mediaFile(options.media, path.substr(std::string_view(Paths::media).size()));
        if (path == Paths::search && request.method == "POST")
            return {.contentType = "application/json", .body = search().dump()};
        if (path == Paths::graphQL && request.method == "POST")
            return {.contentType = "application/json", .body = institution(askedInstitution(request)).dump()};
        if (path.starts_with(Paths::identity))
            return analytics.answerIdentityPool(request);
        if (path.starts_with(Paths::stream))
            return analytics.answerStream(request);
        if (path == Paths::session)
            return analytics.answerSessionService(request);
        return webPage(request, origin).value_or(notFound());
    }

    std::optional<Fault> faultFor(const Request& request)
    {
        // The loop goes on after a hit, so that later faults keep counting the requests that an
        // earlier one has claimed.
        std::optional<Fault> first;
        for (auto& [fault, matches] : faults) {
            if (!contains(request.path, fault.path) || !(fault.method.empty() || fault.method == request.method))
                continue;
            // A probe does not count and so never meets a fault with an nth. With nth = 2 the
            // count goes 1, 2, 3 and strikes at 2 alone; with nth = 0 it stays at 0.
            const bool strikes = fault.nth == 0 || (request.path != Paths::probe && ++matches == fault.nth);
            if (strikes && !first)
                first = fault;
        }
        return first;
    }

    Delivery answer(const Request& request)
    {
        const std::lock_guard lock(mutex);
        if (request.path != Paths::probe)
            requests.push_back(request);
        const std::optional<Fault> fault = faultFor(request);
        if (!fault)
            return {reply(request)};
        if (fault->failure == Failure::refused)
            return {{}, fault->failure};
        if (fault->failure == Failure::status)
            return {{fault->status, "text/html", "<h1>Something went wrong</h1>"}};
        if (fault->failure == Failure::captivePortal)
            return {{200, "text/html", "<h1>Sign in to use this network</h1>"}};
        // Both callbacks lock the mutex themselves, so they must run after this function has
        // returned. They carry the count of healings as it is now: if heal comes before the
        // waiting begins, the numbers already differ and there is no wait.
        return {reply(request), fault->failure, [this, since = healings] { return stall(since); },
            [this, since = healings](std::chrono::milliseconds time) { return holdsAfter(since, time); }};
    }

    // True when the time ran out with the fault still in force, false when heal or switchOff ended
    // it early.
    bool holdsAfter(int since, std::chrono::milliseconds time)
    {
        std::unique_lock lock(mutex);
        return !stallsMayEnd.wait_for(lock, time, [&] { return healings != since || !switchedOn; });
    }

    // Waits without limit. False tells that the server was switched off, true that the reply may
    // go on.
    bool stall(int since)
    {
        std::unique_lock lock(mutex);
        stallsMayEnd.wait(lock, [&] { return healings != since || !switchedOn; });
        return switchedOn;
    }

    const ServerOptions options;
    const Certificate certificate;
    const Port port;
    // Initialisers run in the order of declaration: the host needs the port's number, and the
    // origin needs the host.
    const std::string host = "127.0.0.1:" + std::to_string(port.number());
    const std::string origin = "https://" + host;
    const fs::path folder = makeTemporaryFolder();
    // Declared before the mutex and thus destroyed after it, so it has to be emptied first, as
    // switchOff does; its threads would otherwise use members that are gone.
    std::optional<Listener> listener;

    std::mutex mutex; ///< Guards all below.
    std::condition_variable stallsMayEnd;
    bool switchedOn = false;
    int healings = 0;
    std::vector<std::pair<Fault, int>> faults; ///< Each with the number of requests it has matched.
    std::map<std::string, Handler> routes;
    Edit searchEdit;
    Edit institutionEdit;
    std::vector<Request> requests;
    AnalyticsServices analytics;
};

Server::Server(ServerOptions options)
    : state(std::make_unique<State>(std::move(options)))
{
    writeFile(certificateFile(), state->certificate.pem());
    switchOn();
}

Server::~Server()
{
    switchOff();
    std::error_code ignored;
    remove_all(state->folder, ignored);
}

std::string Server::url(const std::string& path) const
{
    return state->origin + path;
}

fs::path Server::certificateFile() const
{
    return state->folder / "certificate.pem";
}

// Reads members that do not change after construction, so it takes no lock. The edit sees the
// content and the deployment parts together, and a later call overwrites the file.
fs::path Server::writeDeployment(Deployment kind, const Edit& edit) const
{
    const bool standalone = kind == Deployment::standalone;
    const json deployment = {{"type", "Development"}, {"kestoVersion", "1.0.0-sample"},
        {"institutionId", standalone ? institutionId : 0}, {"verticalType", standalone ? "" : "college"},
        {"webHost", url()}, {"shortLinkHost", state->host}, {"apiHostProd", state->host}, {"apiHostDev", state->host},
        {"identityPoolId", AnalyticsServices::identityPoolId}, {"identityUrl", url(Paths::identity)},
        {"kinesisUrl", url(Paths::stream)}, {"connectivityUrl", url(Paths::probe)}};
    const json settings = {{"content", {{"graphQLUrl", url(Paths::graphQL)}}}, {"deployment", deployment}};
    writeFile(state->folder / "Deployment.json", edited(settings, edit).dump(4));
    return state->folder;
}

json Server::institutionReply(int id) const
{
    const std::lock_guard lock(state->mutex);
    return state->institution(id);
}

void Server::editSearch(Edit edit)
{
    const std::lock_guard lock(state->mutex);
    state->searchEdit = std::move(edit);
}

void Server::editInstitution(Edit edit)
{
    const std::lock_guard lock(state->mutex);
    state->institutionEdit = std::move(edit);
}

void Server::route(const std::string& path, Handler handler)
{
    const std::lock_guard lock(state->mutex);
    state->routes[path] = std::move(handler);
}

// Takes no lock itself, as the other overload does so and one thread cannot lock this mutex twice.
void Server::route(const std::string& path, Reply reply)
{
    route(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void Server::fail(Fault fault)
{
    const std::lock_guard lock(state->mutex);
    state->faults.emplace_back(std::move(fault), 0);
}

void Server::heal()
{
    const std::lock_guard lock(state->mutex);
    state->faults.clear();
    ++state->healings;
    state->stallsMayEnd.notify_all();
}

void Server::switchOff()
{
    {
        // The lock ends with this block. Destroying the listener joins its threads, and one that
        // waits for the mutex in answer or stall could not finish if it were still held.
        const std::lock_guard lock(state->mutex);
        state->switchedOn = false;
        state->stallsMayEnd.notify_all();
    }
    state->listener.reset();
}

void Server::switchOn()
{
    const std::lock_guard lock(state->mutex);
    if (std::exchange(state->switchedOn, true))
        return;
    state->listener.emplace(state->port, [this](const Socket& socket) {
        serveConnection(socket, state->certificate, [this](const Request& request) { return state->answer(request); });
    });
}

std::vector<Request> Server::requests(const std::string& path) const
{
    const std::lock_guard lock(state->mutex);
    // A copy, so the result stays valid while new requests come in.
    std::vector<Request> found = state->requests;
    std::erase_if(found, [&](const Request& request) { return !contains(request.path, path); });
    return found;
}

void Server::forgetRequests()
{
    const std::lock_guard lock(state->mutex);
    state->requests.clear();
}

std::vector<std::string> Server::streamRecords() const
{
    const std::lock_guard lock(state->mutex);
    return state->analytics.records;
}

} // namespace Kesto::Sample
