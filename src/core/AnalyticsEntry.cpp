#include "core/AnalyticsEntry.h"

#include "core/Analytics.h"
#include "kernel/Format.h"
#include "kernel/PrimitiveExtensions.h"
#include "kernel/Timestamp.h"

#include <charconv>

namespace Kesto::Analytics {

namespace {

std::string generalText(double number, int significantDigits)
{
    char text[32];
    return {text, std::to_chars(text, std::end(text), number, std::chars_format::general, significantDigits).ptr};
}

struct ValueWriter {
    std::string operator()(float number) const { return generalText(number, 7); }
    std::string operator()(double number) const { return generalText(number, 15); }
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(DateTime time) const
    {
        return toRoundTripText(std::chrono::floor<Timestamp::duration>(time));
    }
    std::string operator()(const auto& value) const { return toText(value); }
};

} // namespace

std::string Value::toString() const
{
    return std::visit(ValueWriter(), *this);
}

template<typename Key>
void PropertyMap<Key>::set(Key key, Value value)
{
    for (auto& property : *this) {
        if (property.first == key) {
            property.second = std::move(value);
            return;
        }
    }
    this->emplace_back(key, std::move(value));
}

template struct PropertyMap<PName>;
template struct PropertyMap<GName>;
template struct PropertyMap<std::string_view>;

Pooled<Entry> Entry::make(EventName name, PropertyMap<PName> properties, Concern concern)
{
    auto entry = allocatePooled<Entry>();
    entry->name = name;
    entry->startTime = entry->endTime = now();
    entry->concern = concern;
    entry->properties = std::move(properties);
    return entry;
}

double Entry::duration() const
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000>>;
    return static_cast<double>(std::chrono::floor<Ticks>(endTime - startTime).count()) / Ticks::period::den;
}

const Entry::MapForm& Entry::jsonObject() const
{
    if (!mapForm)
        mapForm = buildMapForm();
    return *mapForm;
}

Entry::MapForm Entry::buildMapForm() const
{
    MapForm form{toCustomString(name),
        {{"concern", concern}, {"startTime", startTime}, {"endTime", endTime}, {"duration", duration()}}};
    for (const auto& [key, value] : globals())
        form.properties.set(toCustomString(key), value);
    for (const auto& [key, value] : properties)
        form.properties.set(toCustomString(key), value);
    return form;
}

std::string Entry::toString() const
{
    constexpr std::string_view line = "\t(Analytics) {0}: {1}\n";
    const MapForm& form = jsonObject();
    std::string text = format("{0} ({1})\n", name, secondsString(duration()));
    text += format(line, "EventName", form.eventName);
    for (const auto& [key, value] : form.properties)
        text += format(line, key, value);
    return text;
}

void Entry::prepareForStorage()
{
    *this = {};
}

} // namespace Kesto::Analytics
