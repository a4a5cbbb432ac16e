/*
 * Obtains temporary credentials in two unsigned calls: one for an identity in the pool, and one
 * for that identity's credentials. The identity is kept, so later renewals need only the second
 * call. `signatureFor` then combines the credentials with the region and a service name for
 * signing a request.
 */
#include "host/cloud/IdentityPool.h"

#include "engine/ports/Clock.h"

#include <nlohmann/json.hpp>

namespace Kesto::Host {

using nlohmann::json;

namespace {

constexpr double renewalSeconds = 300;

} // namespace

// The region is the part of the pool's id before the colon: "eu-west-1:abc" gives "eu-west-1".
IdentityPool::IdentityPool(HttpClient& http, const Clock& clock, std::string id, const std::string& url)
    : poolId(std::move(id))
    , region(poolId.substr(0, poolId.find(':')))
    , clock(clock)
    , endpoint(http, "cognito-identity", region, url)
{
}

bool IdentityPool::hasFreshCredentials() const
{
    // With an expiration of 10000, credentials count as fresh until 9700. An expiration of 0 marks
    // them as missing or discarded.
    return std::chrono::duration<double>(clock.wallTime().time_since_epoch()).count() < expiration - renewalSeconds;
}

void IdentityPool::fetchCredentials(Handler done)
{
    if (identityId.empty())
        return fetchIdentity(std::move(done));
    endpoint.call("AWSCognitoIdentityService.GetCredentialsForIdentity", {{"IdentityId", identityId}}, std::nullopt,
        [this, done](const std::string& error, const json& reply) {
            // A pool that has refused this identity will go on refusing it.
            if (error.ends_with("ResourceNotFoundException") || error.ends_with("NotAuthorizedException"))
                identityId.clear();
            // After a success `error` is empty, and passing it on reports just that. The reply is
            // adopted only if there was no error.
            done(!error.empty() || adoptCredentials(reply) ? error : "The identity pool sent no credentials");
        });
}

HttpClient::Signature IdentityPool::signatureFor(std::string service) const
{
    HttpClient::Signature signature = credentials;
    signature.region = region;
    signature.service = std::move(service);
    return signature;
}

void IdentityPool::fetchIdentity(Handler done)
{
    endpoint.call("AWSCognitoIdentityService.GetId", {{"IdentityPoolId", poolId}}, std::nullopt,
        [this, done](const std::string& error, const json& reply) {
            if (!error.empty())
                return done(error);
            identityId = textIn(reply, "IdentityId");
            if (identityId.empty())
                return done("The identity pool sent no identity");
            // The identity is set by now, so this goes straight to the credentials and cannot come
            // back here.
            fetchCredentials(done);
        });
}

bool IdentityPool::adoptCredentials(const json& reply)
{
    const auto given = reply.find("Credentials");
    if (given == reply.end() || !given->contains("Expiration") || !given->at("Expiration").is_number())
        return false;
    // Incomplete credentials replace the old ones too, but the expiration of 0 keeps them from
    // counting as fresh.
    credentials = {.accessKeyId = textIn(*given, "AccessKeyId"),
        .secretKey = textIn(*given, "SecretKey"),
        .sessionToken = textIn(*given, "SessionToken")};
    const bool isWhole = !credentials.accessKeyId.empty() && !credentials.secretKey.empty();
    expiration = isWhole ? given->at("Expiration").get<double>() : 0;
    return isWhole;
}

} // namespace Kesto::Host
