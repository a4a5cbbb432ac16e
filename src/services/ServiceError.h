#pragma once

#include "kernel/Format.h"

#include <exception>

namespace Kesto::Services {

/// Why a request failed. A value: making one never throws, not even from a format that does not fit its arguments.
class ServiceError {
public:
    template<typename... Arguments>
    explicit ServiceError(std::string_view text, const Arguments&... arguments)
        : message(compose(text, {FormatArgument(arguments)...}))
    {
    }

    const std::string& toString() const { return message; }

    std::string message;
    /// What the handler threw, when that is how the request failed.
    std::exception_ptr exception;

private:
    static std::string compose(std::string_view text, FormatArguments);
};

} // namespace Kesto::Services
