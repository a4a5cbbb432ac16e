#pragma once

#include "core/EventName.h"
#include "core/PropertyNames.h"
#include "kernel/ObjectPool.h"

#include <chrono>
#include <variant>

namespace Kesto::Analytics {

using DateTime = std::chrono::system_clock::time_point;

/// A property's value as its poster gave it; an enumerator is kept as its name.
struct Value : std::variant<std::monostate, std::string, int, float, double, bool, DateTime> {
    using variant::variant;

    template<NamedEnum Enum>
    Value(Enum member)
        : variant(std::string(nameOf(member)))
    {
    }

    /// The same in every locale; a date is local time in ISO 8601, and no value is the empty text.
    std::string toString() const;
};

/// Values in the order in which their keys were first set.
template<typename Key>
struct PropertyMap : std::vector<std::pair<Key, Value>> {
    using std::vector<std::pair<Key, Value>>::vector;

    void set(Key, Value);
};

enum class Concern { undefined, user, diagnostic };
constexpr auto enumNames(Concern)
{
    return nameTable({"Undefined", "User", "Diagnostic"});
}

/// One tracked event. Main thread.
class Entry final : public IPoolableObject {
public:
    /// The record as providers write it: wire texts for names, and the global properties merged in.
    struct MapForm {
        std::string_view eventName;
        PropertyMap<std::string_view> properties;
    };

    /// A record of an event that starts and ends now.
    static Pooled<Entry> make(EventName, PropertyMap<PName> = {}, Concern = Concern::user);

    EventName name = EventName::undefined;
    DateTime startTime;
    DateTime endTime;
    Concern concern = Concern::undefined;
    PropertyMap<PName> properties;

    /// In seconds, cut to four decimals.
    double duration() const;
    /// Built by the first call, with the global properties of that moment, and the same from then on.
    const MapForm& jsonObject() const;
    std::string toString() const;

    void prepareForStorage() override;

private:
    MapForm buildMapForm() const;

    mutable std::optional<MapForm> mapForm;
};

} // namespace Kesto::Analytics
