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

int FakeDevice::preference(const std::string& key) const
{
    const auto found = preferences.find(key);
    return found == preferences.end() ? 0 : found->second;
}

} // namespace Kesto::Testing
