/*
 * Describes a request and keeps its URL in step with its parameters. `fullUrl` holds the base URL
 * followed by the query, and `baseUrlLength` tells where the base ends, so each parameter change
 * cuts the old query off and appends a new one from the raw values in `parameters`. Escaping
 * happens during that rebuild.
 */
#include "cache/HttpCommand.h"

#include <algorithm>
#include <cctype>

namespace Kesto {

namespace {

using Field = HttpCommand::Fields::value_type;

void setField(HttpCommand::Fields& fields, std::string_view name, std::string value)
{
    // A known name keeps its place and gets the new value, so the order of the query stays stable.
    if (const auto field = std::ranges::find(fields, name, &Field::first); field != fields.end())
        field->second = std::move(value);
    else
        fields.emplace_back(name, std::move(value));
}

std::string withQuery(std::string url, const HttpCommand::Fields& parameters)
{
    std::string_view separator = "?";
    // A base that already has a query is continued: "/p?a=1" with b set to "x y" becomes
    // "/p?a=1&b=x+y", while "/p" would get "?b=x+y".
    if (url.find('?') != std::string::npos)
        separator = url.ends_with('&') ? "" : "&";
    for (const auto& [name, value] : parameters) {
        url += format("{0}{1}={2}", separator, name, formUrlEncoded(value));
        separator = "&";
    }
    return url;
}

} // namespace

std::string formUrlEncoded(std::string_view text)
{
    constexpr std::string_view kept = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.*";
    constexpr std::string_view digits = "0123456789abcdef";

    std::string encoded;
    for (const char character : text) {
        // A plain char may be negative, which would spoil the digit indexes. Byte 0xe9 is 233, so
        // its digits are 14 and 9, giving "%e9".
        const auto byte = static_cast<unsigned char>(character);
        if (character == ' ')
            encoded += '+';
        else if (kept.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
    }
    return encoded;
}

bool isWebUrl(std::string_view url)
{
    constexpr std::string_view separator = "://";
    const auto schemeLength = url.find(separator);
    if (schemeLength == url.npos || std::ranges::any_of(url, [](unsigned char byte) { return std::iscntrl(byte); }))
        return false;

    std::string scheme(url.substr(0, schemeLength));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char byte) { return std::tolower(byte); });
    const auto rest = url.substr(schemeLength + separator.size());
    const auto host = rest.substr(0, rest.find_first_of("/?#"));
    return (scheme == "http" || scheme == "https") && !host.empty() && host.find_first_of(" \\") == host.npos;
}

HttpCommand::HttpCommand(Verb verb, std::string url, std::string contentType, std::string postBody)
    : verb(verb)
    , contentType(std::move(contentType))
    , postBody(std::move(postBody))
    , fullUrl(std::move(url))
    , baseUrlLength(fullUrl.size())
{
}

std::string HttpCommand::loggedUrl() const
{
    if (!parameter(secretParameter))
        return fullUrl;
    // Masks a copy, so the URL that is sent keeps the real value.
    Fields masked = parameters;
    setField(masked, secretParameter, std::string(secretMask));
    return withQuery(fullUrl.substr(0, baseUrlLength), masked);
}

HttpCommand HttpCommand::headCommand() const
{
    return verb == Verb::head ? *this : HttpCommand(Verb::head, fullUrl, contentType, postBody);
}

void HttpCommand::addHeader(std::string_view name, std::string value)
{
    setField(headerFields, name, std::move(value));
}

std::optional<std::string> HttpCommand::parameter(std::string_view name) const
{
    const auto field = std::ranges::find(parameters, name, &Field::first);
    return field == parameters.end() ? std::nullopt : std::optional(field->second);
}

void HttpCommand::setParameter(std::string_view name, FormatArgument value)
{
    setField(parameters, name, formatWith("{0}", {value}));
    // Starts from the base alone; appending to the whole URL would repeat the earlier parameters.
    fullUrl = withQuery(fullUrl.substr(0, baseUrlLength), parameters);
}

} // namespace Kesto
