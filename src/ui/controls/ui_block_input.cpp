/*
 * Turns the provider's input actions off on enabling and on again on disabling.
 */
#include "ui/controls/ui_block_input.h"

#include "ui/input/input_provider.h"

namespace plumerin {

void UIBlockInput::OnEnabled() { _inputProvider->DisableInputActions(); }

void UIBlockInput::OnDisabled() { _inputProvider->EnableInputActions(); }

}  // namespace plumerin
