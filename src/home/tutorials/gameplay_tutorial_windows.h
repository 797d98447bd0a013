// The windows over the board in the first levels: a curved arrow from a pile in the hand to a good free cell, with
// a hand travelling along it in level 1, counting the player's placements until the tutorial is done. The first
// level can also run scripted: the HUD slides away and only the chosen pile and cell take the drag.
#pragma once

#include "board/hex/hexagonal_grid.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "ui/windows/ui_window.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class BoardRaycaster;
class Collider;
class FrameScheduler;
class GridGenerator;
class GroundTile;
class HandController;
class ILevelViewProvider;
class IMoveObserver;
class IRemoteConfigsLoader;
class Random;
class ReadyToCheckFlag;
class TileStack;
class TopPanelController;
class TweenRunner;
class UIElementMoveBetweenTargetsAnimator;
class UIHandler;

struct GameplayTutorialOptions {
    // Placements to count.
    int Steps = 1;
    // Whether the hand runs along the arrow.
    bool ShowPointer = false;
};
std::ostream& operator<<(std::ostream& out, const GameplayTutorialOptions& options);

// The cubic curve of the arrow, in the view's own design pixels.
struct ArrowCurve {
    glm::vec2 P0{0.0f}, P1{0.0f}, P2{0.0f}, P3{0.0f};
    glm::vec2 At(float t) const;
};

// The arrow from `start` to `end`: it leaves straight, swings out at least `minimumSwing` sideways and comes into
// the cell from beyond it.
ArrowCurve MakeArrowCurve(glm::vec2 start, glm::vec2 end, glm::vec2 offset, glm::vec2 tangentScale);

// The arrow, its head and the hand that travels along it.
class TutorialPlayerMoveArrowView final : public Component {
public:
    // Paths: `lines` (the strokes of the curve, "Outline, Line"), `heads` (the strokes of its head, "HeadOutline,
    // Head"), `pointer` (the hand, "Pointer"); `delimiter` (18), `sequenceDelay` (1),
    // `moveDuration` (2), `punchDuration` (0.43), `punchPower` (0.2).
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

    // Points in design pixels of the interface.
    void Initialize(bool showPointer, glm::vec2 start, glm::vec2 end);
    void Show();
    void Hide();
    const ArrowCurve& Curve() const { return _curve; }

protected:
    void OnDestroyed() override { _sequence.Kill(); }

private:
    glm::vec2 ToLocal(glm::vec2 design) const;

    std::vector<std::string> _linePaths{"Outline", "Line"};
    std::vector<std::string> _headPaths{"HeadOutline", "Head"};
    std::string _pointerPath = "Pointer";
    float _delimiter = 18.0f;
    float _sequenceDelay = 1.0f;
    float _moveDuration = 2.0f;
    float _punchDuration = 0.43f;
    float _punchPower = 0.2f;
    glm::vec2 _offset{0.0f};
    glm::vec2 _tangentScale{-1.0f, 1.0f};
    ArrowCurve _curve;
    bool _hasPointer = false;
    TweenRunner* _tweens = nullptr;
    Sequence _sequence;
};

// What a tutorial window needs of the board now played.
struct TutorialBoard {
    GridGenerator* Grid = nullptr;
    HandController* Hand = nullptr;
};

// The well-placed free cell nearest to `centre`: ring by ring outwards, the first ring with a free cell wins, and
// in it the cell with most occupied neighbours (the first met on a tie). None when no cell is free.
GroundTile* GetGroundTile(const GridGenerator& grid, hex::Offset centre);

class GameplayTutorialWindow : public UIWindowWithParams<GameplayTutorialOptions> {
public:
    // `arrow`: the path of the arrow view ("Arrow"); `delayBetweenSteps` (0.2).
    void Load(const TemplateAttributes& attributes);
    void Construct(ILevelViewProvider& levels, BoardRaycaster& raycaster, IMoveObserver& moves,
                   TopPanelController& topPanel, UIHandler& windows, FrameScheduler& scheduler, Random& random,
                   ReadyToCheckFlag& ready);
    TypeId WindowType() const override { return TypeId::Of<GameplayTutorialWindow>(); }

protected:
    void OnOpenAnimationFinished() override;
    virtual Task<void> Execute();

    // The placement loop with the arrow as advice only.
    Task<void> RunFreeSteps();
    std::optional<TutorialBoard> Board() const;
    // A random pile of the hand and the point it starts from; none when the hand is empty.
    TileStack* ChoosePile(const HandController& hand) const;
    glm::vec2 DesignPointOf(const TileStack& pile) const;
    glm::vec2 DesignPointOf(const GridGenerator& grid, const GroundTile& cell) const;
    // True once a pile is lifted; false when the window goes first.
    Task<void> AwaitPickUp();
    // The cell a pile was placed on, or none for a refused drop.
    Task<GroundTile*> AwaitDrop();
    TutorialPlayerMoveArrowView& Arrow() const;
    int Steps() const { return WindowParameters().value_or(GameplayTutorialOptions{}).Steps; }
    bool ShowPointer() const { return WindowParameters().value_or(GameplayTutorialOptions{}).ShowPointer; }

    std::string _arrowPath = "Arrow";
    float _delayBetweenSteps = 0.2f;
    ILevelViewProvider* _levels = nullptr;
    BoardRaycaster* _raycaster = nullptr;
    IMoveObserver* _moves = nullptr;
    TopPanelController* _topPanel = nullptr;
    UIHandler* _windows = nullptr;
    FrameScheduler* _scheduler = nullptr;
    Random* _random = nullptr;
    ReadyToCheckFlag* _ready = nullptr;
};

// Level 1: three placements with the hand, and, when the game configuration asks for it, the scripted mode with
// its hints and the skip button.
class FirstLevelTutorialWindow final : public GameplayTutorialWindow {
public:
    // Paths `skip`, `hintGroup`, `hintLabel`; colours `defaultColor`, `highlightColor`, `lockedColor`;
    // `hintDuration` (3), `hintFadeDuration` (0.2); `hints`: the hint texts, separated by '|'.
    void Load(const TemplateAttributes& attributes);
    void Construct(ILevelViewProvider& levels, BoardRaycaster& raycaster, IMoveObserver& moves,
                   TopPanelController& topPanel, UIHandler& windows, FrameScheduler& scheduler, Random& random,
                   ReadyToCheckFlag& ready, IRemoteConfigsLoader& remote, TweenRunner& tweens);
    TypeId WindowType() const override { return TypeId::Of<FirstLevelTutorialWindow>(); }
    void SkipTutorial();

protected:
    void OnEnabled() override;
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;
    void OnDestroyed() override;
    Task<void> Execute() override;

private:
    Task<void> RunScripted();
    // Locks every free cell and hand pile but the pair, which are lit.
    void LockAllBut(const TutorialBoard& board, TileStack& pile, GroundTile& target);
    // Gives the board and the HUD back; harmless when nothing is held.
    void Release();
    void HideHud();
    void ShowHint(std::size_t index);
    Task<void> ShowHintAndWait(std::size_t index);
    void HideHint();

    std::string _skipPath = "SafeArea/Skip";
    std::string _hintGroupPath = "SafeArea/Hint";
    std::string _hintLabelPath = "SafeArea/Hint/Text";
    glm::vec4 _defaultColor{0.604f, 0.588f, 0.871f, 1.0f};
    glm::vec4 _highlightColor{0.996f, 0.839f, 0.42f, 1.0f};
    glm::vec4 _lockedColor{0.42f, 0.4f, 0.62f, 1.0f};
    float _hintDuration = 3.0f;
    float _hintFadeDuration = 0.2f;
    std::vector<std::string> _hints{
        "Grab a pile of tiles and move it onto the field",
        "Place a <color=#F07C09>pile of the same color</color> on a neighbor cell to match them up",
        "Move the last pile <color=#F07C09>to create a set of matching tiles</color>",
        "Collect points to complete the level!"};
    std::vector<Handle<UIElementMoveBetweenTargetsAnimator>> _elementsMoveAnimators;
    IRemoteConfigsLoader* _remote = nullptr;
    TweenRunner* _tweens = nullptr;
    // What the scripted mode holds: the cells and piles it locked, and whether the HUD is away.
    std::vector<Handle<GroundTile>> _lockedCells;
    std::vector<Handle<TileStack>> _lockedPiles;
    bool _hudHidden = false;
    ScopedConnection _skip;
};

}  // namespace plumerin
