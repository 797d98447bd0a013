/*
 * Finds a controller that can rumble and drives its motors. OpenFirst takes one hold on SDL's
 * controller subsystem, which passes to the returned motor and is given back in its destructor, or
 * is given back at once when no controller fits.
 */
#include "engine/platform/rumble.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace plumerin {
namespace {

Uint16 Strength(float value) { return static_cast<Uint16>(std::clamp(value, 0.0f, 1.0f) * 0xFFFF); }

}  // namespace

std::unique_ptr<RumbleMotor> RumbleMotor::OpenFirst() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller && SDL_GameControllerHasRumble(controller) == SDL_TRUE)
            return std::unique_ptr<RumbleMotor>(new RumbleMotor(controller));
        if (controller) SDL_GameControllerClose(controller);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return nullptr;
}

RumbleMotor::~RumbleMotor() {
    // The controller is closed while its subsystem is still up.
    SDL_GameControllerClose(static_cast<SDL_GameController*>(_controller));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void RumbleMotor::Rumble(float lowFrequency, float highFrequency, int milliseconds) {
    // A negative duration would turn into a huge unsigned one, so it is raised to 0.
    SDL_GameControllerRumble(static_cast<SDL_GameController*>(_controller), Strength(lowFrequency),
                             Strength(highFrequency), static_cast<Uint32>(std::max(milliseconds, 0)));
}

}  // namespace plumerin
