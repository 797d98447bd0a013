// A one-line text field: focused by a press, it takes typed UTF-8 up to a limit in characters, shows a blinking
// caret at the end and a placeholder while empty.
#pragma once

#include "engine/base/event.h"
#include "engine/gui/selectable.h"

#include <string>
#include <string_view>

namespace plumerin {

class Label;

// The number of characters (code points) in valid UTF-8.
std::size_t CountCharacters(std::string_view text);
// The longest prefix of `text` that is whole, valid UTF-8 characters, none of them control characters, and at
// most `limit` of them.
std::string_view AcceptableCharacters(std::string_view text, std::size_t limit);

class InputField : public Selectable, public FocusTarget {
public:
    void Load(const TemplateAttributes& attributes);
    const std::string& Text() const { return _text; }
    // Cut to the limit at a character boundary; raises Changed when it changes.
    void SetText(std::string_view text);
    bool IsFocused() const { return _focused; }

    void OnFocus(bool focused) override;
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;
    void BeforeLayout(Canvas& canvas) override;
    void AfterLayout(Canvas& canvas) override;

    Event<const std::string&> Changed;
    Event<const std::string&> Submitted;
    std::size_t Limit = 0;  // characters; none when zero

protected:
    void OnCreated() override { SetUpdating(true); }
    void OnUpdate(float deltaSeconds) override { _blink += deltaSeconds; }

private:
    Label* TextLabel() const;

    std::string _text;
    bool _focused = false;
    float _blink = 0.0f;
    std::string _textPath;
    std::string _placeholderPath;
    std::string _caretPath;
};

}  // namespace plumerin
