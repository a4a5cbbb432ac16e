#include "analytics/SessionReply.h"

#include "cache/HttpCommand.h"
#include "kernel/KestoException.h"

#include <nlohmann/json.hpp>

namespace Kesto::Analytics {

using nlohmann::json;

namespace {

constexpr std::string_view mask = HttpCommand::secretMask;
constexpr auto notFound = std::string::npos;

/// False for a value of another type; one that is absent or null leaves `field` as it is.
template<typename Field>
bool readField(const json& object, const char* key, json::value_t type, Field& field)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return true;
    if (found->type() != type)
        return false;
    field = found->get<std::conditional_t<std::is_same_v<Field, bool>, bool, std::string>>();
    return true;
}

void maskValuesOf(std::string_view quotedKey, std::string& text)
{
    for (std::size_t at = text.find(quotedKey); at != notFound; at = text.find(quotedKey, at)) {
        at = text.find_first_not_of(" \t\r\n:", at + quotedKey.size());
        if (at == notFound)
            return;
        const bool isQuoted = text[at] == '"';
        at += isQuoted;
        text.replace(at, text.find_first_of(isQuoted ? "\"" : ",}", at) - at, mask);
    }
}

} // namespace

std::optional<SessionReply> SessionReply::read(std::string_view body)
{
    const json object = json::parse(body, nullptr, false);
    // Not the parser's own exception, which quotes the body.
    if (object.is_discarded())
        throw KestoException("The session service's reply is not JSON");

    SessionReply reply;
    const bool fits = object.is_object() && readField(object, "success", json::value_t::boolean, reply.success)
        && readField(object, "message", json::value_t::string, reply.message)
        && readField(object, "sessionId", json::value_t::string, reply.sessionId)
        && readField(object, "newSessionId", json::value_t::string, reply.newSessionId);
    return fits ? std::optional(reply) : std::nullopt;
}

std::string withoutSessionIds(std::string_view text, const std::optional<std::string>& knownId)
{
    std::string masked(text);
    maskValuesOf("\"sessionId\"", masked);
    maskValuesOf("\"newSessionId\"", masked);
    if (knownId && !knownId->empty()) {
        for (std::size_t at = masked.find(*knownId); at != notFound; at = masked.find(*knownId, at + mask.size()))
            masked.replace(at, knownId->size(), mask);
    }
    return masked;
}

} // namespace Kesto::Analytics
