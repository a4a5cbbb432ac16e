/*
 * Puts records into a Kinesis stream, each as a signed request. A record waits in the backlog
 * until it is at the front. `advance` then makes sure of credentials, `sendFirst` sends it, and
 * `endFirst` removes it, starts the next one and reports the receipt. If no credentials can be
 * fetched, `failAll` ends every waiting record with that error.
 */
#include "host/cloud/HttpCloud.h"

#include "host/cloud/IdentityPool.h"

#include <nlohmann/json.hpp>

#include <deque>

namespace Kesto::Host {

using nlohmann::json;

namespace {

// A short last group is filled up with zero bits and marked with "=": the single byte "M" gives
// "TQ==".
std::string toBase64(std::string_view bytes)
{
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? digits[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

bool isRefusalOfCredentials(const std::string& error)
{
    return error.ends_with("ExpiredTokenException") || error.ends_with("UnrecognizedClientException");
}

/// One request at a time: that keeps the records in order, and a dead service ties up a single connection.
class KinesisClient final : public DataStreamClient {
public:
    KinesisClient(HttpClient& http, const Clock& clock, const Cloud::Account& account)
        : identity(http, clock, account.identityPoolId, account.identityUrl)
        , endpoint(http, "kinesis", identity.region, account.kinesisUrl)
    {
    }

    void putRecord(Record record, Callback<void(const Receipt&)> completion) override
    {
        if (backlog.size() >= longestBacklog)
            return completion({.error = "Too many records are waiting"});
        backlog.push_back({std::move(record), std::move(completion)});
        // A longer backlog already has a record under way, and `endFirst` will get to this one.
        if (backlog.size() == 1)
            advance();
    }

private:
    struct Put {
        Record record;
        Callback<void(const Receipt&)> completion;
    };

    void advance()
    {
        if (backlog.empty())
            return;
        if (identity.hasFreshCredentials())
            return sendFirst();
        // What was just fetched is used even if it looks stale, as it does on a device whose clock is ahead.
        identity.fetchCredentials([this](const std::string& error) { error.empty() ? sendFirst() : failAll(error); });
    }

    void sendFirst()
    {
        const Record& record = backlog.front().record;
        endpoint.call("Kinesis_20131202.PutRecord",
            {{"StreamName", record.streamName}, {"PartitionKey", record.partitionKey}, {"Data", toBase64(record.data)}},
            identity.signatureFor("kinesis"), [this](const std::string& error, const json& reply) {
                endFirst({error, textIn(reply, "SequenceNumber")});
            });
    }

    void endFirst(Receipt receipt)
    {
        if (receipt.error.empty() && receipt.sequenceNumber.empty())
            receipt.error = "The stream sent no sequence number";
        // The refused record fails and is not sent again, but the next one fetches new credentials
        // first.
        if (isRefusalOfCredentials(receipt.error))
            identity.discardCredentials();
        const Put put = std::move(backlog.front());
        backlog.pop_front();
        // This comes before the completion, which may put another record. Into an empty backlog,
        // `putRecord` would start that record itself, and a later `advance` would send it twice.
        advance();
        put.completion(receipt);
    }

    void failAll(const std::string& error)
    {
        // The backlog is emptied first, so a record put by a completion starts afresh.
        for (const Put& put : std::exchange(backlog, {}))
            put.completion({.error = error});
    }

    // Declared before the endpoint, whose construction reads the region from it.
    IdentityPool identity;
    CloudEndpoint endpoint;
    /// The first is under way.
    std::deque<Put> backlog;
};

} // namespace

std::unique_ptr<DataStreamClient> HttpCloud::makeDataStreamClient(const Account& account)
{
    return std::make_unique<KinesisClient>(http, clock, account);
}

} // namespace Kesto::Host
