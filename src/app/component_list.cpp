#include "app/component_list.h"

#include "core/app_state/app_initialization_root.h"
#include "engine/scene/component_registry.h"
#include "engine/services/video/frame_sequence_video.h"
#include "ui/effects/ui_effect_observers.h"
#include "ui/effects/ui_effect_particle_view.h"

namespace plumerin {

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Register<AppInitializationRoot>("AppInitializationRoot");
    registry.Register<UIEffectsFactoryCollectorView>("UIEffectsFactoryCollectorView");
    registry.Register<UIEffectParticleView>("UIEffectParticleView");
    registry.Register<CoinsParticleView>("CoinsParticleView");
    registry.Register<LivesParticleView>("LivesParticleView");
    registry.Register<BoosterParticleView>("BoosterParticleView");
    registry.Register<UIEffectsCounterView>("UIEffectsCounterView");
    registry.Register<UIEffectResourceAmountText>("UIEffectResourceAmountText");
    registry.Register<UIEffectResourceIconAnimation>("UIEffectResourceIconAnimation");
    registry.Register<UIEffectResourceSound>("UIEffectResourceSound");
    registry.Register<FrameSequenceVideo>("FrameSequenceVideo");
}

}  // namespace plumerin
