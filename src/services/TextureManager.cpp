/*
 * Shares each decoded texture among all who ask for its asset. A load is answered from the cache,
 * joined to a decode that is running, or sent to the content service, which hands the picture to
 * createTexture. The decode's result is cached and passed to the waiting callbacks, and deliver
 * then decides whether the cache may give up its own handle. When the last handle goes, the root
 * calls destroyTexture, which erases the entry and frees the texture. The cache and the pending
 * lists have no lock, so createTexture moves its work to the main queue before it touches them.
 */
#include "services/TextureManager.h"

#include "cache/AssetIdentifier.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "services/ContentService.h"

namespace Kesto {

TextureManager::~TextureManager()
{
    // The handles in the cache are released after this, and must not come back to it.
    dropCallbacks();
}

void TextureManager::loadTexture(
    const Asset& asset, const Owner& owner, std::function<void(const Ref<Texture>&)> callback)
{
    loadTexture(asset, {owner, std::move(callback)});
}

void TextureManager::loadTexture(const Asset& asset, TextureDeliveryCallback callback)
{
    const auto delivery = [this, asset, callback = std::move(callback)](
                              const Ref<Texture>& texture) { deliver(asset, texture, callback); };

    if (Root* root = cachedValue(asset); root || !asset) {
        // This handle keeps the texture alive in the queue, even if its other users let go before
        // the delivery runs.
        const auto held = root ? Ref<Texture>(*root) : Ref<Texture>();
        kernel().mainQueue.dispatch(*this, [delivery, held] { delivery(held); });
    } else if (const auto pending = pendingCallbacks.find(asset); pending != pendingCallbacks.end())
        pending->second.emplace_back(*this, delivery);
    else {
        Services::ContentService::LoadTextureRequest::make(asset)->send(
            *this, [delivery](const auto& request) { delivery(request.root); });
    }
}

void TextureManager::deliver(const Asset& asset, const Ref<Texture>& texture, const TextureDeliveryCallback& callback)
{
    // Counts the handles on the cached root, or 0 if there is none. With 2 before the callback and
    // 3 after it, someone has kept a copy and the cache's own handle can go; with 2 and 2 it
    // stays.
    const auto holders = [&] {
        const Root* root = cachedValue(asset);
        return root ? root->referenceCount() : 0;
    };
    const bool isWanted = static_cast<bool>(callback);
    const unsigned holdersBefore = holders();
    callback(texture);

    // A delivery that was wanted but not kept leaves the texture to the next user, or to a low-memory warning.
    const auto entry = cache.find(asset);
    if (texture && entry != cache.end() && (!isWanted || holders() > holdersBefore))
        entry->second.untilClaimed.release();
}

void TextureManager::createTexture(
    Asset asset, std::shared_ptr<const std::string> bytes, TextureDeliveryCallback callback)
{
    kernel().mainQueue.dispatch(*this, [=, this] {
        if (Root* root = cachedValue(asset))
            return callback(Ref<Texture>(*root));

        // A list exists only while a decode runs. The first callback makes it and starts the
        // decode; if two more come meanwhile, the list grows to 3 and no second decode starts.
        auto& pending = pendingCallbacks[asset];
        pending.push_back(callback);
        if (pending.size() == 1)
            decoder.decodeAsset(
                *asset, bytes.get(), {*this, [=, this](auto texture) { textureDecodeCallback(asset, texture); }});
    });
}

void TextureManager::textureDecodeCallback(const Asset& asset, std::shared_ptr<Texture> texture)
{
    if (cache.contains(asset))
        throw KestoException("Texture cache coherence issue.  This should never happen.");

    Ref<Texture> held;
    if (texture) {
        constexpr bool destroyAtZero = true;
        const auto root = Root::create(
            std::move(texture), {*this, [this, asset](Root& spent) { destroyTexture(asset, spent); }}, destroyAtZero);
        held.retain(root.get());
        cache[asset] = {root.get(), held};
    }
    // Taken out before the calls, so a callback that asks for the same asset again does not add to
    // the list being walked. After a failed decode `held` is empty and nothing is cached, so such
    // a request starts afresh.
    const auto pending = pendingCallbacks.extract(asset);
    for (const auto& callback : pending.mapped())
        engine().guarded([&] { callback(held); });
}

TextureManager::Root* TextureManager::cachedValue(const Asset& asset) const
{
    const auto entry = cache.find(asset);
    if (entry == cache.end())
        return nullptr;
    if (!entry->second.root->value())
        throw KestoException("Found texture root with null value: {0}", asset);
    return entry->second.root;
}

// A root calls this only as its last count goes, and only once.
void TextureManager::destroyTexture(const Asset& asset, Root& root)
{
    if (root.hasReferences())
        throw KestoException("Attempt to destroy texture root with non-zero count: {0}", root);
    if (!root.value())
        throw KestoException("Attempt to destroy texture root with null texture: {0}", root);

    // After a forced clear the entry is gone, or is a newer root's, and the texture was freed by the clear itself.
    const auto entry = cache.find(asset);
    if (entry != cache.end() && entry->second.root == &root) {
        if (root.value()->isEmpty())
            throw KestoException("Attempt to destroy texture root with destroyed texture object: {0}", root);
        cache.erase(entry);
    }
    decoder.freeTexture(*root.value());
}

void TextureManager::lowMemoryWarning()
{
    // Gathered first, since releasing one changes the cache.
    std::vector<Ref<Texture>> unclaimed;
    unclaimed.reserve(cache.size());
    // The handles go when the vector does, at the end of this method. A texture that someone else
    // holds stays cached; the others reach destroyTexture.
    for (auto& [asset, entry] : cache)
        unclaimed.push_back(std::move(entry.untilClaimed));
}

void TextureManager::forceClear()
{
    // The cache is emptied before the loop, so a root that loses its last handle during the
    // clean-up finds no entry to erase.
    for (const auto& [asset, entry] : std::exchange(cache, {})) {
        VLogger::debug(LogCategory::media, "Force clearing texture: {0}", asset);
        decoder.freeTexture(*entry.root->value());
    }
}

void TextureManager::transitionToState(LifecycleState newState)
{
    if (newState == state)
        return;
    VLogger::trace(LogCategory::services, "Texture manager transitioning state: {0} -> {1}", state, newState);
    state = newState;
}

void loadTexture(
    const TextureManager::Asset& asset, const Owner& owner, std::function<void(const Ref<Texture>&)> callback)
{
    core().textureManager->loadTexture(asset, owner, std::move(callback));
}

} // namespace Kesto
