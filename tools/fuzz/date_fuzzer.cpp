// The date and span texts of saves, remote values and the time server: every text either reads or is refused,
// and whatever reads writes a text that reads back as the same moment or span.
#include "engine/base/date_time.h"
#include "fuzz_check.h"

#include <string>

using namespace plumerin;

namespace {

void CheckDate(const Result<DateTime>& date) {
    if (!date) return;
    const DateTime value = date.Value();
    fuzz::Require(value.Ticks() >= 0 && value.Ticks() <= DateTime::MaxTicks, "a date read lies in the date range");
    const auto again = DateTime::ParseIso(ToText(value));
    fuzz::Require(again.Ok() && again.Value() == value, "a date's ISO text reads back as the same moment");
    const auto http = DateTime::ParseHttp(value.ToHttpText());
    fuzz::Require(http.Ok() && http.Value().ToUnixSeconds() == value.ToUnixSeconds(),
                  "a date's HTTP text reads back to the second");
    const auto general = DateTime::ParseGeneral(value.ToGeneralText());
    fuzz::Require(general.Ok() && general.Value().ToUnixSeconds() == value.ToUnixSeconds(),
                  "a date's general text reads back to the second");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Text(data, size);
    CheckDate(DateTime::ParseIso(text));
    CheckDate(DateTime::ParseGeneral(text));
    CheckDate(DateTime::ParseHttp(text));
    if (const auto span = TimeSpan::Parse(text)) {
        const auto again = TimeSpan::Parse(span.Value().ToText());
        fuzz::Require(again.Ok() && again.Value() == span.Value(), "a span's text reads back as the same span");
    }
    return 0;
}
