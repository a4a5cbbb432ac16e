#pragma once

#include "engine/ports/PictureDecoder.h"
#include "host/BackgroundJobs.h"
#include "host/pictures/PixelBuffers.h"

#include <string_view>

namespace Kesto::Host {

/// Decodes one picture at a time, in the order asked.
class BackgroundPictureDecoder final : public PictureDecoder {
public:
    void decodeFile(std::filesystem::path, Callback<void(Result)> completion) override;
    void decodeBytes(std::string bytes, Callback<void(Result)> completion) override;

    /// Once a frame: calls the completions that are due.
    void update() { jobs.update(); }

private:
    Result decode(std::string_view bytes);

    PixelBuffers buffers;
    BackgroundJobs<Result> jobs;
};

} // namespace Kesto::Host
