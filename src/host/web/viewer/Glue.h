#pragma once

#include "host/Owned.h"

#include <string>

namespace Kesto::Host {

/// Takes over a string that GLib made. Null gives the empty string.
inline std::string takeString(char* text)
{
    const Owned<char, g_free> owned(text);
    return text ? text : "";
}

template<auto method>
struct SignalTarget;

template<typename Class, typename Result, typename... Arguments, Result (Class::*method)(Arguments...)>
struct SignalTarget<method> {
    static Result call(void*, Arguments... arguments, void* listener)
    {
        return (static_cast<Class*>(listener)->*method)(arguments...);
    }
};

/// `method` takes all of the signal's arguments but the sender. `listener` has to outlive the main loop.
template<auto method>
void connect(void* sender, const char* signal, void* listener)
{
    g_signal_connect(sender, signal, G_CALLBACK(SignalTarget<method>::call), listener);
}

} // namespace Kesto::Host
