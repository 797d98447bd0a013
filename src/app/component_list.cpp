#include "app/component_list.h"

#include "core/app_state/app_initialization_root.h"
#include "engine/scene/component_registry.h"
#include "ui/cameras/game_cameras_controller.h"
#include "ui/animators/punch_scale_window_open_animator.h"
#include "ui/animators/window_open_close_fade_animator.h"
#include "ui/controls/safe_area.h"
#include "ui/windows/ui_blocker.h"
#include "ui/windows/ui_handler.h"
#include "ui/windows/ui_window_animator.h"

namespace plumerin {

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Register<AppInitializationRoot>("AppInitializationRoot");
    registry.Register<GameCamerasController>("GameCamerasController");
    registry.Register<RigVirtualCamera>("RigVirtualCamera");
    registry.Register<UIHandler>("UIHandler");
    registry.Register<UIBlocker>("UIBlocker");
    registry.Register<UIWindowAnimator>("UIWindowAnimator");
    registry.Register<WindowOpenCloseFadeAnimator>("WindowOpenCloseFadeAnimator");
    registry.Register<PunchScaleWindowOpenAnimator>("PunchScaleWindowOpenAnimator");
    registry.Register<SafeAreaScaler>("SafeAreaScaler");
    registry.Register<SafeAreaRectAnchorOverrider>("SafeAreaRectAnchorOverrider");
}

}  // namespace plumerin
