#pragma once

#include "recipe/Builder.h"
#include "tour/Shots.h"

namespace Kesto::Sample {

/// All that moves, as it is `time` seconds into a shot. The fountain plays wherever it is near enough to be seen.
void buildMotion(const Builder&, const Shot&, float time);

} // namespace Kesto::Sample
