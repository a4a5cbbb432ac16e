/*
 * Searches an enumeration's table row by row, by number or by name, so the first row wins when two
 * share a value. The rows returned belong to the caller's table.
 */
#include "kernel/EnumNames.h"

#include "kernel/KestoException.h"

namespace Kesto::Detail {

const EnumName* findEnumName(std::span<const EnumName> table, int value)
{
    for (const EnumName& row : table) {
        if (row.value == value)
            return &row;
    }
    // Null leaves the choice to the caller: `requireEnumName` throws, while `parseEnum` returns
    // nothing.
    return nullptr;
}

const EnumName* findEnumName(std::span<const EnumName> table, std::string_view name)
{
    for (const EnumName& row : table) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

const EnumName& requireEnumName(std::span<const EnumName> table, int value)
{
    if (const EnumName* row = findEnumName(table, value))
        return *row;
    throw KestoException("The enumeration has no member with the value {0}", value);
}

} // namespace Kesto::Detail
