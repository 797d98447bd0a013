// What a run-long service does at every level start, once the new board is built: take up that level's data.
#pragma once

namespace plumerin {

class IRequireUpdateToCurrentLevel {
public:
    virtual ~IRequireUpdateToCurrentLevel() = default;
    virtual void UpdateDataToCurrentLevel() = 0;
};

}  // namespace plumerin
