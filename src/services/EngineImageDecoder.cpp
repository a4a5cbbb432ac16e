/*
 * Has the device's decoder make a texture from an asset's bytes or file, logs the outcome and
 * passes the texture on, and can empty a texture again.
 */
#include "services/EngineImageDecoder.h"

#include "cache/AssetIdentifier.h"
#include "engine/Engine.h"
#include "engine/ports/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "kernel/Stopwatch.h"
#include "kernel/VLogger.h"

#include <cmath>

namespace Kesto {

void EngineImageDecoder::decodeAsset(
    const AssetIdentifier& asset, const std::string* bytes, TextureDecoderCallback callback)
{
    // The address is copied because the result may come after the asset has gone. The stopwatch
    // starts here, so the logged time includes any wait before decoding.
    const auto deliver = [url = asset.assetUrl(), stopwatch = Stopwatch(), callback = std::move(callback)](
                             PictureDecoder::Result result) {
        if (result.texture) {
            // Rounded up, so 12.3 ms is logged as 13 and a very quick decode does not show as 0.
            VLogger::trace(LogCategory::media, "Decoded texture in {0:0}ms: \"{1}\"",
                std::ceil(stopwatch.elapsedSeconds() * 1000), url);
        } else
            VLogger::error(LogCategory::media, "Error loading texture from url: {0}", url);
        callback(std::move(result.texture));
    };

    PictureDecoder& pictures = *engine().ports.pictures;
    if (bytes)
        pictures.decodeBytes(*bytes, {*this, deliver});
    else
        pictures.decodeFile(asset.absolutePath, {*this, deliver});
}

void EngineImageDecoder::freeTexture(Texture& texture)
{
    VLogger::trace(LogCategory::media, "Freeing texture: {0}", format("{0}x{1}", texture.width(), texture.height()));
    texture.update({});
}

} // namespace Kesto
