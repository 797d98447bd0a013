/*
 * Turns text parameters into typed values and typed values into text, keeping a missing text
 * distinct from an empty one in both directions.
 */
#include "engine/services/analytics/analytics_parameters.h"

#include "engine/base/text.h"

namespace plumerin {

AnalyticsValues ToValues(const AnalyticsTexts& texts) {
    AnalyticsValues values;
    for (const auto& [name, text] : texts) {
        if (text)
            values.Set(name, *text);
        else
            values.Set(name, std::monostate{});
    }
    return values;
}

std::optional<std::string> ValueText(const AnalyticsValue& value) {
    struct Visitor {
        std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
        std::optional<std::string> operator()(const std::string& text) const { return text; }
        std::optional<std::string> operator()(double number) const { return DoubleText(number); }
        std::optional<std::string> operator()(int number) const { return std::to_string(number); }
        // Floats need their own conversion: widened to double, 0.1f would read
        // 0.10000000149011612.
        std::optional<std::string> operator()(float number) const { return FloatText(number); }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace plumerin
