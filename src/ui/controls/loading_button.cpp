/*
 * Switches a list of content nodes and one indicator node to opposite active states, looking the
 * stored paths up again on every SetLoading call.
 */
#include "ui/controls/loading_button.h"

#include "engine/scene/component_registry.h"

namespace plumerin {

void LoadingButton::Load(const TemplateAttributes& attributes) {
    _objectsToDisableOnLoading = attributes.Paths("content");
    _loadingIndicator = attributes.Required("indicator");
}

void LoadingButton::SetLoading(bool isLoading) {
    for (const auto& path : _objectsToDisableOnLoading) RequireNode(Object(), path).SetActive(!isLoading);
    RequireNode(Object(), _loadingIndicator).SetActive(isLoading);
}

}  // namespace plumerin
