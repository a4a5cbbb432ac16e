#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/events/PointerEvent.h"

#include <array>

namespace Kesto {

enum class PointerEventType : std::uint8_t { enter, exit, down, up, click, beginDrag, drag, endDrag };

/// Lets any code listen to the pointer events of a node. Presses and drags that it has no listener for go on to the
/// node's ancestors, so a trigger in a list does not keep the list from scrolling.
class EventTrigger : public Component, public HoverReceiver, public PressReceiver, public DragReceiver {
public:
    void addListener(PointerEventType, const Owner&, std::function<void(const PointerEvent&)>);
    void addListener(PointerEventType, const Owner&, std::function<void()>);
    void removeAllListeners();

    /// Runs the listeners of one type.
    void invoke(PointerEventType, const PointerEvent& = {}) const;

    bool acceptsPress() const override;
    bool acceptsDrag(const PointerEvent&) const override;
    void onPointerEnter(const PointerEvent& event) override { invoke(PointerEventType::enter, event); }
    void onPointerExit(const PointerEvent& event) override { invoke(PointerEventType::exit, event); }
    void onPointerDown(const PointerEvent& event) override { invoke(PointerEventType::down, event); }
    void onPointerUp(const PointerEvent& event) override { invoke(PointerEventType::up, event); }
    void onPointerClick(const PointerEvent& event) override { invoke(PointerEventType::click, event); }
    void onBeginDrag(const PointerEvent& event) override { invoke(PointerEventType::beginDrag, event); }
    void onDrag(const PointerEvent& event) override { invoke(PointerEventType::drag, event); }
    void onEndDrag(const PointerEvent& event) override { invoke(PointerEventType::endDrag, event); }

private:
    bool listensToAny(std::initializer_list<PointerEventType>) const;

    std::array<Signal<const PointerEvent&>, std::size_t(PointerEventType::endDrag) + 1> signals;
};

} // namespace Kesto
