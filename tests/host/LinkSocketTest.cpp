/*
 * Checks that an unnamed data folder and the same folder given by its path share one lock and one
 * link socket.
 */
#include "host/LinkSocket.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Kesto::Testing {
namespace {

/// Points the default data folder into a temporary one.
struct DefaultDataFolder {
    // The old value is already saved, since members are initialised before this body. The
    // destructor puts it back before the temporary folder goes.
    DefaultDataFolder() { setenv("XDG_DATA_HOME", home.path.c_str(), 1); }
    ~DefaultDataFolder() { previous ? setenv("XDG_DATA_HOME", previous->c_str(), 1) : unsetenv("XDG_DATA_HOME"); }

    const std::optional<std::string> previous =
        std::getenv("XDG_DATA_HOME") ? std::optional<std::string>(std::getenv("XDG_DATA_HOME")) : std::nullopt;
    const TemporaryFolder home;
    const std::filesystem::path path = home.path / "kesto";
};

TEST(LinkSocket, TheDefaultDataFolderIsLockedAndTakesLinksAsAChosenOneDoes)
{
    const DefaultDataFolder folder;
    const Host::DataFolderLock lock({});
    EXPECT_FALSE(lock.isHeldByAnother());
    // Both locks are in one process, so the lock must tell holders apart by object and not by
    // process.
    EXPECT_TRUE(Host::DataFolderLock({}).isHeldByAnother());
    EXPECT_TRUE(Host::DataFolderLock(folder.path).isHeldByAnother());

    Host::LinkSocket socket({}, "");
    const Owner listener;
    std::vector<std::string> links;
    // The listener only collects. Links sent through either name of the folder must arrive at this
    // socket during update, in the order sent.
    socket.sessionOpened.connect(listener, [&links](const DeepLinks::Parameters& parameters, const auto&) {
        links.push_back(parameters.at(DeepLinks::plainLinkKey));
    });
    ASSERT_TRUE(Host::LinkSocket::send({}, "kesto://open?inst_id=1"));
    ASSERT_TRUE(Host::LinkSocket::send(folder.path, "kesto://open?inst_id=2"));
    socket.update();
    socket.update();
    EXPECT_EQ(links, (std::vector<std::string>{"kesto://open?inst_id=1", "kesto://open?inst_id=2"}));
}

} // namespace
} // namespace Kesto::Testing
