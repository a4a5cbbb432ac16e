#pragma once

#include "engine/Node.h"

namespace Kesto {

/// The tree of nodes, with the passes that the frame loop makes over it: updates, drawing and destruction.
class Scene {
public:
    Scene();

    Node& root() { return rootNode; }

    void update();
    void draw(DrawList& list) { draw(rootNode, list); }
    void destroyLater(Node&);
    void destroyLater(Component&);
    void destroyPending();
    /// Destroys every node below the root, now. Only between frames.
    void clear();

private:
    void collectLive(const Node&);
    static void draw(const Node&, DrawList&);
    static void announceDestruction(Node&);
    static void dropCallbacks(Node&);

    Node rootNode;
    std::vector<Handle<Node>> doomed;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<Component*> updating;
};

} // namespace Kesto
