#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Kesto {

enum class DeviceKind { android, iOS, editorWindows, editorMac };
enum class VrPlatform { cardboard, daydream, gearVR };
enum class Reachability { notReachable, carrierDataNetwork, localAreaNetwork };

/// What stays the same while the app runs. Any thread may read it.
struct DeviceFacts {
    DeviceKind kind = DeviceKind::android;
    VrPlatform vrPlatform = VrPlatform::cardboard;
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    /// Two capital letters, or empty when the system does not say.
    std::string region;
    int memoryMegabytes = 0;
    std::string model;
    /// "n/a" when the device has none.
    std::string uniqueId;
    std::string operatingSystem;

    bool isEditor() const { return kind == DeviceKind::editorWindows || kind == DeviceKind::editorMac; }
};

/// One fix of the location service: degrees, metres, and seconds since 1970.
struct LocationInfo {
    float latitude = 0;
    float longitude = 0;
    float altitude = 0;
    float horizontalAccuracy = 0;
    float verticalAccuracy = 0;
    double timestamp = 0;

    bool operator==(const LocationInfo&) const = default;
};

/// The device's position on earth. Main thread.
class LocationService {
public:
    enum class Status { stopped, initializing, running, failed };

    virtual ~LocationService() = default;

    virtual bool isEnabledByUser() const = 0;
    virtual Status status() const = 0;
    virtual LocationInfo lastFix() const = 0;
    virtual void start(float accuracyMetres) = 0;
    virtual void stop() = 0;
};

/// The machine that the app runs on, and the favours that its operating system does. Main thread.
class Device {
public:
    virtual ~Device() = default;

    DeviceFacts facts;

    virtual Reachability reachability() const = 0;
    /// Of the volume that holds the data folder.
    virtual std::int64_t freeDiskMegabytes() const = 0;
    /// Along the screen's upward axis, in g.
    virtual float accelerationY() const = 0;
    virtual LocationService& location() = 0;

    /// Integers kept across runs; a key never stored reads as 0.
    virtual int preference(const std::string& key) const = 0;
    virtual void setPreference(const std::string& key, int value) = 0;

    virtual void keepAwake(bool) = 0;

    /// Hands an http, https, mailto or tel link to the system. Links come from content, so any other is refused.
    void openUrl(const std::string& url);
    virtual void openSettingsPage() = 0;

protected:
    virtual void launch(const std::string& url) = 0;
};

} // namespace Kesto
