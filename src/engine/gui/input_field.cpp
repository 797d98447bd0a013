/*
 * Edits one line of UTF-8 text and mirrors it onto child objects found by path. Incoming text is
 * cut by AcceptableCharacters to what the field has room for, then typed text, Backspace and
 * Delete go through Replace, which moves the caret and raises Changed. An unfinished composition
 * is held apart from the committed text and joins it only for display. Each layout pass uses this
 * state twice: BeforeLayout fills the label and switches the placeholder and caret, and
 * AfterLayout places the caret by measuring the text before it.
 */
#include "engine/gui/input_field.h"

#include "engine/base/text.h"
#include "engine/gui/label.h"
#include "engine/scene/scene_object.h"

#include <cmath>
#include <limits>

namespace plumerin {
namespace {

// The byte length of the UTF-8 character that starts `text`, or 0 when it is not a whole, valid one.
std::size_t CharacterLength(std::string_view text) {
    // Needs a non-empty `text`. The lead byte alone gives the length; a stray continuation byte
    // matches no pattern and gives 0.
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || length > text.size()) return 0;
    // The mask keeps the lead byte's payload bits. For the bytes C3 A9 the length is 2, the mask
    // 0x1F leaves 3, and the loop makes 3 * 64 + 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects a code written in more bytes than it needs, such as C0 80 for zero, as well as
    // surrogates and values past the end of Unicode.
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    return character.size() == 1 && (lead < 0x20 || lead == 0x7F);
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The field's own text is always whole characters, so stepping over continuation bytes lands on a boundary.
std::size_t PreviousBoundary(const std::string& text, std::size_t at) {
    // Stepping back from 3 in the bytes 61 C3 A9 skips A9 and stops at 1, so Backspace removes
    // both bytes of the last character.
    if (at == 0) return 0;
    --at;
    while (at > 0 && IsContinuation(text[at])) --at;
    return at;
}

std::size_t NextBoundary(const std::string& text, std::size_t at) {
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && IsContinuation(text[at])) ++at;
    return at;
}

}  // namespace

std::string_view AcceptableCharacters(std::string_view text, std::size_t limit) {
    std::size_t bytes = 0;
    std::size_t units = 0;
    // Stops at the first character that fails instead of skipping it, so pasting "ab", a newline
    // and "cd" yields "ab". The result is a view into `text` and lives no longer than it does.
    while (bytes < text.size()) {
        const std::size_t length = CharacterLength(text.substr(bytes));
        if (length == 0 || IsControl(text.substr(bytes, length))) break;
        // Four UTF-8 bytes become a surrogate pair in UTF-16. With a limit of 3, two letters
        // followed by an emoji keep just the letters, since 2 + 2 passes 3.
        const std::size_t width = length == 4 ? 2 : 1;
        if (units + width > limit) break;
        units += width;
        bytes += length;
    }
    return text.substr(0, bytes);
}

void InputField::Load(const TemplateAttributes& attributes) {
    LoadSelectable(attributes);
    Limit = static_cast<std::size_t>(std::max(0, attributes.Int("limit", 0)));
    _textPath = attributes.String("textPart", "Text");
    _placeholderPath = attributes.String("placeholder", "Placeholder");
    _caretPath = attributes.String("caret", "Caret");
    _text = std::string(AcceptableCharacters(attributes.String("text"), Room()));
    _caret = _text.size();
}

std::size_t InputField::Room() const {
    if (Limit == 0) return std::numeric_limits<std::size_t>::max();
    // The inner minimum keeps the unsigned subtraction from wrapping when the text is already
    // longer than the limit, as it can be after Limit is lowered.
    return Limit - std::min(Limit, Utf16Length(_text));
}

void InputField::SetText(std::string_view text) {
    _composition.clear();
    // The whole limit applies here, not Room(), because the new text replaces the old one.
    const std::size_t limit = Limit == 0 ? std::numeric_limits<std::size_t>::max() : Limit;
    const std::string next(AcceptableCharacters(text, limit));
    // The caret moves to the end even when the text is unchanged and no event follows.
    _caret = next.size();
    if (next == _text) return;
    _text = next;
    Changed.Raise(_text);
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view with) {
    _blink = 0.0f;
    _text.replace(from, to - from, with);
    // Caret and text agree before Changed is raised, so a listener reads a consistent field.
    _caret = from + with.size();
    Changed.Raise(_text);
}

void InputField::OnFocus(bool focused) {
    _focused = focused;
    _blink = 0.0f;
    if (!focused) _composition.clear();
}

void InputField::OnText(std::string_view text) {
    // Finished text takes the place of the composition, which is dropped even if the field then
    // refuses the input.
    _composition.clear();
    if (!IsInteractable()) return;
    const auto accepted = AcceptableCharacters(text, Room());
    if (!accepted.empty()) Replace(_caret, _caret, accepted);
}

// Only what could still be inserted shows, so the finished text never looks longer than what the field takes.
void InputField::OnComposition(std::string_view text) {
    if (!IsInteractable()) return;
    _blink = 0.0f;
    _composition = std::string(AcceptableCharacters(text, Room()));
}

void InputField::OnKey(Key key) {
    // Enter comes before the checks below and submits the committed text alone, without the
    // composition.
    if (key == Key::Enter) {
        Submitted.Raise(_text);
        return;
    }
    // While a composition is open the caret and text must stay put, since the composition is shown
    // at the caret.
    if (!IsInteractable() || !_composition.empty()) return;
    _blink = 0.0f;
    switch (key) {
        case Key::Backspace:
            if (_caret > 0) Replace(PreviousBoundary(_text, _caret), _caret, {});
            break;
        case Key::Delete:
            if (_caret < _text.size()) Replace(_caret, NextBoundary(_text, _caret), {});
            break;
        case Key::Left:
            _caret = PreviousBoundary(_text, _caret);
            break;
        case Key::Right:
            _caret = NextBoundary(_text, _caret);
            break;
        case Key::Home:
            _caret = 0;
            break;
        case Key::End:
            _caret = _text.size();
            break;
        default:
            break;
    }
}

std::string InputField::Shown() const {
    if (_composition.empty()) return _text;
    std::string shown = _text;
    shown.insert(_caret, _composition);
    return shown;
}

Label* InputField::TextLabel() const {
    auto* part = Object().Find(_textPath);
    return part ? part->GetComponent<Label>() : nullptr;
}

void InputField::BeforeLayout(Canvas& canvas) {
    Selectable::BeforeLayout(canvas);
    if (auto* label = TextLabel()) {
        // Markup is turned off before the text is set, so typed tags are drawn as characters. The
        // style is written only when it has to change.
        if (label->Style().Markup) {
            auto style = label->Style();
            style.Markup = false;
            label->SetStyle(style);
        }
        label->SetText(Shown());
    }
    const bool empty = _text.empty() && _composition.empty();
    if (auto* placeholder = Object().Find(_placeholderPath)) placeholder->SetActive(empty);
    // Half a second on, half off, from the last key.
    const bool caretOn = _focused && std::fmod(_blink, 1.0f) < 0.5f;
    if (auto* caret = Object().Find(_caretPath)) caret->SetActive(caretOn);
}

// The caret follows what the label measures up to it, composition included; the text part is left-aligned.
void InputField::AfterLayout(Canvas& canvas) {
    auto* caret = Object().Find(_caretPath);
    auto* label = TextLabel();
    if (!caret || !label || !canvas.Services().Text) return;
    const std::string before = _text.substr(0, _caret) + _composition;
    // The huge width keeps the measured text on one line. It is measured in the label's own style,
    // so the caret lines up with the drawn glyphs.
    const float width = before.empty() ? 0.0f : canvas.Services().Text->Measure(before, label->Style(), 1e9f).x;
    const glm::vec3 at(width, 0.0f, 0.0f);
    if (caret->GetTransform().LocalPosition() != at) caret->GetTransform().SetLocalPosition(at);
}

}  // namespace plumerin
