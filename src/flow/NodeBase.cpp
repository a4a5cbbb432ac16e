/*
 * Moves the steps of a flow from waiting through running to finished, and starts the steps
 * attached to them. Two registries are at work: the context's records how far each step of the run
 * has come, while a step's own lists its dependents by the state that triggers them, and those
 * entries do not move. A step has to be registered before it starts and started before it
 * finishes; the context's registry throws otherwise.
 */
#include "flow/NodeBase.h"

#include "core/Analytics.h"
#include "kernel/KernelContext.h"

#include <algorithm>

namespace Kesto::ProcessFlow {

void Registry::add(NodeBase& node, State state)
{
    all.push_back(&node);
    byState[std::size_t(state)].push_back(&node);
}

void Registry::changeState(NodeBase& node, State state)
{
    if (state == State::waiting)
        throw KestoException("Can't change state to Waiting: {0}", node);

    // A step may come only from the state just before, so going from waiting to finished fails:
    // the step is not among the running ones. Waiting is refused above because its index is 0 and
    // nothing comes before it.
    auto& from = byState[std::size_t(state) - 1];
    auto& to = byState[std::size_t(state)];
    const auto place = std::ranges::find(from, &node);
    if (place == from.end() || std::ranges::find(to, &node) != to.end())
        throw KestoException("Invalid state change to {0}: {1}", state, node);
    from.erase(place);
    to.push_back(&node);
}

void Registry::clear()
{
    all.clear();
    byState = {};
}

std::string Registry::toString(const std::type_info& owner) const
{
    return format("<Registry ({0}) Waiting: {1}, Running: {2}, Finished: {3}>", typeName(owner), byState[0].size(),
        byState[1].size(), byState[2].size());
}

std::string Context::toString() const
{
    return format("<Context \"{0}\", {1}>", typeid(*this), registry.toString(typeid(*this)));
}

NodeBase::NodeBase() = default;
NodeBase::~NodeBase() = default;

void NodeBase::addDependent(NodeBase& node, State state)
{
    registry.add(node, state);
}

// Goes down the whole tree, so a step may be attached in one place only: reached twice, it would
// be listed twice, and its second pass would end in an exception. The two targets of a Branch are
// not reached from here; it registers the one it chooses.
void NodeBase::registerIn(Context& context)
{
    VLogger::trace(LogCategory::processFlow, "Registering node {0} in context {1}", *this, context);
    dropCallbacks();
    forgetEarlierRun();
    analyticsEntry.reset();
    runContext = &context;
    context.registry.add(*this, State::waiting);
    for (NodeBase* dependent : registry.allNodes())
        dependent->registerIn(context);
}

void NodeBase::start()
{
    VLogger::debug(LogCategory::processFlow, "Node starting: {0}", *this);
    changeState(State::running);
    startDependents(State::waiting);
    run();
}

// Meant for one call in a run: the state does not change, so a second call would start the same
// dependents again.
void NodeBase::proceed()
{
    VLogger::debug(LogCategory::processFlow, "Node proceeding: {0}", *this);
    startDependents(State::running);
}

void NodeBase::finish()
{
    VLogger::debug(LogCategory::processFlow, "Node finishing: {0}", *this);
    Analytics::finish(std::move(analyticsEntry));
    changeState(State::finished);
    startDependents(State::finished);
}

void NodeBase::proceedAndFinish()
{
    proceed();
    finish();
}

void NodeBase::changeState(State state)
{
    VLogger::trace(LogCategory::processFlow, "Changing state ({0}) for node: {1}", state, *this);
    if (!runContext)
        throw KestoException("Invalid state change to {0}: {1}", state, *this);
    runContext->registry.changeState(*this, state);
}

void NodeBase::startDependents(State trigger)
{
    if (registry.nodesForState(trigger).empty())
        return;
    // Queued with this step as the owner, so that dropCallbacks in a new registration also drops a
    // start that is still pending.
    kernel().mainQueue.dispatch(*this, [this, trigger] {
        for (NodeBase* dependent : registry.nodesForState(trigger))
            dependent->start();
    });
}

std::string NodeBase::toString() const
{
    const auto count = [this](State state) { return registry.nodesForState(state).size(); };
    return format("<{0}: {1} => {2} V {3}>", typeName(typeid(*this)), count(State::waiting), count(State::running),
        count(State::finished));
}

} // namespace Kesto::ProcessFlow
