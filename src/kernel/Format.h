#pragma once

#include "kernel/EnumNames.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Kesto {

/// A format that is malformed, or that names an argument it was not given.
class FormatError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// "Kesto.Notify.FadeCamera"
std::string fullTypeName(const std::type_info&);
/// "FadeCamera"
std::string typeName(const std::type_info&);

namespace Detail {

void appendInteger(std::string& out, unsigned long long magnitude, bool isNegative, std::string_view pattern);
void appendReal(std::string& out, float, std::string_view pattern);
void appendReal(std::string& out, double, std::string_view pattern);
void appendEnum(std::string& out, std::span<const EnumName>, int value);
void appendVector(std::string& out, std::initializer_list<double> components);

template<typename T>
void appendText(std::string& out, const T& value, [[maybe_unused]] std::string_view pattern)
{
    if constexpr (std::is_same_v<T, bool>)
        out += value ? "True" : "False";
    else if constexpr (std::is_same_v<T, char>)
        out += value;
    else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
        out += value ? value : "";
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        out += std::string_view(value);
    else if constexpr (std::is_floating_point_v<T>)
        appendReal(out, value, pattern);
    else if constexpr (std::is_unsigned_v<T>)
        appendInteger(out, value, false, pattern);
    else if constexpr (std::is_integral_v<T>)
        appendInteger(out, value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value, value < 0, pattern);
    else if constexpr (NamedEnum<T>)
        appendEnum(out, enumTable<T>, static_cast<int>(value));
    else if constexpr (requires { value.toString(); })
        out += value.toString();
    else if constexpr (requires { toString(value); })
        out += toString(value);
    else if constexpr (std::is_base_of_v<std::exception, T>)
        out += value.what();
    else if constexpr (std::is_same_v<T, std::type_info>)
        out += fullTypeName(value);
    else if constexpr (requires { value.native(); })
        out += value.string();
    else if constexpr (requires { value.x + value.y + value.z; })
        appendVector(out, {value.x, value.y, value.z});
    else if constexpr (requires { value.x + value.y; })
        appendVector(out, {value.x, value.y});
    else if constexpr (requires { *value; }) {
        if (value)
            appendText(out, *value, pattern);
    } else {
        static_assert(std::is_polymorphic_v<T>, "give this type a toString(), or this enumeration its enumNames()");
        out += fullTypeName(typeid(value));
    }
}

} // namespace Detail

/// A borrowed value and the way to write it; nothing is written until a placeholder asks.
///
/// Written are texts, numbers, named enumerations, paths, vectors, exceptions, whatever has a `toString()`, and
/// pointers and optionals to these (as nothing when empty). Any other polymorphic object shows as its type's name.
class FormatArgument {
public:
    template<typename T>
    FormatArgument(const T& argument)
        : value(&argument)
        , writer(&write<T>)
    {
    }

    void appendTo(std::string& out, std::string_view pattern) const { writer(out, value, pattern); }

private:
    template<typename T>
    static void write(std::string& out, const void* argument, std::string_view pattern)
    {
        Detail::appendText(out, *static_cast<const T*>(argument), pattern);
    }

    const void* value;
    void (*writer)(std::string&, const void*, std::string_view);
};

using FormatArguments = std::initializer_list<FormatArgument>;

std::string formatWith(std::string_view text, FormatArguments);

/// `format("{0} of {1:#,#}", a, b)`: replaces each `{index[,width][:pattern]}`; "{{" and "}}" stand for braces.
/// A pattern is made of `0` (a digit), `#` (a digit that counts), `,` (group by thousands) and one `.`; a positive
/// width aligns right, a negative one left. Throws `FormatError`. Text from outside is an argument, never the format.
///
/// An object, not a function, so that a standard string among the arguments cannot draw in `std::format`.
inline constexpr auto format = [](std::string_view text, const auto&... arguments) {
    return formatWith(text, {FormatArgument(arguments)...});
};

template<typename T>
std::string toText(const T& value)
{
    std::string text;
    Detail::appendText(text, value, {});
    return text;
}

} // namespace Kesto
