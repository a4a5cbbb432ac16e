#pragma once

#include <glib-object.h>

#include <memory>

namespace Kesto::Host {

template<auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// An object of a C library, which `release` gives back; a GLib object's reference by default.
template<typename T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace Kesto::Host
