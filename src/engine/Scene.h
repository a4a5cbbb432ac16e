#pragma once

#include "engine/Node.h"

namespace Kesto {

/// The tree of nodes, with the two passes that the frame loop makes over it: updates and destruction.
class Scene {
public:
    Scene();

    Node& root() { return rootNode; }

    void update();
    void destroyLater(Node&);
    void destroyPending();
    /// Destroys every node below the root, now. Only between frames.
    void clear();

private:
    void collectLive(const Node&);
    static void announceDestruction(Node&);
    static void dropCallbacks(Node&);

    Node rootNode;
    std::vector<Handle<Node>> doomed;
    std::vector<Component*> updating;
};

} // namespace Kesto
