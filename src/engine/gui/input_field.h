// A one-line text field: focused by a press, it takes typed and pasted UTF-8 up to a limit counted in UTF-16 units
// (as phone keyboards count), with a caret that the arrow keys move, the keyboard's unfinished composition shown at
// the caret, and a placeholder while empty. What it shows is plain text: a typed tag stays a tag.
#pragma once

#include "engine/base/event.h"
#include "engine/gui/selectable.h"

#include <string>
#include <string_view>

namespace plumerin {

class Label;

// The longest prefix of `text` that is whole, valid UTF-8 characters, none of them control characters, and at
// most `limit` UTF-16 units long: a character that would pass the limit is left out whole.
std::string_view AcceptableCharacters(std::string_view text, std::size_t limit);

class InputField : public Selectable, public FocusTarget {
public:
    void Load(const TemplateAttributes& attributes);
    const std::string& Text() const { return _text; }
    // Cut to the limit at a character boundary, with the caret at the end; raises Changed when the text changes.
    void SetText(std::string_view text);
    bool IsFocused() const { return _focused; }
    // The caret's byte offset in Text().
    std::size_t Caret() const { return _caret; }
    const std::string& Composition() const { return _composition; }

    void OnFocus(bool focused) override;
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;
    void OnKey(Key key) override;
    void BeforeLayout(Canvas& canvas) override;
    void AfterLayout(Canvas& canvas) override;

    Event<const std::string&> Changed;
    Event<const std::string&> Submitted;
    std::size_t Limit = 0;  // UTF-16 units; none when zero

protected:
    void OnCreated() override { SetUpdating(true); }
    void OnUpdate(float deltaSeconds) override { _blink += deltaSeconds; }

private:
    std::size_t Room() const;
    void Replace(std::size_t from, std::size_t to, std::string_view with);
    // The text as shown: the composition sits at the caret.
    std::string Shown() const;
    Label* TextLabel() const;

    std::string _text;
    std::size_t _caret = 0;
    std::string _composition;
    bool _focused = false;
    float _blink = 0.0f;
    std::string _textPath;
    std::string _placeholderPath;
    std::string _caretPath;
};

}  // namespace plumerin
