#pragma once

#include "presentation/View.h"

namespace Kesto::MVC {

/// A node of the controller tree, with one view and its children in the order they were loaded. Main thread.
///
/// Its life is `init`, any number of `materialize` and `dematerialize`, then `deinit`; a controller fills in the
/// `...Self` hooks. Its bus handlers hear messages exactly while it is materialized.
class IController : public Owner {
public:
    IController() = default;
    IController(const IController&) = delete;
    IController& operator=(const IController&) = delete;
    virtual ~IController();

    IController* parent() const { return parentController; }
    LifecycleState lifecycleState() const { return state; }
    bool isMaterialized() const { return state == LifecycleState::materialized; }

    /// The view's node.
    Node& sceneObject() const { return viewBase().node(); }
    bool isVisible() const { return viewBase().isVisible(); }
    void setViewParent(Node* parentObject);

    /// Builds the view from its template, below `parentObject` or else at the scene's root.
    void init(const std::shared_ptr<Model>&, Node* parentObject);
    /// A model of another class counts as none, for the view too.
    virtual void setModel(const std::shared_ptr<Model>&) = 0;
    void materialize();
    /// Does nothing unless materialized.
    void dematerialize();
    /// Drops the children and the handlers and keeps the view, for another `init`.
    void prepareForStorage();
    /// Destroys the views from here down, and ends every callback of their controllers.
    void deinit();

    virtual void startup();
    virtual void shutdown();

    /// Makes a child controller and initializes it below this one's view.
    template<std::derived_from<IController> C>
    C& load(const std::shared_ptr<Model>& model = nullptr)
    {
        return static_cast<C&>(load(std::make_unique<C>(), model));
    }

    IController& addChild(std::unique_ptr<IController>);
    std::unique_ptr<IController> removeChild(IController&);

    /// The type's name, unless a controller has more to say.
    virtual std::string toString() const;

protected:
    /// After the view is built and both have the model. The place for `addListener` and for loading children.
    virtual void initSelf() {}
    /// Before the view materializes.
    virtual void materializeSelf() {}
    /// After the view has dematerialized.
    virtual void dematerializeSelf() {}

    /// `addListener(&MyController::handleDismissUI)` or `addListener<DismissUI>(lambda)`; one for each type of message.
    template<typename Message = void, typename Function>
    void addListener(Function handler)
    {
        notifierMap.addHandler<Message>(std::move(handler));
    }

    ViewBase& viewBase() const;

    /// Off where something else, such as a UI registry, decides when each child is materialized.
    bool autoMaterializeChildControllers = true;

private:
    virtual const std::type_info& viewType() const = 0;

    IController& load(std::unique_ptr<IController>, const std::shared_ptr<Model>&);
    void loadView(Node* parentObject);

    IController* parentController = nullptr;
    Handle<Node> viewNode;
    ViewBase* loadedView = nullptr;
    NotifierMap notifierMap{*this};
    std::vector<std::unique_ptr<IController>> childControllers;
    LifecycleState state = LifecycleState::created;
};

template<typename M, typename V, typename Interface = IController>
class Controller : public Interface {
public:
    std::shared_ptr<M> model;

    V& view() const { return static_cast<V&>(this->viewBase()); }

    void setModel(const std::shared_ptr<Model>& newModel) override
    {
        model = std::dynamic_pointer_cast<M>(newModel);
        this->viewBase().setModel(newModel);
    }

private:
    const std::type_info& viewType() const override { return typeid(V); }
};

/// The controller of a UI that a registry opens and closes.
class IReusableController : public IController {
public:
    /// Passed on to the view, which is an `IReusableView`.
    virtual void setVisibility(bool visible, Completion onComplete);
};

/// For a phone screen: `Controller<MyModel, MyView, I2DUIController>`.
class I2DUIController : public IReusableController {};
/// For a VR panel.
class I3DUIController : public IReusableController {};

} // namespace Kesto::MVC
