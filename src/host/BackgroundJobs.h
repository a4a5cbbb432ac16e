#pragma once

#include "engine/Owner.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Kesto::Host {

/// Runs jobs in order on a thread of its own and hands their results over on the main thread. A job whose
/// completion has lost its owner before its turn is skipped.
template<typename Result>
class BackgroundJobs {
public:
    void add(std::function<Result()> work, Callback<void(Result)> completion)
    {
        auto job = std::make_shared<Job>(std::move(work));
        awaited.push_back({job, std::move(completion)});
        std::scoped_lock lock(mutex);
        waiting.push_back(job);
        jobAdded.notify_one();
    }

    /// Once a frame: calls the completions that are due.
    void update()
    {
        std::erase_if(awaited, [](const Awaited& each) { return !each.completion; });
        for (size_t remaining = awaited.size(); remaining > 0 && awaited.front().job->done; --remaining) {
            Awaited due = std::move(awaited.front());
            awaited.pop_front();
            due.completion(std::move(due.job->result));
        }
    }

private:
    struct Job {
        explicit Job(std::function<Result()> work)
            : work(std::move(work))
        {
        }

        std::function<Result()> work;
        Result result;
        std::atomic<bool> done = false;
    };

    struct Awaited {
        std::shared_ptr<Job> job;
        Callback<void(Result)> completion;
    };

    void run(std::stop_token stop)
    {
        std::unique_lock lock(mutex);
        while (jobAdded.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
            const auto next = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            if (const auto job = next.lock()) {
                job->result = job->work();
                job->done = true;
            }
            lock.lock();
        }
    }

    std::deque<Awaited> awaited;
    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::deque<std::weak_ptr<Job>> waiting;
    /// Last, so that it is joined before what it uses goes.
    std::jthread thread{[this](std::stop_token stop) { run(stop); }};
};

} // namespace Kesto::Host
