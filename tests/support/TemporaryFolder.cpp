/*
 * Makes a uniquely named folder below the system's temporary one and removes it on destruction.
 */
#include "support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace Kesto::Testing {

namespace {

std::string makeFolder()
{
    // mkdtemp writes the unique part over the six X, in this very string.
    std::string name = std::filesystem::temp_directory_path() / "kesto-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    return name;
}

} // namespace

TemporaryFolder::TemporaryFolder()
    : path(makeFolder())
{
}

TemporaryFolder::~TemporaryFolder()
{
    // A destructor must not throw, so a failed removal goes unreported.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Kesto::Testing
