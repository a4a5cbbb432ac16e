#include "services/DownloadHandlerFile.h"

#include "cache/AssetIdentifier.h"
#include "kernel/VLogger.h"

namespace Kesto::Services {

DownloadHandlerFile::DownloadHandlerFile(const std::string& destinationFile)
    : writer(destinationFile, AssetIdentifier::temporaryPathFor(destinationFile))
{
}

std::error_code DownloadHandlerFile::write(std::string_view bytes)
{
    VLogger::trace(LogCategory::network, "Received a chunk of {0} bytes", bytes.size());
    isEmpty = isEmpty && bytes.empty();
    return writer.append(bytes);
}

std::error_code DownloadHandlerFile::finish(const HttpClient::Response& response)
{
    return response.succeeded() && !isEmpty ? writer.commit() : std::error_code();
}

} // namespace Kesto::Services
