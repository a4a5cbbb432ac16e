#include "core/Communicator.h"

#include "kernel/VLogger.h"

namespace Kesto {

std::string CommunicatorData::toString() const
{
    return format("Sphere Texture Resolution: {0}\nVideo Resolution: {1}\n", sphereTextureResolution, videoResolution);
}

std::string Projection::toString() const
{
    return format("<Projection [{0}x{1}] url = \"{2}\">", width, height, url);
}

const CommunicatorData& MockCommunicator::data()
{
    if (!madeData) {
        madeData = {.sphereTextureResolution = TextureResolution::large, .videoResolution = Projection::largeWidth};
        VLogger::setActiveLevel(LogLevel::debug);
    }
    return *madeData;
}

} // namespace Kesto
