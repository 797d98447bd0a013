// A choice among options: pressed, it opens a list above everything else; picking a row (or pressing beside the
// list) closes it.
#pragma once

#include "engine/base/event.h"
#include "engine/gui/selectable.h"

#include <string>
#include <vector>

namespace plumerin {

class Dropdown : public Selectable {
public:
    void Load(const TemplateAttributes& attributes);
    void OnClick(const PointerInfo& pointer) override;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    // Shows option `index` in the caption; raises Changed when it changes.
    void SetValue(int index);
    bool IsOpen() const { return _list != nullptr; }
    void Open();
    void Close();
    std::vector<std::string> SpriteNames() const override;
    void BeforeLayout(Canvas& canvas) override;

    Event<int> Changed;
    float RowHeight = 56.0f;
    std::string ListSprite;
    std::string RowSprite;

protected:
    void OnDisabled() override { Close(); }

private:
    std::shared_ptr<SceneObject> MakeRow(int index, const class Label* caption);

    std::vector<std::string> _options;
    int _value = 0;
    std::string _captionPath;
    SceneObject* _list = nullptr;  // while open; owned by this object's children
    SceneObject* _blocker = nullptr;
    ConnectionGroup _rowClicks;
};

}  // namespace plumerin
