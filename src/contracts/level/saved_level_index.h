// Which level the player is on, as the board sees it: the first level's first hand is a fixed one.
#pragma once

namespace plumerin {

class ISavedLevelIndex {
public:
    virtual ~ISavedLevelIndex() = default;
    // The saved current level, counted from 1; below 2 is the first level.
    virtual int SavedLevelIndex() const = 0;
};

}  // namespace plumerin
