/*
 * Compares and converts the date and time records, stores a span as a JSON object and draws random
 * ids. The span's writer and reader walk the same pair of arrays, SpanKeys and SpanFields, so a
 * part is written and read under one name.
 */
#include "core/sessions/date_infos.h"

#include "engine/base/text.h"

#include <array>
#include <string_view>

namespace plumerin {
namespace {

// The order must match SpanFields, since position alone pairs a name with its member.
constexpr std::array<std::string_view, 5> SpanKeys{"days", "hours", "minutes", "seconds", "milliseconds"};

std::array<int*, 5> SpanFields(SerializableTimeSpan& span) {
    return {&span._days, &span._hours, &span._minutes, &span._seconds, &span._milliseconds};
}

}  // namespace

bool SameDate(const std::optional<SimplifiedDateInfo>& a, const std::optional<SimplifiedDateInfo>& b) {
    // A plain == would call two empty optionals equal, so both are tested for a value first.
    return a && b && *a == *b;
}

bool SameTimeOfDay(const std::optional<TimeOfDayInfo>& a, const std::optional<TimeOfDayInfo>& b) {
    return a && b && *a == *b;
}

void WriteJson(JsonWriter& writer, const SerializableTimeSpan& span) {
    // SpanFields hands out mutable pointers, which a const span cannot give.
    auto copy = span;
    const auto fields = SpanFields(copy);
    writer.BeginObject();
    for (std::size_t i = 0; i < SpanKeys.size(); ++i) {
        writer.Key(SpanKeys[i]);
        writer.Int(*fields[i]);
    }
    writer.EndObject();
}

void ReadJson(const JsonReader& reader, SerializableTimeSpan& span) {
    // A part the object leaves out is 0, whatever the span held before.
    span = {};
    const auto fields = SpanFields(span);
    // A key that matches no name is passed over. {"Hours": 36} sets _hours to 36 and leaves the
    // rest 0; Span() then makes it a day and a half.
    reader.ForEachMember([&](std::string_view key, const JsonReader& member) {
        for (std::size_t i = 0; i < SpanKeys.size(); ++i)
            if (EqualsIgnoreCase(key, SpanKeys[i])) *fields[i] = static_cast<int>(member.Int());
    });
}

SimplifiedDateInfo ToSimplifiedDateInfo(DateTime moment) { return {moment.Day(), moment.Month(), moment.Year()}; }

TimeOfDayInfo ToSimplifiedTimeOfDayInfo(DateTime moment) {
    return {moment.Hour(), moment.Minute(), moment.Second(), moment.Millisecond()};
}

std::string NumberGenerators::RandomIDGenerator(Random& random, int charCount) {
    constexpr std::string_view Characters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    for (int i = 0; i < charCount; ++i)
        id.push_back(Characters[static_cast<std::size_t>(random.NextInt(0, static_cast<int>(Characters.size())))]);
    return id;
}

}  // namespace plumerin
