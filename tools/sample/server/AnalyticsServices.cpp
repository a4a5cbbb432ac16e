/*
 * Plays the analytics back ends in memory. A client asks the identity pool for an identity, trades
 * it for credentials, and must show those to the stream before its records are kept in `records`.
 * The session service stands apart: it hands out session ids and recognises them later through
 * `sessions`. The key and token are drawn once per object, so credentials from another instance
 * are refused.
 */
#include "server/AnalyticsServices.h"

#include <ctime>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <random>

namespace Kesto::Sample {

using nlohmann::json;

namespace {

constexpr const char* identityId = "us-east-1:00000000-0000-4000-8000-000000000001";
constexpr int credentialSeconds = 3600;

// Gives 24 hexadecimal digits. The generator's range is a multiple of 16, so the remainder favours
// no digit.
std::string randomToken()
{
    std::random_device random;
    std::string token(24, '0');
    for (char& digit : token)
        digit = "0123456789abcdef"[random() % 16];
    return token;
}

std::string textOf(const Request& request, const char* key)
{
    // With exceptions off, bad JSON gives a discarded value that contains no key. Malformed
    // bodies, absent keys and values that are not strings thus all come back as an empty string.
    const json body = json::parse(request.body, nullptr, false);
    return body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
}

/// Empty when `text` is not Base64.
std::string fromBase64(const std::string& text)
{
    std::vector<unsigned char> bytes(text.size());
    const int size =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    // The decoder counts padding as zero bytes: "TWE=" decodes to 3 bytes, of which 2 are data. On
    // failure it returns -1, which max() turns into an empty result.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    return {bytes.begin(), bytes.begin() + std::max(0, size - padding)};
}

Reply cloudReply(const json& body, int status = 200)
{
    return {status, "application/x-amz-json-1.1", body.dump()};
}

Reply cloudError(const char* type)
{
    return cloudReply({{"__type", type}}, 400);
}

} // namespace

AnalyticsServices::AnalyticsServices()
    : accessKey(randomToken())
    , secretKey(randomToken())
    , sessionToken(randomToken())
{
}

Reply AnalyticsServices::answerIdentityPool(const Request& request) const
{
    const std::string operation = request.header("x-amz-target");
    if (operation == "AWSCognitoIdentityService.GetId") {
        if (textOf(request, "IdentityPoolId") != identityPoolId)
            return cloudError("ResourceNotFoundException");
        return cloudReply({{"IdentityId", identityId}});
    }
    if (operation != "AWSCognitoIdentityService.GetCredentialsForIdentity")
        return cloudError("UnknownOperationException");
    if (textOf(request, "IdentityId") != identityId)
        return cloudError("ResourceNotFoundException");
    // The key and token are the same for each call; Expiration alone moves on, to an hour from now
    // in seconds since the epoch.
    const json credentials = {{"AccessKeyId", accessKey}, {"SecretKey", secretKey}, {"SessionToken", sessionToken},
        {"Expiration", double(std::time(nullptr) + credentialSeconds)}};
    return cloudReply({{"IdentityId", identityId}, {"Credentials", credentials}});
}

Reply AnalyticsServices::answerStream(const Request& request)
{
    if (request.header("x-amz-target") != "Kinesis_20131202.PutRecord")
        return cloudError("UnknownOperationException");
    // The slash after the key makes the whole key match, not just the start of a longer one.
    if (!request.header("authorization").starts_with("AWS4-HMAC-SHA256 Credential=" + accessKey + "/")
        || request.header("x-amz-security-token") != sessionToken)
        return cloudError("UnrecognizedClientException");
    std::string data = fromBase64(textOf(request, "Data"));
    if (data.empty() || textOf(request, "StreamName").empty() || textOf(request, "PartitionKey").empty())
        return cloudError("ValidationException");
    // Stored before the reply is built, so the first record gets sequence number 1.
    records.push_back(std::move(data));
    return cloudReply({{"SequenceNumber", std::to_string(records.size())}, {"ShardId", "shardId-000000000000"}});
}

Reply AnalyticsServices::answerSessionService(const Request& request)
{
    const std::string method = request.parameter("method");
    Reply reply{.contentType = "application/json"};
    json body = {{"success", true}, {"userKey", request.parameter("userkey")}};
    if (method == "createSessionData") {
        body["sessionId"] = openSession();
        reply.headers["Set-Cookie"] = "PHPSESSID=" + randomToken() + "; path=/; secure";
    } else if (method != "updateSessionData") {
        body.update({{"success", false}, {"message", "Unknown method"}});
    } else if (!sessions.contains(request.parameter("sessionId"))) {
        // An id that is not known gets a fresh session in the same reply, so the client can carry
        // on without a separate createSessionData call. Failures here still have status 200 and
        // show in `success`.
        body.update({{"success", false}, {"message", "Expired"}, {"newSessionId", openSession()}});
    }
    // The user key is echoed from the request and may hold invalid UTF-8, on which a strict dump
    // would throw.
    reply.body = body.dump(-1, ' ', false, json::error_handler_t::replace);
    return reply;
}

std::string AnalyticsServices::openSession()
{
    return *sessions.insert(randomToken()).first;
}

} // namespace Kesto::Sample
