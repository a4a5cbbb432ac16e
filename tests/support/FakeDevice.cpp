/*
 * Stands in for the phone with folders of its own and settable figures, and charges unfinished
 * downloads against the free space.
 */
#include "support/FakeDevice.h"

namespace Kesto::Testing {

FakeDevice::FakeDevice()
{
    facts = {
        .assetsFolder = folder.path / "assets",
        .dataFolder = folder.path / "data",
        .region = "US",
        .memoryMegabytes = 4096,
        .model = "Test Phone",
        .uniqueId = "test-device",
        .operatingSystem = "Test OS 1",
    };
    std::filesystem::create_directory(facts.assetsFolder);
    std::filesystem::create_directory(facts.dataFolder);
}

std::int64_t FakeDevice::freeDiskMegabytes() const
{
    // Left as it was set, the figure would give a download that is being written its room afresh at every measure.
    constexpr std::uintmax_t megabyte = 1 << 20;
    std::uintmax_t written = 0;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator file(facts.dataFolder, error), end; !error && file != end;
         file.increment(error)) {
        std::error_code gone;
        // Sizes are rounded up to whole megabytes: with 8192 free, a temporary file of 1.5 MiB
        // counts as 2 and leaves 8190. Finished files count as 0. A file that vanishes before it
        // is measured sets its own error code and is skipped, without ending the walk.
        const std::uintmax_t size =
            file->path().extension() == ".qdlftmp" ? std::filesystem::file_size(file->path(), gone) : 0;
        if (!gone)
            written += (size + megabyte - 1) / megabyte;
    }
    return freeMegabytes - static_cast<std::int64_t>(written);
}

int FakeDevice::preference(const std::string& key) const
{
    const auto found = preferences.find(key);
    return found == preferences.end() ? 0 : found->second;
}

} // namespace Kesto::Testing
