#pragma once

#include "engine/Owner.h"
#include "engine/Routine.h"

namespace Kesto {

class DrawList;
class Node;

/// A piece of behaviour or looks on a node, made with `Node::add`. `node()` is not there yet in the constructor: use
/// `awake`. A component is *live* while it is enabled and its node is active in the hierarchy.
class Component : public Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& node() const { return *carrier; }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool);
    bool isLive() const { return live; }

    /// Frees the component at the end of the frame, as `Node::destroy` does a node; the node stays. Not for a
    /// RectTransform, which goes only with its node. Not called `destroy`, a name that a component may give a teardown
    /// of its own.
    void remove();

    /// Runs `routine` up to its first wait, then from frame to frame. Deactivating the node stops it for good.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines() { routineOwner.dropCallbacks(); }

protected:
    /// Once, as soon as the component is on its node, active or not.
    virtual void awake() {}
    /// Whenever the component becomes live, and whenever it stops being so (destruction included).
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before the first update.
    virtual void start() {}
    /// Every frame while live, parents before children.
    virtual void update() {}
    /// Adds what the component shows, in the order of the tree, while live. It must leave the tree as it is.
    virtual void draw(DrawList&) {}
    /// Once, while the node and its other components are still whole.
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class Scene;

    void refreshLiveness();

    Node* carrier = nullptr;
    Owner routineOwner;
    bool enabled = true;
    bool live = false;
    bool started = false;
};

} // namespace Kesto
