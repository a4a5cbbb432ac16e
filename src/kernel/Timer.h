#pragma once

#include "engine/Owner.h"
#include "kernel/Lifecycle.h"

#include <functional>
#include <string>

namespace Kesto {

/// Calls its action from the core's frame update once `delay` seconds of scaled engine time have passed, at most once
/// a frame. Hold it as a member of whatever the action uses: destroying a timer stops it, from its own action too.
class Timer final : public Owner, public IUpdatable {
public:
    using Action = std::function<void(Timer&)>;

    static constexpr int forever = -1;

    Timer& init(std::string label, float delay, int repeatCount, Action);
    Timer& start();
    Timer& stop();
    /// Starts the timer anew at the main queue's next drain. The one call that may come from any thread.
    Timer& reset();

    bool hasFired() const { return fireCount > 0; }

    std::string label;
    float delay = 0;
    int repeatCount = 0;
    bool isRunning = false;
    int fireCount = 0;

private:
    void update() override;

    double startTime = 0;
    Action action;
};

} // namespace Kesto
