/*
 * Moves reading and decoding into jobs and hands each result to its completion. Both entry points
 * end in decode(), which reports failure as a null texture with the reason.
 */
#include "host/pictures/BackgroundPictureDecoder.h"

#include "engine/Files.h"
#include "host/pictures/PictureFormats.h"

namespace Kesto::Host {

void BackgroundPictureDecoder::decodeFile(std::filesystem::path path, Callback<void(Result)> completion)
{
    const auto readAndDecode = [this, path = std::move(path)] {
        const auto bytes = Files::read(path);
        return bytes ? decode(*bytes) : Result{nullptr, "Cannot read " + path.string()};
    };
    jobs.add(readAndDecode, std::move(completion));
}

void BackgroundPictureDecoder::decodeBytes(std::string bytes, Callback<void(Result)> completion)
{
    jobs.add([this, bytes = std::move(bytes)] { return decode(bytes); }, std::move(completion));
}

PictureDecoder::Result BackgroundPictureDecoder::decode(std::string_view bytes)
{
    // decodePicture() throws on bad data. Caught here, that becomes an ordinary Result, so the
    // completion hears of failures too.
    try {
        return {Texture::make(decodePicture(bytes, buffers)), {}};
    } catch (const std::exception& error) {
        return {nullptr, error.what()};
    }
}

} // namespace Kesto::Host
