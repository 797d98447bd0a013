/*
 * Checks the packed templates for a collector for each wanted reward id, and the amount label for
 * its text. The real component sets are registered, each listed template is instantiated, and the
 * ids of its collectors go into one set that the wanted ids are compared with. The label is then
 * built alone and given an amount.
 */
#include "app/component_list.h"
#include "board/objectives/objectives_config.h"
#include "core/analytics/game_analytics_enums.h"
#include "engine/gui/gui_components.h"
#include "engine/gui/label.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "support/packed_records.h"
#include "ui/effects/ui_effect_observers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace plumerin {
namespace {

// The address is the path under PackedRoot without its extension: "UI/Theme" reads UI/Theme.xml. A
// file that cannot be opened gives nullopt.
std::optional<std::string> ReadPackedTemplate(std::string_view address) {
    std::ifstream file(testing::PackedRoot / (std::string(address) + ".xml"));
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every id a reward is flown to has a counter where the player sees it land: a missing one would end the flight at
// once and show nothing, with no error anywhere.
TEST(FlightTargets, EveryRewardIdHasItsCollectorOnTheCanvasOrInTheLevelWindow) {
    auto theme = std::make_shared<Theme>();
    theme->Load(*ReadPackedTemplate("UI/Theme"), "UI/Theme.xml");
    TemplateLibrary templates(ReadPackedTemplate, theme);
    ComponentRegistry registry;
    RegisterRenderComponents(registry);
    RegisterGuiComponents(registry);
    RegisterGameComponents(registry);

    std::vector<std::string> addresses{"UI/UICanvas", "UI/HomeBars", "Windows/GameWindow"};
    // The level window builds its objectives panel from these.
    for (const auto& entry : testing::ReadPacked<ObjectivesConfig>("Settings/ObjectivesConfig.json").List)
        addresses.push_back(entry.Prefab);
    // Ids from all templates are pooled, so the test proves that a collector exists somewhere, not
    // which template holds it.
    std::set<std::string> ids;
    for (const auto& address : addresses) {
        const auto tree = registry.Instantiate(templates.Get(address));
        for (auto* view : tree->GetComponentsInChildren<UIEffectsCollectorView>(true)) ids.insert(view->ViewId());
    }

    std::vector<std::string> wanted{"Score", "QuestStar", "Lives", "PolaroidPhoto"};
    // Taken from the enum, so a new inventory type without a collector fails here with no change
    // to the test.
    for (const auto type : EnumValues<InventoryType>()) wanted.push_back(EnumName(type));
    // EXPECT lets one run report every missing id.
    for (const auto& id : wanted) EXPECT_TRUE(ids.contains(id)) << "no counter takes flights of " << id;

    const auto label = registry.Instantiate(templates.Get("UI/Flights/AmountLabel"));
    auto* counter = label->GetComponent<UIEffectsCounterView>();
    ASSERT_NE(counter, nullptr);
    // The view adds the sign: 25 must read "+25", so a caption left at its template text fails.
    counter->Init(25);
    EXPECT_EQ(counter->CountCaption().Text(), "+25") << "the amount label holds the placeholder";
}

}  // namespace
}  // namespace plumerin
