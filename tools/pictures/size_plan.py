"""Which stored sizes each catalogue entry gets.

The catalogue keeps one or two PNG pictures per name.  Most pictures are
128 x 128; the 48-pixel lists draw better from a 96 x 96 picture, so set
pictures and a few items carry one of each; a few subjects that are
clearly taller, wider or bigger than their neighbours sit on a slightly
non-square canvas; the set marker "gold" comes at 36 and 48 pixels and
the skull ratings as 60 x 24 strips.  `plan_sizes` builds the plan and
checks it against the totals the program is built for.
"""

from collections import Counter, OrderedDict

SQUARE = (128, 128)
SMALL = (96, 96)

# Names that are not item or set pictures, with their stored sizes.
FIXED_SIZES = OrderedDict(
    [(name, [SQUARE]) for name in ("Zoo", "Museum", "Botanica", "Pavilion",
                                   "velmora", "Sorvik", "Tarnel", "Mirabay",
                                   "Firebrigade2D", "Hospital2D", "Police2d")]
    + [("gold", [(36, 36), (48, 48)])]
    + [(f"icon_{good}", [SQUARE]) for good in (
        "banana", "cane_sugar", "caoutchouc", "cereals", "cocoa", "coffee_beans", "corn",
        "cotton", "fur", "grapes", "hops", "pearls", "pepper", "potatoes", "tobacco")]
    + [(f"{n}Skull", [(60, 24)]) for n in (1, 2, 3)]
)

# Subjects drawn on a non-square or larger canvas: tall ones on 128 x 132,
# wide ones on 132 x 128, slender ones on 112 x 128, big ones on 132 x 132.
# The first three also keep a second picture.
ODD_SIZES = OrderedDict([
    ("icon_giraffe", [SMALL, (128, 132)]),
    ("icon_harp", [(112, 128), (132, 132)]),
    ("icon_flamingo", [(112, 128), (132, 128)]),
    ("icon_sequoia", [(128, 132)]),
    ("icon_candlestick", [(128, 132)]),
    ("icon_hourglass", [(128, 132)]),
    ("icon_crocodile", [(132, 128)]),
    ("icon_eel", [(132, 128)]),
    ("icon_elephant", [(132, 132)]),
])

# Entries with a 96 x 96 and a 128 x 128 picture: "icon_cat" (the first
# item the program shows), then every set picture, then items in name
# order until there are this many.
DUAL_SIZE_COUNT = 46
DUAL_SIZE_FIRST = "icon_cat"

# What the finished catalogue must hold.
EXPECTED_ENTRIES = 342
EXPECTED_SIZES = Counter({SQUARE: 329, SMALL: 47, (60, 24): 3, (36, 36): 1, (48, 48): 1,
                          (128, 132): 4, (132, 128): 3, (132, 132): 2, (112, 128): 2})
EXPECTED_TWO_PICTURE_ENTRIES = 50


def read_item_picture_names(path):
    """(name, kind) of every item and set picture, from the data's list of
    picture names (tab-separated: name, kind, description)."""
    names = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) >= 2 and cells[0] and not cells[0].startswith("#"):
                names.append((cells[0], cells[1]))
    return names


def _dual_size_names(item_names, taken):
    sets = sorted(n for n, kind in item_names if kind in ("set", "both"))
    items = sorted(n for n, kind in item_names if kind == "item")
    chosen = []
    for name in [DUAL_SIZE_FIRST] + sets + items:
        if name not in taken and name not in chosen and len(chosen) < DUAL_SIZE_COUNT:
            chosen.append(name)
    return chosen


def plan_sizes(item_names):
    """OrderedDict name -> list of (width, height), for the fixed names and
    every (name, kind) of `item_names`; raises ValueError when the result
    misses the expected totals."""
    known = {n for n, _ in item_names}
    absent = [n for n in ODD_SIZES if n not in known]
    if absent:
        raise ValueError(f"odd-size pictures name unknown items: {', '.join(absent)}")
    clash = known & set(FIXED_SIZES)
    if clash:
        raise ValueError(f"item pictures reuse fixed names: {', '.join(sorted(clash))}")
    dual = set(_dual_size_names(item_names, set(ODD_SIZES)))
    plan = OrderedDict(FIXED_SIZES)
    for name, _ in sorted(item_names):
        if name in ODD_SIZES:
            plan[name] = list(ODD_SIZES[name])
        elif name in dual:
            plan[name] = [SMALL, SQUARE]
        else:
            plan[name] = [SQUARE]
    check_totals(plan)
    return plan


def check_totals(plan):
    """Raises ValueError naming every total the plan misses."""
    problems = []
    if len(plan) != EXPECTED_ENTRIES:
        problems.append(f"{len(plan)} entries, expected {EXPECTED_ENTRIES}")
    sizes = Counter(size for sizes in plan.values() for size in sizes)
    if sizes != EXPECTED_SIZES:
        problems.append(f"sizes {dict(sizes)}, expected {dict(EXPECTED_SIZES)}")
    two = [n for n, s in plan.items() if len(s) == 2]
    if len(two) != EXPECTED_TWO_PICTURE_ENTRIES:
        problems.append(f"{len(two)} entries with two pictures, expected {EXPECTED_TWO_PICTURE_ENTRIES}")
    if DUAL_SIZE_FIRST not in two:
        problems.append(f"{DUAL_SIZE_FIRST} lacks its second picture")
    if any(len(s) not in (1, 2) for s in plan.values()):
        problems.append("an entry has neither one nor two pictures")
    folded = Counter(n.lower() for n in plan)
    same = [n for n, c in folded.items() if c > 1]
    if same:
        problems.append(f"names equal without regard to case: {', '.join(same)}")
    if problems:
        raise ValueError("; ".join(problems))
