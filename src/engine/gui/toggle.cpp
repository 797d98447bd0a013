/*
 * Holds an on/off state that clicks flip, and shows it through sprites and parts. An enabled
 * toggle joins the group found above it; turning it on there switches the other members off before
 * its own change is announced.
 */
#include "engine/gui/toggle.h"

#include "engine/scene/scene_object.h"

namespace plumerin {

void Toggle::Load(const TemplateAttributes& attributes) {
    LoadSelectable(attributes);
    _on = attributes.Bool("on", false);
    _onSprite = attributes.String("onSprite");
    _offSprite = attributes.String("offSprite");
    _onPart = attributes.String("onPart");
    _offPart = attributes.String("offPart");
}

std::vector<std::string> Toggle::SpriteNames() const {
    auto names = Selectable::SpriteNames();
    for (const auto* sprite : {&_onSprite, &_offSprite})
        if (!sprite->empty()) names.push_back(*sprite);
    return names;
}

void Toggle::OnEnabled() {
    auto* parent = Object().Parent();
    _group = parent ? parent->GetComponentInParent<ToggleGroup>() : nullptr;
    if (_group) _group->Join(*this);
}

void Toggle::OnDisabled() {
    if (_group) _group->Leave(*this);
    _group.Reset();
}

void Toggle::OnClick(const PointerInfo& /*pointer*/) {
    if (IsInteractable()) SetOn(!_on);
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    // The active toggle of such a group goes off when another turns on, which bypasses this check
    // through SetQuietly.
    if (!on && _group && !_group->AllowSwitchOff) return;
    // Set before the group is told, so handlers of the toggles being switched off already see this
    // one on.
    SetQuietly(on);
    if (on && _group) _group->TurnedOn(*this);
    Changed.Raise(on);
}

void Toggle::SetQuietly(bool on) { _on = on; }

void Toggle::ApplyState(State state) {
    Selectable::ApplyState(state);
    auto* image = TargetImage();
    const auto& sprite = _on ? _onSprite : _offSprite;
    // While disabled, the image keeps what the base class gave it.
    if (image && !sprite.empty() && state != State::Disabled) image->SetSprite(sprite);
    if (auto* part = _onPart.empty() ? nullptr : Part(_onPart)) part->SetActive(_on);
    if (auto* part = _offPart.empty() ? nullptr : Part(_offPart)) part->SetActive(!_on);
}

Toggle* ToggleGroup::Active() const {
    for (const auto& toggle : _toggles)
        if (toggle && toggle->IsOn()) return toggle.Get();
    return nullptr;
}

void ToggleGroup::Join(Toggle& toggle) {
    _toggles.emplace_back(&toggle);
    // A toggle that joins already on wins over the members before it.
    if (toggle.IsOn()) TurnedOn(toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    // Also sweeps out handles whose toggle no longer exists.
    std::erase_if(_toggles, [&](const Handle<Toggle>& member) { return !member || member.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // Iterates over a copy, because a Changed handler may enable or disable toggles and so alter
    // the list.
    const auto members = _toggles;
    for (const auto& member : members) {
        if (!member || member.Get() == &toggle || !member->IsOn()) continue;
        member->SetQuietly(false);
        member->Changed.Raise(false);
    }
}

}  // namespace plumerin
