/*
 * Turns calendar dates and lengths of time into 64-bit tick counts and back, with tick 0 at
 * midnight on 1 January of year 1. Parsing has two stages: a Scanner takes the text apart piece by
 * piece and remembers any failure, then the pieces are checked for range and added up. Bad text
 * comes back as a Failure, while constructors, factories and arithmetic throw. A DateTime stays
 * between 0 and MaxTicks, and the calendar getters rely on that.
 */
#include "engine/base/date_time.h"

#include "engine/base/text.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace plumerin {
namespace {

// Sunday comes first so that an index here equals the Weekday number; ToHttpText and ParseHttp
// both convert on that basis.
constexpr std::array<std::string_view, 7> DayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Whole days in the longest span: 2^63 ticks at 864,000,000,000 a day come to 10,675,199 and a
// fraction.
constexpr std::int64_t MaxDays = 10'675'199;

std::chrono::sys_days ZeroDate() { return std::chrono::year{1} / std::chrono::January / 1; }

// Days since the zero date: 1 January of year 1 is 0, and 1 January 1970 is 719,162. The date must
// already be valid, as nothing is checked here.
std::int64_t DayNumber(int year, int month, int day) {
    const std::chrono::sys_days date = std::chrono::year{year} / month / day;
    return (date - ZeroDate()).count();
}

// The division drops the time of day. It rounds towards zero, which gives the right day only
// because a DateTime's ticks are never negative.
std::chrono::year_month_day CivilDate(std::int64_t ticks) {
    return std::chrono::year_month_day{ZeroDate() + std::chrono::days{ticks / TimeSpan::TicksPerDay}};
}

// Rounds to the nearest tick, halves away from zero: 1.5 seconds become 15,000,000 ticks. The
// range test is written as a negated "inside" test so that NaN, which fails every comparison,
// throws too instead of reaching the cast.
TimeSpan SpanFromDouble(double value, std::int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 itself does not fit, so the upper bound is exclusive.
    if (!(ticks >= -0x1p63 && ticks < 0x1p63))
        throw std::out_of_range("time span out of range: " + DoubleText(value) + " units of " +
                                std::to_string(ticksPerUnit) + " ticks");
    return TimeSpan::FromTicks(static_cast<std::int64_t>(ticks));
}

// Reads fixed formats one piece at a time; any piece that does not match leaves the scanner failed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(TrimAscii(text)) {}

    // Looks at the position alone, so a failed scanner can be at its end; callers test Ok as well.
    bool AtEnd() const { return _position == _text.size(); }
    bool Ok() const { return !_failed; }
    // False after a failure, which makes Skip refuse and Expect fail again. That is why a long
    // chain of reads needs only one check at the end.
    bool Peek(char c) const { return !_failed && _position < _text.size() && _text[_position] == c; }

    // Takes c when it comes next; says whether it did.
    bool Skip(char c) {
        if (!Peek(c)) return false;
        ++_position;
        return true;
    }
    Scanner& Expect(char c) {
        if (!Skip(c)) _failed = true;
        return *this;
    }
    void Fail() { _failed = true; }
    // Between minDigits and maxDigits decimal digits.
    Scanner& Number(int& value, int minDigits, int maxDigits) {
        // Takes as many digits as it may, up to maxDigits, and leaves the rest: with a limit of 2,
        // "123" gives 12 and the 3 fails whatever comes next. On failure `value` keeps what it
        // had. The largest limit used is 8, which fits an int.
        const auto digits = DigitsAhead(maxDigits);
        if (_failed || digits < static_cast<std::size_t>(minDigits)) {
            _failed = true;
            return *this;
        }
        value = 0;
        for (std::size_t i = 0; i < digits; ++i) value = value * 10 + (_text[_position++] - '0');
        return *this;
    }
    // One of the names, in any case; `index` is its position in the list.
    template <std::size_t Count>
    Scanner& Name(const std::array<std::string_view, Count>& names, int& index) {
        for (std::size_t i = 0; !_failed && i < Count; ++i) {
            if (EqualsIgnoreCase(_text.substr(_position, names[i].size()), names[i])) {
                _position += names[i].size();
                index = static_cast<int>(i);
                return *this;
            }
        }
        _failed = true;
        return *this;
    }
    // Seven fraction digits as ticks; further digits are read and dropped.
    Scanner& Fraction(std::int64_t& ticks) {
        const auto digits = DigitsAhead(_text.size());
        if (_failed || digits == 0) {
            _failed = true;
            return *this;
        }
        ticks = 0;
        // Short fractions are padded with zeros: "5" gives 5,000,000 ticks, half a second, and
        // "12345678" gives 1,234,567. All digits are then stepped over, so the dropped ones do not
        // count as trailing text.
        for (std::size_t i = 0; i < 7; ++i) ticks = ticks * 10 + (i < digits ? _text[_position + i] - '0' : 0);
        _position += digits;
        return *this;
    }

private:
    std::size_t DigitsAhead(std::size_t most) const {
        std::size_t count = 0;
        while (_position + count < _text.size() && count < most && _text[_position + count] >= '0' &&
               _text[_position + count] <= '9')
            ++count;
        return count;
    }

    // A view, so the text being parsed must outlive the scanner.
    std::string_view _text;
    std::size_t _position = 0;
    bool _failed = false;
};

struct CivilDay {
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

// A time of day in parts; those a format leaves out stay 0. Fraction is in ticks, below one
// second.
struct Clock {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    std::int64_t Fraction = 0;
};

// "H:mm[:ss]" or "HH:mm[:ss]".
void ReadClock(Scanner& scan, Clock& clock, int hourDigits) {
    // hourDigits is the fewest digits allowed for the hour: 2 refuses "9:30", 1 accepts it.
    scan.Number(clock.Hour, hourDigits, 2).Expect(':').Number(clock.Minute, 2, 2);
    if (scan.Skip(':')) scan.Number(clock.Second, 2, 2);
}

// The month is tested before DaysInMonth is called, because that throws for a month outside 1 to
// 12.
bool ValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

// Minutes and seconds have no lower bound here, since scanned digits cannot be negative; the
// DateTime constructor tests for that itself. "24:00" and a leap second of 60 are both refused.
bool ValidClock(const Clock& clock) {
    return clock.Hour >= 0 && clock.Hour <= 23 && clock.Minute <= 59 && clock.Second <= 59;
}

std::int64_t ClockTicks(const Clock& clock) {
    return clock.Hour * TimeSpan::TicksPerHour + clock.Minute * TimeSpan::TicksPerMinute +
           clock.Second * TimeSpan::TicksPerSecond + clock.Fraction;
}

// The last step for the date parsers. The offset is taken away to reach universal time, so 01:00
// on 1 January 2024 at +02:00 becomes 23:00 on 31 December 2023.
Result<DateTime> Compose(std::string_view text, CivilDay date, const Clock& clock, std::int64_t offsetTicks) {
    if (!ValidDate(date.Year, date.Month, date.Day) || !ValidClock(clock))
        return Failure{"\"" + std::string(text) + "\" names a date or time that does not exist"};
    const auto ticks =
        DayNumber(date.Year, date.Month, date.Day) * TimeSpan::TicksPerDay + ClockTicks(clock) - offsetTicks;
    // A valid local date can still leave the range once its offset is applied, such as 00:00 on 1
    // January of year 1 at +01:00. Testing here returns a Failure where FromTicks would throw.
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        return Failure{"\"" + std::string(text) + "\" is outside years 1 to 9999 in universal time"};
    return DateTime::FromTicks(ticks);
}

Failure NotA(std::string_view what, std::string_view text, std::string_view shape) {
    return Failure{"\"" + std::string(text) + "\" is not " + std::string(what) + " (" + std::string(shape) + ")"};
}

// "Z", "+hh:mm", "+hhmm" or "+hh", or nothing; the ticks to take away to reach universal time.
std::int64_t ReadZone(Scanner& scan) {
    if (scan.Skip('Z') || scan.Skip('z') || scan.AtEnd()) return 0;
    // A character that is neither sign fails the scanner; the 0 is then of no matter, because the
    // caller checks Ok before using the result.
    const int sign = scan.Skip('-') ? -1 : (scan.Expect('+').Ok() ? 1 : 0);
    int hours = 0;
    int minutes = 0;
    scan.Number(hours, 2, 2);
    // After the hours, a colon or any text left over must be followed by two minute digits, so
    // "+05", "+0530" and "+05:30" pass and "+05:" fails.
    if (scan.Skip(':') || !scan.AtEnd()) scan.Number(minutes, 2, 2);
    if (hours > 23 || minutes > 59) scan.Fail();
    return sign * (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
}

}  // namespace

// Parts may be negative or larger than their unit: 1 day and -1 hours make 23 hours.
TimeSpan TimeSpan::FromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                             std::int64_t milliseconds) {
    std::int64_t ticks = 0;
    bool overflow = false;
    for (const auto [count, unit] :
         {std::pair{days, TicksPerDay}, std::pair{hours, TicksPerHour}, std::pair{minutes, TicksPerMinute},
          std::pair{seconds, TicksPerSecond}, std::pair{milliseconds, TicksPerMillisecond}}) {
        std::int64_t part = 0;
        // Once one step overflows, the rest are skipped and `ticks` is no longer meaningful, so
        // the throw below must come before it is used.
        overflow =
            overflow || __builtin_mul_overflow(count, unit, &part) || __builtin_add_overflow(ticks, part, &ticks);
    }
    if (overflow) throw std::out_of_range("time span out of range");
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::FromDays(double days) { return SpanFromDouble(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanFromDouble(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanFromDouble(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanFromDouble(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return SpanFromDouble(milliseconds, TicksPerMillisecond); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &ticks)) throw std::overflow_error("time span overflow");
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t ticks = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &ticks)) throw std::overflow_error("time span overflow");
    return TimeSpan(ticks);
}

// Subtracting from zero brings the overflow check along: the most negative span has no positive
// twin and throws.
TimeSpan TimeSpan::operator-() const { return TimeSpan() - *this; }

// Works in double, so a span beyond 2^53 ticks, about 28 years, is first rounded to what a double
// can hold.
TimeSpan TimeSpan::operator*(double factor) const { return SpanFromDouble(static_cast<double>(_ticks) * factor, 1); }

std::string TimeSpan::ToText() const {
    // Unsigned, so that the most negative span has a magnitude too.
    const auto magnitude = _ticks < 0 ? 0 - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    const auto perDay = static_cast<std::uint64_t>(TicksPerDay);
    const auto days = magnitude / perDay;
    const auto rest = magnitude % perDay;
    auto text = fmt::format("{}{}{:02}:{:02}:{:02}", _ticks < 0 ? "-" : "", days > 0 ? fmt::format("{}.", days) : "",
                            rest / TicksPerHour, rest / TicksPerMinute % 60, rest / TicksPerSecond % 60);
    if (const auto fraction = rest % TicksPerSecond; fraction != 0) text += fmt::format(".{:07}", fraction);
    return text;
}

Result<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scan(text);
    const bool negative = scan.Skip('-');
    int first = 0;
    // The first number is days or hours; what follows decides. "5" is five days, "5:00" five
    // hours, and "5.06:00" five days and six hours.
    scan.Number(first, 1, 8);
    std::int64_t days = 0;
    Clock clock;
    if (scan.Ok() && scan.AtEnd()) {
        days = first;
    } else {
        if (scan.Skip('.')) {
            days = first;
            scan.Number(clock.Hour, 1, 2);
        } else {
            clock.Hour = first;
        }
        scan.Expect(':').Number(clock.Minute, 1, 2);
        if (scan.Skip(':')) scan.Number(clock.Second, 1, 2);
        if (scan.Skip('.')) scan.Fraction(clock.Fraction);
    }
    constexpr std::string_view shape = "[-][d.]hh:mm[:ss[.fffffff]] or [-]d";
    // Hours stop at 23 even without a day part, so "24:00" is refused and one day is written "1"
    // or "1.00:00".
    if (!scan.Ok() || !scan.AtEnd() || !ValidClock(clock)) return NotA("a time span", text, shape);
    // Unsigned, so that the most negative span can be read too.
    const auto magnitude =
        static_cast<std::uint64_t>(days) * TicksPerDay + static_cast<std::uint64_t>(ClockTicks(clock));
    // Negative spans reach one tick further than positive ones: 2^63 against 2^63 - 1.
    const auto limit = static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0);
    // The day test is needed beside the magnitude test: eight digits allow 99,999,999 days, whose
    // ticks wrap around even in 64 unsigned bits and could land below the limit.
    if (days > MaxDays || magnitude > limit)
        return Failure{"\"" + std::string(text) + "\" is longer than a time span can hold"};
    return TimeSpan(static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const Clock clock{hour, minute, second, std::int64_t{millisecond} * TimeSpan::TicksPerMillisecond};
    // The whole date and time are tested before any ticks are computed, since DayNumber accepts
    // whatever it is given.
    if (!ValidDate(year, month, day) || !ValidClock(clock) || hour < 0 || minute < 0 || second < 0 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range(fmt::format("no such date and time: {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", year,
                                            month, day, hour, minute, second, millisecond));
    _ticks = DayNumber(year, month, day) * TimeSpan::TicksPerDay + ClockTicks(clock);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("date out of range: " + std::to_string(ticks) + " ticks");
    return DateTime(ticks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr auto low = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr auto high = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // The bounds are in seconds and tested first, so the multiplication below cannot overflow.
    if (seconds < low || seconds > high)
        throw std::out_of_range("date out of range: Unix time " + std::to_string(seconds));
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr auto low = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr auto high = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < low || milliseconds > high)
        throw std::out_of_range("date out of range: Unix time " + std::to_string(milliseconds) + " ms");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond);
}

int DateTime::Year() const { return static_cast<int>(CivilDate(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).day())); }

// The zero date was a Monday.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }

// 1 January is day 1, so 1 February is 31 days on and gives 32.
int DateTime::DayOfYear() const {
    return static_cast<int>(_ticks / TimeSpan::TicksPerDay - DayNumber(Year(), 1, 1)) + 1;
}

std::int64_t DateTime::ToUnixSeconds() const {
    const auto ticks = _ticks - UnixEpochTicks;
    // Division rounds towards zero, but times before 1970 must round down: one tick before the
    // epoch has quotient 0 and a negative remainder, and gives -1. Without this it would share
    // second 0 with the epoch.
    return ticks / TimeSpan::TicksPerSecond - (ticks % TimeSpan::TicksPerSecond < 0 ? 1 : 0);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    const auto ticks = _ticks - UnixEpochTicks;
    return ticks / TimeSpan::TicksPerMillisecond - (ticks % TimeSpan::TicksPerMillisecond < 0 ? 1 : 0);
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t result = 0;
    // The sum is tested for overflow first, then for the range of a DateTime, so even the longest
    // span throws rather than wraps. The object itself is unchanged, which lets the message print
    // the starting date.
    if (__builtin_add_overflow(_ticks, ticks, &result) || result < 0 || result > MaxTicks)
        throw std::out_of_range("date out of range: " + ToIsoText() + " + " + TimeSpan::FromTicks(ticks).ToText());
    return DateTime(result);
}

DateTime DateTime::AddMonths(int months) const {
    const auto date = CivilDate(_ticks);
    // Months counted from year 0, with January as 0, so that year and month fall out of one
    // division. One month after January 2024 is 2024 * 12 + 0 + 1 = 24,289, which splits into year
    // 2024 and remainder 1, February.
    const auto total =
        std::int64_t{static_cast<int>(date.year())} * 12 + static_cast<unsigned>(date.month()) - 1 + months;
    const auto year = total / 12;
    const auto month = static_cast<int>(total % 12) + 1;
    // Below 12 lies year 0 or earlier. Negative totals stop here too, before their remainder could
    // be used as a month.
    if (total < 12 || year > 9999)
        throw std::out_of_range("date out of range: " + ToIsoText() + " + " + std::to_string(months) + " months");
    // A day the target month lacks becomes its last day: 31 January 2024 plus one month is 29
    // February. Adding one month twice can therefore differ from adding two at once.
    const auto day =
        std::min(static_cast<int>(static_cast<unsigned>(date.day())), DaysInMonth(static_cast<int>(year), month));
    return DateTime(DayNumber(static_cast<int>(year), month, day) * TimeSpan::TicksPerDay + TimeOfDay().Ticks());
}

bool DateTime::IsLeapYear(int year) { return std::chrono::year{year}.is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("no such month: " + std::to_string(month));
    const std::chrono::year_month_day_last last{std::chrono::year{year},
                                                std::chrono::month_day_last{std::chrono::month(month)}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

// Keeps all seven fraction digits, so ParseIso gives back the same tick.
std::string DateTime::ToIsoText() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       _ticks % TimeSpan::TicksPerSecond);
}

std::string DateTime::ToGeneralText() const {
    // The 12-hour clock has no 0: midnight and noon both show 12, and 13:05 shows 1:05 PM.
    const int hour = Hour() % 12 == 0 ? 12 : Hour() % 12;
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", Month(), Day(), Year(), hour, Minute(), Second(),
                       Hour() < 12 ? "AM" : "PM");
}

// Drops whatever is below a second, so parsing the text back can give a slightly earlier moment.
// The names come from the fixed tables and do not depend on the locale.
std::string DateTime::ToHttpText() const {
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", DayNames[static_cast<std::size_t>(DayOfWeek())],
                       Day(), MonthNames[static_cast<std::size_t>(Month() - 1)], Year(), Hour(), Minute(), Second());
}

Result<DateTime> DateTime::ParseIso(std::string_view text) {
    Scanner scan(text);
    CivilDay date;
    scan.Number(date.Year, 4, 4).Expect('-').Number(date.Month, 2, 2).Expect('-').Number(date.Day, 2, 2);
    Clock clock;
    std::int64_t offset = 0;
    // The time is optional: a bare date means midnight in universal time, as does a time without a
    // zone count as universal.
    if (scan.Skip('T') || scan.Skip('t') || scan.Skip(' ')) {
        ReadClock(scan, clock, 2);
        if (scan.Skip('.') || scan.Skip(',')) scan.Fraction(clock.Fraction);
        offset = ReadZone(scan);
    }
    if (!scan.Ok() || !scan.AtEnd())
        return NotA("an ISO 8601 date", text, "yyyy-MM-dd[THH:mm[:ss[.fffffff]][Z|+hh:mm]]");
    return Compose(text, date, clock, offset);
}

Result<DateTime> DateTime::ParseGeneral(std::string_view text) {
    Scanner scan(text);
    CivilDay date;
    scan.Number(date.Month, 1, 2).Expect('/').Number(date.Day, 1, 2).Expect('/').Number(date.Year, 4, 4);
    Clock clock;
    if (scan.Skip(' ')) {
        ReadClock(scan, clock, 1);
        // Without AM or PM the hour is read on the 24-hour clock, so "1/2/2024 15:30" is accepted.
        if (scan.Skip(' ')) {
            constexpr std::array<std::string_view, 2> halves{"AM", "PM"};
            int half = 0;
            scan.Name(halves, half);
            // Tested before the conversion, which would turn a wrong "13 PM" into a valid 13.
            // After it, 12 AM is 0, 12 PM is 12 and 1 PM is 13.
            if (clock.Hour < 1 || clock.Hour > 12) scan.Fail();
            clock.Hour = clock.Hour % 12 + 12 * half;
        }
    }
    if (!scan.Ok() || !scan.AtEnd()) return NotA("a date", text, "M/d/yyyy[ h:mm[:ss] AM|PM]");
    return Compose(text, date, clock, 0);
}

Result<DateTime> DateTime::ParseHttp(std::string_view text) {
    Scanner scan(text);
    int weekday = 0;
    int month = 0;
    CivilDay date;
    scan.Name(DayNames, weekday).Expect(',').Expect(' ').Number(date.Day, 1, 2).Expect(' ');
    scan.Name(MonthNames, month).Expect(' ').Number(date.Year, 4, 4).Expect(' ');
    date.Month = month + 1;
    Clock clock;
    scan.Number(clock.Hour, 2, 2).Expect(':').Number(clock.Minute, 2, 2).Expect(':').Number(clock.Second, 2, 2);
    constexpr std::array<std::string_view, 2> zones{"GMT", "UTC"};
    int zone = 0;
    scan.Expect(' ').Name(zones, zone);
    if (!scan.Ok() || !scan.AtEnd()) return NotA("an HTTP date", text, "ddd, dd MMM yyyy HH:mm:ss GMT");
    auto moment = Compose(text, date, clock, 0);
    // The weekday adds nothing to the date, so it serves as a cross-check. The moment is tested
    // first because a Failure has no value to ask for a weekday.
    if (moment && static_cast<int>(moment.Value().DayOfWeek()) != weekday)
        return Failure{"\"" + std::string(text) + "\" gives the wrong weekday for its date"};
    return moment;
}

}  // namespace plumerin

namespace plumerin {

std::ostream& operator<<(std::ostream& stream, TimeSpan span) { return stream << span.ToText(); }
std::ostream& operator<<(std::ostream& stream, DateTime date) { return stream << date.ToIsoText(); }

}  // namespace plumerin
