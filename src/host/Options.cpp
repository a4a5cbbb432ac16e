/*
 * Turns the command line into Options with the CLI11 library. parse() first registers every option
 * through describe(), with callbacks that write into one Options object, and then lets the library
 * run them. A value that does not fit throws a validation error from its callback, which parse()
 * turns into a line of text and an exit status. What the user leaves out keeps its default or
 * stays empty, for other code to fill from the machine.
 */
#include "host/Options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace Kesto::Host {

namespace {

constexpr int smallestSide = 64;
constexpr int largestSide = 8192;
constexpr int usageStatus = 2;

constexpr const char* controls = R"(Controls:
  Left button                 A finger: tap, or drag to look around
  Right button, dragged       Turn the head
  Escape                      Leave VR mode
Daydream and GearVR:
  Mouse                       Point the hand controller, in either eye's view
  Left button                 Its touchpad: click, or hold for a second for the navigation panel
  Escape                      Back
  C                           Pass the controller to the left hand, disconnect it, connect it again
The editor devices:
  Left Alt and the mouse      Look around
  Left and right arrows       Roll the view
  Backspace, M                Back and options on GearVR)";

// Adds an option that takes one of a few names and stores the value paired with it. The names,
// joined as in "android|ios", serve both as the type shown in the help and in the error message.
template<typename Value>
void addChoice(CLI::App& app, const std::string& name, Value& value, std::vector<std::pair<std::string, Value>> choices,
    const std::string& description)
{
    std::string names;
    for (const auto& choice : choices)
        names += (names.empty() ? "" : "|") + choice.first;

    // The callback runs during parsing, after this function has returned, so it keeps copies of
    // the names and choices. Only the target is held by reference, and it must live until parsing
    // ends.
    const auto choose = [name, names, choices, &value](const std::string& text) {
        const auto found = std::ranges::find(choices, text, &std::pair<std::string, Value>::first);
        if (found == choices.end())
            throw CLI::ValidationError(name, text + " is not one of " + names);
        value = found->second;
    };
    app.add_option_function<std::string>(name, choose, description)->type_name(names);
}

// Reads a number, one character and another number: "1280x720" gives 1280, 'x' and 720.
void readSize(Options& options, const std::string& text)
{
    std::istringstream in(text);
    char times = 0;
    in >> options.width >> times >> options.height;
    // Comparing the shorter and the longer side checks both limits for both sides at once, whether
    // the window is wide or tall.
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    // The second number must end the text. In "1280x720p" the "p" is left unread, so the end is
    // not reached and the size is refused.
    if (in.fail() || !in.eof() || times != 'x' || shorter < smallestSide || longer > largestSide) {
        throw CLI::ValidationError("--size",
            text + " is not WxH with sides from " + std::to_string(smallestSide) + " to "
                + std::to_string(largestSide));
    }
}

void readRegion(Options& options, const std::string& text)
{
    // The character is taken as unsigned because isalpha is undefined for negative values, which
    // bytes beyond ASCII can have in a plain char.
    if (text.size() != 2 || !std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c); }))
        throw CLI::ValidationError("--region", text + " is not a two-letter region");
    // The region is kept in capitals, so "gb" becomes "GB".
    options.region = {static_cast<char>(std::toupper(text[0])), static_cast<char>(std::toupper(text[1]))};
}

// The callbacks hold references to the fields of `options`, which must therefore stay in place
// until parsing is over.
void describe(CLI::App& app, Options& options)
{
    const auto addText = [&app](const std::string& name, const std::string& type, const std::string& description,
                             const std::function<void(const std::string&)>& read) {
        return app.add_option_function<std::string>(name, read, description)->type_name(type);
    };
    // Makes a callback that assigns the text to the given path. It keeps a reference to that
    // field, not to the parameter's name here.
    const auto intoPath = [](std::filesystem::path& path) { return [&path](const std::string& text) { path = text; }; };

    // The check refuses a folder that does not exist. Its empty description keeps the validator's
    // own wording out of the help, which then shows just DIR.
    addText(
        "--assets", "DIR", "The streaming-assets folder, which holds Deployment.json", intoPath(options.assetsFolder))
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    addText("--data", "DIR", "The persistent data folder (default: under XDG_DATA_HOME)", intoPath(options.dataFolder));
    addChoice(app, "--device", options.device,
        {{"android", DeviceKind::android}, {"ios", DeviceKind::iOS}, {"editor-windows", DeviceKind::editorWindows},
            {"editor-mac", DeviceKind::editorMac}},
        "The device to stand for (default: android)");
    addChoice(app, "--platform", options.platform,
        {{"Cardboard", VrPlatform::cardboard}, {"Daydream", VrPlatform::daydream}, {"GearVR", VrPlatform::gearVR}},
        "The VR platform (default: Cardboard)");
    addText("--size", "WxH", "The window's size (default: 1280x720)",
        [&options](const std::string& text) { readSize(options, text); });
    addText("--region", "XX", "The user's region (default: from the locale)",
        [&options](const std::string& text) { readRegion(options, text); });
    // A callback sets the optional, so that it stays empty when the option is absent and
    // gatherFacts() uses the machine's memory. The range starts at 1, which rules out zero and
    // negative sizes.
    app.add_option_function<int>(
           "--memory", [&options](int megabytes) { options.memoryMegabytes = megabytes; },
           "The device's memory (default: the machine's)")
        ->type_name("MB")
        ->check(CLI::Range(1, 1 << 30).description(""));
    // "auto" stores no value, which makes the device ask the system each time. As it is a choice
    // of its own, a later "--network auto" can undo an earlier "--network offline".
    addChoice(app, "--network", options.network,
        {{"auto", std::nullopt}, {"wifi", Reachability::localAreaNetwork},
            {"cellular", Reachability::carrierDataNetwork}, {"offline", Reachability::notReachable}},
        "The kind of network (default: auto)");
    addText("--trust", "PEM", "One more trusted certificate", intoPath(options.trustedCertificate))
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
    // The transform replaces the text with the spelling in the list, so "debug" is stored as
    // "Debug".
    app.add_option("--log-level", options.logLevel, "How much to log (default: Info)")
        ->type_name("LEVEL")
        ->transform(CLI::IsMember(
            {"None", "Temp", "Direct", "Severe", "Error", "Warning", "Info", "Debug", "Trace"}, CLI::ignore_case));
    app.add_option("--link", options.link, "A link to open, in the running app if there is one")->type_name("URL");
}

} // namespace

std::variant<Options, Options::Exit> Options::parse(
    int argc, const char* const* argv, std::ostream& out, std::ostream& errors)
{
    Options options;
    CLI::App app("Kesto: virtual tours in panoramas and 360-degree video.", "kesto");
    // The last one wins, so that a user's options can follow those of a launcher.
    app.option_defaults()->take_last();
    // The library copies its defaults into an option when that is added, so the options must be
    // added after take_last() is set.
    describe(app, options);
    app.footer(controls);

    // A call for help is itself a kind of ParseError, so it has to be caught first; otherwise it
    // would be reported as a wrong option with the usage status.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return Exit{};
    } catch (const CLI::ParseError& error) {
        errors << "kesto: " << error.what() << '\n';
        return Exit{usageStatus};
    }
    return options;
}

} // namespace Kesto::Host
