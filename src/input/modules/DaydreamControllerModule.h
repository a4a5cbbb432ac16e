#pragma once

#include "input/modules/HandControllerModule.h"

namespace Kesto {

class RayPointer;

/// The Daydream controller, always the primary module. It clicks through pointer events, and sets no pointer state.
class DaydreamControllerModule final : public HandControllerModule {
public:
    void buildTemplate();
    void init() override;

private:
    void frameUpdate() override;
    void mapTouchPad();

    Node* daydreamHead = nullptr;
    Node* leftHand = nullptr;
    Node* rightHand = nullptr;
    RayPointer* pointer = nullptr;
};

} // namespace Kesto
