// The bar over the windows with the coin and lives counters: it shows, over each window that comes up, the counters
// its settings list for that window, gives reward flights their target icons, and slides away and back on request.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "engine/base/event.h"
#include "engine/di/container.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"
#include "home/top_panel/top_panel_config.h"

#include <string>
#include <vector>

namespace plumerin {

class Button;
class HomeHUDController;
class IInventoryController;
class ILivesDataHandler;
class Label;
class RectTransform;
class SignalBus;
class TextTimer;
class UIElementMoveBetweenTargetsAnimator;
class UIHandler;
class WallClock;
struct LivesConfig;

// One counter. It follows its source only while its object is active: showing it starts that, hiding it stops it.
class BaseTopPanelElement : public Component {
public:
    // `type`: the counter's kind; `icon`: the path of the icon flights aim at; `counter`: the path of its label.
    void Load(const TemplateAttributes& attributes);

    TopPanelElementType ElementType() const { return _elementType; }
    RectTransform& Icon() const;
    // Plain decimal.
    virtual void SetCounter(int value);

protected:
    Label& CounterText() const;
    SceneObject& CounterObject() const;

private:
    TopPanelElementType _elementType = TopPanelElementType::Coins;
    std::string _iconPath;
    std::string _counterPath;
};

class CoinsTopPanelElement final : public BaseTopPanelElement {
public:
    // Also `inventoryType` (coins by default) and `plus`: the path of the button that leads to the shop.
    void Load(const TemplateAttributes& attributes);
    void Construct(IInventoryController& inventory, Lazy<HomeHUDController> homeHUD);

    void OpenShopWindow();

protected:
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

private:
    InventoryType _inventoryType = InventoryType::Coins;
    std::string _plusPath;
    IInventoryController* _inventory = nullptr;
    Lazy<HomeHUDController> _homeHUD{nullptr};
    ConnectionGroup _connections;
};

class LivesTopPanelElement final : public BaseTopPanelElement {
public:
    // Also `lives` (the label for the countdown, "FULL" or nothing), `timer`, `infinite`, `plusSymbol` and `button`.
    void Load(const TemplateAttributes& attributes);
    void Construct(ILivesDataHandler& lives, LivesConfig& config, WallClock& clock, UIHandler& windows);

    void OpenLivesWindow();
    // Shows the one state that applies now: infinite lives, lives refilling, none left, or full.
    void UpdateLivesCounter();

protected:
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

private:
    SceneObject& Part(const std::string& path) const;
    TextTimer& Timer() const;

    std::string _livesTextPath;
    std::string _timerPath;
    std::string _infinitePath;
    std::string _plusSymbolPath;
    std::string _buttonPath;
    ILivesDataHandler* _lives = nullptr;
    LivesConfig* _config = nullptr;
    WallClock* _clock = nullptr;
    UIHandler* _windows = nullptr;
    ConnectionGroup _connections;
};

class TopPanelController final : public Component {
public:
    // `elements`: the paths of the counters, comma-separated, in order; `slide`: the path of the panel's slide.
    void Load(const TemplateAttributes& attributes);
    void Construct(UIHandler& windows, SignalBus& signalBus, TopPanelConfig& config);

    // The icon of the first counter of that kind, shown or not; none when the panel has none.
    RectTransform* GetTopElementIcon(TopPanelElementType type) const;
    // Away from its resting place, and back; neither is awaited.
    void PlayHideAnimation();
    void PlayShowAnimation();
    // Shows the counters listed for that window, or for the top window when the name is blank, and puts the panel
    // back at its resting place. With a blank name and no window open nothing changes.
    void SetUpTopPanel(const std::string& windowName);

protected:
    void OnCreated() override;
    void OnDestroyed() override { _connections.Clear(); }

private:
    std::vector<BaseTopPanelElement*> Elements() const;
    UIElementMoveBetweenTargetsAnimator& Slide() const;

    std::vector<std::string> _elementPaths;
    std::string _slidePath;
    UIHandler* _windows = nullptr;
    SignalBus* _signalBus = nullptr;
    TopPanelConfig* _config = nullptr;
    ConnectionGroup _connections;
};

}  // namespace plumerin
