#pragma once

#include "engine/text/Utf8.h"

namespace Kesto::Helpers {

/// A byte that starts no well-formed sequence becomes U+FFFD.
std::u32string toCodePoints(std::string_view utf8);

/// One character for one in every script, whatever the user's locale.
std::string toUpperCase(std::string_view utf8);

/// The first character in upper case, the rest as it is.
std::string capitalize(std::string_view utf8);

/// At most the first `most` bytes of `text`, cut between two characters, with U+FFFD in place of what is malformed;
/// where something was cut, an ellipsis and the whole length follow. For outside text on its way into a log line.
std::string excerpt(std::string_view text, std::size_t most);

} // namespace Kesto::Helpers
