#pragma once

#include "core/Core.h"
#include "support/Harness.h"

namespace Kesto::Testing {

struct BootOptions {
    /// The text of Deployment.json; none for no such file.
    std::optional<std::string> deployment = "{}";
    /// Off, nothing answers `StartExperience`: there is a core with all its services, but no tour.
    bool startsExperience = false;
    /// Runs after the app's own wiring, before the core wakes.
    Core::Wiring adjust;
};

/// The harness with the app's real run loop and wiring. Set the device up, call `boot`, then use `core()`.
/// The device's folders last from one boot to the next.
class CoreHarness : public Harness {
public:
    CoreHarness();
    ~CoreHarness();

    /// Plays until the core is running; with a known network status, `StartExperience` has then been posted.
    Core& boot(const BootOptions& = {});
    /// Ends the core and the run loop the way closing the app does.
    void shutDown();
    /// Instead of `boot`, for a test that plays the first frames itself.
    void launch(const BootOptions& = {});

    /// The disk cache's root.
    std::filesystem::path storageRoot() const { return device.facts.dataFolder / "QDLF"; }
};

/// For a test that needs no set-up before the boot.
class BootedCore : public CoreHarness {
public:
    explicit BootedCore(const BootOptions& options = {}) { boot(options); }
};

} // namespace Kesto::Testing
