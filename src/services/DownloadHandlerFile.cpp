/*
 * Stores a response body as it arrives: begin() checks the announced length against the disk room,
 * write() spends that room and appends each chunk, and finish() commits the file. A failure is
 * told twice, to onFailure by its kind and to the caller as an error code.
 */
#include "services/DownloadHandlerFile.h"

#include "cache/AssetIdentifier.h"
#include "kernel/VLogger.h"

namespace Kesto::Services {

DownloadHandlerFile::DownloadHandlerFile(const std::string& destinationFile, std::string url,
    std::shared_ptr<DiskRoom> diskRoom, std::function<void(StoreFailure)> onFailure)
    : writer(destinationFile, AssetIdentifier::temporaryPathFor(destinationFile))
    , url(std::move(url))
    , diskRoom(std::move(diskRoom))
    , onFailure(std::move(onFailure))
{
}

std::error_code DownloadHandlerFile::begin(std::uint64_t announcedLength)
{
    // This takes nothing from the room; write() does, so a body longer than announced is still
    // stopped.
    if (diskRoom && !diskRoom->fits(announcedLength, url))
        return refusedForRoom();
    return {};
}

std::error_code DownloadHandlerFile::write(std::string_view bytes)
{
    VLogger::trace(LogCategory::network, "Received a chunk of {0} bytes", bytes.size());
    isEmpty = isEmpty && bytes.empty();
    // Room is taken before the chunk is appended, so a refused chunk never reaches the writer.
    if (diskRoom && !diskRoom->take(bytes.size(), url))
        return refusedForRoom();
    return reported(writer.append(bytes));
}

std::error_code DownloadHandlerFile::finish(const HttpClient::Response& response)
{
    // Not a storage failure, so onFailure stays silent; the file is simply not committed.
    if (!response.succeeded() || isEmpty)
        return {};
    const std::error_code error = reported(writer.commit());
    if (!error && diskRoom)
        diskRoom->noteStored();
    return error;
}

std::error_code DownloadHandlerFile::reported(std::error_code error) const
{
    if (error)
        onFailure(StoreFailure::diskError);
    return error;
}

std::error_code DownloadHandlerFile::refusedForRoom() const
{
    onFailure(StoreFailure::noRoom);
    return std::make_error_code(std::errc::no_space_on_device);
}

} // namespace Kesto::Services
