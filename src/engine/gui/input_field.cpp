#include "engine/gui/input_field.h"

#include "engine/gui/label.h"
#include "engine/scene/scene_object.h"

#include <cmath>
#include <limits>

namespace plumerin {
namespace {

// The byte length of the UTF-8 character that starts `text`, or 0 when it is not a whole, valid one.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || length > text.size()) return 0;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    return character.size() == 1 && (lead < 0x20 || lead == 0x7F);
}

}  // namespace

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

std::string_view AcceptableCharacters(std::string_view text, std::size_t limit) {
    std::size_t bytes = 0;
    for (std::size_t count = 0; count < limit && bytes < text.size(); ++count) {
        const std::size_t length = CharacterLength(text.substr(bytes));
        if (length == 0 || IsControl(text.substr(bytes, length))) break;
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
    _text = std::string(AcceptableCharacters(attributes.String("text"), Limit == 0 ? std::string::npos : Limit));
}

void InputField::SetText(std::string_view text) {
    const std::string next(AcceptableCharacters(text, Limit == 0 ? std::string::npos : Limit));
    if (next == _text) return;
    _text = next;
    Changed.Raise(_text);
}

void InputField::OnFocus(bool focused) {
    _focused = focused;
    _blink = 0.0f;
}

void InputField::OnText(std::string_view text) {
    if (!IsInteractable()) return;
    const std::size_t room =
        Limit == 0 ? std::numeric_limits<std::size_t>::max() : Limit - std::min(Limit, CountCharacters(_text));
    const auto accepted = AcceptableCharacters(text, room);
    if (accepted.empty()) return;
    _blink = 0.0f;
    SetText(_text + std::string(accepted));
}

void InputField::OnKey(Key key) {
    if (key == Key::Enter) Submitted.Raise(_text);
    if (key != Key::Backspace || _text.empty() || !IsInteractable()) return;
    std::size_t end = _text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(_text[end]) & 0xC0) == 0x80) --end;
    _blink = 0.0f;
    SetText(std::string_view(_text).substr(0, end));
}

Label* InputField::TextLabel() const {
    auto* part = Object().Find(_textPath);
    return part ? part->GetComponent<Label>() : nullptr;
}

void InputField::BeforeLayout(Canvas& canvas) {
    Selectable::BeforeLayout(canvas);
    if (auto* label = TextLabel()) label->SetText(_text);
    if (auto* placeholder = Object().Find(_placeholderPath)) placeholder->SetActive(_text.empty());
    // Half a second on, half off, from the last key.
    const bool caretOn = _focused && std::fmod(_blink, 1.0f) < 0.5f;
    if (auto* caret = Object().Find(_caretPath)) caret->SetActive(caretOn);
}

// The caret sits at the end of the text, so it moves with what the label measures.
void InputField::AfterLayout(Canvas& canvas) {
    auto* caret = Object().Find(_caretPath);
    auto* label = TextLabel();
    if (!caret || !label || !canvas.Services().Text) return;
    const float width = _text.empty() ? 0.0f : canvas.Services().Text->Measure(_text, label->Style(), 1e9f).x;
    const glm::vec3 at(width, 0.0f, 0.0f);
    if (caret->GetTransform().LocalPosition() != at) caret->GetTransform().SetLocalPosition(at);
}

}  // namespace plumerin
