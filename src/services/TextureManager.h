#pragma once

#include "engine/render/Texture.h"
#include "kernel/Lifecycle.h"
#include "kernel/Ref.h"
#include "services/EngineImageDecoder.h"

#include <unordered_map>

namespace Kesto {

/// Gets an empty handle when the picture could not be had.
using TextureDeliveryCallback = Callback<void(const Ref<Texture>&)>;

/// Turns image assets into textures: each is decoded once and shared by all who show it. The trap: a texture is
/// emptied when its last `Ref` goes, so whoever shows one keeps a copy of the handle, not just the texture.
/// Main thread, but for `createTexture`.
class TextureManager final : public ILifecycle, public Owner {
public:
    using Asset = std::shared_ptr<AssetIdentifier>;
    using Root = Ref<Texture>::Root;

    ~TextureManager() override;

    /// The callback runs once, and never from inside this call. No asset gives no texture.
    void loadTexture(const Asset&, TextureDeliveryCallback);
    void loadTexture(const Asset&, const Owner&, std::function<void(const Ref<Texture>&)>);

    /// For the content service, once the picture is in `bytes` or, without them, in the asset's file. Any thread may
    /// call; the callback runs on the main one.
    void createTexture(Asset, std::shared_ptr<const std::string> bytes, TextureDeliveryCallback);

    Root* cachedValue(const Asset&) const;
    /// Empties every texture, held or not.
    void forceClear();

    void transitionToState(LifecycleState) override;
    /// Frees the textures that were delivered and that nobody has kept.
    void lowMemoryWarning() override;

private:
    struct Entry {
        Root* root = nullptr;
        /// Keeps a new texture in the cache until a user holds it.
        Ref<Texture> untilClaimed;
    };

    void deliver(const Asset&, const Ref<Texture>&, const TextureDeliveryCallback&);
    void textureDecodeCallback(const Asset&, std::shared_ptr<Texture>);
    void destroyTexture(const Asset&, Root&);

    LifecycleState state = LifecycleState::created;
    EngineImageDecoder decoder;
    std::unordered_map<Asset, Entry> cache;
    std::unordered_map<Asset, std::vector<TextureDeliveryCallback>> pendingCallbacks;
};

/// Asks the running core's manager. For a view that is reused, let a member `Owner` own the load and call its
/// `dropCallbacks` first: a picture that arrives for nobody is freed at once.
///
///     loadTexture(asset, *this, [this](const Ref<Texture>& texture) { photo = texture; ... });
void loadTexture(const TextureManager::Asset&, const Owner&, std::function<void(const Ref<Texture>&)>);

} // namespace Kesto
