// The player's level as the features below level play read it: the saved 1-based index of the level to play.
#pragma once

namespace plumerin {

// The level data service provides it; unlock levels, new profiles and the analytics read it.
class ICurrentLevelIndexProvider {
public:
    virtual ~ICurrentLevelIndexProvider() = default;
    virtual int CurrentLevelIndex() const = 0;
};

}  // namespace plumerin
