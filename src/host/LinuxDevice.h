#pragma once

#include "engine/ports/Device.h"

#include <map>
#include <optional>
#include <vector>

#include <sys/types.h>

namespace Kesto::Host {

struct Options;

/// This machine, standing for the device that the options name. It lies still and does not know where it is.
class LinuxDevice final : public Device {
public:
    explicit LinuxDevice(const Options&);

    Reachability reachability() const override;
    std::int64_t freeDiskMegabytes() const override;
    float accelerationY() const override { return 0; }
    LocationService& location() override { return noLocation; }
    int preference(const std::string& key) const override;
    void setPreference(const std::string& key, int value) override;
    void keepAwake(bool) override;
    /// A desktop has no such page for an app; the nearest thing is the folder with its settings and downloads.
    void openSettingsPage() override { launch(facts.dataFolder); }

private:
    struct NoLocation final : LocationService {
        bool isEnabledByUser() const override { return false; }
        Status status() const override { return Status::stopped; }
        LocationInfo lastFix() const override { return {}; }
        void start(float) override {}
        void stop() override {}
    };

    void launch(const std::string& address) override;
    std::filesystem::path preferencesFile() const { return facts.dataFolder / "Preferences.txt"; }

    std::optional<Reachability> fixedReachability;
    NoLocation noLocation;
    std::map<std::string, int> preferences;
    std::vector<pid_t> launchers;
};

} // namespace Kesto::Host
