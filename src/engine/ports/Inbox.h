#pragma once

namespace Kesto {

/// Where the work of the host's own threads comes back to the app.
class Inbox {
public:
    virtual ~Inbox() = default;

    /// Main thread, first thing in every frame: calls the completions and listeners that are due. Never waits.
    virtual void deliver() = 0;
};

} // namespace Kesto
