// Components for objects that belong to building a scene or to development builds, not to the game a player runs.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace plumerin {

// Whether this is the build players get: the release build, with its asserts compiled out.
#ifdef NDEBUG
inline constexpr bool IsReleaseBuild = true;
#else
inline constexpr bool IsReleaseBuild = false;
#endif

// Switches its object off as it is created: guides and markers that only help whoever lays a scene out.
class DisableOnPlayMode final : public Component {
protected:
    void OnCreated() override { Object().SetActive(false); }
};

// Destroys its object as it is created in a release build, so that development helpers never reach players.
class DestroyIfReleaseBuild final : public Component {
protected:
    void OnCreated() override {
        if constexpr (IsReleaseBuild) Object().Destroy();
    }
};

}  // namespace plumerin
