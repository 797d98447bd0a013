// The unit of composition: an installer adds its bindings, signals and sequences to a container.
#pragma once

namespace plumerin {

class Container;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace plumerin
