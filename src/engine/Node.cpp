#include "engine/Node.h"

#include "engine/RectTransform.h"
#include "engine/Scene.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <stdexcept>

namespace Kesto {

Node::Node(Scene& scene, std::string name)
    : name(std::move(name))
    , scene(scene)
{
}

Node::~Node()
{
    // Last made, first gone: a component may rely on those added before it, and a child on its parent's.
    while (!childNodes.empty()) {
        const auto child = std::move(childNodes.back());
        childNodes.pop_back();
    }
    while (!attached.empty()) {
        const auto component = std::move(attached.back());
        attached.pop_back();
    }
}

Mat4 Node::localTransform() const
{
    const Vec2 place = rectTransform ? rectTransform->pivotInParent() : Vec2(0);
    return composeTransform(localPosition + Vec3(place, 0), localRotation, localScale);
}

Mat4 Node::worldTransform() const
{
    return parentNode ? parentNode->worldTransform() * localTransform() : localTransform();
}

Vec3 Node::worldPosition() const
{
    return worldTransform()[3];
}

Quat Node::worldRotation() const
{
    return parentNode ? parentNode->worldRotation() * localRotation : localRotation;
}

Vec3 Node::forward() const
{
    return worldRotation() * Vec3(0, 0, 1);
}

void Node::setWorldPosition(Vec3 position)
{
    const Mat4 parentTransform = parentNode ? parentNode->worldTransform() : Mat4(1);
    if (glm::determinant(parentTransform) == 0)
        return; // Below a parent scaled to nothing every local position is the same place.
    const Vec2 place = rectTransform ? rectTransform->pivotInParent() : Vec2(0);
    localPosition = transformPoint(glm::inverse(parentTransform), position) - Vec3(place, 0);
}

void Node::setWorldRotation(Quat rotation)
{
    localRotation = parentNode ? glm::inverse(parentNode->worldRotation()) * rotation : rotation;
}

void Node::lookAt(Vec3 worldPoint)
{
    setWorldRotation(lookRotation(worldPoint - worldPosition()));
}

Node& Node::addChild(std::string childName)
{
    Node& child = *childNodes.emplace_back(std::make_unique<Node>(scene, std::move(childName)));
    child.parentNode = this;
    child.activeInHierarchy = activeInHierarchy;
    return child;
}

void Node::setParent(Node& newParent, Keep keep)
{
    if (newParent.isWithin(*this))
        throw std::logic_error("A node cannot hang below itself: " + path());

    const Vec3 position = worldPosition();
    const Quat rotation = worldRotation();
    auto self = detach();
    newParent.childNodes.push_back(std::move(self));
    parentNode = &newParent;
    if (keep == Keep::worldTransform) {
        setWorldPosition(position);
        setWorldRotation(rotation);
    }
    refreshActivity();
}

std::size_t Node::siblingIndex() const
{
    if (!parentNode)
        return 0;
    const auto& siblings = parentNode->childNodes;
    return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::setSiblingIndex(std::size_t index)
{
    if (!parentNode)
        return;
    auto self = detach();
    auto& siblings = parentNode->childNodes;
    siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), std::move(self));
}

bool Node::isWithin(const Node& ancestor) const
{
    return this == &ancestor || (parentNode && parentNode->isWithin(ancestor));
}

Node* Node::find(std::string_view descendantName) const
{
    for (const auto& child : childNodes) {
        if (child->name == descendantName)
            return child.get();
        if (Node* found = child->find(descendantName))
            return found;
    }
    return nullptr;
}

std::string Node::path() const
{
    return parentNode && parentNode->parentNode ? parentNode->path() + "/" + name : name;
}

void Node::setActive(bool value)
{
    active = value;
    refreshActivity();
}

void Node::destroy()
{
    scene.destroyLater(*this);
}

RectTransform& Node::rect()
{
    return rectTransform ? *rectTransform : add<RectTransform>();
}

Component& Node::attach(std::unique_ptr<Component> owned)
{
    Component& component = *attached.emplace_back(std::move(owned));
    component.carrier = this;
    component.awake();
    component.refreshLiveness();
    return component;
}

std::unique_ptr<Node> Node::detach()
{
    auto& siblings = parentNode->childNodes;
    const auto place = siblings.begin() + std::ptrdiff_t(siblingIndex());
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::buildAsleep(const std::function<void(Node&)>& build)
{
    asleep = true;
    refreshActivity();
    build(*this);
    asleep = false;
    refreshActivity();
}

void Node::refreshActivity()
{
    // All flags first, then the calls: a component that wakes may rearrange the nodes around it.
    std::vector<Component*> affected;
    markActivity(affected);
    for (Component* component : affected)
        component->refreshLiveness();
}

void Node::markActivity(std::vector<Component*>& affected)
{
    if (activeInHierarchy == (active && !asleep && (!parentNode || parentNode->activeInHierarchy)))
        return;
    activeInHierarchy = !activeInHierarchy;
    for (const auto& component : attached) {
        if (!activeInHierarchy)
            component->stopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : childNodes)
        child->markActivity(affected);
}

} // namespace Kesto
