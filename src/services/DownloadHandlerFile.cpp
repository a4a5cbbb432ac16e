#include "services/DownloadHandlerFile.h"

#include "cache/AssetIdentifier.h"
#include "kernel/VLogger.h"

namespace Kesto::Services {

DownloadHandlerFile::DownloadHandlerFile(const std::string& destinationFile, std::function<void()> onDiskError)
    : writer(destinationFile, AssetIdentifier::temporaryPathFor(destinationFile))
    , onDiskError(std::move(onDiskError))
{
}

std::error_code DownloadHandlerFile::write(std::string_view bytes)
{
    VLogger::trace(LogCategory::network, "Received a chunk of {0} bytes", bytes.size());
    isEmpty = isEmpty && bytes.empty();
    return reported(writer.append(bytes));
}

std::error_code DownloadHandlerFile::finish(const HttpClient::Response& response)
{
    return response.succeeded() && !isEmpty ? reported(writer.commit()) : std::error_code();
}

std::error_code DownloadHandlerFile::reported(std::error_code error) const
{
    if (error)
        onDiskError();
    return error;
}

} // namespace Kesto::Services
