#pragma once

#include "flow/NodeBase.h"

#include <memory>

// A fixed graph of steps over one shared context. Main thread.
namespace Kesto::ProcessFlow {

/// A step whose context is a T. It overrides `run`, and from there, at once or later, calls `proceed` and `finish`.
template<typename T>
class Node : public NodeBase {
public:
    using ConditionFunction = std::function<bool(T&)>;
    class Branch;

    /// Attaches a step that starts one of two others, which must outlive this one.
    void addBranch(State state, Node& trueNode, Node& falseNode, ConditionFunction condition)
    {
        addDependent(
            *branches.emplace_back(std::make_unique<Branch>(std::move(condition), trueNode, falseNode)), state);
    }

protected:
    /// That of the present run.
    T& context() const { return static_cast<T&>(*runContext); }

private:
    std::vector<std::unique_ptr<NodeBase>> branches;
};

/// Starts the chosen step at once, not through the queue.
template<typename T>
class Node<T>::Branch final : public Node<T> {
public:
    Branch(ConditionFunction condition, Node& trueNode, Node& falseNode)
        : condition(std::move(condition))
        , trueNode(trueNode)
        , falseNode(falseNode)
    {
    }

    std::string toString() const override { return format("<Branch {0} / {1}>", trueNode, falseNode); }

private:
    void run() override
    {
        Node& chosen = condition(this->context()) ? trueNode : falseNode;
        chosen.registerIn(this->context());
        chosen.start();
        this->proceedAndFinish();
    }

    ConditionFunction condition;
    Node& trueNode;
    Node& falseNode;
};

/// Throws in place of starting.
template<typename T>
class ExceptionNode final : public Node<T> {
public:
    explicit ExceptionNode(std::function<KestoException(T&)> generator)
        : generator(std::move(generator))
    {
    }

    template<typename... Arguments>
    explicit ExceptionNode(std::string_view text, const Arguments&... arguments)
        : generator([exception = KestoException(text, arguments...)](T&) { return exception; })
    {
    }

    void start() override { throw generator(this->context()); }

private:
    std::function<KestoException(T&)> generator;
};

/// A flow attaches its steps, beginning at `startNode`, in its constructor.
template<typename T>
class ProcessFlow {
public:
    virtual ~ProcessFlow() = default;

    /// The first steps start from the main queue. To run again, `reset` the context first.
    void start(T& context)
    {
        VLogger::debug(LogCategory::processFlow, "Starting process flow: {0}", *this);
        startNode.registerIn(context);
        startNode.start();
    }

    std::string toString() const
    {
        return format("<ProcessFlow \"{0}\" {1}>", typeid(*this), startNode.dependents().toString(typeid(*this)));
    }

protected:
    class StartNode final : public Node<T> {};

    StartNode startNode;
};

} // namespace Kesto::ProcessFlow
