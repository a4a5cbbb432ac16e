#pragma once

#include "engine/Files.h"
#include "engine/ports/HttpClient.h"

namespace Kesto::Services {

/// Streams a body into a temporary file beside the destination. Only a whole, non-empty body with a success status
/// replaces the destination; any other leaves nothing behind.
class DownloadHandlerFile final : public HttpClient::Sink {
public:
    /// `onDiskError` runs on the client's thread.
    DownloadHandlerFile(const std::string& destinationFile, std::function<void()> onDiskError);

    std::error_code write(std::string_view bytes) override;
    std::error_code finish(const HttpClient::Response&) override;

private:
    std::error_code reported(std::error_code) const;

    Files::Writer writer;
    const std::function<void()> onDiskError;
    bool isEmpty = true;
};

} // namespace Kesto::Services
