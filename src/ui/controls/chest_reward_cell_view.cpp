/*
 * Fills one prize cell: Load keeps the two node paths from the template, and Init writes picture
 * and caption to those nodes before activating the cell.
 */
#include "ui/controls/chest_reward_cell_view.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"

#include <stdexcept>

namespace plumerin {
namespace {

// Captions come from configuration; a typo in one must not take the whole reward window down.
std::string CaptionText(const ChestPrizeInfo& prize) {
    try {
        // The caption "x{0}" with a count of 5 gives "x5".
        return Format(prize.Caption, prize.Count);
    } catch (const std::invalid_argument& error) {
        LogError(std::string("Prize caption of ") + prize.Type + ": " + error.what());
        return prize.Caption;
    }
}

}  // namespace

void ChestRewardCellView::Load(const TemplateAttributes& attributes) {
    _image = attributes.Required("image");
    _countCaption = attributes.Required("caption");
}

void ChestRewardCellView::Init(const ChestPrizeInfo& prize, std::string sprite) {
    Require<Image>(Object(), _image).SetSprite(std::move(sprite));
    Require<Label>(Object(), _countCaption).SetText(CaptionText(prize));
    // Comes last, so a hidden cell appears with its new picture and caption already in place.
    Object().SetActive(true);
}

}  // namespace plumerin
