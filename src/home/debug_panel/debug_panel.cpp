/*
 * Builds the debug panel out of page templates and switches between its tabs. When the window
 * opens, the loader instantiates the pages, they are sorted out by tab type, and each tab places
 * its own under its content node through the factory. A click on a tab button raises the button's
 * type to the buttons' holder, which repaints the buttons and has the tabs' holder open the
 * matching tab. Tabs, buttons and pages are matched by `DebugWindowTabs` value alone, so a type
 * has to agree across the templates.
 */
#include "home/debug_panel/debug_panel.h"

#include "engine/assets/asset_store.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"
#include "ui/windows/ui_handler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace plumerin {
namespace {

constexpr std::string_view TemplateExtension = ".xml";

}  // namespace

void DebugView::Load(const TemplateAttributes& attributes) {
    _tabType = attributes.Enum("tab", DebugWindowTabs::Unknown);
    _sortingPriority = attributes.Int("priority", 0);
    _captionPath = attributes.String("caption", "Caption");
}

void DebugView::OnCreated() {
    // The caption is optional: a page without the node, or with a node that has no label, simply
    // shows no name.
    if (auto* caption = Object().Find(_captionPath); caption)
        if (auto* label = caption->GetComponent<Label>()) label->SetText(Object().Name());
}

SceneObject& DebugView::Part(std::string_view path) const { return RequireNode(Object(), path); }

const std::vector<std::string>& DebugViewsLoader::Paths() {
    static const std::vector<std::string> paths{"UI/DebugPanel/DebugViews/"};
    return paths;
}

std::vector<std::shared_ptr<SceneObject>> DebugViewsLoader::LoadAll(const AssetStore& assets,
                                                                    TemplateLibrary& templates,
                                                                    const ComponentRegistry& registry) {
    std::vector<std::shared_ptr<SceneObject>> pages;
    for (const auto& folder : Paths()) {
        auto names = assets.Names(folder);
        // Sorted here so the page order does not depend on the order in which the store lists its
        // names. `TakePagesOfTab` later falls back on this order for equal priorities.
        std::ranges::sort(names);
        for (const auto& name : names) {
            if (!name.ends_with(TemplateExtension)) continue;
            // Templates are asked for without the extension, so "Cheats.xml" is fetched as
            // "Cheats".
            const auto address = name.substr(0, name.size() - TemplateExtension.size());
            auto page = registry.Instantiate(templates.Get(address));
            // Page classes derive from `DebugView`, so looking for the base finds any of them. It
            // also backs the unchecked dereference in `DebugViewFactory::Create`.
            if (!page->GetComponent<DebugView>()) {
                LogWarning("The debug panel skips " + address + ": it is not a debug page");
                continue;
            }
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

// Collects priority and index pairs first and moves the pages out afterwards. Priorities 5, 0, 5
// at indexes 0, 1, 2 sort to (0, 1), (5, 0), (5, 2), so the pages come out as 1, 0, 2.
std::vector<std::shared_ptr<SceneObject>> TakePagesOfTab(std::vector<std::shared_ptr<SceneObject>>& pages,
                                                         DebugWindowTabs type) {
    std::vector<std::pair<int, std::size_t>> order;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Pages taken by an earlier call have left null pointers behind, which is why the slot is
        // tested before its component is read.
        const auto* view = pages[i] ? pages[i]->GetComponent<DebugView>() : nullptr;
        if (view && view->TabType() == type) order.emplace_back(view->SortingPriority(), i);
    }
    // The index breaks ties, so equal priorities keep the loading order.
    std::ranges::sort(order);
    std::vector<std::shared_ptr<SceneObject>> taken;
    taken.reserve(order.size());
    // Moving empties the slot but does not shrink `pages`, so the indexes still waiting in `order`
    // stay valid.
    for (const auto& [priority, index] : order) taken.push_back(std::move(pages[index]));
    return taken;
}

DebugView& DebugViewFactory::Create(std::shared_ptr<SceneObject> page, SceneObject& parent) const {
    // The reference is taken before the page is moved into the parent, since `page` is null
    // afterwards. The page must be non-null and carry a `DebugView`.
    auto& view = *page->GetComponent<DebugView>();
    parent.AddChild(std::move(page));
    return view;
}

void DebugWindowTab::Load(const TemplateAttributes& attributes) {
    _tabType = attributes.Enum("tab", DebugWindowTabs::Unknown);
    _contentPath = attributes.String("content", "Content");
}

// Pages are added in the order given, so the sorting by priority has to be done before this call.
void DebugWindowTab::Init(std::vector<std::shared_ptr<SceneObject>> pages) {
    auto& content = RequireNode(Object(), _contentPath);
    for (auto& page : pages) _factory->Create(std::move(page), content);
}

void DebugWindowTab::Open() { Object().SetActive(true); }
void DebugWindowTab::Close() { Object().SetActive(false); }

// Walks the paths afresh at each call and returns all matches, leaving it to the callers to decide
// what none or several mean.
std::vector<DebugWindowTab*> DebugWindowTabsHolder::TabsOfType(DebugWindowTabs type) const {
    std::vector<DebugWindowTab*> found;
    for (const auto& path : _tabPaths) {
        auto& tab = Require<DebugWindowTab>(Object(), path);
        if (tab.TabType() == type) found.push_back(&tab);
    }
    return found;
}

void DebugWindowTabsHolder::InitDebugTabOfType(DebugWindowTabs type, std::vector<std::shared_ptr<SceneObject>> pages) {
    const auto tabs = TabsOfType(type);
    // With no tab to take them, the pages are released when this call ends and never reach a
    // parent.
    if (tabs.empty()) return;
    if (tabs.size() > 1) throw std::logic_error("the debug panel has two tabs of type " + EnumName(type));
    tabs.front()->Init(std::move(pages));
}

void DebugWindowTabsHolder::OpenTabOfType(DebugWindowTabs type) {
    const auto chosen = TabsOfType(type);
    // Stricter than the filling of tabs: a missing tab is a fault here too, because closing the
    // others would leave the panel blank.
    if (chosen.size() != 1) throw std::logic_error("the debug panel needs one tab of type " + EnumName(type));
    for (const auto& path : _tabPaths) {
        auto& tab = Require<DebugWindowTab>(Object(), path);
        // Compared by address, so exactly the tab found above is opened. Closing the rest in the
        // same walk means the previously open tab need not be remembered.
        if (&tab == chosen.front())
            tab.Open();
        else
            tab.Close();
    }
}

void DebugWindowTabButton::Load(const TemplateAttributes& attributes) {
    _openTab = attributes.Enum("tab", DebugWindowTabs::Unknown);
    _imagePath = attributes.String("image");
    _labelPath = attributes.String("label", "Caption");
    _selectedImage = attributes.Color("selectedImage", _selectedImage);
    _unselectedImage = attributes.Color("unselectedImage", _unselectedImage);
    _selectedLabel = attributes.Color("selectedLabel", _selectedLabel);
    _unselectedLabel = attributes.Color("unselectedLabel", _unselectedLabel);
}

void DebugWindowTabButton::OnCreated() {
    // The click only raises the button's type; the colours change when the holder answers with
    // `Select` or `Unselect`.
    _click = Require<Button>(Object(), "").Clicked.Connect([this] { ButtonOnClick(); });
}

void DebugWindowTabButton::Paint(bool selected) {
    Require<Image>(Object(), _imagePath).Color = selected ? _selectedImage : _unselectedImage;
    Require<Label>(Object(), _labelPath).Color = selected ? _selectedLabel : _unselectedLabel;
}

void DebugTabButtonsHolder::Load(const TemplateAttributes& attributes) {
    _buttonPaths = attributes.Paths("buttons");
    _initial = attributes.Enum("initial", DebugWindowTabs::General);
    _tabsPath = attributes.Required("tabs");
}

std::vector<DebugWindowTabButton*> DebugTabButtonsHolder::Buttons() const {
    std::vector<DebugWindowTabButton*> buttons;
    for (const auto& path : _buttonPaths) buttons.push_back(&Require<DebugWindowTabButton>(Object(), path));
    return buttons;
}

DebugWindowTabsHolder& DebugTabButtonsHolder::Tabs() const {
    return Require<DebugWindowTabsHolder>(Object(), _tabsPath);
}

void DebugTabButtonsHolder::OnCreated() {
    for (auto* button : Buttons())
        _choices.Add(button->TabChosen.Connect([this](DebugWindowTabs type) { OnTabChosen(type); }));
    // Runs the same path as a click, so the button colours and the open tab agree from the start,
    // whatever state the template left them in.
    OnTabChosen(_initial);
}

void DebugTabButtonsHolder::OnTabChosen(DebugWindowTabs type) {
    LogInfo("Debug Tab Chosen With ID: " + EnumName(type));
    const auto buttons = Buttons();
    // Counted before any button is painted, so a type with no button or with two throws while the
    // old colours still stand.
    if (std::ranges::count_if(buttons, [&](const auto* button) { return button->OpenTab() == type; }) != 1)
        throw std::logic_error("the debug panel needs one tab button of type " + EnumName(type));
    for (auto* button : buttons) {
        if (button->OpenTab() == type)
            button->Select();
        else
            button->Unselect();
    }
    EnableTheNecessaryTab(type);
}

void DebugTabButtonsHolder::EnableTheNecessaryTab(DebugWindowTabs type) { Tabs().OpenTabOfType(type); }

void DebugPanelWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _tabsPath = attributes.Required("tabs");
}

void DebugPanelWindow::Construct(AssetStore& assets, TemplateLibrary& templates, ComponentRegistry& registry) {
    _assets = &assets;
    _templates = &templates;
    _registry = &registry;
}

Task<void> DebugPanelWindow::OnWindowOpened() {
    // Loaded once for all tabs; the loop below then takes each type's pages out of the same
    // vector.
    auto pages = DebugViewsLoader::LoadAll(*_assets, *_templates, *_registry);
    auto& tabs = Require<DebugWindowTabsHolder>(Object(), _tabsPath);
    // Covers `Unknown` as well, so pages without a `tab` attribute are dropped unless some tab has
    // that type too.
    for (const auto type : EnumValues<DebugWindowTabs>()) {
        tabs.InitDebugTabOfType(type, TakePagesOfTab(pages, type));
    }
    // The base opening comes last, when the pages already stand in their tabs.
    return UIWindow::OnWindowOpened();
}

void DebugPanelButton::Construct(UIHandler& windows, DebugPanelButtonVisibilityApplier& visibility) {
    _windows = &windows;
    _visibility = &visibility;
}

void DebugPanelButton::OnCreated() {
    _click = Require<Button>(Object(), "").Clicked.Connect([this] { OpenDebugPanelWindowButton(); });
    Object().Destroy();
    _visibility->RegisterSelfForChanges(*this);
}

// Changes the group's alpha and nothing else; the object is neither deactivated nor disconnected
// from its click.
void DebugPanelButton::ApplyValue(bool visible) { Require<CanvasGroup>(Object(), "").Alpha = visible ? 1.0f : 0.0f; }

void DebugPanelButton::OpenDebugPanelWindowButton() {
    // Detached, so the click handler does not wait for the window, and the log line below does not
    // mean that it is open.
    Detach(_windows->CreateWindow<DebugPanelWindow>(false, std::string(DebugPanelWindow::TemplateFolder)));
    LogInfo("Opening the DebugPanelWindow");
}

// The strings are the names that templates use, so renaming a class is harmless while its string
// stays, but changing a string breaks the templates that use it.
void RegisterDebugPanelComponents(ComponentRegistry& registry) {
    registry.Register<DebugView>("DebugView");
    registry.Register<DebugWindowTab>("DebugWindowTab");
    registry.Register<DebugWindowTabsHolder>("DebugWindowTabsHolder");
    registry.Register<DebugWindowTabButton>("DebugWindowTabButton");
    registry.Register<DebugTabButtonsHolder>("DebugTabButtonsHolder");
    registry.Register<DebugPanelWindow>("DebugPanelWindow");
    registry.Register<DebugPanelButton>("DebugPanelButton");
}

void DebugPanelInstaller::InstallBindings(Container& container) {
    container.Bind<DebugViewFactory>().To<DebugViewFactory>().AsSingle();
    // Single, so a page that sets the visibility and the button that registers for it share one
    // applier and with it one value.
    container.Bind<DebugPanelButtonVisibilityApplier>().To<DebugPanelButtonVisibilityApplier>().AsSingle();
}

}  // namespace plumerin
