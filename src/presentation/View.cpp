/*
 * Moves a view through its lifecycle: `init` makes it initialized, `materialize` and
 * `dematerialize` switch it to materialized and back, and `prepareForStorage` stores it until the
 * next `init`. The first three check the state they start from, and the hooks run inside these
 * steps.
 */
#include "presentation/View.h"

#include "kernel/VLogger.h"

namespace Kesto::MVC {

void ViewBase::init()
{
    requireState(typeid(*this), "init", state, {LifecycleState::created, LifecycleState::stored});
    VLogger::trace(LogCategory::mvc, ">>> Initializing {0}", *this);
    // A reusable view starts hidden, so that its first `setVisibility(true)` is a real change.
    if (dynamic_cast<IReusableView*>(this))
        node().setActive(false);
    state = LifecycleState::initialized;
    VLogger::trace(LogCategory::mvc, "<<< Initialized {0}", *this);
    initSelf();
}

void ViewBase::materialize()
{
    VLogger::trace(LogCategory::mvc, "<<< Materializing {0}", *this);
    requireState(typeid(*this), "materialize", state, {LifecycleState::initialized});
    // Handlers come before the hook, so messages sent from `materializeSelf` can already reach
    // this view.
    notifierMap.registerHandlers();
    materializeSelf();
    state = LifecycleState::materialized;
    VLogger::trace(LogCategory::mvc, "<<< Materialized {0}", *this);
}

void ViewBase::dematerialize()
{
    requireState(typeid(*this), "dematerialize", state, {LifecycleState::materialized});
    VLogger::debug(LogCategory::mvc, "Dematerializing {0}", *this);
    dematerializeSelf();
    notifierMap.unregisterHandlers();
    state = LifecycleState::initialized;
}

void ViewBase::prepareForStorage()
{
    notifierMap.clear();
    setModel(nullptr);
    state = LifecycleState::stored;
}

void ViewBase::deinit()
{
    deinitSelf();
    // The node lasts until the end of the frame, when the core that its components rely on may be gone.
    node().setActive(false);
    node().destroy();
    notifierMap.clear();
    dropCallbacks();
    VLogger::trace(LogCategory::mvc, "Denitialized {0}", *this);
}

std::string viewTemplatePath(const std::type_info& view)
{
    const std::string name = typeName(view);
    // Cuts four characters unchecked, so the class name has to end in "View".
    return format("Prefabs/{0}Prefab", name.substr(0, name.size() - std::string_view("View").size()));
}

} // namespace Kesto::MVC
