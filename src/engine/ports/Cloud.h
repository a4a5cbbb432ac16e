#pragma once

#include "engine/Owner.h"

#include <string>

namespace Kesto {

/// A client of Amazon Kinesis that signs in through an Amazon Cognito identity pool, with no login. Main thread.
/// Records go out in the order they were put, each tried once. Destroying the client drops those not yet sent.
class DataStreamClient {
public:
    struct Record {
        std::string streamName;
        std::string partitionKey;
        std::string data;
    };

    struct Receipt {
        /// Empty when the record was put. It never holds credentials, so it may be logged.
        std::string error;
        std::string sequenceNumber;
    };

    /// A record that finds this many waiting is refused at once, from within `putRecord`.
    static constexpr std::size_t longestBacklog = 1000;

    virtual ~DataStreamClient() = default;

    virtual void putRecord(Record, Callback<void(const Receipt&)> completion) = 0;
};

/// The way to the cloud's services. Main thread.
class Cloud {
public:
    struct Account {
        /// The region, a colon and a GUID.
        std::string identityPoolId;
        /// Each is empty for the public endpoint of the pool's region.
        std::string identityUrl;
        std::string kinesisUrl;
    };

    virtual ~Cloud() = default;

    /// Makes no call before the first record. The client must not outlive the host.
    virtual std::unique_ptr<DataStreamClient> makeDataStreamClient(const Account&) = 0;
};

} // namespace Kesto
