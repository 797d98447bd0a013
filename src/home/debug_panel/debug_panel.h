// The development panel: a window of tabs whose pages are templates found by folder when it opens, so a feature
// adds a page by dropping a template into the folder. Pages push values into the one component registered for
// them through small appliers. Nothing in the game opens it; the test driver does.
#pragma once

#include "core/installers/auto_inject_installer.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"
#include "ui/windows/ui_window.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

class AssetStore;
class CanvasGroup;
class ComponentRegistry;
class TemplateLibrary;
class UIHandler;

PLUMERIN_ENUM(DebugWindowTabs, int, Unknown = 0, General = 1, Level = 2, Game = 3)

// The base of every page: its tab, its place in the tab and a caption that reads the page's template name.
class DebugView : public Component {
public:
    // `tab` (Unknown), `priority` (0, lower first), `caption`: the path of the caption label ("Caption").
    void Load(const TemplateAttributes& attributes);
    DebugWindowTabs TabType() const { return _tabType; }
    int SortingPriority() const { return _sortingPriority; }

protected:
    void OnCreated() override;
    // The node at `path` under the page; a missing one is a template fault.
    SceneObject& Part(std::string_view path) const;

private:
    DebugWindowTabs _tabType = DebugWindowTabs::Unknown;
    int _sortingPriority = 0;
    std::string _captionPath;
};

struct DebugViewsLoader {
    // The folders of packed templates whose pages the panel shows, in order.
    static const std::vector<std::string>& Paths();
    // Every page template in those folders, folder by folder and by name within one: detached, not yet alive.
    // A template that is not a page is skipped with a warning that names it.
    static std::vector<std::shared_ptr<SceneObject>> LoadAll(const AssetStore& assets, TemplateLibrary& templates,
                                                             const ComponentRegistry& registry);
};

// Takes out of `pages` those of one tab, lowest priority first; equal priorities keep their order.
std::vector<std::shared_ptr<SceneObject>> TakePagesOfTab(std::vector<std::shared_ptr<SceneObject>>& pages,
                                                         DebugWindowTabs type);

// Places a page under its tab, where it comes alive with its services injected.
class DebugViewFactory {
public:
    DebugView& Create(std::shared_ptr<SceneObject> page, SceneObject& parent) const;
};

class DebugWindowTab final : public Component {
public:
    // `tab`, `content`: the path of the root the pages go under ("Content").
    void Load(const TemplateAttributes& attributes);
    void Construct(DebugViewFactory& factory) { _factory = &factory; }
    DebugWindowTabs TabType() const { return _tabType; }
    void Init(std::vector<std::shared_ptr<SceneObject>> pages);
    void Open();
    void Close();

private:
    DebugWindowTabs _tabType = DebugWindowTabs::Unknown;
    std::string _contentPath;
    DebugViewFactory* _factory = nullptr;
};

class DebugWindowTabsHolder final : public Component {
public:
    // `tabs`: the tabs' paths.
    void Load(const TemplateAttributes& attributes) { _tabPaths = attributes.Paths("tabs"); }
    // Gives the pages to the one tab of that type; none is no fault, two are.
    void InitDebugTabOfType(DebugWindowTabs type, std::vector<std::shared_ptr<SceneObject>> pages);
    // Opens the one tab of that type and closes the others.
    void OpenTabOfType(DebugWindowTabs type);

private:
    std::vector<DebugWindowTab*> TabsOfType(DebugWindowTabs type) const;
    std::vector<std::string> _tabPaths;
};

class DebugWindowTabButton final : public Component {
public:
    // `tab`, `image` and `label` paths, and the colours `selectedImage`, `unselectedImage`, `selectedLabel`,
    // `unselectedLabel`.
    void Load(const TemplateAttributes& attributes);
    DebugWindowTabs OpenTab() const { return _openTab; }
    void ButtonOnClick() { TabChosen.Raise(_openTab); }
    void Select() { Paint(true); }
    void Unselect() { Paint(false); }

    Event<DebugWindowTabs> TabChosen;

protected:
    void OnCreated() override;
    void OnDestroyed() override { _click.Disconnect(); }

private:
    void Paint(bool selected);

    DebugWindowTabs _openTab = DebugWindowTabs::Unknown;
    std::string _imagePath;
    std::string _labelPath;
    glm::vec4 _selectedImage{1.0f};
    glm::vec4 _unselectedImage{1.0f};
    glm::vec4 _selectedLabel{1.0f};
    glm::vec4 _unselectedLabel{1.0f};
    ScopedConnection _click;
};

class DebugTabButtonsHolder final : public Component {
public:
    // `buttons`: the tab buttons' paths; `initial`: the tab chosen at start; `tabs`: the tabs holder's path.
    void Load(const TemplateAttributes& attributes);
    // Marks the button of that tab and opens the tab; it needs exactly one button and one tab of that type.
    void OnTabChosen(DebugWindowTabs type);
    void EnableTheNecessaryTab(DebugWindowTabs type);

protected:
    void OnCreated() override;
    void OnDestroyed() override { _choices.Clear(); }

private:
    std::vector<DebugWindowTabButton*> Buttons() const;
    DebugWindowTabsHolder& Tabs() const;

    std::vector<std::string> _buttonPaths;
    DebugWindowTabs _initial = DebugWindowTabs::General;
    std::string _tabsPath;
    ConnectionGroup _choices;
};

class DebugPanelWindow final : public UIWindow {
public:
    // Where the panel's own template lives, apart from the game's windows.
    static constexpr std::string_view TemplateFolder = "UI/DebugPanel/Windows/";

    // `tabs`: the path of the tabs holder.
    void Load(const TemplateAttributes& attributes);
    TypeId WindowType() const override { return TypeId::Of<DebugPanelWindow>(); }
    void Construct(AssetStore& assets, TemplateLibrary& templates, ComponentRegistry& registry);

protected:
    // The pages are built afresh at every opening, in tab order, each tab's pages by priority.
    Task<void> OnWindowOpened() override;

private:
    std::string _tabsPath;
    AssetStore* _assets = nullptr;
    TemplateLibrary* _templates = nullptr;
    ComponentRegistry* _registry = nullptr;
};

// Anything a debug value can change.
template <class T>
class AffectableByDebugValuesElement : public Component {
public:
    virtual void ApplyValue(T value) = 0;
};

// Keeps the last value and pushes it into the one element registered for it, while that element still exists.
template <class TInstance, class TValue>
class DebugValueApplier {
public:
    explicit DebugValueApplier(TValue initial = {}) : _valueToApply(std::move(initial)) {}
    virtual ~DebugValueApplier() = default;

    // A later registration replaces the earlier one.
    void RegisterSelfForChanges(TInstance& instance) { _instance = Handle<TInstance>(&instance); }
    void SetValue(TValue value) {
        _valueToApply = std::move(value);
        if (auto* instance = _instance.Get()) instance->ApplyValue(_valueToApply);
    }
    const TValue& ValueToApply() const { return _valueToApply; }

private:
    TValue _valueToApply;
    Handle<TInstance> _instance;
};

class DebugPanelButton;

class DebugPanelButtonVisibilityApplier final : public DebugValueApplier<DebugPanelButton, bool> {
public:
    DebugPanelButtonVisibilityApplier() : DebugValueApplier(true) {}
};

// The floating button that would open the panel. It removes itself the moment it is made, so nothing on screen leads
// to the panel; what it would do stays for a build that keeps it.
class DebugPanelButton final : public AffectableByDebugValuesElement<bool> {
public:
    void Construct(UIHandler& windows, DebugPanelButtonVisibilityApplier& visibility);
    void ApplyValue(bool visible) override;
    void OpenDebugPanelWindowButton();

protected:
    void OnCreated() override;

private:
    UIHandler* _windows = nullptr;
    DebugPanelButtonVisibilityApplier* _visibility = nullptr;
    ScopedConnection _click;
};

// The page factory and the debug button's applier, for the whole run.
class DebugPanelInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Low; }
    void InstallBindings(Container& container) override;
};

// Registers the panel's components with the template names they are written as.
void RegisterDebugPanelComponents(ComponentRegistry& registry);

}  // namespace plumerin
