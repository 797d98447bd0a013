#!/usr/bin/env python3
"""Writes the generated part of the campaign as level texts, from a plan of what each level teaches and how hard
it is. Every candidate is checked by `level_tool check`; one the rules refuse is drawn again with the next seed.

    tools/level_tool/generate_campaign.py --tool build/release/level_tool --first 29 --last 200 [--out assets/levels]

The same arguments write the same files, and a level comes out the same whether it is written alone or with the
whole range. Levels are then played by `balance_report` and chosen: the choices file (`campaign_choices.txt` beside
this script) lists, per level, which draw of the plan was kept ("variant"), the score goal it was tuned to
("score"), and where the start was tuned away from the plan, the share of free cells that start with a pile in
percent ("piles"), the number of colours ("colours"), the number of blocker kinds ("blockers") and the share of
each blocker on the board that its goal asks for, in percent, rounded and at least one ("goals"), as
`N variant=K score=S [piles=P] [colours=C] [blockers=B] [goals=G]`. A level it does not list takes draw 0 and the
planned score; an unlisted knob keeps the plan.
"""

import argparse
import pathlib
import random
import subprocess
import sys
import tempfile

# Cells live in doubled coordinates: column x, line y, with x + y even, drawn two characters apart.
WIDE, NARROW = 7, 5
LINES = 9

BASIC = ["green", "purple", "red", "yellow", "blue", "turquoise"]


def neighbours(cell):
    x, y = cell
    return [(x, y - 2), (x, y + 2), (x - 1, y - 1), (x - 1, y + 1), (x + 1, y - 1), (x + 1, y + 1)]


def full_board(width):
    return {(x, y) for x in range(width) for y in range(LINES) if (x + y) % 2 == 0}


def connected(cells):
    if not cells:
        return False
    start = next(iter(cells))
    seen, todo = {start}, [start]
    while todo:
        for n in neighbours(todo.pop()):
            if n in cells and n not in seen:
                seen.add(n)
                todo.append(n)
    return len(seen) == len(cells)


def mirrored(cells, width, vertical):
    out = set(cells)
    for x, y in cells:
        out.add((width - 1 - x, y))
        if vertical:
            out.add((x, LINES - 1 - y))
            out.add((width - 1 - x, LINES - 1 - y))
    return out


def outline(rng, width):
    """A symmetric board: the full shape with mirrored bites taken out of it."""
    board = full_board(width)
    vertical = rng.random() < 0.5
    for _ in range(200):
        cut = set()
        bites = rng.randint(1, 4)
        for _ in range(bites):
            x = rng.randrange(width)
            y = rng.randrange(LINES)
            if (x + y) % 2:
                y = y - 1 if y > 0 else 1
            size = rng.choice([1, 1, 1, 2])
            cut.add((x, y))
            if size == 2:
                n = rng.choice(neighbours((x, y)))
                cut.add(n)
        cut = mirrored(cut, width, vertical)
        shape = board - cut
        # Keep the board deep (top and bottom lines used) so the camera frames it like every other level.
        lines_used = {y for _, y in shape}
        if len(shape) < 16 or len(shape) > 30:
            continue
        if 0 not in lines_used and 1 not in lines_used:
            continue
        if LINES - 1 not in lines_used and LINES - 2 not in lines_used:
            continue
        columns = {x for x, _ in shape}
        if min(columns) != 0 or max(columns) != width - 1:
            continue
        if connected(shape):
            return frozenset(shape)
    return frozenset(board)


def outlines(count, seed):
    rng = random.Random(seed)
    found = []
    seen = set()
    while len(found) < count:
        shape = outline(rng, rng.choice([WIDE, WIDE, NARROW]))
        if shape in seen:
            continue
        seen.add(shape)
        found.append(shape)
    return found


# What each stretch of the campaign brings. Each entry: first level, what it adds to the mix of blockers.
BLOCKERS = ["barrels", "ice", "photos", "grass", "rockets", "gems", "cars", "coins", "ads"]
# New this far into the campaign, each alone first, then practised, then mixed with the rest.
NEW_KINDS = {
    36: "black",       # the additive black in the hands
    48: "forever",     # a camera that never opens: every hit is a photo
    62: "open ads",    # an ad lock that lets piles onto it
    75: "gem cells",   # loose gems between baskets
}


def plan(number, tuned=None):
    """How hard a level is and what it holds. Every fifth level is a hard one, the next a breather. `tuned` holds
    the start the balance report settled on where it differs from the plan."""
    stage = (number - 29) / 171.0          # 0 at the first generated level, 1 at the last
    step = number % 5
    hard = step == 0
    easy = step == 1
    level = {"number": number, "hard": hard, "easy": easy}
    level["colours"] = 3 if number < 40 else (4 if number >= 60 or hard else rng_choice(number, [3, 4]))
    if easy:
        level["colours"] = min(level["colours"], 3 if number < 90 else 4)
    level["prefilled"] = 0.18 + 0.22 * stage + (0.12 if hard else 0) - (0.1 if easy else 0)
    level["blockers"] = 1 + int(stage * 2.2) + (1 if hard else 0) - (1 if easy else 0)
    level["score"] = int(round((60 + 110 * stage + (40 if hard else 0) - (25 if easy else 0)) / 5.0)) * 5
    for knob, value in (tuned or {}).items():
        level[knob] = value
    return level


def rng_choice(number, options):
    return random.Random(number * 7919).choice(options)


class Level:
    def __init__(self, number, shape, rng, knobs, new_kind, known):
        self.number = number
        self.shape = set(shape)
        self.rng = rng
        self.knobs = knobs
        self.known = known
        self.cells = {}           # cell -> legend items (list of strings), absent = free
        self.goals = []
        self.hands = ""
        self.comment = ""

    def free_cells(self):
        return [c for c in sorted(self.shape) if c not in self.cells]

    def palette(self):
        rng = random.Random(self.number * 104729)
        colours = BASIC[:]
        rng.shuffle(colours)
        return colours[: self.knobs["colours"]]

    def pile(self, cell, colours):
        """Colour groups bottom first, no two neighbouring groups of one colour, top unlike the neighbours' tops."""
        tops = {self.top(n) for n in neighbours(cell) if n in self.cells}
        for _ in range(50):
            groups = []
            for _ in range(self.rng.choice([1, 1, 2, 2, 3])):
                choices = [c for c in colours if not groups or groups[-1][0] != c]
                groups.append((self.rng.choice(choices), self.rng.randint(1, 4)))
            if groups[-1][0] not in tops:
                return [f"{c} {n}" for c, n in groups]
        return None

    def top(self, cell):
        items = self.cells.get(cell, [])
        piles = [i for i in items if i.split()[0] in BASIC]
        return piles[-1].split()[0] if piles else None

    def place(self, kind, count):
        """Places `count` locks of a kind on cells the rules allow; returns how many the goal may ask for."""
        placed = 0
        for _ in range(count):
            cell = self.spot(kind)
            if cell is None:
                break
            placed += self.lock(kind, cell)
        return placed

    def spot(self, kind):
        free = self.free_cells()
        self.rng.shuffle(free)
        for cell in free:
            roomy = [n for n in neighbours(cell) if n in self.shape and n not in self.cells]
            if len(roomy) >= 2:
                return cell
        return None

    def lock(self, kind, cell):
        hits = lambda top: self.rng.randint(1, top)
        if kind == "barrels":
            self.cells[cell] = [f"barrel {hits(3)}"]
        elif kind == "ice":
            pile = self.pile(cell, self.palette())
            self.cells[cell] = [f"ice {hits(3)}"] + (pile or [])
        elif kind == "photos":
            forever = self.new_kind_active("forever") and self.rng.random() < 0.4
            self.cells[cell] = [f"camera {hits(3)}" + (" forever" if forever else "")]
        elif kind == "grass":
            pile = self.pile(cell, self.palette())
            if not pile:
                return 0
            self.cells[cell] = ["grass"] + pile
        elif kind == "rockets":
            self.cells[cell] = [f"rockets {hits(4)}"]
            return 0
        elif kind == "gems":
            if self.new_kind_active("gem cells") and self.rng.random() < 0.5:
                self.cells[cell] = ["gem 1"]
                return 1
            load = hits(4)
            self.cells[cell] = [f"basket {load}"]
            # Baskets fill from rockets: give each one a pad beside it.
            pad = self.spot("rockets")
            if pad is not None:
                self.cells[pad] = [f"rockets {self.rng.randint(2, 4)}"]
            return load
        elif kind == "coins":
            self.cells[cell] = [f"coins {self.rng.choice([20, 30, 40])}"]
            return 0
        elif kind == "ads":
            self.cells[cell] = ["ad" + (" open" if self.new_kind_active("open ads") and self.rng.random() < 0.5 else "")]
            return 0
        return 1

    def new_kind_active(self, name):
        return name in self.known

    def cars(self, count):
        """Cars stand at a column's end, facing along it, one to a column."""
        columns = sorted({x for x, _ in self.shape})
        self.rng.shuffle(columns)
        placed = 0
        for x in columns:
            if placed == count:
                break
            column = sorted(y for cx, y in self.shape if cx == x)
            if len(column) < 3:
                continue
            up = self.rng.random() < 0.5
            end, ahead = ((x, column[-1]), (x, column[-2])) if up else ((x, column[0]), (x, column[1]))
            # Text lines grow downwards: a car at the bottom line drives up the screen.
            if end in self.cells or ahead in self.cells:
                continue
            self.cells[end] = ["car up" if up else "car down"]
            placed += 1
        return placed


def build(number, shape, seed, known, tuned=None):
    knobs = plan(number, tuned)
    rng = random.Random(seed)
    level = Level(number, shape, rng, knobs, NEW_KINDS.get(number), known)
    colours = level.palette()

    # Blockers: the new kind alone on its first level; otherwise a mix that grows through the campaign.
    kinds = []
    new_kind = NEW_KINDS.get(number)
    if new_kind == "forever":
        kinds = ["photos"]
    elif new_kind == "open ads":
        kinds = ["ads"]
    elif new_kind == "gem cells":
        kinds = ["gems"]
    elif new_kind == "black":
        kinds = []
    else:
        pool = BLOCKERS[:]
        rng.shuffle(pool)
        kinds = pool[: max(0, knobs["blockers"])]
    goals = {}
    for kind in kinds:
        if kind == "cars":
            goals["cars"] = level.cars(rng.randint(1, 2))
        else:
            amount = level.place(kind, rng.randint(2, 3) if kind not in ("coins", "ads") else 1)
            if kind not in ("rockets", "coins", "ads"):
                goals[kind] = amount

    # Prefilled piles on a share of the free cells, keeping room to play.
    free = level.free_cells()
    rng.shuffle(free)
    for cell in free[: int(len(free) * knobs["prefilled"])]:
        roomy = [n for n in neighbours(cell) if n in level.shape and n not in level.cells]
        if len(roomy) < 2:
            continue
        pile = level.pile(cell, colours)
        if pile:
            level.cells[cell] = pile

    # A tuned level may ask for only part of the blockers it holds: the board stays, the level gets shorter.
    share = knobs.get("goal_share", 100)
    goals = {k: max(1, (v * share + 50) // 100) if v > 0 else v for k, v in goals.items()}
    level.goals = [f"{k} {v}" for k, v in goals.items() if v > 0]
    score = knobs["score"]
    colour_goal = not level.goals and rng.random() < 0.5 and new_kind != "black"
    if colour_goal:
        on_board = sorted({level.top(c) for c in level.cells if level.top(c)})
        if on_board:
            level.goals.append(f"{rng.choice(on_board)} {int(score * 0.4) // 5 * 5}")
    level.goals.append(f"score {score}")

    rule = f"{knobs['colours']} colours"
    if colour_goal:
        level.hands = f"1-30 {rule}"
    elif new_kind == "black" or ("black" in known and number % 3 == 0):
        level.hands = f"1-3 3 colours, 4-30 3 colours + black"
    elif number % 4 == 0:
        level.hands = f"1-3 3 colours, 4-30 3 colours + white"
    else:
        level.hands = f"1-4 3 colours, 5-30 {rule}"
    level.comment = describe(level, kinds, new_kind, knobs)
    return level


def describe(level, kinds, new_kind, knobs):
    if new_kind == "black":
        return "Black joins the hands: it darkens whatever it lands on."
    if new_kind == "forever":
        return "A camera that never opens: every hit beside it takes a photo."
    if new_kind == "open ads":
        return "An open ad lock: piles may stand on it before it is paid."
    if new_kind == "gem cells":
        return "Loose gems between the baskets."
    mood = "A hard one" if knobs["hard"] else ("A breather" if knobs["easy"] else "A level")
    names = {"barrels": "barrels", "ice": "ice", "photos": "cameras", "grass": "grass", "rockets": "rocket pads",
             "gems": "gem baskets", "cars": "cars", "coins": "a coin lock", "ads": "an ad lock"}
    if not kinds:
        return f"{mood}: nothing but tiles."
    listed = [names[k] for k in kinds]
    text = listed[0] if len(listed) == 1 else ", ".join(listed[:-1]) + " and " + listed[-1]
    return f"{mood} with {text}."


def render(level):
    chars = {}
    legend = {}
    letters = iter("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")
    for cell in sorted(level.cells):
        items = ", ".join(level.cells[cell])
        found = next((ch for ch, text in legend.items() if text == items), None)
        if found is None:
            found = next(letters)
            legend[found] = items
        chars[cell] = found
    width = max(x for x, _ in level.shape) + 1
    lines = []
    for y in range(LINES):
        row = [" "] * (2 * width)
        for x in range(width):
            if (x, y) in level.shape:
                row[2 * x] = chars.get((x, y), ".")
        lines.append("".join(row).rstrip())
    while lines and not lines[0].strip():
        lines.pop(0)
    while lines and not lines[-1].strip():
        lines.pop()
    out = [f"# Level {level.number}: {level.comment}", "goals: " + ", ".join(level.goals), "hands: " + level.hands,
           "board:"]
    out += [("  " + line).rstrip() for line in lines]
    if legend:
        out.append("legend:")
        out += [f"  {ch}: {text}" for ch, text in legend.items()]
    return "\n".join(out) + "\n"


def check(tool, text, number):
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / f"Level_{number}.level"
        path.write_text(text)
        run = subprocess.run([tool, "check", str(path)], capture_output=True, text=True)
        return run.returncode == 0, (run.stdout + run.stderr).strip()


class Choice:
    """The kept draw of one level and the knobs tuned on it."""

    def __init__(self, variant=0, score=None, tuned=None):
        self.variant = variant
        self.score = score
        self.tuned = tuned or {}


KNOBS = {"variant", "score", "piles", "colours", "blockers", "goals"}


def read_choices(path):
    choices = {}
    if not path.exists():
        return choices
    for place, line in enumerate(path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        number, *fields = line.split()
        try:
            values = {}
            for field in fields:
                name, equals, value = field.partition("=")
                if not equals or name not in KNOBS:
                    raise ValueError(f"'{field}' is not one of {', '.join(sorted(KNOBS))} as name=value")
                values[name] = int(value)
            tuned = {}
            if "piles" in values:
                if not 0 <= values["piles"] <= 100:
                    raise ValueError(f"piles={values['piles']} is not a share from 0 to 100")
                tuned["prefilled"] = values["piles"] / 100.0
            if "colours" in values:
                # A hand deals at most four colours, and the board holds none the hands never deal.
                if not 3 <= values["colours"] <= 4:
                    raise ValueError(f"colours={values['colours']} is not 3 or 4")
                tuned["colours"] = values["colours"]
            if "blockers" in values:
                if not 0 <= values["blockers"] <= len(BLOCKERS):
                    raise ValueError(f"blockers={values['blockers']} is not a count from 0 to {len(BLOCKERS)}")
                tuned["blockers"] = values["blockers"]
            if "goals" in values:
                if not 1 <= values["goals"] <= 100:
                    raise ValueError(f"goals={values['goals']} is not a share from 1 to 100")
                tuned["goal_share"] = values["goals"]
            choices[int(number)] = Choice(values.get("variant", 0), values.get("score"), tuned)
        except ValueError as fault:
            sys.exit(f"{path}:{place}: {fault}")
    return choices


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", required=True, help="the built level_tool")
    parser.add_argument("--first", type=int, default=29)
    parser.add_argument("--last", type=int, default=200)
    parser.add_argument("--out", default="assets/levels")
    parser.add_argument("--seed", type=int, default=2027)
    parser.add_argument("--choices", default=str(pathlib.Path(__file__).with_name("campaign_choices.txt")),
                        help="the kept draw and tuned score of each level")
    args = parser.parse_args()

    choices = read_choices(pathlib.Path(args.choices))

    shapes = outlines(60, args.seed)
    out = pathlib.Path(args.out)
    for number in range(args.first, args.last + 1):
        # Everything introduced up to this level, wherever the range starts.
        known = {kind for first, kind in NEW_KINDS.items() if first <= number}
        choice = choices.get(number, Choice())
        shape = shapes[(number * 37 + choice.variant * 11) % len(shapes)]
        for attempt in range(400):
            seed = args.seed * 100003 + number * 1009 + choice.variant * 7777 + attempt
            level = build(number, shape, seed, known, choice.tuned)
            if choice.score is not None:
                level.goals = [g for g in level.goals if not g.startswith("score ")] + [f"score {choice.score}"]
            text = render(level)
            ok, message = check(args.tool, text, number)
            if ok:
                (out / f"Level_{number}.level").write_text(text)
                break
            if attempt % 50 == 49:
                shape = shapes[(number * 37 + attempt) % len(shapes)]
        else:
            sys.exit(f"level {number}: no candidate passed the rules; last fault: {message}")
    print(f"wrote levels {args.first} to {args.last} into {out}")


if __name__ == "__main__":
    main()
