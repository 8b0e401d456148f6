"""Turns a picture recipe (backdrop + subject) into an SVG document and
renders it to PNG with rsvg-convert.

Recipe columns, as the mapping tables write them:
- backdrop: "-" (none), "medallion:#rrggbb" (round disc, allocations and
  sets) or "shield:#rrggbb" (extension badges);
- subject: an emoji name ("cat"), a subject with a smaller second one in
  its lower right corner ("house+coin"), an emoji repeated in a row
  ("skull*3"), an emoji inside a glass bottle ("in-bottle:sailboat") or a
  gilt picture frame ("in-frame:om:lighthouse"), one
  of our drawings ("drawn:crate"); after the subject, space-separated
  modifiers: "flip" mirrors the emoji, a tint recolours it so one emoji
  can show several things ("fox pale" is an arctic fox):
  pale, grey, dark, golden, bronze, jade, hue:DEGREES; "#rrggbb" fills a
  one-colour silhouette ("gi:heron #7d8fa6"); "zoom:F" scales the subject
  about its centre ("zoom:1.15" for an icon drawn with a wide margin).
  Icon names may carry the prefix of their set (see emoji_source.py):
  "om:" (OpenMoji), "gi:" (Game Icons), "fl:" (Fluent Emoji Flat); a bare
  name is a Noto emoji.

Item and set pictures get one common treatment (`outlined`): every subject
receives the same dark outline and soft drop shadow, so that icons of
different sets and our own drawings read as one family.
"""

import os
import subprocess
import tempfile

import drawings
import edges
from png_tools import recompress

# Drawings that fill a square area (x, y, side).
SQUARE_DRAWINGS = {
    "crate": drawings.crate,
    "market_stall": drawings.market_stall,
    "coiled_hose": drawings.coiled_hose,
    "crosshair": drawings.crosshair,
    "sparkle4": drawings.sparkle4,
    "sugar_cane": drawings.sugar_cane,
    "cotton_boll": drawings.cotton_boll,
    "hop_cone": drawings.hop_cone,
    "tobacco_leaves": drawings.tobacco_leaves,
    "latex_cup": drawings.latex_cup,
    "clay_tablet": drawings.clay_tablet,
    "eye_patch": drawings.eye_patch,
    "gramophone": drawings.gramophone,
    "hammock": drawings.hammock,
    "harpoon": drawings.harpoon,
    "laurel_wreath": drawings.laurel_wreath,
    "sounding_lead": drawings.sounding_lead,
    "drinking_horn": drawings.drinking_horn,
    "mace": drawings.mace,
    "manta_ray": drawings.manta_ray,
    "mosaic": drawings.mosaic,
    "orb": drawings.orb,
    "peg_leg": drawings.peg_leg,
    "pitcher_plant": drawings.pitcher_plant,
    "porthole": drawings.porthole,
    "rusty_nail": drawings.rusty_nail,
    "seahorse": drawings.seahorse,
    "wax_seal": drawings.wax_seal,
    "star_disc": drawings.star_disc,
    "tapestry": drawings.tapestry,
    "torc": drawings.torc,
    "flytrap": drawings.flytrap,
    "water_lily": drawings.water_lily,
    "marsh_marigold": drawings.marsh_marigold,
    "water_hyacinth": drawings.water_hyacinth,
    "horsetail": drawings.horsetail,
    "heather": drawings.heather,
    "sundew": drawings.sundew,
    "cotton_grass": drawings.cotton_grass,
    "peat_moss": drawings.peat_moss,
    "cranberry": drawings.cranberry,
    "butterwort": drawings.butterwort,
    "lavender": drawings.lavender,
    "sequoia": drawings.sequoia,
    "dragon_tree": drawings.dragon_tree,
    "coffee_plant": drawings.coffee_plant,
    "passion_flower": drawings.passion_flower,
    "cocoa_tree": drawings.cocoa_tree,
    "banana_plant": drawings.banana_plant,
    "magnolia": drawings.magnolia,
    "mimosa": drawings.mimosa,
    "gentian": drawings.gentian,
    "tea_plant": drawings.tea_plant,
    "vanilla_orchid": drawings.vanilla_orchid,
    "papyrus": drawings.papyrus,
    "feather_headdress": drawings.feather_headdress,
    "feather_mask": drawings.feather_mask,
    "ship_wheel": drawings.ship_wheel,
    "flintlock_pistol": drawings.flintlock_pistol,
    "knight_helmet": drawings.knight_helmet,
    "crested_helmet": drawings.crested_helmet,
    "bone_comb": drawings.bone_comb,
    "gold_mask": drawings.gold_mask,
    "dented_pocket_watch": drawings.dented_pocket_watch,
    "lacquer_box": drawings.lacquer_box,
    "typewriter": drawings.typewriter,
    "hoplite_shield": drawings.hoplite_shield,
    "stone_axe": drawings.stone_axe,
    "chain_mail": drawings.chain_mail,
    "ship_model": drawings.ship_model,
    "bone_flute": drawings.bone_flute,
    "calendar_stone": drawings.calendar_stone,
    "painted_coffin": drawings.painted_coffin,
    "frog_mouth_helm": drawings.frog_mouth_helm,
    "clay_jug": drawings.clay_jug,
    "sea_chest": drawings.sea_chest,
    "clay_idol": drawings.clay_idol,
    "wax_tablet": drawings.wax_tablet,
    "celestial_globe": drawings.celestial_globe,
    "earth_globe": drawings.earth_globe,
    "tide_clock": drawings.tide_clock,
    "column_drum": drawings.column_drum,
    "cutlass": drawings.cutlass,
    "dividers": drawings.dividers,
    "hand_axe": drawings.hand_axe,
    "arrowhead": drawings.arrowhead,
    "music_box": drawings.music_box,
    "pince_nez": drawings.pince_nez,
    "timpani": drawings.timpani,
    "flute": drawings.flute,
    "tower_shield": drawings.tower_shield,
    "sea_chart": drawings.sea_chart,
    "signet_ring": drawings.signet_ring,
    "scepter": drawings.scepter,
    "snow_goggles": drawings.snow_goggles,
    "blubber_lamp": drawings.blubber_lamp,
    "hammer_amulet": drawings.hammer_amulet,
    "tea_bowl": drawings.tea_bowl,
    "porcelain_vase": drawings.porcelain_vase,
    "coconut_cup": drawings.coconut_cup,
    "bead_necklace": drawings.bead_necklace,
    "tricorn_hat": drawings.tricorn_hat,
    "canopic_jar": drawings.canopic_jar,
    "lur": drawings.lur,
    "beer_stein": drawings.beer_stein,
    "runestone": drawings.runestone,
    "marble_bust": drawings.marble_bust,
    "clownfish": drawings.clownfish,
    "fur_pelt": drawings.fur_pelt,
    "royal_fern": drawings.royal_fern,
    "tree_fern": drawings.tree_fern,
    "hart_tongue_fern": drawings.hart_tongue_fern,
    "maidenhair_fern": drawings.maidenhair_fern,
    "dog_rose": drawings.dog_rose,
    "climbing_rose": drawings.climbing_rose,
    "rosemary": drawings.rosemary,
    "golden_barrel_cactus": drawings.golden_barrel_cactus,
    "prickly_pear": drawings.prickly_pear,
    "lady_slipper_orchid": drawings.lady_slipper_orchid,
    "hatchetfish": drawings.hatchetfish,
    "lanternfish": drawings.lanternfish,
    "moray": drawings.moray,
    "hammerhead": drawings.hammerhead,
    "puffin": drawings.puffin,
    "living_stones": drawings.living_stones,
    "aloe": drawings.aloe,
    "lion": drawings.lion,
    "giant_panda": drawings.giant_panda,
    "spotted_hyena": drawings.spotted_hyena,
    "walrus": drawings.walrus,
    "moose": drawings.moose,
    "grey_wolf": drawings.grey_wolf,
    "manatee": drawings.manatee,
    "goblin_shark": drawings.goblin_shark,
    "man_o_war": drawings.man_o_war,
    "giant_isopod": drawings.giant_isopod,
    "mudskipper": drawings.mudskipper,
    "sargassum_fish": drawings.sargassum_fish,
    "blue_footed_booby": drawings.blue_footed_booby,
    "frigatebird": drawings.frigatebird,
    "lynx": drawings.lynx,
    "humphead_parrotfish": drawings.humphead_parrotfish,
    "marmot": drawings.marmot,
    "addax": drawings.addax,
    "red_deer": drawings.red_deer,
    "long_snouted_seahorse": drawings.long_snouted_seahorse,
    "white_stork": drawings.white_stork,
    "toucan": drawings.toucan,
    "snowy_owl": drawings.snowy_owl,
    "brown_pelican": drawings.brown_pelican,
    "red_panda": drawings.red_panda,
    "fiddler_crab": drawings.fiddler_crab,
    "flying_fish": drawings.flying_fish,
    "dumbo_octopus": drawings.dumbo_octopus,
    "palette_surgeonfish": drawings.palette_surgeonfish,
    "giant_clam": drawings.giant_clam,
    "vampire_squid": drawings.vampire_squid,
    "gulper_eel": drawings.gulper_eel,
    "proboscis_monkey": drawings.proboscis_monkey,
    "wolverine": drawings.wolverine,
    "narwhal": drawings.narwhal,
    "green_iguana": drawings.green_iguana,
    "spiny_tailed_lizard": drawings.spiny_tailed_lizard,
    "golden_eagle": drawings.golden_eagle,
    "griffon_vulture": drawings.griffon_vulture,
    "bearded_vulture": drawings.bearded_vulture,
    "red_kite": drawings.red_kite,
    "soaring_griffon_vulture": drawings.soaring_griffon_vulture,
    "peregrine_falcon": drawings.peregrine_falcon,
    "alpine_ibex": drawings.alpine_ibex,
    "chamois": drawings.chamois,
    "wildebeest": drawings.wildebeest,
    "musk_ox": drawings.musk_ox,
    "golden_takin": drawings.golden_takin,
    "shell_throne": drawings.shell_throne,
    "dog_sled": drawings.dog_sled,
    "spice_chest": drawings.spice_chest,
    "coconut_crab": drawings.coconut_crab,
    "helmet_jellyfish": drawings.helmet_jellyfish,
    "moth_orchid": drawings.moth_orchid,
    "fennec_fox": drawings.fennec_fox,
    "jerboa": drawings.jerboa,
    "sand_cat": drawings.sand_cat,
    "komodo_dragon": drawings.komodo_dragon,
    "chimpanzee": drawings.chimpanzee,
    "cat_statuette": drawings.cat_statuette,
    "book_of_hours": drawings.book_of_hours,
    "ivory_bear": drawings.ivory_bear,
    "bone_harpoon": drawings.bone_harpoon,
    "mermaid_statue": drawings.mermaid_statue,
    "temple_bowl": drawings.temple_bowl,
    "ledger_book": drawings.ledger_book,
    "sower_statue": drawings.sower_statue,
    "harbour_evening_painting": drawings.harbour_evening_painting,
    "map_reader_painting": drawings.map_reader_painting,
    "crested_helmet": drawings.crested_helmet,
    "bone_comb": drawings.bone_comb,
    "gold_mask": drawings.gold_mask,
    "dented_pocket_watch": drawings.dented_pocket_watch,
    "bellows_camera": drawings.bellows_camera,
    "falconry_tapestry": drawings.falconry_tapestry,
    "silver_denarius": drawings.silver_denarius,
    "gold_ducat": drawings.gold_ducat,
    "ship_bell": drawings.ship_bell,
    "greek_oil_lamp": drawings.greek_oil_lamp,
    "tortoise_lyre": drawings.tortoise_lyre,
    "book_of_the_dead": drawings.book_of_the_dead,
    "black_figure_amphora": drawings.black_figure_amphora,
    "legion_eagle": drawings.legion_eagle,
    "sealskin_kayak": drawings.sealskin_kayak,
    "seal_stamp": drawings.seal_stamp,
    "obsidian_blade": drawings.obsidian_blade,
    "bow_fibula": drawings.bow_fibula,
    "festive_gown": drawings.festive_gown,
    "reindeer": drawings.reindeer,
    "bottlenose_dolphin": drawings.bottlenose_dolphin,
    "emu": drawings.emu,
    "eurasian_otter": drawings.eurasian_otter,
    "jaguar": drawings.jaguar,
    "giant_land_snail": drawings.giant_land_snail,
    "harp_seal": drawings.harp_seal,
    "anglerfish": drawings.anglerfish,
    "hydrangea": drawings.hydrangea,
    "edelweiss": drawings.edelweiss,
    "dairy_cow": drawings.dairy_cow,
    "domestic_pig": drawings.domestic_pig,
    "woolly_sheep": drawings.woolly_sheep,
    "domestic_goat": drawings.domestic_goat,
    "domestic_horse": drawings.domestic_horse,
    "donkey": drawings.donkey,
    "house_cat": drawings.house_cat,
    "house_dog": drawings.house_dog,
    "house_rabbit": drawings.house_rabbit,
    "hen": drawings.hen,
    "white_goose": drawings.white_goose,
    "bengal_tiger": drawings.bengal_tiger,
    "leopard": drawings.leopard,
    "reticulated_giraffe": drawings.reticulated_giraffe,
    "white_rhinoceros": drawings.white_rhinoceros,
    "two_toed_sloth": drawings.two_toed_sloth,
    "cheetah": drawings.cheetah,
    "spectacled_caiman": drawings.spectacled_caiman,
    "mute_swan": drawings.mute_swan,
    "pedal_harp": drawings.pedal_harp,
    "bonsai": drawings.bonsai,
    "koala": drawings.koala,
    "grey_heron": drawings.grey_heron,
    "scarlet_ibis": drawings.scarlet_ibis,
    "red_fox": drawings.red_fox,
    "arctic_fox": drawings.arctic_fox,
    "mallard": drawings.mallard,
    "dromedary": drawings.dromedary,
    "bactrian_camel": drawings.bactrian_camel,
    "eagle_owl": drawings.eagle_owl,
    "nile_crocodile": drawings.nile_crocodile,
    "sea_turtle": drawings.sea_turtle,
    "treasure_chest": drawings.treasure_chest,
    "sand_hourglass": drawings.sand_hourglass,
    "brass_compass": drawings.brass_compass,
    "pearl_crown": drawings.pearl_crown,
    "merit_order": drawings.merit_order,
    "red_squirrel": drawings.red_squirrel,
    "brown_bear": drawings.brown_bear,
    "polar_bear": drawings.polar_bear,
    "polar_bear_on_floe": drawings.polar_bear_on_floe,
    "snowshoe_hare": drawings.snowshoe_hare,
}

# Drawings made for a whole canvas (width, height).
CANVAS_DRAWINGS = {
    "gold_coin": lambda w, h: drawings.gold_coin(min(w, h)),
    "board": lambda w, h: drawings.board(),
    "delimiter": drawings.delimiter,
    "maker_banner": drawings.maker_banner,
    "app_icon": lambda w, h: drawings.app_icon(min(w, h)),
}


def _backdrop(kind, x, y, side):
    """SVG of the backdrop and the square (x, y, side) the subject goes in."""
    if kind == "-":
        return "", (x, y, side)
    style, colour = kind.split(":")
    if style == "medallion":
        svg = drawings.medallion(x + side / 2, y + side / 2, side * 0.48, colour)
        inner = side * 0.64
        return svg, (x + (side - inner) / 2, y + (side - inner) / 2, inner)
    if style == "shield":
        svg = drawings.shield(x + side * 0.08, y + side * 0.04, side * 0.84, side * 0.92, colour)
        inner = side * 0.56
        return svg, (x + (side - inner) / 2, y + side * 0.14, inner)
    raise ValueError(f"unknown backdrop '{kind}'")


# Colour matrices of the tints (feColorMatrix "matrix" values).
TINTS = {
    "pale": "0.35 0.35 0.3 0 0.32  0.35 0.35 0.3 0 0.31  0.33 0.33 0.3 0 0.29  0 0 0 1 0",
    "grey": "0.3 0.55 0.15 0 0.02  0.3 0.55 0.15 0 0.02  0.3 0.55 0.15 0 0.04  0 0 0 1 0",
    "dark": "0.45 0 0 0 0  0 0.45 0 0 0  0 0 0.5 0 0.02  0 0 0 1 0",
    "golden": "0.55 0.6 0.1 0 0.2  0.45 0.5 0.08 0 0.1  0.15 0.2 0.05 0 0  0 0 0 1 0",
    "bronze": "0.45 0.5 0.1 0 0.12  0.3 0.38 0.08 0 0.04  0.15 0.2 0.05 0 0  0 0 0 1 0",
    "jade": "0.1 0.2 0.05 0 0.05  0.25 0.55 0.15 0 0.15  0.15 0.35 0.1 0 0.08  0 0 0 1 0",
}


def _tint_filter(tint):
    """Defs of a filter for `tint` and its id."""
    fid = drawings.new_id("tint")
    if tint.startswith("hue:"):
        effect = f'<feColorMatrix type="hueRotate" values="{float(tint[4:]):g}"/>'
    elif tint in TINTS:
        effect = f'<feColorMatrix type="matrix" values="{TINTS[tint]}"/>'
    else:
        raise ValueError(f"unknown modifier '{tint}'")
    return (f'<defs><filter id="{fid}" color-interpolation-filters="sRGB">{effect}</filter></defs>', fid)


def _subject(emoji, subject, width, height, box):
    """SVG of a subject with its modifiers; "a+b" puts b, at half size, in
    the lower right corner of a, each part with modifiers of its own."""
    if "+" in subject:
        main, corner = subject.split("+")
        x, y, side = box
        small = side * 0.5
        return (_subject(emoji, main, width, height, (x, y, side * 0.9))
                + _subject(emoji, corner, width, height, (x + side - small, y + side - small, small)))
    words = subject.split()
    subject, modifiers = words[0], words[1:]
    flip = "flip" in modifiers
    colour = next((m for m in modifiers if m.startswith("#")), None)
    zoom = next((float(m[5:]) for m in modifiers if m.startswith("zoom:")), 1.0)
    if zoom != 1.0:
        x, y, side = box
        grown = side * zoom
        box = (x - (grown - side) / 2, y - (grown - side) / 2, grown)
    svg = _plain_subject(emoji, subject, flip, width, height, box, colour)
    for tint in (m for m in modifiers if m != "flip" and not m.startswith(("#", "zoom:"))):
        defs, fid = _tint_filter(tint)
        svg = f'{defs}<g filter="url(#{fid})">{svg}</g>'
    return svg


def _plain_subject(emoji, subject, flip, width, height, box, colour=None):
    x, y, side = box
    if subject.startswith("in-bottle:"):
        inner = side * 0.4
        return (drawings.bottle_back(x, y, side)
                + emoji.place(subject[len("in-bottle:"):], x + side * 20 / 48 - inner / 2,
                              y + side * 24 / 48 - inner / 2, inner, flip)
                + drawings.bottle_front(x, y, side))
    if subject.startswith("in-frame:"):
        inner = side * 0.62
        return (drawings.picture_frame(x, y, side)
                + emoji.place(subject[len("in-frame:"):], x + (side - inner) / 2, y + (side - inner) / 2,
                              inner, flip, colour=colour)
                + drawings.picture_frame_rim(x, y, side))
    if subject.startswith("drawn:"):
        name = subject[len("drawn:"):]
        if name in CANVAS_DRAWINGS:
            return CANVAS_DRAWINGS[name](width, height)
        return SQUARE_DRAWINGS[name](x, y, side)
    if "*" in subject:
        name, count = subject.split("*")
        count = int(count)
        each = min(width / count, height)
        left = (width - count * each) / 2
        return "".join(emoji.place(name, left + i * each, (height - each) / 2, each, flip)
                       for i in range(count))
    return emoji.place(subject, x, y, side, flip, colour=colour)


def _outline_filter(side):
    """Defs of the common treatment of item and set subjects, and its id: a
    dark outline around the subject's shape and a soft shadow below right."""
    fid = drawings.new_id("ink")
    r = side * 0.016
    return (f'<defs><filter id="{fid}" x="-15%" y="-15%" width="130%" height="130%" '
            f'color-interpolation-filters="sRGB">'
            f'<feMorphology in="SourceAlpha" operator="dilate" radius="{r:.2f}" result="thick"/>'
            f'<feFlood flood-color="#2b2420" result="ink"/>'
            f'<feComposite in="ink" in2="thick" operator="in" result="outline"/>'
            f'<feGaussianBlur in="thick" stdDeviation="{r:.2f}" result="blur"/>'
            f'<feOffset in="blur" dx="{r * 0.7:.2f}" dy="{r * 1.2:.2f}" result="moved"/>'
            f'<feFlood flood-color="#000000" flood-opacity="0.35"/>'
            f'<feComposite in2="moved" operator="in" result="shadow"/>'
            f'<feMerge><feMergeNode in="shadow"/><feMergeNode in="outline"/>'
            f'<feMergeNode in="SourceGraphic"/></feMerge></filter></defs>', fid)


def svg_for(emoji, width, height, backdrop, subject, outlined=False, placement=None):
    """The SVG document of one picture; the square content area is centred on
    the canvas, so a slightly non-square canvas keeps the subject upright
    and leaves transparent margins.  `outlined` gives the subject the
    common treatment of item and set pictures; `placement` (scale, dx, dy)
    moves the subject under that treatment, so the outline keeps its width."""
    side = min(width, height)
    x0, y0 = (width - side) / 2, (height - side) / 2
    back_svg, box = _backdrop(backdrop, x0, y0, side)
    content = _subject(emoji, subject, width, height, box)
    if placement is not None:
        k, dx, dy = placement
        content = f'<g transform="translate({dx:.3f} {dy:.3f}) scale({k:.5f})">{content}</g>'
    if outlined:
        defs, fid = _outline_filter(side)
        content = f'{defs}<g filter="url(#{fid})">{content}</g>'
    return drawings.svg_document(width, height, back_svg + content)


def placement_within_margin(width, height, current):
    """(scale, dx, dy) that brings a subject whose visible part leaves the
    gaps `current` (left, top, right, bottom, see edges.gaps) inside the
    margin of its square, keeping its centre where the margin allows; None
    when it is inside already.  The outline and shadow keep their width, so
    only the subject within them shrinks."""
    m = edges.margin(min(width, height))
    if min(current) >= m:
        return None
    x0, y0, side = edges.square(width, height)
    left, top, right, bottom = current
    ink = side * 0.03
    spans = (side - left - right, side - top - bottom)
    k = min([1.0] + [(side - 2 * m - 2 * ink) / (span - 2 * ink) for span in spans])
    shift = []
    for low, span in ((left, spans[0]), (top, spans[1])):
        centre = low + span / 2
        half = k * (span - 2 * ink) / 2 + ink
        moved = min(max(centre, m + half), side - m - half)
        shift.append(moved - k * centre)
    return k, x0 * (1 - k) + shift[0], y0 * (1 - k) + shift[1]


def render(svg, width, height, out_path):
    """Renders `svg` to an RGBA PNG of exactly width x height."""
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg)
        svg_path = f.name
    try:
        subprocess.run(["rsvg-convert", "--format", "png", "-w", str(width), "-h", str(height),
                        "-o", out_path, svg_path], check=True)
    finally:
        os.unlink(svg_path)
    recompress(out_path)
