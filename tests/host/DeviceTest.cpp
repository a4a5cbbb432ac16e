/*
 * Checks how command line words become options, how a device takes its facts from them, and what
 * the device stores and opens. The option tests parse through CommandLine and pass the result to a
 * LinuxDevice. The link tests look first at which URLs are let through, then at how one reaches
 * the desktop's opener as a process argument.
 */
#include "engine/Files.h"
#include "host/LinuxDevice.h"
#include "host/Options.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace Kesto::Testing {
namespace {

using Host::Options;

// Runs the parser as main would, with a program name put in front as the first argument. The
// variant starts out holding Options, so a refusal shows only if parse returns an Exit.
struct CommandLine {
    explicit CommandLine(std::vector<const char*> words)
    {
        words.insert(words.begin(), "kesto");
        result = Options::parse(int(words.size()), words.data(), out, errors);
    }

    std::ostringstream out;
    std::ostringstream errors;
    std::variant<Options, Options::Exit> result;
};

TEST(Options, SayWhichDeviceTheHostStandsForAndTheLastOneWins)
{
    const TemporaryFolder folder;
    // Repeats --network so that cellular has to replace wifi, and gives region and log level in
    // lower case to see them come out as DE and Debug.
    const CommandLine line({"--data", folder.path.c_str(), "--device", "editor-mac", "--platform", "GearVR", "--size",
        "800x600", "--region", "de", "--memory", "512", "--network", "wifi", "--log-level", "debug", "--link", "a://b",
        "--network", "cellular"});
    ASSERT_EQ(line.errors.str(), "");
    const auto& options = std::get<Options>(line.result);
    EXPECT_EQ(std::pair(options.width, options.height), std::pair(800, 600));
    EXPECT_EQ(options.logLevel, "Debug");
    EXPECT_EQ(options.link, "a://b");

    const Host::LinuxDevice device(options);
    EXPECT_EQ(device.facts.kind, DeviceKind::editorMac);
    EXPECT_EQ(device.facts.vrPlatform, VrPlatform::gearVR);
    EXPECT_EQ(device.facts.dataFolder, folder.path);
    EXPECT_EQ(device.facts.region, "DE");
    EXPECT_EQ(device.facts.memoryMegabytes, 512);
    EXPECT_EQ(device.reachability(), Reachability::carrierDataNetwork);
    EXPECT_GT(device.freeDiskMegabytes(), 0);
}

TEST(Options, AWrongOneGivesOneLineThatNamesItAndAFailure)
{
    const std::vector<std::vector<const char*>> cases{{"--colour"}, {"--device", "toaster"}, {"--size", "800"},
        {"--size", "800x600x3"}, {"--size", "0x0"}, {"--region", "USA"}, {"--memory", "-1"}, {"--memory", "lots"},
        {"--log-level", "loud"}, {"--trust", "/no/such.pem"}, {"--assets", "/no/such"}, {"--link"}};
    for (const auto& words : cases) {
        const CommandLine line(words);
        const std::string complaint = line.errors.str();
        ASSERT_TRUE(std::holds_alternative<Options::Exit>(line.result)) << words.back();
        EXPECT_NE(std::get<Options::Exit>(line.result).status, 0);
        // One newline means one line of complaint, and the next check wants the option's own name
        // in it, even where the value is at fault.
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
        EXPECT_NE(complaint.find(words.front()), std::string::npos) << complaint;
    }

    const CommandLine help({"--help"});
    EXPECT_EQ(std::get<Options::Exit>(help.result).status, 0);
    EXPECT_NE(help.out.str().find("--trust PEM"), std::string::npos);
}

TEST(Device, KeepsPreferencesAcrossRuns)
{
    const TemporaryFolder folder;
    const Options options{.dataFolder = folder.path / "data"};
    // Each temporary device is gone by the end of its statement, so values pass through the data
    // folder. The second writer must also keep the first one's key.
    Host::LinuxDevice(options).setPreference("two words", -3);
    Host::LinuxDevice(options).setPreference("other", 1);

    const Host::LinuxDevice device(options);
    EXPECT_EQ(device.preference("two words"), -3);
    EXPECT_EQ(device.preference("never stored"), 0);
}

TEST(Device, OpensOnlyWebMailAndPhoneLinks)
{
    const std::vector<std::string> allowed{"https://a.test/", "HTTP://a.test", "mailto:a@b.test", "tel:+1555"};
    Harness harness;
    for (const auto& url : allowed)
        harness.device.openUrl(url);
    for (const char* url : {"file:///etc/passwd", "/etc/passwd", "--help", "javascript:1", "http", "", "http://a\nb"})
        harness.device.openUrl(url);
    // Comparing whole lists also checks order and spelling: the upper-case HTTP scheme is accepted
    // and passed on unchanged.
    EXPECT_EQ(harness.device.openedUrls, allowed);
}

TEST(Device, HandsALinkOverAsOneArgument)
{
    Harness harness;
    const auto folder = harness.device.facts.dataFolder;
    // Stands in for the real opener and writes a bar after each argument. A URL split at its space
    // would give two bars, and one run through a shell would lose its quotes.
    ASSERT_FALSE(Files::store(folder / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.arguments\"\n"));
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    const std::string url = "https://a.test/?a b;$(c)&d='e'";

    // Copied into a string, because setenv may invalidate the pointer getenv returned.
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", folder.c_str(), 1);
    Host::LinuxDevice({.dataFolder = folder}).openUrl(url);
    setenv("PATH", searchPath.c_str(), 1);
    // The script may still be running when openUrl returns. A file that is absent or half written
    // just fails the comparison, and the wait goes on.
    EXPECT_TRUE(harness.waitUntil([&] { return Files::read(folder / "xdg-open.arguments") == url + "|"; }));
}

} // namespace
} // namespace Kesto::Testing
