/*
 * Serves the sample tour and, when given an app, runs it against that server. `parse` turns the
 * words into settings, `run` starts the server, and `follow` watches over the app until it ends.
 * The signals that matter are blocked and fetched with sigwaitinfo instead of handled, so an
 * interrupt lets `run` return normally and the server be destroyed.
 */
#include "server/SampleServer.h"

#include <csignal>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Kesto::Sample;

namespace {

// Also the message of the exception for a word that `parse` does not know, which `main` prints.
constexpr const char* usage = R"(Usage: kesto-sample [OPTION]... [-- APP [ARGUMENT]...]
Serves the sample tour on loopback. With an APP, opens it on the tour and ends when it ends;
without, prints the arguments that an app needs and serves until interrupted.

  --media DIR   the tour's media (default: the tests' tiny ones)
  --multi       the multi-institution deployment instead of the standalone one
  --register    ask visitors to register
  --off         keep the server switched off, so that the app has only what it stored
)";

/// Stored content holds whole addresses; the same port at every start keeps them good.
constexpr int usualPort = 24360;

struct Arguments {
    ServerOptions server{.port = usualPort};
    Deployment deployment = Deployment::standalone;
    bool switchedOff = false;
    std::vector<std::string> app;
};

Arguments parse(const std::vector<std::string>& words)
{
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // All that follows belongs to the app, even words that are options here. With nothing
        // after it the app stays empty, which means serving alone.
        if (*word == "--") {
            arguments.app.assign(word + 1, words.end());
            break;
        }
        // As the last word, `--media` has no folder to take. It then matches no other branch
        // either and ends in the usage message.
        if (*word == "--media" && word + 1 != words.end())
            arguments.server.media = *++word;
        else if (*word == "--multi")
            arguments.deployment = Deployment::multiInstitution;
        else if (*word == "--register")
            arguments.server.registration = true;
        else if (*word == "--off")
            arguments.switchedOff = true;
        else
            throw std::invalid_argument(usage);
    }
    return arguments;
}

// Starts the command with an empty signal mask. A child inherits the mask and keeps it across
// exec, so without this the app would begin with the signals blocked that `run` blocks, and a
// SIGTERM passed on would have no effect.
pid_t start(std::vector<std::string> command)
{
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t process = 0;
    const int error = posix_spawnp(&process, words.front(), nullptr, &attributes, words.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error)
        throw std::system_error(error, std::generic_category(), "Cannot start " + command.front());
    return process;
}

/// Passes signals on to the app until it ends, and returns its status as a shell would.
int follow(pid_t app, const sigset_t& signals)
{
    int status = 0;
    // The result is 0 as long as the app runs. Should it end between this check and the wait
    // below, the blocked SIGCHLD stays pending and ends that wait at once. SIGCHLD is not passed
    // on; it only brings the loop back here.
    while (waitpid(app, &status, WNOHANG) == 0) {
        if (const int signal = sigwaitinfo(&signals, nullptr); signal > 0 && signal != SIGCHLD)
            kill(app, signal);
    }
    // An app that dies of SIGTERM, signal 15, gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int run(Arguments arguments)
{
    // Blocked before the server's threads start, so that they inherit the mask.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Server server(arguments.server);
    if (arguments.switchedOff)
        server.switchOff();
    const std::string assets = server.writeDeployment(arguments.deployment);
    const std::string certificate = server.certificateFile();
    if (arguments.app.empty()) {
        // std::endl flushes, so a reader at the other end of a pipe has the arguments before the
        // wait begins.
        std::cout << "Serving " << server.url() << "\n--assets " << assets << " --trust " << certificate << std::endl;
        // A negative result is a wait that was broken off, and is repeated. The first of the
        // blocked signals to arrive ends the serving.
        while (sigwaitinfo(&signals, nullptr) < 0) {}
        return 0;
    }
    // Placed right behind the app's name and before its own arguments: `-- kesto --size 800x600`
    // runs `kesto --assets ... --trust ... --size 800x600`.
    arguments.app.insert(arguments.app.begin() + 1, {"--assets", assets, "--trust", certificate});
    return follow(start(arguments.app), signals);
}

} // namespace

int main(int count, char** words)
{
    try {
        // Starts at the second word, as the first is this program's own name.
        return run(parse({words + 1, words + count}));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
