/*
 * Lays out a subtree at once, passing each layout separately through the engine's guard.
 */
#include "engine/ui/Layout.h"

#include "engine/Engine.h"
#include "engine/Node.h"

namespace Kesto {

void layOutTree(Node& node)
{
    node.forEachLive<Layout>([](Layout& layout) { engine().guarded([&layout] { layout.layOut(); }); });
}

} // namespace Kesto
