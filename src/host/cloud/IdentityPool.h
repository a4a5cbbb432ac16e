#pragma once

#include "host/cloud/CloudEndpoint.h"

namespace Kesto {
class Clock;
}

namespace Kesto::Host {

/// The short-lived credentials of one guest of a Cognito identity pool.
class IdentityPool {
public:
    /// `error` is empty once there are credentials.
    using Handler = std::function<void(const std::string& error)>;

    IdentityPool(HttpClient&, const Clock&, std::string poolId, const std::string& url);

    /// False from a few minutes before they expire.
    bool hasFreshCredentials() const;
    /// One at a time.
    void fetchCredentials(Handler);
    void discardCredentials() { expiration = 0; }

    HttpClient::Signature signatureFor(std::string service) const;

    const std::string poolId;
    const std::string region;

private:
    void fetchIdentity(Handler);
    bool adoptCredentials(const nlohmann::json& reply);

    const Clock& clock;
    CloudEndpoint endpoint;
    std::string identityId;
    HttpClient::Signature credentials;
    /// Seconds since 1970.
    double expiration = 0;
};

} // namespace Kesto::Host
