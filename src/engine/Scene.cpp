/*
 * Walks the node tree for each pass, a node's own components before its children. Updates run over
 * a list gathered beforehand, and destruction is queued by destroyLater() until destroyPending()
 * carries it out. Dying nodes are told, and lose their callbacks, while their subtree is still
 * whole; only then are they detached.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"
#include "engine/RectTransform.h"

#include <stdexcept>

namespace Kesto {

Scene::Scene()
    : rootNode(*this, "Scene")
{
}

void Scene::update()
{
    // Gathering first lets an update add components without upsetting the walk; they wait for the
    // next pass. The raw pointers stay valid only as long as no update calls destroyPending() or
    // clear().
    updating.clear();
    collectLive(rootNode);
    for (Component* component : updating) {
        engine().guarded([component] {
            // The flag is set before start() runs, so a start() that throws is not tried again.
            // The live flag is read anew because an earlier component, or start() itself, may have
            // switched this one off.
            if (component->live && !std::exchange(component->started, true))
                component->start();
            if (component->live)
                component->update();
        });
    }
}

void Scene::collectLive(const Node& node)
{
    for (const auto& component : node.attached) {
        if (component->live)
            updating.push_back(component.get());
    }
    for (const auto& child : node.childNodes) {
        if (child->active)
            collectLive(*child);
    }
}

void Scene::draw(const Node& node, DrawList& list)
{
    for (const auto& component : node.attached) {
        if (component->live)
            engine().guarded([&] { component->draw(list); });
    }
    for (const auto& child : node.childNodes) {
        if (child->active)
            draw(*child, list);
    }
}

void Scene::destroyLater(Node& node)
{
    if (&node == &rootNode)
        throw std::logic_error("The scene's root cannot be destroyed");
    // A handle rather than a pointer, as the node may be gone by its turn, for instance along with
    // a doomed parent.
    doomed.emplace_back(node);
}

void Scene::destroyLater(Component& component)
{
    if (&component == component.node().rectTransform)
        throw std::logic_error("A node's rectangle goes only with its node: " + component.node().path());
    doomedComponents.emplace_back(component);
}

void Scene::destroyPending()
{
    // By index, here and below: a dying component may doom further components and nodes.
    for (std::size_t i = 0; i < doomedComponents.size(); ++i) {
        Component* component = doomedComponents[i].get();
        if (!component)
            continue;
        // Guarded apart from onDestroy(), so that an exception while disabling does not cost the
        // component that call.
        engine().guarded([component] { component->setEnabled(false); });
        engine().guarded([component] { component->onDestroy(); });
        component->stopAllRoutines();
        component->dropCallbacks();
        std::erase_if(component->node().attached, [component](const auto& each) { return each.get() == component; });
    }
    doomedComponents.clear();

    // Nodes come second, so those doomed by a dying component go in this same call. Components
    // doomed during this loop wait for the next call.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Node* node = doomed[i].get();
        if (!node)
            continue;
        engine().guarded([node] { node->setActive(false); });
        announceDestruction(*node);
        dropCallbacks(*node);
        node->detach();
    }
    doomed.clear();
}

void Scene::clear()
{
    // An onDestroy() may add nodes below the root, so one round need not empty it.
    while (!rootNode.childNodes.empty()) {
        for (const auto& child : rootNode.childNodes)
            child->destroy();
        destroyPending();
    }
}

void Scene::announceDestruction(Node& node)
{
    // By index, since onDestroy() may add components to this node.
    for (std::size_t i = 0; i < node.attached.size(); ++i)
        engine().guarded([&component = *node.attached[i]] { component.onDestroy(); });
    for (std::size_t i = 0; i < node.childNodes.size(); ++i)
        announceDestruction(*node.childNodes[i]);
}

// Before any destructor runs, so that none of them can call back into an object that is half gone.
void Scene::dropCallbacks(Node& node)
{
    node.dropCallbacks();
    for (const auto& component : node.attached)
        component->dropCallbacks();
    for (const auto& child : node.childNodes)
        dropCallbacks(*child);
}

} // namespace Kesto
