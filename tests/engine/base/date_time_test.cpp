/*
 * Pins down the text forms, arithmetic and limits of TimeSpan and DateTime. Both count ticks of
 * 100 ns, a span with a sign and a date from the first day of year 1. Most tables run in two
 * directions, value to text and back, while separate lists show what the readers accept beyond the
 * written form and what they refuse. Parsers report bad text in their result; arithmetic and
 * constructors throw when they leave the range.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

TEST(TimeSpan, TextAndParseTable) {
    // Days appear only when there are some, and the fraction only when it is not zero, then with
    // seven digits. The lowest value lies one tick further from zero than the highest, so it
    // cannot be read as a positive span and then negated.
    const struct {
        TimeSpan Span;
        const char* Text;
    } cases[] = {
        {TimeSpan::FromParts(1, 2, 3, 4), "1.02:03:04"},
        {TimeSpan::FromSeconds(83), "00:01:23"},
        {TimeSpan::FromSeconds(-1.5), "-00:00:01.5000000"},
        {TimeSpan::FromTicks(1), "00:00:00.0000001"},
        {TimeSpan::FromParts(-3, -23, -59, -59, -999), "-3.23:59:59.9990000"},
        {TimeSpan(), "00:00:00"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(span.ToText(), text);
        const auto parsed = TimeSpan::Parse(text);
        ASSERT_TRUE(parsed) << text << ": " << parsed.Error();
        EXPECT_EQ(parsed.Value(), span) << text;
    }
}

TEST(TimeSpan, ParsesShortFormsAndRejectsBadText) {
    EXPECT_EQ(TimeSpan::Parse("3").Value(), TimeSpan::FromDays(3)) << "a number alone is whole days";
    EXPECT_EQ(TimeSpan::Parse("-2").Value(), TimeSpan::FromDays(-2));
    // Two fields are hours and minutes, not minutes and seconds.
    EXPECT_EQ(TimeSpan::Parse("5:07").Value(), TimeSpan::FromParts(0, 5, 7, 0));
    // Blanks around the text are skipped, and .25 is a fraction, not 25 ms: 1000 + 250 = 1250 ms.
    EXPECT_EQ(TimeSpan::Parse(" 00:00:01.25 ").Value(), TimeSpan::FromMilliseconds(1250));
    for (const auto* bad : {"", "-", "1:2:3:4", "24:00:00", "00:60:00", "00:00:60", "1.", "00:00:00.", "abc", "1 day",
                            "99999999.00:00:00"}) {
        const auto parsed = TimeSpan::Parse(bad);
        EXPECT_FALSE(parsed) << bad;
        // The message must quote the rejected text, so that a fault in a data file can be found.
        EXPECT_NE(parsed.Error().find(std::string("\"") + bad), std::string::npos) << parsed.Error();
    }
}

TEST(TimeSpan, ComponentsAndTotalsCarryTheSign) {
    const auto span = -TimeSpan::FromParts(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -500);
    // The total takes in the half second: 26 h + 3 min + 4.5 s, about 26.05 hours, negative as a
    // whole.
    EXPECT_DOUBLE_EQ(span.TotalHours(), -(24 + 2 + 3 / 60.0 + 4.5 / 3600.0));
    EXPECT_EQ(span.Duration(), TimeSpan::FromParts(1, 2, 3, 4, 500));
    // The two limits throw different types: a sum that overflows gives overflow_error, a count of
    // days too large to convert gives out_of_range.
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan::FromTicks(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
}

TEST(DateTime, IsoRoundTripsAcrossTheRange) {
    const struct {
        DateTime Date;
        const char* Text;
    } cases[] = {
        {DateTime(), "0001-01-01T00:00:00.0000000Z"},
        {DateTime(2025, 3, 7, 0, 5, 9), "2025-03-07T00:05:09.0000000Z"},
        {DateTime(2024, 2, 29, 23, 59, 59, 999), "2024-02-29T23:59:59.9990000Z"},
        {DateTime(2000, 2, 29), "2000-02-29T00:00:00.0000000Z"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(date.ToIsoText(), text);
        EXPECT_EQ(DateTime::ParseIso(text).Value(), date) << text;
    }
    EXPECT_EQ(DateTime().DayOfWeek(), Weekday::Monday);
    EXPECT_EQ(DateTime::MaxValue().DayOfWeek(), Weekday::Friday);
    // 739316 whole days since 0001-01-01, each of 864,000,000,000 ticks.
    EXPECT_EQ(DateTime(2025, 3, 7).Ticks(), 638'769'024'000'000'000);
}

TEST(DateTime, IsoReadsZonesAndOffsetsAsUniversalTime) {
    const DateTime moment(2025, 3, 7, 0, 5, 9);
    // An offset is subtracted to reach universal time: 01:05:09 less one hour is 00:05:09, and
    // 19:35:09 plus 4:30 passes midnight into 7 March. Text without a zone already counts as
    // universal time.
    for (const auto* text :
         {"2025-03-07T00:05:09Z", "2025-03-07T00:05:09", "2025-03-07 00:05:09.000z", "2025-03-07T01:05:09+01:00",
          "2025-03-06T19:35:09-0430", "2025-03-07T03:05:09+03", "2025-03-07T00:05:09,0000000Z"})
        EXPECT_EQ(DateTime::ParseIso(text).Value(), moment) << text;
    EXPECT_EQ(DateTime::ParseIso("2025-03-07").Value(), DateTime(2025, 3, 7));
    EXPECT_EQ(DateTime::ParseIso("2025-03-07T00:05").Value(), DateTime(2025, 3, 7, 0, 5));
    // Digits past the seventh are cut off, not rounded; rounding would end in 568.
    EXPECT_EQ(DateTime::ParseIso("2025-03-07T00:00:00.123456789Z").Value().Ticks() % TimeSpan::TicksPerSecond,
              1'234'567);
    // Some of these are valid until the offset is applied: an hour before the first moment of year
    // 1, or an hour after 23:00 on the last day of 9999, is out of range.
    for (const auto* bad : {"2025-02-29", "1900-02-29T00:00:00Z", "2025-13-01", "2025-3-7", "2025-03-07T24:00:00",
                            "2025-03-07T00:05:09+25:00", "0001-01-01T00:00:00+01:00", "9999-12-31T23:00:00-01:00",
                            "2025-03-07T00:05:09Zx", "yesterday"})
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
}

TEST(DateTime, GeneralTextTable) {
    // The clock has twelve hours without a zero: midnight is written 12 AM and noon 12 PM.
    const struct {
        DateTime Date;
        const char* Text;
    } cases[] = {
        {DateTime(2025, 3, 7, 0, 5, 9), "3/7/2025 12:05:09 AM"},
        {DateTime(2025, 12, 25, 12, 0, 0), "12/25/2025 12:00:00 PM"},
        {DateTime(2025, 7, 4, 23, 59, 1), "7/4/2025 11:59:01 PM"},
        {DateTime(), "1/1/0001 12:00:00 AM"},
    };
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(date.ToGeneralText(), text);
        EXPECT_EQ(DateTime::ParseGeneral(text).Value(), date) << text;
    }
    // Reading is looser than writing: leading zeros, missing seconds, a small pm and a 24-hour
    // clock without a marker are taken.
    EXPECT_EQ(DateTime::ParseGeneral("03/07/2025 1:05 pm").Value(), DateTime(2025, 3, 7, 13, 5));
    EXPECT_EQ(DateTime::ParseGeneral("3/7/2025 17:05:00").Value(), DateTime(2025, 3, 7, 17, 5));
    EXPECT_EQ(DateTime::ParseGeneral("3/7/2025").Value(), DateTime(2025, 3, 7));
    // Once AM or PM is present, hours 0 and 13 are refused.
    for (const auto* bad : {"2/30/2025", "3/7/25", "3/7/2025 13:00 PM", "3/7/2025 0:00 AM", "3/7/2025 12:00 XM"})
        EXPECT_FALSE(DateTime::ParseGeneral(bad)) << bad;
}

TEST(DateTime, HttpDateTable) {
    const DateTime moment(2025, 3, 7, 0, 5, 9);
    EXPECT_EQ(moment.ToHttpText(), "Fri, 07 Mar 2025 00:05:09 GMT");
    for (const auto* text :
         {"Fri, 07 Mar 2025 00:05:09 GMT", "fri, 07 mar 2025 00:05:09 gmt", "FRI, 7 MAR 2025 00:05:09 UTC"})
        EXPECT_EQ(DateTime::ParseHttp(text).Value(), moment) << text;
    EXPECT_EQ(DateTime::ParseHttp("Thu, 29 Feb 2024 23:59:59 GMT").Value(), DateTime(2024, 2, 29, 23, 59, 59));
    // The weekday is checked against the date: 7 March 2025 is a Friday, so "Sat" fails though the
    // rest is well formed.
    for (const auto* bad :
         {"Sat, 07 Mar 2025 00:05:09 GMT", "Fri, 07 Mar 2025 00:05:09", "Fri, 07 Mar 2025 00:05 GMT",
          "Fri, 31 Feb 2025 00:05:09 GMT", "Fri 07 Mar 2025 00:05:09 GMT", "Fri, 07 Mars 2025 00:05:09 GMT"})
        EXPECT_FALSE(DateTime::ParseHttp(bad)) << bad;
}

TEST(DateTime, ComponentsAndCalendarArithmetic) {
    const DateTime leap(2024, 12, 31, 13, 14, 15, 16);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 12);
    EXPECT_EQ(leap.Day(), 31);
    EXPECT_EQ(leap.Hour(), 13);
    EXPECT_EQ(leap.Minute(), 14);
    EXPECT_EQ(leap.Second(), 15);
    EXPECT_EQ(leap.Millisecond(), 16);
    EXPECT_EQ(leap.DayOfYear(), 366);
    EXPECT_EQ(leap.Date(), DateTime(2024, 12, 31));
    EXPECT_EQ(leap.AddDays(1).Date(), DateTime(2025, 1, 1));
    // A day that the target month lacks falls back to its last day, here from 31 to 29 and in the
    // next line from 29 to 28.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2025, 3, 1).AddMonths(-3), DateTime(2024, 12, 1));
    // The year between these dates holds 29 February 2024, hence 366 days.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2023, 3, 1), TimeSpan::FromDays(366));
    EXPECT_THROW(DateTime().AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24), std::out_of_range);
}

TEST(DateTime, UnixTimeRoundsTowardsThePast) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToIsoText(), "1970-01-01T00:00:00.0000000Z");
    EXPECT_EQ(DateTime(2024, 2, 29, 23, 59, 59).ToUnixSeconds(), 1'709'251'199);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'709'251'199'123).Millisecond(), 123);
    const auto justBefore = DateTime::FromUnixMilliseconds(-1);
    EXPECT_EQ(justBefore.ToIsoText(), "1969-12-31T23:59:59.9990000Z");
    // One millisecond before 1970 is -0.001 s, which rounds down to -1; cutting towards zero would
    // give 0.
    EXPECT_EQ(justBefore.ToUnixSeconds(), -1);
    EXPECT_EQ(justBefore.ToUnixMilliseconds(), -1);
    EXPECT_EQ(DateTime().ToUnixSeconds(), -62'135'596'800);
    EXPECT_EQ(DateTime::FromUnixSeconds(-62'135'596'800), DateTime());
    EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), std::out_of_range);
    // This is the first second of year 10000, one past the last that fits.
    EXPECT_THROW(DateTime::FromUnixSeconds(253'402'300'800), std::out_of_range);
}

}  // namespace
}  // namespace plumerin
