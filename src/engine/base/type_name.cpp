/*
 * Reduces a stored type name to its last part.
 */
#include "engine/base/type_name.h"

namespace plumerin {

std::string_view TypeId::ShortName() const {
    auto name = _name;
    // Cutting at '<' first keeps a "::" inside the arguments from matching: "a::Box<b::C>" gives
    // "Box".
    if (const auto bracket = name.find('<'); bracket != std::string_view::npos) name = name.substr(0, bracket);
    if (const auto colon = name.rfind("::"); colon != std::string_view::npos) name.remove_prefix(colon + 2);
    return name;
}

}  // namespace plumerin
