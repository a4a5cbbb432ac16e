#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kesto {

class RectTransform;
class Scene;

/// One object of the scene graph: a transform, components and children, all of which it owns. Main thread.
/// Nodes are freed only at the end of a frame, so a reference holds for the frame; across frames keep a Handle.
class Node final : public Owner {
public:
    enum class Keep { localTransform, worldTransform };

    Node(Scene&, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    std::string name;
    std::string tag;
    /// The name of the layer that ray casts can filter by; empty for the default layer.
    std::string layer;

    /// On a node with a RectTransform this is an offset from the place that the rectangle gives.
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};

    Mat4 localTransform() const;
    Mat4 worldTransform() const;
    Vec3 worldPosition() const;
    Quat worldRotation() const;
    Vec3 forward() const;
    void setWorldPosition(Vec3);
    void setWorldRotation(Quat);
    void lookAt(Vec3 worldPoint);

    /// Null only for the scene's root.
    Node* parent() const { return parentNode; }
    const std::vector<std::unique_ptr<Node>>& children() const { return childNodes; }
    Node& addChild(std::string childName);
    /// Makes this node the last child of `newParent`.
    void setParent(Node& newParent, Keep = Keep::localTransform);
    std::size_t siblingIndex() const;
    /// Later siblings are drawn over earlier ones. An index past the end means last.
    void setSiblingIndex(std::size_t);
    void setAsLastSibling() { setSiblingIndex(SIZE_MAX); }
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const Node& ancestor) const;
    /// The first descendant of that name, depth first, active or not.
    Node* find(std::string_view descendantName) const;
    /// The names from the root down, for messages.
    std::string path() const;

    bool isActive() const { return active; }
    bool isActiveInHierarchy() const { return activeInHierarchy; }
    void setActive(bool);

    /// Frees the node and all below it at the end of the frame; until then it works as before.
    void destroy();

    template<std::derived_from<Component> T, typename... Arguments>
    T& add(Arguments&&... arguments)
    {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The first component that is a T, which may be an interface.
    template<typename T>
    T* get() const
    {
        for (const auto& component : attached) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// The nearest T on this node or above it.
    template<typename T>
    T* getInParent() const
    {
        T* found = get<T>();
        return found || !parentNode ? found : parentNode->getInParent<T>();
    }

    /// The first T on this node or below it, depth first, active or not.
    template<typename T>
    T* getInChildren() const
    {
        T* found = get<T>();
        for (std::size_t i = 0; !found && i < childNodes.size(); ++i)
            found = childNodes[i]->getInChildren<T>();
        return found;
    }

    /// Calls `visit` with every live T on this node and below it, parents first. It may add nodes and components.
    template<typename T, typename Visitor>
    void forEachLive(Visitor&& visit) const
    {
        for (std::size_t i = 0; i < attached.size(); ++i) {
            if (auto* found = attached[i]->isLive() ? dynamic_cast<T*>(attached[i].get()) : nullptr)
                visit(*found);
        }
        for (std::size_t i = 0; i < childNodes.size(); ++i) {
            if (childNodes[i]->active)
                childNodes[i]->forEachLive<T>(visit);
        }
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return attached; }

    bool hasRect() const { return rectTransform != nullptr; }
    /// The node's UI rectangle, added on first use.
    RectTransform& rect();
    /// Only for a node that `hasRect()`.
    const RectTransform& rect() const { return *rectTransform; }

private:
    friend class Component;
    friend class RectTransform;
    friend class Resources;
    friend class Scene;

    Component& attach(std::unique_ptr<Component>);
    std::unique_ptr<Node> detach();
    void buildAsleep(const std::function<void(Node&)>& build);
    void refreshActivity();
    void markActivity(std::vector<Component*>& affected);

    Scene& scene;
    Node* parentNode = nullptr;
    std::vector<std::unique_ptr<Component>> attached;
    std::vector<std::unique_ptr<Node>> childNodes;
    RectTransform* rectTransform = nullptr;
    bool active = true;
    bool activeInHierarchy = true;
    bool asleep = false;
};

} // namespace Kesto
