/*
 * Checks the packed interface templates rather than the widget code: kit pieces are read from the
 * assets folder, instantiated and held to rules on control size, label size and sprite names. The
 * fixture loads the packed theme first and then makes a library that reads from disk with that
 * theme. The second test swaps in a reader that adds one template of its own, which includes a
 * packed button.
 */
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/selectable.h"
#include "gui_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace plumerin {
namespace {

const std::filesystem::path kPacked = std::filesystem::path(PLUMERIN_SOURCE_DIR) / "assets" / "packed";
const std::filesystem::path kArt = std::filesystem::path(PLUMERIN_SOURCE_DIR) / "assets" / "art";

std::optional<std::string> ReadPacked(std::string_view address) {
    std::ifstream file(kPacked / (std::string(address) + ".xml"));
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Sprites are named by their picture's path under the art folder.
class ArtFolder : public UiSpriteSource {
public:
    // One sprite answers for each name that has a file, so the result tells found from missing and
    // nothing about the picture. The pointer lasts as long as this object.
    const UiSprite* FindSprite(std::string_view name) const override {
        return std::filesystem::exists(kArt / (std::string(name) + ".svg")) ? &_sprite : nullptr;
    }

private:
    UiSprite _sprite;
};

class KitTest : public GuiTest {
protected:
    KitTest() {
        theme->Load(*ReadPacked("UI/Theme"), "UI/Theme.xml");
        // Replaces the library that read `files`, so text put there, as Build does, no longer
        // reaches a template by itself.
        library = std::make_unique<TemplateLibrary>(ReadPacked, theme);
    }
};

TEST_F(KitTest, EveryPieceInstantiatesWithItsNamesResolvedAndTargetsLargeEnough) {
    const char* pieces[] = {"Button", "IconButton", "PillCounter", "Badge",   "Bar",       "Toggle",
                            "Tab",    "RewardCell", "ListRow",     "Tooltip", "PopupFrame"};
    auto canvasObject = SceneObject::Create("Ui");
    canvasObject->AddComponent<RectTransform>().Stretch();
    auto& canvas = canvasObject->AddComponent<Canvas>();
    scene.Root().AddChild(canvasObject);
    for (const char* piece : pieces) {
        const std::string address = std::string("UI/Kit/") + piece;
        SCOPED_TRACE(address);
        std::shared_ptr<SceneObject> tree;
        // A piece that fails to instantiate ends the whole test here, later pieces included; the
        // trace above names it.
        ASSERT_NO_THROW(tree = registry.Instantiate(library->Get(address)));
        canvasObject->AddChild(tree);
        canvas.Refresh();
        for (auto* control : tree->GetComponentsInChildren<Selectable>()) {
            const UiRect rect = control->Object().GetComponent<RectTransform>()->Rect();
            // The shorter side counts, so a wide but flat control fails too: 200 x 40 gives 40.
            EXPECT_GE(std::min(rect.Width, rect.Height), 44.0f) << control->Object().Path();
        }
        for (auto* label : tree->GetComponentsInChildren<Label>(true))
            EXPECT_GE(label->Style().MinSize, 15.0f) << label->Object().Path();
        if (std::filesystem::exists(kArt)) EXPECT_EQ(UnresolvedSprites(*tree, ArtFolder()), std::vector<std::string>{});
    }
}

TEST_F(KitTest, AnIncludedButtonTakesItsStyleAndCaption) {
    files["Window"] = R"(<object name="Lives"><Canvas/><RectTransform stretch="true"/>
        <include template="UI/Kit/Button" name="Refill" Style="buy" Caption="Refill"/></object>)";
    // The include inside Window goes through the same reader, so any address but Window itself has
    // to come from the packed assets.
    library = std::make_unique<TemplateLibrary>(
        [this](std::string_view address) {
            return address == "Window" ? std::optional<std::string>(files["Window"]) : ReadPacked(address);
        },
        theme);
    auto tree = registry.Instantiate(library->Get("Window"));
    EXPECT_EQ(Require<Image>(*tree, "Refill").Sprite(), "kit/button_buy");
    EXPECT_EQ(Require<Label>(*tree, "Refill/Content/Caption").Text(), "Refill");
    EXPECT_EQ(Require<Label>(*tree, "Refill/Content/Caption").Color, glm::vec4(1.0f)) << "white on colour";
}

}  // namespace
}  // namespace plumerin
