#pragma once

#include "server/Exchange.h"

#include <set>
#include <vector>

namespace Kesto::Sample {

/// The far ends of the app's analytics: an identity pool, a data stream and the session service. The stream takes
/// only the pool's key and token, but does not check signatures.
class AnalyticsServices {
public:
    static constexpr const char* identityPoolId = "us-east-1:00000000-0000-4000-8000-000000000000";

    AnalyticsServices();

    Reply answerIdentityPool(const Request&) const;
    Reply answerStream(const Request&);
    Reply answerSessionService(const Request&);

    std::vector<std::string> records;

private:
    std::string openSession();

    std::string accessKey;
    std::string secretKey;
    std::string sessionToken;
    std::set<std::string> sessions;
};

} // namespace Kesto::Sample
