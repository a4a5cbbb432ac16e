#pragma once

#include "cache/AssetQuality.h"
#include "core/Cadence.h"
#include "core/Locale.h"
#include "core/PersistentValues.h"
#include "engine/Routine.h"

#include <nlohmann/json_fwd.hpp>

namespace Kesto {

struct DeviceFacts;

/// Every setting of the app: the device's facts, then the layers of resources/Config (Default, OS, Platform, Target),
/// then Deployment.json, each read over the one before. Plain members change only on the main thread and before the
/// experience starts; what has a setter is the user's, is saved at once, and may be used from any thread.
class Configuration {
public:
    enum class Target { undefined, editor, player };
    enum class OS { undefined, windows, mac, iOS, android };
    enum class Platform { undefined, cardboard, daydream, gearVR, vive, oculus, psvr };
    enum class DeviceQuality { low, medium, high };
    enum class DeploymentType { undefined, development, staging, production };
    using StorageMode = Kesto::StorageMode;
    using DownloadMode = Kesto::DownloadMode;

    struct Features {
        bool phoneMode = false;
        bool vrMode = false;
    };

    struct Runtime {
        /// 0 stands for none.
        struct DeepLinkValues {
            int institutionId = 0;
            int locationId = 0;
            int stopId = 0;

            bool operator==(const DeepLinkValues&) const = default;
            std::string toString() const;
        };

        DeviceQuality deviceQuality() const;
        bool isGDPRProtected() const { return locale != Locale::undefined && locale != Locale::us; }

        /// In megabytes.
        int memorySize = 0;
        Target target = Target::undefined;
        OS os = OS::undefined;
        Locale locale = Locale::undefined;
        Platform platform = Platform::cardboard;
        /// Failing work units and services raise instead of logging.
        bool throwExceptions = false;
        DeepLinkValues deepLinkValues;
    };

    class Content {
    public:
        explicit Content(Configuration& config)
            : config(config)
        {
        }

        bool isOfflineModeSupported() const;
        /// Never on a device that does not support it, whatever was saved.
        bool userWantsOfflineMode() const;
        void setUserWantsOfflineMode(bool);
        DownloadMode downloadMode() const;
        void setDownloadMode(DownloadMode);
        StorageMode storageMode() const;
        void setStorageMode(StorageMode);
        /// In megabytes.
        int diskSpaceRequirement() const;
        AssetQuality panoTextureQuality() const;
        AssetQuality panoVideoQuality() const;

        std::string graphQLUrl;

    private:
        Configuration& config;
    };

    class User {
    public:
        explicit User(Configuration& config)
            : config(config)
        {
        }

        bool hasSeenRegistration() const;
        void setHasSeenRegistration(bool);
        bool hasRegistered() const;
        void setHasRegistered(bool);
        int launchCount() const;
        void setLaunchCount(int);
        std::optional<std::string> pellmarkSessionId() const;
        void setPellmarkSessionId(std::optional<std::string>);
        std::optional<std::string> pellmarkCookie() const;
        void setPellmarkCookie(std::optional<std::string>);

        /// `deviceIdentifier` is that of the analytics manager; empty while it has none.
        std::string registrationUrl(int institutionId, int locationId, std::string_view deviceIdentifier) const;

    private:
        Configuration& config;
    };

    struct Deployment {
        bool isStandalone() const { return verticalType.empty(); }

        DeploymentType type = DeploymentType::undefined;
        std::string kinesisStream = "analytics-dev";
        std::string kestoVersion;
        int institutionId = 0;
        int locationId = 0;
        int stopId = 0;
        /// The vertical whose institutions the app lists.
        std::string verticalType;

        /// An https origin.
        std::string webHost;
        std::string shortLinkHost;
        /// Host and port of the session service.
        std::string apiHostProd;
        std::string apiHostDev;
        std::string identityPoolId;
        /// Both empty for the public endpoint of the pool's region.
        std::string identityUrl;
        std::string kinesisUrl;
        /// Answers 204 when the internet can be reached. Without one, the device's reachability decides.
        std::string connectivityUrl;
    };

    /// Throws when the device is of no known kind, or a layer is missing or is not JSON.
    static Configuration load();

    /// Reads Deployment.json over the configuration. One that cannot be had or read is logged and changes nothing.
    Routine loadStreamingAssetConfig();

    std::string toString() const;

    Features features;
    Runtime runtime;
    Content content{*this};
    User user{*this};
    Deployment deployment;

private:
    explicit Configuration(const DeviceFacts&);

    void loadAssetConfig(std::string_view asset, std::string_view layer = {});
    void loadDeployment(const std::string& path, const std::string& text);
    void merge(const std::string& path, const nlohmann::json&);

    PersistentValues persistentValues;
};

constexpr auto enumNames(Configuration::Target)
{
    return nameTable({"Undefined", "Editor", "Player"});
}

constexpr auto enumNames(Configuration::OS)
{
    return nameTable({"Undefined", "Windows", "Mac", "iOS", "Android"});
}

constexpr auto enumNames(Configuration::Platform)
{
    return nameTable({"Undefined", "Cardboard", "Daydream", "GearVR", "Vive", "Oculus", "PSVR"});
}

constexpr auto enumNames(Configuration::DeviceQuality)
{
    return nameTable({"Low", "Medium", "High"});
}

constexpr auto enumNames(Configuration::DeploymentType)
{
    return nameTable({"Undefined", "Development", "Staging", "Production"});
}

} // namespace Kesto
