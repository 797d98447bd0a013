// The board's components by their template names.
#pragma once

namespace plumerin {

class ComponentRegistry;

void RegisterBoardComponents(ComponentRegistry& registry);

}  // namespace plumerin
