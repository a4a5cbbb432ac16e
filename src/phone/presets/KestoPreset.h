#pragma once

#include "engine/Math.h"
#include "engine/Owner.h"

#include <string>
#include <vector>

namespace Kesto {

class Image;
class Node;
class RectTransform;
class Text;
class Texture;

/// All of a rectangle but its pivot.
struct KestoRectTransform {
    void save(const RectTransform&);
    void load(RectTransform&) const;

    Vec2 anchoredPosition;
    Vec3 localScale{1};
    Vec2 sizeDelta;
    /// Euler angles in the world, not in the parent.
    Vec3 rotation;
    Vec2 anchorMin;
    Vec2 anchorMax;
};

struct KestoImage : KestoRectTransform {
    /// Takes the colour and the picture only.
    void init(const Image&);
    void save(const Image&);
    void load(Image&) const;

    std::shared_ptr<Texture> sprite;
    Color color;
};

struct KestoRichText : KestoRectTransform {
    void save(const Text&);
    void load(Text&) const;

    std::string text;
    Color color;
    float fontSize = 0;
};

struct KestoSceneObject {
    void save(const Node&);
    void load(Node&) const;

    bool activeSelf = false;
};

/// Two snapshots of one element of a view, for the two ways of holding the device. Loading one puts back all that it
/// holds, also what has been animated or written since.
class KestoPreset {
public:
    virtual void savePortrait() = 0;
    virtual void saveLandscape() = 0;
    virtual void loadPortrait() = 0;
    virtual void loadLandscape() = 0;

protected:
    ~KestoPreset() = default;
};

template<typename Element, typename Snapshot>
class PresetOf final : public KestoPreset {
public:
    void savePortrait() override { portrait.save(*element); }
    void saveLandscape() override { landscape.save(*element); }
    void loadPortrait() override { portrait.load(*element); }
    void loadLandscape() override { landscape.load(*element); }

    /// Drives this element from now on, with its present state as both snapshots.
    Element& adopt(Element& adopted)
    {
        element = &adopted;
        savePortrait();
        saveLandscape();
        return adopted;
    }

    Element* operator->() const { return element; }
    Element& operator*() const { return *element; }

    Element* element = nullptr;
    Snapshot portrait;
    Snapshot landscape;
};

using SceneObjectPreset = PresetOf<Node, KestoSceneObject>;
using ImagePreset = PresetOf<Image, KestoImage>;
using RectTransformPreset = PresetOf<RectTransform, KestoRectTransform>;
using RichTextPreset = PresetOf<Text, KestoRichText>;

/// A view that offers its presets to an authoring tool.
class IPresetable {
public:
    virtual std::vector<KestoPreset*> getKestoPresets() = 0;

protected:
    ~IPresetable() = default;
};

/// The editor's settings for presets, kept in the device's preferences.
struct PresetGlobalValues {
    static bool isPortrait();
    static void setPortrait(bool);
    static bool isAutoSaving();
    static void setAutoSaving(bool);
};

} // namespace Kesto
