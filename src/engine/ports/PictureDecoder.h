#pragma once

#include "engine/Owner.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Kesto {

class Texture;

/// Makes textures of JPEG and PNG pictures, scaling down what no texture could hold. Main thread: the reading and
/// decoding happen on another, and the completion runs at the start of a later frame.
class PictureDecoder {
public:
    struct Result {
        /// Null when the picture is missing, corrupt or absurdly large; `error` then says which.
        std::shared_ptr<Texture> texture;
        std::string error;
    };

    virtual ~PictureDecoder() = default;

    virtual void decodeFile(std::filesystem::path, Callback<void(Result)> completion) = 0;
    virtual void decodeBytes(std::string bytes, Callback<void(Result)> completion) = 0;
};

} // namespace Kesto
