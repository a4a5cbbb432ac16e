#pragma once

#include "engine/ports/Device.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

namespace Kesto::Host {

/// The command line: which device the host stands for. What is left empty is taken from the machine.
struct Options {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    DeviceKind device = DeviceKind::android;
    VrPlatform platform = VrPlatform::cardboard;
    int width = 1280;
    int height = 720;
    std::string region;
    std::optional<int> memoryMegabytes;
    std::optional<Reachability> network;
    /// A PEM file with one more trusted certificate.
    std::filesystem::path trustedCertificate;
    /// The name of a log level, capitalised as in "Debug".
    std::string logLevel;
    std::string link;

    /// The program has nothing more to do than to end with this status.
    struct Exit {
        int status = 0;
    };

    /// Writes the help to `out`, or one line about a wrong option to `errors`.
    static std::variant<Options, Exit> parse(
        int argc, const char* const* argv, std::ostream& out, std::ostream& errors);
};

} // namespace Kesto::Host
