#include "content/Institution.h"
#include "engine/Files.h"
#include "server/SampleServer.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"
#include "tour/Tour.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <thread>

namespace Kesto::Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// KESTO_KILLS asks for more moments than the few of every run.
int momentCount()
{
    const char* asked = std::getenv("KESTO_KILLS");
    return asked ? std::atoi(asked) : 3;
}

/// The real program on a first download of the sample tour. The parameter seeds the moment at which it is killed.
struct KilledDownload : testing::TestWithParam<int> {
    KilledDownload()
    {
        // The same tree as the program's, over another root, tells which files there must be.
        AssetPath::assetStorageRoot = layout.path;
        const auto payload = QKContent::QKDataModel::parse(server.institutionReply(Sample::institutionId).dump());
        const QKContent::Institution tour(payload.data.institutions, {});
        for (const QKContent::Location* location : tour.orderedLocations) {
            for (const auto& asset : location->assetIdentifiers)
                servedFiles[cache / fs::relative(asset->absolutePath, layout.path)] = fileServedAt(asset->url());
        }
        AssetPath::assetStorageRoot.clear();
    }

    fs::path fileServedAt(std::string url) const
    {
        url = url.substr(0, url.find('?')).substr(server.url(Sample::Paths::media).size());
        return Sample::tinyMedia() / (url.ends_with('/') ? url + "1024.jpg" : url);
    }

    std::vector<std::string> arguments(const char* logLevel) const
    {
        const auto assets = server.writeDeployment(Sample::Deployment::standalone,
            [](nlohmann::json& settings) { settings["deployment"]["locationId"] = Sample::locations().front().id; });
        return {"--assets", assets, "--trust", server.certificateFile(), "--data", data.path, "--network", "wifi",
            "--region", "US", "--size", "160x90", "--log-level", logLevel};
    }

    void killAtARandomMoment()
    {
        std::mt19937 random(GetParam());
        // Each file is asked for twice: its size, and later its bytes. Most moments fall among the transfers.
        const std::size_t files = servedFiles.size();
        const std::size_t transfers = random() % (files + 1);
        const std::size_t requests = GetParam() % 5 == 2 ? transfers : files + transfers;
        // The tiny files arrive in one piece, so every other moment holds one up halfway.
        if (GetParam() % 2 == 1)
            server.fail({Sample::Failure::stallMidway, Sample::Paths::media, "GET", std::max(1, int(transfers))});

        const Program program(arguments("Warning"));
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        while (server.requests(Sample::Paths::graphQL).empty()
            || server.requests(Sample::Paths::media).size() < requests) {
            ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "The download never came that far";
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(random() % 40 * 1ms);
    }

    /// Returns how many of the files there are.
    std::size_t expectOnlyTheServersFiles() const
    {
        std::size_t count = 0;
        for (const auto& [stored, served] : servedFiles) {
            if (const auto bytes = Files::read(stored)) {
                EXPECT_TRUE(bytes == Files::read(served)) << stored;
                ++count;
            }
        }
        return count;
    }

    nlohmann::json userFile(const char* name) const
    {
        return nlohmann::json::parse(Files::read(cache / "Metadata/iUser/JSON" / name).value_or(""));
    }

    Sample::Server server;
    const TemporaryFolder data;
    const TemporaryFolder layout;
    const fs::path cache = data.path / "QDLF";
    /// By the place where the program stores them.
    std::map<fs::path, fs::path> servedFiles;
};

TEST_P(KilledDownload, TheNextStartReadsItsFilesAndCompletesIt)
{
    ASSERT_NO_FATAL_FAILURE(killAtARandomMoment());
    server.heal();
    RecordProperty("filesAtTheKill", int(expectOnlyTheServersFiles()));
    const int launches = userFile("PersistentValues.json").at("launchCount");
    const std::string device = userFile("UserRecords.json").at("general").at("deviceIdentifier");

    Program program(arguments("Debug"));
    ASSERT_TRUE(program.waitFor("Node finishing: <DownloadMediaNode")) << program.log;
    EXPECT_EQ(program.terminate(), 0);
    EXPECT_EQ(program.log.find("[Error]"), std::string::npos) << program.log;

    EXPECT_EQ(expectOnlyTheServersFiles(), servedFiles.size());
    EXPECT_EQ(userFile("PersistentValues.json").at("launchCount"), launches + 1);
    EXPECT_EQ(userFile("UserRecords.json").at("general").at("deviceIdentifier"), device);
    for (const fs::path& file : fs::recursive_directory_iterator(data.path)) {
        for (const char* leftover : {".qdlftmp", ".new", ".bad", ".unreadable"})
            EXPECT_NE(file.extension(), leftover) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, KilledDownload, testing::Range(0, momentCount()));

} // namespace
} // namespace Kesto::Testing
