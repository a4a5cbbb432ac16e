#pragma once

#include "engine/ports/DeepLinks.h"
#include "host/Descriptor.h"

#include <filesystem>

namespace Kesto::Host {

// Both take the data folder as the options name it: an empty path stands for the default one, as it does for the
// device.

/// Keeps a second process off a data folder for as long as it exists; the system lets go when the process dies.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& dataFolder);

    /// False too where the folder cannot be opened or locked at all, so that the app may still run.
    bool isHeldByAnother() const { return heldByAnother; }

private:
    Descriptor folder;
    bool heldByAnother;
};

/// Delivers the link that the app was started with, then those that later launches send to a socket in the data
/// folder, which only its owner may write to. Whoever makes one holds the folder's lock.
class LinkSocket final : public DeepLinks {
public:
    LinkSocket(const std::filesystem::path& dataFolder, std::string launchLink);
    ~LinkSocket();

    void update();

    /// To the app that runs on that folder, which is given a moment to open its socket. Says whether the link got
    /// there.
    static bool send(const std::filesystem::path& dataFolder, const std::string& link);

private:
    Descriptor folder;
    Descriptor socket;
    std::string launchLink;
};

} // namespace Kesto::Host
