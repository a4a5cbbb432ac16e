#pragma once

namespace Kesto {

class Core;

/// Builds the managers and services of a core that is booting.
void wireCore(Core&);

} // namespace Kesto
