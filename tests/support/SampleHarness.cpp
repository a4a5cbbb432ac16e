/*
 * Ties a core to a sample server: the constructor makes the host trust the server's certificate,
 * and `connect` has the server write its deployment and boots from that. What the core stored is
 * read straight from the disk.
 */
#include "support/SampleHarness.h"

#include "engine/Files.h"
#include "host/net/NetworkPolicy.h"

#include <algorithm>

namespace Kesto::Testing {

SampleHarness::SampleHarness(Sample::ServerOptions options)
    : server(std::move(options))
{
    host.networkPolicy().trustedCertificate = server.certificateFile();
}

Core& SampleHarness::connect(Sample::Deployment kind, BootOptions options)
{
    options.deployment = Files::read(server.writeDeployment(kind) / "Deployment.json");
    return boot(options);
}

std::vector<std::string> SampleHarness::cachedFiles(const std::string& folder) const
{
    namespace fs = std::filesystem;
    const fs::path top = storageRoot() / folder;
    std::vector<std::string> files;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(top, missing)) {
        if (!entry.is_directory())
            files.push_back(entry.path().lexically_relative(top));
    }
    std::ranges::sort(files);
    return files;
}

} // namespace Kesto::Testing
