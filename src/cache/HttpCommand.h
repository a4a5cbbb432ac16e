#pragma once

#include "kernel/Format.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kesto {

/// One HTTP exchange as its sender describes it. A plain value: the network service runs it.
class HttpCommand {
public:
    enum class Verb { head, get, post };
    friend constexpr auto enumNames(Verb) { return nameTable({"Head", "Get", "Post"}); }

    /// Names with their values, in the order in which each name was first set.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view secretMask = "***";

    HttpCommand(Verb, std::string url, std::string contentType = {}, std::string postBody = {});

    /// The base URL with the parameters as its query.
    const std::string& url() const { return fullUrl; }
    /// The same with the secret parameter masked.
    std::string loggedUrl() const;

    /// The command that asks for the reply's headers alone.
    HttpCommand headCommand() const;

    const Fields& headers() const { return headerFields; }
    void addHeader(std::string_view name, std::string value);

    std::optional<std::string> parameter(std::string_view name) const;
    /// Takes whatever `format` can write. The value is escaped in the URL, the name is not.
    void setParameter(std::string_view name, FormatArgument value);

    Verb verb;
    std::string contentType;
    std::string postBody;
    /// Names a value that the log must not show. The reply may repeat it or hand it out, so that is not logged either.
    std::string secretParameter;

private:
    std::string fullUrl;
    std::size_t baseUrlLength;
    Fields headerFields;
    Fields parameters;
};

/// Form encoding: a space becomes "+", and every byte but a letter, a digit or one of "-_.*" becomes "%xx".
std::string formUrlEncoded(std::string_view);

/// An absolute http or https URL with a host. Any other scheme would let content point the app at local files.
bool isWebUrl(std::string_view);

} // namespace Kesto
