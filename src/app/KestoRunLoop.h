#pragma once

#include "core/Core.h"
#include "engine/Component.h"

namespace Kesto {

/// The component on the app's root node: it boots a core, wakes it, starts the experience and then drives it from
/// frame to frame. A fresh one boots a fresh core, so the old core must have ended by then.
class KestoRunLoop final : public Component {
public:
    explicit KestoRunLoop(Core::Wiring);

    /// Reports that come before the core exists wait for it.
    void onApplicationFocus(bool isFocused);
    void onApplicationPause(bool isPaused);

private:
    void start() override;
    void update() override;
    void onDestroy() override;

    Routine bootRoutine();
    void boot();
    /// Reports nothing for an OS that is not known.
    Routine reportOnceBooted(std::function<void(Configuration::OS)> report);

    Core::Wiring wiring;
    Handle<Core> bootedCore;
    bool hasSeenFocus = false;
    bool hasSeenPause = false;
};

} // namespace Kesto
