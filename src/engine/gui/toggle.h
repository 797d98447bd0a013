// An on/off control, shown by sprites or by parts that appear per state; toggles under one group are exclusive.
#pragma once

#include "engine/base/event.h"
#include "engine/gui/selectable.h"
#include "engine/scene/handle.h"

#include <string>
#include <vector>

namespace plumerin {

class ToggleGroup;

class Toggle : public Selectable {
public:
    void Load(const TemplateAttributes& attributes);
    void OnClick(const PointerInfo& pointer) override;
    bool IsOn() const { return _on; }
    // Raises Changed when the value changes; a group may refuse to turn its last toggle off.
    void SetOn(bool on);
    std::vector<std::string> SpriteNames() const override;

    Event<bool> Changed;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void ApplyState(State state) override;

private:
    friend class ToggleGroup;
    void SetQuietly(bool on);

    bool _on = false;
    std::string _onSprite;
    std::string _offSprite;
    std::string _onPart;
    std::string _offPart;
    Handle<ToggleGroup> _group;
};

// Found by toggles among their ancestors: turning one on turns the others off.
class ToggleGroup : public Component {
public:
    void Load(const TemplateAttributes& attributes) { AllowSwitchOff = attributes.Bool("allowSwitchOff", false); }
    Toggle* Active() const;
    bool AllowSwitchOff = false;

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace plumerin
