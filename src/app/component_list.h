// Every component type that templates may place, registered under its element name.
#pragma once

namespace plumerin {

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace plumerin
