#pragma once

#include "bus/Envelope.h"
#include "kernel/Observable.h"

#include <chrono>
#include <map>

namespace Kesto {

struct NotificationListener;

/// For debugging: every message so far, how far it got and when, and which message's handling made it.
class NotificationLog {
public:
    struct Timestamps {
        using Stamp = std::optional<std::chrono::system_clock::time_point>;

        Stamp created;
        Stamp posted;
        Stamp handling;
        Stamp completion;
        Stamp chaining;
        Stamp finished;
    };

    struct Entry {
        struct Child {
            const Entry* entry;
            /// How far the parent had got when the child was made.
            Envelope::State parentState;
        };

        int index = 0;
        const std::type_info* type = nullptr;
        std::string name;
        const Entry* parent = nullptr;
        std::vector<Child> childEntries;
        Timestamps timestamps;
        Observable<Envelope::State> state;
        Observable<bool> isCurrent;
        Observable<std::size_t> handlerCount;
        Observable<std::size_t> pendingObserverCount;
        Observable<std::size_t> completionHandlerCount;

        /// Those who hear this type of message now.
        std::vector<std::shared_ptr<NotificationListener>> listeners() const;
        std::string toString() const;
    };

    /// By serial number.
    std::map<int, Entry> timeline;
    Observable<std::size_t> timelineCount;

    void update(const Envelope&, std::optional<int> currentIndex, std::size_t handlerCount);
    void stampPosted(int index);

private:
    Entry& entryFor(const Envelope&, std::optional<int> parentIndex);
};

} // namespace Kesto
