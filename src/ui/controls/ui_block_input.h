// Keeps the board's gestures off while its object is active, for screens that must not let a touch through.
#pragma once

#include "engine/scene/component.h"

namespace plumerin {

class IInputProvider;

// Not counted: when two are active, the first to go switches input back on.
class UIBlockInput : public Component {
public:
    void Construct(IInputProvider& inputProvider) { _inputProvider = &inputProvider; }

protected:
    void OnEnabled() override;
    // Also runs when the object is destroyed while active, so input never stays off behind a dead screen.
    void OnDisabled() override;

private:
    IInputProvider* _inputProvider = nullptr;
};

}  // namespace plumerin
