#include "flow/steps/NetworkRetry.h"

#include "core/Core.h"
#include "engine/tween/Tween.h"

namespace Kesto {

namespace {

constexpr float retryInterval = 0.5f;

} // namespace

void NetworkRetry::retry(std::function<void()> send)
{
    if (std::exchange(hasRetried, true))
        delayedCall(wait, retryInterval, [this, send] { sendWhenConnected(send); });
    else
        sendWhenConnected(send);
}

void NetworkRetry::reset()
{
    wait.dropCallbacks();
    hasRetried = false;
}

void NetworkRetry::sendWhenConnected(const std::function<void()>& send)
{
    core().networkStatus.initObserver(wait, [this, send](NetworkStatus status) {
        // Back on the network the request goes out again, so the splash says that content is being checked, not that
        // a network is still required.
        core().globalState.appState = isConnected(status) ? AppState::updatingContent : AppState::networkRequired;
        if (isConnected(status)) {
            // Not `removeObserver`, which would keep this change from the observers after this one.
            wait.dropCallbacks();
            send();
        }
    });
}

} // namespace Kesto
