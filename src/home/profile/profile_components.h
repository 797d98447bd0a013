// The components of the profile's windows and cells, by their template names.
#pragma once

namespace plumerin {

class ComponentRegistry;

void RegisterProfileComponents(ComponentRegistry& registry);

}  // namespace plumerin
