/*
 * Turns each analytics record into JSON text and puts it into a Kinesis data stream. The
 * constructor decides once whether there is a client; without one, post does nothing. The outcome
 * of a put arrives later in a callback, which only logs it.
 */
#include "analytics/KinesisAnalyticsProvider.h"

#include "core/AnalyticsEntry.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "kernel/VLogger.h"

#include <nlohmann/json.hpp>

namespace Kesto::Analytics {

namespace {

std::string jsonString(std::string_view text)
{
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw on them.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Every value is a string, and the only blanks are those around the colons.
std::string streamRecordText(const Entry::MapForm& form)
{
    std::string text = "{\"event\" : " + jsonString(form.eventName) + ",\"properties\" : {";
    for (const auto& [key, value] : form.properties)
        text += jsonString(key) + " : " + jsonString(value.toString()) + ",";
    text.back() = '}';
    return text + '}';
}

void logReceipt(const DataStreamClient::Receipt& receipt, const std::string& text)
{
    // A receipt with an error has this one log line and skips the success messages.
    if (!receipt.error.empty())
        return VLogger::error(LogCategory::analytics, "Kinesis Exception : {0}", receipt.error);
    VLogger::info(LogCategory::analytics, "Kinesis : Successfully put record with sequence number '{0}'.",
        receipt.sequenceNumber);
    VLogger::info(LogCategory::analytics, "Kinesis Posted : '{0}'.", text);
}

} // namespace

KinesisAnalyticsProvider::KinesisAnalyticsProvider(std::string streamName)
    : streamName(std::move(streamName))
{
    const Configuration::Deployment& deployment = core().config.deployment;
    // Returning here leaves the client null, which post takes as the sign to drop records.
    if (deployment.identityPoolId.empty()) {
        VLogger::info(LogCategory::analytics, "No identity pool is set: no records go to the data stream.");
        return;
    }
    client = engine().ports.cloud->makeDataStreamClient(
        {deployment.identityPoolId, deployment.identityUrl, deployment.kinesisUrl});
}

void KinesisAnalyticsProvider::post(const Entry& entry)
{
    // Checked first, so that no text is built for a record that goes nowhere.
    if (!client)
        return;
    const std::string text = streamRecordText(entry.jsonObject());
    // The callback holds its own copy of the text, because the entry goes back to its pool after
    // post. All records share one partition key, so Kinesis puts them on the same shard.
    client->putRecord({streamName, "partitionKey", text},
        {*this, [text](const DataStreamClient::Receipt& receipt) { logReceipt(receipt, text); }});
}

} // namespace Kesto::Analytics
