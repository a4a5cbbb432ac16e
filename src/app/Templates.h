#pragma once

namespace Kesto {

class Resources;

/// Registers the template of every view, device module, carousel and list cell under its resource path.
void registerTemplates(Resources&);

} // namespace Kesto
