#pragma once

#include "bus/NotifierMap.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "presentation/LifecycleState.h"
#include "presentation/Model.h"

namespace Kesto::MVC {

class IController;

/// The component on the root of a view template. Its controller drives it; a view fills in the `...Self` hooks.
/// Its bus handlers hear messages while it is materialized, whether or not its node is active.
class ViewBase : public Component {
public:
    Handle<IController> controllerInterface;

    LifecycleState lifecycleState() const { return state; }
    /// The node's own flag, whatever its ancestors'.
    bool isVisible() const { return node().isActive(); }

    /// A model of another class counts as none.
    virtual void setModel(const std::shared_ptr<Model>&) = 0;

    void init();
    void materialize();
    void dematerialize();
    void prepareForStorage();
    /// Ends every callback of this view at once, and destroys its node.
    void deinit();

protected:
    /// After the model is set. The place for `addListener`.
    virtual void initSelf() {}
    virtual void materializeSelf() {}
    virtual void dematerializeSelf() {}
    virtual void deinitSelf() {}

    /// `addListener(&MyView::handleDismissUI)` or `addListener<DismissUI>(lambda)`; one for each type of message.
    template<typename Message = void, typename Function>
    void addListener(Function handler)
    {
        notifierMap.addHandler<Message>(std::move(handler));
    }

private:
    NotifierMap notifierMap{*this};
    LifecycleState state = LifecycleState::created;
};

template<typename M>
class View : public ViewBase {
public:
    std::shared_ptr<M> model;

    void setModel(const std::shared_ptr<Model>& newModel) override { model = std::dynamic_pointer_cast<M>(newModel); }
};

/// A view that is kept from one opening to the next, and starts hidden.
class IReusableView {
public:
    /// Shows or hides the view, as a rule animated; a hidden view's node is inactive. It must always come to
    /// `onComplete`, even if an ancestor is deactivated meanwhile, which stops `startRoutine`'s routines but no tween.
    /// A registry asks only for a change, and for one at a time.
    virtual void setVisibility(bool visible, Completion onComplete) = 0;

protected:
    ~IReusableView() = default;
};

/// A screen of the phone interface.
class I2DUIView : public IReusableView {
protected:
    ~I2DUIView() = default;
};

/// A panel of the VR interface.
class I3DUIView : public IReusableView {
protected:
    ~I3DUIView() = default;
};

/// "Prefabs/MasterPrefab" for `MasterView`.
std::string viewTemplatePath(const std::type_info& view);

/// A template whose root carries a T. If T has a `buildTemplate()`, that builds the nodes below and wires the widgets.
template<typename T>
void registerTemplate(Resources& resources, const std::string& path)
{
    resources.addTemplate(path, [](Node& root) {
        [[maybe_unused]] T& component = root.add<T>();
        if constexpr (requires { component.buildTemplate(); })
            component.buildTemplate();
    });
}

template<std::derived_from<ViewBase>... Views>
void registerViews(Resources& resources)
{
    (registerTemplate<Views>(resources, viewTemplatePath(typeid(Views))), ...);
}

} // namespace Kesto::MVC
