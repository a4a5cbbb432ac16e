#pragma once

#include <memory>
#include <string>

namespace Kesto {

/// A piece of sound that is known to decode. It stays compressed and is decoded as it plays, so minutes of
/// narration cost little memory; it does not depend on the file that it came from. Made by the Media port.
struct AudioClip {
    std::string name;
    /// In seconds; 0 when unknown.
    double length = 0;
    std::shared_ptr<const std::string> encoded;
};

} // namespace Kesto
