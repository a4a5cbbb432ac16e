#pragma once

#include "kernel/Format.h"

namespace Kesto {

/// A broken contract or a wiring error. Failures that are expected, such as a lost connection, are values instead.
class KestoException : public std::runtime_error {
public:
    template<typename... Arguments>
    explicit KestoException(std::string_view text, const Arguments&... arguments)
        : std::runtime_error(formatWith(text, {FormatArgument(arguments)...}))
    {
    }
};

} // namespace Kesto
