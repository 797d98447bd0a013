// Whether the board is quiet enough for the lose check: cleared while piles merge or clear, set when it rests.
#pragma once

namespace plumerin {

// One per run, shared by the board, which writes it, and the level's condition checks, which read it.
class ReadyToCheckFlag {
public:
    bool Get() const { return _ready; }
    void Set(bool ready) { _ready = ready; }

private:
    bool _ready = true;
};

}  // namespace plumerin
