#pragma once

#include "kernel/KestoException.h"
#include "kernel/ObjectPool.h"
#include "kernel/VLogger.h"

#include <array>

namespace Kesto::Analytics {
class Entry;
}

namespace Kesto::ProcessFlow {

class NodeBase;

/// In a context, how far a step has come. For a dependent, what starts it: the start, the proceeding or the finish of
/// the step it is attached to.
enum class State { waiting, running, finished };
constexpr auto enumNames(State)
{
    return nameTable({"Waiting", "Running", "Finished"});
}

/// Steps, listed by state.
class Registry {
public:
    void add(NodeBase&, State);
    /// Throws for anything but one move from waiting to running, and one from there to finished.
    void changeState(NodeBase&, State);
    void clear();

    const std::vector<NodeBase*>& allNodes() const { return all; }
    const std::vector<NodeBase*>& nodesForState(State state) const { return byState[std::size_t(state)]; }
    std::string toString(const std::type_info& owner) const;

private:
    std::vector<NodeBase*> all;
    std::array<std::vector<NodeBase*>, 3> byState;
};

/// What the steps of a flow share; a concrete context adds its own data.
class Context : public IPoolableObject {
public:
    /// Forgets the steps, for another run.
    virtual void reset() { registry.clear(); }
    void prepareForStorage() override { registry.clear(); }

    std::string toString() const;

    Registry registry;
};

/// All of a step that does not depend on the type of its context. Its dependents never start inside the call that
/// triggers them, but together in one unit on the main queue. A new run ends every callback left from the one before.
class NodeBase : public Owner {
public:
    NodeBase();
    virtual ~NodeBase();

    void addDependent(NodeBase&, State);
    const Registry& dependents() const { return registry; }

    /// Makes this step and all below it wait in `context`.
    void registerIn(Context&);
    virtual void start();
    /// Leaves this step running.
    void proceed();
    virtual void finish();

    virtual std::string toString() const;

protected:
    /// The step's work; an empty step is done at once.
    virtual void run() { proceedAndFinish(); }
    /// Called at each registration.
    virtual void forgetEarlierRun() {}
    void proceedAndFinish();

    Context* runContext = nullptr;
    /// Posted when the step finishes.
    Pooled<Analytics::Entry> analyticsEntry;

private:
    void changeState(State);
    void startDependents(State);

    Registry registry;
};

} // namespace Kesto::ProcessFlow
