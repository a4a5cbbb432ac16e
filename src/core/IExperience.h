#pragma once

namespace Kesto {

/// The tour as the core sees it: whatever answers `StartExperience`, `ExitLocation` and `ExitInstitution`, and owns
/// the master controller.
class IExperience {
public:
    virtual ~IExperience() = default;

    /// At the core's move to Running, before any lifecycle listener hears of it.
    virtual void registerHandlers() = 0;
    /// Clears the textures and takes the master controller down. Called only while `Core::masterController` is set.
    virtual void shutDown() = 0;
};

} // namespace Kesto
