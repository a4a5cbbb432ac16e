/*
 * Runs a tree of controllers, each with a view cloned from a template, through their lifecycle.
 * `init` builds the view, gives it the model and initializes it before the controller's own hook
 * runs. Materializing reaches a controller before its children, and dematerializing takes down its
 * view and handlers before it goes on to them. The view's node is held by a handle, and that
 * handle, not the raw view pointer, tells whether there is still a view.
 */
#include "presentation/Controller.h"

#include "engine/Engine.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

#include <algorithm>

namespace Kesto::MVC {

IController::~IController()
{
    dropCallbacks();
    // Child controllers are destroyed after this body, as members. Each tests its own handle,
    // since this node may have taken theirs along.
    if (viewNode) {
        loadedView->dropCallbacks();
        viewNode->destroy();
    }
}

ViewBase& IController::viewBase() const
{
    if (!viewNode)
        throw KestoException("{0} has no view", typeid(*this));
    return *loadedView;
}

void IController::setViewParent(Node* parentObject)
{
    sceneObject().setParent(parentObject ? *parentObject : engine().root());
}

IController& IController::load(std::unique_ptr<IController> made, const std::shared_ptr<Model>& model)
{
    // Added before `init`, so that the child's hooks can already reach their parent.
    IController& child = addChild(std::move(made));
    VLogger::trace(LogCategory::mvc, "Loading controller – {0} – for model: {1}", typeName(typeid(child)),
        model ? toText(model) : "(Null)");
    child.init(model, &sceneObject());
    return child;
}

IController& IController::addChild(std::unique_ptr<IController> child)
{
    child->parentController = this;
    return *childControllers.emplace_back(std::move(child));
}

std::unique_ptr<IController> IController::removeChild(IController& child)
{
    const auto place = std::ranges::find(childControllers, &child, &std::unique_ptr<IController>::get);
    if (place == childControllers.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the child. The caller now owns it,
    // and its view's node stays where it was.
    auto removed = std::move(*place);
    childControllers.erase(place);
    removed->parentController = nullptr;
    return removed;
}

void IController::init(const std::shared_ptr<Model>& model, Node* parentObject)
{
    requireState(typeid(*this), "init", state, {LifecycleState::created, LifecycleState::stored});
    VLogger::trace(LogCategory::mvc, "Initializing {0}", typeid(*this));
    // The view must exist before `setModel`, which passes the model on to it. A stored controller
    // still has its view, so `parentObject` has no effect then.
    loadView(parentObject);
    setModel(model);
    viewBase().init();
    // Set before the hook, so that `initSelf` already sees an initialized controller.
    state = LifecycleState::initialized;
    initSelf();
}

void IController::loadView(Node* parentObject)
{
    if (viewNode)
        return;
    const std::string path = viewTemplatePath(viewType());
    if (!engine().resources.hasTemplate(path))
        throw KestoException("Prefab not found for controller:D {0}", typeid(*this));

    VLogger::trace(LogCategory::mvc, "Cloning prefab: {0}", path);
    Node& root = engine().resources.instantiate(path, parentObject ? *parentObject : engine().root());
    loadedView = root.get<ViewBase>();
    // The class must match exactly; a view derived from the expected one is refused. The clone is
    // destroyed before throwing so that it doesn't stay in the scene.
    if (!loadedView || typeid(*loadedView) != viewType()) {
        root.destroy();
        const std::string problem = format("Couldn't find view on clone: {0}", typeName(viewType()));
        VLogger::severe(LogCategory::mvc, "{0}", problem);
        throw KestoException("{0}", problem);
    }
    viewNode = root;
    loadedView->controllerInterface = this;
}

void IController::materialize()
{
    VLogger::trace(LogCategory::mvc, "<<< Materializing {0}", *this);
    requireState(typeid(*this), "materialize", state, {LifecycleState::initialized});
    materializeSelf();
    // Registered ahead of the view and the children, so that what they post while materializing
    // can reach this controller.
    notifierMap.registerHandlers();
    viewBase().materialize();
    if (autoMaterializeChildControllers) {
        // A child that is already materialized makes this throw, since `materialize` accepts only
        // the initialized state.
        for (const auto& child : childControllers)
            child->materialize();
    }
    state = LifecycleState::materialized;
    VLogger::trace(LogCategory::mvc, "<<< Materialized {0}", *this);
}

void IController::dematerialize()
{
    if (!isMaterialized())
        return;
    VLogger::debug(LogCategory::mvc, "Dematerializing {0}", *this);
    viewBase().dematerialize();
    notifierMap.unregisterHandlers();
    dematerializeSelf();
    // Children that were never materialized return at once, so the automatic setting needn't be
    // consulted here.
    for (const auto& child : childControllers)
        child->dematerialize();
    state = LifecycleState::initialized;
}

void IController::prepareForStorage()
{
    requireState(typeid(*this), "prepareForStorage", state, {LifecycleState::initialized});
    childControllers.clear();
    // The next `init` runs `initSelf` again, which adds its handlers anew.
    notifierMap.clear();
    viewBase().prepareForStorage();
    state = LifecycleState::stored;
}

void IController::deinit()
{
    notifierMap.clear();
    // A parent's view goes before its children are asked, and may have taken theirs along.
    if (viewNode)
        loadedView->deinit();
    for (const auto& child : childControllers)
        child->deinit();
    dropCallbacks();
    VLogger::trace(LogCategory::mvc, "Deinitialized {0}", *this);
}

void IController::startup()
{
    for (const auto& child : childControllers)
        child->startup();
}

void IController::shutdown()
{
    for (const auto& child : childControllers)
        child->shutdown();
}

std::string IController::toString() const
{
    return fullTypeName(typeid(*this));
}

void IReusableController::setVisibility(bool visible, Completion onComplete)
{
    // Throws `std::bad_cast` if the view isn't an `IReusableView`.
    dynamic_cast<IReusableView&>(viewBase()).setVisibility(visible, std::move(onComplete));
}

} // namespace Kesto::MVC
