#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace Kesto {

/// One row of an enumeration's table: `"Name"`, `{"Name", "Description"}` or, after a gap, `{Enum::member, "Name"}`.
struct EnumName {
    constexpr EnumName() = default;
    constexpr EnumName(const char* text, const char* longText = nullptr)
        : name(text)
        , description(longText ? longText : text)
    {
    }
    template<typename Enum>
    requires std::is_enum_v<Enum>
    constexpr EnumName(Enum member, const char* text, const char* longText = nullptr)
        : EnumName(text, longText)
    {
        value = static_cast<int>(member);
        hasOwnValue = true;
    }

    std::string_view name;
    std::string_view description;
    int value = 0;
    bool hasOwnValue = false;
};

/// Numbers the rows the way enumerators are numbered. An enumeration gets its names from a function beside it, in its
/// own namespace (or a friend, when it is nested in a class):
///
///     enum class Side { left, right };
///     constexpr auto enumNames(Side) { return Kesto::nameTable({"Left", "Right"}); }
template<std::size_t size>
constexpr std::array<EnumName, size> nameTable(const EnumName (&rows)[size])
{
    std::array<EnumName, size> table;
    int next = 0;
    for (std::size_t index = 0; index < size; ++index) {
        table[index] = rows[index];
        if (!rows[index].hasOwnValue)
            table[index].value = next;
        next = table[index].value + 1;
    }
    return table;
}

template<typename Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum member)
{
    enumNames(member);
};

template<NamedEnum Enum>
inline constexpr auto enumTable = enumNames(Enum{});

namespace Detail {
const EnumName* findEnumName(std::span<const EnumName>, int value);
const EnumName* findEnumName(std::span<const EnumName>, std::string_view name);
const EnumName& requireEnumName(std::span<const EnumName>, int value);
} // namespace Detail

/// Throws for a value that is no member.
template<NamedEnum Enum>
std::string_view nameOf(Enum member)
{
    return Detail::requireEnumName(enumTable<Enum>, static_cast<int>(member)).name;
}

/// The member's description, or its name when it has none. Throws for a value that is no member.
template<NamedEnum Enum>
std::string_view toCustomString(Enum member)
{
    return Detail::requireEnumName(enumTable<Enum>, static_cast<int>(member)).description;
}

/// The member of exactly that name, letter case included.
template<NamedEnum Enum>
std::optional<Enum> parseEnum(std::string_view name)
{
    if (const EnumName* row = Detail::findEnumName(enumTable<Enum>, name))
        return static_cast<Enum>(row->value);
    return std::nullopt;
}

} // namespace Kesto
