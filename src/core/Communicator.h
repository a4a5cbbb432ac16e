#pragma once

#include "kernel/EnumNames.h"

#include <string>

namespace Kesto {

enum class TextureResolution { none, tiny, small, medium, large };
constexpr auto enumNames(TextureResolution)
{
    return nameTable({"None", "Tiny", "Small", "Medium", "Large"});
}

struct CommunicatorData {
    TextureResolution sphereTextureResolution = TextureResolution::none;
    TextureResolution environmentTextureResolution = TextureResolution::none;
    unsigned videoResolution = 0;

    std::string toString() const;
};

/// One rendition of a 360-degree video.
struct Projection {
    static constexpr unsigned smallWidth = 1024;
    static constexpr unsigned mediumWidth = 1536;
    static constexpr unsigned largeWidth = 2880;

    std::string url;
    unsigned width = 0;
    unsigned height = 0;

    std::string toString() const;
};

/// The bridge to an application that embeds the tour. Main thread.
class ICommunicator {
public:
    virtual ~ICommunicator() = default;

    virtual const CommunicatorData& data() = 0;
    virtual void loadData() = 0;
    virtual void sendAnalytic(const std::string& json) = 0;
    virtual void sendEvent(const std::string& name) = 0;
    virtual void displayExitPrompt() = 0;
    virtual void notifyStopChange(int stopId) = 0;
    virtual void notifyEngineStarted() = 0;
    virtual void shutdown() = 0;
};

/// The bridge of an app that nothing embeds. The first read of its data also sets the log level to Debug.
class MockCommunicator final : public ICommunicator {
public:
    const CommunicatorData& data() override;
    void loadData() override {}
    void sendAnalytic(const std::string&) override {}
    void sendEvent(const std::string&) override {}
    void displayExitPrompt() override {}
    void notifyStopChange(int) override {}
    void notifyEngineStarted() override {}
    void shutdown() override {}

private:
    std::optional<CommunicatorData> madeData;
};

} // namespace Kesto
