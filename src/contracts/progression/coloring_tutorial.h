// What the colour button's pointer hint reads of the location colouring, which binds it once it is built.
#pragma once

namespace plumerin {

class IColoringTutorialProgress {
public:
    virtual ~IColoringTutorialProgress() = default;
    // The location coins the player can spend now.
    virtual int AvailableCoinsCount() const = 0;
    virtual int CompletedLocationsCount() const = 0;
    // Objects already coloured on the current location.
    virtual int CompletedObjectsOnCurrentLocation() const = 0;
};

}  // namespace plumerin
