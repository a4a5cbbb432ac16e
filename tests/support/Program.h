#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Kesto::Testing {

/// A command that runs beside the test. It is killed when this goes.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return process; }

    /// Reads the log until it holds `text`; false when the program ends or falls silent first.
    [[nodiscard]] bool waitFor(std::string_view text);
    /// Sends SIGTERM, reads the rest of the log and returns the exit status; -1 after a crash or a hang.
    int terminate();

    /// Standard output, as far as it has been read.
    std::string log;

private:
    bool readMore();
    int kill();

    pid_t process = 0;
    int output = -1;
};

/// The real `kesto`, with no sound card: offscreen, or on the X display of that name.
class Program : public Process {
public:
    explicit Program(std::vector<std::string> arguments, const std::string& display = {});
};

} // namespace Kesto::Testing
