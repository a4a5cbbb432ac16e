#pragma once

#include "engine/Owner.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Kesto {

using WorkUnit = Callback<void()>;
using UpdateHook = Callback<void()>;

/// Moves work between threads. A drain runs the hooks, then the priority units, then the normal ones, each line until
/// it is empty. Everything but `update` and `stop` may be called from any thread.
///
/// A unit whose owner is gone is skipped, but nothing keeps an owner alive while its unit runs: an owner of work on
/// another thread stops that queue before it dies, or the unit holds what it needs and names the queue as its owner.
class WorkQueue : public Owner {
public:
    static constexpr std::chrono::milliseconds defaultWaitPeriod{100};

    /// The main queue: it belongs to the calling thread, which drains it with `update`.
    WorkQueue();
    /// Starts a thread that drains whenever work arrives, and after `waitPeriod` at the latest.
    explicit WorkQueue(std::string name, std::chrono::milliseconds waitPeriod = defaultWaitPeriod);
    ~WorkQueue();

    void dispatch(WorkUnit);
    void dispatch(const Owner&, std::function<void()>);
    void dispatchPriority(WorkUnit);
    void dispatchPriority(const Owner&, std::function<void()>);
    void addBeforeUpdate(const Owner&, std::function<void()> hook);

    void update();

    /// Refuses further work. An own thread finishes what was dispatched before, and has ended when this returns
    /// (unless it is the caller); the main queue drops what it holds.
    void stop();

    std::size_t count() const;
    std::size_t priorityCount() const;
    bool isCurrentThread() const;
    std::string toString() const;

private:
    using Units = std::deque<WorkUnit>;

    void append(Units&, WorkUnit);
    void runThread(std::chrono::milliseconds waitPeriod);
    void drain();
    void runDry(Units&);
    void run(const WorkUnit&);

    const std::string name;
    const bool manualUpdate;
    std::atomic<std::thread::id> threadId;

    mutable std::mutex mutex;
    std::condition_variable workArrived;
    std::deque<UpdateHook> beforeUpdate; // a deque, so that a running hook stays in place while another is added
    Units normalQueue;
    Units priorityQueue;
    bool isStopping = false;

    std::thread thread;
};

} // namespace Kesto
