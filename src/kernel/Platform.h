#pragma once

#include <string>
#include <system_error>

namespace Kesto::Platform {

/// A file that is not there is no error. An iOS player also deletes the file under its second name, below "/private".
/// Any thread.
std::error_code deleteFile(const std::string& path);

} // namespace Kesto::Platform
