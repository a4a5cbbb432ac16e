/*
 * Shows or hides a menu by the head pitch that a mock input reports. The stored visibility flag
 * makes a fade start on a change, not on each head update.
 */
#include "input/prototypes/VRInterfaceView.h"

#include "core/Cadence.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "kernel/Format.h"

namespace Kesto {

void VRInterfaceView::start()
{
    writeLog(mockInputView.node().path());
    writeLog(typeName(typeid(mockInputView.model)));
    mockInputView.model.onHeadUpdateEvent.connect(*this, std::bind_front(&VRInterfaceView::updateMenu, this));
}

void VRInterfaceView::updateMenu(const MockInputModel::InputData& input)
{
    constexpr float straightDown = 90;
    // Updates from other modes leave the menu as it is, even when it is showing.
    if (input.viewMode != MockInputModel::ViewMode::vr || input.inputType != MockInputModel::InputType::gaze)
        return;

    const Vec3 head = toEuler(input.headOrientation);
    // Both bounds are exclusive here and in the branch below, so a pitch of exactly 25 or 90
    // changes nothing.
    if (!model.isVRMenuVisible && head.x > model.uiVisibleBound && head.x < straightDown) {
        setMenuVisible(true);
        // The yaw is taken once, as the menu appears, so the menu stays put while the user looks
        // around it.
        model.rotator.localRotation = fromEuler({0, head.y, 0});
    } else if (model.isVRMenuVisible && (head.x < model.uiVisibleBound || head.x > straightDown)) {
        setMenuVisible(false);
    }
}

void VRInterfaceView::setMenuVisible(bool isVisible)
{
    model.isVRMenuVisible = isVisible;
    model.menuCanvasGroup.interactable = isVisible;
    fadeTo(model.menuCanvasGroup, isVisible ? 1 : 0, Cadence::quick);
}

} // namespace Kesto
