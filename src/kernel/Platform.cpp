#include "kernel/Platform.h"

#include "kernel/KernelContext.h"

#include <filesystem>

namespace Kesto::Platform {

std::error_code deleteFile(const std::string& path)
{
    std::error_code error;
    if (path.empty())
        return error;
    std::filesystem::remove(path, error);
    if (const KernelContext* context = KernelContext::current(); !error && context && context->isIOSPlayer)
        std::filesystem::remove("/private" + path, error);
    return error;
}

} // namespace Kesto::Platform
