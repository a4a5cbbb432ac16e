#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kesto::Analytics {

/// What the session service answers to either request.
struct SessionReply {
    /// Throws for a body that is not JSON; none for JSON of another shape.
    static std::optional<SessionReply> read(std::string_view body);

    bool success = false;
    std::optional<std::string> message;
    /// Of a session that was created.
    std::optional<std::string> sessionId;
    /// In place of a session that could not be updated.
    std::optional<std::string> newSessionId;
};

/// A text of the service's as the log may show it: without the session that is known and those that it hands out.
/// The text need not be whole or well-formed.
std::string withoutSessionIds(std::string_view text, const std::optional<std::string>& knownId);

} // namespace Kesto::Analytics
