#pragma once

#include "engine/ports/Connectivity.h"
#include "engine/ports/Device.h"
#include "support/TemporaryFolder.h"

#include <map>
#include <vector>

namespace Kesto::Testing {

class FakeLocationService final : public LocationService {
public:
    bool enabledByUser = false;
    Status currentStatus = Status::stopped;
    LocationInfo fix;

    bool isEnabledByUser() const override { return enabledByUser; }
    Status status() const override { return currentStatus; }
    LocationInfo lastFix() const override { return fix; }
    void start(float) override { currentStatus = Status::initializing; }
    void stop() override { currentStatus = Status::stopped; }
};

/// A well-equipped Android phone in the US, on Wi-Fi, with empty folders of its own. A test may change any of that,
/// `facts` before it boots a core. It records links instead of opening them.
class FakeDevice final : public Device {
public:
    FakeDevice();

    Reachability network = Reachability::localAreaNetwork;
    /// Before the downloads under way, whose files take from it as they grow, as they would on a disk.
    std::int64_t freeMegabytes = 8192;
    float acceleration = 0;
    FakeLocationService locationService;
    std::map<std::string, int> preferences;

    bool isKeptAwake = false;
    std::vector<std::string> openedUrls;
    int settingsPagesOpened = 0;

    Reachability reachability() const override { return network; }
    std::int64_t freeDiskMegabytes() const override;
    float accelerationY() const override { return acceleration; }
    LocationService& location() override { return locationService; }
    int preference(const std::string& key) const override;
    void setPreference(const std::string& key, int value) override { preferences[key] = value; }
    void keepAwake(bool awake) override { isKeptAwake = awake; }
    void openSettingsPage() override { ++settingsPagesOpened; }

private:
    void launch(const std::string& url) override { openedUrls.push_back(url); }

    TemporaryFolder folder;
};

/// Verified until a test says otherwise.
class FakeConnectivity final : public Connectivity {
public:
    std::string probeUrl;

    void setStatus(Status status) { statusChanged.emit(current = status); }

    Status status() const override { return current; }
    void verifyWith(const std::string& url) override { probeUrl = url; }

private:
    Status current = Status::netVerified;
};

} // namespace Kesto::Testing
