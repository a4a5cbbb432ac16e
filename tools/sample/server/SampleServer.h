#pragma once

#include "server/Exchange.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Kesto::Sample {

enum class Deployment { standalone, multiInstitution };

namespace Paths {
inline constexpr const char* search = "/virtual-reality-360-experience/getResults";
inline constexpr const char* graphQL = "/graphql";
inline constexpr const char* media = "/media/";
inline constexpr const char* probe = "/generate_204";
inline constexpr const char* identity = "/identity";
inline constexpr const char* stream = "/stream";
inline constexpr const char* session = "/mobile/functions.php";
} // namespace Paths

/// Which requests fail, and how.
struct Fault {
    Failure failure = Failure::status;
    std::string path{}; ///< Only requests whose path contains this.
    std::string method{}; ///< Only requests with this method.
    int nth = 0; ///< Only the nth such request from now, counted from 1 and without probes; 0 for all of them.
    int status = 500;
};

/// The folder of the tests' media: the sample tour's files, tiny and short.
std::filesystem::path tinyMedia();

struct ServerOptions {
    std::filesystem::path media = tinyMedia();
    int port = 0; ///< A free port is taken when this is 0 or in use.
    bool registration = false; ///< Whether the tour asks visitors to register.
};

/// Everything the app talks to, over HTTPS on loopback: the institution search, the content, the media, the
/// connectivity probe, the web pages and the analytics services. It listens from construction to destruction.
/// The functions given to it run on its own threads, one at a time, and must not call back into it.
class Server {
public:
    using Edit = std::function<void(nlohmann::json&)>;
    using Handler = std::function<Reply(const Request&)>;

    explicit Server(ServerOptions = {});
    ~Server();

    /// "https://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path = {}) const;
    /// The PEM file for the app's --trust.
    std::filesystem::path certificateFile() const;
    /// Writes the Deployment.json that points the app at this server, and returns its folder, for the app's --assets.
    std::filesystem::path writeDeployment(Deployment = Deployment::standalone, const Edit& = {}) const;

    /// The whole reply, as it would be sent now.
    nlohmann::json institutionReply(int id) const;
    /// The edit is applied to the whole reply before each sending. It replaces the one before.
    void editSearch(Edit);
    void editInstitution(Edit);
    /// Answers `path` in the test's own way, in place of whatever was there.
    void route(const std::string& path, Handler);
    void route(const std::string& path, Reply);

    /// Of several faults that strike one request, the first one holds.
    void fail(Fault);
    /// Forgets all faults and lets stalled replies go on.
    void heal();
    /// Cuts every connection and refuses new ones. The port stays this server's.
    void switchOff();
    void switchOn();

    /// What was asked for under a path that contains `path`, oldest first, without the connectivity probes.
    std::vector<Request> requests(const std::string& path = {}) const;
    void forgetRequests();
    /// The data of every record that was put into the stream.
    std::vector<std::string> streamRecords() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Kesto::Sample
