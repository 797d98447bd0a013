// The two tabs of the user info window, avatars and frames: the tab buttons, the controller that shows one tab at a
// time, and the cells, which choose an avatar or frame at a tap when it is open to the player.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plumerin {

class Button;
class ComponentRegistry;
class IBattlePassHandler;
class IUserAvatarFrameHandler;
class IUserAvatarHandler;
class IUserDataHandler;
class TemplateLibrary;
struct UserAvatarFrameSetting;
struct UserAvatarFrameSettings;
struct UserAvatarSetting;
struct UserDataSettings;

class UserInfoWindowTabButton final : public Component {
public:
    // `tab`: the tab's ID; `active`, `inactive`: the paths of the two looks; `on`: whether it starts active.
    void Load(const TemplateAttributes& attributes);
    const std::string& TabID() const { return _tabId; }
    // What a click does: this tab takes the active look and says so.
    void Press();
    void Deselect();

    Event<const std::string&> Clicked;

protected:
    void OnCreated() override;
    void OnDestroyed() override { _click.Disconnect(); }

private:
    void UpdateLook();

    std::string _tabId;
    std::string _activePath;
    std::string _inactivePath;
    bool _active = true;
    ScopedConnection _click;
};

class IUserInfoWindowTabView {
public:
    virtual ~IUserInfoWindowTabView() = default;
    virtual const std::string& TabID() const = 0;
    virtual void Activate(bool enable) = 0;
    virtual void PopulateCells() = 0;
};

// Fills every tab when the window is built and shows the default one once everything in it has been created.
class UserInfoWindowTabsController final : public Component {
public:
    // `defaultTab` ("AvatarsTab" when absent); `buttons`, `views`: paths of the tab buttons and of the tab views
    // (a node without a tab view is skipped).
    void Load(const TemplateAttributes& attributes);
    void SwitchTab(const std::string& tabId);

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override { _clicks.Clear(); }

private:
    std::vector<UserInfoWindowTabButton*> Buttons() const;
    std::vector<IUserInfoWindowTabView*> Views() const;

    std::string _defaultTabId = "AvatarsTab";
    std::vector<std::string> _buttonPaths;
    std::vector<std::string> _viewPaths;
    ConnectionGroup _clicks;
};

// One cell of a tab: its picture, a check mark on the chosen one, and the lock of one the player cannot choose.
class BaseUserInfoTabCellView : public Component {
public:
    // `image`, `unlock` (caption), `unavailable`, `check`: paths; `decorations`: paths of the frame's extra images.
    void Load(const TemplateAttributes& attributes);
    std::int32_t ID() const { return _id; }
    // Raises Clicked and shows the check mark.
    virtual void Select();
    virtual void Deselect();

    Event<std::int32_t> Clicked;

protected:
    void OnCreated() override;
    void OnDestroyed() override { _click.Disconnect(); }
    void Show(std::int32_t id, bool open, const std::string& sprite, const std::string& unlockText,
              glm::vec4 tint = glm::vec4(1.0f));

    std::vector<std::string> _decorationPaths;

private:
    std::string _imagePath;
    std::string _unlockPath;
    std::string _unavailablePath;
    std::string _checkPath;
    std::int32_t _id = 0;
    ScopedConnection _click;
};

class UserAvatarCellView final : public BaseUserInfoTabCellView {
public:
    // Also `available`: the path of the look of an avatar that can be chosen.
    void Load(const TemplateAttributes& attributes);
    void Init(const UserAvatarSetting& setting, bool available);

private:
    std::string _availablePath;
};

class UserAvatarFrameCellView final : public BaseUserInfoTabCellView {
public:
    // `frameImage`: the setting's own sprite when empty.
    void Init(const UserAvatarFrameSetting& setting, bool unlocked, const std::string& frameImage);
};

// A tab of cells built from one template, one per settings entry, in settings order. A tap on a cell chooses it,
// saves the profile and tells the window.
template <class TCell>
class UserInfoWindowTabView : public Component, public IUserInfoWindowTabView {
public:
    // `tab`: the ID; `content`: the path of the cells' parent; `cell`: the cell template's address.
    void Load(const TemplateAttributes& attributes);
    const std::string& TabID() const override { return _tabId; }
    void Activate(bool enable) override { Object().SetActive(enable); }
    void PopulateCells() override {}

    Event<std::int32_t> TabCellClicked;

protected:
    void ConstructTab(IUserDataHandler& userData, UserDataSettings& settings, TemplateLibrary& templates,
                      ComponentRegistry& components);
    void OnDestroyed() override { _cellClicks.Clear(); }
    // Named after its template and the entry's ID ("AvatarCell4"), so that each cell can be told apart.
    TCell& CreateCell(std::int32_t id);
    // Listens to every cell, then runs the post-population step.
    void FinishPopulation();
    // Selects the cell with that ID, if one has it: building the tab chooses the current entry again.
    void SelectCell(std::int32_t id);
    virtual void CarryOutPostPopulationActions() {}
    virtual void ProcessTabCellClick(std::int32_t id);

    UserDataSettings* _settings = nullptr;

private:
    void OnCellClicked(std::int32_t id);

    std::string _tabId;
    std::string _contentPath;
    std::string _cellTemplate;
    IUserDataHandler* _userData = nullptr;
    TemplateLibrary* _templates = nullptr;
    ComponentRegistry* _components = nullptr;
    std::vector<std::shared_ptr<TCell>> _cells;
    ConnectionGroup _cellClicks;
};

class UserInfoWindowAvatarsTabView final : public UserInfoWindowTabView<UserAvatarCellView> {
public:
    void Construct(IUserDataHandler& userData, UserDataSettings& settings, TemplateLibrary& templates,
                   ComponentRegistry& components, IUserAvatarHandler& avatars);
    void PopulateCells() override;

protected:
    void CarryOutPostPopulationActions() override;
    void ProcessTabCellClick(std::int32_t id) override;

private:
    IUserAvatarHandler* _avatars = nullptr;
};

// Battle-pass frames are listed only while a battle pass is on; a game without one lists none of them.
class UserInfoWindowAvatarFramesTabView final : public UserInfoWindowTabView<UserAvatarFrameCellView> {
public:
    void Construct(IUserDataHandler& userData, UserDataSettings& settings, TemplateLibrary& templates,
                   ComponentRegistry& components, IUserAvatarFrameHandler& frames, Container& container);
    void PopulateCells() override;

protected:
    void CarryOutPostPopulationActions() override;
    void ProcessTabCellClick(std::int32_t id) override;

private:
    bool IsBattlePassAvailable() const;

    IUserAvatarFrameHandler* _frames = nullptr;
    std::shared_ptr<IBattlePassHandler> _battlePass;
};

}  // namespace plumerin
