// Dates and spans in 64-bit ticks of 100 ns, in universal time from 0001-01-01, with texts that ignore locale.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/result.h"

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace plumerin {

PLUMERIN_ENUM(Weekday, std::uint8_t, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

// A signed length of time. Totals are fractional; components (Days(), Hours(), ...) carry the span's sign.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Exact; throws std::out_of_range past the tick range.
    static TimeSpan FromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                              std::int64_t milliseconds = 0);
    // Rounded to the nearest tick; throws std::out_of_range past the tick range or for NaN.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // Arithmetic throws std::overflow_error rather than wrapping.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    TimeSpan operator*(double factor) const;
    TimeSpan Duration() const { return _ticks < 0 ? -*this : *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]": "1.02:03:04", "00:01:23", "-00:00:01.5000000".
    std::string ToText() const;
    // Reads "[-][d.]hh:mm[:ss[.f...]]" (up to seven fraction digits) and "[-]d" for whole days.
    static Result<TimeSpan> Parse(std::string_view text);

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    std::int64_t _ticks = 0;
};

// A moment in universal time, from 0001-01-01T00:00:00 (the default) to 9999-12-31T23:59:59.9999999.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks from the zero date to 1970-01-01, the Unix epoch.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws std::out_of_range naming the fault for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    // Throws std::out_of_range outside [0, MaxTicks].
    static DateTime FromTicks(std::int64_t ticks);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return FromTicks(MaxTicks); }
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    constexpr std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    Weekday DayOfWeek() const;
    // 1 for the first of January.
    int DayOfYear() const;
    // Midnight of the same day.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    // Whole seconds and milliseconds since 1970, rounded down (towards the past).
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    // Every Add throws std::out_of_range when the result leaves the range.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMilliseconds(double milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }
    // Keeps the time of day; the day is clamped to the end of a shorter month (31 January + 1 month = 28/29 February).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    constexpr auto operator<=>(const DateTime&) const = default;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // ISO 8601 with seven fraction digits that round-trips: "2025-03-07T00:05:09.0000000Z".
    std::string ToIsoText() const;
    // The en-US general text: "3/7/2025 12:05:09 AM".
    std::string ToGeneralText() const;
    // The HTTP date: "Fri, 07 Mar 2025 00:05:09 GMT".
    std::string ToHttpText() const;
    // "yyyy-MM-dd", optionally with "THH:mm[:ss[.f...]]" (or a space for the T) and "Z", "+hh:mm", "+hhmm" or
    // "+hh"; without a zone the text is taken as universal time, with an offset it is moved to universal time.
    static Result<DateTime> ParseIso(std::string_view text);
    // "M/d/yyyy", optionally with " h:mm[:ss] AM|PM" (any case) or a 24-hour " H:mm[:ss]".
    static Result<DateTime> ParseGeneral(std::string_view text);
    // "Fri, 07 Mar 2025 00:05:09 GMT" (or UTC); names in any case; the weekday must match the date.
    static Result<DateTime> ParseHttp(std::string_view text);

private:
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}
    std::int64_t _ticks = 0;
};

// Formatting hooks: ISO text and span text.
inline std::string ToText(DateTime value) { return value.ToIsoText(); }
inline std::string ToText(TimeSpan value) { return value.ToText(); }
// For logs and test messages.
std::ostream& operator<<(std::ostream& stream, TimeSpan span);
std::ostream& operator<<(std::ostream& stream, DateTime date);

}  // namespace plumerin
