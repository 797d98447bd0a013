/*
 * Leads the player through the first placements on the board with a curved arrow from a pile in
 * the hand to a suggested free cell. When the opening animation ends, a detached coroutine runs a
 * loop: choose cell and pile, draw the arrow, wait for a lift, hide the arrow, wait for the drop,
 * and count it only if a cell took the pile. The cell last filled becomes the centre of the next
 * search, so suggestions stay near the player's own move. The first level's window can replace
 * that loop with a scripted one that also locks the board and hides the HUD. What it locks or
 * hides is remembered in its fields, and one release step undoes it on each way out.
 */
#include "home/tutorials/gameplay_tutorial_windows.h"

#include "board/grid/board_raycaster.h"
#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/hand/hand_controller.h"
#include "board/level_view/template_game_level_view.h"
#include "board/movement/stack_movement_controller.h"
#include "board/stacking/ready_to_check.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_stack.h"
#include "contracts/level/level_data.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "engine/async/completion_source.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/label.h"
#include "engine/gui/line.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/colliders.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "home/top_panel/top_panel_controller.h"
#include "level/ui/game_window.h"
#include "ui/animators/ui_view_animators.h"
#include "ui/windows/ui_handler.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>

namespace plumerin {

// With three steps and the pointer on, this gives "Steps 3, ShowPointer True".
std::ostream& operator<<(std::ostream& out, const GameplayTutorialOptions& options) {
    return out << "Steps " << options.Steps << ", ShowPointer " << (options.ShowPointer ? "True" : "False");
}

// ---- the arrow ----

glm::vec2 ArrowCurve::At(float t) const {
    // The four weights are the cubic Bernstein polynomials, which add up to 1 for any t, so t = 0
    // gives exactly P0 and t = 1 exactly P3.
    const float u = 1.0f - t;
    return u * u * u * P0 + 3.0f * u * u * t * P1 + 3.0f * u * t * t * P2 + t * t * t * P3;
}

// P1 sits on P0, so P2 alone bends the curve. With no offset and a scale of (-1, 1), start (100,
// 200) and end (400, 600) give d = (300, 400) and P2 = (100, 1000): back towards the start in x,
// past the end in y.
ArrowCurve MakeArrowCurve(glm::vec2 start, glm::vec2 end, glm::vec2 offset, glm::vec2 tangentScale) {
    constexpr float MinimumSwing = 100.0f;
    ArrowCurve curve;
    curve.P0 = start + offset;
    curve.P3 = end + offset;
    const glm::vec2 d = curve.P3 - curve.P0;
    const float s = d.x * tangentScale.x;
    const float sign = s < 0.0f ? -1.0f : 1.0f;
    curve.P1 = curve.P0;
    // The swing keeps the sign of s but not a magnitude below 100: s = -40 still moves P2 by -100.
    // When start and end share an x, the sign falls to +1, so a vertical arrow bends too.
    curve.P2 = {curve.P3.x + sign * std::max(std::abs(s), MinimumSwing), curve.P3.y + d.y * tangentScale.y};
    return curve;
}

// An attribute that is absent leaves the field as it was. The delimiter is kept at 1 or more
// because Initialize divides the arrow's length by it.
void TutorialPlayerMoveArrowView::Load(const TemplateAttributes& attributes) {
    if (attributes.Has("lines")) _linePaths = attributes.Paths("lines");
    if (attributes.Has("heads")) _headPaths = attributes.Paths("heads");
    _pointerPath = attributes.String("pointer", _pointerPath);
    _delimiter = std::max(attributes.Float("delimiter", _delimiter), 1.0f);
    _sequenceDelay = attributes.Float("sequenceDelay", _sequenceDelay);
    _moveDuration = attributes.Float("moveDuration", _moveDuration);
    _punchDuration = attributes.Float("punchDuration", _punchDuration);
    _punchPower = attributes.Float("punchPower", _punchPower);
    _offset = attributes.Vec2("offset", _offset);
    _tangentScale = attributes.Vec2("tangentScale", _tangentScale);
}

// The canvas is refreshed before the rectangle is read, since the result depends on its current
// minimum corner. Without a RectTransform the point is returned unchanged.
glm::vec2 TutorialPlayerMoveArrowView::ToLocal(glm::vec2 design) const {
    if (auto* canvas = Object().GetComponentInParent<Canvas>()) canvas->Refresh();
    const auto* rect = Object().GetComponent<RectTransform>();
    return rect ? design - rect->Rect().Min() : design;
}

// Must run before Show, which uses the curve and pointer flag stored here. Both strokes of the
// line get the same points, as do both strokes of the head, and a path that finds no Line is
// skipped.
void TutorialPlayerMoveArrowView::Initialize(bool showPointer, glm::vec2 start, glm::vec2 end) {
    _curve = MakeArrowCurve(ToLocal(start), ToLocal(end), _offset, _tangentScale);
    // The count comes from the straight distance between the ends, not the length along the curve:
    // 500 pixels with a delimiter of 18 give 27 segments and 28 points. At least one segment is
    // kept, so the division by the count below is defined.
    const auto segments = std::max(static_cast<int>(std::floor(glm::length(_curve.P3 - _curve.P0) / _delimiter)), 1);
    // The step from t = 0.99 to the end stands in for the tangent at the tip. A zero step cannot
    // be normalized, so a fixed direction takes its place.
    const glm::vec2 direction = _curve.P3 - _curve.At(0.99f);
    const glm::vec2 along = direction == glm::vec2(0.0f) ? glm::vec2(0.0f, -1.0f) : glm::normalize(direction);
    // The head is a chevron drawn with the line's own stroke, so it turns with the curve; the line stops at its
    // back.
    const glm::vec2 back = _curve.P3 - along * 22.0f;
    // This is the direction turned a quarter, for the two wings. With the tip at (0, 0) and a
    // direction of (0, -1), back is (0, 22) and the wings end at (20, 26) and (-20, 26).
    const glm::vec2 across(-along.y, along.x);
    std::vector<glm::vec2> points;
    for (int i = 0; i <= segments; ++i)
        points.push_back(_curve.At(static_cast<float>(i) / static_cast<float>(segments)));
    points.back() = back;
    const std::vector<glm::vec2> head{back + across * 20.0f - along * 4.0f, _curve.P3,
                                      back - across * 20.0f - along * 4.0f};
    for (const auto& path : _linePaths) {
        if (auto* line = Object().Find(path) ? Object().Find(path)->GetComponent<Line>() : nullptr)
            line->Points = points;
    }
    for (const auto& path : _headPaths) {
        if (auto* line = Object().Find(path) ? Object().Find(path)->GetComponent<Line>() : nullptr) line->Points = head;
    }
    _hasPointer = showPointer;
}

// Kills the earlier loop first, so two sequences never move the same hand. Without a pointer the
// arrow simply stands still and no sequence is made.
void TutorialPlayerMoveArrowView::Show() {
    _sequence.Kill();
    Object().SetActive(true);
    auto& hand = RequireNode(Object(), _pointerPath);
    hand.SetActive(_hasPointer);
    if (!_hasPointer) return;
    auto* rect = hand.GetComponent<RectTransform>();
    const ArrowCurve curve = _curve;
    // The curve is captured by value, so a later Initialize does not bend a loop already running.
    // The handle is checked at each update because the hand may be destroyed while the tween
    // lives.
    auto place = [handle = Handle<RectTransform>(rect), curve](const float& t) {
        if (auto* alive = handle.Get()) alive->SetPosition(curve.At(t));
    };
    auto& tweens = *_tweens;
    _sequence = tweens.Sequence();
    // One round is reset, travel, punch, hide, pause: with the default times 2 + 0.43 + 1 = 3.43
    // s, repeated until killed. The first callback has to restore position, visibility and scale,
    // because the previous round left the hand hidden at the curve's end.
    _sequence
        .AppendCallback([handle = Handle<SceneObject>(&hand), place] {
            place(0.0f);
            if (auto* alive = handle.Get()) {
                alive->SetActive(true);
                alive->GetTransform().SetLocalScale(glm::vec3(1.0f));
            }
        })
        .Append(tweens.Value(0.0f, 1.0f, _moveDuration, place).SetEase(Ease::Linear))
        .Append(tweens.PunchScale(hand, glm::vec3(_punchPower), _punchDuration, 1, 1.0f))
        .AppendCallback([handle = Handle<SceneObject>(&hand)] {
            if (auto* alive = handle.Get()) alive->SetActive(false);
        })
        .AppendInterval(_sequenceDelay)
        .SetLoops(-1, LoopType::Restart);
}

// The sequence has to stop along with the object, or its callbacks would go on showing and moving
// the hand inside a hidden arrow.
void TutorialPlayerMoveArrowView::Hide() {
    _sequence.Kill();
    Object().SetActive(false);
}

// ---- choosing the cell ----

namespace {

bool IsFree(const GroundTile& cell) { return !cell.IsLocked() && cell.StackPlacingAllowed(); }

// Entries of the neighbour list may be null; they count as not occupied.
int OccupiedNeighbours(const GroundTile& cell) {
    return static_cast<int>(
        std::ranges::count_if(cell.Neighbours(), [](const IGroundTile* near) { return near && near->IsUsed(); }));
}

// Waits for one raise of an event, ending with the window.
template <class... Args>
Task<void> AwaitRaise(Event<Args...>& event, CancellationToken token, std::function<void(Args...)> seen = {}) {
    // The callback holds its own copy of the completion source, and both copies refer to the same
    // result. TrySetResult lets a second raise pass without effect, and `seen`, when given, runs
    // before the waiter is released.
    CompletionSource<> raised;
    auto connection = event.Connect([raised, seen](Args... arguments) mutable {
        if (seen) seen(arguments...);
        raised.TrySetResult();
    });
    co_await raised.Wait(std::move(token));
}

}  // namespace

// Works in two passes: collect the free cells and the distance to the farthest of them, then walk
// the rings around the centre until one contains a candidate. With no free cell the loop is never
// entered and the result is null.
GroundTile* GetGroundTile(const GridGenerator& grid, hex::Offset centre) {
    std::vector<GroundTile*> candidates;
    const auto& hexes = grid.HexagonalGrid();
    const auto from = hexes.ToCubic(centre);
    // The rings reach every candidate by this radius, however far from the board the centre lies.
    int farthest = 0;
    for (const auto& cell : grid.GroundTiles()) {
        if (!cell || !IsFree(*cell)) continue;
        candidates.push_back(cell.get());
        const auto to = hexes.ToCubic(cell->Coordinate());
        // In cubic coordinates the hex distance is the largest absolute difference of the three:
        // from (0, 0, 0) to (2, -3, 1) it is 3, so rings 0 to 3 are searched.
        farthest = std::max({farthest, std::abs(to.X - from.X), std::abs(to.Y - from.Y), std::abs(to.Z - from.Z)});
    }
    for (int radius = 0; !candidates.empty() && radius <= farthest; ++radius) {
        GroundTile* best = nullptr;
        int bestCount = -1;
        std::vector<hex::Offset> ring;
        // Radius 0 is the centre itself, handled apart from the neighbour rings. The centre can
        // therefore be the answer when it is free, as at the first step, where the search starts
        // at {0, 0}.
        if (radius == 0) {
            ring.push_back(centre);
        } else {
            for (const auto offset : hexes.GetNeighborsRing(centre, radius)) ring.push_back(offset);
        }
        for (const auto offset : ring) {
            auto* cell = grid.FindCell(offset);
            const auto found = std::ranges::find(candidates, cell);
            // Ring positions off the board and cells that are not free both drop out here.
            if (!cell || found == candidates.end()) continue;
            candidates.erase(found);
            const int count = OccupiedNeighbours(*cell);
            // The strict comparison keeps the earlier cell on a tie: counts of 1, 3 and 3 in ring
            // order choose the second cell.
            if (!best || count > bestCount) {
                best = cell;
                bestCount = count;
            }
        }
        if (best) return best;
    }
    return nullptr;
}

// ---- the window for levels 2 and 5 ----

void GameplayTutorialWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _arrowPath = attributes.String("arrow", _arrowPath);
    _delayBetweenSteps = attributes.Float("delayBetweenSteps", _delayBetweenSteps);
}

// The window keeps plain pointers and owns none of these services, so they have to outlive it.
void GameplayTutorialWindow::Construct(ILevelViewProvider& levels, BoardRaycaster& raycaster, IMoveObserver& moves,
                                       TopPanelController& topPanel, UIHandler& windows, FrameScheduler& scheduler,
                                       Random& random, ReadyToCheckFlag& ready) {
    _levels = &levels;
    _raycaster = &raycaster;
    _moves = &moves;
    _topPanel = &topPanel;
    _windows = &windows;
    _scheduler = &scheduler;
    _random = &random;
    _ready = &ready;
}

// Starts the tutorial only once the window has finished opening. Execute is virtual, so a derived
// window's own course runs from here.
void GameplayTutorialWindow::OnOpenAnimationFinished() {
    UIWindow::OnOpenAnimationFinished();
    // The lambda captures nothing and takes the window and token as parameters, because parameters
    // are kept in the coroutine's frame while captures would die with the temporary closure. A
    // cancellation is swallowed only if the window's own token caused it; any other is passed on.
    Detach([](GameplayTutorialWindow* self, CancellationToken token) -> Task<void> {
        try {
            co_await self->Execute();
        } catch (const OperationCancelled&) {
            if (token.IsCancelled()) co_return;
            throw;
        }
    }(this, DestroyToken()));
}

// The pointers are borrowed from the current level view, so the loops ask again at every step
// instead of keeping them across waits.
std::optional<TutorialBoard> GameplayTutorialWindow::Board() const {
    auto* view = _levels->GetLevelView();
    if (!view) return std::nullopt;
    return TutorialBoard{&view->Grid(), &view->Hand()};
}

// Null, destroyed and empty piles are filtered out first, so the random pick is made only among
// piles the player can actually use.
TileStack* GameplayTutorialWindow::ChoosePile(const HandController& hand) const {
    std::vector<TileStack*> piles;
    for (const auto& pile : hand.TileStackList()) {
        if (pile && !pile->IsDestroyed() && !pile->TilesList().empty()) piles.push_back(pile.get());
    }
    if (piles.empty()) return nullptr;
    return _random->Pick(std::span<TileStack*>(piles));
}

// The arrow starts at the last tile in the pile's list; a pile without tiles falls back to its own
// object.
glm::vec2 GameplayTutorialWindow::DesignPointOf(const TileStack& pile) const {
    const auto& tiles = pile.TilesList();
    const auto& top = tiles.empty() ? pile.Object() : tiles.back()->Object();
    return _raycaster->WorldToDesignPoint(top.GetTransform().Position());
}

glm::vec2 GameplayTutorialWindow::DesignPointOf(const GridGenerator& grid, const GroundTile& cell) const {
    return _raycaster->WorldToDesignPoint(grid.GetTileWorldPosition(cell));
}

Task<void> GameplayTutorialWindow::AwaitPickUp() { co_await AwaitRaise<TileStack&>(_moves->PickUp(), DestroyToken()); }

// Listens for both outcomes at once, and whichever comes first ends the wait. Only Moved sets
// `placed`, and does so before completing the wait, so a returned pile yields null. The callback
// refers to a local of this coroutine, which stays alive in its frame while suspended.
Task<GroundTile*> GameplayTutorialWindow::AwaitDrop() {
    CompletionSource<> ended;
    GroundTile* placed = nullptr;
    auto moved = _moves->Moved().Connect([ended, &placed](GroundTile& cell) mutable {
        placed = &cell;
        ended.TrySetResult();
    });
    auto returned = _moves->Returned().Connect([ended](TileStack&, MoveFailReason) mutable { ended.TrySetResult(); });
    co_await ended.Wait(DestroyToken());
    co_return placed;
}

TutorialPlayerMoveArrowView& GameplayTutorialWindow::Arrow() const {
    return Require<TutorialPlayerMoveArrowView>(Object(), _arrowPath);
}

// The suggestion is not enforced: a drop on any cell that accepts it counts. A refused drop leaves
// both count and centre alone, so three steps with one refusal take four rounds, each with a newly
// picked pile.
Task<void> GameplayTutorialWindow::RunFreeSteps() {
    hex::Offset centre{0, 0};
    int placed = 0;
    while (placed < Steps()) {
        const auto board = Board();
        if (!board) break;
        auto* target = GetGroundTile(*board->Grid, centre);
        auto* pile = ChoosePile(*board->Hand);
        // A full board ends the level through its lose check; the advice has nothing left to show.
        if (!target || !pile) break;
        Arrow().Initialize(ShowPointer(), DesignPointOf(*pile), DesignPointOf(*board->Grid, *target));
        Arrow().Show();
        co_await AwaitPickUp();
        Arrow().Hide();
        if (auto* cell = co_await AwaitDrop()) {
            ++placed;
            centre = cell->Coordinate();
        }
        co_await _scheduler->Delay(_delayBetweenSteps, DestroyToken());
    }
    Arrow().Hide();
}

// Closes the window whether the steps were completed or the loop broke off early for want of a
// board, cell or pile.
Task<void> GameplayTutorialWindow::Execute() {
    co_await RunFreeSteps();
    co_await Close();
}

// ---- the first level's window ----

void FirstLevelTutorialWindow::Load(const TemplateAttributes& attributes) {
    GameplayTutorialWindow::Load(attributes);
    _skipPath = attributes.String("skip", _skipPath);
    _hintGroupPath = attributes.String("hintGroup", _hintGroupPath);
    _hintLabelPath = attributes.String("hintLabel", _hintLabelPath);
    _defaultColor = attributes.Color("defaultColor", _defaultColor);
    _highlightColor = attributes.Color("highlightColor", _highlightColor);
    _lockedColor = attributes.Color("lockedColor", _lockedColor);
    _hintDuration = attributes.Float("hintDuration", _hintDuration);
    _hintFadeDuration = attributes.Float("hintFadeDuration", _hintFadeDuration);
    // The given texts replace the defaults as a whole. "A|B||C" gives four hints, the third empty,
    // while a trailing separator adds none. Order matters: the scripted run uses the position as
    // the step number and the last text as its closing message.
    if (attributes.Has("hints")) {
        _hints.clear();
        std::istringstream texts(attributes.String("hints"));
        for (std::string hint; std::getline(texts, hint, '|');) _hints.push_back(hint);
    }
}

void FirstLevelTutorialWindow::Construct(ILevelViewProvider& levels, BoardRaycaster& raycaster, IMoveObserver& moves,
                                         TopPanelController& topPanel, UIHandler& windows, FrameScheduler& scheduler,
                                         Random& random, ReadyToCheckFlag& ready, IRemoteConfigsLoader& remote,
                                         TweenRunner& tweens) {
    GameplayTutorialWindow::Construct(levels, raycaster, moves, topPanel, windows, scheduler, random, ready);
    _remote = &remote;
    _tweens = &tweens;
}

// The hint group starts hidden, so nothing shows until ShowHint fills in a text.
void FirstLevelTutorialWindow::OnEnabled() {
    UIWindow::OnEnabled();
    if (auto* hint = Object().Find(_hintGroupPath)) hint->SetActive(false);
}

Task<void> FirstLevelTutorialWindow::OnWindowOpened() {
    std::shared_ptr<UIWindow> level;
    // The exact type: the level's own window, not another window over the board.
    if (_windows->WindowExists(TypeId::Of<GameWindow>(), level)) {
        // HUD animators are gathered now for HideHud and Release to use later. They belong to the
        // level's window, so they are held through handles that can be tested once that window is
        // gone.
        for (auto* animator : std::static_pointer_cast<GameWindow>(level)->MoveBetweenTargetsAnimators())
            _elementsMoveAnimators.emplace_back(animator);
    }
    if (auto* skip = Object().Find(_skipPath)) {
        // The button is connected here but stays hidden until the scripted run shows it, so the
        // free course offers no skip. The connection captures `this` and is dropped in
        // OnDestroyed.
        if (auto* button = skip->GetComponent<Button>()) _skip = button->Clicked.Connect([this] { SkipTutorial(); });
        skip->SetActive(false);
    }
    co_await UIWindow::OnWindowOpened();
}

// However the window goes (its last step, the skip, a level's end, leaving the level), the board and the HUD are
// given back.
Task<void> FirstLevelTutorialWindow::OnWindowClosed() {
    Release();
    co_await UIWindow::OnWindowClosed();
}

// Release is repeated here for a window destroyed without having closed; after a normal close its
// lists are already empty.
void FirstLevelTutorialWindow::OnDestroyed() {
    Release();
    _skip = {};
    UIWindow::OnDestroyed();
}

// The scripted course needs both a loaded configuration and its flag set. A failed load is logged
// and falls back to the free course, but a cancellation is rethrown so that a window going away is
// not mistaken for a missing configuration.
Task<void> FirstLevelTutorialWindow::Execute() {
    std::optional<GeneralGameConfig> config;
    try {
        config = co_await _remote->GetConfigByBuildConfiguration<GeneralGameConfig>("GeneralGameConfig");
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        LogWarning(std::string("GeneralGameConfig: ") + error.what() + "; the first level's tutorial runs unscripted");
    }
    if (!config || !config->HardcodedTutorialForFirstLevel) {
        co_await GameplayTutorialWindow::Execute();
        co_return;
    }
    co_await RunScripted();
}

// The flag is what makes Release bring the HUD back. The slides are detached, so they run side by
// side and the tutorial does not wait for them.
void FirstLevelTutorialWindow::HideHud() {
    _hudHidden = true;
    for (const auto& animator : _elementsMoveAnimators) {
        if (auto* alive = animator.Get()) Detach(alive->SlideToFinalPosition());
    }
    _topPanel->PlayHideAnimation();
}

// Called again for every round, so a cell or pile is recorded only if it is not in the list yet.
// Everything is locked first and the chosen pair opened afterwards; the reverse order would lock
// the pair again. Cells that are not free are left as they are.
void FirstLevelTutorialWindow::LockAllBut(const TutorialBoard& board, TileStack& pile, GroundTile& target) {
    auto collider = [](SceneObject& object, bool enabled) {
        if (auto* found = object.GetComponent<Collider>()) found->SetEnabled(enabled);
    };
    for (const auto& cell : board.Grid->GroundTiles()) {
        if (!cell || !IsFree(*cell)) continue;
        cell->Floor().SetColor(_lockedColor);
        collider(cell->Object(), false);
        if (std::ranges::find(_lockedCells, Handle<GroundTile>(cell.get())) == _lockedCells.end())
            _lockedCells.emplace_back(cell.get());
    }
    for (const auto& held : board.Hand->TileStackList()) {
        if (!held || held->IsDestroyed()) continue;
        collider(held->Object(), false);
        if (std::ranges::find(_lockedPiles, Handle<TileStack>(held.get())) == _lockedPiles.end())
            _lockedPiles.emplace_back(held.get());
    }
    collider(pile.Object(), true);
    collider(target.Object(), true);
    target.Floor().SetColor(_highlightColor);
}

// Handles whose cell or pile has since been destroyed are skipped. Colliders are enabled on all
// the others, but the default colour returns only to cells that are still free.
void FirstLevelTutorialWindow::Release() {
    for (const auto& handle : _lockedCells) {
        if (auto* cell = handle.Get()) {
            if (auto* collider = cell->Object().GetComponent<Collider>()) collider->SetEnabled(true);
            if (IsFree(*cell)) cell->Floor().SetColor(_defaultColor);
        }
    }
    for (const auto& handle : _lockedPiles) {
        if (auto* pile = handle.Get()) {
            if (auto* collider = pile->Object().GetComponent<Collider>()) collider->SetEnabled(true);
        }
    }
    // Clearing the lists and the flag is what lets the skip, the close and the destruction each
    // call this without undoing anything twice.
    _lockedCells.clear();
    _lockedPiles.clear();
    if (!_hudHidden) return;
    _hudHidden = false;
    for (const auto& animator : _elementsMoveAnimators) {
        if (auto* alive = animator.Get()) Detach(alive->SlideToInitialPosition());
    }
    if (_topPanel) _topPanel->PlayShowAnimation();
}

// An index past the last hint shows nothing, so there may be more steps than texts. Without a
// CanvasGroup the hint appears at once instead of fading in.
void FirstLevelTutorialWindow::ShowHint(std::size_t index) {
    if (index >= _hints.size()) return;
    auto* group = Object().Find(_hintGroupPath);
    auto* label = Object().Find(_hintLabelPath);
    if (!group || !label) return;
    if (auto* text = label->GetComponent<Label>()) text->SetText(_hints[index]);
    auto* fade = group->GetComponent<CanvasGroup>();
    group->SetActive(true);
    if (!fade) return;
    // A fade-out still running from HideHint would otherwise keep lowering the alpha and switch
    // the group off when it completed.
    _tweens->KillTweensOf(fade);
    fade->Alpha = 0.0f;
    _tweens
        ->Fade([handle = Handle<CanvasGroup>(fade)] { return handle ? handle->Alpha : 0.0f; },
               [handle = Handle<CanvasGroup>(fade)](const float& alpha) {
                   if (auto* alive = handle.Get()) alive->Alpha = alpha;
               },
               1.0f, _hintFadeDuration)
        .SetTarget(*fade);
}

// Waits for the length of the fade, not for the tween itself, so the time passes even when no hint
// could be shown.
Task<void> FirstLevelTutorialWindow::ShowHintAndWait(std::size_t index) {
    ShowHint(index);
    co_await _scheduler->Delay(_hintFadeDuration, DestroyToken());
}

void FirstLevelTutorialWindow::HideHint() {
    auto* group = Object().Find(_hintGroupPath);
    auto* fade = group ? group->GetComponent<CanvasGroup>() : nullptr;
    if (!fade) {
        if (group) group->SetActive(false);
        return;
    }
    // Replaces a fade-in that has not finished. The new fade starts from the alpha read at that
    // moment, so a half-shown hint does not jump to full first.
    _tweens->KillTweensOf(fade);
    _tweens
        ->Fade([handle = Handle<CanvasGroup>(fade)] { return handle ? handle->Alpha : 0.0f; },
               [handle = Handle<CanvasGroup>(fade)](const float& alpha) {
                   if (auto* alive = handle.Get()) alive->Alpha = alpha;
               },
               0.0f, _hintFadeDuration)
        .SetTarget(*fade)
        .OnComplete([handle = Handle<SceneObject>(group)] {
            if (auto* alive = handle.Get()) alive->SetActive(false);
        });
}

// Runs hide, guided rounds, release, closing hint, close. With three steps and the four default
// texts, hints 0 to 2 accompany the placements and hint 3 is the closing one.
Task<void> FirstLevelTutorialWindow::RunScripted() {
    HideHud();
    if (auto* skip = Object().Find(_skipPath)) skip->SetActive(true);
    hex::Offset centre{0, 0};
    std::size_t index = 0;
    while (static_cast<int>(index) < Steps()) {
        const auto board = Board();
        // A missing board becomes a pair of null pointers, so it leaves by the same exit as a full
        // board or an empty hand.
        const TutorialBoard level = board.value_or(TutorialBoard{});
        GroundTile* target = level.Grid ? GetGroundTile(*level.Grid, centre) : nullptr;
        TileStack* pile = level.Hand ? ChoosePile(*level.Hand) : nullptr;
        // Nothing left to point at: give everything back and go.
        if (!target || !pile) {
            Release();
            co_await Close();
            co_return;
        }
        LockAllBut(level, *pile, *target);
        ShowHint(index);
        Arrow().Initialize(ShowPointer(), DesignPointOf(*pile), DesignPointOf(*level.Grid, *target));
        Arrow().Show();
        co_await AwaitPickUp();
        HideHint();
        Arrow().Hide();
        // After a refused drop the index stays, so the next round repeats the same hint, though
        // the pile may differ.
        if (auto* cell = co_await AwaitDrop()) {
            ++index;
            centre = cell->Coordinate();
        }
        co_await _scheduler->Delay(_delayBetweenSteps, DestroyToken());
        // The next pair is chosen only once the flag reads true, because the choice depends on
        // which cells and piles are free at that moment.
        co_await _scheduler->WaitUntil([ready = _ready] { return ready->Get(); }, DestroyToken());
    }
    // The board and HUD come back before the closing hint, so the player can already play while
    // reading it. By default it stays for 0.2 + 3 = 3.2 s before the window closes.
    Release();
    if (auto* skip = Object().Find(_skipPath)) skip->SetActive(false);
    co_await ShowHintAndWait(_hints.empty() ? 0 : _hints.size() - 1);
    co_await _scheduler->Delay(_hintDuration, DestroyToken());
    co_await Close();
}

// Gives the board back at once, before closing begins, rather than leaving it locked until the
// close handler runs.
void FirstLevelTutorialWindow::SkipTutorial() {
    Release();
    InnerClose();
}

}  // namespace plumerin
