/*
 * Starts a command beside the test with its standard output on a pipe, and gathers what it prints
 * in `log`. Waiting for a text and terminating both read through `readMore`, which gives up at the
 * end of the output or after 40 seconds of silence. The private `kill` also reaps the process and
 * sets its id to zero, which tells the destructor that nothing is left to end. `Program` adds only
 * the command line and environment of `kesto`.
 */
#include "support/Program.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace Kesto::Testing {

namespace {

/// Only a failing test waits this long.
constexpr int patienceMilliseconds = 40'000;

std::vector<std::string> kestoCommand(std::vector<std::string> arguments, const std::string& display)
{
    // The program is looked for in the folder of the running test's own executable.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kesto");
    const char* video = display.empty() ? "SDL_VIDEODRIVER=offscreen" : "SDL_VIDEODRIVER=x11";
    // `env` sets the variables for the child alone and then runs the program in its own place, so
    // the process id is that of `kesto`.
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + display, video, "SDL_AUDIODRIVER=dummy", program});
    return arguments;
}

} // namespace

Program::Program(std::vector<std::string> arguments, const std::string& display)
    : Process(kestoCommand(std::move(arguments), display))
{
}

Process::Process(std::vector<std::string> command)
{
    // posix_spawnp takes a null-terminated array of mutable strings. The pointers lead into
    // `command`, which outlives the call.
    std::vector<char*> pointers;
    pointers.reserve(command.size() + 1);
    for (std::string& argument : command)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both ends out of every child, except for the copy that becomes standard
    // output below: duplicating clears the flag.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category());
    output = ends[0];
    // So that it never has to wait for the test to read its log.
    fcntl(output, F_SETPIPE_SZ, 1 << 20);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&process, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the test held a writing end itself, reading would never come to the end of the output.
    close(ends[1]);
    if (error)
        throw std::system_error(error, std::generic_category());
}

Process::~Process()
{
    if (process)
        kill();
    close(output);
}

bool Process::waitFor(std::string_view text)
{
    while (log.find(text) == std::string::npos) {
        if (!readMore())
            return false;
    }
    return true;
}

int Process::terminate()
{
    if (!process)
        return -1;
    ::kill(process, SIGTERM);
    // Reading on keeps a full pipe from blocking a program that still writes while it shuts down.
    while (readMore()) {}
    return kill();
}

bool Process::readMore()
{
    pollfd readable{.fd = output, .events = POLLIN};
    char buffer[4096];
    // The poll also succeeds when the writer has gone. Then `read` returns 0, which ends the
    // callers' loops just as a timeout does.
    const ssize_t length = poll(&readable, 1, patienceMilliseconds) > 0 ? read(output, buffer, sizeof buffer) : 0;
    if (length > 0)
        log.append(buffer, length);
    return length > 0;
}

// A process that is already exiting keeps the status it chose.
int Process::kill()
{
    int status = 0;
    ::kill(process, SIGKILL);
    waitpid(std::exchange(process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace Kesto::Testing
