#pragma once

#include "engine/Owner.h"

#include <string>

namespace Kesto {

class AssetIdentifier;
class Texture;

/// Makes and frees the textures of assets, by way of the device's decoder. Main thread; no call waits.
class EngineImageDecoder : public Owner {
public:
    /// Gets none when the picture cannot be read or decoded.
    using TextureDecoderCallback = Callback<void(std::shared_ptr<Texture>)>;

    /// Decodes `bytes` or, without them, the asset's file.
    void decodeAsset(const AssetIdentifier&, const std::string* bytes, TextureDecoderCallback);

    /// Gives back the texture's memory even while something still points at it; that then shows nothing.
    static void freeTexture(Texture&);
};

} // namespace Kesto
