/*
 * Fills an image while a pointer is over the control and runs the action when the fill completes;
 * leaving drains it again. Both directions tween the same fill amount, so the old tween is killed
 * before a new one starts.
 */
#include "input/triggers/GazeVRButton.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Kesto {

namespace {

constexpr float gazeTriggerTime = 1;
constexpr float gazeResetTime = 0.5f;
constexpr float fadeTime = 0.5f;

} // namespace

void GazeVRButton::trigger() const
{
    if (isInteractable())
        triggerAction();
}

void GazeVRButton::onPointerEnter(const PointerEvent&)
{
    killTweens(*fillerImage);
    // The duration is fixed whatever the start: from 0.5 the ring still takes the whole second.
    tween(*fillerImage, fillerImage->fillAmount, 1, gazeTriggerTime).onComplete(*this, [this] { trigger(); });
}

void GazeVRButton::onPointerExit(const PointerEvent&)
{
    killTweens(*fillerImage);
    tween(*fillerImage, fillerImage->fillAmount, 0, gazeResetTime);
}

void GazeVRButton::fade(bool visible)
{
    killTweens(*fillerImage);
    killTweens(*image);
    const float alpha = visible ? 1 : 0;
    fadeTo(*image, alpha, fadeTime).onComplete(*this, [this, visible] { interactable = visible; });
    fadeTo(*fillerImage, alpha, fadeTime);
}

} // namespace Kesto
