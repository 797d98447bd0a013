/*
 * Binds the template names of the colouring scene to the C++ component types that a registry
 * creates for them. The scene's own types are bound here directly, and the two windows' types
 * through their own registration functions, so one call covers the whole feature.
 */
#include "coloring/scene/coloring_components.h"

#include "coloring/scene/colorable_location.h"
#include "coloring/scene/colorable_location_view.h"
#include "coloring/scene/colorable_object.h"
#include "coloring/ui/location_coloring_window.h"
#include "coloring/ui/locations_explore_window.h"
#include "engine/scene/component_registry.h"

namespace plumerin {

// Each string is the name a template refers to, so renaming a class does not require renaming its
// string, while changing a string breaks the templates that use it.
void RegisterColoringComponents(ComponentRegistry& registry) {
    registry.Register<ColorableLocationView>("ColorableLocationView");
    registry.Register<ColorableLocationsSpawner>("ColorableLocationsSpawner");
    registry.Register<ColorableLocation>("ColorableLocation");
    registry.Register<ColorableLocationRotationAnimator>("ColorableLocationRotationAnimator");
    registry.Register<ColorableLocationCommonInitialAnimator>("ColorableLocationCommonInitialAnimator");
    // Base and derived objects are registered separately, each under its own name, because a
    // template picks the concrete type by that name.
    registry.Register<ColorableObject>("ColorableObject");
    registry.Register<YellowTaxiCabColorableObject>("YellowTaxiCabColorableObject");
    registry.Register<ObjectProgressIndicator>("ObjectProgressIndicator");
    registry.Register<ColorableObjectAdditionalActionsController>("ColorableObjectAdditionalActionsController");
    registry.Register<YellowTaxiCabColorableObjectAdditionalActionsController>(
        "YellowTaxiCabColorableObjectAdditionalActionsController");
    registry.Register<MovieProjectorColorableObjectAdditionalActionsController>(
        "MovieProjectorColorableObjectAdditionalActionsController");
    registry.Register<MovieScreenColorableObjectAdditionalActionsController>(
        "MovieScreenColorableObjectAdditionalActionsController");
    RegisterLocationColoringWindowComponents(registry);
    RegisterLocationsExploreWindowComponents(registry);
}

}  // namespace plumerin
