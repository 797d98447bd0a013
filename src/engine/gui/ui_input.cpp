/*
 * Dispatches input events to controls on the canvas and reports whether each was taken. A
 * pointer's down event hit-tests once and stores a Press under the pointer's id; later moves and
 * the release go to the controls recorded there, whatever lies under the pointer by then. Handles
 * stand in for pointers throughout, since a callback may destroy the very control being served.
 * Text and keys bypass the presses and go to the focused control, which a press or SetFocus
 * chooses.
 */
#include "engine/gui/ui_input.h"

#include "engine/scene/scene_object.h"

#include <glm/geometric.hpp>

namespace plumerin {
namespace {

template <class T>
T* As(const Handle<Component>& handle) {
    // Null both when the component is gone and when it is not a T, so callers need one check for
    // either case.
    return dynamic_cast<T*>(handle.Get());
}

bool Within(const SceneObject* object, const SceneObject& ancestor) {
    return object && (object == &ancestor || object->IsDescendantOf(ancestor));
}

}  // namespace

bool UiInput::Handle(const InputEvent& event) {
    if (!_canvas) return false;
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) return HandlePointer(*pointer);
    if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        // A window that loses focus may not deliver the releases, so open presses end here. The
        // event is still reported as not taken.
        if (!focus->Focused) CancelAll();
        return false;
    }
    auto* focused = As<FocusTarget>(_focus);
    if (!focused) return false;
    if (const auto* text = std::get_if<TextEvent>(&event)) {
        if (text->Composing)
            focused->OnComposition(text->Text);
        else
            focused->OnText(text->Text);
    }
    if (const auto* key = std::get_if<KeyEvent>(&event)) focused->OnKey(key->Code);
    // While a control has focus, every event that reaches this point counts as taken, even one
    // that is neither text nor a key.
    return true;
}

bool UiInput::HandlePointer(const PointerEvent& event) {
    // Layout must be current before the position is converted and hit-tested.
    _canvas->Refresh();
    PointerInfo info{event.Id, _canvas->ToDesign(event.Position), {}, {}, event.Time};
    if (event.Phase == PointerPhase::Wheel) return Wheel(info.Position, event.Wheel);
    if (event.Phase == PointerPhase::Down) {
        // A second down with the same id means the earlier release never came; the old press is
        // cancelled so its control does not stay pressed.
        if (const auto found = _presses.find(event.Id); found != _presses.end()) CancelPress(found->second);
        _presses.erase(event.Id);
        return PointerDown(info);
    }
    const auto found = _presses.find(event.Id);
    // Only a pointer that went down on the interface is tracked, so hovering and presses that
    // began elsewhere are not taken.
    if (found == _presses.end()) return false;
    Press& press = found->second;
    info.PressPosition = press.PressPosition;
    // Taken before the stored position is overwritten, so Delta is the movement since this
    // pointer's previous event.
    info.Delta = info.Position - press.Position;
    press.Position = info.Position;
    if (event.Phase == PointerPhase::Move) {
        PointerMove(press, info);
        return true;
    }
    if (event.Phase == PointerPhase::Up)
        PointerUp(press, info);
    else
        CancelPress(press);
    _presses.erase(event.Id);
    return true;
}

bool UiInput::PointerDown(const PointerInfo& info) {
    SceneObject* hit = _canvas->HitTest(info.Position);
    auto* target = FindUp<PointerTarget>(hit, [](const PointerTarget& t) { return t.AcceptsPress(); });
    // A press on a text field focuses it; a press anywhere else ends the focus.
    SetFocus(target);
    // Checked after the focus change: a press on empty space ends the focus yet is not taken.
    if (!hit) return false;
    Press press;
    press.Hit = hit;
    press.Target = target;
    // Searched separately from the press target, so a button can take the press while a scroll
    // view above it takes the drag.
    press.Drag = FindUp<DragTarget>(hit, [](const DragTarget& t) { return t.AcceptsDrag(); });
    if (auto* listener = FindUp<PointerListener>(hit, [](const PointerListener&) { return true; }))
        press.Heard = &listener->Object();
    press.PressPosition = press.Position = info.Position;
    PointerInfo pressed = info;
    pressed.PressPosition = info.Position;
    // Stored before any callback runs, so CancelPress and CancelAll can already find this press.
    auto& stored = _presses[info.Id] = press;
    if (auto* pointerTarget = As<PointerTarget>(stored.Target)) pointerTarget->OnPress(pressed);
    Tell(stored, true, pressed);
    return true;
}

void UiInput::PointerMove(Press& press, PointerInfo& info) {
    if (!press.Dragging) {
        // Reaching the threshold is enough: with 10, a press at (100, 100) moved to (106, 108) is
        // exactly 10 away and starts the drag. That move raises OnBeginDrag only; OnDrag begins
        // with the next one.
        if (!press.Drag || glm::distance(info.Position, press.PressPosition) < DragThreshold) return;
        press.Dragging = true;
        // A drag that belongs to someone else (a scroll view around a button) ends the press without a click.
        if (press.Drag.Get() != press.Target.Get()) CancelPress(press);
        if (auto* drag = As<DragTarget>(press.Drag)) drag->OnBeginDrag(info);
        return;
    }
    if (auto* drag = As<DragTarget>(press.Drag)) drag->OnDrag(info);
}

void UiInput::PointerUp(Press& press, const PointerInfo& info) {
    if (press.Dragging) {
        if (auto* drag = As<DragTarget>(press.Drag)) drag->OnEndDrag(info);
    }
    // Comes before the Cancelled check, so listeners that heard the press also hear its end when a
    // drag took it over.
    Tell(press, false, info);
    if (press.Cancelled) return;
    auto* target = As<PointerTarget>(press.Target);
    if (!target) return;
    target->OnRelease(info);
    // The release must land on the pressed control (or inside it) to count as a click.
    _canvas->Refresh();
    // The handle is tested again because OnRelease may have destroyed the control, which would
    // leave `target` dangling.
    if (press.Target && Within(_canvas->HitTest(info.Position), press.Target->Object())) target->OnClick(info);
}

void UiInput::Tell(const Press& press, bool down, const PointerInfo& info) {
    if (!press.Heard) return;
    // The copy keeps the loop valid if a listener adds or removes components. The enabled check is
    // made per listener, so one that an earlier listener disabled is skipped.
    const auto components = press.Heard->Components();
    for (const auto& component : components) {
        auto* listener = dynamic_cast<PointerListener*>(component.get());
        if (!listener || !component->IsActiveAndEnabled()) continue;
        if (down)
            listener->OnPointerDown(info);
        else
            listener->OnPointerUp(info);
    }
}

void UiInput::CancelPress(Press& press) {
    if (press.Cancelled) return;
    // Set before the callback, so a cancel raised from inside it returns at once and the control
    // hears of it one time.
    press.Cancelled = true;
    if (auto* target = As<PointerTarget>(press.Target)) target->OnPressCancelled();
}

void UiInput::CancelAll() {
    for (auto& [id, press] : _presses) {
        if (press.Dragging) {
            // There is no event to report here, so the last known position stands in for it.
            if (auto* drag = As<DragTarget>(press.Drag)) drag->OnEndDrag({id, press.Position, press.PressPosition});
        }
        Tell(press, false, {id, press.Position, press.PressPosition});
        CancelPress(press);
    }
    _presses.clear();
}

bool UiInput::Wheel(glm::vec2 design, glm::vec2 steps) {
    SceneObject* hit = _canvas->HitTest(design);
    if (!hit) return false;
    if (auto* wheel = dynamic_cast<WheelTarget*>(FindUp<WheelTarget>(hit, [](const WheelTarget&) { return true; })))
        wheel->OnWheel(steps);
    // Taken even when nothing under the pointer scrolls, so the wheel does not act through the
    // interface.
    return true;
}

void UiInput::SetFocus(Component* control) {
    auto* next = dynamic_cast<FocusTarget*>(control);
    // Pressing the focused control again leaves it alone instead of sending it a focus loss and
    // gain.
    if (control == _focus.Get()) return;
    if (auto* previous = As<FocusTarget>(_focus)) previous->OnFocus(false);
    // A control that cannot take focus clears it, which is how a press on a button ends text
    // entry.
    _focus = next ? control : nullptr;
    if (next) next->OnFocus(true);
}

}  // namespace plumerin
