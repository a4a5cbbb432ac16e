#pragma once

#include "engine/Node.h"
#include "engine/ports/SystemDialogs.h"

namespace Kesto::Host {

class Display;

/// The system's dialogs, drawn in the app's own window with the engine's widgets and in a light style of their own.
/// They do not animate, so they work while the app's time stands still.
class DrawnDialogs final : public SystemDialogs {
public:
    explicit DrawnDialogs(Display& display)
        : display(display)
    {
    }

    void showAlert(const Alert&, Callback<void(std::size_t)> onAnswer) override;
    void showShareSheet(const SharedItem&) override;

private:
    /// Replaces the dialog that is up by an empty one, and returns its column.
    Node& open(std::string name);
    void close();

    Display& display;
    Handle<Node> dialog;
};

} // namespace Kesto::Host
