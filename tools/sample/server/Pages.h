#pragma once

#include "server/Exchange.h"

#include <optional>

namespace Kesto::Sample {

/// The college's web site: registration, map, calls to action, privacy and the tour as text. None for any other path.
std::optional<Reply> webPage(const Request&, const std::string& origin);

} // namespace Kesto::Sample
