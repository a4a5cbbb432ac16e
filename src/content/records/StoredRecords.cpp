/*
 * Converts the stored records to JSON and back. The forEachOf functions list the keys and hand the
 * members to a MemberWriter or a MemberReader, so both directions share one list. toJson writes
 * the general part and then the usage tree through writeUsage; load runs a RecordsReader over the
 * same shape. The saved position is written once, in the root, and the usages below refer to it by
 * id, so the reader walks the tree before it resolves that position. An exception while loading
 * discards the whole result and yields default records.
 */
#include "content/records/StoredRecords.h"

#include "core/UserFile.h"
#include "kernel/KestoException.h"
#include "kernel/VLogger.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Kesto {

namespace {

using Json = nlohmann::json;
using QKContent::TourPosition;

/// Root, institution, location, stop, element and media item make six levels.
constexpr int maximumDepth = 16;
// The root's savedState carries this as $id, and the usages below repeat it as $ref.
constexpr const char* savedStateId = "0";

/// A member that is observable in the live records, and is wrapped in the file.
template<typename Value>
struct Observed {
    // Refers to the member itself, so reading into the wrapper changes the record.
    Value& value;
};
template<typename Value>
Observed(Value&) -> Observed<Value>;

// The record is const when written and mutable when read. The keys are the file format: after a
// rename, the value in an older file counts as absent and the default stays.
void forEachOfGeneral(auto& general, const auto& member)
{
    member("wantsOfflineMode", Observed{general.wantsOfflineMode});
    member("userHasRegistered", Observed{general.userHasRegistered});
    member("userRole", Observed{general.userRole});
    member("totalInteractions", Observed{general.totalInteractions});
    member("CTAActivated", Observed{general.ctaActivated});
    member("sessionCount", Observed{general.sessionCount});
    member("deviceIdentifier", general.deviceIdentifier);
    member("lastInteractionTime", general.lastInteractionTime);
    member("firstLaunch", general.firstLaunch);
}

// Observed decides the shape in the file: a viewCount of 3 becomes {"_value": 3}. Adding or
// removing the wrapper makes existing files unreadable for that member.
void forEachOfUsage(auto& usage, const auto& member)
{
    member("wasVisited", Observed{usage.wasVisited});
    member("viewCount", Observed{usage.viewCount});
    member("wasDownloaded", Observed{usage.wasDownloaded});
    member("languageType", usage.languageType);
    member("lastUpdate", usage.lastUpdate);
    member("type", usage.type);
    member("id", usage.id);
    member("title", usage.title);
    member("timeViewed", usage.timeViewed);
    member("maxContentTime", usage.maxContentTime);
}

void forEachOfPosition(auto& position, const auto& member)
{
    member("institutionId", position.institutionId);
    member("locationId", position.locationId);
    member("stopId", position.stopId);
}

/// Puts members into an object.
struct MemberWriter {
    Json& object;

    // Indexing a null value by key first turns it into an object, so a freshly created entry can
    // be passed in.
    void operator()(const char* key, const auto& value) const { object[key] = write(value); }

    static Json write(const auto& value) { return value; }
    // Stored by name, so enumerators may change their order, but a renamed one is no longer
    // recognised in older files.
    static Json write(const NamedEnum auto& member) { return nameOf(member); }
    static Json write(const Timestamp& moment) { return toRoundTripText(moment); }
    // A missing text becomes null, which the reader skips.
    static Json write(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

    template<typename Value>
    static Json write(const Observed<Value>& member)
    {
        return {{"_value", write(member.value)}};
    }
};

Json writeUsage(const StoredUsage& usage)
{
    // The root gets this reference too, until toJson puts the real object in its place.
    Json object = {{"savedState", {{"$ref", savedStateId}}}, {"children", Json::object()}};
    forEachOfUsage(usage, MemberWriter{object});
    for (const auto& [type, records] : usage.children) {
        // Grouped under the type's name. A group without records is written as [] and comes back
        // as an empty group.
        Json& entries = object["children"][std::string(nameOf(type))] = Json::array();
        for (const StoredUsage& child : records)
            entries.push_back({{"Key", child.id}, {"Value", writeUsage(child)}});
    }
    return object;
}

template<typename Value>
Value required(std::optional<Value> value, const std::string& text)
{
    // An unknown enum name or an unreadable time ends here, and load then gives up the whole file,
    // not just this member.
    if (!value)
        throw KestoException("\"{0}\" is out of place", text);
    return *value;
}

/// Null for a member that is absent or null, and for any member of what is itself null.
const Json& memberOf(const Json& object, const char* key)
{
    // Static, so the reference stays valid and nested lookups can pass through missing levels.
    static const Json none;
    if (object.is_null())
        return none;
    // Throws for a value that is neither null nor an object.
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto member = members.find(key);
    return member == members.end() ? none : member->second;
}

/// Takes members out of an object. An absent one keeps its default; one of the wrong type throws.
struct MemberReader {
    const Json& object;

    // The forwarding reference accepts both a plain member and the temporary Observed made in the
    // lists.
    void operator()(const char* key, auto&& target) const
    {
        if (const Json& value = memberOf(object, key); !value.is_null())
            read(value, target);
    }

    static void read(const Json& value, bool& flag) { flag = value.get<bool>(); }
    static void read(const Json& value, std::optional<std::string>& text) { text = value.get<std::string>(); }

    static void read(const Json& value, Timestamp& moment)
    {
        const auto text = value.get<std::string>();
        moment = required(parseTimestamp(text), text);
    }

    template<NamedEnum Enum>
    static void read(const Json& value, Enum& member)
    {
        const auto name = value.get<std::string>();
        member = required(parseEnum<Enum>(name), name);
    }

    template<typename Number>
    requires std::is_arithmetic_v<Number>
    static void read(const Json& value, Number& number)
    {
        const auto wide = value.get<double>();
        // Tested before the cast, since converting a value out of range is undefined. A fraction
        // is cut off: 2.7 read into an integer gives 2.
        if (wide < std::numeric_limits<Number>::lowest() || wide > std::numeric_limits<Number>::max())
            throw KestoException("{0} is out of range", wide);
        number = static_cast<Number>(wide);
    }

    template<typename Value>
    static void read(const Json& wrapper, Observed<Value>& member)
    {
        // A wrapper without _value leaves the default.
        MemberReader{wrapper}("_value", member.value);
    }
};

class RecordsReader {
public:
    StoredRecords read(const Json& file)
    {
        StoredRecords records;
        forEachOfGeneral(records.general, MemberReader{memberOf(file, "general")});
        const Json& root = memberOf(memberOf(file, "content"), "usage");
        // Must come before the position is resolved, because this walk collects the objects that a
        // $ref can name.
        readUsage(root, records.usage, 1);
        forEachOfPosition(records.savedState, MemberReader{resolved(memberOf(root, "savedState"))});
        return records;
    }

private:
    void readUsage(const Json& object, StoredUsage& usage, int depth)
    {
        // The root has depth 1 and its children 2, so a 17th level throws before it is read or
        // descended into.
        if (depth > maximumDepth)
            throw KestoException("the records are nested too deeply");
        forEachOfUsage(usage, MemberReader{object});

        const Json& savedState = memberOf(object, "savedState");
        // The map points into the document, which must outlive this reader's work. Of two objects
        // with the same id, the first is kept.
        if (const Json& id = memberOf(savedState, "$id"); !id.is_null())
            sharedObjects.emplace(id.get<std::string>(), &savedState);

        if (const Json& children = memberOf(object, "children"); !children.is_null()) {
            for (const auto& [name, entries] : children.get_ref<const Json::object_t&>())
                readChildren(entries, usage.children[required(parseEnum<UsageType>(name), name)], depth + 1);
        }
    }

    void readChildren(const Json& entries, std::vector<StoredUsage>& records, int depth)
    {
        for (const Json& entry : entries.get_ref<const Json::array_t&>()) {
            StoredUsage& child = records.emplace_back();
            // The reference to the child holds during the recursion, which adds to the child's own
            // lists and not to this one.
            readUsage(entry.at("Value"), child, depth);
            // Read last, so Key decides: with Key 7 and an id of 5 inside Value, the child gets 7.
            MemberReader::read(entry.at("Key"), child.id);
        }
    }

    const Json& resolved(const Json& object) const
    {
        const Json& reference = memberOf(object, "$ref");
        // A null passes through as well, so a root without savedState leaves the default position.
        if (reference.is_null())
            return object;
        const auto shared = sharedObjects.find(reference.get<std::string>());
        if (shared == sharedObjects.end())
            throw KestoException("no object has the id {0}", reference.get<std::string>());
        return *shared->second;
    }

    std::map<std::string, const Json*> sharedObjects;
};

} // namespace

StoredRecords StoredRecords::load(const std::string& path)
{
    try {
        // Returns the complete records or none: what was read before an exception is lost with the
        // reader's local copy.
        return RecordsReader().read(UserFile::load(path));
    } catch (const std::exception& error) {
        VLogger::error(LogCategory::storage, "Exception parsing user records: {0}", error);
        UserFile::moveAside(path);
        return {};
    }
}

std::string StoredRecords::toJson(bool isIndented) const
{
    Json file;
    forEachOfGeneral(general, MemberWriter{file["general"]});
    Json& root = file["content"]["usage"] = writeUsage(usage);
    // Has to follow writeUsage, whose $ref it replaces; the position's members then join the $id
    // in this object.
    Json& sharedState = root["savedState"] = {{"$id", savedStateId}};
    forEachOfPosition(savedState, MemberWriter{sharedState});
    // The user's role comes from a web page, and bytes that are not UTF-8 must not make every save fail.
    return file.dump(isIndented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Kesto
