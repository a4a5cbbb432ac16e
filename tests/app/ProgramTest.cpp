/*
 * Runs the real program as a separate process, once as an Android and once as an iOS device, and
 * follows its boot through the log. The expected lines must appear in the given order, with others
 * allowed between them, and the program must then end with status 0.
 */
#include "support/Program.h"

#include "engine/Files.h"
#include "kernel/Format.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Kesto {

TEST(Program, LogsItsBootInOrderAndEndsCleanly)
{
    const std::pair<const char*, const char*> devices[] = {{"android", "Android"}, {"ios", "iOS"}};
    for (const auto& [device, os] : devices) {
        // Declared before the program and so destroyed after it, the folder outlives the process
        // that reads its assets and writes its data there.
        const Testing::TemporaryFolder folder;
        // A standalone app that names no institution quits soon after its boot, perhaps before the test ends it.
        ASSERT_FALSE(Files::store(folder.path / "Deployment.json", R"({"deployment": {"institutionId": 7}})"));
        Testing::Program program({"--assets", folder.path, "--data", folder.path, "--device", device, "--platform",
            "Daydream", "--region", "US", "--network", "cellular", "--log-level", "Debug", "--size", "320x240"});

        // With Daydream as the platform, the Cardboard configuration is loaded while the core
        // still reports Daydream.
        const std::string lines[] = {
            "(Core) [Info]: Loading config: Config/Default\n",
            format("(Core) [Info]: Loading config: Config/OS/{0}\n", os),
            "(Core) [Info]: Loading config: Config/Platform/Cardboard\n",
            "(Core) [Info]: Loading config: Config/Target/Player\n",
            // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line of the log, split in two
            "(Core) [Info]: Platform core created: <Configuration: type: Undefined, version: , target: Player, "
            "platform: Daydream",
            "(Runtime) [Info]: User Locale US\n",
            "(Core) [Info]: Overriding log level: Content -> Error\n",
            "(General) [Info]: KestoRunLoop Wake Up\n",
            "(Core) [Debug]: Core transitioning state: Created -> Running\n",
            "(Network) [Info]: Network status changed: Undefined -> Cellular\n",
            "(MVC) [Info]: Starting MasterController with info [inst: 7, loc: 0, stop: 0]\n",
        };
        std::size_t position = 0;
        for (const std::string& line : lines) {
            ASSERT_TRUE(program.waitFor(line)) << line << " is not in\n" << program.log;
            // waitFor() allows for lines not written yet, but accepts them anywhere. Searching on
            // from the previous match adds the order: a line that occurs only before it is not
            // found.
            position = program.log.find(line, position);
            ASSERT_NE(position, std::string::npos) << line << " is out of order in\n" << program.log;
        }
        EXPECT_EQ(program.terminate(), 0) << program.log;
    }
}

} // namespace Kesto
