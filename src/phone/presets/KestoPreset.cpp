/*
 * Copies the state of a rectangle, picture, label or node into a plain snapshot and writes it
 * back. `save` and `load` mirror each other field by field, so a field added to one belongs in the
 * other too. Pictures and labels handle their rectangle first, then their own fields. Two editor
 * switches are kept apart from the snapshots, in the device's preferences.
 */
#include "phone/presets/KestoPreset.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ports/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kesto {

namespace {

constexpr const char* portraitKey = "IS_EDITOR_PORTRAIT";
constexpr const char* autoSavingKey = "IS_AUTO_SAVING";

} // namespace

void KestoRectTransform::save(const RectTransform& rect)
{
    anchoredPosition = rect.anchoredPosition;
    localScale = rect.node().localScale;
    sizeDelta = rect.sizeDelta;
    rotation = toEuler(rect.node().worldRotation());
    anchorMin = rect.anchorMin;
    anchorMax = rect.anchorMax;
}

void KestoRectTransform::load(RectTransform& rect) const
{
    rect.anchoredPosition = anchoredPosition;
    rect.node().localScale = localScale;
    rect.sizeDelta = sizeDelta;
    // Restores the angle in the world, whatever the parent has done since. With 0 degrees saved
    // and a parent now turned by 30 about the same axis, the node ends up at -30 within its
    // parent.
    rect.node().setWorldRotation(fromEuler(rotation));
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
}

// Leaves the rectangle's fields alone. A later `load` writes them all the same, at their defaults
// if nothing was saved before.
void KestoImage::init(const Image& image)
{
    color = image.color;
    sprite = image.texture;
}

void KestoImage::save(const Image& image)
{
    KestoRectTransform::save(image.node().rect());
    init(image);
}

void KestoImage::load(Image& image) const
{
    KestoRectTransform::load(image.node().rect());
    image.color = color;
    image.texture = sprite;
}

void KestoRichText::save(const Text& label)
{
    KestoRectTransform::save(label.node().rect());
    color = label.color;
    text = label.text;
    // Of the style only the size is kept; on loading, the label's font stays as it is.
    fontSize = label.style.size;
}

void KestoRichText::load(Text& label) const
{
    KestoRectTransform::load(label.node().rect());
    label.color = color;
    label.text = text;
    label.style.size = fontSize;
}

void KestoSceneObject::save(const Node& object)
{
    activeSelf = object.isActive();
}

void KestoSceneObject::load(Node& object) const
{
    object.setActive(activeSelf);
}

bool PresetGlobalValues::isPortrait()
{
    // Only a stored 1 counts as true; other values read as false.
    return engine().ports.device->preference(portraitKey) == 1;
}

void PresetGlobalValues::setPortrait(bool value)
{
    engine().ports.device->setPreference(portraitKey, value);
}

bool PresetGlobalValues::isAutoSaving()
{
    return engine().ports.device->preference(autoSavingKey) == 1;
}

void PresetGlobalValues::setAutoSaving(bool value)
{
    engine().ports.device->setPreference(autoSavingKey, value);
}

} // namespace Kesto
