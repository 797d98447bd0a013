// A colourable object of a location: the models that fill with colour from the bottom up as coins are paid into
// it, its floating percentage label and the extra action it may play once complete.
#pragma once

#include "coloring/config/coloring_config.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "ui/animators/tween_helpers.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

class AnimationClipPlayer;
class IColorableLocationSettingsProvider;
class MeshLibrary;
class MeshRenderer;
class SceneObject;
class TemplateAttributes;
class TweenRunner;
class SmoothValueTweener;
class WorldText;
struct ColorableObjectConfigurations;
struct ColorableObjectProgressInfo;
struct LocationColoringSettings;

struct ColorableObjectKeysDatabase {
    static constexpr std::string_view IdleAnimKey = "idle";
    static constexpr std::string_view PumpAnimKey = "pump";
    // The fill every colourable renderer shows: 0 uncoloured, 1 fully coloured.
    static constexpr std::string_view FillShaderProperty = "_VerticalFill";
};

// Colour rising through a group of renderers by world height: at `fill` the line stands at that share of the
// group's height, the same line across every part, whatever each part's own size. A part turned about the vertical
// axis or scaled with the group keeps the line where it was.
void ApplyVerticalFill(const std::vector<MeshRenderer*>& renderers, MeshLibrary& meshes, float fill);

// The floating percentage above an object. It rises with the amount paid, ahead of the tweened fill.
class ObjectProgressIndicator final : public Component {
public:
    static constexpr float ViewFollowSharpness = 10.0f;

    // caption="Caption" (a child with WorldText) moveTo="Top" (the place it reaches when fully paid)
    void Load(const TemplateAttributes& attributes);

    void Show();
    void Hide();
    void Init(std::shared_ptr<ColorableObjectProgressInfo> record) { _record = std::move(record); }
    // "{0}%" of the fraction times 100, clamped to 0..100 and truncated.
    void SetProgressValue(float percentageValue);
    const std::string& Caption() const { return _text; }
    static std::string ProgressText(float percentageValue);

protected:
    void OnCreated() override;
    void OnLateUpdate(float deltaSeconds) override;

private:
    std::string _captionPath = "Caption";
    std::string _moveToPath = "Top";
    std::shared_ptr<ColorableObjectProgressInfo> _record;
    glm::vec3 _initialPosition{0.0f};
    glm::vec3 _movementVector{0.0f};
    std::string _text = "0%";
};

// What an object does once completed, beyond its finished look; the base does nothing.
class ColorableObjectAdditionalActionsController : public Component {
public:
    virtual Task<void> ConductAdditionalActionsAfterCompletion();
};

// The projector's and the cab's action: their animator's "idle" loop starts.
class IdleAnimatorAdditionalActionsController : public ColorableObjectAdditionalActionsController {
public:
    // animator="Path" (a child with an AnimationClipPlayer)
    void Load(const TemplateAttributes& attributes);
    Task<void> ConductAdditionalActionsAfterCompletion() override;

private:
    std::string _animatorPath;
};

class YellowTaxiCabColorableObjectAdditionalActionsController final : public IdleAnimatorAdditionalActionsController {};
class MovieProjectorColorableObjectAdditionalActionsController final : public IdleAnimatorAdditionalActionsController {
};

// The screen lights up: its lens shows and the picture unrolls from 100 to 0 over the duration, without being waited
// for.
class MovieScreenColorableObjectAdditionalActionsController final : public ColorableObjectAdditionalActionsController {
public:
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }
    // screenLens="Path" picture="Path" (a MeshRenderer whose fill plays the unrolling) duration="0.5"
    void Load(const TemplateAttributes& attributes);
    Task<void> ConductAdditionalActionsAfterCompletion() override;

private:
    TweenRunner* _tweens = nullptr;
    std::string _lensPath;
    std::string _picturePath;
    float _animDuration = 0.5f;
};

class ColorableObject : public Component {
public:
    void Construct(LocationColoringSettings& settings, IColorableLocationSettingsProvider& locations,
                   TweenRunner& tweens, MeshLibrary& meshes);
    ~ColorableObject() override;

    // id renderers="A,B" (paths below the object; all its renderers when absent) indicator="Label"
    // animator="Path" (an AnimationClipPlayer with an "idle" flag and a "pump" clip; the object's own when absent)
    // hideIfCurrent="..." hideIfCompleted="..." (paths below the location's root) center="Path"
    // pump="true" idle="true"
    void Load(const TemplateAttributes& attributes);

    const std::string& ID() const { return _id; }
    ObjectProgressIndicator* Indicator() const { return _indicator.Get(); }
    SceneObject& ObjectCenter() const;
    float CurrentPaidAmount() const;
    float CurrentFillAmount() const { return _currentFillAmount; }

    // `root` is the location's root, against which the scenery paths are read.
    virtual void InitialSetUp(const std::string& locationId, std::shared_ptr<ColorableObjectProgressInfo> record,
                              SceneObject& root);
    bool IsObjectCompleted() const;
    virtual void MarkAsCurrent();
    virtual void SetColorableFill(bool pump);
    void FillObject();
    virtual void MarkAsCompleted();
    Task<void> ConductAdditionalActionsAfterCompletion();
    virtual void SetIdleAnimation(bool value);
    virtual void SetPumpAnimation();

protected:
    void OnLateUpdate(float deltaSeconds) override;

private:
    void ApplyFill();

    LocationColoringSettings* _settings = nullptr;
    IColorableLocationSettingsProvider* _locations = nullptr;
    TweenRunner* _tweens = nullptr;
    MeshLibrary* _meshes = nullptr;

    std::string _id;
    std::vector<std::string> _rendererPaths;
    std::string _indicatorPath = "Label";
    std::string _animatorPath;
    std::vector<std::string> _hideIfCurrentPaths;
    std::vector<std::string> _hideIfCompletedPaths;
    std::string _centerPath;
    bool _playPumpAnimation = true;
    bool _playIdleAnimation = true;

    Handle<ObjectProgressIndicator> _indicator;
    std::vector<Handle<SceneObject>> _objectsToHideIfThisObjectIsCurrent;
    std::vector<Handle<SceneObject>> _objectsToHideIfThisObjectCompleted;
    std::unique_ptr<const ColorableObjectConfigurations> _colorableObjectConfigurations;
    std::shared_ptr<ColorableObjectProgressInfo> _colorableObjectProgressInfo;
    std::vector<MeshRenderer*> _renderedMaterials;
    float _currentFillAmount = 0.0f;
    std::unique_ptr<SmoothValueTweener> _coloringTweener;
    std::function<void()> _coloringValuesSetterMethodDelegate;
    std::uint64_t _fillPose = 0;
};

// A colourable object that carries the cab's completion action; it adds nothing of its own.
class YellowTaxiCabColorableObject final : public ColorableObject {};

}  // namespace plumerin
