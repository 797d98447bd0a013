// The rumble motor of the first game controller that has one, through SDL.
#pragma once

#include <memory>

namespace plumerin {

class RumbleMotor {
public:
    // None when SDL's controller system cannot start or no connected controller can rumble.
    static std::unique_ptr<RumbleMotor> OpenFirst();
    RumbleMotor(const RumbleMotor&) = delete;
    RumbleMotor& operator=(const RumbleMotor&) = delete;
    ~RumbleMotor();

    // Both motors at `strength` (0..1) for `milliseconds`; a new call replaces the running one, 0 stops it.
    void Rumble(float lowFrequency, float highFrequency, int milliseconds);

private:
    explicit RumbleMotor(void* controller) : _controller(controller) {}
    void* _controller;
};

}  // namespace plumerin
