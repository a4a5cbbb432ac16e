/*
 * Runs the tour while writes into the storage folder are refused as on a full disk, and checks
 * that panoramas still show and that earlier files stay as they were. Nothing here lifts the
 * refusal again, so a test that needs stored files first runs once normally, shuts down and takes
 * its snapshot.
 */
#include "engine/Files.h"
#include "services/MediaBundle.h"
#include "support/Journey.h"

#include <gtest/gtest.h>

#include <map>

namespace Kesto::Testing {
namespace {

namespace Shots = Sample::Shots;

struct FullDiskJourney : testing::Test, Journey {
    // The body of a destructor runs before the members go, so the gate is still in place while the
    // journey shuts down.
    ~FullDiskJourney() override { shutDown(); }

    void fillTheDisk()
    {
        gate.emplace([root = storageRoot().string()](const std::filesystem::path& file) {
            const bool isInDataFolder = file.string().starts_with(root);
            // An empty error code lets the write through, so files outside the storage root are
            // unaffected.
            return isInDataFolder ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
        });
    }

    std::map<std::string, std::optional<std::string>> storedFiles() const
    {
        std::map<std::string, std::optional<std::string>> files;
        for (const std::string& file : cachedFiles(""))
            files[file] = Files::read(storageRoot() / file);
        return files;
    }

    std::optional<Files::WriteGate> gate;
};

TEST_F(FullDiskJourney, AFirstRunGoesOnOnlineThoughTheDiskSeemedToHaveRoom)
{
    fillTheDisk();
    startAt(Tour::cherryWalk);
    EXPECT_TRUE(showsPanorama(Shots::cherryWalk));
    goToStop(Tour::greatCourt);
    EXPECT_TRUE(showsPanorama(Shots::court));
    EXPECT_TRUE(log.contains("No space left on device"));
    EXPECT_EQ(core().mediaBundle->processedItems.value(), 0);
}

TEST_F(FullDiskJourney, ALaterRunLosesNothingThatWasStored)
{
    server.fail({.path = Shots::court.pictureFolder(), .method = "GET"});
    startAt(Tour::cherryWalk);
    // Goes on when exactly two items are left, such as 8 of 10.
    waitFor([] { return core().mediaBundle->processedItems + 2 == core().mediaBundle->totalItems; });
    shutDown();
    const auto before = storedFiles();

    server.heal();
    fillTheDisk();
    device.freeMegabytes = 0;
    startAt(Tour::greatCourt);
    EXPECT_TRUE(showsPanorama(Shots::court));
    EXPECT_TRUE(log.contains("the tour goes on online"));
    shutDown();
    EXPECT_TRUE(storedFiles() == before);
}

} // namespace
} // namespace Kesto::Testing
