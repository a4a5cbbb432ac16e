#pragma once

#include "support/Journey.h"

#include <nlohmann/json_fwd.hpp>

namespace Kesto::Bench {

/// Twelve hotspots of text, all in view ahead and none under the gaze, in place of the first stop's own. For
/// `Journey::server.editInstitution`.
void crowdFirstStop(nlohmann::json& reply);

/// Gives every panorama on show the bare sphere's picture, so that the two draw the same.
void showBareSpherePicture(Testing::Journey&);

} // namespace Kesto::Bench
