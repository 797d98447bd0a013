// The template names of the colouring scene's and the locations' components.
#pragma once

namespace plumerin {

class ComponentRegistry;

void RegisterColoringComponents(ComponentRegistry& registry);

}  // namespace plumerin
