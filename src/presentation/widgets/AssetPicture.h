#pragma once

#include "engine/render/Texture.h"
#include "kernel/Ref.h"
#include "presentation/widgets/Widgets.h"

namespace Kesto {

class AssetIdentifier;

/// Whether a delivery holds a picture worth showing. The content server stands in for a missing picture with one that
/// is 8 pixels wide.
bool isUsable(const Ref<Texture>&);

/// A photo from the content, cropped to its rectangle, or else the placeholder. It holds the texture while it shows it,
/// and a texture that arrives after the next `load` or `clear` is dropped.
class AssetPicture final : public Image {
public:
    explicit AssetPicture(float cornerRadius = 0)
        : Image(Color::white(), cornerRadius)
    {
    }

    /// Shows the placeholder until the picture is there. `onArrived` runs later, also when there is no picture.
    void load(const std::shared_ptr<AssetIdentifier>&, Completion onArrived = {});
    /// The same, but what shows now stays until a picture replaces it.
    void upgrade(const std::shared_ptr<AssetIdentifier>&, Completion onArrived = {});
    /// A texture that is not usable gives the placeholder.
    void show(const Ref<Texture>&);
    void clear();

    bool hasPicture() const { return held.hasValue(); }
    /// Width over height.
    std::optional<float> aspectRatio() const;

    void paint(const Painter&) override;

private:
    void awake() override;

    Ref<Texture> held;
    Owner latestLoad;
    Text* placeholderIcon = nullptr;
};

AssetPicture& assetPicture(Node& parent, std::string name, const Place& = {}, float cornerRadius = 0);

} // namespace Kesto
