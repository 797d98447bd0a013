/*
 * Drives a tabbed picker for avatars and avatar frames. When the controller is created it connects
 * the tab buttons to SwitchTab and has each view build its cells from the settings; at start it
 * shows the default tab. A cell's click runs through Select to the view's OnCellClicked, which
 * clears the other check marks, gives the choice to the avatar or frame handler, saves the user
 * data and raises TabCellClicked. Building a tab ends by selecting the current entry along this
 * same path, so the cells must be filled and connected before that.
 */
#include "home/profile/user_info_tabs.h"

#include "contracts/progression/battle_pass.h"
#include "economy/profile/profile_settings.h"
#include "economy/profile/user_avatar_frame_handler.h"
#include "economy/profile/user_avatar_handler.h"
#include "economy/user_data/user_data_handler.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"
#include "home/profile/avatar_frame_look.h"

namespace plumerin {

void UserInfoWindowTabButton::Load(const TemplateAttributes& attributes) {
    _tabId = attributes.Required("tab");
    _activePath = attributes.Required("active");
    _inactivePath = attributes.Required("inactive");
    // Without "on" the button stays active by default, so several buttons can look active until
    // OnStart's SwitchTab deselects all but the default one.
    _active = attributes.Bool("on", _active);
}

void UserInfoWindowTabButton::OnCreated() {
    UpdateLook();
    _click = Require<Button>(Object(), "").Clicked.Connect([this] { Press(); });
}

void UserInfoWindowTabButton::Press() {
    // The button takes the active look itself, since SwitchTab, reached through Clicked, only
    // deselects the others.
    _active = true;
    UpdateLook();
    Clicked.Raise(_tabId);
}

void UserInfoWindowTabButton::Deselect() {
    _active = false;
    UpdateLook();
}

void UserInfoWindowTabButton::UpdateLook() {
    RequireNode(Object(), _activePath).SetActive(_active);
    RequireNode(Object(), _inactivePath).SetActive(!_active);
}

void UserInfoWindowTabsController::Load(const TemplateAttributes& attributes) {
    _defaultTabId = attributes.String("defaultTab", _defaultTabId);
    _buttonPaths = attributes.Paths("buttons");
    _viewPaths = attributes.Paths("views");
}

std::vector<UserInfoWindowTabButton*> UserInfoWindowTabsController::Buttons() const {
    std::vector<UserInfoWindowTabButton*> buttons;
    for (const auto& path : _buttonPaths) buttons.push_back(&Require<UserInfoWindowTabButton>(Object(), path));
    return buttons;
}

std::vector<IUserInfoWindowTabView*> UserInfoWindowTabsController::Views() const {
    std::vector<IUserInfoWindowTabView*> views;
    for (const auto& path : _viewPaths)
        if (auto* view = RequireNode(Object(), path).GetComponent<IUserInfoWindowTabView>()) views.push_back(view);
    return views;
}

// Every component of the window is injected before any is created, so the tabs can fill themselves here.
void UserInfoWindowTabsController::OnCreated() {
    for (auto* button : Buttons())
        _clicks.Add(button->Clicked.Connect([this](const std::string& tabId) { SwitchTab(tabId); }));
    for (auto* view : Views()) view->PopulateCells();
}

// The default tab's button is pressed as its click would, without the click's sound, which the player did not make.
void UserInfoWindowTabsController::OnStart() {
    // Called directly as well, so the default view is shown even when no button has its ID; when
    // one does, Press raises Clicked and SwitchTab runs again with the same result.
    SwitchTab(_defaultTabId);
    for (auto* button : Buttons()) {
        if (button->TabID() != _defaultTabId) continue;
        button->Press();
        break;
    }
}

void UserInfoWindowTabsController::SwitchTab(const std::string& tabId) {
    for (auto* button : Buttons())
        if (button->TabID() != tabId) button->Deselect();
    // An ID that no view has hides them all.
    for (auto* view : Views()) view->Activate(view->TabID() == tabId);
}

void BaseUserInfoTabCellView::Load(const TemplateAttributes& attributes) {
    _imagePath = attributes.String("image", "Image");
    _unlockPath = attributes.String("unlock", "Locked/Caption");
    _unavailablePath = attributes.String("unavailable", "Locked");
    _checkPath = attributes.String("check", "Check");
    _decorationPaths = attributes.Paths("decorations");
}

void BaseUserInfoTabCellView::OnCreated() {
    _click = Require<Button>(Object(), "").Clicked.Connect([this] { Select(); });
}

// The event comes first: the view clears the other cells and saves the choice while it is raised,
// and the mark is shown after that. The lock works only by making the button not interactable, so
// a call from SelectCell goes through for a locked cell as well.
void BaseUserInfoTabCellView::Select() {
    Clicked.Raise(_id);
    RequireNode(Object(), _checkPath).SetActive(true);
}

void BaseUserInfoTabCellView::Deselect() { RequireNode(Object(), _checkPath).SetActive(false); }

void BaseUserInfoTabCellView::Show(std::int32_t id, bool open, const std::string& sprite, const std::string& unlockText,
                                   glm::vec4 tint) {
    _id = id;
    Require<Button>(Object(), "").SetInteractable(open);
    auto& image = Require<Image>(Object(), _imagePath);
    image.SetSprite(sprite);
    image.Color = tint;
    Require<Label>(Object(), _unlockPath).SetText(unlockText);
    RequireNode(Object(), _unavailablePath).SetActive(!open);
    RequireNode(Object(), _checkPath).SetActive(false);
}

void UserAvatarCellView::Load(const TemplateAttributes& attributes) {
    // This Load hides the base one instead of overriding it, so the base paths are read only
    // through this call.
    BaseUserInfoTabCellView::Load(attributes);
    _availablePath = attributes.String("available", "Available");
}

void UserAvatarCellView::Init(const UserAvatarSetting& setting, bool available) {
    Show(setting.ID, available, setting.Sprite, Format("Reach Level {0}", setting.UnlockLevel));
    RequireNode(Object(), _availablePath).SetActive(available);
}

void UserAvatarFrameCellView::Init(const UserAvatarFrameSetting& setting, bool unlocked,
                                   const std::string& frameImage) {
    // The image passed in wins over the setting's CustomSprite: "a" with "b" gives "a", an empty
    // one with "b" gives "b", and with neither the sprite name is empty.
    const std::string sprite = !frameImage.empty() ? frameImage : setting.CustomSprite.value_or(std::string());
    Show(setting.ID, unlocked, sprite, setting.UnlockText, setting.Color);
    ShowFrameDecorations(Object(), _decorationPaths, setting);
}

template <class TCell>
void UserInfoWindowTabView<TCell>::Load(const TemplateAttributes& attributes) {
    _tabId = attributes.Required("tab");
    _contentPath = attributes.Required("content");
    _cellTemplate = attributes.Required("cell");
}

template <class TCell>
void UserInfoWindowTabView<TCell>::ConstructTab(IUserDataHandler& userData, UserDataSettings& settings,
                                                TemplateLibrary& templates, ComponentRegistry& components) {
    _userData = &userData;
    _settings = &settings;
    _templates = &templates;
    _components = &components;
}

// The cell comes back without its entry: the caller must run Init on it, which sets its ID and
// look. The view shares ownership of the cell, so the pointers in _cells stay valid for as long as
// the view lives.
template <class TCell>
TCell& UserInfoWindowTabView<TCell>::CreateCell(std::int32_t id) {
    auto object = _components->Instantiate(_templates->Get(_cellTemplate));
    object->SetName(object->Name() + std::to_string(id));
    RequireNode(Object(), _contentPath).AddChild(object);
    auto* cell = object->GetComponent<TCell>();
    if (!cell) throw TemplateError(_cellTemplate + ": no cell view on its top object");
    _cells.push_back(std::static_pointer_cast<TCell>(cell->shared_from_this()));
    return *cell;
}

// Call once, after the last CreateCell: a second call would connect the cells again and handle
// each click twice, and a cell made later would not be connected. The connections come before the
// post-population step because SelectCell works through them.
template <class TCell>
void UserInfoWindowTabView<TCell>::FinishPopulation() {
    for (const auto& cell : _cells)
        _cellClicks.Add(cell->Clicked.Connect([this](std::int32_t id) { OnCellClicked(id); }));
    CarryOutPostPopulationActions();
}

template <class TCell>
void UserInfoWindowTabView<TCell>::SelectCell(std::int32_t id) {
    for (const auto& cell : _cells) {
        if (cell->ID() != id) continue;
        cell->Select();
        return;
    }
}

// The save common to both tabs; the overrides give the choice to their handler first and then call
// this.
template <class TCell>
void UserInfoWindowTabView<TCell>::ProcessTabCellClick(std::int32_t) {
    _userData->ExplicitlySaveUserData();
}

// With cell 2 marked, a tap on 3 clears the cells other than 3, chooses and saves 3, then raises
// TabCellClicked with 3; Select marks 3 once this returns. TabCellClicked comes last so that its
// listeners run after the handler has been told.
template <class TCell>
void UserInfoWindowTabView<TCell>::OnCellClicked(std::int32_t id) {
    for (const auto& cell : _cells)
        if (cell->ID() != id) cell->Deselect();
    ProcessTabCellClick(id);
    TabCellClicked.Raise(id);
}

// The template's members are defined here and not in the header, so other sources can link only
// against the instantiations listed below; a new cell type used from another source needs its own
// line.
template class UserInfoWindowTabView<UserAvatarCellView>;
template class UserInfoWindowTabView<UserAvatarFrameCellView>;

void UserInfoWindowAvatarsTabView::Construct(IUserDataHandler& userData, UserDataSettings& settings,
                                             TemplateLibrary& templates, ComponentRegistry& components,
                                             IUserAvatarHandler& avatars) {
    ConstructTab(userData, settings, templates, components);
    _avatars = &avatars;
}

void UserInfoWindowAvatarsTabView::PopulateCells() {
    for (const auto& avatar : _settings->UserAvatarSettings.AvatarSettings)
        CreateCell(avatar.ID).Init(avatar, _avatars->IsAvatarAvailable(avatar.ID));
    FinishPopulation();
}

void UserInfoWindowAvatarsTabView::CarryOutPostPopulationActions() { SelectCell(_avatars->AvatarID()); }

void UserInfoWindowAvatarsTabView::ProcessTabCellClick(std::int32_t id) {
    _avatars->ChooseNewAvatar(id);
    UserInfoWindowTabView::ProcessTabCellClick(id);
}

void UserInfoWindowAvatarFramesTabView::Construct(IUserDataHandler& userData, UserDataSettings& settings,
                                                  TemplateLibrary& templates, ComponentRegistry& components,
                                                  IUserAvatarFrameHandler& frames, Container& container) {
    ConstructTab(userData, settings, templates, components);
    _frames = &frames;
    // The battle pass is optional: when none can be resolved this is null, which
    // IsBattlePassAvailable reads as not available.
    _battlePass = container.TryResolveShared<IBattlePassHandler>();
}

bool UserInfoWindowAvatarFramesTabView::IsBattlePassAvailable() const {
    return _battlePass && _battlePass->IsBattlePassAvailable();
}

void UserInfoWindowAvatarFramesTabView::PopulateCells() {
    const auto& frames = _settings->UserAvatarFrameSettings;
    for (const auto& frame : frames.AvatarFrameSettings) {
        // A skipped frame gets no cell, so if it is the player's current one, SelectCell finds no
        // match, marks nothing and chooses nothing.
        if (frame.CustomAvatarFrameType == CustomAvatarFrameTypes::BattlePass && !IsBattlePassAvailable()) continue;
        CreateCell(frame.ID).Init(frame, _frames->IsAvatarFrameUnlocked(frame.ID), frames.FrameSprite(frame));
    }
    FinishPopulation();
}

void UserInfoWindowAvatarFramesTabView::CarryOutPostPopulationActions() { SelectCell(_frames->AvatarFrameID()); }

void UserInfoWindowAvatarFramesTabView::ProcessTabCellClick(std::int32_t id) {
    _frames->ChooseNewAvatarFrame(id);
    UserInfoWindowTabView::ProcessTabCellClick(id);
}

}  // namespace plumerin
