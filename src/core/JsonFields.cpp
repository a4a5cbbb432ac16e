/*
 * Looks up each member through one helper that answers null for a missing object or key, so the
 * typed readers test one pointer and then the value's type.
 */
#include "core/JsonFields.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Kesto {

const nlohmann::json* JsonFields::find(const char* key) const
{
    return object && object->contains(key) ? &(*object)[key] : nullptr;
}

JsonFields JsonFields::section(const char* key) const
{
    // A missing section gives a reader without an object, so nested lookups need no check in
    // between.
    const auto* value = find(key);
    return value ? JsonFields(*value) : JsonFields();
}

void JsonFields::read(const char* key, bool& field) const
{
    if (const auto* value = find(key); value && value->is_boolean())
        field = value->get<bool>();
}

void JsonFields::read(const char* key, int& field) const
{
    const auto* value = find(key);
    if (!value || !value->is_number())
        return;
    const auto number = value->get<double>();
    // The range is checked while the number is still a double, because converting one that int
    // cannot hold is undefined. 3.7 becomes 3, while 3000000000 leaves the field alone.
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        field = static_cast<int>(number);
}

void JsonFields::read(const char* key, std::string& field) const
{
    // Starting from the present text keeps it when the key is absent, while a null empties the
    // optional.
    std::optional<std::string> text = field;
    read(key, text);
    field = text.value_or("");
}

void JsonFields::read(const char* key, std::optional<std::string>& field) const
{
    const auto* value = find(key);
    if (value && value->is_string())
        field = value->get<std::string>();
    else if (value && value->is_null())
        field.reset();
}

} // namespace Kesto
