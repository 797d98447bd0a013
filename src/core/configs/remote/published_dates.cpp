/*
 * Replaces one member of a JSON object's text and writes the whole object out again, keeping the
 * other members in their order. The rewrite is handed out in a table that pairs it with a key.
 */
#include "core/configs/remote/published_dates.h"

#include "engine/base/record.h"
#include "engine/base/text.h"

#include <algorithm>
#include <stdexcept>

namespace plumerin {
namespace {

using Members = std::vector<std::pair<std::string, JsonText>>;

// Doubled braces print as single ones: 1, 2, 2024 gives {"Day":1,"Month":2,"Year":2024}.
std::string DateText(int day, int month, int year) {
    return Format(R"({{"Day":{0},"Month":{1},"Year":{2}}})", day, month, year);
}

}  // namespace

std::string DateSeasonToCurrentMonth(const std::string& text, DateTime now) {
    auto members = FromJson<Members>(text);
    if (!members) throw std::invalid_argument("the value is not a JSON object: " + members.Error());
    // For any moment in February 2024 the period runs from day 1 to day 29.
    const auto period = R"({"Start":)" + DateText(1, now.Month(), now.Year()) + R"(,"End":)" +
                        DateText(DateTime::DaysInMonth(now.Year(), now.Month()), now.Month(), now.Year()) + "}";
    auto& list = members.Get();
    const auto found =
        std::find_if(list.begin(), list.end(), [](const auto& member) { return member.first == "ActivePeriod"; });
    // A missing period is an error, not a member to add.
    if (found == list.end()) throw std::invalid_argument("the value has no ActivePeriod");
    found->second = JsonText{period};
    return ToJson(list);
}

std::vector<RemoteConfigDateRewrite> PublishedDateRewrites() {
    return {
        {"BattlePassConfig", DateSeasonToCurrentMonth},
    };
}

}  // namespace plumerin
