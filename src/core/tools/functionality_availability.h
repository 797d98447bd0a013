// Whether an optional feature may be used now: its own rule, and a switch that blocks it outright.
#pragma once

namespace plumerin {

class IFunctionalityAvailabilityProvider {
public:
    virtual ~IFunctionalityAvailabilityProvider() = default;
    virtual bool ExplicitlyBlocked() const = 0;
    virtual void SetExplicitlyBlocked(bool blocked) = 0;
    virtual bool IsFunctionalityAvailable() const { return !ExplicitlyBlocked(); }
};

// The plain rule: available unless blocked.
class DefaultFunctionalityAvailabilityProvider : public IFunctionalityAvailabilityProvider {
public:
    bool ExplicitlyBlocked() const final { return _blocked; }
    void SetExplicitlyBlocked(bool blocked) final { _blocked = blocked; }

private:
    bool _blocked = false;
};

}  // namespace plumerin
