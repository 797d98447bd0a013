// One merge: the giver's top tiles jump in arcs onto the receiver, flipping as they go, with rising pitch; the
// records change hands when the last tile lands.
#pragma once

#include "engine/async/task.h"

#include <memory>

namespace plumerin {

class FrameScheduler;
class GroundTile;
class ISoundsPlayer;
class TweenRunner;
struct StackMergingConfig;

class IStackMerger {
public:
    virtual ~IStackMerger() = default;
    virtual Task<void> MergeTileStacks(GroundTile& receiver, GroundTile& giver) = 0;
    // Ends a merge under way at once: its tiles stop where they are and the records change hands now.
    virtual void DropRunningMerge() = 0;
};

class StackMerger final : public IStackMerger, public std::enable_shared_from_this<StackMerger> {
public:
    StackMerger(std::shared_ptr<StackMergingConfig> config, ISoundsPlayer& sounds, TweenRunner& tweens,
                FrameScheduler& scheduler)
        : _config(std::move(config)), _sounds(sounds), _tweens(tweens), _scheduler(scheduler) {}

    Task<void> MergeTileStacks(GroundTile& receiver, GroundTile& giver) override;
    void DropRunningMerge() override;

private:
    struct Running;

    std::shared_ptr<StackMergingConfig> _config;
    ISoundsPlayer& _sounds;
    TweenRunner& _tweens;
    FrameScheduler& _scheduler;
    std::shared_ptr<Running> _running;
};

}  // namespace plumerin
