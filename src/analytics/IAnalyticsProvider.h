#pragma once

#include "kernel/Lifecycle.h"

#include <string>

namespace Kesto::Analytics {

class Entry;

/// One destination of analytics. Called on the main thread; it deals with its own failures.
class IAnalyticsProvider : public ILifecycle {
public:
    /// May come more than once.
    virtual void identify(const std::string& /* deviceIdentifier */) {}
    /// The record goes back to the pool afterwards: keep its text, not the record.
    virtual void post(const Entry&) {}
    virtual void flush() {}
};

} // namespace Kesto::Analytics
