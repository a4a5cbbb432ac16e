#pragma once

#include "kernel/EnumNames.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Kesto {

/// Reads the members of a JSON object into fields that already have a value. A field stays as it is when its key is
/// absent, when the value does not fit it, or when there is no object at all. The JSON must outlive the reader.
class JsonFields {
public:
    explicit JsonFields(const nlohmann::json& object)
        : object(&object)
    {
    }

    JsonFields section(const char* key) const;

    void read(const char* key, bool&) const;
    void read(const char* key, int&) const;
    /// A null reads as the empty text.
    void read(const char* key, std::string&) const;
    void read(const char* key, std::optional<std::string>&) const;

    template<NamedEnum Enum>
    void read(const char* key, Enum& field) const
    {
        std::string name;
        read(key, name);
        field = parseEnum<Enum>(name).value_or(field);
    }

private:
    JsonFields() = default;

    const nlohmann::json* find(const char* key) const;

    const nlohmann::json* object = nullptr;
};

} // namespace Kesto
