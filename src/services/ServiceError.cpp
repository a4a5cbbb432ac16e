/*
 * Builds an error's message; a format that does not fit its arguments is itself quoted in the
 * message.
 */
#include "services/ServiceError.h"

namespace Kesto::Services {

std::string ServiceError::compose(std::string_view text, FormatArguments arguments)
{
    try {
        return formatWith(text, arguments);
    } catch (const FormatError&) {
        return format("Invalid ServiceError message format: {0}", text);
    }
}

} // namespace Kesto::Services
