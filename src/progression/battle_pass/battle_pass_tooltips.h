// The pass window's tooltips: a bubble with a line of text or a row of reward cells, and the controller that
// answers a tap on a reward, a stage number or the final chest with the right bubble in the right place and hides
// them all at the next press elsewhere.
#pragma once

#include "contracts/progression/battle_pass.h"
#include "engine/base/event.h"
#include "engine/gui/pointer_target.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class ChestRewardCellView;
class ComponentRegistry;
class IInputProvider;
class TemplateLibrary;
struct BattlePassSettings;
struct GeneralRewardsSettings;

class BattlePassTooltipView final : public Component {
public:
    // `text`, `cellsRoot`: paths; `cell`: the reward cell's template (a `ChestRewardCellView`).
    void Load(const TemplateAttributes& attributes);
    void Construct(GeneralRewardsSettings& rewards, TemplateLibrary& templates, ComponentRegistry& components);

    // A list with entries shows its cells, anything else the text (empty without one). `position` is where the
    // bubble points, in interface design pixels; the zero point leaves the bubble where it stands.
    void Show(const std::optional<std::string>& message,
              const std::optional<std::vector<BattlePassVariationRewardInfo>>& rewards, glm::vec2 position);
    void Hide();
    bool Contains(glm::vec2 point) const;
    std::size_t CellCount() const { return _rewardCellViews.size(); }

private:
    void MoveTo(glm::vec2 position);

    std::string _textPath;
    std::string _cellsRootPath;
    std::string _cellAddress;
    GeneralRewardsSettings* _rewards = nullptr;
    TemplateLibrary* _templates = nullptr;
    ComponentRegistry* _components = nullptr;
    // Only grows: a later, shorter list hides the cells it does not need.
    std::vector<ChestRewardCellView*> _rewardCellViews;
};

class BattlePassTooltipsController final : public Component, public PointerListener {
public:
    static constexpr std::size_t MinimumTooltipViewCount = 4;

    // `tooltips`: paths, in their roles: a reward in the left half, in the right half, a stage number or the
    // final chest, the final chest's coins.
    void Load(const TemplateAttributes& attributes);
    void Construct(SignalBus& bus, IInputProvider& input, IBattlePassHandler& battlePass,
                   IBattlePassProgressHandler& progress, IBattlePassRewardsHandler& rewards,
                   IBattlePassFinalChestHandler& chest, BattlePassSettings& settings);

    // A press the interface took, in design pixels.
    void OnPointerDown(const PointerInfo& pointer) override { HideUnlessInside(pointer.Position); }

protected:
    void OnCreated() override;
    void OnDestroyed() override { _connections.Clear(); }

private:
    void HideAll();
    void HideUnlessInside(glm::vec2 point);
    BattlePassTooltipView& View(std::size_t role) const;
    void OnRewardCellClicked(const BattlePassStageRewardsCellClickedSignal& signal);
    void OnStageNumberClicked(const BattlePassLevelIndexButtonClickedSignal& signal);
    void OnFinalChestClicked(const BattlePassFinalChestViewClickedSignal& signal);
    void OnFinalChestIconClicked(const BattlePassFinalChestIconClickedSignal& signal);

    std::vector<std::string> _tooltipPaths;
    SignalBus* _bus = nullptr;
    IInputProvider* _input = nullptr;
    IBattlePassHandler* _battlePass = nullptr;
    IBattlePassProgressHandler* _progress = nullptr;
    IBattlePassRewardsHandler* _rewards = nullptr;
    IBattlePassFinalChestHandler* _chest = nullptr;
    BattlePassSettings* _settings = nullptr;
    ConnectionGroup _connections;
};

}  // namespace plumerin
