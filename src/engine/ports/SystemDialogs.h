#pragma once

#include "engine/Owner.h"

#include <string>
#include <vector>

namespace Kesto {

struct Alert {
    std::string title;
    std::string message;
    /// One to three.
    std::vector<std::string> buttons;
};

struct SharedItem {
    std::string subject;
    std::string text;
    /// The path of a picture file; empty for none.
    std::string picture;
};

/// The dialogs that the operating system shows over the app, which keeps running beneath them. Main thread.
class SystemDialogs {
public:
    virtual ~SystemDialogs() = default;

    /// `onAnswer` gets the index of the button pressed. An alert that is up already gives way, unanswered.
    virtual void showAlert(const Alert&, Callback<void(std::size_t)> onAnswer) = 0;
    /// Stays up until the user is done with it, and does not tell what they did.
    virtual void showShareSheet(const SharedItem&) = 0;
};

} // namespace Kesto
