// A template source over an in-memory map of address to XML text, for tests.
#pragma once

#include "engine/scene/template.h"

#include <map>
#include <optional>
#include <string>

namespace plumerin {

inline TemplateLibrary::Source FromFiles(const std::map<std::string, std::string>& files) {
    return [&files](std::string_view address) -> std::optional<std::string> {
        const auto it = files.find(std::string(address));
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace plumerin
