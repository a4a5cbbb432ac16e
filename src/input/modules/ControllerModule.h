#pragma once

#include "bus/InputMessages.h"
#include "bus/NotifierMap.h"
#include "input/IControllerModule.h"

namespace Kesto {

/// Tells the bus which collider a pointer is on. A look that finds the pointer still on its target leaves the poll due,
/// so that leaving it is reported at once; any other look makes it wait `interval` for the next. The old target is
/// always unfocused before the new one is focused.
class FocusPoll {
public:
    FocusPoll(float interval, bool isController)
        : interval(interval)
        , isController(isController)
    {
    }

    bool isDue() const;
    /// Call it when it is due.
    void report(const RaycastHit&);

private:
    float interval;
    bool isController;
    double lastRaycastTime = 0;
    Handle<Collider> currentTarget;
};

/// Base of the device modules: each is the component on the root of its template, and updates from `init` to `deinit`.
class ControllerModule : public IControllerModule {
public:
    void init() override { isInitialized = true; }
    void materializeSelf() final { notifierMap.registerHandlers(); }
    void dematerializeSelf() final { notifierMap.unregisterHandlers(); }
    void deinit() final;

protected:
    virtual void frameUpdate() {}

    /// One for each type of message, across the module and its bases.
    template<typename Message = void, typename Function>
    void addHandler(Function handler)
    {
        notifierMap.addHandler<Message>(std::move(handler));
    }

    /// Changes nothing when the ray hits no collider.
    void setPointerState(const Ray&, PointerState);
    void becomePrimary();

private:
    void update() final;

    NotifierMap notifierMap{*this};
    bool isInitialized = false;
};

/// Whether fingers hit colliders and the canvases of the scene. In stereo, what is under a finger is not what it hits.
void setTouchReachesWorld(bool);

} // namespace Kesto
