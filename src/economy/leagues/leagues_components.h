// The template names of the leagues windows' components.
#pragma once

namespace plumerin {

class ComponentRegistry;

void RegisterLeaguesComponents(ComponentRegistry& registry);

}  // namespace plumerin
