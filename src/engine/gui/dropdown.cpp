/*
 * Keeps option strings and a chosen index, and builds the open list out of scene objects only
 * while it is needed. A click toggles between Open and Close; Open adds a blocker and a list of
 * rows as children, and a row's click runs SetValue, which may raise Changed, and then Close. The
 * list pointer doubles as the open flag. The caption is written from the index before each layout,
 * so the setters leave it alone.
 */
#include "engine/gui/dropdown.h"

#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/label.h"
#include "engine/gui/layout.h"
#include "engine/scene/scene_object.h"

#include <sstream>

namespace plumerin {
namespace {

// Above the windows' own layers, so an open list is never covered.
constexpr int kListLayer = 1000;

std::shared_ptr<SceneObject> Element(std::string name, std::string_view sprite) {
    auto object = SceneObject::Create(std::move(name));
    object->AddComponent<RectTransform>();
    auto& image = object->AddComponent<Image>();
    image.SetSprite(std::string(sprite));
    image.Kind = Image::Type::Sliced;
    return object;
}

}  // namespace

void Dropdown::Load(const TemplateAttributes& attributes) {
    LoadSelectable(attributes);
    std::istringstream options(attributes.String("options"));
    // "A||B" gives three options, the middle one empty; an empty attribute gives none.
    for (std::string option; std::getline(options, option, '|');) _options.push_back(option);
    _captionPath = attributes.String("caption", "Caption");
    RowHeight = attributes.Float("rowHeight", RowHeight);
    ListSprite = attributes.String("listSprite");
    RowSprite = attributes.String("rowSprite");
    // With three options a value of 7 becomes 2. With none the upper bound is held at 0, since
    // clamp needs a range that is not reversed.
    _value = std::clamp(attributes.Int("value", 0), 0, std::max(0, static_cast<int>(_options.size()) - 1));
}

// The list and row sprites have to be named here because the images that use them do not exist
// until the list opens.
std::vector<std::string> Dropdown::SpriteNames() const {
    auto names = Selectable::SpriteNames();
    for (const auto* sprite : {&ListSprite, &RowSprite})
        if (!sprite->empty()) names.push_back(*sprite);
    return names;
}

// Closes first, as the open rows hold indexes into the old options. The index may move, from 4 to
// 2 when three options are left, but Changed is not raised for that.
void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    _value = std::clamp(_value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
}

void Dropdown::SetValue(int index) {
    if (index < 0 || index >= static_cast<int>(_options.size()) || index == _value) return;
    // Stored before the event goes out, so a handler that reads Value() gets the new index.
    _value = index;
    Changed.Raise(index);
}

void Dropdown::OnClick(const PointerInfo& /*pointer*/) {
    if (!IsInteractable()) return;
    if (IsOpen())
        Close();
    else
        Open();
}

void Dropdown::BeforeLayout(Canvas& canvas) {
    Selectable::BeforeLayout(canvas);
    auto* caption = Object().Find(_captionPath);
    auto* label = caption ? caption->GetComponent<Label>() : nullptr;
    if (label && _value < static_cast<int>(_options.size())) label->SetText(_options[_value]);
}

// The list hangs below the control in a layer of its own; a clear blocker over the whole screen beneath it
// closes it when pressed.
void Dropdown::Open() {
    if (IsOpen() || _options.empty()) return;
    auto blocker = Element("Blocker", "");
    blocker->GetComponent<RectTransform>()->Stretch();
    blocker->GetComponent<RectTransform>()->SetFollowsScreen(true);
    // Fully transparent, so the painter drops its quad, while the image remains a raycast target
    // and still catches the press.
    blocker->GetComponent<Image>()->Color = glm::vec4(0.0f);
    blocker->AddComponent<SortOverride>().Order = kListLayer - 1;
    auto& close = blocker->AddComponent<Button>();
    close.Sound.clear();
    _rowClicks.Add(close.Clicked.Connect([this] { Close(); }));

    auto list = Element("List", ListSprite);
    auto& transform = *list->GetComponent<RectTransform>();
    transform.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    transform.SetPivot({0.5f, 0.0f});
    // The 16 is the top and bottom padding of 8 set below: three rows of 56 make a height of 184.
    transform.SetSize({0.0f, RowHeight * static_cast<float>(_options.size()) + 16.0f});
    transform.SetPosition({0.0f, 4.0f});
    list->AddComponent<SortOverride>().Order = kListLayer;
    auto& rows = list->AddComponent<VerticalLayoutGroup>();
    rows.Padding = {8.0f, 8.0f, 8.0f, 8.0f};
    rows.ControlSize = {true, true};
    rows.ForceExpand = {true, true};
    const auto* captionNode = Object().Find(_captionPath);
    const Label* caption = captionNode ? captionNode->GetComponent<Label>() : nullptr;
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) list->AddChild(MakeRow(i, caption));

    // The raw pointers are taken before the moves, which leave the shared pointers empty.
    _blocker = blocker.get();
    _list = list.get();
    Object().AddChild(std::move(blocker));
    Object().AddChild(std::move(list));
}

std::shared_ptr<SceneObject> Dropdown::MakeRow(int index, const Label* caption) {
    auto row = Element("Option" + std::to_string(index), RowSprite);
    auto& click = row->AddComponent<Button>();
    _rowClicks.Add(click.Clicked.Connect([this, index] {
        SetValue(index);
        Close();
    }));
    auto text = SceneObject::Create("Label");
    text->AddComponent<RectTransform>().Stretch({12.0f, 0.0f, 12.0f, 0.0f});
    auto& label = text->AddComponent<Label>();
    // Rows take the caption's text style, or keep the label's default when there is no caption.
    if (caption) label.SetStyle(caption->Style());
    label.SetText(_options[index]);
    row->AddChild(std::move(text));
    return row;
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    // Hidden at once, gone at the end of the frame.
    for (auto* part : {_list, _blocker}) {
        part->SetActive(false);
        part->Destroy();
    }
    // Nulling both makes IsOpen false, so a repeated call returns at once and Open can build a
    // fresh list.
    _list = _blocker = nullptr;
    _rowClicks.Clear();
}

}  // namespace plumerin
