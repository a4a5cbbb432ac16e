#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Kesto::Testing {

/// The real `kesto` in a process of its own, with no display and no sound card. It is killed when this goes.
class Program {
public:
    explicit Program(std::vector<std::string> arguments);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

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

} // namespace Kesto::Testing
