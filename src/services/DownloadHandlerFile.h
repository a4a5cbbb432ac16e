#pragma once

#include "engine/Files.h"
#include "engine/ports/HttpClient.h"

namespace Kesto::Services {

/// Streams a body into a temporary file beside the destination. Only a whole, non-empty body with a success status
/// replaces the destination; any other leaves nothing behind.
class DownloadHandlerFile final : public HttpClient::Sink {
public:
    explicit DownloadHandlerFile(const std::string& destinationFile);

    std::error_code write(std::string_view bytes) override;
    std::error_code finish(const HttpClient::Response&) override;

private:
    Files::Writer writer;
    bool isEmpty = true;
};

} // namespace Kesto::Services
