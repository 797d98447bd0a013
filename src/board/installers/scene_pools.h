// The pools a board scene takes its cells, tiles and piles from, bound in the scene's container.
#pragma once

#include "board/tiles/scene_pool.h"
#include "engine/di/container.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

#include <memory>
#include <string>

namespace plumerin {

// Idle objects wait under `holder`; `prewarm` of them are made at once.
template <class T>
void BindScenePool(Container& container, SceneObject& holder, const std::string& address, std::size_t prewarm = 0) {
    auto pool =
        std::make_shared<ScenePool<T>>(container.Resolve<TemplateLibrary>(), container.Resolve<ComponentRegistry>(),
                                       std::static_pointer_cast<SceneObject>(holder.shared_from_this()), address);
    pool->Prewarm(prewarm);
    container.Bind<ScenePool<T>>().FromInstance(pool);
}

}  // namespace plumerin
