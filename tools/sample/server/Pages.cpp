#include "server/Pages.h"

namespace Kesto::Sample {

std::optional<Reply> webPage(const Request&, const std::string&)
{
    return std::nullopt;
}

} // namespace Kesto::Sample
