/*
 * Answers presses in the battle pass window with tooltip bubbles. The controller listens to four
 * signals, reads the season's state to choose a text or a list of rewards, and hands it to a view,
 * which moves, fills and shows itself. A view's role is its index in the template's path list: 0
 * and 1 serve reward cells on the left and right, 2 the stage numbers and the final chest, 3 the
 * chest's coin count. Each signal's handler hides all bubbles before it shows one. Load and
 * Construct must come before OnCreated, which subscribes.
 */
#include "progression/battle_pass/battle_pass_tooltips.h"

#include "economy/rewards/general_rewards_settings.h"
#include "engine/base/log.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "progression/battle_pass/battle_pass_settings.h"
#include "ui/controls/chest_reward_cell_view.h"
#include "ui/input/input_provider.h"

#include <algorithm>
#include <iterator>

namespace plumerin {

void BattlePassTooltipView::Load(const TemplateAttributes& attributes) {
    // The text and cell root paths fall back to the names given here, but the reward cell's
    // template address has no default.
    _textPath = attributes.String("text", "Text");
    _cellsRootPath = attributes.String("cellsRoot", "Cells");
    _cellAddress = attributes.Required("cell");
}

void BattlePassTooltipView::Construct(GeneralRewardsSettings& rewards, TemplateLibrary& templates,
                                      ComponentRegistry& components) {
    _rewards = &rewards;
    _templates = &templates;
    _components = &components;
}

void BattlePassTooltipView::Show(const std::optional<std::string>& message,
                                 const std::optional<std::vector<BattlePassVariationRewardInfo>>& rewards,
                                 glm::vec2 position) {
    // The dot product is the squared length, so a point within 0.00001 of zero counts as no
    // position and the bubble stays where it is.
    if (glm::dot(position, position) >= 1e-10f) MoveTo(position);
    auto& text = Require<Label>(Object(), _textPath);
    // Rewards win over the message; a list that is present but empty falls through to the text.
    if (rewards && !rewards->empty()) {
        text.Object().SetActive(false);
        auto& root = RequireNode(Object(), _cellsRootPath);
        // Cells are kept between showings and added when short: after a list of two, a list of
        // three creates one more, and a later list of one leaves two hidden.
        while (_rewardCellViews.size() < rewards->size()) {
            auto cell = _components->Instantiate(_templates->Get(_cellAddress));
            root.AddChild(cell);
            // A plain pointer, as the cell lives in the tree under the root; removing cells from
            // there would leave this list dangling.
            _rewardCellViews.push_back(&Require<ChestRewardCellView>(*cell, ""));
        }
        // An earlier, longer list may have left cells on, so all go off before this one is filled.
        // A reward without settings then leaves its cell hidden.
        for (auto* cell : _rewardCellViews) cell->Object().SetActive(false);
        for (std::size_t i = 0; i < rewards->size(); ++i) {
            const auto& reward = (*rewards)[i];
            const auto* entry = _rewards->Find(reward.Type);
            if (!entry) {
                LogError("This cannot be null! Please fix it.");
                continue;
            }
            _rewardCellViews[i]->Init({EnumName(reward.Type), entry->CaptionFormat, reward.Count}, entry->Icon);
        }
    } else {
        text.Object().SetActive(true);
        text.SetText(message.value_or(std::string()));
        for (auto* cell : _rewardCellViews) cell->Object().SetActive(false);
    }
    Object().SetActive(true);
}

void BattlePassTooltipView::Hide() { Object().SetActive(false); }

bool BattlePassTooltipView::Contains(glm::vec2 point) const {
    return Require<RectTransform>(Object(), "").Rect().Contains(point);
}

// The bubble's pivot is the tip of its tail: it is anchored to its parent's top left and placed at the point.
void BattlePassTooltipView::MoveTo(glm::vec2 position) {
    // Both anchors go to the parent's corner, so the position becomes an offset from it. For a
    // point at (300, 400) and a parent starting at (100, 50) the offset is (200, 350). Without a
    // parent rectangle the point is used unchanged.
    auto& rect = Require<RectTransform>(Object(), "");
    glm::vec2 origin(0.0f);
    if (const auto* parent = Object().Parent())
        if (const auto* parentRect = parent->GetComponent<RectTransform>()) origin = parentRect->Rect().Min();
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.SetPosition(position - origin);
}

void BattlePassTooltipsController::Load(const TemplateAttributes& attributes) {
    _tooltipPaths = attributes.Paths("tooltips");
}

void BattlePassTooltipsController::Construct(SignalBus& bus, IInputProvider& input, IBattlePassHandler& battlePass,
                                             IBattlePassProgressHandler& progress, IBattlePassRewardsHandler& rewards,
                                             IBattlePassFinalChestHandler& chest, BattlePassSettings& settings) {
    _bus = &bus;
    _input = &input;
    _battlePass = &battlePass;
    _progress = &progress;
    _rewards = &rewards;
    _chest = &chest;
    _settings = &settings;
}

void BattlePassTooltipsController::OnCreated() {
    // Comes before the count check, so the bubbles the template does have are hidden even when the
    // check fails.
    HideAll();
    if (_tooltipPaths.size() < MinimumTooltipViewCount) {
        LogError("The battle pass window needs " + std::to_string(MinimumTooltipViewCount) + " tooltip views, not " +
                 std::to_string(_tooltipPaths.size()));
        // Leaving here without subscriptions means no signal can reach View with a missing index,
        // and the empty list turns HideAll into a no-op.
        _tooltipPaths.clear();
        return;
    }
    // The callbacks hold this controller's pointer, so the connections are collected in a member
    // and must not outlive it.
    _connections.Add(_bus->Subscribe<BattlePassStageRewardsCellClickedSignal>(
        [this](const auto& signal) { OnRewardCellClicked(signal); }));
    _connections.Add(_bus->Subscribe<BattlePassLevelIndexButtonClickedSignal>(
        [this](const auto& signal) { OnStageNumberClicked(signal); }));
    _connections.Add(_bus->Subscribe<BattlePassFinalChestViewClickedSignal>(
        [this](const auto& signal) { OnFinalChestClicked(signal); }));
    _connections.Add(_bus->Subscribe<BattlePassFinalChestIconClickedSignal>(
        [this](const auto& signal) { OnFinalChestIconClicked(signal); }));
    // A press the interface does not take lies outside every bubble.
    _connections.Add(_input->PointerDown([this](glm::vec2) { HideAll(); }));
}

// Does not check the index; it relies on OnCreated having refused a short list. The roles in use
// run to 3, so the minimum must cover four views.
BattlePassTooltipView& BattlePassTooltipsController::View(std::size_t role) const {
    return Require<BattlePassTooltipView>(Object(), _tooltipPaths[role]);
}

void BattlePassTooltipsController::HideAll() {
    for (const auto& path : _tooltipPaths) Require<BattlePassTooltipView>(Object(), path).Hide();
}

void BattlePassTooltipsController::HideUnlessInside(glm::vec2 point) {
    for (const auto& path : _tooltipPaths)
        if (Require<BattlePassTooltipView>(Object(), path).Contains(point)) return;
    HideAll();
}

void BattlePassTooltipsController::OnRewardCellClicked(const BattlePassStageRewardsCellClickedSignal& signal) {
    HideAll();
    const float screenWidth = Require<RectTransform>(Object(), "").Rect().Width;
    // The half of the screen decides the view: at a width of 1000, X of 499 takes view 0 and 500
    // takes view 1.
    auto& view = View(signal.X < screenWidth * 0.5f ? 0 : 1);
    std::optional<std::string> message;
    std::optional<std::vector<BattlePassVariationRewardInfo>> rewards;
    // A stage neither ready nor passed is still ahead, so the press previews its rewards or says
    // it is not reached. For other stages there is a text only once this track is claimed.
    if (!_battlePass->IsStageReady(signal.StageIndex) && !_progress->IsStagePassed(signal.StageIndex)) {
        std::vector<BattlePassVariationRewardInfo> paid;
        if (const auto* stage = _battlePass->GetConfigInfoForStage(signal.StageIndex)) {
            const auto found = std::ranges::find(stage->Variations, signal.Type, &BattlePassVariationInfo::Type);
            if (found != stage->Variations.end())
                std::ranges::copy_if(found->Rewards, std::back_inserter(paid),
                                     [](const auto& r) { return r.Count > 0; });
        }
        // Zero counts were dropped above, so rewards of 50 and 0 make one entry and get the text,
        // while 50 and 2 make two and are listed.
        if (paid.size() == 1)
            message = _settings->MessageOf(BattlePassTooltipMessageTypes::NotReachedYet);
        else
            rewards = std::move(paid);
    } else if (_rewards->AreStageVariationRewardsClaimed(signal.StageIndex, signal.Type)) {
        message = _settings->MessageOf(BattlePassTooltipMessageTypes::AlreadyCollectedReward);
    }
    // Reached with neither for a ready or passed stage whose rewards are still to be claimed, or
    // when the settings lack the text. The bubbles are already hidden by then.
    if (!message && !rewards) {
        LogInfo("No need to show the tooltip at this point.");
        return;
    }
    view.Show(message, rewards, {signal.X, signal.Y});
}

void BattlePassTooltipsController::OnStageNumberClicked(const BattlePassLevelIndexButtonClickedSignal& signal) {
    // There are just two answers here: a stage that does not count as passed gets the not-reached
    // text.
    const auto message = _settings->MessageOf(_progress->IsStagePassed(signal.StageIndex)
                                                  ? BattlePassTooltipMessageTypes::StageAlreadyPassed
                                                  : BattlePassTooltipMessageTypes::NotReachedYet);
    HideAll();
    View(2).Show(message, std::nullopt, {signal.X, signal.Y});
}

void BattlePassTooltipsController::OnFinalChestClicked(const BattlePassFinalChestViewClickedSignal& signal) {
    HideAll();
    const auto saved = _battlePass->SavedInfo();
    // An opened chest shows no bubble, but the press has still closed the others. Without a record
    // the chest counts as unopened.
    if (saved && saved->FinalChestOpened) return;
    View(2).Show(_settings->MessageOf(BattlePassTooltipMessageTypes::FinalChest), std::nullopt, {signal.X, signal.Y});
}

void BattlePassTooltipsController::OnFinalChestIconClicked(const BattlePassFinalChestIconClickedSignal& signal) {
    HideAll();
    // The count is asked for on each press, not kept, so the bubble follows the handler's current
    // state.
    View(3).Show(std::to_string(_chest->CalculateFinalChestCoinsCount()), std::nullopt, {signal.X, signal.Y});
}

}  // namespace plumerin
