#pragma once

#include "engine/Files.h"
#include "engine/ports/HttpClient.h"
#include "services/DiskRoom.h"

namespace Kesto::Services {

/// Streams a body into a temporary file beside the destination. Only a whole, non-empty body with a success status
/// replaces the destination; any other leaves nothing behind, and so does one that would take the disk's last room.
class DownloadHandlerFile final : public HttpClient::Sink {
public:
    /// Without `diskRoom` the body takes what room the disk has. `onFailure` runs on the client's thread.
    DownloadHandlerFile(const std::string& destinationFile, std::string url, std::shared_ptr<DiskRoom> diskRoom,
        std::function<void(StoreFailure)> onFailure);

    std::error_code begin(std::uint64_t announcedLength) override;
    std::error_code write(std::string_view bytes) override;
    std::error_code finish(const HttpClient::Response&) override;

private:
    std::error_code reported(std::error_code) const;
    std::error_code refusedForRoom() const;

    Files::Writer writer;
    const std::string url;
    const std::shared_ptr<DiskRoom> diskRoom;
    const std::function<void(StoreFailure)> onFailure;
    bool isEmpty = true;
};

} // namespace Kesto::Services
