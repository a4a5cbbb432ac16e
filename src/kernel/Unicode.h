#pragma once

#include "engine/text/Utf8.h"

namespace Kesto::Helpers {

/// A byte that starts no well-formed sequence becomes U+FFFD.
std::u32string toCodePoints(std::string_view utf8);

/// One character for one in every script, whatever the user's locale.
std::string toUpperCase(std::string_view utf8);

/// The first character in upper case, the rest as it is.
std::string capitalize(std::string_view utf8);

} // namespace Kesto::Helpers
