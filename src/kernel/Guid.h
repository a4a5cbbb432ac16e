#pragma once

#include <string>

namespace Kesto {

/// A random identifier in the hyphenated lower-case form of 36 characters. Any thread.
std::string newGuid();

} // namespace Kesto
