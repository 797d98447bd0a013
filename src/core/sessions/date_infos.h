// The shared date, time-of-day and span records, and the six-character ids of new players.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/random.h"
#include "engine/base/record.h"

#include <cstddef>
#include <optional>
#include <string>

namespace plumerin {

struct SimplifiedDateInfo {
    int Day = 0;
    int Month = 0;
    int Year = 0;
    SimplifiedDateInfo() = default;
    SimplifiedDateInfo(int day, int month, int year) : Day(day), Month(month), Year(year) {}
    bool operator==(const SimplifiedDateInfo&) const = default;
    PLUMERIN_RECORD(SimplifiedDateInfo, Day, Month, Year)
};

struct TimeOfDayInfo {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    int Milliseconds = 0;
    TimeOfDayInfo() = default;
    TimeOfDayInfo(int hours, int minutes, int seconds, int milliseconds)
        : Hours(hours), Minutes(minutes), Seconds(seconds), Milliseconds(milliseconds) {}
    bool operator==(const TimeOfDayInfo&) const = default;
    PLUMERIN_RECORD(TimeOfDayInfo, Hours, Minutes, Seconds, Milliseconds)
};

// A missing date (a null in a file) equals nothing, not even another missing date.
bool SameDate(const std::optional<SimplifiedDateInfo>& a, const std::optional<SimplifiedDateInfo>& b);
bool SameTimeOfDay(const std::optional<TimeOfDayInfo>& a, const std::optional<TimeOfDayInfo>& b);

// A span as settings hold it; values past their usual range carry over (24 hours is a day).
struct SerializableTimeSpan {
    int _days = 0;
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
    int _milliseconds = 0;
    SerializableTimeSpan() = default;
    SerializableTimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
        : _days(days), _hours(hours), _minutes(minutes), _seconds(seconds), _milliseconds(milliseconds) {}
    TimeSpan Span() const { return TimeSpan::FromParts(_days, _hours, _minutes, _seconds, _milliseconds); }
};

// Keys "days" to "milliseconds" in any case.
void WriteJson(JsonWriter& writer, const SerializableTimeSpan& span);
void ReadJson(const JsonReader& reader, SerializableTimeSpan& span);

// The calendar day and the time of day of a moment, taken as they are (no zone).
SimplifiedDateInfo ToSimplifiedDateInfo(DateTime moment);
TimeOfDayInfo ToSimplifiedTimeOfDayInfo(DateTime moment);

namespace NumberGenerators {
// `charCount` characters drawn uniformly from lower-case letters and digits; empty for 0 or less.
std::string RandomIDGenerator(Random& random, int charCount = 6);
}  // namespace NumberGenerators

}  // namespace plumerin

template <>
struct std::hash<plumerin::SimplifiedDateInfo> {
    std::size_t operator()(const plumerin::SimplifiedDateInfo& date) const noexcept {
        return std::hash<long long>{}((static_cast<long long>(date.Year) * 13 + date.Month) * 32 + date.Day);
    }
};
