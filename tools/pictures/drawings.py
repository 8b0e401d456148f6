"""Our own SVG drawings: backdrops for allocations, badges and sets, the
pictures no emoji shows (crate, market stall, coiled hose, crosshair,
sparkle, goods), the set marker coin, the board, the separator line, the
maker's banner with its hand-drawn lettering and the window icon.

Every function returns an SVG fragment in the coordinates of the caller's
document; `svg_document` wraps fragments into a file for rsvg-convert.
"""

import itertools
import math

_ids = itertools.count(1)

CREAM = "#fffbf0"


def new_id(stem):
    """A document-unique id for a gradient, filter or clip path."""
    return f"{stem}{next(_ids)}"


def svg_document(width, height, content):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f'{content}</svg>')


def shade(colour, factor):
    """`colour` (#rrggbb) made lighter (factor > 1) or darker (factor < 1)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor >= 1:
        mix = factor - 1
        r, g, b = (round(c + (255 - c) * mix) for c in (r, g, b))
    else:
        r, g, b = (round(c * factor) for c in (r, g, b))
    return "#{:02x}{:02x}{:02x}".format(*(max(0, min(255, c)) for c in (r, g, b)))


# --- backdrops ---------------------------------------------------------------

def medallion(cx, cy, radius, colour, rim="#d9b45a"):
    """A round, softly lit disc with a metal rim: the backdrop of
    allocations and sets."""
    body, ring = new_id("med"), new_id("rim")
    return (f'<defs><radialGradient id="{body}" cx="0.4" cy="0.32" r="0.75">'
            f'<stop offset="0" stop-color="{shade(colour, 1.35)}"/>'
            f'<stop offset="0.7" stop-color="{colour}"/>'
            f'<stop offset="1" stop-color="{shade(colour, 0.6)}"/></radialGradient>'
            f'<linearGradient id="{ring}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{shade(rim, 1.4)}"/>'
            f'<stop offset="0.5" stop-color="{rim}"/>'
            f'<stop offset="1" stop-color="{shade(rim, 0.55)}"/></linearGradient></defs>'
            f'<circle cx="{cx}" cy="{cy}" r="{radius}" fill="url(#{ring})"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{radius * 0.9:.2f}" fill="url(#{body})"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{radius * 0.9:.2f}" fill="none" '
            f'stroke="{shade(colour, 0.5)}" stroke-width="{radius * 0.025:.2f}"/>')


def shield_path(x, y, w, h):
    """Outline of a heater shield in the box (x, y, w, h)."""
    return (f"M{x:.2f} {y + h * 0.08:.2f}"
            f"Q{x + w * 0.5:.2f} {y - h * 0.04:.2f} {x + w:.2f} {y + h * 0.08:.2f}"
            f"L{x + w:.2f} {y + h * 0.45:.2f}"
            f"C{x + w:.2f} {y + h * 0.75:.2f} {x + w * 0.7:.2f} {y + h * 0.9:.2f} {x + w * 0.5:.2f} {y + h:.2f}"
            f"C{x + w * 0.3:.2f} {y + h * 0.9:.2f} {x:.2f} {y + h * 0.75:.2f} {x:.2f} {y + h * 0.45:.2f}Z")


def shield(x, y, w, h, colour, rim="#d9b45a"):
    """A heater shield with a metal rim and a lit face: the backdrop of the
    extension badges."""
    face, ring = new_id("shf"), new_id("shr")
    inset = w * 0.07
    return (f'<defs><linearGradient id="{face}" x1="0.2" y1="0" x2="0.8" y2="1">'
            f'<stop offset="0" stop-color="{shade(colour, 1.3)}"/>'
            f'<stop offset="0.55" stop-color="{colour}"/>'
            f'<stop offset="1" stop-color="{shade(colour, 0.55)}"/></linearGradient>'
            f'<linearGradient id="{ring}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{shade(rim, 1.4)}"/>'
            f'<stop offset="1" stop-color="{shade(rim, 0.55)}"/></linearGradient></defs>'
            f'<path d="{shield_path(x, y, w, h)}" fill="url(#{ring})"/>'
            f'<path d="{shield_path(x + inset, y + inset, w - 2 * inset, h - 2 * inset * 1.1)}" '
            f'fill="url(#{face})"/>')


# --- the set marker -------------------------------------------------------------

def star_points(cx, cy, outer, inner, points=5, turn=-90):
    coords = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        coords.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(coords)


def gold_coin(size):
    """The gold set marker: a coin with a raised star, drawn to fill `size`."""
    c = size / 2
    face, rim = new_id("gold"), new_id("goldrim")
    return (f'<defs><radialGradient id="{face}" cx="0.38" cy="0.32" r="0.8">'
            f'<stop offset="0" stop-color="#fff6c2"/><stop offset="0.45" stop-color="#f4c430"/>'
            f'<stop offset="1" stop-color="#b07d12"/></radialGradient>'
            f'<linearGradient id="{rim}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="#ffe88a"/><stop offset="1" stop-color="#7a5208"/>'
            f'</linearGradient></defs>'
            f'<circle cx="{c}" cy="{c}" r="{c * 0.94:.2f}" fill="url(#{rim})"/>'
            f'<circle cx="{c}" cy="{c}" r="{c * 0.78:.2f}" fill="url(#{face})"/>'
            f'<circle cx="{c}" cy="{c}" r="{c * 0.78:.2f}" fill="none" stroke="#8a5d0a" '
            f'stroke-width="{size * 0.025:.2f}"/>'
            f'<polygon points="{star_points(c, c * 1.04, c * 0.5, c * 0.21)}" fill="#c8901a" '
            f'stroke="#fff1a8" stroke-width="{size * 0.02:.2f}" stroke-linejoin="round"/>')


# --- pictures no emoji shows ----------------------------------------------------

def crate(x, y, s):
    """A wooden crate with a diagonal brace, seen from the front."""
    wood, u = new_id("crate"), s / 48
    plank = "#b7793a"
    return (f'<defs><linearGradient id="{wood}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#d39a55"/><stop offset="1" stop-color="#9a6129"/>'
            f'</linearGradient></defs>'
            f'<g transform="translate({x} {y}) scale({u})">'
            f'<rect x="5" y="7" width="38" height="36" rx="2" fill="url(#{wood})" stroke="#5c3712" stroke-width="2"/>'
            f'<path d="M11 13 H37 M11 25 H37 M11 37 H37" stroke="#8b5a26" stroke-width="1.4"/>'
            f'<rect x="5" y="7" width="6" height="36" fill="{plank}" stroke="#5c3712" stroke-width="1.5"/>'
            f'<rect x="37" y="7" width="6" height="36" fill="{plank}" stroke="#5c3712" stroke-width="1.5"/>'
            f'<rect x="5" y="7" width="38" height="5" fill="#c98b48" stroke="#5c3712" stroke-width="1.5"/>'
            f'<rect x="5" y="38" width="38" height="5" fill="#a66c30" stroke="#5c3712" stroke-width="1.5"/>'
            f'<path d="M12 37 L36 13" stroke="#5c3712" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M12 37 L36 13" stroke="#c98b48" stroke-width="3.6" stroke-linecap="round"/>'
            f'<g fill="#3b2208"><circle cx="8" cy="9.5" r="1"/><circle cx="40" cy="9.5" r="1"/>'
            f'<circle cx="8" cy="40.5" r="1"/><circle cx="40" cy="40.5" r="1"/></g></g>')


def market_stall(x, y, s):
    """A market stall: striped awning, counter with produce, two posts."""
    u = s / 48
    stripes = "".join(
        f'<path d="M{6 + i * 6} 12 L{6 + (i + 1) * 6} 12 L{6 + (i + 1) * 6} 20 '
        f'Q{6 + i * 6 + 3} 24 {6 + i * 6} 20Z" fill="{"#d8342c" if i % 2 == 0 else "#fff4e0"}" '
        f'stroke="#7a1a14" stroke-width="0.8"/>' for i in range(6))
    return (f'<g transform="translate({x} {y}) scale({u})">'
            f'<rect x="9" y="18" width="3" height="26" fill="#7b4a1e"/>'
            f'<rect x="36" y="18" width="3" height="26" fill="#7b4a1e"/>'
            f'<path d="M6 12 L12 5 H36 L42 12Z" fill="#b8241d" stroke="#7a1a14" stroke-width="1"/>'
            f'{stripes}'
            f'<rect x="5" y="32" width="38" height="11" rx="1.5" fill="#a8682c" stroke="#5c3712" stroke-width="1.4"/>'
            f'<path d="M5 36.5 H43" stroke="#7e4c1c" stroke-width="1"/>'
            f'<circle cx="13" cy="29.5" r="3.4" fill="#e53b2c"/><circle cx="19.5" cy="29" r="3.6" fill="#f29a1f"/>'
            f'<circle cx="26.5" cy="29.5" r="3.4" fill="#7bbf3a"/><circle cx="33" cy="29" r="3.6" fill="#f2d024"/>'
            f'<circle cx="12" cy="28.2" r="1" fill="#fff" opacity="0.6"/><circle cx="25.5" cy="28.2" r="1" fill="#fff" opacity="0.6"/>'
            f'</g>')


def coiled_hose(x, y, s):
    """A fire hose wound into a flat coil, its brass coupling sticking out."""
    u = s / 48
    points = []
    turns, r0, r1 = 3.2, 4.0, 18.5
    steps = 160
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi
        r = r0 + (r1 - r0) * t
        points.append(f"{24 + r * math.cos(a):.2f} {25 + r * math.sin(a):.2f}")
    spiral = "M" + " L".join(points)
    end_x, end_y = points[-1].split()
    return (f'<g transform="translate({x} {y}) scale({u})" fill="none" stroke-linecap="round" stroke-linejoin="round">'
            f'<path d="{spiral}" stroke="#6e0f0a" stroke-width="6.4"/>'
            f'<path d="{spiral}" stroke="#d8322a" stroke-width="4.4"/>'
            f'<path d="{spiral}" stroke="#ff8a75" stroke-width="1.1" opacity="0.7"/>'
            f'<path d="M{end_x} {end_y} L{float(end_x) + 2} {float(end_y) - 14}" stroke="#6e0f0a" stroke-width="6.4"/>'
            f'<path d="M{end_x} {end_y} L{float(end_x) + 2} {float(end_y) - 14}" stroke="#d8322a" stroke-width="4.4"/>'
            f'<path d="M{float(end_x) + 2} {float(end_y) - 14} L{float(end_x) + 2.6} {float(end_y) - 21}" '
            f'stroke="#7a5a10" stroke-width="6"/>'
            f'<path d="M{float(end_x) + 2} {float(end_y) - 14} L{float(end_x) + 2.6} {float(end_y) - 21}" '
            f'stroke="#e8c04a" stroke-width="4"/></g>')


def crosshair(x, y, s):
    """A gun sight: ring, cross hairs with a gap and a centre dot."""
    u = s / 48
    return (f'<g transform="translate({x} {y}) scale({u})" fill="none" stroke-linecap="round">'
            f'<circle cx="24" cy="24" r="15" stroke="#3a0705" stroke-width="6"/>'
            f'<circle cx="24" cy="24" r="15" stroke="#e0302a" stroke-width="3.6"/>'
            f'<path d="M24 3 V15 M24 33 V45 M3 24 H15 M33 24 H45" stroke="#3a0705" stroke-width="5.6"/>'
            f'<path d="M24 3 V15 M24 33 V45 M3 24 H15 M33 24 H45" stroke="#ff5a4a" stroke-width="3.2"/>'
            f'<circle cx="24" cy="24" r="3.2" fill="#e0302a" stroke="#3a0705" stroke-width="1.4"/></g>')


def sparkle4(x, y, s):
    """A four-pointed sparkle with concave sides and a bright core."""
    u = s / 48
    glow = new_id("spark")
    star = ("M24 2 C25.5 15 33 22.5 46 24 C33 25.5 25.5 33 24 46 "
            "C22.5 33 15 25.5 2 24 C15 22.5 22.5 15 24 2Z")
    return (f'<defs><radialGradient id="{glow}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="#ffffff"/><stop offset="0.35" stop-color="#fff3a0"/>'
            f'<stop offset="1" stop-color="#f0a81c"/></radialGradient></defs>'
            f'<g transform="translate({x} {y}) scale({u})">'
            f'<path d="{star}" fill="url(#{glow})" stroke="#9a5a00" stroke-width="1.6" stroke-linejoin="round"/>'
            f'</g>')


def sugar_cane(x, y, s):
    """Three jointed stalks of sugar cane with long leaves."""
    u = s / 48
    stalks = []
    for dx, top, tilt in ((13, 8, -8), (22, 4, 0), (31, 9, 9)):
        joints = "".join(f'<rect x="-2.6" y="{j}" width="5.2" height="1.4" rx="0.7" fill="#6d7f1c"/>'
                         for j in range(top + 8, 46, 8))
        stalks.append(f'<g transform="translate({dx + 2} 0) rotate({tilt / 3} 0 46)">'
                      f'<rect x="-2.6" y="{top}" width="5.2" height="{46 - top}" rx="2.4" fill="#c9c44a" stroke="#6d7f1c" stroke-width="0.9"/>'
                      f'<rect x="-1.6" y="{top + 1}" width="1.4" height="{44 - top}" rx="0.7" fill="#efe99a"/>'
                      f'{joints}</g>')
    leaves = ('<path d="M24 8 Q14 2 4 8 Q14 5 24 11Z" fill="#5fa83a"/>'
              '<path d="M24 6 Q34 -1 45 5 Q34 3 24 9Z" fill="#4b9a2e"/>'
              '<path d="M15 10 Q8 12 5 20 Q10 14 16 13Z" fill="#72b846"/>'
              '<path d="M33 11 Q41 13 44 21 Q38 15 32 14Z" fill="#72b846"/>')
    return f'<g transform="translate({x} {y}) scale({u})">{"".join(stalks)}{leaves}</g>'


def cotton_boll(x, y, s):
    """A ripe cotton boll: white puffs in a dry brown husk on a stem."""
    u = s / 48
    puff = new_id("cotton")
    return (f'<defs><radialGradient id="{puff}" cx="0.4" cy="0.35" r="0.7">'
            f'<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#d9d4c8"/>'
            f'</radialGradient></defs>'
            f'<g transform="translate({x} {y}) scale({u})">'
            f'<path d="M24 46 Q23 40 24 34" stroke="#6b4a26" stroke-width="2.4" fill="none" stroke-linecap="round"/>'
            f'<path d="M10 30 L16 38 L24 35 L32 38 L38 30 L30 33 L24 28 L18 33Z" fill="#7a5230" stroke="#4a2e14" stroke-width="1"/>'
            f'<g fill="url(#{puff})" stroke="#b9b2a2" stroke-width="0.8">'
            f'<circle cx="15" cy="22" r="8.5"/><circle cx="33" cy="22" r="8.5"/>'
            f'<circle cx="24" cy="27" r="8.5"/><circle cx="19" cy="13" r="8"/><circle cx="29" cy="13" r="8"/>'
            f'</g></g>')


def hop_cone(x, y, s):
    """A hop cone of overlapping pale green bracts with one leaf."""
    u = s / 48
    bracts = []
    rows = [(12, 1, 5.5), (18, 2, 6.5), (24, 3, 7), (30, 2, 6.5), (36, 1, 5.5), (41, 1, 4)]
    for cy, count, r in rows:
        for i in range(count):
            cx = 24 + (i - (count - 1) / 2) * r * 1.25
            bracts.append(f'<path d="M{cx - r:.2f} {cy - 2:.2f} Q{cx:.2f} {cy + r * 1.1:.2f} {cx + r:.2f} {cy - 2:.2f} '
                          f'Q{cx:.2f} {cy + 1.5:.2f} {cx - r:.2f} {cy - 2:.2f}Z" '
                          f'fill="#b8dc6a" stroke="#5d8a22" stroke-width="1"/>')
    return (f'<g transform="translate({x} {y}) scale({u})">'
            f'<path d="M24 2 Q25 6 24 9" stroke="#4d7a1c" stroke-width="2" fill="none"/>'
            f'<path d="M25 5 Q36 -1 44 6 Q38 14 27 9Z" fill="#3f8a2a" stroke="#2a5e1a" stroke-width="1"/>'
            f'<ellipse cx="24" cy="26" rx="11" ry="17" fill="#9cc94e"/>'
            f'{"".join(bracts)}</g>')


def tobacco_leaves(x, y, s):
    """Two broad tobacco leaves, cured to a warm brown."""
    u = s / 48
    leaf = new_id("tob")
    shape = "M0 0 C10 -8 26 -9 38 0 C26 9 10 8 0 0Z"
    veins = "M2 0 H36 M10 0 L16 -5 M10 0 L16 5 M20 0 L26 -5 M20 0 L26 5 M29 0 L33 -3 M29 0 L33 3"
    return (f'<defs><linearGradient id="{leaf}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="#d49a4a"/><stop offset="1" stop-color="#8a5320"/>'
            f'</linearGradient></defs>'
            f'<g transform="translate({x} {y}) scale({u})">'
            f'<g transform="translate(7 36) rotate(-48)"><path d="{shape}" fill="url(#{leaf})" stroke="#5a3312" stroke-width="1.2"/>'
            f'<path d="{veins}" stroke="#6b3d14" stroke-width="0.9" fill="none"/></g>'
            f'<g transform="translate(9 42) rotate(-18)"><path d="{shape}" fill="url(#{leaf})" stroke="#5a3312" stroke-width="1.2"/>'
            f'<path d="{veins}" stroke="#6b3d14" stroke-width="0.9" fill="none"/></g></g>')


def latex_cup(x, y, s):
    """A rubber tree's tapped trunk: bark with a spiral cut and a cup of
    white latex."""
    u = s / 48
    bark = new_id("bark")
    return (f'<defs><linearGradient id="{bark}" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="#6b4a2b"/><stop offset="0.5" stop-color="#9a7550"/>'
            f'<stop offset="1" stop-color="#5a3b20"/></linearGradient></defs>'
            f'<g transform="translate({x} {y}) scale({u})">'
            f'<rect x="12" y="1" width="20" height="46" rx="3" fill="url(#{bark})"/>'
            f'<path d="M12 12 L32 20 M12 20 L32 28" stroke="#3b2410" stroke-width="1.6"/>'
            f'<path d="M30 27.5 Q31 31 30 33" stroke="#f4f1e8" stroke-width="2.2" fill="none" stroke-linecap="round"/>'
            f'<path d="M22 33 H40 L38 44 Q31 47 24 44Z" fill="#7f8c8d" stroke="#39403f" stroke-width="1.2"/>'
            f'<ellipse cx="31" cy="33.5" rx="8.6" ry="2.2" fill="#fbf8ef" stroke="#39403f" stroke-width="0.8"/>'
            f'<path d="M2 10 Q8 4 14 8 Q8 12 2 10Z" fill="#3f8a2a"/></g>')


# --- objects of the catalogue that no emoji shows --------------------------------
# Each draws on a 48 x 48 grid scaled into the square (x, y, s).

def _grid(x, y, s, body, defs=""):
    return f'{defs}<g transform="translate({x:.2f} {y:.2f}) scale({s / 48:.4f})">{body}</g>'


def _gradient(stem, top, bottom, horizontal=False):
    gid = new_id(stem)
    x2, y2 = ("1", "0") if horizontal else ("0", "1")
    return gid, (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
                 f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
                 f'</linearGradient>')


def bottle_back(x, y, s):
    """The far side of a bottle lying on its side; the caller puts
    something inside before `bottle_front`."""
    glass, grad = _gradient("glass", "#bfe6ea", "#7fb8c0")
    body = (f'<ellipse cx="20" cy="38.5" rx="17" ry="2.5" fill="#000" opacity="0.18"/>'
            f'<path d="M4 24 C4 15 7 13 12 13 H30 C34 13 35 17 38 20 H44 V28 H38 C35 31 34 35 30 35 H12 '
            f'C7 35 4 33 4 24Z" fill="url(#{glass})" opacity="0.55"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def bottle_front(x, y, s):
    body = ('<path d="M4 24 C4 15 7 13 12 13 H30 C34 13 35 17 38 20 H44 V28 H38 C35 31 34 35 30 35 H12 '
            'C7 35 4 33 4 24Z" fill="none" stroke="#2f6f78" stroke-width="1.4"/>'
            '<path d="M9 16.5 H28" stroke="#fff" stroke-width="1.6" stroke-linecap="round" opacity="0.8"/>'
            '<rect x="42" y="19.5" width="5" height="9" rx="1.2" fill="#a8743a" stroke="#5c3712" stroke-width="1"/>')
    return _grid(x, y, s, body)


def clay_tablet(x, y, s):
    """A clay tablet with rows of wedge-shaped marks."""
    gid, grad = _gradient("clay", "#d9a66a", "#a8703c")
    wedges = []
    for row, ty in enumerate((12, 18, 24, 30, 36)):
        for i in range(5 - (row % 2)):
            tx = 12 + i * 6 + (row % 2) * 3
            wedges.append(f'<path d="M{tx} {ty} l4 1.2 l-4 1.2z" fill="#6b4220"/>')
    body = (f'<rect x="7" y="5" width="34" height="39" rx="6" fill="#6b4220"/>'
            f'<rect x="7" y="4" width="34" height="38" rx="6" fill="url(#{gid})" stroke="#7a4c22" stroke-width="1"/>'
            f'{"".join(wedges)}')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def eye_patch(x, y, s):
    """A black eye patch on its cord."""
    body = ('<path d="M2 15 Q24 10 46 17" stroke="#3a2a1a" stroke-width="2" fill="none"/>'
            '<path d="M2 19 Q14 24 17 26" stroke="#3a2a1a" stroke-width="2" fill="none"/>'
            '<path d="M31 26 Q38 22 46 21" stroke="#3a2a1a" stroke-width="2" fill="none"/>'
            '<path d="M14 20 Q24 14 34 20 Q36 34 24 38 Q12 34 14 20Z" fill="#1c1c1c" stroke="#000" stroke-width="1"/>'
            '<path d="M18 22 Q23 19 28 21" stroke="#5a5a5a" stroke-width="1.4" fill="none" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def gramophone(x, y, s):
    """A gramophone: wooden box, record and a flaring brass horn."""
    horn, grad = _gradient("horn", "#ffe08a", "#b9861e")
    body = (f'<rect x="6" y="32" width="26" height="12" rx="1.5" fill="#8a5326" stroke="#4a2a10" stroke-width="1.2"/>'
            f'<ellipse cx="19" cy="31" rx="12" ry="3" fill="#1c1c1c"/>'
            f'<ellipse cx="19" cy="31" rx="3" ry="0.9" fill="#c8342a"/>'
            f'<path d="M22 30 L24 24 Q26 20 30 17" stroke="#8a6a2a" stroke-width="2.2" fill="none"/>'
            f'<path d="M28 19 L43 3 Q48 10 46 18 Q38 18 31 22Z" fill="url(#{horn})" stroke="#7a5208" stroke-width="1.2"/>'
            f'<path d="M43 3 Q48 10 46 18" stroke="#fff3b0" stroke-width="1" fill="none"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def hammock(x, y, s):
    """A striped hammock slung between two palm-wood posts."""
    body = ('<rect x="3" y="8" width="3.5" height="36" rx="1" fill="#8a5a2b"/>'
            '<rect x="41.5" y="8" width="3.5" height="36" rx="1" fill="#8a5a2b"/>'
            '<path d="M5 14 L12 22 M43 14 L36 22" stroke="#6b4a26" stroke-width="1.2"/>'
            '<path d="M11 21 Q24 40 37 21 Q24 30 11 21Z" fill="#e8b04a" stroke="#8a5a2b" stroke-width="1"/>'
            '<path d="M14 25 Q24 35 34 25" stroke="#c8342a" stroke-width="2" fill="none"/>'
            '<path d="M12.5 22.5 Q24 37 35.5 22.5" stroke="#2f7fbf" stroke-width="1.2" fill="none"/>'
            '<path d="M3 44 H45" stroke="#5a8a2a" stroke-width="2" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def harpoon(x, y, s):
    """A whaling harpoon: wooden shaft, barbed iron head, coiled line."""
    body = ('<path d="M6 42 L34 14" stroke="#8a5a2b" stroke-width="3.4" stroke-linecap="round"/>'
            '<path d="M33 15 L44 4 L40 17 Z M36 12 L31 8 L33 15Z M36 12 L40 17 L44 13Z" fill="#8a9aa0" stroke="#3a4448" stroke-width="1"/>'
            '<path d="M33 15 L44 4 L40 17Z" fill="#b9c6ca" stroke="#3a4448" stroke-width="1"/>'
            '<path d="M10 38 C2 36 2 44 8 44 C14 44 14 36 8 38 C4 40 6 46 12 44" stroke="#d9c08a" stroke-width="1.6" fill="none"/>')
    return _grid(x, y, s, body)


def laurel_wreath(x, y, s):
    """A laurel wreath: two leafy branches bent into a circle."""
    leaves = []
    for side in (-1, 1):
        for i in range(7):
            a = math.radians(100 + i * 24) if side < 0 else math.radians(80 - i * 24)
            cx, cy = 24 + 15 * math.cos(a), 26 + 15 * math.sin(a)
            rot = math.degrees(a) + (90 if side < 0 else -90) + 35 * side
            leaves.append(f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="5" ry="2.2" fill="{"#5e9c34" if i % 2 else "#7cb845"}" '
                          f'stroke="#2f5e1a" stroke-width="0.6" transform="rotate({rot:.1f} {cx:.2f} {cy:.2f})"/>')
    body = ('<path d="M24 41 A15 15 0 1 1 24.1 41" stroke="#6b4a26" stroke-width="1.2" fill="none"/>'
            + "".join(leaves)
            + '<path d="M19 42 L24 39 L29 42 L27 46 L24 43 L21 46Z" fill="#c8342a" stroke="#6e0f0a" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


def _lead(with_rope):
    gid, grad = _gradient("lead", "#8f979c", "#3f4548", horizontal=True)
    body = (f'<path d="M18 16 H30 L35 42 Q24 46 13 42Z" fill="url(#{gid})" stroke="#262a2c" stroke-width="1.2"/>'
            f'<ellipse cx="24" cy="16" rx="6" ry="1.8" fill="#a9b1b5"/>'
            f'<path d="M21 13 A3 3 0 1 1 27 13" stroke="#5a6064" stroke-width="2" fill="none"/>')
    if with_rope:
        body += ('<path d="M24 10 C24 4 32 2 38 6 C44 10 40 18 34 14 C30 11 36 6 42 9" stroke="#d9c08a" '
                 'stroke-width="1.8" fill="none"/>'
                 '<path d="M16 30 H32 M15 36 H33" stroke="#262a2c" stroke-width="0.8" opacity="0.6"/>')
    return body, grad


def lead_weight(x, y, s):
    """A bell-shaped lead weight with a lifting ring."""
    body, grad = _lead(False)
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def sounding_lead(x, y, s):
    """A sailor's sounding lead on its line."""
    body, grad = _lead(True)
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def drinking_horn(x, y, s):
    """A curved drinking horn with a metal rim and tip."""
    gid, grad = _gradient("dhorn", "#f2dcb0", "#a8743a", horizontal=True)
    body = (f'<path d="M6 8 Q4 30 20 40 Q32 46 42 40 L38 34 Q30 38 22 32 Q14 24 14 8Z" fill="url(#{gid})" '
            f'stroke="#5c3712" stroke-width="1.2"/>'
            f'<ellipse cx="10" cy="8" rx="4.2" ry="1.6" fill="#3a2410"/>'
            f'<path d="M5.6 8 Q10 5 14.4 8 L14.2 11 Q10 9 5.8 11Z" fill="#d9b45a" stroke="#7a5208" stroke-width="0.8"/>'
            f'<path d="M38 34 L42 40 L45 37 Z" fill="#d9b45a" stroke="#7a5208" stroke-width="0.8"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def mace(x, y, s):
    """A flanged iron mace on a wooden haft."""
    spikes = "".join(
        f'<path d="M{32 + 8 * math.cos(math.radians(a)):.2f} {16 + 8 * math.sin(math.radians(a)):.2f} '
        f'L{32 + 14 * math.cos(math.radians(a)):.2f} {16 + 14 * math.sin(math.radians(a)):.2f}" '
        f'stroke="#3a4448" stroke-width="3.4" stroke-linecap="round"/>' for a in range(0, 360, 45))
    body = ('<path d="M8 44 L28 20" stroke="#6b4220" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M10 41 L13 38 M13 38 L16 35" stroke="#3a2410" stroke-width="4.4"/>'
            f'{spikes}<circle cx="32" cy="16" r="9" fill="#7f8a8e" stroke="#2a3034" stroke-width="1.2"/>'
            '<circle cx="29" cy="13" r="2.6" fill="#c9d2d6"/>')
    return _grid(x, y, s, body)


def manta_ray(x, y, s):
    """A manta ray seen from above, wings spread."""
    gid, grad = _gradient("manta", "#3c4a66", "#1a2236")
    body = (f'<path d="M24 12 C20 12 16 14 14 18 C8 20 3 24 1 30 C8 29 14 30 18 33 C20 35 22 36 24 36 '
            f'C26 36 28 35 30 33 C34 30 40 29 47 30 C45 24 40 20 34 18 C32 14 28 12 24 12Z" '
            f'fill="url(#{gid})" stroke="#0d1220" stroke-width="1"/>'
            f'<path d="M20 13 Q19 8 21 7 M28 13 Q29 8 27 7" stroke="#1a2236" stroke-width="2.4" stroke-linecap="round" fill="none"/>'
            f'<path d="M24 36 Q25 42 28 47" stroke="#1a2236" stroke-width="1.4" fill="none"/>'
            f'<path d="M18 20 Q24 24 30 20" stroke="#8aa0c8" stroke-width="1" fill="none" opacity="0.7"/>'
            f'<circle cx="19" cy="16" r="0.9" fill="#d9e4ff"/><circle cx="29" cy="16" r="0.9" fill="#d9e4ff"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


MOSAIC_COLOURS = ("#c8342a", "#e8b04a", "#2f7fbf", "#f2ead8", "#3f8f3a", "#1c1c1c")


def mosaic(x, y, s):
    """A square mosaic of small tiles forming a bordered rosette."""
    tiles = []
    for row in range(8):
        for col in range(8):
            edge = row in (0, 7) or col in (0, 7)
            d = abs(row - 3.5) + abs(col - 3.5)
            colour = (MOSAIC_COLOURS[0] if edge else MOSAIC_COLOURS[2] if d < 1.5
                      else MOSAIC_COLOURS[1] if d < 3.5 else MOSAIC_COLOURS[3])
            tiles.append(f'<rect x="{5.2 + col * 4.7:.2f}" y="{5.2 + row * 4.7:.2f}" width="4.2" height="4.2" '
                         f'rx="0.6" fill="{colour}"/>')
    body = f'<rect x="4" y="4" width="40" height="40" rx="2" fill="#6b5a48"/>{"".join(tiles)}'
    return _grid(x, y, s, body)


def orb(x, y, s):
    """A golden orb with a jewelled band and a cross on top."""
    gid = new_id("orb")
    defs = (f'<defs><radialGradient id="{gid}" cx="0.38" cy="0.35" r="0.75">'
            f'<stop offset="0" stop-color="#fff3b0"/><stop offset="0.5" stop-color="#f0c030"/>'
            f'<stop offset="1" stop-color="#9a6a0a"/></radialGradient></defs>')
    body = (f'<path d="M24 2 V14 M19 7 H29" stroke="#b07d12" stroke-width="3.4" stroke-linecap="round"/>'
            f'<path d="M24 2 V14 M19 7 H29" stroke="#ffd75a" stroke-width="1.6" stroke-linecap="round"/>'
            f'<circle cx="24" cy="30" r="15" fill="url(#{gid})" stroke="#7a5208" stroke-width="1.2"/>'
            f'<path d="M9.5 28 Q24 33 38.5 28" stroke="#7a5208" stroke-width="3" fill="none"/>'
            f'<path d="M24 15 V45" stroke="#7a5208" stroke-width="2.4"/>'
            f'<circle cx="24" cy="30.5" r="2.2" fill="#c8342a"/><circle cx="15" cy="29.5" r="1.5" fill="#2f7fbf"/>'
            f'<circle cx="33" cy="29.5" r="1.5" fill="#3f8f3a"/>')
    return _grid(x, y, s, body, defs)


def peg_leg(x, y, s):
    """A turned wooden peg leg with a leather strap."""
    gid, grad = _gradient("peg", "#c98b48", "#7a4a1c", horizontal=True)
    body = (f'<path d="M14 4 H34 L32 14 H16Z" fill="#6b3d14" stroke="#3b2208" stroke-width="1"/>'
            f'<path d="M13 7 H35" stroke="#2a1a0a" stroke-width="2"/>'
            f'<path d="M16 14 H32 L27 24 L26 42 H22 L21 24Z" fill="url(#{gid})" stroke="#4a2a10" stroke-width="1.2"/>'
            f'<rect x="20.5" y="20" width="7" height="3" rx="1" fill="#9a6129"/>'
            f'<rect x="21" y="42" width="6" height="3.5" rx="1.2" fill="#3b2208"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def pitcher_plant(x, y, s):
    """A pitcher plant: a green, red-veined pitcher with a lid, and a leaf."""
    gid, grad = _gradient("pitch", "#9ccf4e", "#4d8a22", horizontal=True)
    body = (f'<path d="M6 44 Q16 42 20 36" stroke="#4d8a22" stroke-width="2" fill="none"/>'
            f'<path d="M4 40 Q10 30 20 34 Q12 40 4 40Z" fill="#5e9c34"/>'
            f'<path d="M18 14 Q14 28 18 38 Q24 46 32 38 Q36 28 32 14Z" fill="url(#{gid})" stroke="#2f5e1a" stroke-width="1.2"/>'
            f'<path d="M21 20 Q19 30 23 38 M26 18 Q26 30 27 40 M30 20 Q32 30 29 38" stroke="#b8342a" stroke-width="1" fill="none" opacity="0.8"/>'
            f'<ellipse cx="25" cy="14" rx="7.5" ry="2.8" fill="#7a1a14" stroke="#b8342a" stroke-width="1.6"/>'
            f'<path d="M26 11 Q36 2 42 8 Q36 12 28 12Z" fill="#8cc04a" stroke="#2f5e1a" stroke-width="1"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def porthole(x, y, s):
    """A ship's porthole: brass ring with bolts, sea and sky behind glass."""
    ring, ring_grad = _gradient("port", "#ffe08a", "#9a6a0a")
    glass, glass_grad = _gradient("sea", "#9fd4f0", "#2f6fa0")
    bolts = "".join(f'<circle cx="{24 + 18 * math.cos(math.radians(a)):.2f}" '
                    f'cy="{24 + 18 * math.sin(math.radians(a)):.2f}" r="1.5" fill="#7a5208"/>'
                    for a in range(0, 360, 45))
    body = (f'<circle cx="24" cy="24" r="22" fill="url(#{ring})" stroke="#6a4a08" stroke-width="1"/>'
            f'<circle cx="24" cy="24" r="14" fill="url(#{glass})" stroke="#6a4a08" stroke-width="1.6"/>'
            f'<path d="M10.5 27 Q17 25 24 27 T37.5 27 V30 Q30 38 24 38 Q16 38 10.5 30Z" fill="#1f4f80" opacity="0.8"/>'
            f'<path d="M16 16 L21 13" stroke="#fff" stroke-width="2" stroke-linecap="round" opacity="0.8"/>'
            f'{bolts}')
    return _grid(x, y, s, body, f"<defs>{ring_grad}{glass_grad}</defs>")


def rusty_nail(x, y, s):
    """A bent, rusty iron nail."""
    body = ('<path d="M12 8 L28 30 Q32 36 38 38" stroke="#5a2a10" stroke-width="5" fill="none" stroke-linecap="round"/>'
            '<path d="M12 8 L28 30 Q32 36 38 38" stroke="#b8602a" stroke-width="3" fill="none" stroke-linecap="round"/>'
            '<path d="M38 38 L44 40" stroke="#5a2a10" stroke-width="2" stroke-linecap="round"/>'
            '<ellipse cx="11" cy="7" rx="6" ry="2.4" transform="rotate(-36 11 7)" fill="#8a4218" stroke="#4a2008" stroke-width="1"/>'
            '<circle cx="20" cy="19" r="1.4" fill="#e0883a"/><circle cx="27" cy="28" r="1" fill="#6a300e"/>')
    return _grid(x, y, s, body)


def seahorse(x, y, s):
    """A seahorse in profile: curled tail, ridged body, tube snout."""
    gid, grad = _gradient("seah", "#ffc24a", "#d9781a", horizontal=True)
    body = (f'<path d="M24 6 C30 4 34 8 33 12 L44 13 L44 16 L33 17 C32 20 30 22 30 26 C30 32 32 34 30 38 '
            f'C28 44 20 45 18 40 C16 36 22 34 23 38 C24 40 26 38 25 35 C24 31 22 28 22 24 C22 20 20 16 20 12 '
            f'C20 9 21 7 24 6Z" fill="url(#{gid})" stroke="#8a4a0a" stroke-width="1.2"/>'
            f'<path d="M20 12 L16 13 L20 15 M21 19 L17 21 L21 22 M22 25 L18 27 L22 28" fill="#d9781a" stroke="#8a4a0a" stroke-width="0.8"/>'
            f'<path d="M25 4 L26 1 L27 4.5 L29 2.5 L29 5" stroke="#8a4a0a" stroke-width="1" fill="#ffc24a"/>'
            f'<circle cx="28" cy="10" r="1.5" fill="#1c1c1c"/>'
            f'<path d="M26 18 H29 M25 22 H29 M25 26 H29.5 M26 30 H30" stroke="#b8601a" stroke-width="0.8"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def wax_seal(x, y, s):
    """A round red wax seal with a pressed star, on a folded letter."""
    gid = new_id("wax")
    defs = (f'<defs><radialGradient id="{gid}" cx="0.4" cy="0.35" r="0.7">'
            f'<stop offset="0" stop-color="#ff6a5a"/><stop offset="1" stop-color="#8a1410"/></radialGradient></defs>')
    blob = ("M24 9 C29 8 31 11 35 12 C39 14 38 18 40 22 C41 27 38 29 37 33 C35 37 31 36 27 39 "
            "C22 41 19 38 15 37 C10 35 10 31 8 27 C7 22 10 19 11 15 C13 11 19 10 24 9Z")
    body = (f'<path d="M2 30 L16 40 M46 30 L32 40" stroke="#c8b48a" stroke-width="1"/>'
            f'<path d="{blob}" fill="url(#{gid})" stroke="#5a0a08" stroke-width="1"/>'
            f'<circle cx="24" cy="24" r="9" fill="none" stroke="#6e0f0a" stroke-width="1.4"/>'
            f'<polygon points="{star_points(24, 24.5, 6, 2.6)}" fill="#a81c16" stroke="#ff8a75" stroke-width="0.6"/>')
    return _grid(x, y, s, body, defs)


def star_disc(x, y, s):
    """A round bronze sky disc, green with age, with gold stars, a
    crescent and a full moon."""
    gid = new_id("disc")
    defs = (f'<defs><radialGradient id="{gid}" cx="0.4" cy="0.35" r="0.75">'
            f'<stop offset="0" stop-color="#4fa88a"/><stop offset="1" stop-color="#1f5a4a"/></radialGradient></defs>')
    stars = [(14, 16), (30, 12), (35, 21), (16, 31), (27, 34), (21, 22), (33, 30), (12, 24)]
    body = (f'<circle cx="24" cy="24" r="21" fill="url(#{gid})" stroke="#123a30" stroke-width="1.2"/>'
            f'<path d="M5 18 A21 21 0 0 1 9 10" stroke="#e8b83a" stroke-width="2.4" fill="none"/>'
            f'<path d="M43 30 A21 21 0 0 1 39 38" stroke="#e8b83a" stroke-width="2.4" fill="none"/>'
            f'<circle cx="31" cy="26" r="4.4" fill="#f0c84a"/>'
            f'<path d="M16 10 A8 8 0 1 0 22 24 A6.5 6.5 0 1 1 16 10Z" fill="#f0c84a"/>'
            + "".join(f'<circle cx="{sx}" cy="{sy}" r="1.3" fill="#ffe08a"/>' for sx, sy in stars))
    return _grid(x, y, s, body, defs)


def tapestry(x, y, s):
    """A woven wall hanging on a rod, with a pattern and fringe."""
    fringe = "".join(f'<path d="M{10 + i * 3} 40 V45" stroke="#c8342a" stroke-width="1.2"/>' for i in range(10))
    body = ('<path d="M4 6 H44" stroke="#6b4220" stroke-width="3" stroke-linecap="round"/>'
            '<circle cx="4" cy="6" r="2.4" fill="#d9b45a"/><circle cx="44" cy="6" r="2.4" fill="#d9b45a"/>'
            '<rect x="8" y="7" width="32" height="33" fill="#a8243a" stroke="#5a0a18" stroke-width="1"/>'
            '<rect x="11" y="10" width="26" height="27" fill="none" stroke="#e8b04a" stroke-width="1.4"/>'
            '<path d="M24 13 L33 23.5 L24 34 L15 23.5Z" fill="#2f5fa8" stroke="#e8b04a" stroke-width="1.2"/>'
            '<circle cx="24" cy="23.5" r="3" fill="#e8b04a"/>'
            '<path d="M14 13 L17 16 M34 13 L31 16 M14 34 L17 31 M34 34 L31 31" stroke="#f2ead8" stroke-width="1.4"/>'
            f'{fringe}')
    return _grid(x, y, s, body)


def torc(x, y, s):
    """A twisted gold neck ring, open at the front with round ends."""
    twist = "".join(
        f'<path d="M{24 + 14 * math.cos(math.radians(a)):.2f} {22 + 14 * math.sin(math.radians(a)):.2f} '
        f'L{24 + 19 * math.cos(math.radians(a + 6)):.2f} {22 + 19 * math.sin(math.radians(a + 6)):.2f}" '
        f'stroke="#8a5d0a" stroke-width="1"/>' for a in range(120, 420, 14))
    body = ('<path d="M17 38 A16.5 16.5 0 1 1 31 38" stroke="#8a5d0a" stroke-width="7.4" fill="none"/>'
            '<path d="M17 38 A16.5 16.5 0 1 1 31 38" stroke="#f0c030" stroke-width="5" fill="none"/>'
            f'{twist}'
            '<circle cx="16" cy="39.5" r="4.2" fill="#f4c430" stroke="#8a5d0a" stroke-width="1.2"/>'
            '<circle cx="32" cy="39.5" r="4.2" fill="#f4c430" stroke="#8a5d0a" stroke-width="1.2"/>'
            '<circle cx="15" cy="38.5" r="1.2" fill="#fff3b0"/><circle cx="31" cy="38.5" r="1.2" fill="#fff3b0"/>')
    return _grid(x, y, s, body)


def flytrap(x, y, s):
    """A Venus flytrap: two toothed red-lined lobes open on a stalk."""
    def lobe(flip):
        sign = -1 if flip else 1
        teeth = "".join(f'<path d="M{24 + sign * (4 + i * 3.4):.2f} {20 - (0 if flip else 0) - 4 * math.sin(i / 5 * math.pi):.2f} '
                        f'l{sign * 0.6:.2f} -5" stroke="#c8e68a" stroke-width="1" stroke-linecap="round"/>'
                        for i in range(6))
        return (f'<path d="M24 26 Q{24 + sign * 20} 26 {24 + sign * 22} 18 Q{24 + sign * 14} 14 24 22Z" '
                f'fill="#6fb83a" stroke="#2f5e1a" stroke-width="1"/>'
                f'<path d="M25 24 Q{24 + sign * 16} 23 {24 + sign * 19} 19 Q{24 + sign * 12} 17 25 22Z" '
                f'fill="#d8342c" opacity="0.85"/>{teeth}')
    body = ('<path d="M24 26 Q22 36 24 46" stroke="#4d8a22" stroke-width="2.6" fill="none"/>'
            '<path d="M24 40 Q14 36 8 42 Q16 44 24 42Z" fill="#5e9c34"/>'
            '<path d="M24 38 Q34 32 41 37 Q33 41 24 40Z" fill="#6fb83a"/>'
            f'<g transform="rotate(-18 24 26)">{lobe(True)}</g><g transform="rotate(18 24 26)">{lobe(False)}</g>')
    return _grid(x, y, s, body)


def feather_headdress(x, y, s):
    """A headdress of shimmering green quetzal feathers fanned out on a beaded band."""
    feathers = []
    for i, a in enumerate(range(-70, 71, 20)):
        colour = ("#1f8a4a", "#2fae5a", "#178068", "#3fc06a", "#3fc06a", "#178068", "#2fae5a", "#1f8a4a")[i]
        feathers.append(f'<g transform="rotate({a} 24 38)">'
                        f'<path d="M24 36 Q20 22 24 6 Q28 22 24 36Z" fill="{colour}" stroke="#5a4a3a" stroke-width="0.8"/>'
                        f'<path d="M24 7 Q22.5 11 24 14 Q25.5 11 24 7Z" fill="#1a5aa0"/>'
                        f'<path d="M24 14 V35" stroke="#8a7a6a" stroke-width="0.6"/></g>')
    beads = "".join(f'<rect x="{9 + i * 3.75:.2f}" y="37" width="3.2" height="5" fill="{("#c8342a", "#2f7fbf", "#f2d024")[i % 3]}"/>'
                    for i in range(8))
    body = "".join(feathers) + f'<rect x="8" y="36" width="32" height="7" rx="2" fill="#8a5326" stroke="#4a2a10" stroke-width="1"/>{beads}'
    return _grid(x, y, s, body)


def ship_wheel(x, y, s):
    """A ship's steering wheel: wooden rim, eight spokes with handles and a
    brass hub."""
    spokes = []
    for a in range(0, 360, 45):
        c, sn = math.cos(math.radians(a)), math.sin(math.radians(a))
        spokes.append(f'<path d="M{24 + 5 * c:.2f} {24 + 5 * sn:.2f} L{24 + 22 * c:.2f} {24 + 22 * sn:.2f}" '
                      f'stroke="#5c3712" stroke-width="3.6" stroke-linecap="round"/>'
                      f'<path d="M{24 + 5 * c:.2f} {24 + 5 * sn:.2f} L{24 + 22 * c:.2f} {24 + 22 * sn:.2f}" '
                      f'stroke="#b7793a" stroke-width="2" stroke-linecap="round"/>')
    body = (f'{"".join(spokes)}'
            '<circle cx="24" cy="24" r="15" fill="none" stroke="#5c3712" stroke-width="6"/>'
            '<circle cx="24" cy="24" r="15" fill="none" stroke="#b7793a" stroke-width="4"/>'
            '<circle cx="24" cy="24" r="15" fill="none" stroke="#d9a266" stroke-width="1" stroke-dasharray="3 2"/>'
            '<circle cx="24" cy="24" r="5.5" fill="#e8b83a" stroke="#7a5208" stroke-width="1.2"/>'
            '<circle cx="24" cy="24" r="2" fill="#7a5208"/>')
    return _grid(x, y, s, body)


def flintlock_pistol(x, y, s):
    """An old flintlock pistol: long steel barrel, wooden grip, brass
    fittings and the cock with its flint."""
    body = ('<path d="M10 17 H44 V22 H12Z" fill="#7f8a8e" stroke="#2a3034" stroke-width="1"/>'
            '<path d="M12 18.5 H43" stroke="#c9d2d6" stroke-width="1"/>'
            '<path d="M10 16 H24 L26 26 Q20 28 16 34 L12 44 Q6 45 4 40 L8 28 Q9 22 10 16Z" '
            'fill="#8a5326" stroke="#4a2a10" stroke-width="1.2"/>'
            '<path d="M5 40 Q8 44 12 44 L11 41 Q8 41 6.5 38Z" fill="#d9b45a" stroke="#7a5208" stroke-width="0.8"/>'
            '<path d="M17 26 Q20 32 24 27" stroke="#2a3034" stroke-width="1.4" fill="none"/>'
            '<path d="M14 16 L12 9 Q16 8 17 11 L18 16" fill="#5a6064" stroke="#2a3034" stroke-width="1"/>'
            '<rect x="40" y="16" width="4" height="7" fill="#d9b45a" stroke="#7a5208" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


def _helmet_dome(steel_top, steel_bottom):
    gid, grad = _gradient("helm", steel_top, steel_bottom, horizontal=True)
    return gid, grad


def knight_helmet(x, y, s):
    """A closed jousting helmet with a narrow eye slit and breaths."""
    gid, grad = _helmet_dome("#d6dde0", "#5f6a70")
    holes = "".join(f'<circle cx="{31 + (i % 2) * 3}" cy="{28 + (i // 2) * 3}" r="0.9" fill="#1c2226"/>'
                    for i in range(6))
    body = (f'<path d="M10 40 Q8 22 14 12 Q20 4 28 5 Q38 7 40 20 L41 40 Q30 45 10 40Z" '
            f'fill="url(#{gid})" stroke="#2a3034" stroke-width="1.2"/>'
            f'<path d="M12 22 H40" stroke="#2a3034" stroke-width="1"/>'
            f'<path d="M15 20 H39" stroke="#0d1113" stroke-width="2.6" stroke-linecap="round"/>'
            f'<path d="M25 6 Q22 24 25 42" stroke="#8a969c" stroke-width="1.4" fill="none"/>'
            f'{holes}'
            f'<path d="M8 40 Q24 46 43 40 L43 44 Q24 48 8 44Z" fill="#8a969c" stroke="#2a3034" stroke-width="1"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def crested_helmet(x, y, s):
    """A Roman helmet with cheek guards, neck guard and a red crest."""
    gid, grad = _helmet_dome("#f2e2a0", "#9a7a2a")
    bristles = "".join(f'<path d="M{10 + i * 3.2:.1f} {12 - 8 * math.sin(i / 9 * math.pi):.1f} l0 -5" '
                       f'stroke="#8a1410" stroke-width="1" />' for i in range(10))
    body = (f'<path d="M9 12 Q24 -4 40 12 Q38 8 24 7 Q12 8 9 12Z" fill="#c8342a" stroke="#6e0f0a" stroke-width="1"/>'
            f'<path d="M8 12 Q24 -7 41 12 L41 16 Q24 2 8 16Z" fill="#e04a3a" stroke="#6e0f0a" stroke-width="1"/>'
            f'{bristles}'
            f'<path d="M10 32 Q7 16 16 12 Q24 9 32 12 Q41 16 38 32 L44 36 L40 38 L34 33 Q30 28 24 28 '
            f'Q18 28 14 33Z" fill="url(#{gid})" stroke="#5a4410" stroke-width="1.2"/>'
            f'<path d="M14 31 L13 42 Q17 44 20 40 L20 30Z M34 31 L35 42 Q31 44 28 40 L28 30Z" '
            f'fill="url(#{gid})" stroke="#5a4410" stroke-width="1.1"/>'
            f'<path d="M11 24 Q24 19 37 24" stroke="#5a4410" stroke-width="1.4" fill="none"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def lacquer_box(x, y, s):
    """A red lacquered box with a lid and gold ornament."""
    gid, grad = _gradient("lacq", "#e0402e", "#8a1410")
    body = (f'<path d="M6 20 L24 13 L42 20 L42 38 L24 45 L6 38Z" fill="#6e0f0a"/>'
            f'<path d="M6 20 L24 27 L24 45 L6 38Z" fill="url(#{gid})" stroke="#3a0705" stroke-width="1"/>'
            f'<path d="M24 27 L42 20 L42 38 L24 45Z" fill="#a81c16" stroke="#3a0705" stroke-width="1"/>'
            f'<path d="M5 16 L24 8.5 L43 16 L43 21 L24 28.5 L5 21Z" fill="#c8281e" stroke="#3a0705" stroke-width="1"/>'
            f'<path d="M5 16 L24 23.5 L43 16" fill="none" stroke="#3a0705" stroke-width="1"/>'
            f'<path d="M12 16 L24 11.5 L36 16 L24 20.5Z" fill="none" stroke="#e8b83a" stroke-width="1.1"/>'
            f'<circle cx="24" cy="16" r="1.8" fill="#e8b83a"/>'
            f'<path d="M10 30 L20 34 M28 34 L38 30" stroke="#e8b83a" stroke-width="1.1"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def typewriter(x, y, s):
    """A black typewriter with a sheet of paper and rows of round keys."""
    keys = "".join(f'<circle cx="{9 + i * 3.8 + (row % 2) * 1.9:.1f}" cy="{33 + row * 4}" r="1.4" fill="#f2ead8" '
                   f'stroke="#555" stroke-width="0.4"/>' for row in range(3) for i in range(8 - row % 2))
    body = ('<path d="M14 4 H34 V18 H14Z" fill="#fffdf5" stroke="#9a9488" stroke-width="1"/>'
            '<path d="M17 8 H31 M17 11 H29 M17 14 H31" stroke="#8a8478" stroke-width="0.8"/>'
            '<rect x="6" y="16" width="36" height="6" rx="3" fill="#2a2a2e" stroke="#000" stroke-width="1"/>'
            '<circle cx="5" cy="19" r="2.6" fill="#8a8a8e"/><circle cx="43" cy="19" r="2.6" fill="#8a8a8e"/>'
            '<path d="M5 22 H43 L46 44 H2Z" fill="#2f2f34" stroke="#000" stroke-width="1"/>'
            '<path d="M14 24 H34 L33 28 H15Z" fill="#55555c"/>'
            f'{keys}')
    return _grid(x, y, s, body)


def runestone(x, y, s):
    """A standing stone with a red-painted band of runes carved into it."""
    gid, grad = _gradient("rune", "#b8b4aa", "#6a665e", horizontal=True)
    runes = ("M18 20 V28 M18 22 L21 20 M18 25 L21 23 "
             "M24 20 V28 M24 20 L27 23 L24 26 "
             "M30 20 V28 M30 24 L33 21 M30 24 L33 27")
    body = (f'<ellipse cx="24" cy="44" rx="16" ry="2.5" fill="#3f6a2a"/>'
            f'<path d="M12 44 Q9 26 13 14 Q17 4 26 3 Q36 4 38 16 Q40 30 37 44Z" fill="url(#{gid})" '
            f'stroke="#3a3834" stroke-width="1.2"/>'
            f'<path d="M15 36 Q14 18 24 12 Q34 16 33 36" stroke="#b8342a" stroke-width="4.6" fill="none" opacity="0.85"/>'
            f'<path d="M15 36 Q14 18 24 12 Q34 16 33 36" stroke="#3a3834" stroke-width="0.8" fill="none"/>'
            f'<path d="{runes}" stroke="#2a2824" stroke-width="1.3" fill="none" stroke-linecap="round"/>'
            f'<path d="M16 12 Q20 7 26 6" stroke="#e0ddd4" stroke-width="1.2" fill="none" opacity="0.7"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def marble_bust(x, y, s):
    """A white marble bust on a small round pedestal."""
    gid, grad = _gradient("marble", "#fbfaf6", "#b8b4ac", horizontal=True)
    body = (f'<path d="M16 44 H32 L30 40 H18Z" fill="url(#{gid})" stroke="#6e6a62" stroke-width="1"/>'
            f'<path d="M8 40 Q9 30 18 28 L20 25 H28 L30 28 Q39 30 40 40Z" fill="url(#{gid})" stroke="#6e6a62" stroke-width="1.1"/>'
            f'<path d="M14 33 Q24 37 34 32" stroke="#9a968e" stroke-width="0.9" fill="none"/>'
            f'<ellipse cx="24" cy="15" rx="8.5" ry="10.5" fill="url(#{gid})" stroke="#6e6a62" stroke-width="1.1"/>'
            f'<path d="M16 12 Q17 4 24 4 Q31 4 32.5 12 Q30 8 24 8.5 Q18 8 16 12Z" fill="#d9d5cc" stroke="#6e6a62" stroke-width="0.9"/>'
            f'<path d="M24 14 L22.8 19 H25" stroke="#8a867e" stroke-width="0.9" fill="none"/>'
            f'<path d="M20 13 H22 M26 13 H28" stroke="#8a867e" stroke-width="0.9"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def clownfish(x, y, s):
    """A clownfish: orange body with three black-edged white bands."""
    gid, grad = _gradient("clown", "#ffa23a", "#e8631a")
    clip = new_id("clownclip")
    outline = ("M6 24 C8 14 18 10 27 11 C34 12 38 17 40 21 L46 14 Q47 24 46 34 L40 27 "
               "C38 31 34 36 27 37 C18 38 8 34 6 24Z")
    bands = "".join(f'<path d="M{bx} 4 Q{bx + bend} 24 {bx} 44" stroke="#1c1c1c" stroke-width="{w + 2.4}" fill="none"/>'
                    f'<path d="M{bx} 4 Q{bx + bend} 24 {bx} 44" stroke="#fffdf5" stroke-width="{w}" fill="none"/>'
                    for bx, bend, w in ((14, -3, 4.4), (25, -2, 5), (40, 1, 3.2)))
    body = (f'<defs>{grad}<clipPath id="{clip}"><path d="{outline}"/></clipPath></defs>'
            f'<path d="{outline}" fill="url(#{gid})"/>'
            f'<g clip-path="url(#{clip})">{bands}</g>'
            f'<path d="{outline}" fill="none" stroke="#1c1c1c" stroke-width="1.2"/>'
            f'<path d="M20 12 Q24 6 30 11" fill="#ff8a2a" stroke="#1c1c1c" stroke-width="1"/>'
            f'<path d="M20 35 Q23 41 27 37" fill="#ff8a2a" stroke="#1c1c1c" stroke-width="1"/>'
            f'<circle cx="10.5" cy="21" r="2" fill="#1c1c1c"/><circle cx="10" cy="20.4" r="0.6" fill="#fff"/>')
    return _grid(x, y, s, body)


def fur_pelt(x, y, s):
    """A stretched animal pelt with a striped, furry surface."""
    gid = new_id("pelt")
    defs = (f'<defs><radialGradient id="{gid}" cx="0.5" cy="0.45" r="0.6">'
            f'<stop offset="0" stop-color="#c08a4a"/><stop offset="1" stop-color="#7a4a1e"/></radialGradient></defs>')
    outline = ("M24 4 C28 4 30 8 30 11 L38 6 L37 14 C40 18 40 24 39 28 L46 34 L38 36 C37 39 34 41 30 42 "
               "L32 46 L24 44 L16 46 L18 42 C14 41 11 39 10 36 L2 34 L9 28 C8 24 8 18 11 14 L10 6 L18 11 "
               "C18 8 20 4 24 4Z")
    tufts = "".join(f'<path d="M{tx} {ty} l1.2 3" stroke="#5a3312" stroke-width="0.9" stroke-linecap="round"/>'
                    for tx, ty in ((17, 16), (22, 14), (27, 15), (31, 18), (15, 22), (20, 21), (26, 20),
                                   (32, 24), (16, 29), (21, 27), (27, 26), (31, 31), (19, 34), (25, 33)))
    body = (f'<path d="{outline}" fill="url(#{gid})" stroke="#4a2a10" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="M24 8 Q23 24 24 40" stroke="#5a3312" stroke-width="2.4" opacity="0.5" fill="none"/>'
            f'{tufts}')
    return _grid(x, y, s, body, defs)


# --- museum pieces that no icon set shows as described ---------------------------
# Same 48 x 48 grid as the objects above.

def hoplite_shield(x, y, s):
    """A round Greek shield: wide bronze rim, painted field with a leaping lion."""
    gid, grad = _gradient("aspis", "#f4cf7a", "#8a5a1a")
    rivets = "".join(f'<circle cx="{24 + 19.5 * math.cos(math.radians(a)):.2f}" '
                     f'cy="{24 + 19.5 * math.sin(math.radians(a)):.2f}" r="0.9" fill="#6a4410"/>'
                     for a in range(0, 360, 30))
    body = (f'<circle cx="24" cy="24" r="22.5" fill="url(#{gid})" stroke="#5a3a0a" stroke-width="1.2"/>'
            f'{rivets}'
            f'<circle cx="24" cy="24" r="17" fill="#c0402a" stroke="#5a3a0a" stroke-width="1"/>'
            f'<path d="M11 31 Q14 25 21 24 Q26 23 28 19 L31 14 Q35 11 37 14 L36.5 16.5 L39 18.5 L36 19.5 '
            f'L38.5 23 L34.5 21.5 Q31 27 27 28.5 L32 32.5 L30.5 34.5 L24 30.5 Q19 31 16.5 35 L14.2 34 '
            f'Q15.5 31.5 13.5 31 Q10 33 8.5 29 Q10.5 30 11 31Z" fill="#1c1410"/>'
            f'<path d="M33 12 Q30 13 29.5 17" stroke="#1c1410" stroke-width="2.6" fill="none"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def wax_tablet(x, y, s):
    """A wooden writing tablet filled with dark wax, lines scratched in it, and its stylus."""
    gid, grad = _gradient("wood", "#d9a066", "#9a6430")
    lines = "".join(f'<path d="M11 {y0} q1.5 -1.6 3 0 t3 0 t3 0 t3 0 t3 0 t3 0 t3 0" stroke="#e8d8a8" '
                    f'stroke-width="0.9" fill="none"/>' for y0 in (13, 19, 25, 31, 37))
    body = (f'<rect x="5" y="4" width="34" height="41" rx="2" fill="url(#{gid})" stroke="#4a2a10" stroke-width="1.2"/>'
            f'<rect x="9" y="8" width="26" height="33" fill="#3c2e22" stroke="#2a1a0a" stroke-width="0.8"/>'
            f'{lines}'
            f'<path d="M42.5 5 L44.5 43" stroke="#c8ccd2" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M41.6 4 h2 l0.3 5 h-2Z" fill="#8a8e96"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def _globe(sphere_top, sphere_bottom, marks):
    gid, grad = _gradient("globe", sphere_top, sphere_bottom)
    brass, brass_grad = _gradient("mer", "#ffe08a", "#9a6a0a", horizontal=True)
    body = (f'<path d="M13 45 H35 L32 41 H16Z" fill="#7a4a1c" stroke="#3b2208" stroke-width="1"/>'
            f'<rect x="22.2" y="36" width="3.6" height="6" fill="#8a5326" stroke="#3b2208" stroke-width="0.8"/>'
            f'<circle cx="24" cy="20" r="15" fill="url(#{gid})" stroke="#1a2030" stroke-width="1"/>'
            f'{marks}'
            f'<path d="M24 20 m-17.5 0 a17.5 17.5 0 1 1 35 0 a17.5 17.5 0 0 1 -12 16.6" fill="none" '
            f'stroke="url(#{brass})" stroke-width="2.4"/>'
            f'<path d="M19 2.5 L29 37.5" stroke="#7a5208" stroke-width="1.2"/>')
    return body, grad + brass_grad


def celestial_globe(x, y, s):
    """A star globe on a wooden stand: dark blue sphere, gold stars joined into figures."""
    stars = [(17, 12), (22, 15), (27, 11), (31, 17), (15, 22), (20, 27), (27, 25), (33, 27), (25, 32)]
    lines = ('<path d="M17 12 L22 15 L27 11 L31 17 M15 22 L20 27 L27 25 L33 27 M27 25 L25 32" '
             'stroke="#e8d080" stroke-width="0.7" fill="none" opacity="0.9"/>')
    dots = "".join(f'<path d="{_star_path(cx, cy, 2.2, 0.9)}" fill="#ffd84a"/>' for cx, cy in stars)
    band = '<path d="M9.5 23 Q24 29 38.5 23" stroke="#d9b45a" stroke-width="0.8" fill="none" opacity="0.8"/>'
    body, defs = _globe("#3f62b0", "#101c44", lines + dots + band)
    return _grid(x, y, s, body, f"<defs>{defs}</defs>")


def earth_globe(x, y, s):
    """An old globe of the earth on a wooden stand, sepia sea and brown lands."""
    lands = ('<path d="M14 10 Q19 8 21 12 Q19 16 21 20 Q18 25 19 30 Q15 27 14 21 Q11 16 14 10Z" fill="#9a6a3a"/>'
             '<path d="M26 9 Q32 8 34 13 Q31 15 33 19 Q35 24 30 30 Q27 24 28 19 Q25 16 26 9Z" fill="#8a7a3a"/>'
             '<path d="M10 20 Q24 24 38 20" stroke="#7a5a3a" stroke-width="0.6" fill="none"/>'
             '<path d="M24 5 Q18 20 24 35 M24 5 Q30 20 24 35" stroke="#7a5a3a" stroke-width="0.5" fill="none"/>')
    body, defs = _globe("#f4e6c0", "#b89868", lands)
    return _grid(x, y, s, body, f"<defs>{defs}</defs>")


def _star_path(cx, cy, outer, inner):
    return "M" + star_points(cx, cy, outer, inner).replace(" ", " L") + "Z"


def tide_clock(x, y, s):
    """A wooden table clock whose dial shows waves and the moon instead of hours."""
    wood, wood_grad = _gradient("case", "#b8743a", "#6b3d14")
    ticks = "".join(f'<path d="M{24 + 11 * math.cos(math.radians(a)):.2f} {20 + 11 * math.sin(math.radians(a)):.2f} '
                    f'L{24 + 13 * math.cos(math.radians(a)):.2f} {20 + 13 * math.sin(math.radians(a)):.2f}" '
                    f'stroke="#3a2a1a" stroke-width="1"/>' for a in range(0, 360, 30))
    body = (f'<path d="M6 44 V18 Q6 2 24 2 Q42 2 42 18 V44Z" fill="url(#{wood})" stroke="#3b2208" stroke-width="1.2"/>'
            f'<rect x="4" y="42" width="40" height="4" rx="1" fill="#4a2a10"/>'
            f'<circle cx="24" cy="20" r="15" fill="#d9b45a" stroke="#7a5208" stroke-width="1"/>'
            f'<circle cx="24" cy="20" r="13" fill="#f4ecd0"/>'
            f'<path d="M11.2 21 Q14.5 17.5 18 21 T24.5 21 T31 21 T37 20.5 A13 13 0 0 1 11.2 21Z" fill="#2f7fbf"/>'
            f'<path d="M12.5 25.5 Q16 22.5 19 25.5 T25 25.5 T31 25.5 T35.5 25" stroke="#cfe8f8" stroke-width="1" fill="none"/>'
            f'<path d="M27.5 9.5 A4 4 0 1 0 27.5 16.5 A3 3 0 1 1 27.5 9.5Z" fill="#c8a030"/>'
            f'{ticks}'
            f'<path d="M24 20 L16 13" stroke="#1c1c1c" stroke-width="1.6" stroke-linecap="round"/>'
            f'<path d="M24 20 L30 27" stroke="#1c1c1c" stroke-width="1.1" stroke-linecap="round"/>'
            f'<circle cx="24" cy="20" r="1.4" fill="#1c1c1c"/>'
            f'<path d="M14 39 Q19 35 24 39 Q29 35 34 39" stroke="#d9b45a" stroke-width="1.4" fill="none"/>')
    return _grid(x, y, s, body, f"<defs>{wood_grad}</defs>")


def column_drum(x, y, s):
    """One fluted marble drum of a column, a band of wave scrolls carved round it."""
    gid, grad = _gradient("marble", "#fbf8f0", "#b8b0a0", horizontal=True)
    flutes = "".join(f'<path d="M{fx} 15 V38" stroke="#a8a090" stroke-width="1.1"/>'
                     for fx in (9, 13.5, 18, 22.5, 27, 31.5, 36, 40))
    waves = ('<path d="M4 27 q2.5 -5 5 -1.5 q1 2 -1 2 M9 27 q2.5 -5 5 -1.5 q1 2 -1 2 M14 27 q2.5 -5 5 -1.5 q1 2 -1 2 '
             'M19 27 q2.5 -5 5 -1.5 q1 2 -1 2 M24 27 q2.5 -5 5 -1.5 q1 2 -1 2 M29 27 q2.5 -5 5 -1.5 q1 2 -1 2 '
             'M34 27 q2.5 -5 5 -1.5 q1 2 -1 2 M39 27 q2.5 -5 5 -1.5" stroke="#3f6f9a" stroke-width="1.3" fill="none"/>')
    body = (f'<path d="M4 14 V38 Q24 48 44 38 V14Z" fill="url(#{gid})" stroke="#6a6458" stroke-width="1.2"/>'
            f'{flutes}'
            f'<rect x="4" y="23" width="40" height="6" fill="#eee8da"/>'
            f'<path d="M4 23 H44 M4 29 H44" stroke="#8a8478" stroke-width="0.8"/>'
            f'{waves}'
            f'<ellipse cx="24" cy="14" rx="20" ry="7" fill="#f2eee4" stroke="#6a6458" stroke-width="1.2"/>'
            f'<path d="M34 8 L31 12 L35 15 L33 20" stroke="#8a8478" stroke-width="0.8" fill="none"/>'
            f'<path d="M40 10.5 L44 14 V19 L40 16Z" fill="#d8d0c0"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def cutlass(x, y, s):
    """A cutlass: short, broad, curved blade and a brass shell guard."""
    steel, grad = _gradient("blade", "#f2f4f6", "#8a9098")
    body = (f'<path d="M15 33 Q31 28 44 4 Q46 16 39 25 Q30 36 18 38Z" fill="url(#{steel})" stroke="#3a4448" stroke-width="1.2"/>'
            f'<path d="M18 34 Q31 29 42 9" stroke="#fff" stroke-width="0.9" fill="none" opacity="0.8"/>'
            f'<path d="M12.5 39 L5.5 45.5" stroke="#5a3414" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M12 35 Q17 31 21 35 Q20 40 14 42 Q11 40 12 35Z" fill="#d9a830" stroke="#6a4a08" stroke-width="1"/>'
            f'<path d="M19 39 Q17 47 6 46" stroke="#d9a830" stroke-width="2" fill="none"/>'
            f'<circle cx="5" cy="46" r="1.8" fill="#d9a830" stroke="#6a4a08" stroke-width="0.6"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def dividers(x, y, s):
    """A pair of brass-hinged steel dividers, legs spread as if measuring on a chart."""
    steel, grad = _gradient("steel", "#e8ecf0", "#7a8088", horizontal=True)
    body = (f'<path d="M21.5 9 L9 46 L11.5 46 L25.5 10Z" fill="url(#{steel})" stroke="#3a4448" stroke-width="1"/>'
            f'<path d="M26.5 9 L39 46 L36.5 46 L22.5 10Z" fill="url(#{steel})" stroke="#3a4448" stroke-width="1"/>'
            f'<path d="M14.5 30 Q24 25.5 33.5 30" stroke="#b8862a" stroke-width="1.6" fill="none"/>'
            f'<circle cx="24" cy="9" r="5" fill="#d9a830" stroke="#6a4a08" stroke-width="1.1"/>'
            f'<circle cx="24" cy="9" r="1.6" fill="#6a4a08"/>'
            f'<rect x="22.3" y="1" width="3.4" height="4" rx="1" fill="#d9a830" stroke="#6a4a08" stroke-width="0.8"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def hand_axe(x, y, s):
    """A flint hand axe: one teardrop-shaped stone, flaked all over."""
    gid, grad = _gradient("flint", "#c8a47a", "#6a4a30")
    scars = ''.join(f'<path d="{d}" fill="{c}" opacity="0.55"/>' for d, c in (
        ("M24 4 L20 16 L27 18Z", "#e0c49c"), ("M12 28 L21 24 L17 36Z", "#8a6444"),
        ("M36 28 L27 22 L31 35Z", "#e0c49c"), ("M21 24 L27 22 L28 32 L20 33Z", "#b08a62"),
        ("M17 16 L24 18 L21 24 L13 24Z", "#9a7452"), ("M31 14 L35 26 L27 22Z", "#8a6444"),
        ("M14 37 L22 38 L18 43Z", "#e0c49c"), ("M33 37 L26 38 L30 43Z", "#8a6444")))
    body = (f'<path d="M24 3 C31 9 39 24 38 35 C37 44 11 44 10 35 C9 24 17 9 24 3Z" fill="url(#{gid})" '
            f'stroke="#3a2818" stroke-width="1.2"/>'
            f'{scars}'
            f'<path d="M24 3 C31 9 39 24 38 35 C37 44 11 44 10 35 C9 24 17 9 24 3Z" fill="none" stroke="#3a2818" stroke-width="1.2"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def arrowhead(x, y, s):
    """A finely flaked flint arrowhead with barbs and a tang, edges showing light."""
    gid, grad = _gradient("flint2", "#eee4cc", "#8a8070", horizontal=True)
    flakes = "".join(f'<path d="M{24 + side * 2} {fy} L{24 + side * w} {fy - 4} L{24 + side * (w + 1.5)} {fy + 3}Z" '
                     f'fill="{("#b8ae98", "#fff8e8")[(i + (side > 0)) % 2]}" opacity="0.7"/>'
                     for i, (fy, w) in enumerate(((13, 3.5), (20, 6), (27, 8), (33, 9.5))) for side in (-1, 1))
    body = (f'<path d="M24 2 C28 10 37 24 38 38 L31 36 L27 39 V44 H21 V39 L17 36 L10 38 C11 24 20 10 24 2Z" '
            f'fill="url(#{gid})" stroke="#4a4034" stroke-width="1.2"/>'
            f'{flakes}'
            f'<path d="M27 38 V42 H21 V38" fill="none" stroke="#4a4034" stroke-width="0.8"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def music_box(x, y, s):
    """An open wooden music box: painted lid raised, brass cylinder and crank, a note rising."""
    wood, grad = _gradient("mbox", "#c8844a", "#7a4a1c")
    pins = "".join(f'<circle cx="{12 + i * 2.6:.1f}" cy="{27.2 + (i % 2) * 1.2:.1f}" r="0.5" fill="#6a4a08"/>' for i in range(8))
    body = (f'<path d="M6 24 L10 6 H38 L42 24Z" fill="#8a5326" stroke="#3b2208" stroke-width="1.1"/>'
            f'<path d="M11 21 L13.5 9 H34.5 L37 21Z" fill="#2f5fa8" stroke="#d9b45a" stroke-width="1"/>'
            f'<circle cx="24" cy="15" r="3.2" fill="#f2ead8"/>'
            f'<path d="M4 25 H44 V43 H4Z" fill="url(#{wood})" stroke="#3b2208" stroke-width="1.2"/>'
            f'<path d="M6 25 H42 V31 H6Z" fill="#3b2208"/>'
            f'<rect x="10" y="26" width="22" height="4" rx="2" fill="#e8c050" stroke="#7a5208" stroke-width="0.6"/>{pins}'
            f'<path d="M33 27 H40" stroke="#c8ccd2" stroke-width="1.6"/>'
            f'<path d="M8 35 H40" stroke="#d9b45a" stroke-width="1"/>'
            f'<path d="M44 34 H47 V40" stroke="#d9a830" stroke-width="1.6" fill="none" stroke-linecap="round"/>'
            f'<path d="M40 3 V12.5 M40 3 L45 5" stroke="#1c1c1c" stroke-width="1.4" fill="none"/>'
            f'<ellipse cx="38.5" cy="13" rx="2.2" ry="1.6" fill="#1c1c1c"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def pince_nez(x, y, s):
    """A pince-nez: two oval lenses held by a spring bridge, no arms, a thin chain."""
    lens = "#dff0f8"
    body = ('<path d="M6 26 Q3 40 16 44 Q30 47 42 38" stroke="#c8a030" stroke-width="1" '
            'stroke-dasharray="1.4 0.9" fill="none"/>'
            f'<ellipse cx="13" cy="22" rx="9" ry="8" fill="{lens}" fill-opacity="0.6" stroke="#b8862a" stroke-width="1.6"/>'
            f'<ellipse cx="35" cy="22" rx="9" ry="8" fill="{lens}" fill-opacity="0.6" stroke="#b8862a" stroke-width="1.6"/>'
            '<path d="M21 18 Q24 9 27 18" stroke="#b8862a" stroke-width="1.8" fill="none"/>'
            '<path d="M20 22 L22.5 24.5 M28 22 L25.5 24.5" stroke="#b8862a" stroke-width="1.4"/>'
            '<path d="M9 17.5 L13 16" stroke="#fff" stroke-width="1.4" stroke-linecap="round"/>'
            '<path d="M31 17.5 L35 16" stroke="#fff" stroke-width="1.4" stroke-linecap="round"/>'
            '<circle cx="4.5" cy="24" r="1.2" fill="#b8862a"/>')
    return _grid(x, y, s, body)



def timpani(x, y, s):
    """A kettle drum: copper bowl on three legs, calfskin head, tuning screws, two mallets."""
    gid, grad = _gradient("copper", "#f0a070", "#8a3a14", horizontal=True)
    screws = "".join(f'<path d="M{sx} 17 V23" stroke="#3a3a40" stroke-width="1.6"/>' for sx in (7, 15, 24, 33, 41))
    body = (f'<path d="M10 36 L6 46 M24 38 V46 M38 36 L42 46" stroke="#3a3a40" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M4 18 Q4 40 24 40 Q44 40 44 18Z" fill="url(#{gid})" stroke="#5a2208" stroke-width="1.2"/>'
            f'<path d="M10 26 Q24 31 38 26" stroke="#ffd0a8" stroke-width="1" fill="none" opacity="0.7"/>'
            f'{screws}'
            f'<ellipse cx="24" cy="17" rx="20.5" ry="5.5" fill="#f2e8d0" stroke="#5a4a3a" stroke-width="1.2"/>'
            f'<path d="M12 16 L28 4 M36 16 L20 4" stroke="#8a5326" stroke-width="1.4" stroke-linecap="round"/>'
            f'<circle cx="28" cy="4" r="2.4" fill="#f2ead8" stroke="#5a4a3a" stroke-width="0.8"/>'
            f'<circle cx="20" cy="4" r="2.4" fill="#f2ead8" stroke="#5a4a3a" stroke-width="0.8"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def flute(x, y, s):
    """A silver concert flute lying across the picture, its keys along the tube."""
    gid, grad = _gradient("silver", "#ffffff", "#8a9098")
    keys = "".join(f'<circle cx="{kx}" cy="0" r="2.1" fill="#e8ecf0" stroke="#5a6068" stroke-width="0.7"/>'
                   for kx in (22, 27, 32, 37, 43, 48))
    rods = '<path d="M21 2.8 H50" stroke="#6a7078" stroke-width="0.8"/>'
    body = (f'<g transform="rotate(-40 24 24) translate(-3 24)">'
            f'<rect x="0" y="-4" width="54" height="8" rx="2.4" fill="url(#{gid})" stroke="#4a5058" stroke-width="0.9"/>'
            f'<rect x="9" y="-4.8" width="2.6" height="9.6" fill="#c8ccd2" stroke="#4a5058" stroke-width="0.5"/>'
            f'<rect x="17" y="-4.8" width="2.6" height="9.6" fill="#c8ccd2" stroke="#4a5058" stroke-width="0.5"/>'
            f'<ellipse cx="5" cy="-1" rx="2" ry="1.4" fill="#3a3a40"/>'
            f'{rods}{keys}</g>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def tower_shield(x, y, s):
    """A coat of arms: a silver tower on a blue shield."""
    body = ('<path d="M6 4 H42 V22 Q42 38 24 46 Q6 38 6 22Z" fill="#2f4fa8" stroke="#d9b45a" stroke-width="2.4"/>'
            '<path d="M16 38 V20 H32 V38Z" fill="#e8ecf0" stroke="#5a6068" stroke-width="1"/>'
            '<path d="M15 20 V13 H18.5 V16 H21.7 V13 H26.3 V16 H29.5 V13 H33 V20Z" fill="#e8ecf0" stroke="#5a6068" stroke-width="1"/>'
            '<path d="M21 38 V32 Q24 28 27 32 V38Z" fill="#1c2440"/>'
            '<rect x="22.6" y="22" width="2.8" height="4.5" rx="1.2" fill="#1c2440"/>'
            '<path d="M16 28 H32" stroke="#a8b0b8" stroke-width="0.6"/>')
    return _grid(x, y, s, body)


def sea_chart(x, y, s):
    """A chart of a bay on parchment: coast, soundings, a lone rock marked, a compass rose."""
    gid, grad = _gradient("parch", "#fbf0d0", "#d8c090")
    body = (f'<path d="M4 6 Q14 3 24 6 T44 6 V42 Q34 45 24 42 T4 42Z" fill="url(#{gid})" stroke="#7a5a30" stroke-width="1.1"/>'
            f'<path d="M4 6 Q14 3 24 6 T44 6 V18 Q36 14 32 20 Q28 30 20 28 Q12 26 10 34 Q8 40 4 40Z" fill="#a8c070" '
            f'stroke="#5a6a2a" stroke-width="0.9"/>'
            f'<path d="M44 22 Q37 19 35 24 Q31 33 21 32 Q14 31 13 38 Q12 42 9 43" stroke="#2f6fa0" stroke-width="0.8" '
            f'stroke-dasharray="1.5 1" fill="none"/>'
            f'<path d="M44 28 Q39 27 37 31 Q33 38 24 37" stroke="#2f6fa0" stroke-width="0.8" stroke-dasharray="1.5 1" fill="none"/>'
            f'<path d="M26 21 l4 4 m0 -4 l-4 4" stroke="#c8342a" stroke-width="1.6"/>'
            f'<path d="{_star_path(36, 36, 5, 1.4)}" fill="#2b2420"/>'
            f'<circle cx="36" cy="36" r="3" fill="none" stroke="#2b2420" stroke-width="0.6"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def signet_ring(x, y, s):
    """A gold signet ring: a broad oval face with a coat of arms cut into it."""
    gid, grad = _gradient("gold", "#ffe890", "#a87410")
    body = (f'<ellipse cx="24" cy="31" rx="14" ry="12" fill="none" stroke="#6a4a08" stroke-width="6.4"/>'
            f'<ellipse cx="24" cy="31" rx="14" ry="12" fill="none" stroke="url(#{gid})" stroke-width="4.4"/>'
            f'<ellipse cx="24" cy="15" rx="13" ry="10" fill="url(#{gid})" stroke="#6a4a08" stroke-width="1.2"/>'
            f'<ellipse cx="24" cy="15" rx="9.5" ry="7" fill="#c89420" stroke="#8a5a08" stroke-width="0.8"/>'
            f'<path d="M20 10 H28 V15 Q28 19 24 21 Q20 19 20 15Z" fill="#7a5208"/>'
            f'<path d="M24 11 V19 M21 14 H27" stroke="#e8c050" stroke-width="0.9"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def scepter(x, y, s):
    """A sceptre of gilded silver crowned with a clear rock crystal."""
    gid, grad = _gradient("staff", "#ffe890", "#a87410", horizontal=True)
    body = (f'<g transform="rotate(35 24 24)">'
            f'<rect x="22" y="14" width="4" height="32" rx="1.5" fill="url(#{gid})" stroke="#6a4a08" stroke-width="0.9"/>'
            f'<ellipse cx="24" cy="26" rx="3.6" ry="1.8" fill="#e8c050" stroke="#6a4a08" stroke-width="0.8"/>'
            f'<ellipse cx="24" cy="36" rx="3.6" ry="1.8" fill="#e8c050" stroke="#6a4a08" stroke-width="0.8"/>'
            f'<circle cx="24" cy="46" r="2.6" fill="#e8c050" stroke="#6a4a08" stroke-width="0.8"/>'
            f'<path d="M17 12 Q24 20 31 12 L29 16 Q24 19 19 16Z" fill="#e8c050" stroke="#6a4a08" stroke-width="0.9"/>'
            f'<path d="M24 -1 L30 6 L27 14 H21 L18 6Z" fill="#e4f4ff" stroke="#5a7a9a" stroke-width="1"/>'
            f'<path d="M24 -1 L24 14 M18 6 H30 M21 14 L24 6 L27 14" stroke="#a8c8e0" stroke-width="0.6" fill="none"/>'
            f'<path d="M21 4 L22.5 2" stroke="#fff" stroke-width="1.2" stroke-linecap="round"/></g>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def snow_goggles(x, y, s):
    """Snow goggles carved from bone: one curved band with two narrow slits, on a sinew cord."""
    gid, grad = _gradient("bone", "#fbf4e0", "#c8b890")
    body = (f'<path d="M6 26 Q4 44 24 44 Q44 44 42 26" stroke="#7a4a2a" stroke-width="1.6" fill="none"/>'
            f'<path d="M3 20 Q24 10 45 20 L44 29 Q35 31 27 27.5 Q24 25.5 21 27.5 Q13 31 4 29Z" fill="url(#{gid})" '
            f'stroke="#6a5a3a" stroke-width="1.2"/>'
            f'<path d="M9 22.5 Q15 20.5 19.5 22" stroke="#1c1410" stroke-width="1.8" stroke-linecap="round"/>'
            f'<path d="M28.5 22 Q33 20.5 39 22.5" stroke="#1c1410" stroke-width="1.8" stroke-linecap="round"/>'
            f'<path d="M8 26 L10 24 M12 27 L14 25 M34 25 L36 27 M38 24 L40 26" stroke="#a89870" stroke-width="0.7"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def blubber_lamp(x, y, s):
    """A flat half-moon dish of soapstone, a row of small flames along its straight edge."""
    gid, grad = _gradient("soap", "#a8aaa0", "#5a5c54")
    flames = "".join(f'<path d="M{fx} 23 Q{fx - 2.4} 18 {fx} 12 Q{fx + 2.4} 18 {fx} 23Z" fill="#f08a20"/>'
                     f'<path d="M{fx} 23 Q{fx - 1.2} 20 {fx} 16.5 Q{fx + 1.2} 20 {fx} 23Z" fill="#ffe070"/>'
                     for fx in (10, 16, 22, 28, 34, 40))
    body = (f'<path d="M3 23 H45 Q44 42 24 42 Q4 42 3 23Z" fill="url(#{gid})" stroke="#2e302a" stroke-width="1.2"/>'
            f'<path d="M7 25 H41 Q39 36 24 36 Q9 36 7 25Z" fill="#c8a040" stroke="#4a4a40" stroke-width="0.8"/>'
            f'<path d="M7 25 H41" stroke="#5a8a3a" stroke-width="1.6"/>'
            f'{flames}')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def hammer_amulet(x, y, s):
    """A small silver hammer amulet on a leather cord."""
    gid, grad = _gradient("silv", "#ffffff", "#8a9098", horizontal=True)
    body = (f'<path d="M24 10 C12 8 6 4 10 1 M24 10 C36 8 42 4 38 1" stroke="#7a4a2a" stroke-width="1.8" fill="none"/>'
            f'<circle cx="24" cy="11.5" r="2.6" fill="none" stroke="#8a9098" stroke-width="1.4"/>'
            f'<rect x="21" y="14" width="6" height="14" rx="1" fill="url(#{gid})" stroke="#4a5058" stroke-width="1"/>'
            f'<path d="M13 27 H35 L41 43 Q36 41 34 45 Q24 42 14 45 Q12 41 7 43Z" fill="url(#{gid})" stroke="#4a5058" stroke-width="1.2"/>'
            f'<path d="M16 31 Q24 34 32 31 M15 37 Q24 40 33 37" stroke="#6a7078" stroke-width="0.9" fill="none"/>'
            f'<circle cx="24" cy="20" r="1.2" fill="#6a7078"/><circle cx="24" cy="24.5" r="1.2" fill="#6a7078"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def tea_bowl(x, y, s):
    """A wide tea bowl of dark glaze, its crack mended with a seam of gold."""
    gid, grad = _gradient("glaze", "#6a4a3a", "#2a1c16", horizontal=True)
    body = (f'<path d="M3 16 Q5 40 24 42 Q43 40 45 16Z" fill="url(#{gid})" stroke="#1a100c" stroke-width="1.2"/>'
            f'<rect x="17" y="40" width="14" height="4" rx="1" fill="#8a6a50" stroke="#1a100c" stroke-width="1"/>'
            f'<ellipse cx="24" cy="16" rx="21" ry="5.5" fill="#8a6a50" stroke="#1a100c" stroke-width="1.2"/>'
            f'<ellipse cx="24" cy="16.6" rx="18" ry="4" fill="#5a8a3a"/>'
            f'<path d="M29 20.5 L27 25 L31 28 L28 32 L30 37 L27 41" stroke="#ffd24a" stroke-width="1.8" fill="none" '
            f'stroke-linejoin="round"/>'
            f'<path d="M31 28 L36 30" stroke="#ffd24a" stroke-width="1.3"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def porcelain_vase(x, y, s):
    """A white porcelain vase painted in cobalt blue."""
    gid, grad = _gradient("porc", "#ffffff", "#d8dce4", horizontal=True)
    blue = "#1f4aa0"
    body = (f'<path d="M18 3 H30 V8 Q30 12 34 16 Q42 24 38 36 Q35 43 30 45 H18 Q13 43 10 36 Q6 24 14 16 Q18 12 18 8Z" '
            f'fill="url(#{gid})" stroke="#3a4a6a" stroke-width="1.2"/>'
            f'<path d="M18 6 H30 M13 17.5 H35 M11 38 H37" stroke="{blue}" stroke-width="1.6"/>'
            f'<path d="M17 10 q2 2 4 0 t4 0 t4 0" stroke="{blue}" stroke-width="1" fill="none"/>'
            f'<path d="M16 30 Q14 24 19 22 Q24 21 23 27 Q22 31 27 30 Q32 28 30 23" stroke="{blue}" stroke-width="1.6" fill="none"/>'
            f'<circle cx="19" cy="22" r="2.4" fill="{blue}"/><circle cx="30" cy="24" r="2" fill="{blue}"/>'
            f'<path d="M24 28 l2 -3 l2 3 l-2 3Z M12 33 l2 -2 l2 2 l-2 2Z M32 33 l2 -2 l2 2 l-2 2Z" fill="{blue}"/>'
            f'<path d="M14 41 q2.5 -2 5 0 t5 0 t5 0 t5 0" stroke="{blue}" stroke-width="1" fill="none"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def coconut_cup(x, y, s):
    """A drinking cup of coconut shell set in engraved silver on a silver foot."""
    nut, nut_grad = _gradient("nut", "#a8703c", "#4a2a10")
    silver, silver_grad = _gradient("cupsil", "#ffffff", "#8a9098", horizontal=True)
    body = (f'<path d="M14 46 H34 L30 41 H18Z" fill="url(#{silver})" stroke="#4a5058" stroke-width="1"/>'
            f'<path d="M22 41 V33 H26 V41Z" fill="url(#{silver})" stroke="#4a5058" stroke-width="0.9"/>'
            f'<ellipse cx="24" cy="35" rx="3.6" ry="1.6" fill="#c8ccd2" stroke="#4a5058" stroke-width="0.8"/>'
            f'<path d="M7 12 Q5 32 24 34 Q43 32 41 12Z" fill="url(#{nut})" stroke="#2a1808" stroke-width="1.1"/>'
            f'<path d="M11 20 q3 2 5 0 M29 24 q3 2 5 0 M18 28 q3 2 5 0" stroke="#2a1808" stroke-width="0.7" fill="none"/>'
            f'<path d="M15 12 Q13 26 20 33 M33 12 Q35 26 28 33" stroke="url(#{silver})" stroke-width="2.2" fill="none"/>'
            f'<path d="M6 9 H42 V13 H6Z" fill="url(#{silver})" stroke="#4a5058" stroke-width="1"/>'
            f'<path d="M9 11 q2 -1.5 4 0 t4 0 t4 0 t4 0 t4 0 t4 0 t4 0 t4 0" stroke="#6a7078" stroke-width="0.6" fill="none"/>')
    return _grid(x, y, s, body, f"<defs>{nut_grad}{silver_grad}</defs>")


BEAD_COLOURS = ("#c8342a", "#e8b04a", "#2f7fbf", "#3f9f4a", "#8a3aa0", "#f08a20", "#20a0a0", "#e8e0f0")


def bead_necklace(x, y, s):
    """A necklace of round glass beads, each of another colour."""
    beads = []
    for i in range(15):
        a = math.radians(190 - i * 200 / 14)
        cx, cy = 24 + 19 * math.cos(a), 18 - 24 * math.sin(a) * -1 if False else 18 + 24 * math.sin(math.radians(i * 180 / 14))
        cx = 5 + i * 38 / 14
        colour = BEAD_COLOURS[i % len(BEAD_COLOURS)]
        r = 3.6 if i == 7 else 2.7
        beads.append(f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r}" fill="{colour}" stroke="#2b2420" stroke-width="0.7"/>'
                     f'<circle cx="{cx - r * 0.35:.2f}" cy="{cy - r * 0.35:.2f}" r="{r * 0.3:.2f}" fill="#fff" opacity="0.8"/>')
    body = ('<path d="M5 18 Q2 6 12 4 Q24 2 36 4 Q46 6 43 18" stroke="#7a5a30" stroke-width="1" fill="none"/>'
            + "".join(beads))
    return _grid(x, y, s, body)


def tricorn_hat(x, y, s):
    """An admiral's three-cornered hat, black felt edged with gold braid, one small hole."""
    body = ('<path d="M12 22 Q12 6 24 6 Q36 6 36 22Z" fill="#2a2a34" stroke="#101014" stroke-width="1"/>'
            '<path d="M2 13 Q13 24 24 21 Q35 24 46 13 L26 43 Q24 45 22 43Z" fill="#3a3a46" '
            'stroke="#d9b030" stroke-width="2.4" stroke-linejoin="round"/>'
            '<path d="M8 19 L24 40 L40 19" stroke="#22222a" stroke-width="1.1" fill="none"/>'
            '<circle cx="30" cy="11" r="1.7" fill="#a8a090" stroke="#101014" stroke-width="0.6"/>'
            '<circle cx="24" cy="24" r="2.4" fill="#d9b030" stroke="#7a5208" stroke-width="0.6"/>')
    return _grid(x, y, s, body)


def canopic_jar(x, y, s):
    """A canopic jar of pale stone, its lid the head of a jackal."""
    gid, grad = _gradient("alab", "#fbf2dc", "#c8b088", horizontal=True)
    body = (f'<path d="M12 22 Q8 34 14 44 H34 Q40 34 36 22Z" fill="url(#{gid})" stroke="#6a5a3a" stroke-width="1.2"/>'
            f'<path d="M22 28 V40 M26 28 V40" stroke="#2f5fa8" stroke-width="1"/>'
            f'<path d="M20 29 H28 M20 33 H28 M20 37 H28" stroke="#2f5fa8" stroke-width="0.8"/>'
            f'<path d="M11 21 H37 V24 H11Z" fill="#d9b45a" stroke="#6a4a08" stroke-width="0.9"/>'
            f'<path d="M14 21 Q13 12 18 10 L16 1 L22 8 H26 L32 1 L30 10 Q34 12 36 14 L46 17 Q45 20 40 21Z" '
            f'fill="#2a2a30" stroke="#101014" stroke-width="1"/>'
            f'<path d="M18 4 L21 9 M30 4 L27 9" stroke="#d9b45a" stroke-width="0.8"/>'
            f'<circle cx="31" cy="14" r="1.3" fill="#f2e8c0"/>'
            f'<path d="M14 16 Q20 20 26 19" stroke="#d9b45a" stroke-width="1.2" fill="none"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def lur(x, y, s):
    """A bronze lur: a long tube curved like an S, ending in a round ornamented disc."""
    gid, grad = _gradient("lur", "#f4cf7a", "#8a5a1a", horizontal=True)
    path = "M10 46 Q4 34 14 28 Q26 22 22 12 Q20 6 28 5"
    body = (f'<path d="{path}" stroke="#4a2e08" stroke-width="5.2" fill="none" stroke-linecap="round"/>'
            f'<path d="{path}" stroke="url(#{gid})" stroke-width="3.4" fill="none" stroke-linecap="round"/>'
            f'<path d="M9 38 L12 37 M13 29 L15 31.5 M22 20 L25 21" stroke="#4a2e08" stroke-width="1.2"/>'
            f'<circle cx="35" cy="8" r="8.5" fill="url(#{gid})" stroke="#4a2e08" stroke-width="1.2"/>'
            f'<circle cx="35" cy="8" r="5" fill="none" stroke="#8a5a1a" stroke-width="0.9"/>'
            f'<circle cx="35" cy="8" r="2" fill="#8a5a1a"/>'
            + "".join(f'<circle cx="{35 + 7 * math.cos(math.radians(a)):.2f}" cy="{8 + 7 * math.sin(math.radians(a)):.2f}" '
                      f'r="0.8" fill="#6a4410"/>' for a in range(0, 360, 45))
            + f'<rect x="7" y="44" width="6" height="3" rx="1" fill="#8a5a1a" stroke="#4a2e08" stroke-width="0.8"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def beer_stein(x, y, s):
    """A salt-glazed stoneware stein with cobalt bands, a pewter lid and thumb lift."""
    gid, grad = _gradient("stone", "#d8d8d0", "#8a8e90", horizontal=True)
    pewter, pew_grad = _gradient("pewter", "#e8ecf0", "#7a8088", horizontal=True)
    body = (f'<path d="M31 16 Q45 16 44 28 Q43 38 31 38" stroke="#5a5e60" stroke-width="4.2" fill="none"/>'
            f'<path d="M8 14 H32 V42 Q20 45 8 42Z" fill="url(#{gid})" stroke="#3a3e40" stroke-width="1.2"/>'
            f'<path d="M8 19 H32 M8 37 H32" stroke="#2f4fa0" stroke-width="2"/>'
            f'<path d="M12 24 q4 6 8 0 t8 0 M12 32 q4 -6 8 0 t8 0" stroke="#2f4fa0" stroke-width="1.2" fill="none"/>'
            f'<path d="M6 14 Q6 5 20 5 Q34 5 34 14Z" fill="url(#{pewter})" stroke="#3a3e40" stroke-width="1.2"/>'
            f'<ellipse cx="20" cy="4.5" rx="3" ry="1.6" fill="#c8ccd2" stroke="#3a3e40" stroke-width="0.8"/>'
            f'<path d="M33 12 L39 4 L41 6 L35 14Z" fill="url(#{pewter})" stroke="#3a3e40" stroke-width="0.9"/>')
    return _grid(x, y, s, body, f"<defs>{grad}{pew_grad}</defs>")


# --- window pieces -----------------------------------------------------------------

def delimiter(width, height):
    """A thin separator: a cream line fading out at both ends over a
    darker shadow line."""
    light, dark = new_id("dl"), new_id("dd")
    return (f'<defs><linearGradient id="{light}" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{CREAM}" stop-opacity="0"/>'
            f'<stop offset="0.15" stop-color="{CREAM}" stop-opacity="0.75"/>'
            f'<stop offset="0.5" stop-color="{CREAM}" stop-opacity="0.95"/>'
            f'<stop offset="0.85" stop-color="{CREAM}" stop-opacity="0.75"/>'
            f'<stop offset="1" stop-color="{CREAM}" stop-opacity="0"/></linearGradient>'
            f'<linearGradient id="{dark}" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="#5a5a5e" stop-opacity="0"/>'
            f'<stop offset="0.5" stop-color="#6e6e72" stop-opacity="0.9"/>'
            f'<stop offset="1" stop-color="#5a5a5e" stop-opacity="0"/></linearGradient></defs>'
            f'<rect x="0" y="0" width="{width}" height="{height / 2}" fill="url(#{light})"/>'
            f'<rect x="0" y="{height / 2}" width="{width}" height="{height / 2}" fill="url(#{dark})"/>')


BOARD_WIDTH, BOARD_HEIGHT = 243, 452
PIECE = 64
# The board's slots, as the set panel places its 64 x 64 pictures and
# its name labels on it: (kind, x, y, width, height).
BOARD_SLOTS = (
    [("icon", 89, 3, PIECE, PIECE), ("name", 19, 68, 204, 20)]
    + [("piece", x, 104, PIECE, PIECE) for x in (19, 89, 159)]
    + [("icon", 89, 202, PIECE, PIECE), ("name", 19, 266, 204, 20)]
    + [("piece", x, y, PIECE, PIECE) for y in (301, 371) for x in (19, 89, 159)]
)
BOARD_DIVIDER_Y = 185


def _recess(x, y, w, h, radius, rim):
    """A slot cut into the board: dark floor, shadow along the top edge, a
    light catch along the bottom edge and a thin frame."""
    floor, shadow = new_id("floor"), new_id("shadow")
    return (f'<defs><linearGradient id="{floor}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#0d0a08"/><stop offset="1" stop-color="#1f1813"/>'
            f'</linearGradient>'
            f'<linearGradient id="{shadow}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#000" stop-opacity="0.65"/>'
            f'<stop offset="0.25" stop-color="#000" stop-opacity="0"/></linearGradient></defs>'
            f'<rect x="{x - 1}" y="{y}" width="{w + 2}" height="{h + 2}" rx="{radius + 1}" fill="#7a5c42" opacity="0.45"/>'
            f'<rect x="{x - 1}" y="{y - 1}" width="{w + 2}" height="{h + 2}" rx="{radius + 1}" fill="url(#{floor})"/>'
            f'<rect x="{x - 1}" y="{y - 1}" width="{w + 2}" height="{h + 2}" rx="{radius + 1}" fill="url(#{shadow})"/>'
            f'<rect x="{x - 1.5}" y="{y - 1.5}" width="{w + 3}" height="{h + 3}" rx="{radius + 1.5}" '
            f'fill="none" stroke="{rim}" stroke-width="1"/>')


def board():
    """The dark walnut board behind a set's pieces, with its recessed slots."""
    wood, grain, frame, sheen = new_id("wood"), new_id("grain"), new_id("frame"), new_id("sheen")
    parts = [
        f'<defs><linearGradient id="{wood}" x1="0" y1="0" x2="1" y2="1">'
        f'<stop offset="0" stop-color="#3d2f25"/><stop offset="0.5" stop-color="#2f241d"/>'
        f'<stop offset="1" stop-color="#231b16"/></linearGradient>'
        f'<filter id="{grain}" x="0" y="0" width="100%" height="100%">'
        f'<feTurbulence type="fractalNoise" baseFrequency="0.012 0.22" numOctaves="3" seed="7"/>'
        f'<feColorMatrix type="matrix" values="0 0 0 0 0.62  0 0 0 0 0.45  0 0 0 0 0.3  0 0 0 0.45 -0.12"/>'
        f'<feComposite in2="SourceGraphic" operator="in"/></filter>'
        f'<linearGradient id="{frame}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="#8a6a4c"/><stop offset="1" stop-color="#4a372a"/></linearGradient>'
        f'<linearGradient id="{sheen}" x1="0" y1="0" x2="1" y2="0">'
        f'<stop offset="0" stop-color="#fff" stop-opacity="0.05"/><stop offset="0.4" stop-color="#fff" stop-opacity="0"/>'
        f'</linearGradient></defs>',
        f'<rect x="0" y="0" width="{BOARD_WIDTH}" height="{BOARD_HEIGHT}" rx="10" fill="url(#{frame})"/>',
        f'<rect x="2" y="2" width="{BOARD_WIDTH - 4}" height="{BOARD_HEIGHT - 4}" rx="8" fill="url(#{wood})"/>',
        f'<rect x="2" y="2" width="{BOARD_WIDTH - 4}" height="{BOARD_HEIGHT - 4}" rx="8" fill="#000" filter="url(#{grain})"/>',
        f'<rect x="2" y="2" width="{BOARD_WIDTH - 4}" height="{BOARD_HEIGHT - 4}" rx="8" fill="url(#{sheen})"/>',
        f'<rect x="2.5" y="2.5" width="{BOARD_WIDTH - 5}" height="{BOARD_HEIGHT - 5}" rx="7.5" fill="none" '
        f'stroke="#1a1310" stroke-width="1"/>',
        f'<path d="M14 {BOARD_DIVIDER_Y} H{BOARD_WIDTH - 14}" stroke="#120d0a" stroke-width="1.5"/>',
        f'<path d="M14 {BOARD_DIVIDER_Y + 1.5} H{BOARD_WIDTH - 14}" stroke="#8a6a4c" stroke-width="1" opacity="0.5"/>',
    ]
    for kind, x, y, w, h in BOARD_SLOTS:
        if kind == "icon":
            parts.append(_recess(x, y, w, h, 10, "#c9a45a"))
        elif kind == "name":
            parts.append(_recess(x, y, w, h, 4, "#9c7d4c"))
        else:
            parts.append(_recess(x, y, w, h, 7, "#6e5640"))
    return "".join(parts)


# Hand-drawn monoline lettering for the maker's name, so the banner never
# depends on a font: each glyph is a stroke path on a baseline at y = 18 with
# the x-height at y = 10, and its advance width.
GLYPHS = {
    "Q": ("M6.5 4 C2.8 4 0.5 7.2 0.5 11 C0.5 14.8 2.8 18 6.5 18 C10.2 18 12.5 14.8 12.5 11 "
          "C12.5 7.2 10.2 4 6.5 4Z M8 14.5 L12.8 19.8", 15),
    "u": ("M0.5 10 V15 C0.5 16.9 1.6 18 3.3 18 C5 18 6.2 16.9 6.2 15 M6.2 10 V18", 9),
    "i": ("M1 10 V18 M1 6.3 V6.4", 4),
    "l": ("M1 3.5 V16 C1 17.3 1.7 18 3 18", 5),
    "f": ("M6 4.2 C5.4 3.7 4.7 3.5 4.1 3.5 C2.5 3.5 1.8 4.6 1.8 6.5 V18 M0 10 H5.2", 7),
    "e": ("M0.6 14 H7.4 C7.4 11.6 5.9 10 4 10 C2 10 0.6 11.8 0.6 14 C0.6 16.3 2.1 18 4.1 18 "
          "C5.4 18 6.4 17.5 7.1 16.6", 9.5),
    "r": ("M0.8 10 V18 M0.8 13.5 C1.3 11.2 2.9 10 5.2 10.2", 7),
    "n": ("M0.8 10 V18 M0.8 13 C0.8 11.1 2.1 10 3.8 10 C5.6 10 6.8 11.1 6.8 13 V18", 9.5),
}


def lettering(text, x, y, scale, colour, width):
    """`text` drawn with GLYPHS from (x, y) at `scale`; returns the SVG and
    the drawn width."""
    pen = 0.0
    strokes = []
    for ch in text:
        path, advance = GLYPHS[ch]
        strokes.append(f'<path transform="translate({pen:.2f} 0)" d="{path}"/>')
        pen += advance
    svg = (f'<g transform="translate({x:.2f} {y:.2f}) scale({scale})" fill="none" stroke="{colour}" '
           f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round">{"".join(strokes)}</g>')
    return svg, pen * scale


def lettering_width(text, scale):
    return sum(GLYPHS[ch][1] for ch in text) * scale


def fern_frond(x0, y0, x1, y1, bend):
    """A fern frond from its base (x0, y0) to its curled tip (x1, y1), bowed
    sideways by `bend`, with pointed leaflets shrinking toward the tip."""
    cx, cy = (x0 + x1) / 2 + bend, (y0 + y1) / 2 + bend * 0.4
    parts = [f'<path d="M{x0:.2f} {y0:.2f} Q{cx:.2f} {cy:.2f} {x1:.2f} {y1:.2f}" '
             f'stroke="#5e8a2e" stroke-width="1.1" fill="none" stroke-linecap="round"/>']
    count = 9
    for i in range(count):
        t = 0.12 + 0.8 * i / count
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t ** 2 * x1
        py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t ** 2 * y1
        dx = 2 * (1 - t) * (cx - x0) + 2 * t * (x1 - cx)
        dy = 2 * (1 - t) * (cy - y0) + 2 * t * (y1 - cy)
        heading = math.degrees(math.atan2(dy, dx))
        length = 7.5 * (1 - t * 0.8)
        for side, colour in ((-1, "#9ccc52"), (1, "#6fa83a")):
            angle = heading + side * 62
            parts.append(f'<path transform="translate({px:.2f} {py:.2f}) rotate({angle:.1f})" '
                         f'd="M0 0 Q{length * 0.45:.2f} {-length * 0.26:.2f} {length:.2f} 0 '
                         f'Q{length * 0.45:.2f} {length * 0.26:.2f} 0 0Z" fill="{colour}"/>')
    parts.append(f'<path d="M{x1:.2f} {y1:.2f} C{x1 + 2.6:.2f} {y1 - 1.2:.2f} {x1 + 3:.2f} {y1 + 2.2:.2f} '
                 f'{x1 + 1.2:.2f} {y1 + 2.2:.2f} C{x1:.2f} {y1 + 2.2:.2f} {x1 - 0.2:.2f} {y1 + 0.8:.2f} '
                 f'{x1 + 1:.2f} {y1 + 0.6:.2f}" stroke="#9ccc52" stroke-width="1.1" fill="none" stroke-linecap="round"/>')
    return "".join(parts)


def maker_banner(width, height):
    """The maker's banner: a dark pill with a fern frond and "Quillfern" in
    cream lettering."""
    plate = new_id("plate")
    scale = 1.05
    text_w = lettering_width("Quillfern", scale)
    fern_w = 24
    gap = 6
    start = (width - (fern_w + gap + text_w)) / 2
    text_svg, _ = lettering("Quillfern", start + fern_w + gap, -0.5 + (1 - scale) * 12, scale, CREAM, 1.7)
    return (f'<defs><linearGradient id="{plate}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#2c2a27"/><stop offset="1" stop-color="#141312"/>'
            f'</linearGradient></defs>'
            f'<rect x="0.5" y="0.5" width="{width - 1}" height="{height - 1}" rx="{(height - 1) / 2}" '
            f'fill="url(#{plate})" stroke="#6f9a3a" stroke-width="1"/>'
            f'{fern_frond(start + 2, height - 3, start + fern_w - 3, 4.5, -3)}'
            f'{text_svg}')


# Colours of the window icon's four tiles, one per place of equipping.
APP_ICON_TILES = ("#3f8f3a", "#2f5fa8", "#8ac43f", "#a8324a")


def app_icon(size):
    """The window icon: a dark, gold-rimmed tile holding four coloured
    pieces, as on the set board.  Small sizes get thicker proportions."""
    s = size
    bg, rim = new_id("appbg"), new_id("apprim")
    pad = s * (0.06 if s >= 32 else 0.03)
    gap = s * (0.07 if s >= 32 else 0.09)
    inner = s - 2 * pad
    tile = (inner - 3 * gap) / 2
    tiles = []
    for i, colour in enumerate(APP_ICON_TILES):
        tx = pad + gap + (i % 2) * (tile + gap)
        ty = pad + gap + (i // 2) * (tile + gap)
        tiles.append(f'<rect x="{tx:.2f}" y="{ty:.2f}" width="{tile:.2f}" height="{tile:.2f}" '
                     f'rx="{tile * 0.22:.2f}" fill="{colour}" stroke="{shade(colour, 0.55)}" '
                     f'stroke-width="{max(0.6, s * 0.015):.2f}"/>')
        if s >= 24:
            tiles.append(f'<rect x="{tx + tile * 0.12:.2f}" y="{ty + tile * 0.1:.2f}" width="{tile * 0.76:.2f}" '
                         f'height="{tile * 0.28:.2f}" rx="{tile * 0.14:.2f}" fill="#fff" opacity="0.22"/>')
    star = ""
    if s >= 32:
        c = s / 2
        star = (f'<circle cx="{c}" cy="{c}" r="{s * 0.13:.2f}" fill="#f4c430" stroke="#7a5208" '
                f'stroke-width="{s * 0.02:.2f}"/>'
                f'<polygon points="{star_points(c, c + s * 0.005, s * 0.085, s * 0.036)}" fill="#b07d12"/>')
    return (f'<defs><linearGradient id="{bg}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#3a3a3e"/><stop offset="1" stop-color="#141416"/></linearGradient>'
            f'<linearGradient id="{rim}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="#ffe08a"/><stop offset="1" stop-color="#8a6010"/></linearGradient></defs>'
            f'<rect x="0" y="0" width="{s}" height="{s}" rx="{s * 0.2:.2f}" fill="url(#{rim})"/>'
            f'<rect x="{pad:.2f}" y="{pad:.2f}" width="{inner:.2f}" height="{inner:.2f}" rx="{s * 0.16:.2f}" fill="url(#{bg})"/>'
            f'{"".join(tiles)}{star}')
