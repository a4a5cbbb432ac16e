#pragma once

#include "engine/render/Texture.h"

#include <string_view>

namespace Kesto::Host {

class PixelBuffers;

/// Decodes a JPEG or a PNG, told apart by their first bytes, into RGBA that fits the largest texture.
/// Throws std::runtime_error with the reason when it cannot.
Pixels decodePicture(std::string_view bytes, PixelBuffers&);

} // namespace Kesto::Host
