"""Our own SVG drawings: backdrops for allocations, badges and sets, the
pictures no emoji shows (crate, market stall, coiled hose, crosshair,
sparkle, goods), the set marker coin, the board, the separator line, the
maker's banner with its hand-drawn lettering and the window icon.

Every function returns an SVG fragment in the coordinates of the caller's
document; `svg_document` wraps fragments into a file for rsvg-convert.
"""

import itertools
import math
import random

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


def _on_quadratic(p0, p1, p2, t):
    """The point at t (0..1) of the quadratic curve p0, p1, p2."""
    return tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * c for a, b, c in zip(p0, p1, p2))


def _on_cubic(p0, p1, p2, p3, t):
    """The point at t (0..1) of the cubic curve p0, p1, p2, p3."""
    return tuple((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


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


def sounding_lead(x, y, s):
    """A sailor's hand lead: a long, eight-sided lead weight tapering up to
    the eye its line is spliced into, a cup of tallow in its broad base to
    bring up the ground, and its line running up to a loose coil, tied at
    the fathoms with scraps of leather and cloth."""
    gid, grad = _gradient("lead", "#a2aab0", "#3a4044", horizontal=True)
    line = "M28 17 C26 14 21 13 16 15"
    coil = "".join(f'<ellipse cx="11.6" cy="{cy}" rx="9.4" ry="3.6" fill="none" stroke="{c}" stroke-width="{w}"/>'
                   for cy in (13.4, 10.6, 7.8) for c, w in (("#3a2a14", 2.8), ("#d8bc84", 1.5)))
    tags = ('<path d="M22.6 13.8 l0.6 2.8" stroke="#b8322a" stroke-width="1.7" stroke-linecap="round"/>'
            '<path d="M26 15 l2.2 -1.8" stroke="#f4f0e4" stroke-width="1.7" stroke-linecap="round"/>')
    body = (coil +
            f'<path d="{line}" fill="none" stroke="#3a2a14" stroke-width="2.8" stroke-linecap="round"/>'
            f'<path d="{line}" fill="none" stroke="#d8bc84" stroke-width="1.5" stroke-linecap="round"/>'
            + tags +
            '<circle cx="29" cy="18.4" r="2.2" fill="none" stroke="#3a4044" stroke-width="1.6"/>'
            f'<path d="M25.8 20.4 H32.2 L36.6 43 Q29 45.6 21.4 43Z" fill="url(#{gid})" stroke="#22272a" stroke-width="1.2" '
            'stroke-linejoin="round"/>'
            '<path d="M27.8 20.4 L26.4 44.2 M30.2 20.4 L31.6 44.2" stroke="#22272a" stroke-width="0.6" opacity="0.6"/>'
            '<path d="M28.8 21.6 L28.4 42" stroke="#e2e8ec" stroke-width="1.1" stroke-linecap="round"/>'
            '<ellipse cx="29" cy="43.4" rx="7.6" ry="2.5" fill="#4a5054" stroke="#22272a" stroke-width="1"/>'
            '<ellipse cx="29" cy="43.6" rx="5.7" ry="1.6" fill="#c8b678"/>')
    return _grid(x, y, s, f'<g transform="translate(4.6 0)">{body}</g>', f"<defs>{grad}</defs>")


def drinking_horn(x, y, s):
    """A cattle horn made into a drinking horn, mouth up: a broad band of
    bright metal round its rim, a metal cap with a knob over its tip, and
    the growth rings of the horn between them."""
    gid, grad = _gradient("dhorn", "#f4e2b8", "#9a6a34", horizontal=True)
    mid, mgrad = _gradient("mount", "#ffffff", "#8c98a2")
    rings = "".join(f'<path d="{d}" fill="none" stroke="#8a5a2a" stroke-width="0.6" opacity="0.7"/>'
                    for d in ("M8.2 20 Q13 21.4 17.6 19.6", "M10 28 Q15 30.4 20.4 27", "M14.6 34.6 Q19.6 37 24.4 32.8"))
    body = (f'<path d="M5.6 11 Q5 30 19 39 Q29 45 38.6 40.6 L36 35.4 Q28 38 22.4 32 Q16.6 25 17.8 11Z" fill="url(#{gid})" '
            f'stroke="#4a2c10" stroke-width="1.2" stroke-linejoin="round"/>'
            + rings +
            f'<path d="M5 7.4 Q11.7 4.4 18.4 7.4 L17.9 13.4 Q11.7 10.6 5.5 13.4Z" fill="url(#{mid})" stroke="#39424a" '
            'stroke-width="1" stroke-linejoin="round"/>'
            '<ellipse cx="11.7" cy="7.4" rx="6.7" ry="2.1" fill="#3a2410" stroke="#39424a" stroke-width="0.9"/>'
            '<path d="M6.4 11.2 Q11.7 9 17.2 11.2" fill="none" stroke="#5a6670" stroke-width="0.7"/>'
            '<path d="M7 9.6 Q8 11 7.2 12.4" fill="none" stroke="#ffffff" stroke-width="0.9" stroke-linecap="round"/>'
            f'<path d="M35.2 35.8 L38.4 34.2 L42 40.6 L39 42.6Z" fill="url(#{mid})" stroke="#39424a" stroke-width="1" '
            'stroke-linejoin="round"/>'
            f'<circle cx="42.4" cy="43.2" r="2" fill="url(#{mid})" stroke="#39424a" stroke-width="1"/>')
    return _grid(x, y, s, body, f"<defs>{grad}{mgrad}</defs>")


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
    """A pirate's legs below his belt and striped breeches: one in a black
    boot, the other strapped at the knee into the leather cup of a thick
    turned wooden peg with an iron ferrule."""
    wood, wood_grad = _gradient("peg", "#e8bc7a", "#8a5424", horizontal=True)
    clip = new_id("breeches")
    breeches = "M10 5 H38 L40.6 21 H27.4 L24 12 L20.6 21 H7.4Z"
    stripes = "".join(f'<path d="M{px} 4 V22" stroke="#f4eee0" stroke-width="1.3"/>' for px in range(9, 41, 4))
    body = (f'<defs><clipPath id="{clip}"><path d="{breeches}"/></clipPath></defs>'
            f'<path d="{breeches}" fill="#2a4a8a"/><g clip-path="url(#{clip})">{stripes}</g>'
            f'<path d="{breeches}" fill="none" stroke="#101a30" stroke-width="1" stroke-linejoin="round"/>'
            '<rect x="9" y="1.6" width="30" height="4" rx="0.8" fill="#5a3418" stroke="#2a1406" stroke-width="0.9"/>'
            '<rect x="21.6" y="1" width="4.8" height="5.2" rx="0.6" fill="none" stroke="#e0b840" stroke-width="1.1"/>'
            '<path d="M8.6 21 H19.4 L19 37.6 C19 39.6 17 40.6 13 40.6 H5.4 C3.2 40.6 2.6 43.4 4.4 44 H19.6 C21 44 21.4 42 21 40 '
            'L20.4 21Z" fill="#222226" stroke="#0a0a0c" stroke-width="1" stroke-linejoin="round"/>'
            '<path d="M8 21 H20.6 V26 H8Z" fill="#3a3a40" stroke="#0a0a0c" stroke-width="0.9"/>'
            '<path d="M10 23.4 H18.6" stroke="#6a6a74" stroke-width="0.8"/>'
            '<path d="M27.6 21 H40.6 C41 25 39 28 36.6 29 H31.6 C29.4 28 27.4 25 27.6 21Z" fill="#7a4a22" stroke="#2a1406" stroke-width="1"/>'
            '<path d="M27.4 23.6 H41" stroke="#2a1406" stroke-width="2.4"/>'
            '<rect x="32.4" y="22" width="3.2" height="3.2" fill="none" stroke="#e0b840" stroke-width="1"/>'
            f'<path d="M30.4 29 H37.8 L36.8 32 C38.6 33.4 38 35.4 36.6 36 L35.4 42 H32.8 L31.6 36 C30.2 35.4 29.6 33.4 31.4 32Z" '
            f'fill="url(#{wood})" stroke="#3a2008" stroke-width="1" stroke-linejoin="round"/>'
            '<path d="M31.2 32.2 H37 M31.4 35.8 H36.8 M33 38.8 h2.2" stroke="#5a3410" stroke-width="0.9"/>'
            '<path d="M32.8 42 H35.4 L35.2 45.4 H33Z" fill="#5a5a62" stroke="#1a1a1e" stroke-width="0.9"/>'
            '<ellipse cx="22" cy="45.6" rx="18" ry="1.2" fill="#000" opacity="0.15"/>')
    return _grid(x, y, s, body, f"<defs>{wood_grad}</defs>")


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
    """A ship's porthole: a heavy brass frame with a hinge on one side and
    two wing-nut clamps on the other, and behind the glass the sea with a
    whale's tail rising out of it."""
    ring, ring_grad = _gradient("port", "#ffe08a", "#9a6a0a")
    glass, glass_grad = _gradient("sea", "#bfe4f8", "#4f8fc0")
    bolts = "".join(f'<circle cx="{24 + 16.6 * math.cos(math.radians(a)):.2f}" '
                    f'cy="{24 + 16.6 * math.sin(math.radians(a)):.2f}" r="1.1" fill="#7a5208"/>'
                    for a in range(0, 360, 45))
    body = ('<rect x="1" y="19" width="6" height="10" rx="1.4" fill="#b8862a" stroke="#5a3a08" stroke-width="1"/>'
            '<path d="M4 19 V29" stroke="#5a3a08" stroke-width="0.8"/>'
            '<path d="M40 12 L46 10 L45 15Z M40 36 L46 38 L45 33Z" fill="#c8962a" stroke="#5a3a08" stroke-width="0.9"/>'
            f'<circle cx="24" cy="24" r="19" fill="url(#{ring})" stroke="#6a4a08" stroke-width="1"/>'
            f'<circle cx="24" cy="24" r="14.4" fill="url(#{glass})" stroke="#6a4a08" stroke-width="1.6"/>'
            '<path d="M9.8 27 Q17 25 24 27 T38.2 27 C37 33 31 38.4 24 38.4 C17 38.4 11 33 9.8 27Z" fill="#1f4f80" opacity="0.85"/>'
            '<path d="M25 27 C25 22 24 19 21 16 C23 16 25 17 26 19 C27 17 29 16 31 16 C28 19 27 22 27 27Z" fill="#2a3a4a" stroke="#101820" stroke-width="0.6"/>'
            '<path d="M14 16 L18 13" stroke="#fff" stroke-width="1.8" stroke-linecap="round" opacity="0.8"/>'
            f'{bolts}')
    return _grid(x, y, s, body, f"<defs>{ring_grad}{glass_grad}</defs>")


def rusty_nail(x, y, s):
    """A hand-forged iron nail lying aslant: a thin, flat hammered head, a
    long square shank tapering all the way, its lit and shaded faces
    showing the edge, bent a little towards the point, brown with rust and
    pitted darker."""
    body = ('<g transform="rotate(38 24 24)">'
            '<path d="M3.6 16.6 L7.6 17.2 L7.6 30.8 L3.6 31.4 C3 27 3 21 3.6 16.6Z" fill="#6a3a22" stroke="#241208" '
            'stroke-width="1.1" stroke-linejoin="round"/>'
            '<path d="M4.2 17.6 L6.6 18 L6.6 24 L3.9 24Z" fill="#b8784e"/>'
            '<path d="M7.6 20.6 L32 22.4 L43.6 26.4 L47.4 29.8 L42.6 28.8 L31.6 25.8 L7.6 27.4Z" fill="#5a2e18" '
            'stroke="#241208" stroke-width="1.1" stroke-linejoin="round"/>'
            '<path d="M7.6 20.6 L32 22.4 L43.6 26.4 L47.4 29.8 L43 27.4 L31.8 24.1 L7.6 24Z" fill="#a0603a"/>'
            '<path d="M7.6 24 L31.8 24.1 L43 27.4 L47.4 29.8" fill="none" stroke="#3a1c0c" stroke-width="0.6"/>'
            '<path d="M9.4 21.6 L30 23" stroke="#d09a6e" stroke-width="0.7" stroke-linecap="round" opacity="0.8"/>'
            '<g fill="#4a2412"><ellipse cx="12" cy="22.8" rx="2" ry="0.6"/><ellipse cx="19" cy="25.6" rx="2.4" ry="0.7"/>'
            '<ellipse cx="25" cy="23" rx="1.6" ry="0.5"/><ellipse cx="36" cy="25.8" rx="1.6" ry="0.45" transform="rotate(18 36 25.8)"/>'
            '<ellipse cx="5.2" cy="27.6" rx="0.9" ry="1.6"/></g>'
            '<g fill="#7a3e1e"><ellipse cx="15" cy="25.8" rx="1.6" ry="0.6"/><ellipse cx="27.6" cy="25.2" rx="1.4" ry="0.5"/></g>'
            '</g>')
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


# --- plants of the botanical garden that no icon shows ---------------------------
# Same 48 x 48 grid as the objects above; flat greens, one accent colour each.

LEAF = "#4f9a34"
LEAF_DARK = "#2f6a22"
LEAF_LIGHT = "#8cc04a"


def _leaf(cx, cy, length, width, angle, fill=LEAF, vein=LEAF_DARK):
    """A pointed leaf whose base is at (cx, cy), pointing along `angle`
    degrees (0 = right, -90 = up)."""
    return (f'<g transform="translate({cx:.2f} {cy:.2f}) rotate({angle:.1f})">'
            f'<path d="M0 0 Q{length * 0.45:.2f} {-width:.2f} {length:.2f} 0 '
            f'Q{length * 0.45:.2f} {width:.2f} 0 0Z" fill="{fill}"/>'
            f'<path d="M0.5 0 H{length * 0.85:.2f}" stroke="{vein}" stroke-width="0.6" opacity="0.7"/></g>')


def _stem(d, colour=LEAF_DARK, width=1.4):
    return f'<path d="{d}" stroke="{colour}" stroke-width="{width}" fill="none" stroke-linecap="round"/>'


def water_lily(x, y, s):
    """A white water lily: pointed petals around a golden heart, on a round
    lily pad with its notch, floating on a patch of water."""
    petals = []
    for ring, (count, length, width, colour, lift) in enumerate(
            ((8, 15, 4.6, "#e8eef2", 0), (6, 12, 4.2, "#ffffff", -1.5))):
        for i in range(count):
            a = -180 + (i + 0.5 * ring) * 180 / (count - 1) if ring == 0 else -160 + i * 140 / (count - 1)
            petals.append(_leaf(24, 25 + lift, length, width, a, colour, "#c8d4dc"))
    body = ('<ellipse cx="24" cy="34" rx="22" ry="9" fill="#5aa0c8"/>'
            '<path d="M24 30 L7 24.5 A19 7.8 0 1 0 15 23.2Z" fill="#3f8f3a"/>'
            '<path d="M24 30 L12 34 M24 30 L24 40 M24 30 L36 35 M24 30 L40 28" stroke="#2f6a22" stroke-width="0.7"/>'
            + "".join(petals) +
            '<circle cx="24" cy="24" r="4" fill="#f2c230" stroke="#c8901a" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


def marsh_marigold(x, y, s):
    """Marsh marigold: glossy golden five-petalled cups over round,
    heart-shaped leaves."""
    def flower(cx, cy, r):
        petals = "".join(f'<ellipse cx="{cx:.2f}" cy="{cy - r * 0.55:.2f}" rx="{r * 0.42:.2f}" ry="{r * 0.55:.2f}" '
                         f'transform="rotate({a} {cx:.2f} {cy:.2f})" fill="#ffd21e" stroke="#d89a10" stroke-width="0.6"/>'
                         for a in range(0, 360, 72))
        return (petals + f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 0.3:.2f}" fill="#f09a10"/>'
                + f'<path d="M{cx - r * 0.55:.2f} {cy - r * 0.75:.2f} q{r * 0.2:.2f} -{r * 0.25:.2f} {r * 0.4:.2f} -{r * 0.2:.2f}" '
                  f'stroke="#fff6b0" stroke-width="0.9" fill="none"/>')
    def heart_leaf(cx, cy, r, fill):
        return (f'<path d="M{cx:.2f} {cy + r:.2f} C{cx - r * 1.5:.2f} {cy + r * 0.2:.2f} {cx - r * 1.1:.2f} {cy - r * 1.1:.2f} '
                f'{cx:.2f} {cy - r * 0.5:.2f} C{cx + r * 1.1:.2f} {cy - r * 1.1:.2f} {cx + r * 1.5:.2f} {cy + r * 0.2:.2f} '
                f'{cx:.2f} {cy + r:.2f}Z" fill="{fill}"/>')
    body = (heart_leaf(12, 36, 9, "#3f8a2e") + heart_leaf(36, 37, 9, "#4f9a34") + heart_leaf(24, 40, 7, "#2f6a22")
            + _stem("M24 40 Q22 30 15 20 M24 40 Q27 28 33 16 M24 40 Q24 34 25 30")
            + flower(14, 18, 9) + flower(33, 15, 10) + flower(25, 29, 7))
    return _grid(x, y, s, body)


def water_hyacinth(x, y, s):
    """Water hyacinth: glossy round leaves on swollen, air-filled stalks,
    floating on water, and a spike of pale violet flowers with a yellow
    eye."""
    flowers = "".join(
        f'<g transform="translate({fx} {fy})">'
        + "".join(f'<ellipse cx="0" cy="-2.4" rx="1.9" ry="2.6" transform="rotate({a})" fill="#b89ae0"/>' for a in range(0, 360, 60))
        + '<circle r="1.1" fill="#f2c230"/></g>'
        for fx, fy in ((24, 6), (20, 10), (28, 10), (23, 14), (29, 16), (19, 17), (25, 20)))
    def float_leaf(cx, cy, r, tilt, flip=1):
        return (f'<g transform="translate({cx} {cy}) rotate({tilt})">'
                f'<ellipse cx="0" cy="{-r}" rx="{r * 0.95:.2f}" ry="{r:.2f}" fill="#4fa034"/>'
                f'<ellipse cx="{-r * 0.3:.2f}" cy="{-r * 1.3:.2f}" rx="{r * 0.3:.2f}" ry="{r * 0.18:.2f}" fill="#b8e07a" opacity="0.8"/>'
                f'<ellipse cx="0" cy="{r * 0.45:.2f}" rx="{r * 0.55:.2f}" ry="{r * 0.7:.2f}" fill="#8cc04a"/></g>')
    body = ('<ellipse cx="24" cy="41" rx="23" ry="5.5" fill="#5aa0c8"/>'
            + _stem("M24 36 Q24 28 24 8", "#4f8a2a", 1.8)
            + float_leaf(11, 32, 6.5, -25) + float_leaf(37, 32, 6.5, 25) + float_leaf(17, 36, 5.5, -10) + float_leaf(31, 36, 5.5, 10)
            + flowers)
    return _grid(x, y, s, body)


def horsetail(x, y, s):
    """Field horsetail: jointed green stems with whorls of thin, needle-like
    branches, and a pale brown fertile shoot with its cone."""
    def shoot(x0, top, lean):
        parts = [f'<path d="M{x0} 46 L{x0 + lean} {top}" stroke="#5e9c34" stroke-width="2.4" stroke-linecap="round"/>']
        n = 7
        for i in range(1, n):
            t = i / n
            px, py = x0 + lean * t, 46 - (46 - top) * t
            reach = 9 * (1 - t * 0.6)
            for side in (-1, 1):
                parts.append(f'<path d="M{px:.2f} {py:.2f} Q{px + side * reach * 0.6:.2f} {py - 1:.2f} '
                             f'{px + side * reach:.2f} {py - reach * 0.55:.2f}" stroke="#7ab83e" stroke-width="0.9" fill="none"/>')
            parts.append(f'<path d="M{px - 1.4:.2f} {py:.2f} h2.8" stroke="#2f5e1a" stroke-width="1.1"/>')
        return "".join(parts)
    body = (shoot(17, 4, -2) + shoot(31, 9, 3)
            + '<path d="M41 46 L41 30" stroke="#d8b890" stroke-width="2"/>'
            + '<path d="M40 33 h2 M40 38 h2 M40 43 h2" stroke="#8a5a30" stroke-width="1"/>'
            + '<ellipse cx="41" cy="25" rx="2.6" ry="5.5" fill="#a8743a" stroke="#6a4218" stroke-width="0.6"/>'
            + '<path d="M38.6 23 h4.8 M38.5 26 h5 M38.8 29 h4.4" stroke="#6a4218" stroke-width="0.5"/>')
    return _grid(x, y, s, body)


def heather(x, y, s):
    """Heather: a low shrub of woody twigs densely set with small purple
    bells."""
    parts = ['<path d="M10 46 Q22 42 38 46Z" fill="#6a4a2a"/>']
    twigs = ((24, 46, 24, 6), (22, 45, 12, 10), (26, 45, 36, 9), (20, 45, 5, 20), (28, 45, 43, 20))
    for x0, y0, x1, y1 in twigs:
        parts.append(_stem(f"M{x0} {y0} Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 4} {x1} {y1}", "#6a4a2a", 1.4))
    for x0, y0, x1, y1 in twigs:
        for i in range(3, 11):
            t = i / 11
            mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + 4
            px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t ** 2 * x1
            py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t ** 2 * y1
            for side in (-1, 1):
                colour = "#b8408a" if (i + side) % 2 else "#e07ab8"
                parts.append(f'<ellipse cx="{px + side * 1.9:.2f}" cy="{py + 0.6:.2f}" rx="1.6" ry="2" fill="{colour}"/>')
        parts.append(f'<circle cx="{x1}" cy="{y1}" r="1.5" fill="#e07ab8"/>')
    parts.append('<path d="M14 44 l-3 -4 M34 44 l3 -4 M18 44 l-1 -5 M30 44 l1 -5" stroke="#3f6a22" stroke-width="1.2"/>')
    return _grid(x, y, s, "".join(parts))


def sundew(x, y, s):
    """Round-leaved sundew: a rosette of round leaves on stalks, fringed
    with red hairs, each hair tipped with a glistening drop."""
    parts = []
    for angle, length in ((-160, 15), (-118, 19), (-62, 19), (-20, 15)):
        a = math.radians(angle)
        ex, ey = 24 + length * math.cos(a), 40 + length * math.sin(a)
        parts.append(f'<path d="M24 40 L{ex:.2f} {ey:.2f}" stroke="#8ab040" stroke-width="1.3"/>')
        for k in range(12):
            h = 2 * math.pi * k / 12
            hx, hy = ex + 8 * math.cos(h), ey + 8 * math.sin(h)
            parts.append(f'<path d="M{ex:.2f} {ey:.2f} L{hx:.2f} {hy:.2f}" stroke="#c8302a" stroke-width="0.7"/>'
                         f'<circle cx="{hx:.2f}" cy="{hy:.2f}" r="1.05" fill="#f0f8ff" stroke="#d84040" stroke-width="0.35"/>')
        parts.append(f'<circle cx="{ex:.2f}" cy="{ey:.2f}" r="5.2" fill="#d8483a"/>'
                     f'<circle cx="{ex:.2f}" cy="{ey:.2f}" r="3" fill="#9ab84a"/>')
    parts.append('<ellipse cx="24" cy="41" rx="6" ry="2.2" fill="#5e8a2e"/>')
    return _grid(x, y, s, "".join(parts))


def cotton_grass(x, y, s):
    """Cotton grass: slender stalks, each carrying a white woolly tuft."""
    parts = ['<path d="M8 46 Q14 34 12 24 M40 46 Q34 36 37 26 M18 46 Q20 40 16 34 M30 46 Q28 40 32 34" '
             'stroke="#5e9c34" stroke-width="1.6" fill="none" stroke-linecap="round"/>']
    for x0, top, bend in ((12, 16, -3), (20, 9, -1), (28, 11, 2), (36, 17, 3), (24, 22, 0)):
        parts.append(_stem(f"M{24 + (x0 - 24) * 0.3:.1f} 46 Q{x0 - bend} {(46 + top) / 2} {x0} {top}", "#6a8a3a", 1.1))
    for x0, top, bend in ((12, 16, -3), (20, 9, -1), (28, 11, 2), (36, 17, 3), (24, 22, 0)):
        tuft = "".join(f'<circle cx="{x0 + dx:.2f}" cy="{top - 3 + dy:.2f}" r="{r}" fill="#ffffff"/>'
                       for dx, dy, r in ((0, 0, 4.2), (-3, 1.5, 3), (3, 1.5, 3), (-2, -2.5, 2.8), (2.2, -2.5, 2.8), (0, 3, 2.6)))
        parts.append(tuft + f'<path d="M{x0 - 2} {top - 4} q1 -1 2 0" stroke="#d8dce0" stroke-width="0.6" fill="none"/>')
    return _grid(x, y, s, "".join(parts))


def peat_moss(x, y, s):
    """Peat moss close up: upright stems, each crowned by a round star-shaped
    head of short branches, with drooping branches down the stem, green,
    yellow-green and red-tinged, standing in bog water."""
    rnd = random.Random(5)
    heads = ("#7ab83a", "#a8cc4a", "#c0704a", "#8ac040", "#b8c850")
    parts = ['<ellipse cx="24" cy="42" rx="22" ry="4.6" fill="#5a8ab0" stroke="#2a4a6a" stroke-width="0.9"/>',
             '<path d="M6 41 C8 36 16 35 24 35 C32 35 40 36 42 41Z" fill="#4a7a2a"/>']
    for i, (hx, hy) in enumerate(((11, 20), (19, 14), (28, 12), (36, 18), (15, 27), (24, 22), (33, 26), (41, 29), (7, 30))):
        colour = heads[i % len(heads)]
        parts.append(f'<path d="M{hx} {hy} C{hx + rnd.uniform(-2, 2):.1f} {hy + 8} {hx + rnd.uniform(-1, 1):.1f} 34 {hx} 40" '
                     f'fill="none" stroke="#4a6a2a" stroke-width="1.4"/>')
        for k in range(3):
            by = hy + 5 + k * 4.6
            parts.append(f'<path d="M{hx} {by:.1f} q-3 1 -4 4 M{hx} {by + 2:.1f} q3 1 4 4" fill="none" stroke="{colour}" stroke-width="1.1" stroke-linecap="round"/>')
        parts.append(f'<polygon points="{star_points(hx, hy, 5, 2.4, 7, rnd.uniform(0, 50))}" fill="{colour}" stroke="#2a4a14" stroke-width="0.7" stroke-linejoin="round"/>'
                     f'<circle cx="{hx}" cy="{hy}" r="1.6" fill="{shade(colour, 1.3)}"/>')
    parts.append('<circle cx="19" cy="33" r="1.2" fill="#e8f6ff"/><circle cx="31" cy="31" r="1" fill="#e8f6ff"/>'
                 '<path d="M40 36 C41 38 41 39 40 40 C39 39 39 38 40 36Z" fill="#a8d8f8" stroke="#2a4a6a" stroke-width="0.5"/>')
    return _grid(x, y, s, "".join(parts))


def cranberry(x, y, s):
    """Bog cranberry: round red berries on thread-thin stalks, lying on a
    cushion of moss."""
    parts = ['<path d="M2 44 C4 32 14 28 24 28 C34 28 44 32 46 44Z" fill="#6aa83a"/>']
    for cx, cy in ((8, 38), (15, 33), (24, 31), (33, 33), (40, 38), (20, 40), (30, 40)):
        parts.append(f'<polygon points="{star_points(cx, cy, 3, 1.2, 6)}" fill="#9ad04e"/>')
    parts.append(_stem("M6 30 Q16 14 30 16 Q38 17 42 24", "#8a4a2a", 1))
    for px, py, a in ((12, 22, -140), (20, 17, -120), (28, 16, -60), (36, 19, -40)):
        parts.append(_leaf(px, py, 4, 1.4, a, "#3f7a2a"))
    for bx, by, r, sx, sy in ((14, 31, 5.5, 13, 20), (26, 27, 6.5, 24, 16), (37, 31, 5.5, 38, 20)):
        parts.append(_stem(f"M{sx} {sy} Q{bx} {by - r - 3} {bx} {by - r}", "#8a4a2a", 0.7))
        parts.append(f'<circle cx="{bx}" cy="{by}" r="{r}" fill="#c8202e"/>'
                     f'<circle cx="{bx - r * 0.35:.2f}" cy="{by - r * 0.35:.2f}" r="{r * 0.25:.2f}" fill="#ff9a9a" opacity="0.9"/>')
    return _grid(x, y, s, "".join(parts))


def butterwort(x, y, s):
    """Common butterwort: a flat star of shiny yellow-green leaves with
    rolled edges, and one violet, spurred flower on a thin stalk."""
    parts = ['<ellipse cx="24" cy="41" rx="20" ry="4" fill="#6a4a2a" opacity="0.5"/>']
    for angle, length in ((-175, 18), (-145, 17), (-35, 17), (-5, 18), (160, 14), (20, 14), (-110, 12), (-70, 12)):
        parts.append(f'<g transform="translate(24 39) scale(1 0.5) rotate({angle})">'
                     f'<path d="M0 -4 Q{length * 0.6:.1f} -6 {length} 0 Q{length * 0.6:.1f} 6 0 4Z" fill="#a8d04a" stroke="#6a9a2a" stroke-width="1.4"/>'
                     f'<ellipse cx="{length * 0.45:.1f}" cy="-1" rx="{length * 0.2:.1f}" ry="1.2" fill="#e8f6b0" opacity="0.8"/></g>')
    parts.append(_stem("M24 38 Q23 24 26 14", "#6a8a3a", 1.1))
    parts.append('<g transform="translate(26 12) rotate(-15)">'
                 '<path d="M0 0 Q-6 -6 -3 -9 Q0 -7 0 -3 Q1 -8 5 -8 Q6 -4 1 0Z" fill="#8a4ad0"/>'
                 '<path d="M-1 0 Q-9 2 -8 8 Q-2 7 0 2 Q3 8 9 7 Q9 1 1 0Z" fill="#7a3ac0"/>'
                 '<path d="M6 -2 Q12 -2 13 2" stroke="#7a3ac0" stroke-width="1.6" fill="none" stroke-linecap="round"/>'
                 '<circle cx="0" cy="1" r="1.2" fill="#ffffff"/></g>')
    return _grid(x, y, s, "".join(parts))


def lavender(x, y, s):
    """Lavender: a bunch of thin stalks, each ending in a spike of small
    purple buds, over narrow grey-green leaves."""
    parts = []
    stalks = ((24, 4, 0), (16, 7, -1), (32, 7, 1), (9, 13, -2), (39, 13, 2))
    for x1, y1, lean in stalks:
        parts.append(_stem(f"M24 44 Q{(24 + x1) / 2 + lean} 28 {x1} {y1 + 10}", "#7a9a6a", 1.1))
    for x1, y1, lean in stalks:
        for i in range(7):
            by = y1 + i * 2.2
            w = 2.1 - i * 0.08
            parts.append(f'<ellipse cx="{x1 - w * 0.55:.2f}" cy="{by:.2f}" rx="{w * 0.7:.2f}" ry="1.6" fill="#7a4ac8"/>'
                         f'<ellipse cx="{x1 + w * 0.55:.2f}" cy="{by + 1:.2f}" rx="{w * 0.7:.2f}" ry="1.6" fill="#9a6ae0"/>')
    for angle in (-150, -120, -100, -80, -60, -30):
        parts.append(_leaf(24, 45, 13, 1.6, angle, "#8aa88a", "#5a7a5a"))
    return _grid(x, y, s, "".join(parts))


def sequoia(x, y, s):
    """A coast redwood: a massive, deeply furrowed red-brown trunk rising
    through a band of mist, with a small crown of dark needles high above."""
    gid, grad = _gradient("bark", "#c0603a", "#6a2a12", horizontal=True)
    parts = [f'<path d="M15 47 C18 40 19 30 20 12 H28 C29 30 30 40 33 47Z" fill="url(#{gid})" stroke="#3a1408" stroke-width="1"/>',
             '<path d="M21 16 C21 28 20 38 18 46 M24 14 V46 M27 16 C27 28 28 38 30 46" stroke="#4a1a08" stroke-width="0.8" fill="none"/>',
             '<path d="M20 20 L15 17 M28 24 L33 21" stroke="#6a2a12" stroke-width="1.4" stroke-linecap="round"/>']
    for cx, cy, r in ((24, 4.6, 3.6), (20, 9, 4.4), (28, 9.6, 4.6), (16, 15.6, 3.4), (33, 19.6, 3.2), (24, 10, 4)):
        parts.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.8:.1f}" fill="#2f5a34" stroke="#142a16" stroke-width="0.8"/>')
    parts.append('<path d="M2 36 Q12 32 24 35 T46 34 M4 41 Q16 38 28 41 T46 40" stroke="#eef2f4" stroke-width="3" '
                 'fill="none" stroke-linecap="round" opacity="0.85"/>')
    return _grid(x, y, s, "".join(parts), f"<defs>{grad}</defs>")


def dragon_tree(x, y, s):
    """A dragon tree: a stout trunk forking again and again into an
    umbrella, each branch ending in a dense tuft of stiff blue-green
    blades."""
    parts = ['<path d="M20 47 L21 32 Q14 26 8 20 L10 18 Q16 23 22 27 L23 20 Q20 14 16 10 L18 9 Q22 13 24 17 '
             'Q26 13 30 9 L32 10 Q28 14 25 20 L26 27 Q32 23 38 18 L40 20 Q34 26 27 32 L28 47Z" fill="#8a6a4a"/>',
             '<path d="M22 46 L23 33 M26 46 L25.5 33" stroke="#5a4028" stroke-width="0.7"/>',
             '<path d="M14 47 Q24 44 34 47Z" fill="#8a6a4a"/>']
    for cx, cy, r in ((9, 18, 8), (17, 9, 8), (31, 9, 8), (39, 18, 8), (24, 14, 7)):
        for k in range(13):
            a = -180 + k * 15
            parts.append(_leaf(cx, cy + 1, r + (k % 2) * 1.5, 1.1, a, "#4f8a5a" if k % 2 else "#3a7048", "#2a5a38"))
    return _grid(x, y, s, "".join(parts))


def coffee_plant(x, y, s):
    """A coffee branch: pairs of glossy dark leaves and clusters of red
    cherries close along the twig."""
    parts = [_stem("M4 40 Q24 30 44 10", "#6a5030", 1.8)]
    for t, side in ((0.15, 1), (0.4, 1), (0.65, 1), (0.9, 1)):
        px, py = 4 + 40 * t, 40 - 30 * t - 4 * math.sin(t * math.pi)
        parts.append(_leaf(px, py, 15 - t * 5, 4, -100 - 20 * t, "#2f7a34", "#1e5022"))
        parts.append(_leaf(px, py, 15 - t * 5, 4, 30 - 20 * t, "#3f8a3a", "#1e5022"))
    for t in (0.28, 0.53, 0.78):
        px, py = 4 + 40 * t, 40 - 30 * t - 4 * math.sin(t * math.pi)
        for dx, dy, colour in ((-2.4, -1.2, "#c8202e"), (2.2, -0.8, "#d83a2a"), (0, 2, "#a8141e"), (-2, 3, "#e85a2a")):
            parts.append(f'<circle cx="{px + dx:.2f}" cy="{py + dy:.2f}" r="2.6" fill="{colour}"/>'
                         f'<circle cx="{px + dx - 0.8:.2f}" cy="{py + dy - 0.9:.2f}" r="0.6" fill="#ffb0a0"/>')
    return _grid(x, y, s, "".join(parts))


def passion_flower(x, y, s):
    """A blue passion flower on its vine, seen half from the side: ten
    broad pale petals, a fringe of threads banded blue, white and purple,
    five stamens and three styles; a five-lobed leaf, a bud and a curling
    tendril make it a climbing plant and not a star-shaped badge."""
    parts = ['<path d="M22 30 Q30 40 44 44" stroke="#3a6a1a" stroke-width="2" fill="none"/>',
             '<path d="M30 38 C26 44 32 47 34 44 C35 42 32 41 31 43" stroke="#3a6a1a" stroke-width="1.1" fill="none"/>',
             '<path d="M36 41 C37 36 40 33 43 31" stroke="#3a6a1a" stroke-width="1.2" fill="none"/>',
             '<ellipse cx="43.4" cy="29" rx="2.4" ry="3.6" transform="rotate(30 43.4 29)" fill="#b8d888" stroke="#3a6a1a" stroke-width="0.8"/>']
    for angle in (-120, -75, -30, 15, 60):
        parts.append(_leaf(30, 41, 9, 3.6, angle))
    cx, cy = 21, 20
    parts.append(f'<g transform="rotate(-18 {cx} {cy}) translate({cx} {cy}) scale(1 0.7) translate({-cx} {-cy})">')
    for i in range(10):
        a = i * 36 + 18
        px, py = cx + 10.5 * math.cos(math.radians(a)), cy + 10.5 * math.sin(math.radians(a))
        parts.append(f'<ellipse cx="{px:.2f}" cy="{py:.2f}" rx="9.5" ry="4.6" transform="rotate({a} {px:.2f} {py:.2f})" '
                     f'fill="{"#eef4f0" if i % 2 else "#cfe4d4"}" stroke="#6a8a78" stroke-width="0.7"/>')
    for i in range(40):
        a = math.radians(i * 9)
        c, sn = math.cos(a), math.sin(a)
        wave = 1.0
        for inner, outer, colour in ((3.5, 7, "#6a1a7a"), (7, 9.5, "#ffffff"), (9.5, 14.5, "#3a4ac0")):
            mid = (inner + outer) / 2
            parts.append(f'<path d="M{cx + inner * c:.2f} {cy + inner * sn:.2f} '
                         f'Q{cx + mid * c - wave * sn:.2f} {cy + mid * sn + wave * c:.2f} {cx + outer * c:.2f} {cy + outer * sn:.2f}" '
                         f'stroke="{colour}" stroke-width="1.1" fill="none"/>')
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="4" fill="#9ac85a" stroke="#4a6a2a" stroke-width="0.6"/></g>')
    for i in range(5):
        a = math.radians(i * 72 - 90)
        ex, ey = cx + 5 * math.cos(a), cy + 3.6 * math.sin(a)
        parts.append(f'<ellipse cx="{ex:.2f}" cy="{ey:.2f}" rx="2.6" ry="1.3" '
                     f'transform="rotate({i * 72} {ex:.2f} {ey:.2f})" fill="#d8c830" stroke="#8a7a10" stroke-width="0.4"/>')
    for i in range(3):
        a = math.radians(i * 120 - 90)
        tx, ty = cx + 3.6 * math.cos(a), cy - 3 + 2.4 * math.sin(a)
        parts.append(f'<path d="M{cx} {cy} L{tx:.2f} {ty:.2f}" stroke="#5a2a6a" stroke-width="1.2"/>'
                     f'<circle cx="{tx:.2f}" cy="{ty:.2f}" r="1.1" fill="#5a2a6a"/>')
    return _grid(x, y, s, "".join(parts))


def cocoa_tree(x, y, s):
    """A cocoa tree: a leafy crown, and the big ribbed pods growing right
    out of its trunk."""
    parts = ['<path d="M21 47 L22 20 H26 L27 47Z" fill="#7a5232"/>',
             '<path d="M22 20 Q14 16 10 12 M26 20 Q34 16 38 12" stroke="#7a5232" stroke-width="2" fill="none"/>']
    for cx, cy, a in ((8, 14, -160), (12, 8, -120), (20, 5, -95), (28, 5, -85), (36, 8, -60), (40, 14, -20),
                      (16, 12, -150), (32, 12, -30), (24, 10, -90), (6, 18, 160), (42, 18, 20)):
        parts.append(_leaf(24 + (cx - 24) * 0.55, 16, 13, 3.4, a, "#3f8a3a" if a % 20 else "#2f7030", "#1e5022"))
    for cx, cy, rot, colour in ((16.5, 30, 20, "#e8a02a"), (31.5, 27, -20, "#d8582a"), (17.5, 41, 10, "#c8c02a"), (31, 39, -15, "#e88a2a")):
        parts.append(f'<g transform="translate({cx} {cy}) rotate({rot})">'
                     f'<ellipse rx="4.4" ry="7" fill="{colour}"/>'
                     f'<path d="M-2 -6 Q-3.5 0 -2 6 M0 -7 V7 M2 -6 Q3.5 0 2 6" stroke="#8a4a10" stroke-width="0.6" fill="none"/>'
                     f'<path d="M0 -7 V-9" stroke="#5a3a1a" stroke-width="1"/></g>')
    return _grid(x, y, s, "".join(parts))


def banana_plant(x, y, s):
    """A banana plant: a thick green false stem, huge torn paddle leaves
    and a hanging bunch of green bananas with its purple bud."""
    parts = ['<path d="M20 47 L21.5 22 H26.5 L28 47Z" fill="#7a9a3a"/>',
             '<path d="M22.5 46 L23 24 M25.5 46 L25.3 24" stroke="#4a6a22" stroke-width="0.7"/>']
    for a, length in ((-165, 22), (-122, 23), (-68, 23), (-20, 22)):
        rad = math.radians(a)
        parts.append(f'<g transform="translate(24 23) rotate({a})">'
                     f'<ellipse cx="{length * 0.55:.1f}" cy="-1" rx="{length * 0.5:.1f}" ry="5.2" fill="#4fa034"/>'
                     f'<path d="M0 0 Q{length * 0.5:.1f} -1 {length} -1" stroke="#b8d86a" stroke-width="0.9" fill="none"/>'
                     f'<path d="M{length * 0.45:.1f} -6.2 l0.5 3 M{length * 0.75:.1f} 4.2 l0.5 -3" stroke="#2f6a22" stroke-width="0.7"/></g>')
    parts.append(_stem("M26 24 Q34 26 34 30", "#5a7a2a", 1.4))
    for i in range(4):
        for j in range(3):
            bx, by = 30 + j * 2.6, 29 + i * 3.2
            parts.append(f'<path d="M{bx:.1f} {by:.1f} q-2.5 2 -1 4.5 q2 -1 2.4 -4Z" fill="#9ac83a" stroke="#5a8a22" stroke-width="0.4"/>')
    parts.append('<path d="M34 42 Q31 46 34 48 Q37 46 34 42Z" fill="#7a2a5a"/>')
    parts.append(_stem("M34 41 V43", "#5a7a2a", 1))
    return _grid(x, y, s, "".join(parts))


def magnolia(x, y, s):
    """A purple magnolia: a bare brown branch with upright goblet-shaped
    flowers, purple outside and pale inside, before any leaf."""
    parts = [_stem("M6 46 Q16 36 22 26 Q26 20 24 14", "#6a4a32", 2.8),
             _stem("M18 32 Q30 30 39 22", "#6a4a32", 2), _stem("M12 40 Q6 32 9 27", "#6a4a32", 1.7)]
    def goblet(cx, cy, h):
        w = h * 0.45
        return (f'<path d="M{cx:.1f} {cy:.1f} Q{cx - w * 1.2:.1f} {cy - h * 0.5:.1f} {cx - w * 0.7:.1f} {cy - h:.1f} '
                f'Q{cx - w * 0.2:.1f} {cy - h * 0.75:.1f} {cx:.1f} {cy - h * 1.05:.1f} Q{cx + w * 0.2:.1f} {cy - h * 0.75:.1f} '
                f'{cx + w * 0.7:.1f} {cy - h:.1f} Q{cx + w * 1.2:.1f} {cy - h * 0.5:.1f} {cx:.1f} {cy:.1f}Z" fill="#8a2a7a"/>'
                f'<path d="M{cx:.1f} {cy - h * 0.15:.1f} Q{cx - w * 0.35:.1f} {cy - h * 0.6:.1f} {cx:.1f} {cy - h * 1.05:.1f} '
                f'Q{cx + w * 0.35:.1f} {cy - h * 0.6:.1f} {cx:.1f} {cy - h * 0.15:.1f}Z" fill="#c85aa8"/>'
                f'<path d="M{cx - w * 0.7:.1f} {cy - h:.1f} Q{cx - w * 0.3:.1f} {cy - h * 0.85:.1f} {cx - w * 0.15:.1f} {cy - h * 0.6:.1f}" '
                f'stroke="#f0d8ea" stroke-width="0.9" fill="none"/>'
                f'<path d="M{cx - 2:.1f} {cy + 1:.1f} h4 l-1 2 h-2Z" fill="#5a3a22"/>')
    parts += [goblet(24, 18, 15), goblet(39, 24, 13), goblet(9, 29, 12)]
    return _grid(x, y, s, "".join(parts))


def mimosa(x, y, s):
    """Silver wattle: a twig with feathery silver-green leaves and sprays
    of fluffy golden balls."""
    parts = [_stem("M6 46 Q20 30 40 8", "#7a6a4a", 1.6), _stem("M16 35 Q10 22 12 10", "#7a6a4a", 1.1),
             _stem("M26 26 Q36 28 44 24", "#7a6a4a", 1.1)]
    for x0, y0, a in ((10, 40, -170), (20, 30, -10), (30, 20, -170), (14, 24, -30)):
        rad = math.radians(a)
        for k in range(7):
            px, py = x0 + k * 1.6 * math.cos(rad), y0 + k * 1.6 * math.sin(rad)
            for side in (-1, 1):
                parts.append(f'<path d="M{px:.2f} {py:.2f} l{side * 1.3 + 0.6:.2f} {side * 2.6:.2f}" stroke="#8aa8a0" stroke-width="0.9"/>')
    balls = ((40, 8), (37, 11), (41, 13), (34, 8), (12, 10), (9, 13), (15, 13), (11, 17), (44, 24), (40, 27), (43, 29),
             (36, 23), (29, 14), (32, 16), (26, 31), (23, 35))
    for bx, by in balls:
        parts.append(f'<circle cx="{bx}" cy="{by}" r="2.9" fill="#f2c81e"/>'
                     f'<circle cx="{bx - 0.8}" cy="{by - 0.9}" r="1.1" fill="#fff0a0"/>')
    return _grid(x, y, s, "".join(parts))


def gentian(x, y, s):
    """A stemless gentian: one big deep-blue trumpet flower, almost without
    a stalk, over a small rosette of leaves."""
    parts = []
    for a in (-170, -150, -30, -10, 160, 20):
        parts.append(_leaf(24, 42, 14, 4, a, "#3f8a3a"))
    parts.append('<path d="M20 42 Q16 26 9 10 Q16 5 24 7 Q32 5 39 10 Q32 26 28 42Z" fill="#1e3aa8"/>'
                 '<path d="M9 10 Q12 4 17 5 Q20 3 24 7 Q28 3 31 5 Q36 4 39 10 Q32 13 24 12 Q16 13 9 10Z" fill="#2a52d0"/>'
                 '<path d="M14 10 Q24 17 34 10 Q24 12 14 10Z" fill="#0e1e6a"/>'
                 '<path d="M18 16 Q20 28 22 40 M30 16 Q28 28 26 40" stroke="#3a6ae8" stroke-width="0.9" fill="none"/>'
                 '<path d="M22 14 l-1 6 M26 14 l1 6" stroke="#7ab040" stroke-width="1"/>')
    return _grid(x, y, s, "".join(parts))


def tea_plant(x, y, s):
    """A tea shrub branch: glossy serrated leaves, the young tip of one bud
    and two leaves, and a small white flower with a golden heart."""
    parts = [_stem("M24 47 Q22 32 24 6", "#6a5030", 1.8), _stem("M23 34 Q14 28 8 24", "#6a5030", 1.3),
             _stem("M23 26 Q32 22 38 16", "#6a5030", 1.3)]
    for px, py, a, length in ((24, 42, -160, 14), (24, 38, -20, 14), (14, 29, -150, 11), (10, 26, -100, 10),
                              (30, 23, -30, 11), (35, 19, -80, 10), (23, 18, -150, 11), (24, 14, -30, 11)):
        parts.append(_leaf(px, py, length, 3.6, a, "#2f7a34", "#1e5022"))
    parts.append('<path d="M24 7 Q22 2 24 0 Q26 2 24 7Z" fill="#b8e07a"/>')
    parts.append(_leaf(24, 8, 7, 2.2, -130, "#8cc04a") + _leaf(24, 8, 7, 2.2, -50, "#8cc04a"))
    parts.append("".join(f'<circle cx="{9 + 3.2 * math.cos(math.radians(a)):.2f}" cy="{38 + 3.2 * math.sin(math.radians(a)):.2f}" r="3" fill="#ffffff"/>'
                         for a in range(0, 360, 72)))
    parts.append(_stem("M12 36 Q17 34 22 36", "#6a5030", 1) + '<circle cx="9" cy="38" r="2.2" fill="#f2c230"/>')
    return _grid(x, y, s, "".join(parts))


def vanilla_orchid(x, y, s):
    """Vanilla: a climbing vine with fleshy leaves, a pale greenish-yellow
    orchid flower with its rolled lip, and long green pods hanging down."""
    parts = [_stem("M10 47 Q6 30 16 20 Q26 10 22 2", "#5e9c34", 2)]
    for px, py, a in ((8, 36, -10), (10, 26, -160), (18, 18, -20), (22, 8, -150)):
        parts.append(_leaf(px, py, 11, 3.6, a, "#3f8a3a"))
    for i, (px, length) in enumerate(((30, 20), (33, 24), (36, 21), (39, 17))):
        parts.append(f'<path d="M{px} 22 Q{px + 1} {22 + length / 2} {px - 0.5} {22 + length}" stroke="{"#4a7a2a" if i % 2 else "#5e8a2e"}" '
                     f'stroke-width="2.2" fill="none" stroke-linecap="round"/>')
    parts.append(_stem("M16 20 Q26 18 36 21", "#5e9c34", 1.2))
    for a in (-150, -90, -30, 150, 30):
        parts.append(_leaf(30, 12, 10, 2.6, a, "#f0eab0", "#c8c080"))
    parts.append('<path d="M27 13 Q30 22 34 15 Q32 12 30 11Z" fill="#f6d86a" stroke="#c8a02a" stroke-width="0.5"/>')
    return _grid(x, y, s, "".join(parts))


def papyrus(x, y, s):
    """Papyrus: tall three-edged stalks, each crowned with a round
    spray of thread-fine rays."""
    parts = []
    heads = ((24, 10, 11), (12, 16, 8.5), (37, 15, 9))
    for hx, hy, r in heads:
        parts.append(_stem(f"M24 47 Q{(24 + hx) / 2} 30 {hx} {hy}", "#5e9c34", 1.6))
    for hx, hy, r in heads:
        for k in range(19):
            a = math.radians(-180 + k * 10)
            ex, ey = hx + r * math.cos(a), hy + r * 0.95 * math.sin(a) + r * 0.25
            parts.append(f'<path d="M{hx} {hy} Q{(hx + ex) / 2:.2f} {(hy + ey) / 2 - 1:.2f} {ex:.2f} {ey:.2f}" '
                         f'stroke="{"#7ab83e" if k % 2 else "#5e9c34"}" stroke-width="0.9" fill="none"/>'
                         f'<circle cx="{ex:.2f}" cy="{ey:.2f}" r="0.9" fill="#a8c85a"/>')
        parts.append(f'<path d="M{hx - 2} {hy + 1} L{hx} {hy - 1} L{hx + 2} {hy + 1}Z" fill="#4a7a2a"/>')
    parts.append('<path d="M16 47 Q24 42 32 47Z" fill="#4a7a2a"/>')
    return _grid(x, y, s, "".join(parts))


def feather_headdress(x, y, s):
    """A feather crown after the Aztec kind: a tall half-wheel of long
    green quetzal plumes over rings of short blue and red feathers, all
    rising from a curved band of gold plates set with turquoise."""
    plumes = []
    for i, a in enumerate(range(-66, 67, 11)):
        colour = ("#1f8a4a", "#2fb070", "#178068")[i % 3]
        length = 1 - 0.3 * (a / 66) ** 2
        plumes.append(f'<g transform="rotate({a} 24 38) translate(24 38) scale(1 {length:.3f}) translate(-24 -38)">'
                      f'<path d="M24 30 C21.4 22 21.6 10 24 2.4 C26.4 10 26.6 22 24 30Z" fill="{colour}" '
                      f'stroke="#0e3a22" stroke-width="0.7"/>'
                      f'<path d="M24 4 V28" stroke="#8ad8a0" stroke-width="0.5"/></g>')
    blue = "".join(f'<g transform="rotate({a} 24 38)"><path d="M24 31 C22 27 22.4 22.6 24 20.4 C25.6 22.6 26 27 24 31Z" '
                   f'fill="#2a8ad8" stroke="#0e3a6a" stroke-width="0.6"/></g>' for a in range(-64, 65, 16))
    red = "".join(f'<g transform="rotate({a} 24 38)"><path d="M24 33 C22.6 31 22.8 28.4 24 27 C25.2 28.4 25.4 31 24 33Z" '
                  f'fill="#d0342a" stroke="#5a0e0a" stroke-width="0.5"/></g>' for a in range(-60, 61, 12))
    gems = "".join(f'<circle cx="{24 + 15.6 * math.sin(math.radians(a)):.2f}" cy="{41.6 - 4.4 * math.cos(math.radians(a)):.2f}" '
                   f'r="1.5" fill="#3ac8c0" stroke="#0e4a48" stroke-width="0.6"/>' for a in range(-60, 61, 30))
    body = ("".join(plumes) + blue + red +
            '<path d="M5.4 37.6 C12 32.6 36 32.6 42.6 37.6 L42 44 C36 39.4 12 39.4 6 44Z" fill="#e8b83a" stroke="#6a4a08" '
            'stroke-width="1.1" stroke-linejoin="round"/>'
            '<path d="M7 38.4 C13 34.6 35 34.6 41 38.4" fill="none" stroke="#fff0a0" stroke-width="0.8"/>'
            + gems)
    return _grid(x, y, s, body)


def feather_mask(x, y, s):
    """A carnival eye mask of magenta silk edged in gold, with a plume of
    long white, pink and peacock feathers rising from one side, held on a
    gilt stick."""
    def plume(path, colour, vein):
        return (f'<path d="{path}" fill="{colour}" stroke="#3a1a2a" stroke-width="0.7"/>'
                f'<path d="{vein}" fill="none" stroke="#ffffff" stroke-width="0.6" opacity="0.7"/>')
    body = ('<path d="M33 30 L45 46" stroke="#6a4a08" stroke-width="2.6" stroke-linecap="round"/>'
            '<path d="M33 30 L45 46" stroke="#e8b83a" stroke-width="1.4" stroke-linecap="round"/>'
            + plume("M34 24 C30 16 28 8 30 1.6 C34 6 37 14 36.4 23Z", "#f8f0f4", "M35.4 23 C33 16 31.4 9 30.6 3")
            + plume("M35.6 23.6 C36 15 39 8 44 4 C44.4 10 41.6 18 37.4 24.4Z", "#f08ab8", "M36.6 23.6 C38 16 40.6 9.6 43.4 5.4")
            + plume("M36.6 25 C39.6 19 43 16 47 15.4 C46 20 42 24.6 37.4 26.4Z", "#2f9a6a", "M37.4 25.4 C40.4 21 43.4 18 46.2 16.4")
            + '<ellipse cx="43.6" cy="17.6" rx="2.2" ry="1.6" fill="#1a5ab8" stroke="#e8c040" stroke-width="0.6" '
            'transform="rotate(-30 43.6 17.6)"/>'
            + plume("M33 25 C27 20 23.6 14 24 8.6 C28.6 11 32 17 34.4 24Z", "#c8e0f8", "M33.4 24.4 C29 19 26 14 24.8 10")
            + '<path d="M3 27 C6 20 15 19 24 22.6 C33 19 42 20 45 27 C46 33 41 38 34 37 C29 36.4 26.6 33.4 24 33.4 '
            'C21.4 33.4 19 36.4 14 37 C7 38 2 33 3 27Z" fill="#c02a78" stroke="#e8b83a" stroke-width="1.6" stroke-linejoin="round"/>'
            '<path d="M3 27 C6 20 15 19 24 22.6 C33 19 42 20 45 27 C46 33 41 38 34 37 C29 36.4 26.6 33.4 24 33.4 '
            'C21.4 33.4 19 36.4 14 37 C7 38 2 33 3 27Z" fill="none" stroke="#3a0a20" stroke-width="0.6"/>'
            '<path d="M9 28.4 C11 25 16 24.6 19.6 27.4 C17 30.4 12 31 9 28.4Z" fill="#1a0a12" stroke="#e8b83a" stroke-width="0.9"/>'
            '<path d="M39 28.4 C37 25 32 24.6 28.4 27.4 C31 30.4 36 31 39 28.4Z" fill="#1a0a12" stroke="#e8b83a" stroke-width="0.9"/>'
            '<path d="M22 25.6 C23 27 25 27 26 25.6 M6 33 C8 34.6 11 34.6 13 33.6 M42 33 C40 34.6 37 34.6 35 33.6" '
            'fill="none" stroke="#f0c848" stroke-width="0.8"/>'
            + "".join(f'<circle cx="{px}" cy="{py}" r="0.8" fill="#f8f0ff"/>' for px, py in ((8, 24.6), (40, 24.6), (24, 30.6))))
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
    """A bronze helmet beaten from one sheet, in side view facing left: a
    closed bowl with an eye opening, a nose guard and a cheek guard in
    front and a flared neck guard behind, and rising from its crown a high
    comb like a fin, swept back and edged with embossed bosses."""
    gid, grad = _gradient("bronze", "#f2b868", "#8a5420", horizontal=True)
    cid, cgrad = _gradient("comb", "#d08640", "#5e3210")
    bosses = "".join(f'<circle cx="{bx}" cy="{by}" r="0.9" fill="#fff0c0" stroke="#6a3a10" stroke-width="0.4"/>'
                     for bx, by in ((17.6, 18.6), (19.4, 14.4), (21.6, 10.4), (24.4, 7), (28.4, 4.6)))
    body = (f'<path d="M15.4 22 C18 17 21 11 25 6.4 C27.6 3.6 30.6 2.2 33.6 2.4 C32 6 31.8 10 33 14 C34 17.6 36 20.4 38.6 23Z" '
            f'fill="url(#{cid})" stroke="#3a2008" stroke-width="1.2" stroke-linejoin="round"/>'
            + bosses +
            '<path d="M31.4 5 C29.6 9 29.4 15 30.6 21.6" fill="none" stroke="#4a2408" stroke-width="0.8"/>'
            '<path d="M22.4 9 C20.6 12 19 15.6 17.6 19" fill="none" stroke="#f0b070" stroke-width="0.9" stroke-linecap="round"/>'
            f'<path d="M10.6 31 C10.6 24 16.4 19.6 25 19.6 C34 19.6 40 24.6 40 32 C40 35.6 41 38.4 44 41.4 L36.4 42.6 '
            f'C34.6 40.6 33.6 38.6 32.4 38.4 C29 38.4 27 41 26.6 45 L15.6 45 L15.4 36.6 L12.6 36.6 L12.6 44.6 L9 44 '
            f'C8.4 40 8.8 34.6 10.6 31Z" fill="url(#{gid})" stroke="#3a2008" stroke-width="1.2" stroke-linejoin="round"/>'
            '<path d="M10.8 29.8 C13 29 16 28.8 19.6 29.4 C18.6 31.6 16.6 32.8 14 32.8 L12.6 32.8 L12.6 36.6 L15.4 36.6 '
            'L15.4 32.8" fill="#1e1208" stroke="#1e1208" stroke-width="0.6" stroke-linejoin="round"/>'
            '<path d="M15 22.4 C22 19.8 31 20 38.4 23.2" fill="none" stroke="#3a2008" stroke-width="1.6" stroke-linecap="round"/>'
            '<path d="M20 26.6 C26 25 33 25.6 39.4 28.4" fill="none" stroke="#6a3a10" stroke-width="1"/>'
            '<path d="M20 28.4 C26 26.8 33 27.4 39.6 30.2" fill="none" stroke="#ffd898" stroke-width="0.7"/>'
            '<path d="M33 38.4 C35 37 37 34 38 31" fill="none" stroke="#6a3a10" stroke-width="0.8"/>'
            '<path d="M13.4 26 C15.6 22.8 19.6 21.4 24 21.2" fill="none" stroke="#ffe6b8" stroke-width="1.3" stroke-linecap="round"/>')
    return _grid(x, y, s, body, f"<defs>{grad}{cgrad}</defs>")


def lacquer_box(x, y, s):
    """A sewing box of red-lacquered wood with its lid open: spools of
    thread and a pincushion stuck with pins inside, needles in the lid's
    lining, gold flower tendrils painted on the front."""
    gid, grad = _gradient("lacq", "#e4483a", "#8a1410")
    ink = 'stroke="#3a0705" stroke-width="1"'
    spools = "".join(
        f'<rect x="{sx - 2.6}" y="{sy}" width="5.2" height="1.4" rx="0.5" fill="#d8b070" stroke="#5a3410" stroke-width="0.6"/>'
        f'<rect x="{sx - 2}" y="{sy + 1.4}" width="4" height="6" fill="{colour}" stroke="#2a1a10" stroke-width="0.6"/>'
        f'<path d="M{sx - 2} {sy + 3} H{sx + 2} M{sx - 2} {sy + 5} H{sx + 2}" stroke="#ffffff" stroke-width="0.5" opacity="0.5"/>'
        for sx, sy, colour in ((12.4, 14.6, "#2f6fbf"), (18.6, 13, "#f0c030"), (24.8, 15.4, "#3f9f4a")))
    pins = "".join(f'<path d="M{px} {py} L{px + dx} {py + 2.6}" stroke="#8a9098" stroke-width="0.6"/>'
                   f'<circle cx="{px}" cy="{py}" r="0.9" fill="{c}"/>'
                   for px, py, dx, c in ((30, 14.6, 0.6, "#f0f0f0"), (33.4, 13.4, 0, "#f0c030"), (36.6, 14.8, -0.6, "#2f6fbf")))
    tendrils = ('<path d="M9 38 C9 32 14 30 16.6 32.6 C18.4 34.6 16.4 37 14.6 35.6 M39 38 C39 32 34 30 31.4 32.6 '
                'C29.6 34.6 31.6 37 33.4 35.6 M16.6 32.6 C19 30 22 32 24 30.6 C26 32 29 30 31.4 32.6" fill="none" '
                'stroke="#f0c040" stroke-width="0.9"/>')
    flowers = "".join(f'<circle cx="{fx + 1.1 * math.cos(math.radians(a)):.2f}" cy="{fy + 1.1 * math.sin(math.radians(a)):.2f}" '
                      f'r="0.9" fill="#f0c040"/>' for fx, fy in ((24, 35.4), (12, 28.4), (36, 28.4)) for a in range(0, 360, 72))
    body = (f'<path d="M8 19 L11 3 H37 L40 19Z" fill="#a81c16" {ink}/>'
            '<path d="M11.4 17 L13.4 5.6 H34.6 L36.6 17Z" fill="#f4e0c8" stroke="#8a5a3a" stroke-width="0.8"/>'
            '<path d="M15 8 L30 12 M15 10 L30 14.6 M16 12.6 L28 16" stroke="#7a8088" stroke-width="0.6"/>'
            '<path d="M18 8.6 C20 6 23 6 24 8" fill="none" stroke="#c83a6a" stroke-width="0.7"/>'
            f'<path d="M6 23 L8 19 H40 L42 23Z" fill="#4a0a06" {ink}/>'
            + spools +
            '<path d="M28.4 21.4 C28.4 15.4 39 15.4 39 21.4Z" fill="#2f7f6a" stroke="#123a30" stroke-width="0.8"/>'
            '<path d="M30.6 18 C31.6 16.8 33 16.4 34.4 16.6" stroke="#7ad0b4" stroke-width="0.8" fill="none"/>'
            + pins +
            f'<path d="M5 22 H43 V41 C43 42.4 42 43 40.6 43 H7.4 C6 43 5 42.4 5 41Z" fill="url(#{gid})" {ink}/>'
            '<path d="M5 25 H43" stroke="#6a0c08" stroke-width="0.8"/>'
            + tendrils + flowers +
            '<rect x="22" y="22.6" width="4" height="3.4" rx="0.6" fill="#f0c040" stroke="#6a4a08" stroke-width="0.6"/>'
            '<path d="M7 28 C7 34 7.6 38 9 40.6" stroke="#ff9a8a" stroke-width="1" fill="none" opacity="0.7"/>'
            '<path d="M6 43 V46 H10 V43 M38 43 V46 H42 V43" fill="#e0b030" stroke="#6a4a08" stroke-width="0.8"/>')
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
    """A rough standing stone with a slanting top, carved with a
    red-painted serpent whose body, filled with runes, winds round its
    face, and a knot of interlaced bands in the middle."""
    gid, grad = _gradient("rune", "#b8b4aa", "#6a665e", horizontal=True)
    knot = "M20 34 C30 30 30 22 24 19 C18 22 18 30 28 34 M19 26 C22 23 26 23 29 26"
    band = "M14 42 C11 30 12 18 19 11 C24 7 31 8 34 13 C38 20 37 32 33 42"
    runes = ("M15.4 34 V28 M15.4 30 L17.4 28.6 M14.4 23 L16.8 21.4 L15 19 M19 14.6 L20.6 12 L21.6 14.6 M25.6 10.6 V14 "
             "M25.6 12 L27.4 10.6 M31.4 13 L31 16.6 L33 15 M33.8 22 H36 M35 21 V25 M35.2 30 L33.6 33 L35.6 34.4")
    body = (f'<path d="M6 46 C14 44 34 44 42 46" stroke="#3f6a2a" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M10 46 L7 34 L8 20 L10 10 L15 3 L22 2 L30 5.6 L37 10.6 L41 19 L40.6 30 L38 46Z" fill="url(#{gid})" '
            f'stroke="#3a3834" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="M10 10 L15 13 M37 10.6 L33 13 M40.6 30 L37 29 M8 22 L11 24" stroke="#5a5650" stroke-width="0.8"/>'
            f'<path d="{band}" stroke="#b8342a" stroke-width="5" fill="none" opacity="0.9"/>'
            f'<path d="{band}" stroke="#3a3834" stroke-width="0.7" fill="none"/>'
            f'<path d="M13.2 42 C13 44 15.6 44.6 16 42.6" fill="#b8342a" stroke="#3a3834" stroke-width="0.6"/>'
            f'<path d="{runes}" stroke="#1e1c1a" stroke-width="1.1" fill="none" stroke-linecap="round"/>'
            f'<path d="{knot}" stroke="#3a3834" stroke-width="2.6" fill="none"/>'
            f'<path d="{knot}" stroke="#d86a40" stroke-width="1.3" fill="none"/>'
            f'<path d="M14 10 L20 6.6 M12 18 L13.6 14" stroke="#e0ddd4" stroke-width="1.1" fill="none" opacity="0.7"/>')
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
    """A silver concert flute held slantwise, blown from the side: a long
    thin tube with a crowned head joint, the raised lip plate with its oval
    mouth hole, and the keys of the body and foot joint as round cups
    standing on the tube, joined by the long rod that carries them, with
    the trill levers and the foot joint's roller below."""
    gid, grad = _gradient("silver", "#ffffff", "#767e88")
    ink = "#30363e"
    cups = (20.6, 25.6, 30.6, 38, 43, 48, 55)
    keys = "".join(f'<ellipse cx="{kx}" cy="-1.8" rx="2.5" ry="2.9" fill="#aab2bc" stroke="{ink}" stroke-width="0.9"/>'
                   f'<ellipse cx="{kx}" cy="-1.8" rx="1.3" ry="1.6" fill="#e8ecf0"/>'
                   f'<circle cx="{kx - 0.8}" cy="-2.9" r="0.6" fill="#ffffff"/>' for kx in cups)
    posts = "".join(f'<path d="M{px} -5 V-2.4" stroke="{ink}" stroke-width="1"/>' for px in (18, 34.3, 51.5))
    levers = ('<path d="M32.6 2.6 C34.6 5 37.4 5.2 39.4 4.2 M44.6 2.6 C46 4.6 48 4.8 49.6 4" fill="none" stroke="#eef2f6" '
              'stroke-width="1.9" stroke-linecap="round"/>'
              f'<path d="M32.6 2.6 C34.6 5 37.4 5.2 39.4 4.2 M44.6 2.6 C46 4.6 48 4.8 49.6 4" fill="none" stroke="{ink}" '
              'stroke-width="0.6" stroke-linecap="round"/>'
              f'<rect x="56.6" y="1.8" width="4.4" height="2.4" rx="1.1" fill="#eef2f6" stroke="{ink}" stroke-width="0.7"/>')
    body = (f'<g transform="translate(24 24) rotate(-34) translate(-31 0)">'
            f'<path d="M17 -5.1 H58" stroke="{ink}" stroke-width="1.4"/>'
            f'<rect x="1.6" y="-2.5" width="60" height="5" rx="1.8" fill="url(#{gid})" stroke="{ink}" stroke-width="0.9"/>'
            f'<path d="M3.4 -0.9 H60.4" stroke="#ffffff" stroke-width="0.9" opacity="0.9"/>'
            f'<rect x="0" y="-3.1" width="3.4" height="6.2" rx="1.2" fill="#d8dde3" stroke="{ink}" stroke-width="0.8"/>'
            f'<rect x="15" y="-3" width="2" height="6" fill="#c8ced6" stroke="{ink}" stroke-width="0.6"/>'
            f'<rect x="51.6" y="-3" width="2" height="6" fill="#c8ced6" stroke="{ink}" stroke-width="0.6"/>'
            f'<path d="M3.8 -1.6 C3.8 -8 14.2 -8 14.2 -1.6 C14.2 1 3.8 1 3.8 -1.6Z" fill="#f4f6f8" stroke="{ink}" stroke-width="0.9"/>'
            f'<ellipse cx="9" cy="-3.5" rx="2.7" ry="1.5" fill="#1a1e24"/>'
            f'{posts}{keys}{levers}</g>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def pedal_harp(x, y, s):
    """A concert pedal harp: a tall fluted golden column with a carved
    capital, a curved neck, a slanting soundbox whose pale soundboard
    carries the strings (the red ones mark each C), and the base with its
    row of pedals."""
    gold, rim = "#e0ac3a", "#5a3a08"
    strings = []
    for i in range(13):
        sx = 14.4 + i * 1.8
        top = 6.4 + 2.2 * math.sin((sx - 10) / 31 * math.pi) - (sx - 10) * 0.04
        bottom = 41 - (sx - 15) * 1.36
        colour = "#c8281e" if i % 7 == 0 else "#f4ecd8"
        strings.append(f'<path d="M{sx:.2f} {top:.2f} V{bottom:.2f}" stroke="{colour}" stroke-width="0.7"/>')
    pedals = "".join(f'<path d="M{px} 43 l-1.8 3" stroke="#2a1a06" stroke-width="1.7" stroke-linecap="round"/>'
                     for px in (10, 13, 16, 19, 24, 27, 30))
    body = (pedals +
            f'<path d="M6.4 40 H33 C34 40 34.4 41 34 42 L33.4 44.4 H7.6 L6.4 42Z" fill="{gold}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M15.6 41 L37.4 9.6 C39 8 41.6 8.6 42 10.6 L24.4 41Z" fill="#b8742a" stroke="{rim}" stroke-width="1"/>'
            '<path d="M17.6 40.4 L38.4 10.6" stroke="#f0d8a8" stroke-width="1.8"/>'
            + "".join(strings) +
            f'<path d="M10 7.6 C15 2.6 20 7.4 25 7.6 C31 7.8 34 3.4 38.6 4.4 C41.6 5 43 7.4 42.4 10.4 C40 8.4 37 9 34.6 10 '
            f'C30 11.6 25 11.6 20 10.4 C16 9.4 13 10.4 11.4 11.6Z" fill="{gold}" stroke="{rim}" stroke-width="1"/>'
            f'<rect x="8.2" y="10" width="4.6" height="30.4" rx="1" fill="{gold}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M9.8 12 V38.6 M11.4 12 V38.6" stroke="#a87a1a" stroke-width="0.6"/>'
            f'<path d="M6.6 10.4 C6 7 7.6 4 10.4 3.6 C13.2 4 14.6 7 14 10.4Z" fill="{gold}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M8 7.6 C9 6 11.6 6 12.6 7.6" fill="none" stroke="#a87a1a" stroke-width="0.8"/>'
            f'<rect x="7.2" y="37.6" width="6.2" height="3" rx="0.8" fill="{gold}" stroke="{rim}" stroke-width="0.9"/>')
    return _grid(x, y, s, body)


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
    """Snow goggles carved from bone, seen from the front: one curved shield
    over both eyes with a notch for the nose, a carved hollow round each of
    the two narrow slits, and the sinew cord that ties it on running round
    behind the head."""
    gid, grad = _gradient("bone", "#fbf4e0", "#c8b48a")
    body = ('<path d="M4.6 22.6 C4 10 44 10 43.4 22.6" fill="none" stroke="#3a2414" stroke-width="2.6" stroke-linecap="round"/>'
            '<path d="M4.6 22.6 C4 10 44 10 43.4 22.6" fill="none" stroke="#9a6a3e" stroke-width="1.3" stroke-linecap="round"/>'
            f'<path d="M2.6 21.6 Q24 14.6 45.4 21.6 L44.6 29.6 Q38 35.4 29.8 32.4 Q27.4 28.2 24 28.2 Q20.6 28.2 18.2 32.4 '
            f'Q10 35.4 3.4 29.6Z" fill="url(#{gid})" stroke="#5a4a2e" stroke-width="1.2" stroke-linejoin="round"/>'
            '<ellipse cx="14" cy="25.2" rx="7.6" ry="3.6" fill="#d8c8a0"/>'
            '<ellipse cx="34" cy="25.2" rx="7.6" ry="3.6" fill="#d8c8a0"/>'
            '<path d="M8.4 25.2 Q14 24 19.6 25.2 M28.4 25.2 Q34 24 39.6 25.2" stroke="#120c08" stroke-width="2" '
            'stroke-linecap="round" fill="none"/>'
            '<path d="M6 20.4 Q24 15.6 42 20.4" fill="none" stroke="#fffaf0" stroke-width="1" stroke-linecap="round"/>'
            '<circle cx="3.8" cy="24.4" r="1.1" fill="#6a4a2a"/><circle cx="44.2" cy="24.4" r="1.1" fill="#6a4a2a"/>')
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
    """A Thor's-hammer pendant as it was worn: a leather cord hanging in a
    V from the neck, and on it, head down, a small silver hammer with
    flaring, pointed arms and a ring at the end of its short handle."""
    gid, grad = _gradient("silv", "#ffffff", "#8a9098", horizontal=True)
    cord = "M4 2 C8 8 16 12 22.6 14.6 M44 2 C40 8 32 12 25.4 14.6"
    body = (f'<path d="{cord}" stroke="#3a1e0c" stroke-width="3" fill="none" stroke-linecap="round"/>'
            f'<path d="{cord}" stroke="#a8703a" stroke-width="1.6" fill="none" stroke-linecap="round"/>'
            '<circle cx="14" cy="10.6" r="1.8" fill="#c8a040" stroke="#5a3a0a" stroke-width="0.7"/>'
            '<circle cx="34" cy="10.6" r="1.8" fill="#c8a040" stroke="#5a3a0a" stroke-width="0.7"/>'
            '<circle cx="24" cy="16" r="2.8" fill="none" stroke="#3a4048" stroke-width="2.6"/>'
            '<circle cx="24" cy="16" r="2.8" fill="none" stroke="#e0e4e8" stroke-width="1.2"/>'
            f'<rect x="21.2" y="18.4" width="5.6" height="9" rx="1" fill="url(#{gid})" stroke="#3a4048" stroke-width="1.1"/>'
            '<path d="M21.6 21 L26.4 22.4 M21.6 23.6 L26.4 25" stroke="#6a7078" stroke-width="0.8"/>'
            f'<path d="M14 27 H34 C34.6 32 37.6 36.4 42 38.6 C38.6 39.6 36.2 41.6 34.6 45 C30 43 18 43 13.4 45 '
            f'C11.8 41.6 9.4 39.6 6 38.6 C10.4 36.4 13.4 32 14 27Z" fill="url(#{gid})" stroke="#3a4048" stroke-width="1.2" '
            'stroke-linejoin="round"/>'
            '<path d="M16.6 30 H31.4 C32 33.6 34 36.6 36.6 38.4 C34 39.4 32.6 40.6 31.6 42 C27 40.8 21 40.8 16.4 42 '
            'C15.4 40.6 14 39.4 11.4 38.4 C14 36.6 16 33.6 16.6 30Z" fill="none" stroke="#6a7078" stroke-width="0.8"/>'
            '<circle cx="24" cy="35.6" r="2.4" fill="none" stroke="#4a5058" stroke-width="0.9"/>'
            + "".join(f'<circle cx="{px}" cy="{py}" r="0.7" fill="#4a5058"/>'
                      for px, py in ((19, 33), (29, 33), (17.6, 38), (30.4, 38), (24, 31.4)))
            + '<path d="M15.4 29 C15 31.6 13.6 34 12 36" stroke="#ffffff" stroke-width="1" fill="none" opacity="0.9"/>')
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
    """An admiral's three-cornered hat seen from the front: a black felt
    crown, the brim turned up into three points (one to the front, one to
    each side), gold braid along the edges, a cockade and one small hole."""
    body = ('<path d="M13 24 C12 12 17 7 24 7 C31 7 36 12 35 24Z" fill="#2a2a34" stroke="#101014" stroke-width="1"/>'
            '<path d="M2 16 C10 22 18 22 24 20 C30 22 38 22 46 16 C44 24 36 30 26 36 C25 36.6 23 36.6 22 36 C12 30 4 24 2 16Z" '
            'fill="#3a3a46" stroke="#d9b030" stroke-width="2.4" stroke-linejoin="round"/>'
            '<path d="M6 21 C12 26 18 30 24 34 C30 30 36 26 42 21" fill="none" stroke="#22222a" stroke-width="1.1"/>'
            '<circle cx="30" cy="12" r="1.5" fill="#a8a090" stroke="#101014" stroke-width="0.6"/>'
            '<circle cx="15" cy="22.6" r="2.6" fill="#1a1a22" stroke="#d9b030" stroke-width="0.9"/>')
    return _grid(x, y, s, f'<g transform="translate(0 4)">{body}</g>')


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
    body = (f'<path d="{path}" stroke="#4a2e08" stroke-width="6.6" fill="none" stroke-linecap="round"/>'
            f'<path d="{path}" stroke="url(#{gid})" stroke-width="4.8" fill="none" stroke-linecap="round"/>'
            f'<path d="M9 38 L12 37 M13 29 L15 31.5 M22 20 L25 21" stroke="#4a2e08" stroke-width="1.2"/>'
            f'<circle cx="35" cy="8" r="8.5" fill="url(#{gid})" stroke="#4a2e08" stroke-width="1.2"/>'
            f'<circle cx="35" cy="8" r="5" fill="none" stroke="#8a5a1a" stroke-width="0.9"/>'
            f'<circle cx="35" cy="8" r="2" fill="#8a5a1a"/>'
            + "".join(f'<circle cx="{35 + 7 * math.cos(math.radians(a)):.2f}" cy="{8 + 7 * math.sin(math.radians(a)):.2f}" '
                      f'r="0.8" fill="#6a4410"/>' for a in range(0, 360, 45))
            + f'<rect x="7" y="44" width="6" height="3" rx="1" fill="#8a5a1a" stroke="#4a2e08" stroke-width="0.8"/>')
    return _grid(x, y, s, f'<g transform="translate(3.8 4.6) scale(0.84)">{body}</g>', f"<defs>{grad}</defs>")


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


# --- plants, fish and pictures of the catalogue that no icon set shows well -------
# Same 48 x 48 grid as the objects above.

def picture_frame(x, y, s, canvas="#f3ead2"):
    """The back of a gilt picture frame: its canvas; `picture_frame_rim`
    draws the frame over whatever the caller paints on the canvas."""
    return _grid(x, y, s, f'<rect x="7" y="5" width="34" height="38" fill="{canvas}"/>')


def picture_frame_rim(x, y, s):
    gid, grad = _gradient("frame", "#f4d27a", "#a8742a")
    body = (f'<path d="M3 1 H45 V47 H3Z M8 6 V42 H40 V6Z" fill="url(#{gid})" fill-rule="evenodd" '
            f'stroke="#6a4412" stroke-width="1"/>'
            f'<path d="M5.5 3.5 H42.5 V44.5 H5.5Z" fill="none" stroke="#fff1c0" stroke-width="0.8" opacity="0.7"/>'
            f'<path d="M8 6 V42 H40 V6Z" fill="none" stroke="#6a4412" stroke-width="1"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def _leaflets(x0, y0, x1, y1, bend, count, length, width, colour, tip_colour=None, tip_count=0):
    """Leaflets in pairs along a bowed stalk from (x0, y0) to (x1, y1),
    shrinking towards the tip; the last `tip_count` pairs in `tip_colour`."""
    mx, my = (x0 + x1) / 2 + bend, (y0 + y1) / 2
    out = [f'<path d="M{x0} {y0} Q{mx:.1f} {my:.1f} {x1} {y1}" fill="none" stroke="#3a5a1a" stroke-width="1.1"/>']
    for i in range(count):
        t = 0.12 + 0.85 * i / count
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1
        dx = 2 * (1 - t) * (mx - x0) + 2 * t * (x1 - mx)
        dy = 2 * (1 - t) * (my - y0) + 2 * t * (y1 - my)
        angle = math.degrees(math.atan2(dy, dx))
        size = length * (1 - 0.7 * t)
        fill = tip_colour if tip_colour and i >= count - tip_count else colour
        for side in (-1, 1):
            out.append(f'<ellipse cx="0" cy="{side * size / 2:.2f}" rx="{width * (1 - 0.5 * t):.2f}" '
                       f'ry="{size / 2:.2f}" fill="{fill}" stroke="#2a4a12" stroke-width="0.5" '
                       f'transform="translate({px:.2f} {py:.2f}) rotate({angle + side * 18:.1f})"/>')
    return "".join(out)


def royal_fern(x, y, s):
    """Royal fern: upright fronds whose tips carry brown clusters of spores."""
    body = (_leaflets(24, 45, 12, 6, -3, 9, 9, 2.2, "#7ab848", "#a8642a", 3)
            + _leaflets(24, 45, 36, 6, 3, 9, 9, 2.2, "#7ab848", "#a8642a", 3)
            + _leaflets(24, 45, 24, 2, 0, 10, 10, 2.3, "#86c452", "#b8702e", 3))
    return _grid(x, y, s, body)


def tree_fern(x, y, s):
    """A trunkless tree fern: a brown creeping rhizome along the ground from
    which a few very large, long pinnate fronds arch up and out."""
    def frond(x0, y0, cx, cy, x1, y1, n, size, colour):
        out = f'<path d="M{x0} {y0} Q{cx} {cy} {x1} {y1}" fill="none" stroke="#3a5a1a" stroke-width="1.1"/>'
        for i in range(1, n + 1):
            f = i / (n + 1)
            px = (1 - f) ** 2 * x0 + 2 * (1 - f) * f * cx + f * f * x1
            py = (1 - f) ** 2 * y0 + 2 * (1 - f) * f * cy + f * f * y1
            tx = 2 * (1 - f) * (cx - x0) + 2 * f * (x1 - cx)
            ty = 2 * (1 - f) * (cy - y0) + 2 * f * (y1 - cy)
            ang = math.degrees(math.atan2(ty, tx))
            length = size * (1 - 0.55 * f)
            for side in (-1, 1):
                a = math.radians(ang + side * 60)
                ex, ey = px + length * math.cos(a), py + length * math.sin(a)
                out += (f'<path d="M{px:.1f} {py:.1f} L{ex:.1f} {ey:.1f}" stroke="{colour}" stroke-width="{1.9 * (1 - 0.4 * f):.2f}" '
                        'stroke-linecap="round"/>')
        return out
    body = ('<path d="M6 44 C14 41 22 43 30 41 C36 40 40 42 44 41" fill="none" stroke="#3a2210" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M6 44 C14 41 22 43 30 41 C36 40 40 42 44 41" fill="none" stroke="#8a5a30" stroke-width="2.4" stroke-linecap="round"/>'
            + frond(14, 42, 4, 20, 3, 6, 9, 7, "#3a8a3a")
            + frond(20, 42, 26, 12, 40, 5, 9, 7, "#2f7a34")
            + frond(32, 41, 46, 30, 46, 18, 7, 6, "#3a8a3a")
            + frond(24, 42, 16, 20, 18, 4, 8, 6, "#4a9a44"))
    return _grid(x, y, s, body)


def hart_tongue_fern(x, y, s):
    """Hart's tongue fern: a tuft of undivided, strap-shaped glossy leaves."""
    leaves = []
    for angle, scale in ((-44, 0.78), (-26, 0.92), (-9, 1.0), (9, 1.0), (26, 0.92), (44, 0.78)):
        leaves.append(f'<g transform="rotate({angle} 24 44) translate(24 44) scale({scale}) translate(-24 -44)">'
                      f'<path d="M24 44 C19 34 18 14 21.5 6 Q24 2 26.5 6 C30 14 29 34 24 44Z" '
                      f'fill="#4aa03a" stroke="#24601a" stroke-width="0.9"/>'
                      f'<path d="M24 42 V9" stroke="#2f7a22" stroke-width="0.8"/>'
                      f'<path d="M22.5 30 L21.6 26 M25.5 30 L26.4 26 M22.5 22 L21.8 18 M25.5 22 L26.2 18" '
                      f'stroke="#8a5a22" stroke-width="0.9"/></g>')
    return _grid(x, y, s, "".join(leaves))


def maidenhair_fern(x, y, s):
    """Maidenhair fern: black, hair-thin wiry stalks rising from a small
    clump and arching over, with small fan-shaped leaflets hanging from
    them on short stalks, their scalloped edges down, spaced apart so the
    fern looks airy and the black stalks show between them."""
    fronds = (((20.6, 44), (17, 22), (10, 6), (2.6, 17)), ((23.6, 44), (23, 20), (27, 2), (36, 4.6)),
              ((27, 44), (31, 24), (41, 8), (45.6, 20)), ((19, 44), (14, 37), (8, 27), (4.2, 33.6)),
              ((29, 44), (34, 38), (40, 30), (43.8, 35)))
    stalks, leaves = [], []
    for p0, p1, p2, p3 in fronds:
        stalks.append(f"M{p0[0]} {p0[1]} C{p1[0]} {p1[1]} {p2[0]} {p2[1]} {p3[0]} {p3[1]}")
        # The leaflets hang down from the arch, leaning a little outwards.
        ox, oy = (0.35 if p3[0] > p0[0] else -0.35), 1.0
        turn = math.degrees(math.atan2(oy, ox)) + 90
        count = 5 if p3[1] < 25 else 3
        for k in range(count):
            cx, cy = _on_cubic(p0, p1, p2, p3, 0.34 + 0.66 * k / (count - 1))
            lx, ly = cx + 1.6 * ox, cy + 1.6 * oy
            size = 1.05 - 0.2 * k / count
            stalks.append(f"M{cx:.2f} {cy:.2f} L{lx:.2f} {ly:.2f}")
            leaves.append(f'<g transform="translate({lx:.2f} {ly:.2f}) rotate({turn:.0f}) scale({size:.2f})">'
                          '<path d="M0 0.4 L-3.1 -2.9 Q-2.9 -4.7 -1.6 -4.6 Q-0.8 -5.6 0 -4.7 Q0.8 -5.6 1.6 -4.6 Q2.9 -4.7 3.1 -2.9Z" '
                          'fill="#9cd45c" stroke="#3a6a1a" stroke-width="0.55" stroke-linejoin="round"/>'
                          '<path d="M0 -0.4 V-3.9 M-0.3 -0.8 L-1.7 -3.6 M0.3 -0.8 L1.7 -3.6" stroke="#6aa83a" stroke-width="0.35"/></g>')
    out = ([f'<path d="{" ".join(stalks)}" fill="none" stroke="#1a1210" stroke-width="0.7" stroke-linecap="round"/>'] + leaves +
           ['<path d="M17.6 45.4 C18.6 43.2 29.4 43.2 30.4 45.4Z" fill="#5a4428" stroke="#2a1e10" stroke-width="0.6"/>'])
    return _grid(x, y, s, "".join(out))


def dog_rose(x, y, s):
    """A wild dog rose: five pale pink petals round a yellow heart, with
    leaves and two red hips."""
    petals = "".join(f'<ellipse cx="20" cy="10" rx="7.5" ry="8.5" fill="#f8c4d4" stroke="#c46a8a" stroke-width="0.8" '
                     f'transform="rotate({a} 20 19)"/>' for a in range(0, 360, 72))
    body = (f'<path d="M30 28 Q36 36 40 46" stroke="#5a3a1a" stroke-width="1.6" fill="none"/>'
            f'<ellipse cx="35" cy="36" rx="4" ry="2.2" fill="#4a8a2a" transform="rotate(-35 35 36)"/>'
            f'<ellipse cx="42" cy="30" rx="3.4" ry="5" fill="#e03020" stroke="#8a1a10" stroke-width="0.8"/>'
            f'<ellipse cx="44" cy="41" rx="3" ry="4.4" fill="#e03020" stroke="#8a1a10" stroke-width="0.8"/>'
            f'<path d="M39 34 Q41 32 42 34.6 M41 44.6 Q43 43 44 45.4" stroke="#5a3a1a" stroke-width="0.9" fill="none"/>'
            f'<ellipse cx="10" cy="38" rx="6" ry="3.2" fill="#4a8a2a" stroke="#24501a" stroke-width="0.6" transform="rotate(30 10 38)"/>'
            f'{petals}<circle cx="20" cy="19" r="4" fill="#f2c21a" stroke="#b8860b" stroke-width="0.7"/>'
            f'<circle cx="20" cy="19" r="1.6" fill="#c8a020"/>')
    return _grid(x, y, s, body)


def climbing_rose(x, y, s):
    """A climbing rose covering a garden arch with small red flowers."""
    roses = [(7, 40), (8, 30), (10, 20), (15, 11), (24, 7), (33, 11), (38, 20), (40, 30), (41, 40), (5, 24), (43, 25)]
    leaves = [(9, 35), (7, 16), (19, 7), (29, 7), (41, 15), (41, 35), (12, 25), (36, 25)]
    body = ('<path d="M8 47 V22 Q8 6 24 6 Q40 6 40 22 V47" fill="none" stroke="#7a5230" stroke-width="2.4"/>'
            + "".join(f'<ellipse cx="{lx}" cy="{ly}" rx="3.6" ry="2" fill="#3f8a2a" stroke="#1f5012" stroke-width="0.5" '
                      f'transform="rotate({(lx * 37) % 180} {lx} {ly})"/>' for lx, ly in leaves)
            + "".join(f'<circle cx="{rx}" cy="{ry}" r="3.3" fill="#d8263a" stroke="#7a0e1a" stroke-width="0.7"/>'
                      f'<path d="M{rx - 1.4} {ry} a1.4 1.4 0 1 1 1.4 1.4" fill="none" stroke="#7a0e1a" stroke-width="0.6"/>'
                      for rx, ry in roses))
    return _grid(x, y, s, body)


def rosemary(x, y, s):
    """Three cut sprigs of rosemary fanned out: woody brown stems set with
    narrow needle leaves, dark green above with a pale underside, light
    green at the growing tips, and small pale blue two-lipped flowers in
    the leaf axils; no berries, so it does not read as juniper."""
    out = []
    sprigs = [(22, 45, 8, 6, -4), (24, 45, 26, 2, 2), (26, 45, 41, 7, 4)]
    for x0, y0, x1, y1, bend in sprigs:
        mx, my = (x0 + x1) / 2 + bend, (y0 + y1) / 2
        out.append(f'<path d="M{x0} {y0} Q{mx} {my} {x1} {y1}" fill="none" stroke="#3a2410" stroke-width="2.6" stroke-linecap="round"/>'
                   f'<path d="M{x0} {y0} Q{mx} {my} {x1} {y1}" fill="none" stroke="#8a6a3a" stroke-width="1.4" stroke-linecap="round"/>')
        for i in range(11):
            t = 0.3 + 0.7 * i / 11
            px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
            py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1
            dx, dy = 2 * (1 - t) * (mx - x0) + 2 * t * (x1 - mx), 2 * (1 - t) * (my - y0) + 2 * t * (y1 - my)
            angle = math.degrees(math.atan2(dy, dx))
            leaf = "#8ab85a" if i > 8 else "#2f5a3a"
            for side in (-1, 1):
                a = math.radians(angle + side * 34)
                ex, ey = px + 5.2 * math.cos(a), py + 5.2 * math.sin(a)
                out.append(f'<path d="M{px:.1f} {py:.1f} L{ex:.1f} {ey:.1f}" stroke="{leaf}" stroke-width="1.7" stroke-linecap="round"/>'
                           f'<path d="M{px:.1f} {py:.1f} L{px + 3.6 * math.cos(a):.1f} {py + 3.6 * math.sin(a):.1f}" '
                           f'stroke="#c8d8c0" stroke-width="0.5" stroke-linecap="round"/>')
    for fx, fy in ((14, 21), (19, 27.6), (27.6, 18), (32, 27), (36, 19)):
        out.append(f'<path d="M{fx} {fy} c-2.6 -1 -3 -3.6 -1 -4 c1 0 1.4 1.4 1 4 c0.6 -2.4 2.4 -3.4 3.4 -2.4 c0.6 1 -0.6 2.4 -3.4 2.4Z" '
                   f'fill="#a8c0f0" stroke="#4a5aa8" stroke-width="0.6"/>')
    return _grid(x, y, s, "".join(out))


def golden_barrel_cactus(x, y, s):
    """A golden barrel cactus: a green, ribbed ball covered in yellow spines,
    in a clay pot."""
    gid = new_id("barrel")
    defs = (f'<defs><radialGradient id="{gid}" cx="0.4" cy="0.35" r="0.7">'
            f'<stop offset="0" stop-color="#7ac25a"/><stop offset="1" stop-color="#2f6a2a"/></radialGradient></defs>')
    ribs = "".join(f'<path d="M24 9 Q{24 + k * 5.2:.1f} 24 24 37" fill="none" stroke="#24501f" stroke-width="0.7"/>'
                   for k in (-3, -2, -1, 0, 1, 2, 3))
    spines = []
    for k in (-3, -2, -1, 0, 1, 2, 3):
        for t in (0.2, 0.4, 0.6, 0.8):
            px = 24 + k * 5.2 * 2 * t * (1 - t) * 2
            py = 9 + 28 * t
            spines.append(f'<path d="M{px - 1.8:.1f} {py - 1.2:.1f} L{px + 1.8:.1f} {py + 1.2:.1f} '
                          f'M{px + 1.8:.1f} {py - 1.2:.1f} L{px - 1.8:.1f} {py + 1.2:.1f} M{px:.1f} {py - 2:.1f} V{py + 2:.1f}" '
                          f'stroke="#f2c21a" stroke-width="0.7"/>')
    body = (f'<path d="M12 36 H36 L33 46 H15Z" fill="#c0683a" stroke="#7a3a1a" stroke-width="1"/>'
            f'<rect x="10.5" y="34" width="27" height="4" rx="1" fill="#d07848" stroke="#7a3a1a" stroke-width="1"/>'
            f'<ellipse cx="24" cy="23" rx="17" ry="14.5" fill="url(#{gid})" stroke="#1f4a1a" stroke-width="1"/>'
            f'{ribs}{"".join(spines)}<ellipse cx="24" cy="9.5" rx="5" ry="2.2" fill="#f4dc7a"/>')
    return _grid(x, y, s, body, defs)


def prickly_pear(x, y, s):
    """A prickly pear: flat oval pads growing from each other, dotted with
    spines, red fruits on the top pads."""
    pads = [(24, 36, 9, 11, 0), (15, 20, 7, 9, -25), (33, 19, 7, 9, 25), (24, 8, 5, 6.5, 0)]
    out = []
    for cx, cy, rx, ry, rot in pads:
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#5aa04a" stroke="#24501f" stroke-width="1" '
                   f'transform="rotate({rot} {cx} {cy})"/>')
        for dx, dy in ((-0.45, -0.4), (0.4, -0.3), (0, 0.05), (-0.4, 0.45), (0.45, 0.45)):
            out.append(f'<circle cx="{cx + dx * rx:.1f}" cy="{cy + dy * ry:.1f}" r="0.8" fill="#f0e8a0" '
                       f'transform="rotate({rot} {cx} {cy})"/>')
    for fx, fy, rot in ((10, 10, -30), (38, 9, 30), (19, 3.5, -10)):
        out.append(f'<ellipse cx="{fx}" cy="{fy}" rx="2.6" ry="3.6" fill="#c02a5a" stroke="#6a1030" stroke-width="0.8" '
                   f'transform="rotate({rot} {fx} {fy})"/>')
    return _grid(x, y, s, "".join(out))


def lady_slipper_orchid(x, y, s):
    """A lady's slipper orchid: a yellow pouch under twisted maroon petals
    and an upright sepal, on a leafy stem."""
    body = ('<path d="M24 46 V30" stroke="#3f7a2a" stroke-width="1.6"/>'
            '<path d="M24 44 C14 42 8 36 6 30 C14 32 20 36 24 44Z" fill="#4a8a2a" stroke="#24501a" stroke-width="0.8"/>'
            '<path d="M24 40 C32 38 38 32 41 26 C33 29 27 33 24 40Z" fill="#4a8a2a" stroke="#24501a" stroke-width="0.8"/>'
            '<path d="M24 16 C18 10 18 3 24 1 C30 3 30 10 24 16Z" fill="#7a2a2a" stroke="#3a1010" stroke-width="0.8"/>'
            '<path d="M21 17 C14 16 10 20 6 28 C8 24 11 24 9 30 C14 24 16 22 21 20Z" fill="#7a2a2a" stroke="#3a1010" stroke-width="0.8"/>'
            '<path d="M27 17 C34 16 38 20 42 28 C40 24 37 24 39 30 C34 24 32 22 27 20Z" fill="#7a2a2a" stroke="#3a1010" stroke-width="0.8"/>'
            '<path d="M17 21 C16 30 19 35 24 35 C29 35 32 30 31 21 C28 19 20 19 17 21Z" fill="#f6d21a" stroke="#a8820a" stroke-width="1"/>'
            '<path d="M19 23 Q24 21 29 23" fill="none" stroke="#c89a10" stroke-width="0.8"/>'
            '<ellipse cx="24" cy="18.5" rx="3" ry="2" fill="#e8d070" stroke="#8a6a10" stroke-width="0.6"/>')
    return _grid(x, y, s, body)


def hatchetfish(x, y, s):
    """A deep-sea hatchetfish: a silver, deep-bellied body shaped like a
    hatchet blade, huge upturned eyes and a row of blue lights."""
    gid, grad = _gradient("hatchet", "#eef2f6", "#8a98a8")
    outline = "M7 15 L36 17 L45 11 L44 27 L37 22 C35 33 27 42 19 42 C13 40 9 31 7 22Z"
    lights = "".join(f'<circle cx="{lx}" cy="{ly}" r="1.1" fill="#6ad8ff"/>'
                     for lx, ly in ((12, 29), (15, 33), (18, 36.5), (22, 38), (26, 37), (30, 34), (33, 29)))
    body = (f'<path d="{outline}" fill="url(#{gid})" stroke="#2a3440" stroke-width="1.1"/>'
            f'<path d="M9 17.5 L35 19" stroke="#4a5868" stroke-width="1.4"/>'
            f'<path d="M28 18 L31 10 L34 18Z" fill="#c8d0d8" stroke="#2a3440" stroke-width="0.8"/>'
            f'{lights}<circle cx="13" cy="19" r="4.2" fill="#1c1c22" stroke="#2a3440" stroke-width="0.8"/>'
            f'<circle cx="12" cy="17.6" r="1.3" fill="#fff"/>'
            f'<path d="M7 22 L11 24" stroke="#2a3440" stroke-width="0.9"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def lanternfish(x, y, s):
    """A lanternfish: a slender dark fish, big eye, rows of glowing spots."""
    gid, grad = _gradient("lantern", "#4a5a78", "#1e2638")
    outline = "M5 24 C9 16 20 14 32 17 L39 20 L46 13 L45 24 L46 35 L39 28 L32 31 C20 34 9 32 5 24Z"
    lights = "".join(f'<circle cx="{lx}" cy="{ly}" r="1.3" fill="#7af0ff"/>'
                     f'<circle cx="{lx}" cy="{ly}" r="2.4" fill="#7af0ff" opacity="0.3"/>'
                     for lx, ly in ((12, 29), (16, 30), (20, 30.5), (24, 30.5), (28, 30), (32, 28.5), (18, 26), (24, 26.5)))
    body = (f'<path d="{outline}" fill="url(#{gid})" stroke="#10141e" stroke-width="1.1"/>'
            f'<path d="M22 16 L26 10 L29 16.5Z" fill="#3a4660" stroke="#10141e" stroke-width="0.8"/>'
            f'{lights}<circle cx="11" cy="22" r="3.6" fill="#d8e0f0" stroke="#10141e" stroke-width="0.8"/>'
            f'<circle cx="11" cy="22" r="2" fill="#10141e"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def moray(x, y, s):
    """A honeycomb moray: a thick, snake-like yellow body netted with dark
    spots, rearing its head with the jaws open."""
    pid = new_id("moray")
    defs = (f'<defs><pattern id="{pid}" width="3.6" height="3.6" patternUnits="userSpaceOnUse" '
            f'patternTransform="rotate(30)"><rect width="3.6" height="3.6" fill="#f0d050"/>'
            f'<circle cx="1.8" cy="1.8" r="1.35" fill="#3a2a14"/></pattern></defs>')
    spine = "M4 44 C4 32 20 38 22 28 C24 18 18 14 26 9"
    body = (f'<path d="{spine}" fill="none" stroke="#2a1e0c" stroke-width="10.5" stroke-linecap="round"/>'
            f'<path d="{spine}" fill="none" stroke="url(#{pid})" stroke-width="8.5" stroke-linecap="round"/>'
            f'<path d="M22 11 C26 4 36 3 43 6 L36 10 L44 13 C36 16 28 16 24 14Z" fill="url(#{pid})" '
            f'stroke="#2a1e0c" stroke-width="1.1"/>'
            f'<path d="M36 10 L43 6.5 M36 10 L43.4 12.6" stroke="#2a1e0c" stroke-width="0.7"/>'
            f'<path d="M38 7.4 L39 8.6 L40 7.1 M38.6 11.6 L39.6 10.5 L40.6 12" stroke="#fff" stroke-width="0.6" fill="none"/>'
            f'<circle cx="31" cy="8.4" r="1.9" fill="#fff" stroke="#2a1e0c" stroke-width="0.6"/>'
            f'<circle cx="31.3" cy="8.4" r="1" fill="#111"/>')
    return _grid(x, y, s, body, defs)


def hammerhead(x, y, s):
    """A hammerhead shark seen from above: the wide, flat hammer of a head
    with an eye at each end, swept pectoral fins and a long, bent tail."""
    gid, grad = _gradient("hammer", "#a8b6c6", "#5a6878", horizontal=True)
    outline = ("M3 9 Q3 6 6 6 L19 7 Q24 5 29 7 L42 6 Q45 6 45 9 Q45 11 42 11 L29 12 "
               "C29 15 29 17 28 19 L40 27 L38 29 L28 25 C28 31 27 36 29 41 L36 44 L29 45 L26 47 "
               "C24 42 21 36 20 25 L10 29 L8 27 L20 19 C19 17 19 15 19 12 L6 11 Q3 11 3 9Z")
    body = (f'<path d="{outline}" fill="url(#{gid})" stroke="#2a3440" stroke-width="1.1" stroke-linejoin="round"/>'
            f'<circle cx="5.2" cy="8.6" r="1.5" fill="#111"/><circle cx="42.8" cy="8.6" r="1.5" fill="#111"/>'
            f'<path d="M24 14 V34" fill="none" stroke="#4a5868" stroke-width="1.4" stroke-linecap="round"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def puffin(x, y, s):
    """An Atlantic puffin standing: black back, white face and breast, a big
    orange-red bill with pale stripes, orange feet."""
    body = ('<path d="M16 44 L12 47 H20Z M26 44 L24 47 H32Z" fill="#f07a1a" stroke="#8a3a0a" stroke-width="0.8"/>'
            '<path d="M14 20 C8 26 8 38 16 44 H28 C36 40 38 30 34 20Z" fill="#1e1e24" stroke="#0c0c10" stroke-width="1"/>'
            '<path d="M16 24 C12 30 13 39 18 43 H26 C30 40 31 32 30 26 C26 22 20 22 16 24Z" fill="#fbfbf6"/>'
            '<path d="M36 30 C40 34 42 38 44 42 C40 40 36 36 34 32Z" fill="#1e1e24"/>'
            '<circle cx="22" cy="13" r="10" fill="#1e1e24" stroke="#0c0c10" stroke-width="1"/>'
            '<path d="M14 12 C14 7 18 5 22 6 C24 9 24 16 21 20 C17 20 14 17 14 12Z" fill="#eeeeea"/>'
            '<path d="M15 9 C10 10 5 13 3 17 C7 18 11 17 15 16Z" fill="#f04a1a" stroke="#7a1a0a" stroke-width="0.9"/>'
            '<path d="M15 9 C13 11 13 14 15 16" fill="#5a6a78" stroke="#2a3440" stroke-width="0.8"/>'
            '<path d="M11 11 Q10 13.5 11 15.8 M7.6 13 Q7 14.8 7.6 16.6" stroke="#f8d040" stroke-width="0.9" fill="none"/>'
            '<circle cx="18" cy="10.5" r="1.4" fill="#111"/>'
            '<path d="M16.2 10.5 A1.9 1.9 0 0 1 19.8 10.5" fill="none" stroke="#d83a1a" stroke-width="0.6"/>')
    return _grid(x, y, s, body)


def living_stones(x, y, s):
    """Living stones: pairs of plump, pebble-like leaves split by a slit,
    with darker windows on top, among gravel."""
    out = ['<ellipse cx="24" cy="42" rx="21" ry="4.5" fill="#c8b898" stroke="#8a7a5a" stroke-width="0.8"/>']
    for cx, cy, r, hue in ((14, 30, 9, "#c8b480"), (33, 30, 9.5, "#b8a8a0"), (24, 37, 7, "#c8b070")):
        out.append(f'<path d="M{cx - r} {cy + r * 0.7} C{cx - r} {cy - r * 0.9} {cx + r} {cy - r * 0.9} {cx + r} {cy + r * 0.7}Z" '
                   f'fill="{hue}" stroke="#6a5a3a" stroke-width="0.9"/>'
                   f'<path d="M{cx - r * 0.7} {cy - r * 0.05} Q{cx} {cy + r * 0.25} {cx + r * 0.7} {cy - r * 0.05}" '
                   f'fill="none" stroke="#4a3a22" stroke-width="1.1"/>'
                   f'<ellipse cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.35:.1f}" rx="{r * 0.28:.1f}" ry="{r * 0.16:.1f}" fill="#8a8a5a" opacity="0.7"/>'
                   f'<ellipse cx="{cx + r * 0.35:.1f}" cy="{cy - r * 0.35:.1f}" rx="{r * 0.28:.1f}" ry="{r * 0.16:.1f}" fill="#8a8a5a" opacity="0.7"/>')
    for px, py in ((6, 41), (41, 40), (30, 43), (19, 44)):
        out.append(f'<circle cx="{px}" cy="{py}" r="1.3" fill="#a8987a"/>')
    return _grid(x, y, s, "".join(out))


def aloe(x, y, s):
    """Aloe vera: a rosette of thick, spotted grey-green leaves with toothed
    edges, and a tall spike of yellow tubular flowers."""
    out = ['<path d="M34 40 V8" stroke="#6a8a4a" stroke-width="1.4"/>']
    for i, fy in enumerate(range(6, 22, 3)):
        out.append(f'<path d="M34 {fy} l{3 if i % 2 else -3} 3" stroke="#f0b020" stroke-width="2.4" stroke-linecap="round"/>')
    for angle, length in ((-62, 0.72), (-38, 0.9), (-14, 1.0), (14, 0.95), (40, 0.85), (64, 0.7)):
        out.append(f'<g transform="rotate({angle} 22 44) translate(22 44) scale({length}) translate(-22 -44)">'
                   f'<path d="M22 44 C17 36 18 20 22 10 C26 20 27 36 22 44Z" fill="#8ab89a" stroke="#3a6a4a" stroke-width="0.9"/>'
                   f'<path d="M19.6 34 l-1.2 0.4 M19.4 28 l-1.2 0.3 M20 22 l-1 0.2 M24.4 34 l1.2 0.4 M24.6 28 l1.2 0.3 M24 22 l1 0.2" '
                   f'stroke="#3a6a4a" stroke-width="0.7"/>'
                   f'<circle cx="21.4" cy="32" r="0.8" fill="#eef4e6"/><circle cx="22.8" cy="26" r="0.7" fill="#eef4e6"/>'
                   f'<circle cx="21.6" cy="20" r="0.6" fill="#eef4e6"/></g>')
    return _grid(x, y, s, "".join(out))


# --- whole animals that the icon sets show only as heads --------------------------
# Side views facing left on the 48 x 48 grid, flat colours with a darker rim,
# sized to fill the square like the emoji animals beside them.

def _legs(colour, rim, feet, top=30, bottom=42, width=3.6, hoof=None, hind_from=24):
    """Legs that narrow from the body down to the foot, with a joint; legs
    standing at x >= `hind_from` bend back at the hock like hind legs.
    `hoof` colours a hoof at the foot; without it the foot is a paw."""
    return "".join(_leg(fx, top, bottom, width, colour, rim, hoof, fx >= hind_from) for fx in feet)


def _leg(fx, top, bottom, w, colour, rim, hoof, hind):
    h = bottom - top
    joint = top + h * (0.55 if hind else 0.6)
    back = w * 0.45 if hind else 0.0
    foot = w * 0.66
    leg = (f'<path d="M{fx:.2f} {top:.2f} H{fx + w:.2f} '
           f'C{fx + w + back:.2f} {top + h * 0.3:.2f} {fx + w + back:.2f} {joint - h * 0.1:.2f} {fx + w * 0.86 + back:.2f} {joint:.2f} '
           f'L{fx + w * 0.5 + foot / 2:.2f} {bottom:.2f} H{fx + w * 0.5 - foot / 2:.2f} '
           f'L{fx + w * 0.2 + back:.2f} {joint:.2f} C{fx + back * 0.6:.2f} {joint - h * 0.12:.2f} {fx:.2f} {top + h * 0.3:.2f} {fx:.2f} {top:.2f}Z" '
           f'fill="{colour}" stroke="{rim}" stroke-width="0.9" stroke-linejoin="round"/>')
    if hoof:
        leg += (f'<path d="M{fx + w * 0.5 - foot / 2 - 0.2:.2f} {bottom - 1.6:.2f} H{fx + w * 0.5 + foot / 2 + 0.2:.2f} '
                f'L{fx + w * 0.5 + foot / 2 + 0.5:.2f} {bottom:.2f} H{fx + w * 0.5 - foot / 2 - 0.5:.2f}Z" '
                f'fill="{hoof}" stroke="{rim}" stroke-width="0.7"/>')
    else:
        leg += (f'<ellipse cx="{fx + w * 0.4:.2f}" cy="{bottom - 0.6:.2f}" rx="{foot * 0.75:.2f}" ry="1.1" '
                f'fill="{colour}" stroke="{rim}" stroke-width="0.8"/>')
    return leg


def lion(x, y, s):
    """A male lion standing: tawny body, a dark shaggy mane round the head,
    a long tail ending in a dark tuft."""
    body = ('<path d="M38 24 C43 22 46 17 45 12" fill="none" stroke="#b8862e" stroke-width="2.2" stroke-linecap="round"/>'
            '<path d="M45 12 C42 9 46 6 47.5 9 C48 12 46 13 45 12Z" fill="#6a3a14"/>'
            + _legs("#d8a448", "#7a5220", (14, 19, 32, 37), top=30, bottom=43, width=4.2) +
            '<path d="M12 22 C14 17 34 16 40 20 C43 24 42 31 38 33 C30 35 18 35 13 32Z" fill="#e0ae52" stroke="#7a5220" stroke-width="1"/>'
            '<path d="M14 10 C6 9 2 16 3 23 C4 30 10 34 16 32 C22 31 24 24 22 16 C21 12 18 10 14 10Z" '
            'fill="#8a4a1a" stroke="#4a2a0e" stroke-width="1"/>'
            '<path d="M6 14 L3 12 M4 20 L1 20 M5 27 L2 29 M10 32 L9 35 M17 32 L19 35 M22 26 L25 28" stroke="#8a4a1a" stroke-width="2.2" stroke-linecap="round"/>'
            '<path d="M8 16 C8 12 16 12 17 17 C18 22 16 27 12 27 C9 27 7 24 6 22 C5 20 7 18 8 16Z" fill="#e8b860" stroke="#7a5220" stroke-width="0.8"/>'
            '<path d="M4.5 21 C6 20 8 20 9 22 C8 24 6 25 4.5 24Z" fill="#f0cc88"/>'
            '<path d="M4.4 20.6 C5 19.8 6 19.8 6.2 20.8Z" fill="#3a2010"/>'
            '<circle cx="10.5" cy="17.5" r="1.1" fill="#2a1a08"/>'
            '<path d="M14 13 C15 11 17 12 16.5 14Z" fill="#c8904a"/>')
    return _grid(x, y, s, body)


def giant_panda(x, y, s):
    """A giant panda sitting: white head and body, black ears, eye patches,
    legs and shoulder band, chewing a bamboo stalk."""
    k = "#1e1e22"
    body = ('<path d="M38 6 L34 46" stroke="#5a9a3a" stroke-width="2.4"/>'
            '<path d="M37 12 L43 8 M36 22 L42 19" stroke="#5a9a3a" stroke-width="1.4"/>'
            '<ellipse cx="42.5" cy="7.5" rx="3" ry="1.3" fill="#7ac04a" transform="rotate(-30 42.5 7.5)"/>'
            '<ellipse cx="41.5" cy="18.5" rx="3" ry="1.3" fill="#7ac04a" transform="rotate(-25 41.5 18.5)"/>'
            f'<path d="M10 44 C5 40 6 28 12 24 C18 20 30 20 34 26 C38 32 37 42 32 45Z" fill="#f6f6f2" stroke="{k}" stroke-width="1"/>'
            f'<path d="M11 25 C16 22 30 21 34 26 L33 31 C28 27 16 28 10 31Z" fill="{k}"/>'
            f'<ellipse cx="12" cy="42" rx="7" ry="4.5" fill="{k}"/><ellipse cx="30" cy="42" rx="7" ry="4.5" fill="{k}"/>'
            f'<path d="M28 30 C33 28 37 26 38 22 L40 24 C39 30 34 34 29 35Z" fill="{k}"/>'
            f'<circle cx="12" cy="7" r="4" fill="{k}"/><circle cx="30" cy="7" r="4" fill="{k}"/>'
            f'<ellipse cx="21" cy="15" rx="11.5" ry="10" fill="#f6f6f2" stroke="{k}" stroke-width="1"/>'
            f'<ellipse cx="16" cy="14" rx="3" ry="4" fill="{k}" transform="rotate(25 16 14)"/>'
            f'<ellipse cx="26" cy="14" rx="3" ry="4" fill="{k}" transform="rotate(-25 26 14)"/>'
            '<circle cx="16.5" cy="13.5" r="1" fill="#fff"/><circle cx="25.5" cy="13.5" r="1" fill="#fff"/>'
            f'<ellipse cx="21" cy="19" rx="2" ry="1.4" fill="{k}"/>'
            f'<path d="M19 22 Q21 23.5 23 22" fill="none" stroke="{k}" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


def spotted_hyena(x, y, s):
    """A spotted hyena: sloping back from high shoulders to low hips, a big
    head with round ears, sandy coat with dark spots, short dark tail."""
    body = (_legs("#c8a870", "#5a4424", (9, 14), top=26, bottom=43, width=3.8)
            + _legs("#c8a870", "#5a4424", (33, 38), top=30, bottom=43, width=3.6) +
            '<path d="M41 30 C44 32 45 36 44 39" fill="none" stroke="#3a2a14" stroke-width="2.4" stroke-linecap="round"/>'
            '<path d="M8 22 C9 15 18 13 26 17 C34 21 41 25 42 30 C42 34 38 35 34 34 C26 33 16 32 10 30Z" '
            'fill="#d2b27a" stroke="#5a4424" stroke-width="1"/>'
            '<path d="M12 15 C14 12 20 12 24 15" fill="none" stroke="#5a4424" stroke-width="1.6"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="1.5" fill="#4a3418"/>' for cx, cy in
                      ((16, 20), (21, 22), (27, 23), (32, 26), (37, 28), (19, 27), (25, 28), (31, 30), (12, 36), (36, 37))) +
            '<path d="M14 17 C13 10 7 8 3 12 C0 15 1 21 5 22 C9 23 13 21 14 17Z" fill="#c8a870" stroke="#5a4424" stroke-width="1"/>'
            '<path d="M1 16.5 C0.5 18 1 20 3 21 L5 19Z" fill="#3a2a14"/>'
            '<circle cx="7" cy="8" r="2.6" fill="#c8a870" stroke="#5a4424" stroke-width="0.9"/>'
            '<circle cx="11.5" cy="7.5" r="2.6" fill="#c8a870" stroke="#5a4424" stroke-width="0.9"/>'
            '<circle cx="6.5" cy="13.5" r="1" fill="#1a1208"/>')
    return _grid(x, y, s, body)


def walrus(x, y, s):
    """A walrus lying: a bulky, wrinkled brown body, front flippers, a
    whiskered muzzle and two long white tusks."""
    body = ('<path d="M6 14 C6 6 18 4 22 10 C28 14 40 20 45 32 C47 38 46 42 40 42 L10 42 C6 40 4 30 6 14Z" '
            'fill="#a8704a" stroke="#4a2a18" stroke-width="1"/>'
            '<path d="M44 36 L47 40 L41 42Z" fill="#8a5a3a" stroke="#4a2a18" stroke-width="0.8"/>'
            '<path d="M16 34 C14 40 10 44 6 45 L18 45 C21 42 21 38 20 34Z" fill="#8a5a3a" stroke="#4a2a18" stroke-width="0.9"/>'
            '<path d="M26 24 Q30 28 28 34 M33 26 Q36 30 35 36 M39 30 Q41 34 40 38" fill="none" stroke="#7a4a2a" stroke-width="0.9"/>'
            '<ellipse cx="11" cy="20" rx="7.5" ry="5.5" fill="#c89068" stroke="#4a2a18" stroke-width="0.9"/>'
            '<path d="M8.5 23 C8 29 8.5 34 10 38 L11.5 38 C11 33 11 28 11 23.5Z" fill="#fbf6e8" stroke="#4a2a18" stroke-width="0.7"/>'
            '<path d="M13 23 C13 29 14 34 16 38 L17.5 37.5 C16 32 15.5 28 15.5 23Z" fill="#fbf6e8" stroke="#4a2a18" stroke-width="0.7"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="0.45" fill="#4a2a18"/>' for cx, cy in
                      ((7, 19), (9, 18.5), (11, 18.5), (13, 19), (15, 19.5), (8, 21), (10, 20.5), (12, 20.8), (14, 21.2))) +
            '<circle cx="10" cy="11" r="1.2" fill="#1a1008"/><circle cx="16" cy="11.5" r="1.2" fill="#1a1008"/>')
    return _grid(x, y, s, body)


def moose(x, y, s):
    """A bull moose standing: dark brown, high humped shoulders, long pale
    legs, a long drooping muzzle with a dewlap and broad flat antlers."""
    body = (_jointed_legs("#b89a7a", "#3a2818", (15, 19), top=28, bottom=45, width=3.2, hoof="#1e140c", hind_from=28)
            + _jointed_legs("#b89a7a", "#3a2818", (34, 38), top=28, bottom=45, width=3.2, hoof="#1e140c", hind_from=28) +
            '<path d="M13 22 C14 16 22 14 28 17 C34 16 41 17 43 22 C44 28 42 31 38 32 L16 32 C13 30 12 26 13 22Z" '
            'fill="#5a3a22" stroke="#2a1a0c" stroke-width="1"/>'
            '<path d="M42 21 L45 24" stroke="#2a1a0c" stroke-width="1.6" stroke-linecap="round"/>'
            '<path d="M15 20 C13 17 11 16 9 17 L3 24 C2 27 4 29 7 28 L12 25Z" fill="#6a4428" stroke="#2a1a0c" stroke-width="1"/>'
            '<path d="M9 24 C8.5 28 10 31 11 30 C11.5 28 11 26 11 24Z" fill="#4a2e1a"/>'
            '<circle cx="9.5" cy="19.5" r="0.9" fill="#111"/>'
            '<path d="M11 15 C8 12 3 12 1 8 C4 9 3 5 6 6 C6 3 9 4 9 7 C10 4 13 5 12 9 C13 11 13 13 12 15Z" '
            'fill="#d8c29a" stroke="#5a4424" stroke-width="0.9"/>'
            '<path d="M13 15 C15 11 19 10 22 6 C22 9 25 8 25 5 C27 7 27 10 24 12 C21 14 17 15 14 16Z" '
            'fill="#d8c29a" stroke="#5a4424" stroke-width="0.9"/>')
    return _grid(x, y, s, body)


def grey_wolf(x, y, s):
    """A grey wolf standing: long legs, grey coat with a paler belly and
    muzzle, pointed ears, a bushy tail hanging low."""
    body = (_legs("#8a8e96", "#2a2c32", (12, 16), top=27, bottom=44, width=3.2)
            + _legs("#8a8e96", "#2a2c32", (33, 37), top=27, bottom=44, width=3.2) +
            '<path d="M39 22 C45 24 47 32 45 38 C43 36 41 31 38 28Z" fill="#7a7e86" stroke="#2a2c32" stroke-width="0.9"/>'
            '<path d="M10 22 C12 17 22 16 30 18 C36 18 41 19 41 24 C41 29 37 31 32 31 L15 31 C11 30 9 27 10 22Z" '
            'fill="#9a9ea6" stroke="#2a2c32" stroke-width="1"/>'
            '<path d="M15 30 C20 28 28 28 33 30" fill="none" stroke="#d8dade" stroke-width="2"/>'
            '<path d="M14 20 C14 15 10 12 7 13 L2 18 C1 20 2 21 4 21 L9 22 C11 24 13 23 14 20Z" fill="#9a9ea6" stroke="#2a2c32" stroke-width="1"/>'
            '<path d="M2 18 C3 20 6 21 9 21" fill="none" stroke="#e0e2e6" stroke-width="1.4"/>'
            '<path d="M1.6 17.4 L3.2 18.6 L2.4 19.4Z" fill="#111"/>'
            '<path d="M8 13.5 L9 7.5 L12 13Z M11 14 L13.5 8.5 L14.5 15Z" fill="#8a8e96" stroke="#2a2c32" stroke-width="0.9"/>'
            '<circle cx="7.6" cy="15.6" r="0.9" fill="#e8c040"/>')
    return _grid(x, y, s, body)


def manatee(x, y, s):
    """A manatee: a plump grey-brown body tapering to a round paddle tail,
    small front flippers and a broad, whiskered snout."""
    body = ('<path d="M8 22 C8 14 18 12 28 15 C34 17 38 21 40 25 C44 22 47 24 47 29 C47 35 43 37 39 33 '
            'C36 34 30 35 22 34 C14 33 8 30 8 22Z" fill="#9a968c" stroke="#3a3630" stroke-width="1"/>'
            '<path d="M16 31 C15 36 12 39 9 40 C13 41 17 39 20 33Z" fill="#86827a" stroke="#3a3630" stroke-width="0.9"/>'
            '<path d="M4 20 C3 16 6 14 9 15 C12 16 12 22 10 25 C7 26 4 24 4 20Z" fill="#aaa69c" stroke="#3a3630" stroke-width="0.9"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="0.4" fill="#3a3630"/>' for cx, cy in
                      ((5.5, 20), (6.5, 21.5), (7.5, 20.5), (5.8, 22.5), (8, 22.6))) +
            '<circle cx="11" cy="17.5" r="0.9" fill="#111"/>'
            '<path d="M20 20 Q26 18 32 21 M22 26 Q28 25 34 27" fill="none" stroke="#86827a" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


def goblin_shark(x, y, s):
    """A goblin shark: a pink, flabby body with a long, flat blade of a snout
    over protruding jaws full of needle teeth."""
    body = ('<path d="M14 20 C20 16 32 17 38 20 L46 12 L44 24 L47 34 L38 27 C32 30 22 31 16 29Z" '
            'fill="#e8a8a8" stroke="#5a2a30" stroke-width="1"/>'
            '<path d="M26 18 L29 11 L32 18.5Z M28 29 L30 34 L33 28.5Z M20 29 L18 35 L24 30Z" fill="#d89094" stroke="#5a2a30" stroke-width="0.8"/>'
            '<path d="M15 20 L1 17.5 L1.5 20 L14 23Z" fill="#f0bcbc" stroke="#5a2a30" stroke-width="0.9"/>'
            '<path d="M14 24 C11 26 8 28 6 28 C8 30 12 31 16 29Z" fill="#c85a64" stroke="#5a2a30" stroke-width="0.9"/>'
            '<path d="M7 28 L8 27 L9 28.6 L10 27 L11 29 L12 27.2 L13 29.4" fill="none" stroke="#fff" stroke-width="0.7"/>'
            '<circle cx="15.5" cy="21.6" r="1" fill="#111"/>'
            '<path d="M19 23 V27 M21 23 V27 M23 23 V27" stroke="#b8707a" stroke-width="0.7"/>')
    return _grid(x, y, s, body)


def man_o_war(x, y, s):
    """A Portuguese man o' war on the sea surface: a long translucent
    blue-violet gas float like a sail, a tall pink ribbed crest along its
    top, and long blue tentacles trailing down into the water."""
    tentacles = "".join(f'<path d="M{tx} 27 C{tx - 2} 32 {tx + 2} 37 {tx - 1} {46 - (i % 3) * 4}" fill="none" '
                        f'stroke="#3a5ad8" stroke-width="1.4" stroke-linecap="round"/>'
                        for i, tx in enumerate((14, 18, 21, 25, 29, 32)))
    crest = "".join(f'<path d="M{cx} {cy} L{cx + 1} 22" stroke="#b04a90" stroke-width="0.8"/>'
                    for cx, cy in ((15, 13), (19, 8.6), (23, 6), (27, 4), (30, 5), (34, 11)))
    body = ('<path d="M0 26 C6 24 10 28 16 26 C22 24 26 28 32 26 C38 24 42 28 48 26" fill="none" stroke="#eaf4ff" stroke-width="1.4"/>'
            + tentacles +
            '<path d="M4 24 C2 18 8 14 16 16 C24 18 36 16 42 12 C46 10 47 14 45 17 C42 23 32 27 20 27 C12 27 6 27 4 24Z" '
            'fill="#9ab0f8" fill-opacity="0.92" stroke="#2a2a8a" stroke-width="1"/>'
            '<path d="M10 18 C13 12 19 4 30 2 C31 7 34 11 38 14 C30 17 20 18 10 18Z" fill="#f090d0" stroke="#8a2a6a" stroke-width="1"/>'
            + crest +
            '<path d="M8 22 C16 21 28 21 40 16" fill="none" stroke="#eef0ff" stroke-width="1.6" stroke-linecap="round"/>'
            '<path d="M43 13 C45 12.6 45.6 14 44.6 15.4" fill="none" stroke="#d0d8ff" stroke-width="1"/>')
    return _grid(x, y, s, body)


def giant_isopod(x, y, s):
    """A giant isopod seen from above: a broad, oval grey-lilac shell of
    overlapping plates, short antennae and many small legs."""
    legs = "".join(f'<path d="M{10 - (i == 0)} {y0} L5 {y0 + 2} M38 {y0} L43 {y0 + 2}" stroke="#6a6478" stroke-width="1.4" stroke-linecap="round"/>'
                   for i, y0 in enumerate(range(15, 37, 3)))
    plates = "".join(f'<path d="M{11 + abs(28 - py) * 0.18:.1f} {py} Q24 {py + 2.5} {37 - abs(28 - py) * 0.18:.1f} {py}" '
                     f'fill="none" stroke="#5a5468" stroke-width="0.9"/>' for py in range(17, 40, 3))
    body = (legs +
            '<path d="M19 9 C14 5 10 4 7 5 M29 9 C34 5 38 4 41 5" fill="none" stroke="#5a5468" stroke-width="1.2"/>'
            '<path d="M24 7 C34 7 39 15 39 26 C39 37 33 44 24 44 C15 44 9 37 9 26 C9 15 14 7 24 7Z" '
            'fill="#b8b0c8" stroke="#3a3448" stroke-width="1"/>'
            '<path d="M15 11 Q24 15 33 11" fill="none" stroke="#5a5468" stroke-width="0.9"/>'
            + plates +
            '<circle cx="17" cy="10" r="1.3" fill="#222"/><circle cx="31" cy="10" r="1.3" fill="#222"/>'
            '<path d="M19 42 L17 47 M29 42 L31 47" stroke="#5a5468" stroke-width="1.2"/>')
    return _grid(x, y, s, body)


def mudskipper(x, y, s):
    """A mudskipper resting on mud: a brown, spotted fish propped on its
    front fins, two bulging eyes on top of its head, a raised back fin."""
    body = ('<path d="M2 40 C10 36 20 38 30 37 C38 36 44 38 47 40 L47 46 L2 46Z" fill="#6a5030" stroke="#3a2a14" stroke-width="0.9"/>'
            '<path d="M6 30 C6 24 12 22 18 23 C26 24 34 27 40 30 L46 26 L45 36 L40 34 C32 36 20 37 12 36 C8 35 6 33 6 30Z" '
            'fill="#a08a6a" stroke="#3a2a14" stroke-width="1"/>'
            '<path d="M20 24 C22 16 30 16 32 26" fill="#5a8ab8" stroke="#2a3a5a" stroke-width="0.9"/>'
            '<path d="M14 33 C13 37 11 39 9 40 L17 39 C18 37 18 35 17 33Z" fill="#8a7454" stroke="#3a2a14" stroke-width="0.8"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="0.9" fill="#5a4424"/>' for cx, cy in
                      ((18, 29), (23, 31), (28, 30), (33, 32), (21, 34), (36, 31))) +
            '<circle cx="10" cy="21.5" r="3.2" fill="#e8e0c8" stroke="#3a2a14" stroke-width="0.9"/>'
            '<circle cx="15" cy="21" r="3" fill="#e8e0c8" stroke="#3a2a14" stroke-width="0.9"/>'
            '<circle cx="9.6" cy="21" r="1.5" fill="#111"/><circle cx="14.6" cy="20.6" r="1.4" fill="#111"/>'
            '<path d="M6.5 31 Q9 32.5 12 31.5" fill="none" stroke="#3a2a14" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


def sargassum_fish(x, y, s):
    """A sargassum fish clinging to drifting weed: a lumpy, mottled
    yellow-brown frogfish fringed with leafy skin tassels, gripping a weed
    stem with arm-like fins, amid golden-brown weed with round floats."""
    weed = "".join(f'<path d="{d}" fill="none" stroke="#8a6a14" stroke-width="1.8" stroke-linecap="round"/>'
                   for d in ("M2 44 C10 40 16 44 24 42 C32 40 38 44 46 41", "M3 12 C6 20 4 30 8 40",
                             "M45 8 C42 18 46 28 41 40", "M14 4 C18 8 26 6 32 3"))
    leaves = "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="3" ry="1.2" fill="#b8901e" stroke="#6a4a0a" stroke-width="0.4" transform="rotate({r} {cx} {cy})"/>'
                     for cx, cy, r in ((6, 16, -40), (3, 26, 40), (7, 34, -30), (42, 14, 40), (46, 24, -40), (43, 34, 30),
                                       (10, 43, 20), (20, 44, -20), (30, 42, 20), (38, 43, -20), (20, 6, 10), (28, 4, -20)))
    berries = "".join(f'<circle cx="{cx}" cy="{cy}" r="1.3" fill="#e0b840" stroke="#6a4a0a" stroke-width="0.4"/>'
                      for cx, cy in ((5, 21), (8, 30), (44, 19), (41, 29), (15, 41), (34, 44), (24, 3)))
    tassels = "".join(f'<path d="M{cx} {cy} l{dx} {dy} l1.4 1" fill="#c8a040" stroke="#4a3410" stroke-width="0.6"/>'
                      for cx, cy, dx, dy in ((14, 15, -2, -3), (22, 11, 0, -3.4), (30, 11, 1.6, -3), (37, 17, 3, -1.6),
                                             (38, 28, 3, 1.4), (26, 36, 0.6, 3.4), (16, 34, -2.6, 2.4), (11, 24, -3, 0)))
    body = (weed + leaves + berries + tassels +
            '<path d="M11 25 C10 17 17 11 25 11 C32 11 38 16 38 23 L43 19 L42.6 31 L38 28 C36 34 30 37 23 36 C16 36 12 31 11 25Z" '
            'fill="#c8a040" stroke="#4a3410" stroke-width="1"/>'
            + "".join(f'<path d="{d}" fill="none" stroke="#6a4a10" stroke-width="1.5" stroke-linecap="round" opacity="0.85"/>'
                      for d in ("M20 15 q2 2 5 1", "M28 14 q1 3 4 3", "M23 21 q3 -1 4 2", "M31 22 q2 2 1 5",
                                "M19 27 q3 0 4 3", "M26 30 q3 -2 6 0", "M34 17 q2 0 2 3")) +
            "".join(f'<circle cx="{cx}" cy="{cy}" r="0.7" fill="#fff4c0"/>' for cx, cy in ((24, 17), (30, 22), (26, 27), (33, 29), (20, 30), (28, 32))) +
            '<path d="M22 11 C21 7 23 5 25 6" fill="none" stroke="#4a3410" stroke-width="1"/><circle cx="25.4" cy="6" r="1.2" fill="#e0b840" stroke="#4a3410" stroke-width="0.5"/>'
            '<path d="M16 18 C16 14 20 12 22 13" fill="none" stroke="#f0d070" stroke-width="1"/>'
            '<path d="M17 34 C15 38 13 40 11 42 M21 35 C20 39 20 41 19 43" fill="none" stroke="#4a3410" stroke-width="3.2" stroke-linecap="round"/>'
            '<path d="M17 34 C15 38 13 40 11 42 M21 35 C20 39 20 41 19 43" fill="none" stroke="#c8a040" stroke-width="1.8" stroke-linecap="round"/>'
            '<circle cx="16" cy="21" r="2" fill="#fff6d0" stroke="#4a3410" stroke-width="0.6"/><circle cx="15.6" cy="21" r="1" fill="#111"/>'
            '<path d="M11 23 C12.6 26 15 27 18 26.4" fill="none" stroke="#4a3410" stroke-width="1"/>'
            '<path d="M30 46 C32 38 28 32 34 24 C38 20 40 14 38 8" fill="none" stroke="#8a6a14" stroke-width="1.8" stroke-linecap="round"/>'
            + "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="3.2" ry="1.3" fill="#b8901e" stroke="#6a4a0a" stroke-width="0.4" transform="rotate({r} {cx} {cy})"/>'
                      for cx, cy, r in ((31, 40, -30), (30, 33, 30), (35, 26, -40), (38, 18, 40), (38.6, 11, -30))) +
            '<circle cx="33" cy="37" r="1.3" fill="#e0b840" stroke="#6a4a0a" stroke-width="0.4"/>'
            '<circle cx="36.4" cy="22" r="1.3" fill="#e0b840" stroke="#6a4a0a" stroke-width="0.4"/>')
    return _grid(x, y, s, body)


def blue_footed_booby(x, y, s):
    """A blue-footed booby standing: brown wings, white breast, a pointed
    grey bill, and big bright blue webbed feet."""
    body = ('<path d="M14 40 L11 46 H22 L20 40Z M26 40 L24 46 H35 L32 40Z" fill="#3ab0e8" stroke="#1a4a78" stroke-width="1"/>'
            '<path d="M16 36 V41 M29 36 V41" stroke="#3ab0e8" stroke-width="2.4"/>'
            '<path d="M14 22 C10 28 12 36 20 38 C28 40 36 38 40 34 L46 38 L44 30 C40 24 34 20 26 19 C20 18 16 19 14 22Z" '
            'fill="#8a6a4a" stroke="#3a2a18" stroke-width="1"/>'
            '<path d="M14 23 C11 29 13 35 19 37 C23 36 24 30 22 24Z" fill="#f6f2ea"/>'
            '<path d="M24 24 C30 22 38 26 42 32" fill="none" stroke="#5a4430" stroke-width="1"/>'
            '<circle cx="17" cy="13" r="7" fill="#e8dccc" stroke="#3a2a18" stroke-width="1"/>'
            '<path d="M15 21 C14 19 14 17 15 16" stroke="#e8dccc" stroke-width="5"/>'
            '<path d="M11 12 L1 16 L11 15.5Z" fill="#7a8a98" stroke="#2a3440" stroke-width="0.9"/>'
            '<circle cx="15" cy="11.5" r="1.6" fill="#f0e080" stroke="#222" stroke-width="0.5"/><circle cx="15" cy="11.5" r="0.6" fill="#111"/>')
    return _grid(x, y, s, body)


def frigatebird(x, y, s):
    """A male magnificent frigatebird: glossy black, long narrow angled
    wings, a deeply forked tail, a hooked bill and a huge red throat pouch."""
    body = ('<path d="M20 24 C14 16 8 12 1 10 C8 16 12 22 16 28Z" fill="#1e1e26" stroke="#0a0a10" stroke-width="0.9"/>'
            '<path d="M26 24 C32 14 40 10 47 9 C41 15 36 22 31 28Z" fill="#1e1e26" stroke="#0a0a10" stroke-width="0.9"/>'
            '<path d="M28 30 L34 44 L30 36 L27 46 L25 34Z" fill="#1e1e26" stroke="#0a0a10" stroke-width="0.9"/>'
            '<path d="M16 24 C18 20 26 20 30 24 C32 28 30 33 26 34 C21 35 16 30 16 24Z" fill="#2a2a36" stroke="#0a0a10" stroke-width="1"/>'
            '<ellipse cx="16" cy="27" rx="6" ry="6.5" fill="#e82a2a" stroke="#7a0a0a" stroke-width="0.9"/>'
            '<ellipse cx="14.5" cy="25" rx="2" ry="2.4" fill="#ff7a6a" opacity="0.7"/>'
            '<circle cx="16" cy="18" r="3.6" fill="#1e1e26" stroke="#0a0a10" stroke-width="0.9"/>'
            '<path d="M13 18 L4 20 Q3 21.5 4.5 21.5 L13 19.5Z" fill="#8a8a90" stroke="#2a2a30" stroke-width="0.6"/>'
            '<circle cx="15.5" cy="17.4" r="0.8" fill="#fff"/>')
    return _grid(x, y, s, body)


def lynx(x, y, s):
    """A Eurasian lynx standing: long legs and big paws, a spotted tawny-grey
    coat, a short black-tipped tail, facial ruff and black ear tufts."""
    body = (_legs("#c8a478", "#4a3420", (12, 16), top=27, bottom=44, width=3.6)
            + _legs("#c8a478", "#4a3420", (32, 36.5), top=27, bottom=44, width=3.6) +
            '<path d="M39 22 C42 21 44 22 44 24 C43 26 41 26 39 25Z" fill="#c8a478" stroke="#4a3420" stroke-width="0.9"/>'
            '<path d="M42.5 21.6 C44.5 22 45 24 43.8 25.4Z" fill="#1a1208"/>'
            '<path d="M10 22 C12 17 24 16 32 18 C38 18 41 20 41 24 C41 29 37 31 32 31 L15 31 C11 30 9 27 10 22Z" '
            'fill="#d2ae80" stroke="#4a3420" stroke-width="1"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="1.1" fill="#7a5a34"/>' for cx, cy in
                      ((18, 21), (23, 20), (28, 21), (33, 22), (21, 25), (26, 25.5), (31, 26), (36, 25), (14, 35), (34, 36))) +
            '<path d="M4 17 C4 11 8 9 11 9 C15 9 17 12 17 16 C17 21 14 24 10 24 C6 24 4 21 4 17Z" fill="#d8b88a" stroke="#4a3420" stroke-width="1"/>'
            '<path d="M4.5 20 L2 24 L6 23 L7 26 L9 24 L11 26.5 L12 24 L15 25 L16 21" fill="#ece0c8" stroke="#4a3420" stroke-width="0.8"/>'
            '<path d="M6 10.5 L6 4 L9.5 9.5Z M12.5 9.5 L15 3.5 L16 11Z" fill="#c8a478" stroke="#4a3420" stroke-width="0.9"/>'
            '<path d="M6 4 L5.6 0.8 M15 3.5 L15.8 0.4" stroke="#111" stroke-width="1.2" stroke-linecap="round"/>'
            '<circle cx="7.5" cy="15" r="1" fill="#3a5a2a"/><circle cx="12.5" cy="15" r="1" fill="#3a5a2a"/>'
            '<path d="M9 18 L11 18 L10 19.2Z" fill="#6a3a2a"/>')
    return _grid(x, y, s, body)


def humphead_parrotfish(x, y, s):
    """A bumphead parrotfish: a big blue-green fish with a bulging hump on
    its forehead, a pale beak of fused teeth and a fan of a tail."""
    body = ('<path d="M38 24 L46 14 L47 24 L46 34Z" fill="#3a8a8a" stroke="#143a3a" stroke-width="1"/>'
            '<path d="M8 30 C6 24 7 14 12 10 C16 7 22 8 24 11 C30 12 36 16 40 22 C41 26 41 28 40 30 C34 36 24 39 16 38 C12 37 9 34 8 30Z" '
            'fill="#4a9a8e" stroke="#143a3a" stroke-width="1"/>'
            '<path d="M12 10 C16 7 22 8 24 11 C22 14 16 14 12 13Z" fill="#6ab8a0"/>'
            '<path d="M22 18 L26 15 M25 22 L29 19 M28 26 L32 23 M20 28 L24 25 M24 32 L28 29" stroke="#2a6a66" stroke-width="0.9"/>'
            '<path d="M8 27 C5 27 4 29 5 31 C6 33 8 33 9 32Z" fill="#e8e0c0" stroke="#143a3a" stroke-width="0.8"/>'
            '<path d="M5 30 L9 30" stroke="#143a3a" stroke-width="0.6"/>'
            '<path d="M24 37 L28 43 L31 37Z M26 12 L30 8 L34 16Z" fill="#3a8a8a" stroke="#143a3a" stroke-width="0.8"/>'
            '<circle cx="13" cy="22" r="1.8" fill="#fff" stroke="#143a3a" stroke-width="0.6"/><circle cx="13" cy="22" r="0.9" fill="#111"/>')
    return _grid(x, y, s, body)


def marmot(x, y, s):
    """An Alpine marmot sitting up on a rock: a plump, grizzled brown body,
    small round ears, a pale muzzle and a short dark bushy tail."""
    body = ('<path d="M6 46 C8 40 16 38 24 38 C32 38 40 40 42 46Z" fill="#9a9690" stroke="#4a4640" stroke-width="0.9"/>'
            '<path d="M30 38 C36 38 40 34 39 30 C37 33 34 35 30 35Z" fill="#4a3422" stroke="#2a1a0c" stroke-width="0.9"/>'
            '<path d="M14 40 C10 32 12 20 17 15 C21 11 27 11 30 15 C34 20 35 32 31 40Z" fill="#a07a4e" stroke="#3a2814" stroke-width="1"/>'
            '<path d="M17 40 C15 32 17 25 22 22 C26 25 28 32 27 40Z" fill="#c8a678"/>'
            '<path d="M18 26 C16 28 16 31 19 31 M26 26 C28 28 28 31 25 31" fill="#8a6640" stroke="#3a2814" stroke-width="0.9"/>'
            '<ellipse cx="22" cy="12" rx="7.5" ry="6.5" fill="#8a6640" stroke="#3a2814" stroke-width="1"/>'
            '<circle cx="16.5" cy="7.5" r="2" fill="#8a6640" stroke="#3a2814" stroke-width="0.8"/>'
            '<circle cx="27.5" cy="7.5" r="2" fill="#8a6640" stroke="#3a2814" stroke-width="0.8"/>'
            '<ellipse cx="22" cy="15" rx="3.6" ry="2.6" fill="#e0ccb0"/>'
            '<path d="M20.8 13.6 L23.2 13.6 L22 15Z" fill="#2a1a0c"/>'
            '<path d="M21 17 H23 V18.6 H21Z" fill="#fff" stroke="#3a2814" stroke-width="0.4"/>'
            '<circle cx="18.6" cy="11" r="1.1" fill="#111"/><circle cx="25.4" cy="11" r="1.1" fill="#111"/>'
            '<path d="M18 40 h3 M24 40 h3" stroke="#3a2814" stroke-width="1.6" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def _spiral_horn(x0, y0, cx, cy, x1, y1, turns=2.5):
    """A long horn twisted in open spirals, along the curve from (x0, y0)
    over (cx, cy) to (x1, y1): a pale horn that winds from side to side of
    the curve `turns` times, narrowing to its tip, with a dark ridge at
    each bend of the twist."""
    def at(t):
        return _on_quadratic((x0, y0), (cx, cy), (x1, y1), t)
    points, ridges = [], []
    steps = 60
    for i in range(steps + 1):
        t = i / steps
        px, py = at(t)
        qx, qy = at(min(1.0, t + 0.01))
        rx, ry = at(max(0.0, t - 0.01))
        across = math.atan2(qy - ry, qx - rx) + math.pi / 2
        swing = 1.7 * (1 - t * 0.75) * math.sin(2 * math.pi * turns * t)
        points.append((px + swing * math.cos(across), py + swing * math.sin(across)))
    for k in range(1, int(turns * 2) + 1):
        t = (k - 0.5) / (turns * 2)
        i = round(t * steps)
        ridges.append(points[i])
    curve = "M" + " L".join(f"{px:.2f} {py:.2f}" for px, py in points)
    dots = "".join(f'<circle cx="{px:.2f}" cy="{py:.2f}" r="0.55" fill="#5a4c36"/>' for px, py in ridges)
    return (f'<path d="{curve}" fill="none" stroke="#2e261c" stroke-width="3.4" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{curve}" fill="none" stroke="#e4d8bc" stroke-width="1.9" stroke-linecap="round" stroke-linejoin="round"/>'
            + dots)


def addax(x, y, s):
    """An addax: a white desert antelope with a brown-grey head crossed by
    a white blaze, a dark brown tuft on the forehead and long horns twisted
    in open spirals, two and a half turns each."""
    face = "#8a7a66"
    body = (_jointed_legs("#ece2cc", "#6a5a40", (13, 17), top=27, bottom=44, width=3, hoof="#3a3024", hind_from=28)
            + _jointed_legs("#ece2cc", "#6a5a40", (33, 37), top=27, bottom=44, width=3, hoof="#3a3024", hind_from=28) +
            '<path d="M40 22 C43 23 44 27 43 30" fill="none" stroke="#6a5a40" stroke-width="1.6" stroke-linecap="round"/>'
            '<path d="M12 22 C14 18 24 17 32 18 C38 18 41 20 41 24 C41 29 37 31 32 31 L16 31 C12 30 11 26 12 22Z" '
            'fill="#f4eee0" stroke="#6a5a40" stroke-width="1"/>'
            '<path d="M12 24 C12 20 13 17 15 15 L17 22Z" fill="#ddd2bc"/>'
            + _spiral_horn(11.6, 13, 16, 4, 29, 1.6) +
            f'<path d="M15 17 C14 13 11 11 8 12 L3 19 C2 21 4 23 6 22 L11 21 C13 21 15 20 15 17Z" fill="{face}" stroke="#4a3c2a" stroke-width="1"/>'
            '<path d="M4.2 18.4 L6.4 16 C8.6 15 10.6 16.4 12.4 15 C12 17.4 9.6 18.6 7.4 18.4 L5 21.4 C4 21.4 3.4 20 4.2 18.4Z" fill="#faf6ee"/>'
            '<path d="M3 19 C4 21 5 22 6 22" fill="none" stroke="#2a2018" stroke-width="1.2"/>'
            '<path d="M7.4 12.4 C8 9 11 8.6 13 10.4 C12 11 11.4 12.4 11 13.6 C10 12.6 8.6 12.2 7.4 12.4Z" fill="#4a2e18" stroke="#2a1a0c" stroke-width="0.6"/>'
            + _spiral_horn(9.4, 12.6, 13.4, 3.4, 25.4, 0.6) +
            '<path d="M12 12.4 L14.6 10 L14.4 13.6Z" fill="#8a7a66" stroke="#4a3c2a" stroke-width="0.7"/>'
            '<circle cx="8.8" cy="15.2" r="0.95" fill="#111"/>')
    return _grid(x, y, s, body)


def _antler(base, bend, top, tines, colour):
    """One branched antler: a beam curving from `base` over `bend` to
    `top`, and tines, each (t, dx, dy), leaving the beam at t of its length
    and reaching dx, dy further with a slight upward curve."""
    paths = [f"M{base[0]} {base[1]} Q{bend[0]} {bend[1]} {top[0]} {top[1]}"]
    for t, dx, dy in tines:
        px, py = _on_quadratic(base, bend, top, t)
        paths.append(f"M{px:.2f} {py:.2f} q{dx * 0.6:.2f} {dy * 0.2:.2f} {dx:.2f} {dy:.2f}")
    d = " ".join(paths)
    return (f'<path d="{d}" fill="none" stroke="#24160a" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round"/>')


def red_deer(x, y, s):
    """A red deer stag standing: a red-brown body on long jointed legs, a
    pale rump patch, a thick neck with a dark shaggy mane on the throat, a
    raised head and great branched antlers with many tines, a brow, bez and
    trez tine in front and a crown of three at the top."""
    coat, rim = "#a85a30", "#3a1e0c"
    tines = ((0.1, -6, -2), (0.26, -6.4, -3), (0.55, -5.4, -3.4), (0.84, -3.2, -3.2), (0.93, 3, -2))
    body = (_antler((15.4, 10.2), (13.6, 4.2), (23.4, 1.2), tines, "#9a7a52")
            + _jointed_legs(coat, rim, (17, 21), top=28, bottom=45, width=3.2, hoof="#1e120a", hind_from=30)
            + _jointed_legs(coat, rim, (34, 38), top=28, bottom=45, width=3.2, hoof="#1e120a", hind_from=30) +
            '<path d="M42 22.6 C43.6 23 44 24.6 43.2 25.8" fill="none" stroke="#3a1e0c" stroke-width="1.8" stroke-linecap="round"/>'
            f'<path d="M15 22 C18 18.6 34 18.6 40 20.6 C43 22.6 43.4 29.6 40.4 32 C32 34 22 34 17 32 C14 30 13.6 25 15 22Z" '
            f'fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M38.6 21.4 C41.6 21.6 42.8 24 42.4 27.6 C40.4 28 38.6 26 38.6 21.4Z" fill="#f0dcb4"/>'
            '<path d="M18 31.6 C24 33 32 33 38 31.4" fill="none" stroke="#7a3c1c" stroke-width="1.6"/>'
            f'<path d="M14.4 27 C10.4 23 8.6 18.6 8.6 14.6 L14.6 12.2 C16 16 19.4 19 23 20.4 C21 23 18 25.6 14.4 27Z" '
            f'fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M14.4 27 C10.4 23 8.6 19 8.8 15.6 L6.2 17.4 L8.2 19.2 L5.8 21 L8.8 22.2 L7.2 24.4 L10.6 24.8 L9.8 27.2 L13 26.8Z" '
            'fill="#5a2e14" stroke="#2a1408" stroke-width="0.8" stroke-linejoin="round"/>'
            f'<path d="M14.6 12.6 C13.4 10.2 10.2 10 8.4 11.4 L3 15 C1.8 16 2.2 18 3.8 17.8 L8.6 17.6 C11.4 17.2 14 15.6 14.6 12.6Z" '
            f'fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M3 15 C1.8 16 2.2 18 3.8 17.8 L4.8 17.6 C4.2 16.8 4 15.6 4.4 14.2Z" fill="#2a1a10"/>'
            f'<path d="M13.4 11.4 C15.4 9.6 17.8 9.6 19 10.2 C17.8 11.8 15.8 12.8 14 12.8Z" fill="{coat}" stroke="{rim}" stroke-width="0.8"/>'
            + _antler((12.2, 10.6), (9.6, 4.4), (19, 0.8), tines, "#c8a474") +
            '<circle cx="9.6" cy="13.2" r="1" fill="#111"/>')
    return _grid(x, y, s, body)


def long_snouted_seahorse(x, y, s):
    """A long-snouted seahorse upright in side view: a very long, thin tube
    of a snout, a small crown, a ringed body dotted with white, ragged skin
    filaments on the head and along the back, a fan of a back fin and a
    tail curled under it."""
    skin, dark, rim = "#b8843a", "#8a5e24", "#3a2410"
    filaments = "".join(f'<path d="M{ax} {ay} q{bx} {by} {cx} {cy}" fill="none" stroke="{rim}" stroke-width="2" stroke-linecap="round"/>'
                        f'<path d="M{ax} {ay} q{bx} {by} {cx} {cy}" fill="none" stroke="{skin}" stroke-width="0.9" stroke-linecap="round"/>'
                        for ax, ay, bx, by, cx, cy in ((23.6, 3.6, -1, -1.6, 0.4, -3.2), (26.4, 4.2, 1.4, -1.2, 2.4, -2.6),
                                                       (20.4, 5.4, -1.6, -0.8, -2.4, -2.6), (30.4, 10, 2, -0.4, 3.4, -1.8),
                                                       (31.6, 16.4, 2, 0, 3.6, -1.4), (33.2, 23, 2, 0.4, 3.6, -0.6),
                                                       (32, 30, 2, 0.8, 3.2, 0.6)))
    rings = "".join(f'<path d="M{a} {b} Q{(a + c) / 2} {(b + d) / 2 + 1.2} {c} {d}" fill="none" stroke="{dark}" stroke-width="0.7"/>'
                    for a, b, c, d in ((19, 17, 30.4, 17.4), (17.4, 21, 32, 21.4), (17.4, 25, 32.4, 25.6),
                                       (19, 29, 31, 29.6), (22.4, 32.6, 29, 33.4), (26, 36.4, 31, 36.2)))
    dots = "".join(f'<circle cx="{a}" cy="{b}" r="0.9" fill="#fbf8ee"/>'
                   for a, b in ((22, 7), (25, 9), (27.6, 12.4), (21.4, 19), (26, 19.6), (29.4, 23.4), (21, 23.4),
                                (24.6, 27.4), (28.4, 31), (29.6, 38.6), (14, 11.4), (9, 12.2)))
    body = (filaments +
            '<path d="M31.6 22 C36 20.6 38 24 37.4 27.6 C36 29.6 33.4 29.4 32 28Z" fill="#e0b870" stroke="#3a2410" stroke-width="0.8" opacity="0.95"/>'
            '<path d="M33 23.4 L36.4 24.6 M32.8 25.6 L36.8 26.8" stroke="#8a5e24" stroke-width="0.5"/>'
            f'<path d="M26 4.6 C30.4 7 30 12 30.6 16 C31.6 20 33.6 25 30.8 31 C29.6 33.6 30 36 31.8 38.4 '
            f'C34 41.6 32.6 46 28.4 46 C24.6 46 23.4 42 26 40.6 C27.6 39.8 29 41.4 28 42.6 '
            f'C28.8 41 27.6 39 26.2 37.4 C24.4 35.4 23 33.6 21.6 32.4 C17 29.6 15.4 24.6 16.6 19.6 '
            f'C17.4 16.4 19 14.6 18.6 12.8 L9.6 13.6 L5.4 14.4 C3.8 14.6 3.4 12.4 5 12 L9.6 11.2 L18.4 9.8 '
            f'C18.6 6.4 22 3.6 26 4.6Z" fill="{skin}" stroke="{rim}" stroke-width="1" stroke-linejoin="round"/>'
            f'<path d="M18.4 9.8 L9.6 11.2 L5 12" fill="none" stroke="#d8a85a" stroke-width="0.8"/>'
            f'<path d="M21.4 3.8 L22.4 1.8 L23.8 3.4 L25.4 1.6 L26.2 4.2Z" fill="{dark}" stroke="{rim}" stroke-width="0.7" stroke-linejoin="round"/>'
            + rings + dots +
            '<circle cx="22.4" cy="9" r="1.5" fill="#f4e0b0" stroke="#3a2410" stroke-width="0.5"/>'
            '<circle cx="22.2" cy="9" r="0.8" fill="#111"/>')
    return _grid(x, y, s, body)


def white_stork(x, y, s):
    """A white stork standing: white body with black flight feathers, a long
    neck, and a long red bill and long red legs."""
    body = ('<path d="M22 32 L21 46 M27 32 L29 46" stroke="#d83a2a" stroke-width="1.6" stroke-linecap="round"/>'
            '<path d="M18 46 H24 M26 46 H32" stroke="#d83a2a" stroke-width="1.4" stroke-linecap="round"/>'
            '<path d="M16 26 C16 20 24 17 32 19 C38 20 44 25 46 30 C40 31 34 33 28 33 C21 33 16 31 16 26Z" '
            'fill="#fbfbf6" stroke="#2a2a2a" stroke-width="1"/>'
            '<path d="M26 20 C32 19 40 22 46 30 C40 30 34 29 28 26Z" fill="#1e1e22"/>'
            '<path d="M18 24 C15 18 14 12 15 8" fill="none" stroke="#2a2a2a" stroke-width="5"/>'
            '<path d="M18 24 C15 18 14 12 15 8" fill="none" stroke="#fbfbf6" stroke-width="3.2"/>'
            '<circle cx="15.5" cy="7" r="3.4" fill="#fbfbf6" stroke="#2a2a2a" stroke-width="1"/>'
            '<path d="M13 6.5 L1 11 L13 8.6Z" fill="#e8402a" stroke="#8a1a0a" stroke-width="0.7"/>'
            '<circle cx="15" cy="6.3" r="0.8" fill="#111"/>')
    return _grid(x, y, s, body)


def toucan(x, y, s):
    """A toco toucan on a branch: black body, white throat, and a huge
    orange beak with a black tip."""
    body = ('<path d="M4 40 C16 38 32 39 46 36" stroke="#6a4a2a" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M30 38 L34 46 L38 46 L36 38Z" fill="#1e1e22"/>'
            '<path d="M24 14 C30 12 36 18 36 28 C36 34 34 38 30 39 C25 40 20 36 19 28 C18 21 20 16 24 14Z" '
            'fill="#1e1e22" stroke="#0a0a0e" stroke-width="1"/>'
            '<path d="M20 18 C19 22 20 27 23 29 C26 27 26 21 24 17Z" fill="#fbf6e6"/>'
            '<path d="M23 29 C22 30 22 31 24 31 C25 31 25 29 23 29Z" fill="#e83a2a"/>'
            '<path d="M21 13 C14 10 6 11 2 15 C5 17 13 18 21 18Z" fill="#f4941a" stroke="#7a3a0a" stroke-width="0.9"/>'
            '<path d="M21 13 C17 12 12 12 9 13 C12 14 17 15 21 15Z" fill="#f8c030"/>'
            '<path d="M2 15 C3 13 4.5 12.4 6 12.3 L5 16.6 C4 16.4 3 15.8 2 15Z" fill="#1e1e22"/>'
            '<circle cx="24.5" cy="15" r="2.4" fill="#7ad0f0" stroke="#0a0a0e" stroke-width="0.6"/>'
            '<circle cx="24.5" cy="15" r="1" fill="#111"/>'
            '<path d="M28 39 L29 42 M32 39 L33 42" stroke="#4a8ad8" stroke-width="1.4"/>')
    return _grid(x, y, s, body)


def _owl(plumage, rim, marks, eye, face="", tufts=""):
    """An owl facing us: a round body over its feet, a big round head, two
    round eyes and a small hooked beak; `face` and `tufts` go under the
    eyes (a facial disc, ear tufts), `marks` over the body."""
    return (f'<path d="M10 30 C10 20 16 18 24 18 C32 18 38 20 38 30 C38 40 32 45 24 45 C16 45 10 40 10 30Z" '
            f'fill="{plumage}" stroke="{rim}" stroke-width="1"/>' + marks + tufts +
            f'<circle cx="24" cy="14" r="10.5" fill="{plumage}" stroke="{rim}" stroke-width="1"/>' + face +
            f'<circle cx="19.5" cy="13.5" r="3.1" fill="{eye}" stroke="{rim}" stroke-width="0.8"/>'
            f'<circle cx="28.5" cy="13.5" r="3.1" fill="{eye}" stroke="{rim}" stroke-width="0.8"/>'
            '<circle cx="19.5" cy="13.5" r="1.5" fill="#111"/><circle cx="28.5" cy="13.5" r="1.5" fill="#111"/>'
            f'<path d="M22.6 16 L25.4 16 L24 19.4Z" fill="{rim}"/>'
            f'<path d="M20 45 L19 47 M22 45 L22 47.4 M26 45 L26 47.4 M28 45 L29 47" stroke="{rim}" stroke-width="1.1"/>')


def snowy_owl(x, y, s):
    """A snowy owl: round white head without ear tufts, a white body
    flecked with black, and bright yellow eyes."""
    flecks = "".join(f'<path d="M{fx} {fy} q1.2 -0.8 2.4 0" fill="none" stroke="#3a3a40" stroke-width="0.9"/>'
                     for fx, fy in ((15, 28), (21, 30), (27, 28), (31, 33), (17, 35), (23, 37), (29, 39), (12, 33), (33, 27)))
    return _grid(x, y, s, _owl("#fbfbf8", "#3a3a40", flecks, "#f8d020"))


def eagle_owl(x, y, s):
    """An eagle owl perched on a branch: tawny brown plumage streaked
    dark down the breast, a pale-rimmed facial disc, long ear tufts that
    stand out sideways and big orange eyes."""
    rim = "#2a1a0c"
    streaks = "".join(f'<path d="M{sx} {sy} l-0.4 3" stroke="#3a2410" stroke-width="1.1" stroke-linecap="round"/>'
                      for sx, sy in ((16, 26), (20, 25), (24, 25.6), (28, 25), (32, 26), (15, 32), (19, 31), (23, 32),
                                     (27, 31), (31, 32), (18, 37.6), (22, 38.4), (26, 38), (30, 37.6)))
    marks = ('<path d="M15.4 24 C19 27 29 27 32.6 24 C32 33 28 40 24 41 C20 40 16 33 15.4 24Z" fill="#e0b070"/>'
             + streaks +
             '<path d="M10.4 30 C10.6 36 13.6 41 18 43.6 C15.6 38 14.4 32 14.6 26Z M37.6 30 C37.4 36 34.4 41 30 43.6 '
             'C32.4 38 33.6 32 33.4 26Z" fill="#6a4420"/>')
    tufts = (f'<path d="M17 7.4 L9.6 0.8 L13 9.6Z M31 7.4 L38.4 0.8 L35 9.6Z" fill="#6a4420" stroke="{rim}" stroke-width="0.9" stroke-linejoin="round"/>')
    face = ('<path d="M15 13.4 C15 8.6 19 7.6 24 10.4 C29 7.6 33 8.6 33 13.4 C33 18.4 28.6 20.6 24 20.4 C19.4 20.6 15 18.4 15 13.4Z" '
            'fill="#d8a868" stroke="#6a4420" stroke-width="0.8"/>')
    branch = ('<path d="M2 46 C14 44.4 34 44.6 46 45.6" fill="none" stroke="#2a1a0c" stroke-width="3.6" stroke-linecap="round"/>'
              '<path d="M2 46 C14 44.4 34 44.6 46 45.6" fill="none" stroke="#7a5030" stroke-width="2.2" stroke-linecap="round"/>')
    return _grid(x, y, s, branch + _owl("#a8743a", rim, marks, "#f08a1a", face, tufts))


def brown_pelican(x, y, s):
    """A brown pelican standing: grey-brown body, pale yellow head, a very
    long bill with a dark throat pouch, short dark legs."""
    body = ('<path d="M24 38 L22 46 M30 38 L31 46" stroke="#2a2a2a" stroke-width="1.8" stroke-linecap="round"/>'
            '<path d="M18 46 H25 M28 46 H35" stroke="#2a2a2a" stroke-width="1.6" stroke-linecap="round"/>'
            '<path d="M16 30 C16 22 24 19 32 20 C40 21 46 28 47 36 C40 36 34 40 28 40 C21 40 16 36 16 30Z" '
            'fill="#8a8478" stroke="#2a2620" stroke-width="1"/>'
            '<path d="M26 23 C34 22 42 27 46 35" fill="none" stroke="#4a4640" stroke-width="1"/>'
            '<path d="M30 27 L40 33 M28 31 L38 36" stroke="#bab4a6" stroke-width="0.9"/>'
            '<path d="M20 26 C17 20 17 14 19 10" fill="none" stroke="#2a2620" stroke-width="5.4"/>'
            '<path d="M20 26 C17 20 17 14 19 10" fill="none" stroke="#6a4a2e" stroke-width="3.6"/>'
            '<circle cx="20" cy="8" r="3.8" fill="#f4e6a8" stroke="#2a2620" stroke-width="1"/>'
            '<path d="M17 7 L1 13 L3 14 L17 10Z" fill="#c8a468" stroke="#4a3418" stroke-width="0.8"/>'
            '<path d="M17 10 L3 14 C7 20 14 19 18 13Z" fill="#4a3a2a" stroke="#2a2620" stroke-width="0.8"/>'
            '<circle cx="19.6" cy="7" r="0.9" fill="#111"/>')
    return _grid(x, y, s, body)


def red_panda(x, y, s):
    """A red panda standing: rust-red fur, black legs and belly, a white
    face mask with red tear marks, and a thick ringed tail."""
    rings = "".join(f'<path d="M{rx} {ry0} L{rx + 2} {ry0 + 5}" stroke="#e8c89a" stroke-width="2"/>' for rx, ry0 in ((38, 22), (41, 24), (44, 27)))
    body = ('<path d="M34 24 C40 20 46 24 47 32 C47 38 44 40 42 38 C43 32 40 28 35 28Z" fill="#c04a1a" stroke="#3a1a0a" stroke-width="1"/>'
            + rings + _legs("#2a1a14", "#120a08", (12, 16.5, 30, 34.5), top=28, bottom=42, width=3.8) +
            '<path d="M10 24 C12 18 22 17 30 18 C36 19 38 23 37 27 C36 31 32 32 28 32 L15 32 C11 31 9 28 10 24Z" '
            'fill="#c8561e" stroke="#3a1a0a" stroke-width="1"/>'
            '<path d="M14 31 C20 29 28 29 34 31" fill="none" stroke="#2a1a14" stroke-width="2.4"/>'
            '<ellipse cx="10" cy="17" rx="8" ry="7" fill="#c8561e" stroke="#3a1a0a" stroke-width="1"/>'
            '<path d="M3 11 L4 6 L8 10Z M12 10 L16 6 L17 11Z" fill="#fbf6ea" stroke="#3a1a0a" stroke-width="0.9"/>'
            '<path d="M3 19 C3 15 6 13 9 14 C11 15 11 19 10 22 C7 23 3 22 3 19Z" fill="#fbf6ea"/>'
            '<path d="M12 13 C14 13 16 15 15.6 17" fill="none" stroke="#fbf6ea" stroke-width="1.6"/>'
            '<path d="M6.5 16.5 C6 19 7 21 8 22" fill="none" stroke="#a8401a" stroke-width="1.2"/>'
            '<circle cx="6.5" cy="15.6" r="1" fill="#111"/><path d="M2.6 18.4 L4.4 18.4 L3.4 19.6Z" fill="#111"/>')
    return _grid(x, y, s, body)


def fiddler_crab(x, y, s):
    """A fiddler crab: a small square orange body on thin legs, eyes on
    stalks, one tiny claw and one huge yellow claw."""
    legs = "".join(f'<path d="M{lx} 30 L{lx + dx} 36 L{lx + dx * 1.4:.1f} 42" fill="none" stroke="#a8401a" stroke-width="1.5" stroke-linecap="round"/>'
                   for lx, dx in ((28, 3), (30, 5), (32, 7), (16, -3), (14, -5)))
    body = (legs +
            '<path d="M12 22 C12 18 16 17 22 17 C28 17 33 18 33 22 L32 30 C28 32 16 32 13 30Z" fill="#e8642a" stroke="#5a1a0a" stroke-width="1"/>'
            '<path d="M18 17 L17 10 M25 17 L26 10" stroke="#5a1a0a" stroke-width="1.2"/>'
            '<circle cx="17" cy="9.4" r="1.8" fill="#111"/><circle cx="26" cy="9.4" r="1.8" fill="#111"/>'
            '<path d="M31 24 L36 22 C37 20 39 20 39 22" fill="none" stroke="#e8642a" stroke-width="2"/>'
            '<path d="M36 21 L40 19 M37 23 L40.5 23" stroke="#e8642a" stroke-width="1.4" stroke-linecap="round"/>'
            '<path d="M13 24 C10 26 8 24 7 22" fill="none" stroke="#f0c030" stroke-width="3.6"/>'
            '<path d="M8 22 C2 20 0 12 5 7 C10 3 20 4 22 10 C18 10 12 10 10 13 C14 13 18 14 20 16 C16 20 12 22 8 22Z" '
            'fill="#f8d040" stroke="#7a5a0a" stroke-width="1"/>')
    return _grid(x, y, s, body)


def flying_fish(x, y, s):
    """A flying fish gliding over a wave: a slim blue fish with huge, spread,
    wing-like pectoral fins and a forked tail."""
    body = ('<path d="M2 42 C8 38 12 38 16 42 C20 46 26 46 30 42 C34 38 40 38 46 42 L46 47 L2 47Z" fill="#4a8ad8" stroke="#1a3a6a" stroke-width="0.9"/>'
            '<path d="M16 22 L26 4 L34 8 L24 22Z" fill="#a8d0f0" fill-opacity="0.95" stroke="#1a3a6a" stroke-width="0.9"/>'
            '<path d="M20 22 L24 10 M22 22 L29 8" stroke="#5a8ac0" stroke-width="0.7"/>'
            '<path d="M5 26 C10 21 24 20 36 22 L44 16 L42 24 L46 32 L36 27 C24 30 12 30 5 26Z" fill="#2a5ab0" stroke="#0e2a5a" stroke-width="1"/>'
            '<path d="M7 27 C16 28 26 27 36 25" fill="none" stroke="#dce8f8" stroke-width="1.6"/>'
            '<path d="M18 27 L28 40 L32 36 L24 26Z" fill="#a8d0f0" stroke="#1a3a6a" stroke-width="0.9"/>'
            '<circle cx="9.5" cy="24.4" r="1.3" fill="#111"/>')
    return _grid(x, y, s, body)


def dumbo_octopus(x, y, s):
    """A dumbo octopus: a pale pink, bell-shaped body with two big ear-like
    fins on top and short webbed arms below."""
    body = ('<path d="M10 30 C6 36 4 42 6 44 C10 42 12 38 14 36 C14 40 14 44 17 46 C20 43 20 39 21 37 C22 41 24 45 27 46 '
            'C29 43 28 39 28 37 C30 40 33 44 36 44 C37 40 35 36 34 34 C37 36 41 40 43 39 C43 35 40 31 38 29Z" '
            'fill="#f0a8a0" stroke="#7a3a3a" stroke-width="1"/>'
            '<path d="M10 28 C8 16 14 6 24 6 C34 6 40 16 38 28 C34 33 14 33 10 28Z" fill="#f8c0b4" stroke="#7a3a3a" stroke-width="1"/>'
            '<path d="M12 14 C6 8 1 10 2 16 C3 21 8 22 11 20Z" fill="#f09088" stroke="#7a3a3a" stroke-width="1"/>'
            '<path d="M36 14 C42 8 47 10 46 16 C45 21 40 22 37 20Z" fill="#f09088" stroke="#7a3a3a" stroke-width="1"/>'
            '<circle cx="18.5" cy="21" r="2.6" fill="#1a1a22"/><circle cx="29.5" cy="21" r="2.6" fill="#1a1a22"/>'
            '<circle cx="18" cy="20.2" r="0.9" fill="#fff"/><circle cx="29" cy="20.2" r="0.9" fill="#fff"/>'
            '<path d="M16 11 C18 9 22 9 24 10" fill="none" stroke="#fff" stroke-width="1.2" opacity="0.7"/>')
    return _grid(x, y, s, body)


def palette_surgeonfish(x, y, s):
    """A palette surgeonfish: an oval royal-blue body with a black
    palette-shaped band and a bright yellow tail."""
    body = ('<path d="M36 24 L46 14 L45 24 L46 34Z" fill="#f8d020" stroke="#6a5a0a" stroke-width="1"/>'
            '<path d="M4 24 C6 14 18 8 28 10 C34 12 38 18 38 24 C38 30 34 36 28 38 C18 40 6 34 4 24Z" '
            'fill="#2a5ae0" stroke="#0e1e5a" stroke-width="1"/>'
            '<path d="M14 12 C22 10 30 12 33 16 C30 16 26 17 24 20 C30 22 34 26 34 30 C30 26 22 24 18 22 C22 18 18 14 14 12Z" '
            'fill="#111420"/>'
            '<path d="M32 26 L37 24 L37 30Z" fill="#f8d020"/>'
            '<circle cx="10" cy="21" r="2" fill="#fff" stroke="#0e1e5a" stroke-width="0.6"/><circle cx="10" cy="21" r="1" fill="#111"/>'
            '<path d="M5 26 Q7 27 9 26" fill="none" stroke="#0e1e5a" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


def giant_clam(x, y, s):
    """A giant clam lying open: two heavy, wavy-ridged pale shells and between
    them a mantle of iridescent blue and green with dark spots."""
    ridge = "M3 30 C6 24 8 36 12 28 C15 22 18 36 22 28 C25 22 28 36 32 28 C35 22 38 36 41 28 C43 24 45 28 45 30"
    body = ('<path d="M3 30 C3 42 12 46 24 46 C36 46 45 42 45 30Z" fill="#e8e0cc" stroke="#5a5040" stroke-width="1"/>'
            '<path d="M10 34 C12 40 16 43 18 44 M20 34 C20 40 22 44 24 45 M30 34 C30 40 28 44 27 45 M38 34 C36 40 33 43 31 44" '
            'fill="none" stroke="#b8ae98" stroke-width="1"/>'
            f'<path d="{ridge} C44 18 36 12 24 12 C12 12 4 18 3 30Z" fill="#3a8ad8" stroke="#0e2a5a" stroke-width="1"/>'
            '<path d="M8 24 C12 18 18 16 24 16 C30 16 36 18 40 24" fill="none" stroke="#5ad8c8" stroke-width="2.4"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="1.1" fill="#0e2a5a"/>' for cx, cy in
                      ((10, 22), (16, 20), (22, 19), (28, 19), (34, 20), (38, 23), (13, 26), (31, 25), (22, 24))) +
            '<path d="M3 30 C3 18 12 6 24 6 C36 6 45 18 45 30 C42 22 34 14 24 14 C14 14 6 22 3 30Z" fill="#e8e0cc" stroke="#5a5040" stroke-width="1"/>'
            '<path d="M12 12 C14 16 16 18 18 20 M24 7 V14 M36 12 C34 16 32 18 30 20" fill="none" stroke="#b8ae98" stroke-width="1"/>')
    return _grid(x, y, s, body)


def vampire_squid(x, y, s):
    """A vampire squid: a dark red body with two fins like ears, big blue
    eyes, and eight arms joined by a black cloak of webbing spread wide."""
    body = ('<path d="M24 20 C14 22 4 28 2 40 C6 38 8 42 12 40 C14 44 18 42 20 44 C22 46 26 46 28 44 C30 42 34 44 36 40 '
            'C40 42 42 38 46 40 C44 28 34 22 24 20Z" fill="#1e1018" stroke="#0a0408" stroke-width="1"/>'
            '<path d="M24 22 C18 26 12 32 8 38 M24 22 C20 28 18 36 17 42 M24 22 C26 30 26 38 25 44 M24 22 C30 28 33 36 34 40 M24 22 C32 26 38 32 42 38" '
            'fill="none" stroke="#8a2030" stroke-width="1.4"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="0.9" fill="#f8f0e8"/>' for cx, cy in ((8, 39), (17, 42.5), (25, 44.5), (34, 40.5), (42, 38.5))) +
            '<path d="M14 22 C14 10 18 4 24 4 C30 4 34 10 34 22 C30 26 18 26 14 22Z" fill="#8a2030" stroke="#3a0a14" stroke-width="1"/>'
            '<path d="M15 12 C10 10 8 14 9 17 C11 17 13 16 15 16Z M33 12 C38 10 40 14 39 17 C37 17 35 16 33 16Z" '
            'fill="#a83040" stroke="#3a0a14" stroke-width="0.9"/>'
            '<circle cx="19.5" cy="17" r="2.8" fill="#6ac8f0" stroke="#0a0408" stroke-width="0.7"/>'
            '<circle cx="28.5" cy="17" r="2.8" fill="#6ac8f0" stroke="#0a0408" stroke-width="0.7"/>'
            '<circle cx="19.5" cy="17" r="1.2" fill="#111"/><circle cx="28.5" cy="17" r="1.2" fill="#111"/>')
    return _grid(x, y, s, body)


def gulper_eel(x, y, s):
    """A pelican eel (gulper): a black whip of a body ending in a glowing
    tip, and an enormous, wide-open pouch of a mouth with a tiny eye."""
    body = ('<path d="M20 26 C28 30 34 24 38 30 C42 36 36 42 44 45" fill="none" stroke="#0a0a10" stroke-width="4.4" stroke-linecap="round"/>'
            '<path d="M20 26 C28 30 34 24 38 30 C42 36 36 42 44 45" fill="none" stroke="#2a2a3a" stroke-width="2.6" stroke-linecap="round"/>'
            '<circle cx="44.5" cy="45" r="1.8" fill="#f05a8a"/><circle cx="44.5" cy="45" r="3" fill="#f05a8a" opacity="0.35"/>'
            '<path d="M24 22 C20 12 10 6 2 8 L12 20 L2 34 C12 38 22 32 24 28Z" fill="#3a3448" stroke="#0a0a10" stroke-width="1"/>'
            '<path d="M3 9 L12 20 L3 33 C8 26 8 16 3 9Z" fill="#8a2a4a" stroke="#0a0a10" stroke-width="0.8"/>'
            '<path d="M12 20 L24 24" stroke="#0a0a10" stroke-width="0.9"/>'
            '<circle cx="17" cy="19" r="1.2" fill="#d8e0f0"/>')
    return _grid(x, y, s, f'<g transform="translate(3.4 1.4) scale(0.9)">{body}</g>')


def proboscis_monkey(x, y, s):
    """A male proboscis monkey sitting: orange-brown fur, a pale grey lower
    body and long tail, and a huge drooping nose."""
    body = ('<path d="M30 40 C38 42 44 40 46 32" fill="none" stroke="#b8b0a0" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M12 44 C10 34 12 24 20 20 C28 18 34 24 34 34 C34 40 32 44 28 45Z" fill="#c8703a" stroke="#4a2a10" stroke-width="1"/>'
            '<path d="M14 44 C14 38 18 34 24 34 C30 34 33 38 32 44Z" fill="#d8d0c0" stroke="#4a2a10" stroke-width="0.9"/>'
            '<path d="M14 30 C10 34 10 40 14 42 M30 30 C34 34 34 40 30 42" fill="none" stroke="#a85a2a" stroke-width="3.4" stroke-linecap="round"/>'
            '<ellipse cx="22" cy="13" rx="9" ry="9" fill="#c8703a" stroke="#4a2a10" stroke-width="1"/>'
            '<path d="M15 12 C15 8 19 6 22 6 C25 6 29 8 29 12 C29 17 26 20 22 20 C18 20 15 17 15 12Z" fill="#e8b088"/>'
            '<circle cx="19" cy="11" r="1.1" fill="#111"/><circle cx="25" cy="11" r="1.1" fill="#111"/>'
            '<path d="M20.5 12 C17 14 15 19 17 23 C19 25 24 25 26 23 C28 19 26 14 23.5 12Z" fill="#e88a6a" stroke="#7a3a2a" stroke-width="0.9"/>'
            '<path d="M19.5 22.5 Q21.5 24 23.5 22.5" fill="none" stroke="#7a3a2a" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


def wolverine(x, y, s):
    """A wolverine: a squat, heavy, dark brown animal with a pale tan band
    along its flanks, a short bushy tail and big clawed paws."""
    body = (_legs("#3a2414", "#1a0e06", (10, 15, 31, 36), top=28, bottom=41, width=4.4) +
            '<path d="M39 24 C44 23 47 26 46 31 C44 30 42 29 39 29Z" fill="#3a2414" stroke="#1a0e06" stroke-width="0.9"/>'
            '<path d="M8 24 C10 17 22 15 32 16 C38 17 41 20 41 25 C41 30 37 32 32 32 L14 32 C10 31 7 28 8 24Z" '
            'fill="#4a2e1a" stroke="#1a0e06" stroke-width="1"/>'
            '<path d="M14 24 C18 20 30 19 38 23 C34 26 30 26 26 25 C22 24 18 25 14 27Z" fill="#c8a070"/>'
            '<path d="M12 21 C12 17 8 15 5 16 L2 22 C1 25 3 27 6 26 L10 26 C12 25 12 23 12 21Z" fill="#4a2e1a" stroke="#1a0e06" stroke-width="1"/>'
            '<path d="M4 18 C6 17 9 17 11 19" fill="none" stroke="#a88a6a" stroke-width="1.4"/>'
            '<circle cx="6" cy="15.5" r="1.6" fill="#4a2e1a" stroke="#1a0e06" stroke-width="0.8"/>'
            '<circle cx="5" cy="20.5" r="0.9" fill="#eee"/><path d="M1.6 22.4 L3.2 22 L2.6 23.6Z" fill="#111"/>'
            '<path d="M9 41 l-1 1.6 M11 41 v1.8 M13 41 l1 1.6 M30 41 l-1 1.6 M32 41 v1.8 M34 41 l1 1.6" stroke="#e8e0d0" stroke-width="0.7"/>')
    return _grid(x, y, s, body)


def narwhal(x, y, s):
    """A narwhal: a plump grey whale mottled with dark spots, a small round
    head and one long, straight, spiralled tusk pointing forward."""
    body = ('<path d="M14 22 L1 10" stroke="#3a3a40" stroke-width="2.8" stroke-linecap="round"/>'
            '<path d="M14 22 L1 10" stroke="#f4eedc" stroke-width="1.6" stroke-linecap="round" stroke-dasharray="1.4 0.8"/>'
            '<path d="M12 28 C12 20 20 18 28 20 C34 21 38 25 40 30 L46 25 L45 34 L47 42 L40 36 C34 40 24 40 18 38 C14 36 12 32 12 28Z" '
            'fill="#a8b0b8" stroke="#2a3038" stroke-width="1"/>'
            '<path d="M14 32 C20 36 30 37 38 34" fill="none" stroke="#e8ecf0" stroke-width="2.6"/>'
            + "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="1.4" ry="0.9" fill="#5a626c"/>' for cx, cy in
                      ((22, 23), (27, 24), (32, 26), (25, 28), (30, 30), (35, 30), (20, 27))) +
            '<path d="M22 35 C20 39 18 41 16 42 L24 40 L26 36Z" fill="#8a929c" stroke="#2a3038" stroke-width="0.9"/>'
            '<circle cx="16" cy="27" r="1.1" fill="#111"/>')
    return _grid(x, y, s, body)


def green_iguana(x, y, s):
    """A green iguana on a branch: a bright green lizard with a row of spines
    along its back, a big round dewlap under the chin and a long banded tail."""
    spines = "".join(f'<path d="M{sx} {sy} l1.4 -3.4 l1.4 3.2" fill="#7ac84a" stroke="#1e4a14" stroke-width="0.7"/>'
                     for sx, sy in ((10, 15.5), (13, 15.4), (16, 15.6), (19, 16.2), (22, 17), (25, 18), (28, 19)))
    body = ('<path d="M2 36 C16 34 32 35 46 33" stroke="#7a5a3a" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M32 26 C38 28 42 30 44 36 C45 40 42 44 38 44 C35 44 34 42 36 41" fill="none" stroke="#1e4a14" stroke-width="4.2" stroke-linecap="round"/>'
            '<path d="M32 26 C38 28 42 30 44 36 C45 40 42 44 38 44 C35 44 34 42 36 41" fill="none" stroke="#4aa83a" stroke-width="2.6" stroke-linecap="round" stroke-dasharray="3 2"/>'
            + spines +
            '<path d="M8 20 C10 16 20 16 28 19 C33 21 35 25 32 28 C26 31 16 31 10 28Z" fill="#4aa83a" stroke="#1e4a14" stroke-width="1"/>'
            '<path d="M14 28 L12 34 M26 29 L28 34" stroke="#3a8a2a" stroke-width="2.4" stroke-linecap="round"/>'
            '<path d="M2 19 C3 15 7 14 11 16 C13 18 13 21 11 22 L3 22Z" fill="#5ab84a" stroke="#1e4a14" stroke-width="1"/>'
            '<path d="M5 22 C4 27 7 30 10 28 C11 26 11 23 10 22Z" fill="#8ad86a" stroke="#1e4a14" stroke-width="0.9"/>'
            '<circle cx="8" cy="21" r="1.5" fill="#d8d0b8" stroke="#1e4a14" stroke-width="0.5"/>'
            '<circle cx="6.4" cy="17.4" r="1" fill="#111"/>')
    return _grid(x, y, s, body)


def spiny_tailed_lizard(x, y, s):
    """A spiny-tailed agama (uromastyx): a stout, flat, sandy-orange lizard
    with a blunt head and a thick tail ringed with spiky scales."""
    rings = "".join(f'<path d="M{rx} {ry - 3.6} l1.6 -1.6 l0.4 2 M{rx} {ry + 3.6} l1.6 1.6 l0.4 -2" stroke="#5a3a14" stroke-width="0.9" fill="none"/>'
                    for rx, ry in ((30, 33), (34, 34.5), (38, 36), (42, 37.6)))
    body = ('<path d="M26 30 C32 32 40 34 46 38 C40 40 32 38 26 36Z" fill="#c8963e" stroke="#4a2e10" stroke-width="1"/>'
            + rings +
            '<path d="M12 36 L7 42 M14 26 L9 20 M24 36 L28 42 M24 26 L28 20" stroke="#b8803a" stroke-width="2.8" stroke-linecap="round"/>'
            '<path d="M6 31 C6 25 12 22 18 23 C24 24 28 27 28 31 C28 35 24 38 18 38 C12 38 6 36 6 31Z" fill="#e0a850" stroke="#4a2e10" stroke-width="1"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="0.9" fill="#b87a2a"/>' for cx, cy in ((12, 28), (16, 30), (20, 28), (22, 33), (15, 34), (24, 30))) +
            '<path d="M7 28 C3 27 1 29 1 31 C1 33 3 35 7 34Z" fill="#d8a048" stroke="#4a2e10" stroke-width="0.9"/>'
            '<circle cx="4.6" cy="29.6" r="0.9" fill="#111"/>')
    return _grid(x, y, s, body)


# --- birds of prey: one perched bird in side view, varied by species ---------

def _perched_raptor(body, wing, flight, head, beak, nape=None, trousers=None,
                    bare_neck=None, ruff=None, beard=None, long_tail=False, eye_ring=None,
                    hook="#2a2a2a", cheek=None, bars=None):
    """A bird of prey perched on a branch, facing left: body, folded wing with
    dark flight feathers, tail down to the right, feathered legs with yellow
    feet.  A bare neck lifts a small head above a ruff (vultures); a beard
    and mask mark the bearded vulture; a nape colour the golden eagle."""
    trousers = trousers or body
    tail = ("M27 33 L33 47.5 L38 47.5 L44 46 L33 31Z" if long_tail
            else "M27 33 L33 46 L37 46.5 L41 45 L33 31Z")
    out = ('<path d="M4 43.5 C16 42.5 30 43 46 42" stroke="#6a4a2a" stroke-width="2.6" stroke-linecap="round"/>'
           f'<path d="{tail}" fill="{flight}" stroke="#1a0e06" stroke-width="0.9"/>'
           f'<path d="M16 31 C14 35 15 40 18 41 L25 41 C27 38 26 34 25 31Z" fill="{trousers}" stroke="#1a0e06" stroke-width="0.9"/>'
           '<path d="M17 41 l-2 2.6 M19 41 v2.8 M21 41 l1.6 2.6 M23 41 l-1 2.8 M25 41 l1.8 2.4" '
           'stroke="#e8b830" stroke-width="1.6" stroke-linecap="round"/>'
           f'<path d="M13 17 C8 22 8 31 13 35 C17 38.5 26 38 30 34 C33 30 32 22 28 17 C24 13 16 13 13 17Z" '
           f'fill="{body}" stroke="#1a0e06" stroke-width="1"/>'
           f'<path d="M19 16 C28 13 36 20 37 30 C37.5 36 40 41 43 44 C36 43 28 39 24 34 C20 29 17 22 19 16Z" '
           f'fill="{wing}" stroke="#1a0e06" stroke-width="1"/>'
           f'<path d="M31 31 C33 37 38 41 43 44 C38 42 31 38 27 34Z" fill="{flight}"/>'
           '<path d="M23 22 C26 22 29 24 31 27 M24 27 C27 27 30 29 32 32" fill="none" stroke="#1a0e06" stroke-width="0.7" opacity="0.6"/>')
    if bare_neck:
        out += (f'<path d="M15 19 C13 14 11 11 11 7" fill="none" stroke="#1a0e06" stroke-width="5"/>'
                f'<path d="M15 19 C13 14 11 11 11 7" fill="none" stroke="{bare_neck}" stroke-width="3.4"/>'
                f'<ellipse cx="11.5" cy="6" rx="4.4" ry="3.8" fill="{head}" stroke="#1a0e06" stroke-width="0.9"/>'
                f'<path d="M8 4.5 C4.5 4.5 3 7 3.6 10 C4.6 8.6 6 8 8 8.6Z" fill="{beak}" stroke="#1a0e06" stroke-width="0.7"/>'
                '<circle cx="10.4" cy="5.2" r="0.9" fill="#111"/>')
        if ruff:
            out += (f'<path d="M9 20 C9 16 13 14 17 15 C21 14 25 16 25 19 C23 21 21 20 19 22 C17 20 15 22 13 20 '
                    f'C11 22 9 21 9 20Z" fill="{ruff}" stroke="#1a0e06" stroke-width="0.8"/>')
        return out
    out += (f'<path d="M9 12 C8 6 13 3 18 4 C22 5 24 9 23 14 C22 18 18 19 15 19 C12 18 10 15 9 12Z" '
            f'fill="{head}" stroke="#1a0e06" stroke-width="1"/>')
    if nape:
        out += f'<path d="M15 4.4 C20 4 23.5 8 23 13.5 C22 17 19 18.6 17 18 C19 14 18 8 15 4.4Z" fill="{nape}"/>'
    if beard:
        out += (f'<path d="M9 7.6 C12 6.6 16 7.2 19 9.4 C16 10.6 12.6 11 9.6 11Z" fill="{beard}"/>'
                f'<path d="M6.6 12 C5.4 15 5.8 18 7.6 19.6 C8.4 17.4 9.6 15 10.4 12.4Z" fill="{beard}" stroke="#1a0e06" stroke-width="0.5"/>')
    if cheek:
        out += f'<path d="M11 12.6 C13 11.6 16 12 17 14.6 C17 17 15 18.6 12.6 18.4 C13.6 16.6 13 14 11 12.6Z" fill="{cheek}"/>'
    if bars:
        out += "".join(f'<path d="M{bx} {by} h2.4" stroke="{bars}" stroke-width="0.9" stroke-linecap="round"/>'
                       for bx, by in ((12, 22), (15, 24), (11.6, 27), (15, 29), (12.6, 32), (17, 33), (18, 20)))
    if eye_ring:
        out += f'<circle cx="12.6" cy="8.6" r="1.6" fill="{eye_ring}"/>'
    out += (f'<path d="M10 7.4 C5.6 7 2.6 10 3.2 14.6 C4.6 12.6 6.6 12 9.4 12.6 C10.6 11 11 9 10 7.4Z" '
            f'fill="{beak}" stroke="#1a0e06" stroke-width="0.8"/>'
            f'<path d="M3.2 14.6 C2.8 11.6 4 8.6 7 7.6 C6 9.6 6 11.6 7.2 12.4 C5.6 12.6 4.2 13.4 3.2 14.6Z" fill="{hook}"/>'
            '<circle cx="12.6" cy="8.6" r="1" fill="#111"/>'
            '<path d="M10.4 6.8 C12 6 14 6.2 15.2 7.2" fill="none" stroke="#1a0e06" stroke-width="1"/>')
    return out


def golden_eagle(x, y, s):
    """A golden eagle perched: dark brown all over, a golden-buff nape, a
    yellow cere and a dark hooked bill, feathered legs."""
    return _grid(x, y, s, _perched_raptor("#6a4222", "#4a2c14", "#2a180a", "#6a4222", "#f0c040",
                                          nape="#e8b040", trousers="#8a5a30"))


def griffon_vulture(x, y, s):
    """A griffon vulture perched and hunched: sandy buff body, dark brown
    wings and tail, a long bare pale neck with a small white head and a
    fluffy cream ruff at its base."""
    return _grid(x, y, s, _perched_raptor("#c8a070", "#8a6038", "#3a2414", "#f0ece0", "#b8b0a0",
                                          bare_neck="#e0d8cc", ruff="#f4ecd8"))


def bearded_vulture(x, y, s):
    """A bearded vulture perched: rust-orange head and breast, slate-grey
    wings and a long wedge tail, a black mask with a red eye ring and a
    black beard under the bill."""
    return _grid(x, y, s, _perched_raptor("#d88a40", "#4a4a54", "#2a2a32", "#f0c890", "#8a8a90",
                                          trousers="#e09a50", beard="#111111", long_tail=True,
                                          eye_ring="#e03030"))


def red_kite(x, y, s):
    """A red kite gliding, seen from below: rust-red body, long angled wings
    with white patches and black tips, a pale grey head and a deeply forked
    orange tail."""
    def wing(m):
        def p(px, py):
            return f"{24 + m * (px - 24):.1f} {py}"
        return (f'<path d="M{p(21, 17)} C{p(17, 13)} {p(12, 11)} {p(8, 11)} L{p(1, 17)} L{p(3, 19)} L{p(1, 21)} '
                f'L{p(4, 22.5)} L{p(3, 25)} C{p(10, 25)} {p(16, 26)} {p(21, 26)}Z" fill="#b8502a" stroke="#1a0e06" stroke-width="1"/>'
                f'<path d="M{p(8, 11)} L{p(1, 17)} L{p(3, 19)} L{p(1, 21)} L{p(4, 22.5)} L{p(3, 25)} C{p(5, 25)} {p(6, 21)} {p(7, 17)}Z" fill="#1a1410"/>'
                f'<ellipse cx="{24 + m * (9.5 - 24):.1f}" cy="17" rx="2.6" ry="3.4" fill="#f0ece4"/>'
                f'<path d="M{p(21, 22)} C{p(17, 21)} {p(13, 21)} {p(8, 22)}" fill="none" stroke="#6a2a10" stroke-width="0.8"/>')
    body = ('<path d="M21.5 31 L17 46 L24 39 L31 46 L26.5 31Z" fill="#d8702e" stroke="#1a0e06" stroke-width="1"/>'
            + wing(1) + wing(-1) +
            '<path d="M24 12 C20.5 12 19.5 18 20 24 C20.5 30 22 33 24 33 C26 33 27.5 30 28 24 C28.5 18 27.5 12 24 12Z" '
            'fill="#a8441e" stroke="#1a0e06" stroke-width="1"/>'
            '<path d="M22.5 18 v3 M25.5 20 v3 M23 25 v3 M25.5 27 v2" stroke="#4a1a08" stroke-width="0.8"/>'
            '<circle cx="24" cy="9.5" r="4" fill="#dcdad0" stroke="#1a0e06" stroke-width="0.9"/>'
            '<path d="M22 9 C19.5 8.6 18.6 10.6 19.2 12.6 C20 11.4 21 11 22.4 11.2Z" fill="#f0c040" stroke="#1a0e06" stroke-width="0.6"/>'
            '<circle cx="23" cy="8.4" r="0.8" fill="#111"/>'
            '<path d="M22.4 33 l-1 2 M25.6 33 l1 2" stroke="#e8b830" stroke-width="1.4" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def soaring_griffon_vulture(x, y, s):
    """A griffon vulture soaring, seen from below as it banks: long, broad
    wings held in a shallow V, sandy coverts over dark flight feathers that
    end in splayed fingers, a short dark tail, and a cream ruff from which
    the bare pale neck lifts a small white head with a hooked bill."""
    rim, coverts, flight = "#1a0e06", "#c49c6a", "#3a2616"

    def wing(m, reach):
        def p(px, py):
            return f"{24 + m * reach * (px - 24):.2f} {py:.2f}"
        fingers = ""
        for i in range(6):
            t = (i + 0.5) / 6
            bx, by = 10.4 - 2.6 * t, 8.6 + 13 * t
            a = math.radians(224 - 12.4 * i)
            length = (4.8, 6, 6.8, 6.8, 6.2, 5)[i]
            ux, uy = math.cos(a), math.sin(a)
            nx, ny = -uy, ux
            tx, ty = bx + length * ux, by + length * uy
            fingers += (f'<path d="M{p(bx + 1.2 * nx, by + 1.2 * ny)} L{p(tx + 0.5 * nx, ty + 0.5 * ny)} '
                        f'L{p(tx + 0.5 * ux, ty + 0.5 * uy)} L{p(tx - 0.5 * nx, ty - 0.5 * ny)} '
                        f'L{p(bx - 1.2 * nx, by - 1.2 * ny)}Z" fill="{flight}" stroke="{rim}" stroke-width="0.8" '
                        'stroke-linejoin="round"/>')
        quills = "".join(f'<path d="M{p(fx, fy)} L{p(fx - 0.8, fy + 4.2)}" stroke="{rim}" stroke-width="0.6" opacity="0.7"/>'
                         for fx, fy in ((19, 25.4), (16, 23.4), (13.2, 20.8), (10.8, 18.2)))
        return (fingers +
                f'<path d="M{p(21.4, 21.4)} C{p(17, 20.4)} {p(13, 15)} {p(10.4, 8.6)} L{p(7.8, 21.6)} '
                f'C{p(11.6, 25.6)} {p(16.6, 30.4)} {p(21.6, 29.6)}Z" fill="{flight}" stroke="{rim}" stroke-width="1"/>'
                f'<path d="M{p(21.4, 21.4)} C{p(17, 20.4)} {p(13, 15)} {p(10.4, 8.6)} L{p(9, 16.6)} '
                f'C{p(12.6, 21.2)} {p(16.6, 25.6)} {p(21.4, 27)}Z" fill="{coverts}" stroke="{rim}" stroke-width="0.8"/>'
                f'<path d="M{p(20.8, 24.2)} C{p(17, 22.6)} {p(13.2, 18.8)} {p(10.2, 13.8)}" fill="none" stroke="#dcc49a" '
                'stroke-width="1" stroke-linecap="round"/>' + quills)
    ruff = " ".join(f"A1.5 1.5 0 0 1 {rx} {ry}" for rx, ry in ((21.2, 16.8), (23.4, 16), (25.8, 16.2), (27.6, 17.6),
                                                                (27.4, 19.6), (25.2, 20.6), (22.8, 20.6), (20.6, 19.6)))
    neck = "M24 17.6 C24.4 14 24.2 10.4 22.8 7.4"
    body = (wing(1, 1.0) + wing(-1, 0.86) +
            f'<path d="M22 29 L20.8 35.4 C22.8 36.6 25.2 36.6 27.2 35.4 L26 29Z" fill="{flight}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M22.6 30.6 l-0.7 2 M23.5 30.8 l0 2.2 M24.5 30.8 l0 2.2 M25.4 30.6 l0.7 2" '
            'stroke="#b8b0a0" stroke-width="1.1" stroke-linecap="round"/>'
            '<path d="M24 17 C21 17 20.4 21 20.6 24.6 C20.8 28 22.2 30.6 24 30.6 C25.8 30.6 27.2 28 27.4 24.6 C27.6 21 27 17 24 17Z" '
            f'fill="#b88c5a" stroke="{rim}" stroke-width="1"/>'
            '<path d="M23 22.4 v2.4 M25 23.4 v2.4 M23.8 26.6 v2.2" stroke="#6a4424" stroke-width="0.8"/>'
            f'<path d="{neck}" fill="none" stroke="{rim}" stroke-width="4.4"/>'
            f'<path d="{neck}" fill="none" stroke="#e8e2d8" stroke-width="2.9"/>'
            f'<path d="M20.6 19.6 {ruff}Z" fill="#f6eedc" stroke="{rim}" stroke-width="0.8"/>'
            '<path d="M25.4 4 C24.2 2.6 21.8 2.6 20.4 3.8 C19.2 4.8 19.2 6.8 20.4 7.8 C21.8 8.8 24.2 8.6 25.4 7.4 '
            f'C26.2 6.4 26.2 5 25.4 4Z" fill="#f4f0e6" stroke="{rim}" stroke-width="0.9"/>'
            f'<path d="M20.8 4.2 C17.8 3.8 15.8 5.6 15.8 8.6 C16.8 7.4 18.2 7 20.6 7.8Z" fill="#d4c6a6" stroke="{rim}" stroke-width="0.7"/>'
            '<path d="M15.8 8.6 C15.4 7 16 5.6 17.2 4.8 C16.8 6 17 7 17.6 7.6Z" fill="#2a2a2a"/>'
            '<circle cx="21.8" cy="5.2" r="0.7" fill="#111"/>')
    return _grid(x, y, s, f'<g transform="translate(1.6 3.6) rotate(-6 24 24)">{body}</g>')


# --- wild cattle, goats and goat-antelopes, standing, facing left -------------

def _horn_ridges(points):
    return "".join(f'<path d="M{a} {b} l{c} {d}" stroke="#6a5430" stroke-width="0.8"/>' for a, b, c, d in points)


def _jointed_legs(colour, rim, feet, top, bottom, width, hoof, hind_from):
    """Hoofed legs that show their build: a muscled forearm over a knobbly
    knee and a thin cannon bone in front; a broad thigh, a hock that juts
    backwards and a cannon slanting forward behind."""
    return "".join(_jointed_leg(fx, top, bottom, width, colour, rim, hoof, fx >= hind_from) for fx in feet)


def _jointed_leg(fx, top, bottom, w, colour, rim, hoof, hind):
    h = bottom - top
    fetlock = bottom - 2.4
    if hind:
        hock = top + h * 0.5
        back = w * 0.5
        d = (f'M{fx - w * 0.2:.2f} {top:.2f} H{fx + w * 1.15:.2f} '
             f'C{fx + w * 1.3:.2f} {top + h * 0.25:.2f} {fx + w + back:.2f} {hock - h * 0.12:.2f} {fx + w + back:.2f} {hock:.2f} '
             f'L{fx + w * 0.72:.2f} {fetlock:.2f} L{fx + w * 0.66:.2f} {bottom:.2f} H{fx - w * 0.02:.2f} '
             f'L{fx + w * 0.1:.2f} {fetlock:.2f} L{fx + w * 0.42 + back * 0.4:.2f} {hock + h * 0.04:.2f} '
             f'C{fx + w * 0.2:.2f} {hock - h * 0.12:.2f} {fx - w * 0.3:.2f} {top + h * 0.3:.2f} {fx - w * 0.2:.2f} {top:.2f}Z')
    else:
        knee = top + h * 0.56
        d = (f'M{fx - w * 0.1:.2f} {top:.2f} H{fx + w:.2f} '
             f'C{fx + w * 1.15:.2f} {top + h * 0.25:.2f} {fx + w * 0.95:.2f} {knee - h * 0.12:.2f} {fx + w * 0.86:.2f} {knee:.2f} '
             f'C{fx + w * 0.98:.2f} {knee + 1:.2f} {fx + w * 0.8:.2f} {knee + 2:.2f} {fx + w * 0.72:.2f} {knee + 2.4:.2f} '
             f'L{fx + w * 0.7:.2f} {fetlock:.2f} L{fx + w * 0.62:.2f} {bottom:.2f} H{fx - w * 0.08:.2f} '
             f'L{fx + w * 0.14:.2f} {fetlock:.2f} L{fx + w * 0.16:.2f} {knee + 2.4:.2f} '
             f'C{fx - w * 0.02:.2f} {knee + 1.4:.2f} {fx + w * 0.02:.2f} {knee:.2f} {fx + w * 0.08:.2f} {knee - 0.6:.2f} '
             f'C{fx - w * 0.2:.2f} {top + h * 0.3:.2f} {fx - w * 0.25:.2f} {top + h * 0.1:.2f} {fx - w * 0.1:.2f} {top:.2f}Z')
    foot_left, foot_right = (fx - w * 0.02, fx + w * 0.66) if hind else (fx - w * 0.08, fx + w * 0.62)
    return (f'<path d="{d}" fill="{colour}" stroke="{rim}" stroke-width="0.9" stroke-linejoin="round"/>'
            f'<path d="M{foot_left + 0.1:.2f} {bottom - 1.6:.2f} H{foot_right - 0.1:.2f} L{foot_right + 0.3:.2f} {bottom:.2f} '
            f'H{foot_left - 0.3:.2f}Z" fill="{hoof}" stroke="{rim}" stroke-width="0.7"/>')


def alpine_ibex(x, y, s):
    """An Alpine ibex standing: stocky grey-brown body, a short beard and
    very long, thick, ridged horns sweeping back in an arc over its back."""
    body = (_jointed_legs("#7a6448", "#2a2014", (13, 18, 31, 36), top=28, bottom=44, width=3.8, hoof="#2a2014", hind_from=28) +
            '<path d="M11 22 C13 17 33 16 39 19 C42 22 42 29 38 31 C30 33 18 33 13 30Z" fill="#8e785a" stroke="#2a2014" stroke-width="1"/>'
            '<path d="M15 30 C22 32 30 32 37 30" fill="none" stroke="#c8b89a" stroke-width="2"/>'
            '<path d="M39 20 C41 18 42 19 41.5 21.5Z" fill="#4a3a28" stroke="#2a2014" stroke-width="0.7"/>'
            '<path d="M9 13 C12 14 15 18 15 24 L11 26 C9 22 8 18 7 16Z" fill="#8e785a" stroke="#2a2014" stroke-width="1"/>'
            '<path d="M6 11 C3 13 1 17 2 19.5 C3 21 6 21 8 19.5 L12 17 C14 14 12 10 9 9.5Z" fill="#9a8464" stroke="#2a2014" stroke-width="1"/>'
            '<path d="M3 20 C2.6 22.6 3.6 24.4 5 25 C5.4 23 5.6 21.6 5.4 20.4Z" fill="#3a2e20"/>'
            '<path d="M8 11 C8 3 18 0.6 27 3 C33 5 37 9 38 14 C34 10 29 7 24 6.4 C17 5.8 12 8 10.6 12.6Z" '
            'fill="#c8b084" stroke="#2a2014" stroke-width="1"/>'
            + _horn_ridges(((11.4, 6.6, 1.4, 1.8), (14, 4.4, 1, 2), (17, 3.2, 0.6, 2.2), (20, 2.6, 0.2, 2.4),
                            (23, 2.6, 0, 2.6), (26, 3, -0.4, 2.6), (29, 4, -0.8, 2.4), (32, 5.6, -1, 2.4), (34.6, 7.6, -1.2, 2))) +
            '<path d="M11.6 10.6 C12.6 9.4 13.6 9.8 13.4 11.4Z" fill="#7a6448"/>'
            '<circle cx="7.6" cy="13.6" r="1" fill="#111"/>'
            '<path d="M42 28 h0" />')
    return _grid(x, y, s, body)


def chamois(x, y, s):
    """A chamois standing: slim, long-legged, dark brown, a white face with a
    dark stripe from the eye to the muzzle, and short black horns that rise
    straight up and hook backwards at the tip."""
    coat, rim = "#5a3a22", "#1a0e06"
    horn = "M{0} 10.6 C{1} 7.4 {1} 4.6 {2} 3 C{3} 1.8 {4} 2.4 {4} 4.2"
    body = (_jointed_legs(coat, rim, (15, 19.4, 31, 35.4), top=26, bottom=44, width=3.2, hoof="#1a1410", hind_from=28) +
            '<path d="M38 19.5 C40.5 18.5 41.5 20 40.5 22Z" fill="#1a0e06"/>'
            f'<path d="M13 21 C15 17 33 16 38 19 C41 22 41 28 37 29.5 C30 31 19 31 14 28Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M15 25 C22 22 31 22 38 25" fill="none" stroke="#2a180a" stroke-width="1.6"/>'
            '<path d="M17 29 C23 30.4 30 30.4 36 29" fill="none" stroke="#d8c8a8" stroke-width="1.2"/>'
            f'<path d="M10 12 C13 13 16 17 17 23 L13 25 C11 21 9.6 17 8.4 15Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M8.6 9.6 C5 11 2.4 15.4 3 18.2 C3.8 20 6.6 20 8.6 18.6 L12 16 C13.6 13 12 9.6 8.6 9.6Z" fill="#f4eee2" stroke="{rim}" stroke-width="1"/>'
            '<path d="M10.4 10.4 C9 12.6 6.6 15.4 4 17.6 C5 18.6 6 18.2 7.4 16.6 C9 14.8 11 13 11.6 11.4Z" fill="#2a180a"/>'
            '<path d="M12 12.6 C14 14 15 15 14 16.4 C12.6 15.6 11.6 14.4 12 12.6Z" fill="#2a180a"/>'
            + "".join(f'<path d="{horn.format(*p)}" fill="none" stroke="#111" stroke-width="{w}" stroke-linecap="round"/>'
                      for p, w in (((9.4, 9, 9.8, 11, 12.8), 1.5), ((11.2, 10.8, 11.6, 12.8, 14.6), 1.5))) +
            f'<path d="M13 10 L15.4 8.4 L14.6 11.4Z" fill="{coat}" stroke="{rim}" stroke-width="0.7"/>'
            '<circle cx="8.4" cy="13.6" r="0.9" fill="#f4eee2"/>')
    return _grid(x, y, s, body)


def wildebeest(x, y, s):
    """A blue wildebeest: slate-grey body with dark stripes on the fore-
    quarters, high shoulders sloping to thin hind legs, a black mane and a
    black beard, a long face and cow-like horns curving out and up."""
    stripes = "".join(f'<path d="M{sx} 18.6 C{sx - 0.6} 22 {sx - 0.4} 26 {sx + 0.4} 30" fill="none" stroke="#3a3e46" stroke-width="1.1"/>'
                      for sx in (17, 20, 23, 26))
    body = (_jointed_legs("#4a4e56", "#15171a", (14, 18.5, 32, 36), top=27, bottom=44, width=3, hoof="#14141a", hind_from=28) +
            '<path d="M38 22 C42 24 43 30 41 34 C40.6 36 42 37 42.6 35.6" fill="none" stroke="#111" stroke-width="1.4"/>'
            '<path d="M41 33 C40 36 41 38.5 43 38.5 C43.6 36 43 34 41 33Z" fill="#111"/>'
            '<path d="M11 22 C12 16 18 13 24 15 C30 16 36 18 39 21 C41 24 40 29 37 30 C30 32 19 32 14 29Z" fill="#6e737c" stroke="#15171a" stroke-width="1"/>'
            + stripes +
            '<path d="M12 14 C15 12 21 12 26 15 L24 16.6 C20 15 16 15 13 17Z" fill="#111"/>'
            '<path d="M11 14 C8 16 5 22 4 27 C4.6 29 6.6 29.4 7.6 28 C8.4 24 10 20 12.6 17Z" fill="#585c64" stroke="#15171a" stroke-width="1"/>'
            '<path d="M6 21 C5 25 6 31 8 35 C9 31 9 26 10 22Z" fill="#111"/>'
            '<path d="M10 9 C7 10 4 16 3 23 C2.8 26 4.6 27.6 6.6 26.6 C8 22 10 17 12.6 14 C13 11.6 12 9.4 10 9Z" fill="#3a3e46" stroke="#15171a" stroke-width="1"/>'
            '<path d="M12.4 10 C10 10.6 7 10 5.8 8 C5 6.4 5.4 4.4 6.6 3" fill="none" stroke="#15171a" stroke-width="3"/>'
            '<path d="M12.4 10 C10 10.6 7 10 5.8 8 C5 6.4 5.4 4.4 6.6 3" fill="none" stroke="#cfc8b8" stroke-width="1.6"/>'
            '<path d="M12 9.6 C14 8.6 16.6 8.6 17.6 7 C18.4 5.6 18 4 17 3" fill="none" stroke="#15171a" stroke-width="3"/>'
            '<path d="M12 9.6 C14 8.6 16.6 8.6 17.6 7 C18.4 5.6 18 4 17 3" fill="none" stroke="#cfc8b8" stroke-width="1.6"/>'
            '<circle cx="9" cy="12.6" r="0.9" fill="#e8e0d0"/>')
    return _grid(x, y, s, body)


def musk_ox(x, y, s):
    """A musk ox: a massive dark brown animal whose long shaggy coat hangs
    like a skirt almost to the ground, a pale saddle, a low head and cream
    horns that sweep down beside the face and hook up at the tips."""
    fringe = "".join(f'<path d="M{fx} 30 L{fx + 0.6} 38.6" stroke="#1a0e06" stroke-width="0.7"/>' for fx in range(10, 42, 3))
    body = (_legs("#d8ccb4", "#2a1e10", (14, 19, 31, 36), top=36, bottom=44, width=3.6, hoof="#1a120a") +
            '<path d="M8 20 C10 12 20 9 28 12 C36 13 42 17 43 24 C44 30 43 36 42 39 L38 38 L35 40 L31 38 L27 40 L23 38 '
            'L19 40 L15 38 L11 40 L8 37 C6 32 6 26 8 20Z" fill="#3a2414" stroke="#1a0e06" stroke-width="1"/>'
            + fringe +
            '<path d="M20 14 C26 12 34 13 38 17 C33 18 26 18 20 17Z" fill="#c8ae84"/>'
            '<path d="M8 16 C4 18 2 24 3 30 C4 33 8 33 10 31 C12 27 13 22 12 18Z" fill="#2a180a" stroke="#1a0e06" stroke-width="1"/>'
            '<path d="M3.6 29 C4 31 6 32 8 31 L7.6 28.6Z" fill="#b8a888"/>'
            '<path d="M5 16 C8 13 12 13 14 15.6 C14.6 19 13.6 23 12 25 C11 23.6 11.4 20.6 11 19 C9.6 17.6 7 17.4 5 18Z" '
            'fill="#e8dcc0" stroke="#1a0e06" stroke-width="0.9"/>'
            '<path d="M12 25 C11.6 27 12.6 28.6 14.6 27.6" fill="none" stroke="#1a0e06" stroke-width="2.2" stroke-linecap="round"/>'
            '<path d="M12 25 C11.6 27 12.6 28.6 14.6 27.6" fill="none" stroke="#e8dcc0" stroke-width="1.2" stroke-linecap="round"/>'
            '<circle cx="7" cy="21" r="0.9" fill="#c8b898"/>')
    return _grid(x, y, s, body)


def _tapered_horn(p0, p1, p2, p3, base, fill, rim):
    """A horn along the cubic curve p0..p3 as one filled shape, `base` wide
    where it leaves the head and narrowing to a point at p3."""
    def at(t):
        return _on_cubic(p0, p1, p2, p3, t)
    left, right = [], []
    steps = 24
    for i in range(steps + 1):
        t = i / steps
        px, py = at(t)
        (ax, ay), (bx, by) = at(max(0.0, t - 0.01)), at(min(1.0, t + 0.01))
        angle = math.atan2(by - ay, bx - ax) + math.pi / 2
        half = base / 2 * (1 - t) ** 0.8
        left.append((px + half * math.cos(angle), py + half * math.sin(angle)))
        right.append((px - half * math.cos(angle), py - half * math.sin(angle)))
    outline = left + right[::-1]
    d = "M" + " L".join(f"{px:.2f} {py:.2f}" for px, py in outline) + "Z"
    return f'<path d="{d}" fill="{fill}" stroke="{rim}" stroke-width="0.9" stroke-linejoin="round"/>'


def golden_takin(x, y, s):
    """A golden takin, a goat-antelope: a bulky golden body on thick,
    jointed dark legs, a heavy head with a big arched dark Roman nose, and
    the head turned a little towards us so both horns show: they rise
    together from the middle of the crown, run out sideways and turn up and
    back at their tips."""
    coat, rim = "#e8b838", "#5a4010"
    horn, horn_rim = "#6a5c48", "#1a0e06"
    body = (_jointed_legs("#5a4020", "#2a1e10", (14, 19, 31, 36), top=28, bottom=44, width=4.2, hoof="#1a120a", hind_from=28) +
            f'<path d="M11 21 C11 13 18 9.6 25 11 C32 12.2 40 16 42 22 C43 28 39 33 32 33 L16 33 C12 32 10 27 11 21Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M16 30 C22 33 30 33 38 30" fill="none" stroke="#c8962a" stroke-width="2"/>'
            '<path d="M18 15 C24 12.6 32 12.6 38 16" fill="none" stroke="#f8dc78" stroke-width="1.6" stroke-linecap="round"/>'
            + _tapered_horn((13.4, 11.6), (17.4, 11.2), (22.4, 11.6), (22.8, 5.2), 3.8, horn, horn_rim) +
            '<path d="M16.8 11.4 C15.6 16.4 14 21 12.4 26.6" fill="none" stroke="#b07c1c" stroke-width="2.6" stroke-linecap="round"/>' +
            f'<path d="M15.4 11 C9.4 10 4.4 13.4 3 19.4 C2 24 2.6 28.4 5.4 29.6 C8.6 30.6 10.8 28 11.8 25 C13.4 21 16.4 16 15.4 11Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M4.4 17.6 C2.8 21 2.6 25.4 4.2 28.6 C5.4 29.8 7.4 30 8.6 29.4 C7.4 26 7 22 7.8 18.4 C6.8 17.4 5.4 17.2 4.4 17.6Z" fill="#4a3418" stroke="#2a1e10" stroke-width="0.8"/>'
            '<path d="M3.4 26.8 C4.2 28.8 6.2 29.6 7.6 29" fill="none" stroke="#1a120a" stroke-width="1.2"/>'
            '<path d="M4.6 24 C4.4 24.8 5.2 25.2 5.6 24.6" fill="none" stroke="#1a120a" stroke-width="0.8"/>'
            + _tapered_horn((11.4, 12.2), (7, 12.6), (1.8, 13.4), (2.4, 5.4), 4.2, horn, horn_rim) +
            f'<ellipse cx="12.2" cy="11.6" rx="3" ry="1.9" fill="{horn}" stroke="{horn_rim}" stroke-width="0.9"/>'
            '<path d="M9.6 11.8 C6.6 11.8 4.2 12 3.4 10.4 M15.4 11 C18 10.6 20.6 10.8 21.6 9" fill="none" stroke="#a8987a" stroke-width="0.8" stroke-linecap="round"/>'
            f'<path d="M16.6 17 C19.6 16.4 20.8 18 20 19.4 C18.6 19.4 17.4 18.6 16.6 17Z" fill="#d8a430" stroke="{rim}" stroke-width="0.8"/>'
            '<circle cx="11.2" cy="18.6" r="1.5" fill="#f4d88a"/><circle cx="11.2" cy="18.6" r="0.9" fill="#111"/>'
            '<path d="M41.6 21 C43.6 22 44 24 42.6 25.4" fill="none" stroke="#c8962a" stroke-width="2" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


# --- single subjects that used to be two pictures in one -------------------------

def shell_throne(x, y, s):
    """A throne seen from the front: its high back is one great scallop
    shell of mother-of-pearl, the seat a cushion of sea-green velvet, the
    arms and legs branches of red coral."""
    gid, grad = _gradient("pearl", "#fffaf4", "#e4bccc")
    ribs = "".join(f'<path d="M24 28 L{24 + 19 * math.cos(math.radians(a)):.1f} {28 - 23 * math.sin(math.radians(a)):.1f}" '
                   f'stroke="#b88898" stroke-width="1"/>' for a in range(22, 160, 17))
    scallops = "".join(f'<circle cx="{24 + 18.6 * math.cos(math.radians(a)):.1f}" cy="{28 - 22.6 * math.sin(math.radians(a)):.1f}" '
                       f'r="2.7" fill="url(#{gid})" stroke="#7a4a5a" stroke-width="0.8"/>' for a in range(12, 170, 17))
    coral = 'stroke="#6a1a10" stroke-width="0.9"'
    body = (scallops +
            f'<path d="M24 28 L5.6 24 C6 11 14 4.4 24 4.4 C34 4.4 42 11 42.4 24Z" fill="url(#{gid})" stroke="#7a4a5a" stroke-width="1"/>'
            + ribs +
            '<path d="M18.6 28 L24 22.6 L29.4 28Z" fill="#f4dce4" stroke="#7a4a5a" stroke-width="0.8"/>'
            '<path d="M10 37 C9 40 7.6 42.6 6.4 45.4 M10 37 C10.6 40 11.6 43 11 45.4 M38 37 C39 40 40.4 42.6 41.6 45.4 '
            'M38 37 C37.4 40 36.4 43 37 45.4 M8.6 41.6 L6.2 40 M39.4 41.6 L41.8 40" stroke="#6a1a10" stroke-width="3.4" '
            'stroke-linecap="round" fill="none"/>'
            '<path d="M10 37 C9 40 7.6 42.6 6.4 45.4 M10 37 C10.6 40 11.6 43 11 45.4 M38 37 C39 40 40.4 42.6 41.6 45.4 '
            'M38 37 C37.4 40 36.4 43 37 45.4 M8.6 41.6 L6.2 40 M39.4 41.6 L41.8 40" stroke="#e0563e" stroke-width="2" '
            'stroke-linecap="round" fill="none"/>'
            f'<path d="M11 28 H37 L41 33 H7Z" fill="#3aa08a" {coral}/>'
            '<path d="M13 30.4 H35" stroke="#8ad8c0" stroke-width="1.2" stroke-linecap="round"/>'
            '<circle cx="17" cy="30.6" r="0.7" fill="#1a5a4a"/><circle cx="24" cy="30.6" r="0.7" fill="#1a5a4a"/>'
            '<circle cx="31" cy="30.6" r="0.7" fill="#1a5a4a"/>'
            f'<path d="M7 33 H41 V37 C41 38 40 38.4 39 38.4 H9 C8 38.4 7 38 7 37Z" fill="#267a68" {coral}/>'
            + "".join(f'<circle cx="{px}" cy="35.7" r="0.9" fill="#fbf6f0" stroke="#7a4a5a" stroke-width="0.4"/>'
                      for px in range(10, 40, 4)) +
            f'<path d="M4 22 C2.6 26 3 31 5 33.4 L9 33.4 L9 27 C8 24.6 6 22.6 4 22Z" fill="#d04a34" {coral}/>'
            f'<path d="M44 22 C45.4 26 45 31 43 33.4 L39 33.4 L39 27 C40 24.6 42 22.6 44 22Z" fill="#d04a34" {coral}/>'
            '<path d="M4.6 24.6 C4.2 27 4.4 29.6 5.6 31.4 M43.4 24.6 C43.8 27 43.6 29.6 42.4 31.4" stroke="#f8a088" '
            'stroke-width="0.9" fill="none"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def _sled_dog(dx, dy, coat, far=False):
    """A grey-and-white husky running to the left, its tail curled over its
    back; `far` darkens the dog that runs beside it on the far side."""
    rim = "#1e2228"
    belly = "#c8ccd0" if far else "#f6f6f4"
    return (f'<g transform="translate({dx} {dy})">'
            f'<path d="M3 6 L-0.6 9.6 M4.4 6.4 L2.4 10.4 M11.4 6.4 L14.6 9.8 M12.6 5.6 L16 8" stroke="{rim}" stroke-width="2.2" stroke-linecap="round"/>'
            f'<path d="M3 6 L-0.6 9.6 M4.4 6.4 L2.4 10.4 M11.4 6.4 L14.6 9.8 M12.6 5.6 L16 8" stroke="{coat}" stroke-width="1.1" stroke-linecap="round"/>'
            f'<path d="M12.4 2.6 C13 -1 16.6 -1.4 16.4 1.4 C16.2 2.8 14.8 3 14 2.4" fill="none" stroke="{rim}" stroke-width="2.4" stroke-linecap="round"/>'
            f'<path d="M12.4 2.6 C13 -1 16.6 -1.4 16.4 1.4 C16.2 2.8 14.8 3 14 2.4" fill="none" stroke="{belly}" stroke-width="1.2" stroke-linecap="round"/>'
            f'<path d="M1.6 2.6 C3 1 9 0.6 12 1.6 C14 2.4 14.2 5.4 12.4 6.8 C9 7.8 5 7.8 2.6 7 C1 6 0.8 4 1.6 2.6Z" fill="{coat}" stroke="{rim}" stroke-width="0.8"/>'
            f'<path d="M3 6.2 C5.6 7.2 9.4 7.2 12 6.2" fill="none" stroke="{belly}" stroke-width="1.2"/>'
            '<path d="M3.4 2.4 L4 6 M3.6 3.6 L12 3.4" stroke="#c83a2a" stroke-width="0.8"/>'
            f'<path d="M2.6 3.4 C1.4 0.4 -1 -0.6 -3 -0.2 C-4.8 0.4 -5.6 2 -4.8 3.2 C-3 4.4 0 5.4 3 5.4Z" fill="{coat}" stroke="{rim}" stroke-width="0.8"/>'
            f'<path d="M-2.6 1.6 C-4.4 1.8 -5.4 2.8 -4.6 3.6 C-3.2 4.4 -1.2 4.4 0.2 3.4 C-0.6 2.6 -1.4 1.8 -2.6 1.6Z" fill="{belly}"/>'
            f'<path d="M-1 0.2 L-0.2 -3 L1.4 0Z" fill="{coat}" stroke="{rim}" stroke-width="0.7" stroke-linejoin="round"/>'
            '<circle cx="-5" cy="3" r="0.7" fill="#111"/><circle cx="-2" cy="1.2" r="0.55" fill="#111"/>'
            '</g>')


def dog_sled(x, y, s):
    """A dog sled on the snow seen from the side: two huskies in a row on
    the gang line ahead of a wooden sled with upturned runners, a mail bag
    on its bed and a handlebar at the back."""
    team = "".join(f'<g transform="translate({dx} 20) scale(0.86)">{_sled_dog(0, 0, "#7a828c")}</g>' for dx in (6, 21.4))
    body = ('<path d="M1 36.6 C16 35.4 32 35.4 47 36.6" stroke="#e8f0f8" stroke-width="2.4" stroke-linecap="round"/>'
            '<path d="M9 23.4 L34.4 28" stroke="#3a2a1a" stroke-width="0.9"/>'
            + team +
            '<path d="M35 33.6 H46.6" stroke="#2a1a0a" stroke-width="2.4" stroke-linecap="round"/>'
            '<path d="M35 33.6 C32.6 33.6 32 31 34 29.6" fill="none" stroke="#2a1a0a" stroke-width="2.4" stroke-linecap="round"/>'
            '<path d="M35 33.6 H46.6 M35 33.6 C32.6 33.6 32 31 34 29.6" fill="none" stroke="#b8844a" stroke-width="1.2" stroke-linecap="round"/>'
            '<path d="M36.6 33.6 V29 M41.4 33.6 V29 M45.6 33.6 V29" stroke="#5a3a1a" stroke-width="1.4"/>'
            '<rect x="34" y="26.6" width="12.6" height="2.8" rx="0.8" fill="#b8844a" stroke="#4a2a10" stroke-width="0.9"/>'
            '<path d="M35.4 26.6 C35.4 21.4 37.6 19 40.4 19 C43.2 19 44.6 21.4 44.6 26.6Z" fill="#c83a2a" stroke="#4a1a10" stroke-width="0.9"/>'
            '<path d="M37.4 21 L43 26 M40.2 19.2 V26.4" stroke="#f0e0a0" stroke-width="0.9"/>'
            '<path d="M46.2 29 L47 14 L44.4 13.4" stroke="#2a1a0a" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round" fill="none"/>'
            '<path d="M46.2 29 L47 14 L44.4 13.4" stroke="#b8844a" stroke-width="1.2" stroke-linecap="round" stroke-linejoin="round" fill="none"/>')
    return _grid(x, y, s, body)


def spice_chest(x, y, s):
    """An open wooden spice chest divided into compartments heaped with red,
    yellow and brown spices, cinnamon sticks and cloves; the lid stands open."""
    body = ('<path d="M6 20 L10 6 L42 6 L44 20Z" fill="#8a5228" stroke="#3a200c" stroke-width="1"/>'
            '<path d="M11 9 L40.6 9 L42 18 L8 18Z" fill="#6a3a18"/>'
            '<path d="M4 24 L44 24 L44 42 C44 43 43 44 42 44 L6 44 C5 44 4 43 4 42Z" fill="#a8683a" stroke="#3a200c" stroke-width="1"/>'
            '<path d="M4 33 H44" stroke="#6a3a18" stroke-width="1"/>'
            '<path d="M14 24 V44 M34 24 V44" stroke="#c8a040" stroke-width="2.2"/>'
            '<rect x="21" y="30" width="6" height="6" rx="1" fill="#e0b840" stroke="#5a3a10" stroke-width="0.8"/>'
            '<path d="M4 24 C4 18 6 18 8 19 C10 16 12 17 13 19 C13.6 21 13 23 13 24Z" fill="#d8402a" stroke="#6a1a0a" stroke-width="0.8"/>'
            '<path d="M13 24 C14 18 18 17 21 19 C24 17 27 18 28 24Z" fill="#f0b428" stroke="#7a5010" stroke-width="0.8"/>'
            '<path d="M28 24 C29 20 33 19 36 20 C38 19 42 19 44 24Z" fill="#6a3a1a" stroke="#2a140a" stroke-width="0.8"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="0.8" fill="#2a140a"/>' for cx, cy in ((31, 22), (34, 21.4), (37, 22), (40, 22.4), (33, 23.2), (38.6, 23.4))) +
            '<path d="M17 20 L25 14 M19 21 L27 15.4" stroke="#5a2a0e" stroke-width="2.4" stroke-linecap="round"/>'
            '<path d="M17 20 L25 14 M19 21 L27 15.4" stroke="#b8683a" stroke-width="1.4" stroke-linecap="round"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="0.9" fill="#f8e8c0"/>' for cx, cy in ((7, 21), (10, 20.4), (9, 22.6))))
    return _grid(x, y, s, body)


def coconut_crab(x, y, s):
    """A coconut crab from the side: a heavy orange-red land crab on thick
    jointed walking legs, its tail tucked under the rear, long antennae,
    eyes on stalks, and one huge claw cracking a brown coconut that shows
    its three dark eyes."""
    shell, rim = "#d0582a", "#4a1606"
    legs = ""
    for base, knee, ankle, tip in (((25, 26.6), (21, 25.6), (19.4, 33), (18.6, 43.4)),
                                   ((28.6, 28), (25.4, 28.6), (24, 36), (24.6, 44)),
                                   ((33.4, 28), (36.6, 28.6), (38.4, 36), (37.6, 44)),
                                   ((37.6, 26.6), (42, 25.6), (44.6, 33), (45, 42))):
        d = f'M{base[0]} {base[1]} L{knee[0]} {knee[1]} L{ankle[0]} {ankle[1]} L{tip[0]} {tip[1]}'
        legs += (f'<path d="{d}" fill="none" stroke="{rim}" stroke-width="4.6" stroke-linecap="round" stroke-linejoin="round"/>'
                 f'<path d="{d}" fill="none" stroke="#e0703a" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'
                 f'<circle cx="{knee[0]}" cy="{knee[1]}" r="1" fill="#f4a870"/>')
    body = ('<path d="M22 14 C16 8 9 6 3 7 M23 14.6 C18 11 12 10.4 7 12" fill="none" stroke="#a83a18" stroke-width="0.9" stroke-linecap="round"/>'
            + legs +
            '<path d="M37 23 C42 22 45.6 25.4 45 29.4 C44.4 32.6 41 33.6 38.4 31.4Z" fill="#e88a52" stroke="#4a1606" stroke-width="1"/>'
            '<path d="M40 23.4 L39.4 32 M42.6 24.4 L42 32.4" stroke="#a8401a" stroke-width="0.8"/>'
            f'<path d="M19.6 21 C19.6 14.4 25 11.4 31 11.6 C37.4 11.8 41.4 15.6 41.2 21.4 C41 26.6 36.6 29.4 30.6 29.4 '
            f'C24.4 29.4 19.6 26.6 19.6 21Z" fill="{shell}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M23 16.6 C27 13.6 35 13.6 38.6 17.6" fill="none" stroke="#f09a62" stroke-width="1.6" stroke-linecap="round"/>'
            '<path d="M29 12.4 C28 17 28 23 29.6 29" fill="none" stroke="#8a2a0e" stroke-width="0.9"/>'
            '<path d="M22.4 14.6 L21.4 10.4 M24.4 13.4 L24 9.6" stroke="#4a1606" stroke-width="1.3" stroke-linecap="round"/>'
            '<circle cx="21.2" cy="9.8" r="1.3" fill="#111"/><circle cx="24" cy="9" r="1.3" fill="#111"/>'
            '<circle cx="11" cy="35.4" r="8.6" fill="#7a4a22" stroke="#2a140a" stroke-width="1"/>'
            '<path d="M4 31.6 C8 29.4 14 29.4 18.4 32 M3 36 C8 34.4 14 34.4 19.4 36.6 M4.6 40.4 C9 39.4 14 39.6 17.6 41" '
            'fill="none" stroke="#5a3214" stroke-width="0.8"/>'
            '<circle cx="6.4" cy="33.2" r="1.1" fill="#2a140a"/><circle cx="9" cy="31.8" r="1.1" fill="#2a140a"/>'
            '<circle cx="7.2" cy="36.2" r="1.1" fill="#2a140a"/>'
            f'<path d="M21 20.6 C17 21 14.6 22.4 13.6 24.4" fill="none" stroke="{rim}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M21 20.6 C17 21 14.6 22.4 13.6 24.4" fill="none" stroke="{shell}" stroke-width="3.4" stroke-linecap="round"/>'
            f'<path d="M15.6 22 C11 20.4 6.4 22 5 25.6 C7.6 24.6 10 25 11.4 26.6 C9 27.4 7.8 29 8 30.6 C11.6 30.6 15 29 16.6 26.4 '
            f'C17.4 24.8 17 23 15.6 22Z" fill="{shell}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M8 24 C10 23.2 12.4 23.4 14 24.6" fill="none" stroke="#f09a62" stroke-width="1" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def helmet_jellyfish(x, y, s):
    """A helmet jellyfish in the dark of the deep sea, lit by its own light:
    a dark red crown-shaped bell glowing blue from within, a ring of bright
    blue lights along its rim with halos, short stiff tentacles with lit
    tips, and a cold blue glow around it."""
    halo, core = new_id("deepglow"), new_id("bellglow")
    tentacles = "".join(f'<path d="M{tx} 33 C{tx - 1.6} 37 {tx + 1.6} 40 {tx} 43" fill="none" stroke="#c04050" stroke-width="1.4" stroke-linecap="round"/>'
                        f'<circle cx="{tx}" cy="43" r="1.7" fill="#7ae8ff" opacity="0.45"/><circle cx="{tx}" cy="43" r="0.8" fill="#e8ffff"/>'
                        for tx in (12, 16, 20, 24, 28, 32, 36))
    glow = "".join(f'<circle cx="{gx}" cy="{gy}" r="3.2" fill="#7ae8ff" opacity="0.4"/>'
                   f'<circle cx="{gx}" cy="{gy}" r="1.5" fill="#e8ffff"/>'
                   for gx, gy in ((11, 30.6), (17.4, 31.6), (24, 32), (30.6, 31.6), (37, 30.6)))
    defs = (f'<defs><radialGradient id="{halo}" cx="0.5" cy="0.55" r="0.5">'
            '<stop offset="0.45" stop-color="#3ab0f0" stop-opacity="0.55"/><stop offset="1" stop-color="#3ab0f0" stop-opacity="0"/></radialGradient>'
            f'<radialGradient id="{core}" cx="0.5" cy="0.6" r="0.5">'
            '<stop offset="0" stop-color="#e8ffff"/><stop offset="0.35" stop-color="#7ae8ff" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#7ae8ff" stop-opacity="0"/></radialGradient></defs>')
    body = (f'<circle cx="24" cy="25" r="23" fill="url(#{halo})"/>'
            + tentacles +
            '<path d="M10 32 C9 20 13 6 24 4 C35 6 39 20 38 32 C36 34 34 32 32 34 C30 32 28 34 26 33 C24 34 22 32 20 34 '
            'C18 32 16 34 14 32 C12 34 11 33 10 32Z" fill="#7a1424" stroke="#2a0508" stroke-width="1"/>'
            f'<ellipse cx="24" cy="20" rx="9" ry="10" fill="url(#{core})"/>'
            '<path d="M17 31 C15 22 17 12 22 7 M31 31 C33 22 31 12 26 7" fill="none" stroke="#4a0814" stroke-width="1.1"/>'
            '<path d="M14 20 C14 13 17 9 20 7.6" fill="none" stroke="#c84858" stroke-width="1.4" stroke-linecap="round"/>'
            '<path d="M10 31.4 C16 29.6 32 29.6 38 31.4" fill="none" stroke="#7ae8ff" stroke-width="1.4"/>'
            + glow)
    return _grid(x, y, s, body, defs)


def moth_orchid(x, y, s):
    """A moth orchid: an arching stem with three broad white flowers like
    moths in flight, each with a small yellow and pink lip, above two broad
    green leaves."""
    def flower(cx, cy, r):
        return (f'<g transform="translate({cx} {cy}) scale({r})">'
                '<path d="M0 0 L-2.6 -7 C-1.6 -8.6 1.6 -8.6 2.6 -7Z M0 0 L-5.6 5 C-6.6 4 -6.6 2.6 -5.8 1.8Z M0 0 L5.6 5 C6.6 4 6.6 2.6 5.8 1.8Z" '
                'fill="#f8f6fa" stroke="#6a5a78" stroke-width="0.5"/>'
                '<ellipse cx="-4.4" cy="-1.8" rx="4.2" ry="3.8" fill="#ffffff" stroke="#6a5a78" stroke-width="0.5"/>'
                '<ellipse cx="4.4" cy="-1.8" rx="4.2" ry="3.8" fill="#ffffff" stroke="#6a5a78" stroke-width="0.5"/>'
                '<path d="M-1.8 0.6 C-2.4 3 -1 4.6 0 4.6 C1 4.6 2.4 3 1.8 0.6 C1 -0.4 -1 -0.4 -1.8 0.6Z" fill="#d84a8a" stroke="#6a1a3a" stroke-width="0.4"/>'
                '<circle cx="0" cy="-0.4" r="1" fill="#f0c030"/>'
                '</g>')
    body = ('<path d="M22 40 C20 28 22 16 30 10 C34 8 38 9 40 12" fill="none" stroke="#3a6a2a" stroke-width="1.4"/>'
            '<path d="M22 40 C14 36 6 38 2 42 C10 45 18 44 22 41Z" fill="#3f8a3a" stroke="#1a3a14" stroke-width="0.9"/>'
            '<path d="M23 40 C30 35 40 36 46 40 C38 45 30 44 23 41Z" fill="#4a9a40" stroke="#1a3a14" stroke-width="0.9"/>'
            '<path d="M4 42 C10 40 16 40 21 41 M25 40 C31 39 38 39 44 40" fill="none" stroke="#2a5a22" stroke-width="0.7"/>'
            '<ellipse cx="40.6" cy="13.4" rx="1.6" ry="2.2" fill="#c8e0a8" stroke="#3a6a2a" stroke-width="0.5"/>'
            + flower(15, 25, 1.25) + flower(26, 14, 1.2) + flower(36, 22, 1.05))
    return _grid(x, y, s, body)


# --- desert and forest animals ----------------------------------------------------

def fennec_fox(x, y, s):
    """A small desert fox sitting: pale buff with a grizzled grey back,
    enormous pointed ears, a dark-eyed pointed face and a bushy tail with
    a black tip; the fennec and the kit fox both look so."""
    body = ('<path d="M30 42 C38 44 45 40 45 33 C45 29 42 28 41 31 C41 36 37 39 30 39Z" fill="#e4cc9c" stroke="#6a4a20" stroke-width="1"/>'
            '<path d="M41.2 32.4 C40.6 29 41.4 25.6 43.4 25 C45.6 24.6 47 27 46.6 30 C46.4 32.6 45.6 34.6 45 35.4 C45.2 33 43.4 31.6 41.2 32.4Z" '
            'fill="#1a1410" stroke="#1a1410" stroke-width="0.8" stroke-linejoin="round"/>'
            '<path d="M20 25.6 C24 24.6 29 26 31.4 29.6" fill="none" stroke="#bcae98" stroke-width="1.6" stroke-linecap="round"/>'
            '<path d="M14 44 C12 36 14 28 20 25 C26 23 32 27 33 34 C34 40 32 44 28 44Z" fill="#ecd09a" stroke="#6a4a20" stroke-width="1"/>'
            '<path d="M17 44 C17 38 19 33 22 31 C24 34 24 40 23 44Z" fill="#faf0dc"/>'
            '<path d="M17 44 V38 M22 44 V38" stroke="#6a4a20" stroke-width="0.9"/>'
            '<path d="M12 16 C6 10 4 4 5 1 C10 3 15 8 17 14Z" fill="#e8c890" stroke="#6a4a20" stroke-width="1"/>'
            '<path d="M11 13 C8 9 7 6 7.4 4 C10 6 13 9 14.4 12.6Z" fill="#f4c4b0"/>'
            '<path d="M26 14 C30 8 35 4 39 3 C39 7 35 13 30 17Z" fill="#e8c890" stroke="#6a4a20" stroke-width="1"/>'
            '<path d="M28 14 C31 10 34 7 36.6 5.6 C36 8.6 33 12.6 30 15Z" fill="#f4c4b0"/>'
            '<path d="M12 15 C12 12 16 11 21 11 C26 11 30 12 30 16 C30 21 26 24 21 28 C16 24 12 20 12 15Z" fill="#ecd09a" stroke="#6a4a20" stroke-width="1"/>'
            '<path d="M17 21 C18 24 20 26 21 28 C22 26 24 24 25 21Z" fill="#faf0dc"/>'
            '<circle cx="17.4" cy="17" r="1.4" fill="#1a1008"/><circle cx="24.6" cy="17" r="1.4" fill="#1a1008"/>'
            '<path d="M19.8 26 L22.2 26 L21 27.6Z" fill="#1a1008"/>')
    return _grid(x, y, s, body)


def jerboa(x, y, s):
    """A jerboa hopping upright: a tiny sandy rodent on very long hind legs,
    with huge round ears, big dark eyes, short forelegs and a long thin
    tail ending in a black-and-white tuft."""
    body = ('<path d="M26 34 C34 36 40 32 42 24 C43 18 44 12 46 8" fill="none" stroke="#b8905a" stroke-width="1.3"/>'
            '<path d="M46 8 C44 4 45 1.6 47.6 2 L47.6 10Z" fill="#1a1008"/><path d="M46 8 C44.4 9 44 11 45 12.6 L47.6 11Z" fill="#faf6ec"/>'
            '<path d="M20 33 L22 42 L14 44 L13.6 45.6 L24.6 45 L25 33Z" fill="#d8b078" stroke="#5a3a18" stroke-width="0.9"/>'
            '<path d="M14 24 C12 17 16 13 21 14 C27 15 30 21 29 28 C28 34 24 37 20 36 C16 35 15 30 14 24Z" fill="#dcb47c" stroke="#5a3a18" stroke-width="1"/>'
            '<path d="M15 25 C15 30 17 34 20 35 C22 32 21 27 19 23Z" fill="#faf0dc"/>'
            '<path d="M24 30 C27 32 29 35 27 38 C25 37 23 35 22 33Z" fill="#d0a870" stroke="#5a3a18" stroke-width="0.9"/>'
            '<path d="M15 22 L12 25 M16 23 L13.6 26.6" stroke="#c8a068" stroke-width="1.4" stroke-linecap="round"/>'
            '<ellipse cx="17" cy="5.6" rx="3.4" ry="5.6" fill="#e0bc88" stroke="#5a3a18" stroke-width="0.9" transform="rotate(-18 17 5.6)"/>'
            '<ellipse cx="17" cy="5.8" rx="1.8" ry="3.8" fill="#f4c4b0" transform="rotate(-18 17 5.8)"/>'
            '<ellipse cx="23" cy="6" rx="3.4" ry="5.6" fill="#e0bc88" stroke="#5a3a18" stroke-width="0.9" transform="rotate(16 23 6)"/>'
            '<ellipse cx="23" cy="6.2" rx="1.8" ry="3.8" fill="#f4c4b0" transform="rotate(16 23 6.2)"/>'
            '<path d="M13 16 C11 13 12 9 16 9 C20 9 23 11 22 15 C21 18 17 19 13 16Z" fill="#e0bc88" stroke="#5a3a18" stroke-width="1"/>'
            '<circle cx="15.6" cy="13" r="1.7" fill="#1a1008"/><circle cx="15.2" cy="12.5" r="0.5" fill="#fff"/>'
            '<circle cx="11.8" cy="15.4" r="0.7" fill="#8a4a3a"/>')
    return _grid(x, y, s, f'<g transform="translate(1.6 2.6) scale(0.92)">{body}</g>')


def sand_cat(x, y, s):
    """A sand cat crouching: a small pale sandy cat with a broad flat head,
    large ears set wide apart and low, faint dark bars on the legs and a
    black-ringed tail tip."""
    body = ('<path d="M34 34 C40 36 44 34 46 30" fill="none" stroke="#6a4a20" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M34 34 C40 36 44 34 46 30" fill="none" stroke="#e0c898" stroke-width="2.6" stroke-linecap="round"/>'
            '<path d="M42.6 35 L43.6 33 M45.2 32.8 L46.6 31.4" stroke="#2a1a0a" stroke-width="1.6"/>'
            '<path d="M14 32 C15 26 24 24 32 25 C38 26 40 30 39 35 C38 39 34 40 30 40 L16 40 C13 39 13 35 14 32Z" fill="#e4cc9c" stroke="#6a4a20" stroke-width="1"/>'
            '<path d="M10 40 C10 37 14 36 18 37 L20 40Z M28 40 C28 37 32 36 35 37 L37 40Z" fill="#e4cc9c" stroke="#6a4a20" stroke-width="0.9"/>'
            '<path d="M31 30 v4 M34 29.4 v4 M13 38 h3 M30 38 h3" stroke="#a88050" stroke-width="1"/>'
            '<path d="M2 26 C2 22 4 20 6 19.6 L4.4 12 L11 17.6 C13 17 17 17 19 17.6 L25.6 12 L24 19.6 C26 20 28 22 28 26 '
            'C28 31 22 34 15 34 C8 34 2 31 2 26Z" fill="#e8d0a0" stroke="#6a4a20" stroke-width="1"/>'
            '<path d="M6 18.6 L5.6 14.4 L9.4 17.6Z M24 18.6 L24.4 14.4 L20.6 17.6Z" fill="#c89868"/>'
            '<path d="M10 25 C10 23.4 12 23 13 24.4 M17 24.4 C18 23 20 23.4 20 25" fill="none" stroke="#2a1a0a" stroke-width="0.9"/>'
            '<ellipse cx="11.4" cy="25" rx="1.7" ry="1.4" fill="#6a8a3a"/><ellipse cx="18.6" cy="25" rx="1.7" ry="1.4" fill="#6a8a3a"/>'
            '<circle cx="11.4" cy="25" r="0.7" fill="#111"/><circle cx="18.6" cy="25" r="0.7" fill="#111"/>'
            '<path d="M13.8 28 L16.2 28 L15 29.4Z" fill="#b86a5a"/>'
            '<path d="M12 22 L11 19.6 M15 21.6 V19 M18 22 L19 19.6" stroke="#b8905a" stroke-width="0.8"/>'
            '<path d="M4 28 L9 28.6 M4 30 L9 29.6 M26 28 L21 28.6 M26 30 L21 29.6" stroke="#fff" stroke-width="0.5"/>')
    return _grid(x, y, s, body)


def komodo_dragon(x, y, s):
    """A Komodo dragon: a huge, heavy grey-brown monitor lizard on bowed,
    clawed legs, with a long flat head, a forked yellow tongue, loose skin
    folds at the neck and a long thick tail."""
    body = ('<path d="M34 30 C40 32 44 36 46 42 C46.6 44 45 45 43 44 C40 40 36 37 31 36Z" fill="#6a6250" stroke="#2a2418" stroke-width="1"/>'
            '<path d="M12 32 L8 38 L5 38.6 M16 34 L17 40 L14.6 41 M30 33 L27 39 L24.6 39.4 M34 33 L37 39 L39.6 39.4" fill="none" '
            'stroke="#2a2418" stroke-width="4.6" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M12 32 L8 38 L5 38.6 M16 34 L17 40 L14.6 41 M30 33 L27 39 L24.6 39.4 M34 33 L37 39 L39.6 39.4" fill="none" '
            'stroke="#7a7058" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M8 26 C12 22 22 22 30 24 C36 25 38 29 36 33 C32 36 20 36 12 34 C8 32 6 29 8 26Z" fill="#7a7058" stroke="#2a2418" stroke-width="1"/>'
            '<path d="M12 26 C18 24.4 26 24.6 33 26.4" fill="none" stroke="#9a9070" stroke-width="1.6"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="0.8" fill="#5a5240"/>' for cx, cy in ((16, 29), (21, 30), (26, 29), (30, 31), (19, 32.4), (24, 33)))
            + '<path d="M10 25 C7 22.6 3 22.6 1.4 24.4 C0.6 25.6 1.4 27 3 27.4 C6 28 9 28.6 11 29Z" fill="#7a7058" stroke="#2a2418" stroke-width="1"/>'
            '<path d="M7 28.4 C8 30.4 10 31 12 30 M9 29 C10 31.6 13 32.4 15 31" fill="none" stroke="#4a4230" stroke-width="0.8"/>'
            '<path d="M1.6 26 L-0.6 25.4 M1.6 26 L-0.4 27" stroke="#e8c030" stroke-width="0.9"/>'
            '<circle cx="5.6" cy="24.4" r="0.8" fill="#111"/>'
            '<path d="M2 26.4 C4 26.8 6 26.8 8 26.4" fill="none" stroke="#2a2418" stroke-width="0.6"/>')
    return _grid(x, y, s, f'<g transform="translate(1 -6.4) scale(0.98 1.14)">{body}</g>')


def chimpanzee(x, y, s):
    """A chimpanzee sitting: black fur, no tail, long arms, a pale bare face
    with big ears and a wide mouth, poking a grass stalk for termites."""
    body = ('<path d="M12 44 C8 38 8 28 12 22 C16 17 28 17 32 22 C36 28 36 38 32 44Z" fill="#2a221e" stroke="#0a0806" stroke-width="1"/>'
            '<path d="M10 43 C8 40 10 37 14 38 C18 39 22 41 22 44Z M34 43 C36 40 34 37 30 38 C26 39 22 41 22 44Z" fill="#3a302a" stroke="#0a0806" stroke-width="0.9"/>'
            '<path d="M10 43 C11 44 14 44.6 16 44 M34 43 C33 44 30 44.6 28 44" fill="none" stroke="#c8a890" stroke-width="1.6"/>'
            '<path d="M13 24 C8 28 6 34 8 40" fill="none" stroke="#0a0806" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M13 24 C8 28 6 34 8 40" fill="none" stroke="#3a302a" stroke-width="4.4" stroke-linecap="round"/>'
            '<path d="M31 24 C36 26 39 28 40 24" fill="none" stroke="#0a0806" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M31 24 C36 26 39 28 40 24" fill="none" stroke="#3a302a" stroke-width="4.4" stroke-linecap="round"/>'
            '<path d="M40 24 L44 8" stroke="#c8b048" stroke-width="1.1"/>'
            '<circle cx="40" cy="23.4" r="2.2" fill="#c8a890" stroke="#0a0806" stroke-width="0.7"/>'
            '<ellipse cx="22" cy="13" rx="9" ry="9" fill="#2a221e" stroke="#0a0806" stroke-width="1"/>'
            '<circle cx="12" cy="13" r="3" fill="#d8b8a0" stroke="#0a0806" stroke-width="0.8"/>'
            '<circle cx="32" cy="13" r="3" fill="#d8b8a0" stroke="#0a0806" stroke-width="0.8"/>'
            '<path d="M16 10 C16 7 20 7 22 8.6 C24 7 28 7 28 10 C29 14 28 18 26 20 C24 22 20 22 18 20 C16 18 15 14 16 10Z" fill="#e0c0a8" stroke="#0a0806" stroke-width="0.8"/>'
            '<path d="M16.6 10 C18 9 26 9 27.4 10" fill="none" stroke="#8a6a58" stroke-width="1.2"/>'
            '<circle cx="19.4" cy="12" r="1.1" fill="#111"/><circle cx="24.6" cy="12" r="1.1" fill="#111"/>'
            '<path d="M21 15 L23 15 M18.6 18 C20 19.4 24 19.4 25.4 18" fill="none" stroke="#4a2a1a" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


# --- museum objects ----------------------------------------------------------------

def cat_statuette(x, y, s):
    """A bronze cat statuette: a slender cat sitting upright on a small
    plinth, tall ears, a gold ring in one ear and a gold collar."""
    gid, grad = _gradient("catbronze", "#8a6a3a", "#3a2a14", horizontal=True)
    body = (f'<rect x="12" y="40" width="24" height="5" rx="1" fill="#5a4630" stroke="#1a1208" stroke-width="1"/>'
            f'<path d="M31 40 C38 40 40 36 38 32" fill="none" stroke="#1a1208" stroke-width="3.6" stroke-linecap="round"/>'
            f'<path d="M31 40 C38 40 40 36 38 32" fill="none" stroke="url(#{gid})" stroke-width="2.2" stroke-linecap="round"/>'
            f'<path d="M16 40 C15 32 17 24 20 18 L28 18 C31 24 33 32 32 40Z" fill="url(#{gid})" stroke="#1a1208" stroke-width="1"/>'
            f'<path d="M20 40 L21 28 M27 40 L26 28" stroke="#1a1208" stroke-width="0.8"/>'
            f'<path d="M18 14 L17 3 L22 8 L26 8 L31 3 L30 14 C30 18 27 20 24 20 C21 20 18 18 18 14Z" fill="url(#{gid})" stroke="#1a1208" stroke-width="1"/>'
            '<path d="M19 20 C22 22 26 22 29 20" fill="none" stroke="#e8c040" stroke-width="1.6"/>'
            '<path d="M21 12 L23 12.6 M25 12.6 L27 12" stroke="#e8c040" stroke-width="1"/>'
            '<circle cx="30.6" cy="9" r="1.6" fill="none" stroke="#f0c840" stroke-width="0.9"/>'
            '<path d="M23.4 15 L24.6 15 L24 16Z" fill="#1a1208"/>'
            '<path d="M19 6 L20.4 9 M29 6 L27.6 9" stroke="#b89a5a" stroke-width="0.8"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def book_of_hours(x, y, s):
    """A book of hours lying open: a small red-bound prayer book whose pages
    show a gilt-framed blue miniature and a red and gold initial."""
    body = ('<path d="M3 36 L24 40 L45 36 L45 14 L24 18 L3 14Z" fill="#8a1a2a" stroke="#3a0a10" stroke-width="1"/>'
            '<path d="M5 34 C12 33 20 35 24 37 L24 15 C20 13 12 11 5 12Z" fill="#fbf4e0" stroke="#6a5a3a" stroke-width="0.8"/>'
            '<path d="M43 34 C36 33 28 35 24 37 L24 15 C28 13 36 11 43 12Z" fill="#fbf4e0" stroke="#6a5a3a" stroke-width="0.8"/>'
            '<rect x="8" y="15" width="12" height="11" fill="#3a5ab8" stroke="#d8a830" stroke-width="1.4"/>'
            '<path d="M8 26 L12 21 L15 24 L17 22 L20 26Z" fill="#3a8a3a"/><circle cx="16" cy="18.6" r="1.6" fill="#f0d050"/>'
            '<path d="M9 29 H20 M9 31 H18" stroke="#6a5a4a" stroke-width="0.7"/>'
            '<rect x="27" y="15" width="6" height="6" fill="#c8302a" stroke="#d8a830" stroke-width="1"/>'
            '<path d="M29 19.6 L30 16 L31 19.6" fill="none" stroke="#f0d050" stroke-width="0.9"/>'
            '<path d="M34.6 17 H41 M34.6 19.4 H41 M27 23 H41 M27 25.4 H40 M27 27.8 H41 M27 30.2 H38" stroke="#6a5a4a" stroke-width="0.7"/>'
            '<path d="M6 12 C4.6 17 26 14 7 20 M42 12 C44 18 40 30 42 33" fill="none" stroke="#d8a830" stroke-width="0.9"/>'
            '<path d="M24 37 L24 44" stroke="#d8a830" stroke-width="1.6"/><circle cx="24" cy="44.6" r="1.4" fill="#d8a830"/>')
    return _grid(x, y, s, body)


def ivory_bear(x, y, s):
    """A small ivory carving of a bear asleep, seen from the side: lying
    flat with its heavy head stretched out on its forepaws, a long muzzle,
    small round ears, eyes closed, the hump of its shoulders and its broad
    rump, on a dark wooden stand."""
    gid, grad = _gradient("ivory", "#fdf8e8", "#d4c29a")
    ivory = f'fill="url(#{gid})" stroke="#6a5a3a" stroke-width="1"'
    body = ('<path d="M3 39.4 H45 L46.6 44.6 H1.4Z" fill="#5a3a1e" stroke="#1a0e04" stroke-width="1"/>'
            f'<path d="M14 27 C15 20.4 20 17.6 25 18.6 C29 16.6 35 16.6 39.6 19.6 C44 22.4 45.6 28 44.6 33 '
            f'C44 36.6 42 39.4 38.4 39.4 H15 C12.6 39.4 12 36 13 33Z" {ivory}/>'
            f'<path d="M16.4 25.4 C13 23.4 9 24 6.6 26.4 L2.6 30.4 C1.4 31.8 1.8 33.6 3.4 34.2 L8 35.4 '
            f'C11.4 36.2 15 35 17.4 32Z" {ivory}/>'
            f'<path d="M13 25.4 C12.2 22.6 13.6 21.4 15.2 22.2 C16 22.8 15.8 24.4 15 25.4Z" {ivory}/>'
            '<ellipse cx="2.8" cy="32" rx="1.3" ry="1.1" fill="#3a2a14"/>'
            '<path d="M7.4 28.6 Q9 29.8 10.8 28.8" fill="none" stroke="#3a2a14" stroke-width="0.9" stroke-linecap="round"/>'
            '<path d="M3.4 34.2 Q6 33.6 8.6 34.4" fill="none" stroke="#8a7650" stroke-width="0.7"/>'
            f'<path d="M3 39.4 C3 36.4 6 35.2 10 35.4 C14 35.6 17 37 17 39.4Z" {ivory}/>'
            '<path d="M6 39.4 V37.6 M8.6 39.4 V37.4 M11.2 39.4 V37.6" stroke="#8a7650" stroke-width="0.6"/>'
            f'<path d="M33 39.4 C33 36 36.4 34.6 40 35.2 C43 35.8 44.4 37.6 44 39.4Z" {ivory}/>'
            '<path d="M22 24 C26 22 30 22.6 33 24.6 M20 30 C25 28.6 32 29 38 31.4" fill="none" stroke="#c0ac80" stroke-width="0.7"/>'
            '<path d="M21 21.4 C24 19.4 28.6 18.4 33 18.8" fill="none" stroke="#ffffff" stroke-width="1.3" stroke-linecap="round"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def bone_harpoon(x, y, s):
    """A toggling harpoon: a wooden shaft with a bone foreshaft, and the
    detachable barbed bone head tied to the shaft by a coiled line."""
    body = ('<path d="M4 46 L26 22" stroke="#3a2410" stroke-width="4.6" stroke-linecap="round"/>'
            '<path d="M4 46 L26 22" stroke="#9a6a3a" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M25 23 L32 15.6" stroke="#4a4030" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M25 23 L32 15.6" stroke="#eee6cc" stroke-width="2.6" stroke-linecap="round"/>'
            '<path d="M22 25 l2.4 2.4 M20.4 26.8 l2.4 2.4" stroke="#5a3a1a" stroke-width="1"/>'
            '<path d="M35 13 L44 3.4 L43 9 L46 8 L40 15 L38.6 13.6 L36.6 15.6Z" fill="#f4ecd2" stroke="#4a4030" stroke-width="1"/>'
            '<path d="M40 9 L37 12" stroke="#8a7a5a" stroke-width="0.8"/>'
            '<path d="M38 14.6 C40 20 34 24 36 28 C38 32 32 34 27 30 C23 27 19 31 20 34" fill="none" stroke="#6a4a2a" stroke-width="1.1"/>')
    return _grid(x, y, s, body)


def mermaid_statue(x, y, s):
    """A bronze mermaid on a stone plinth: a woman's upper body with long
    hair, sitting on a rock, her scaled tail curling round to a broad
    fluke, one arm held out over a little city of towers."""
    gid, grad = _gradient("mermaid", "#e8b868", "#7a4c18", horizontal=True)
    outline = 'stroke="#2a1a08" stroke-width="1"'
    scales = "".join(f'<path d="M{sx} {sy} q1.1 1.2 2.2 0" fill="none" stroke="#5a3410" stroke-width="0.6"/>'
                     for sx, sy in ((23.4, 29.6), (25.6, 32.4), (28.6, 33.8), (32, 33.6), (35, 32.4), (24.6, 27.4)))
    body = ('<path d="M7 41 H41 L39.4 47 H8.6Z" fill="#9a9488" stroke="#3a3630" stroke-width="1"/>'
            '<rect x="4" y="37.6" width="40" height="3.8" rx="0.8" fill="#c8c2b6" stroke="#3a3630" stroke-width="0.9"/>'
            '<path d="M5 37.6 V30 H8 V26 L9.7 22.6 L11.4 26 V30 H13.4 V32.6 L15.4 30.4 L17.4 32.6 V37.6Z" '
            'fill="#ece4d4" stroke="#4a4438" stroke-width="0.8"/>'
            '<path d="M8 26 L9.7 22.6 L11.4 26Z M13.4 32.6 L15.4 30.4 L17.4 32.6Z" fill="#c0502e"/>'
            '<path d="M6.2 33.4 h1.4 M9 28.4 h1.4 M14.6 35 h1.4" stroke="#4a4438" stroke-width="0.8"/>'
            '<path d="M19 37.6 C19 33 23 31 29 31 C35 31 38.6 33.4 39.4 37.6Z" fill="#7a766c" stroke="#3a3630" stroke-width="0.9"/>'
            '<path d="M28 7 C32.6 8 33.6 13 33.2 19 C33 23 33.6 25.6 35 28 L30 27.6 C29.6 22 30.4 15 27.6 11Z" fill="#6a4214" '
            + outline + '/>'
            f'<path d="M22 26.4 C20.6 32 23.4 36 30 36.2 C35 36.4 38.4 34.6 40.4 31.4 L38 30.2 C36.4 32.4 33.4 33 31 32 '
            f'C29 31 29.4 28.6 30.4 26.4Z" fill="url(#{gid})" {outline}/>'
            f'<path d="M39.2 31.6 C40 27.6 42.4 25.4 45.6 24.2 C44.8 27.4 45 29.6 46.6 32.6 C44 31.4 41.6 31.4 39.2 31.6Z" '
            f'fill="url(#{gid})" {outline}/>'
            + scales +
            f'<path d="M22.6 14.6 C21 16 20.8 19 21.8 21 C21 23 21.2 24.8 22 26.8 L30.4 26.8 C30.8 24.6 30.6 22.6 29.8 21 '
            f'C30.8 19 30.4 16 28.8 14.6Z" fill="url(#{gid})" {outline}/>'
            '<path d="M22.2 20.4 q1.9 1.6 3.6 0 q1.9 1.6 3.7 0" fill="none" stroke="#5a3410" stroke-width="0.8"/>'
            '<path d="M22 26.6 q4 1.4 8.4 0" fill="none" stroke="#5a3410" stroke-width="0.7"/>'
            f'<rect x="24.6" y="11.6" width="2.4" height="3.6" fill="url(#{gid})"/>'
            f'<ellipse cx="25.8" cy="9.2" rx="3.4" ry="3.8" fill="url(#{gid})" {outline}/>'
            '<path d="M22.6 8.6 C22.6 5.4 25 4.4 27.4 5 C29.4 5.6 30 7.6 29.6 10.4 C28.6 9 28.4 7.6 27.6 7 '
            'C26 7.6 24 7.8 22.6 8.6Z" fill="#6a4214"/>'
            '<circle cx="23.8" cy="9.4" r="0.55" fill="#2a1a08"/>'
            '<path d="M23.2 16 C20 17 16.4 18.6 13.6 20.4" fill="none" stroke="#2a1a08" stroke-width="3.4" stroke-linecap="round"/>'
            f'<path d="M23.2 16 C20 17 16.4 18.6 13.6 20.4" fill="none" stroke="#d8a458" stroke-width="2" stroke-linecap="round"/>'
            '<path d="M13.6 20.4 l-2.6 0.2 M13.6 20.4 l-2.4 1.6 M13.6 20.4 l-1.6 2.6" stroke="#d8a458" stroke-width="1.1" stroke-linecap="round"/>'
            '<path d="M29 16.4 C31 19 31.6 23 32.4 27.6" fill="none" stroke="#2a1a08" stroke-width="3.2" stroke-linecap="round"/>'
            '<path d="M29 16.4 C31 19 31.6 23 32.4 27.6" fill="none" stroke="#c08a40" stroke-width="1.8" stroke-linecap="round"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def temple_bowl(x, y, s):
    """A stone offering bowl on a low foot, a stepped fret carved round
    its side, and two spotted jaguars stalking one behind the other along
    its rim."""
    def jaguar(dx, dy):
        spots = "".join(f'<circle cx="{px}" cy="{py}" r="0.8" fill="none" stroke="#1a1008" stroke-width="0.6"/>'
                        for px, py in ((6, 2.6), (9, 1.6), (12, 2.6), (8.4, 4.6), (11.4, 4.8), (14.2, 3.2)))
        return (f'<g transform="translate({dx} {dy}) scale(0.85)">'
                '<path d="M16 3 C19 1 21 -1 20.6 -4" fill="none" stroke="#1a1008" stroke-width="2.4" stroke-linecap="round"/>'
                '<path d="M16 3 C19 1 21 -1 20.6 -4" fill="none" stroke="#e8a83a" stroke-width="1.2" stroke-linecap="round"/>'
                '<path d="M4 7 L3 10 M7 7.4 L7 10 M13 7.4 L13 10 M16 6.6 L17 10" stroke="#1a1008" stroke-width="2.4" stroke-linecap="round"/>'
                '<path d="M4 7 L3 10 M7 7.4 L7 10 M13 7.4 L13 10 M16 6.6 L17 10" stroke="#e8a83a" stroke-width="1.2" stroke-linecap="round"/>'
                '<path d="M3 3.4 C4 0.6 10 0 14 0.6 C17 1 17.6 4 16.6 6.4 C13 8 7 8 4 7.2 C2.6 6 2.4 4.6 3 3.4Z" '
                'fill="#e8a83a" stroke="#1a1008" stroke-width="0.8"/>'
                + spots +
                '<path d="M4.4 2.6 C2 0 -1.6 0 -2.6 2.2 C-3.2 4 -2 5.6 0.2 5.8 C2 5.8 3.6 5 4.4 2.6Z" fill="#e8a83a" stroke="#1a1008" stroke-width="0.8"/>'
                '<path d="M-1.6 1 L-1.2 -1.2 L0.4 0.4 M1.6 0.8 L2.4 -1 L3.2 1.4" fill="#e8a83a" stroke="#1a1008" stroke-width="0.7" stroke-linejoin="round"/>'
                '<circle cx="-1" cy="2.6" r="0.5" fill="#1a1008"/><path d="M-2.8 3.6 L-2 4.6" stroke="#1a1008" stroke-width="0.8"/>'
                '</g>')
    fret = "".join(f'<path d="M{fx} 33 V29.4 H{fx + 3} V31.4 H{fx + 1.6}" fill="none" stroke="#4a4640" stroke-width="0.9"/>'
                   for fx in range(9, 39, 5))
    body = ('<path d="M16 38 L32 38 L34.6 44 L13.4 44Z" fill="#7a7670" stroke="#2a2824" stroke-width="1"/>'
            '<path d="M3 22 C3 33 12 39 24 39 C36 39 45 33 45 22Z" fill="#9a958c" stroke="#2a2824" stroke-width="1"/>'
            '<path d="M6 27 C16 30 32 30 42 27 M8 34 C16 36.4 32 36.4 40 34" fill="none" stroke="#5a5650" stroke-width="1"/>'
            + fret +
            '<ellipse cx="24" cy="22" rx="21" ry="4.4" fill="#b8b2a8" stroke="#2a2824" stroke-width="1"/>'
            '<ellipse cx="24" cy="22.6" rx="17" ry="2.8" fill="#5a5650"/>'
            + jaguar(4, 12.5) + jaguar(26, 12.5))
    return _grid(x, y, s, body)


def ledger_book(x, y, s):
    """A merchant's ledger lying open: a thick brown leather binding with
    brass corners, pages ruled in columns of figures, and a quill."""
    body = ('<path d="M2 38 L24 42 L46 38 L46 12 L24 16 L2 12Z" fill="#5a3418" stroke="#2a1408" stroke-width="1"/>'
            '<path d="M2 12 L6 12 L2 16Z M46 12 L42 12 L46 16Z M2 38 L6 38 L2 34Z M46 38 L42 38 L46 34Z" fill="#d8a830"/>'
            '<path d="M5 35 C12 34 20 36 24 38 L24 14 C20 12 12 10 5 10.6Z" fill="#f6eed6" stroke="#6a5a3a" stroke-width="0.8"/>'
            '<path d="M43 35 C36 34 28 36 24 38 L24 14 C28 12 36 10 43 10.6Z" fill="#f6eed6" stroke="#6a5a3a" stroke-width="0.8"/>'
            '<path d="M16 12 V36 M20 13 V37 M35 12 V36 M39 11.4 V35.4" stroke="#c84a3a" stroke-width="0.7"/>'
            + "".join(f'<path d="M7 {ly} H15 M17 {ly} H19.4 M26 {ly} H34 M36 {ly} H38.6 M40 {ly} H42" stroke="#3a3a5a" stroke-width="0.8"/>'
                      for ly in (16, 19, 22, 25, 28, 31)) +
            '<path d="M30 30 C34 20 40 10 47 3 C44 10 38 20 31 31Z" fill="#f4f4f0" stroke="#5a5a5a" stroke-width="0.8"/>'
            '<path d="M31 31 L29.6 34" stroke="#2a2a2a" stroke-width="1"/>')
    return _grid(x, y, s, f'<g transform="translate(0 2)">{body}</g>')


def sower_statue(x, y, s):
    """A bronze statue of a sower on a stone base: a farmer striding out, a
    seed bag slung at his side, his arm swung wide and the seed leaving his
    hand in a loose fan of single grains."""
    gid, grad = _gradient("sower", "#c8903e", "#5a3a14", horizontal=True)
    grains = []
    for ray, (angle, count) in enumerate(((-26, 3), (4, 3), (34, 3))):
        for k in range(count):
            r = 4 + k * 4.6 + (ray % 2) * 2
            a = math.radians(angle + k * 5)
            gx, gy = 31.4 + r * math.cos(a), 13 + r * math.sin(a)
            grains.append(f'<ellipse cx="{gx:.2f}" cy="{gy:.2f}" rx="1.25" ry="0.8" '
                          f'transform="rotate({angle + k * 5} {gx:.2f} {gy:.2f})" fill="#f0d878"/>')
    body = ('<path d="M3 40 H35 L37 46 H1Z" fill="#9a9488" stroke="#3a3630" stroke-width="1"/>'
            f'<path d="M14 22 L6 39 L10.4 40 L17 28 L21 40 L25.4 39 L20 22Z" fill="url(#{gid})" stroke="#2a1a08" stroke-width="1"/>'
            f'<path d="M13 12 C12 16 12 20 14 23 L21 23 C22 19 22 15 21 12 C19 10 15 10 13 12Z" fill="url(#{gid})" stroke="#2a1a08" stroke-width="1"/>'
            f'<circle cx="17" cy="7" r="3.4" fill="url(#{gid})" stroke="#2a1a08" stroke-width="1"/>'
            '<path d="M13 5.4 C14 3 20 3 21 5.4 L23 6 L11 6Z" fill="#6a4418" stroke="#2a1a08" stroke-width="0.8"/>'
            '<path d="M20 14 C24 14.4 28 14 31 13" fill="none" stroke="#2a1a08" stroke-width="3.2" stroke-linecap="round"/>'
            '<path d="M20 14 C24 14.4 28 14 31 13" fill="none" stroke="#b8803a" stroke-width="2" stroke-linecap="round"/>'
            '<circle cx="31.6" cy="12.8" r="1.5" fill="#b8803a" stroke="#2a1a08" stroke-width="0.8"/>'
            '<path d="M14 14 C11 18 10 21 11 24" fill="none" stroke="#2a1a08" stroke-width="3.2" stroke-linecap="round"/>'
            '<path d="M14 14 C11 18 10 21 11 24" fill="none" stroke="#b8803a" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M9 20 C6 22 6 27 9 28 C12 28 13 24 12 21Z" fill="url(#{gid})" stroke="#2a1a08" stroke-width="0.9"/>'
            + "".join(grains))
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def _gilt_frame(inner):
    gid, grad = _gradient("gilt", "#f8d878", "#9a6a18")
    return (f'<defs>{grad}</defs><rect x="3" y="6" width="42" height="36" rx="1.5" fill="url(#{gid})" stroke="#5a3a08" stroke-width="1"/>'
            '<rect x="7" y="10" width="34" height="28" fill="#1a1a2a" stroke="#7a5210" stroke-width="0.8"/>'
            f'<svg x="7" y="10" width="34" height="28" viewBox="0 0 34 28">{inner}</svg>')


def harbour_evening_painting(x, y, s):
    """An oil painting in a gilt frame: a harbour at dusk, a quay with glowing
    lanterns and their reflections on the water, two moored sailing boats."""
    inner = ('<rect width="34" height="28" fill="#2a3a6a"/>'
             '<rect width="34" height="10" y="6" fill="#d87a4a" opacity="0.7"/>'
             '<rect width="34" height="12" y="16" fill="#1a2a4a"/>'
             '<path d="M0 22 H14 V28 H0Z" fill="#4a3a2a"/>'
             '<path d="M4 22 V15 M10 22 V15" stroke="#2a1a10" stroke-width="0.8"/>'
             '<circle cx="4" cy="14.4" r="1.4" fill="#ffd860"/><circle cx="10" cy="14.4" r="1.4" fill="#ffd860"/>'
             '<circle cx="4" cy="14.4" r="3" fill="#ffd860" opacity="0.3"/><circle cx="10" cy="14.4" r="3" fill="#ffd860" opacity="0.3"/>'
             '<path d="M16 19 H33 M17 21.6 H31 M15 24.4 H28" stroke="#ffd860" stroke-width="0.8" stroke-dasharray="1.4 1.2"/>'
             '<path d="M18 17 L28 17 L26 19 L20 19Z M24 17 V4 M24 5 L29 15 H24Z" fill="#1a1a22" stroke="#1a1a22" stroke-width="0.6"/>'
             '<path d="M29 18 L34 18 L33.4 19.4 L29.6 19.4Z M31.4 18 V8 M31.4 9 L34 16 H31.4Z" fill="#1a1a22"/>')
    return _grid(x, y, s, _gilt_frame(inner))


def map_reader_painting(x, y, s):
    """An oil painting in a gilt frame: a young woman with her hair pinned up
    leaning over a sea chart spread on a table, one finger on it; the chart
    shows a blue sea, a coast and a compass rose whose rhumb lines run
    across it."""
    rhumbs = "".join(f'<path d="M24 20 L{24 + 14 * math.cos(math.radians(a)):.2f} {20 + 14 * math.sin(math.radians(a)):.2f}" '
                     f'stroke="#5a4a3a" stroke-width="0.35"/>' for a in range(0, 360, 30))
    inner = ('<rect width="34" height="28" fill="#4a3a2a"/>'
             '<rect x="20" width="14" height="8" fill="#6a5a44"/>'
             '<svg x="0" y="0" width="34" height="28" viewBox="0 0 34 28">'
             '<path d="M11 10 L33 9 L34 28 L9 28Z" fill="#7ab0d0" stroke="#3a2a1a" stroke-width="0.6"/>'
             '<path d="M11 10 L19 9.6 C18 13 21 15 19 18 C17 21 20 24 18 28 L9 28Z" fill="#ecdcae"/>'
             '<path d="M19 9.6 C18 13 21 15 19 18 C17 21 20 24 18 28" fill="none" stroke="#6a5030" stroke-width="0.6"/>'
             + rhumbs +
             '</svg>'
             '<path d="M11 10 L33 9 L34 28 L9 28Z" fill="none" stroke="#3a2a1a" stroke-width="0.6"/>'
             '<path d="M24 15.6 L25 19 L28.4 20 L25 21 L24 24.4 L23 21 L19.6 20 L23 19Z" fill="#c8342a" stroke="#f4f0e0" '
             'stroke-width="0.4"/>'
             '<circle cx="24" cy="20" r="0.8" fill="#f4f0e0"/>'
             '<path d="M0 28 C0 20 3 15 8 13.4 C11 12.6 13 13.6 14 15 L12 17.4 C9 18.4 8 22 8 28Z" fill="#2a5a3a"/>'
             '<path d="M6.4 12.6 C5.6 9.6 7.4 6 10.8 6.2 C13.6 6.4 15 9 14.4 11.6 C13.8 14 11.4 15 9 14.4Z" fill="#f0c8a8"/>'
             '<path d="M6.4 12.6 C4.6 8 6.6 3.6 11 3.8 C13.6 4 15 5.6 15 7.4 C12.4 6.6 10.4 7.6 9.4 10 C8.8 11.4 8 12.6 6.4 12.6Z" '
             'fill="#6a3a1a"/>'
             '<circle cx="7.4" cy="4.4" r="2.2" fill="#6a3a1a"/>'
             '<path d="M12.6 16 L17 19" stroke="#f0c8a8" stroke-width="1.5" stroke-linecap="round"/>')
    return _grid(x, y, s, _gilt_frame(inner))


def dented_pocket_watch(x, y, s):
    """A gold pocket watch with its hunter lid swung open to the left: a
    white dial with hour marks and hands, the bow and crown on top, and on
    the outside of the lid the deep round dent a bullet struck, cracked at
    its edge."""
    gid, grad = _gradient("watch", "#fbe08a", "#a87418", horizontal=True)
    ticks = "".join(f'<path d="M{30 + 9.4 * math.cos(math.radians(a)):.2f} {29 + 9.4 * math.sin(math.radians(a)):.2f} '
                    f'L{30 + 8 * math.cos(math.radians(a)):.2f} {29 + 8 * math.sin(math.radians(a)):.2f}" '
                    f'stroke="#2a2a2a" stroke-width="{1.1 if a % 90 == 0 else 0.6}"/>' for a in range(0, 360, 30))
    body = (f'<ellipse cx="10.4" cy="29" rx="6.4" ry="12.6" fill="url(#{gid})" stroke="#5a3a08" stroke-width="1.2"/>'
            '<path d="M16 26 L19 26 M16 32 L19 32" stroke="#5a3a08" stroke-width="1.6"/>'
            '<ellipse cx="9.6" cy="27.4" rx="3.6" ry="5.4" fill="#8a5a10"/>'
            '<ellipse cx="9.2" cy="27" rx="2.6" ry="4.2" fill="#5a3608"/>'
            '<path d="M12 23 C12.8 25 12.8 29 12 31.6" fill="none" stroke="#ffe8a0" stroke-width="1" stroke-linecap="round"/>'
            '<path d="M11.4 24.4 C12.6 26 12.6 28.6 11.2 30.4" fill="none" stroke="#f4d070" stroke-width="0.9" stroke-linecap="round"/>'
            '<ellipse cx="8.8" cy="26.8" rx="1.2" ry="1.8" fill="#3a4044"/>'
            '<path d="M6.4 23 L5 20.4 M12.4 31.4 L13.8 34.2 M6 31 L4.8 33" stroke="#3a2406" stroke-width="0.7" '
            'stroke-linecap="round"/>'
            f'<circle cx="30" cy="29" r="13.4" fill="url(#{gid})" stroke="#5a3a08" stroke-width="1.2"/>'
            '<circle cx="30" cy="29" r="10.6" fill="#fbf8ee" stroke="#7a5208" stroke-width="0.9"/>'
            + ticks +
            '<path d="M30 29 L30 21.6 M30 29 L35.4 31.6" stroke="#1a1a1a" stroke-width="1.2" stroke-linecap="round"/>'
            '<circle cx="30" cy="29" r="1" fill="#1a1a1a"/>'
            '<rect x="27.6" y="12.4" width="4.8" height="3.8" rx="0.8" fill="#d8a830" stroke="#5a3a08" stroke-width="1"/>'
            '<circle cx="30" cy="8.6" r="3.6" fill="none" stroke="#5a3a08" stroke-width="2.6"/>'
            '<circle cx="30" cy="8.6" r="3.6" fill="none" stroke="#e8c050" stroke-width="1.2"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def gold_mask(x, y, s):
    """A beaten gold mask: a broad, calm face with arched brows, a long
    straight nose, ear spools at the sides, eyes inlaid in white shell with
    dark pupils, and the lips parted a little over a dark mouth."""
    gid, grad = _gradient("goldmask", "#fce48a", "#b07818", horizontal=True)
    body = ('<circle cx="7.4" cy="24" r="3.6" fill="#d8a830" stroke="#5a3a08" stroke-width="1"/>'
            '<circle cx="40.6" cy="24" r="3.6" fill="#d8a830" stroke="#5a3a08" stroke-width="1"/>'
            '<circle cx="7.4" cy="24" r="1.4" fill="#2fa08a"/><circle cx="40.6" cy="24" r="1.4" fill="#2fa08a"/>'
            f'<path d="M24 3.6 C34 3.6 38.6 10 38.6 20 C38.6 32 33 44 24 44 C15 44 9.4 32 9.4 20 C9.4 10 14 3.6 24 3.6Z" '
            f'fill="url(#{gid})" stroke="#5a3a08" stroke-width="1.2"/>'
            '<path d="M13 16.6 Q18 13 22.4 16.2 M25.6 16.2 Q30 13 35 16.6" fill="none" stroke="#7a5208" stroke-width="1.2" '
            'stroke-linecap="round"/>'
            '<path d="M13.4 20.6 Q17.6 17.6 22 20.6 Q17.6 23.2 13.4 20.6Z M26 20.6 Q30.4 17.6 34.6 20.6 Q30.4 23.2 26 20.6Z" '
            'fill="#fbfaf2" stroke="#5a3a08" stroke-width="0.9"/>'
            '<circle cx="17.7" cy="20.6" r="1.4" fill="#1a1a22"/><circle cx="30.3" cy="20.6" r="1.4" fill="#1a1a22"/>'
            '<path d="M24 17.4 V29 Q22 30.4 21 30 M24 29 Q26 30.4 27 30" fill="none" stroke="#7a5208" stroke-width="1" '
            'stroke-linecap="round"/>'
            '<path d="M18.4 35 Q24 32.4 29.6 35 Q24 39.4 18.4 35Z" fill="#c8501e" stroke="#5a3a08" stroke-width="0.9"/>'
            '<path d="M19.8 35.1 Q24 34 28.2 35.1 Q24 37 19.8 35.1Z" fill="#2a1008"/>'
            '<path d="M14 9.4 C17 6.4 20 5.6 23 5.4" fill="none" stroke="#fff4c0" stroke-width="1.2" stroke-linecap="round"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def bone_comb(x, y, s):
    """A comb carved from one piece of bone: an arched back with a frieze of
    small reindeer walking in a row, and a row of fine teeth below it."""
    gid, grad = _gradient("bonecomb", "#fbf4e0", "#d2c096")
    def reindeer(dx):
        return (f'<g transform="translate({dx} 0)" fill="#7a5230">'
                '<path d="M0 22 L0.6 18.6 C1 17.4 2 17 3.6 17 L6.2 17 L7.2 15.6 L8.4 15.8 L8 17.6 L7.4 19 L6.6 19 '
                'L6.2 22 L5.2 22 L5 19.4 L2 19.4 L1.4 22Z"/>'
                '<path d="M7.4 15.6 L6.6 13 M6.6 13 L5.6 12.4 M6.6 13 L7.6 11.8 M8 15.6 L9 13.2 M9 13.2 L10 12.6" '
                'stroke="#7a5230" stroke-width="0.7" fill="none" stroke-linecap="round"/>'
                '</g>')
    teeth = "".join(f'<path d="M{tx} 26 V{40 - abs(tx - 24) * 0.12:.1f}" stroke="#6a5a3a" stroke-width="0.9"/>'
                    for tx in [6.4 + i * 2.2 for i in range(17)])
    body = (f'<path d="M3 26 C3 16 12 10.4 24 10.4 C36 10.4 45 16 45 26 L45 38 C45 40 44 41 42 41 L6 41 C4 41 3 40 3 38Z" '
            f'fill="url(#{gid})" stroke="#5a4a2e" stroke-width="1.2" stroke-linejoin="round"/>'
            '<path d="M5 26 H43" stroke="#8a7a5a" stroke-width="0.9"/>'
            '<path d="M7 23.4 C9 17 15 13.4 24 13 C33 13.4 39 17 41 23.4" fill="none" stroke="#b8a47a" stroke-width="0.6"/>'
            + reindeer(8.6) + reindeer(17.6) + reindeer(26.6) +
            '<path d="M6.6 18 C10 13.6 16 12 22 11.8" fill="none" stroke="#fffaf0" stroke-width="1" stroke-linecap="round"/>'
            + teeth)
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def bellows_camera(x, y, s):
    """A plate camera on a wooden tripod: a wooden front with a brass lens,
    folded leather bellows, a wooden back, three splayed tripod legs."""
    body = ('<path d="M24 26 L10 46 M24 26 L38 46 M24 26 L24 46" stroke="#3a2410" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M24 26 L10 46 M24 26 L38 46 M24 26 L24 46" stroke="#b8844a" stroke-width="1.8" stroke-linecap="round"/>'
            '<rect x="12" y="22" width="24" height="4" fill="#8a5a2a" stroke="#3a2410" stroke-width="0.9"/>'
            '<rect x="30" y="4" width="8" height="19" rx="1" fill="#a8703a" stroke="#3a2410" stroke-width="1"/>'
            '<path d="M30 6 L14 9 L14 19 L30 21Z" fill="#2a2a2a" stroke="#101010" stroke-width="0.9"/>'
            + "".join(f'<path d="M{bx} {6.4 + (30 - bx) * 0.19:.1f} V{20.6 - (30 - bx) * 0.1:.1f}" stroke="#6a6a6a" stroke-width="0.8"/>' for bx in (17, 20, 23, 26, 29)) +
            '<rect x="8" y="7" width="7" height="14" rx="1" fill="#a8703a" stroke="#3a2410" stroke-width="1"/>'
            '<circle cx="6.6" cy="14" r="4" fill="#d8a830" stroke="#5a3a08" stroke-width="1"/>'
            '<circle cx="6.6" cy="14" r="2.4" fill="#2a3a5a" stroke="#101010" stroke-width="0.6"/>'
            '<circle cx="5.8" cy="13.2" r="0.8" fill="#c8e0ff"/>')
    return _grid(x, y, s, body)


def falconry_tapestry(x, y, s):
    """A woven wall hanging on a rod: at the edge of a wood a rider on a
    horse with a falcon on his raised fist, a second falcon flying."""
    body = ('<path d="M3 4 H45" stroke="#5a3a18" stroke-width="2.4" stroke-linecap="round"/>'
            '<circle cx="3" cy="4" r="2" fill="#d8a830"/><circle cx="45" cy="4" r="2" fill="#d8a830"/>'
            '<path d="M6 5 H42 V42 L39 45 L36 42 L33 45 L30 42 L27 45 L24 42 L21 45 L18 42 L15 45 L12 42 L9 45 L6 42Z" fill="#b83a2a" stroke="#5a1a10" stroke-width="1"/>'
            '<rect x="9" y="8" width="30" height="31" fill="#d8c890" stroke="#e8c050" stroke-width="1.4"/>'
            '<path d="M9 30 C18 28 30 29 39 31 V39 H9Z" fill="#5a8a3a"/>'
            '<path d="M33 31 V22 M37 31 V24" stroke="#5a3a18" stroke-width="1.4"/>'
            '<circle cx="33" cy="19" r="4" fill="#2f6a34"/><circle cx="37.4" cy="21" r="3.4" fill="#3a7a3a"/>'
            '<path d="M12 31 L13 36 M16 31 L16.6 36 M22 31 L22 36 M25 30.4 L26.6 35.4" stroke="#6a3a1a" stroke-width="1.3" stroke-linecap="round"/>'
            '<path d="M11 28 C11 25 15 24 20 24 C24 24 27 25 27 28 C27 31 23 32 18 32 C14 32 11 31 11 28Z" fill="#7a4a22"/>'
            '<path d="M25 26 C27 22 29 21 30 22 L29 24.4 L27 27Z" fill="#7a4a22"/>'
            '<path d="M17 25 C17 21 18 18 20 17 C22 18 22 21 21 25Z" fill="#2a4a8a"/>'
            '<circle cx="19.6" cy="15.4" r="1.6" fill="#f0c8a8"/>'
            '<path d="M21 19 L25 15" stroke="#2a4a8a" stroke-width="1.4" stroke-linecap="round"/>'
            '<path d="M24.6 14.6 C24.6 12.6 26.6 12.6 26.6 14.6 L25.6 16Z" fill="#4a3a2a"/>'
            '<path d="M12 14 L15 12 L18 14 M14 11 l1 1.6" fill="none" stroke="#4a3a2a" stroke-width="1.2" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def peregrine_falcon(x, y, s):
    """A peregrine falcon perched: slate-blue back and wings, a pale barred
    breast, a black hood with a dark moustache and a white cheek."""
    return _grid(x, y, s, _perched_raptor("#ece4d4", "#4a5a72", "#262c38", "#262c38", "#f0c040",
                                          trousers="#d8d0c0", cheek="#f4f0e8", bars="#3a3a44"))


# --- museum pieces drawn to show the feature their names promise --------------

def _coin_rim(metal, light, dark):
    """A struck coin: a beaded rim round a flat field, the face left to the
    caller."""
    dots = "".join(f'<circle cx="{24 + 18.2 * math.cos(math.radians(a)):.2f}" '
                   f'cy="{24 + 18.2 * math.sin(math.radians(a)):.2f}" r="0.75" fill="{dark}"/>'
                   for a in range(0, 360, 15))
    return (f'<circle cx="24" cy="24" r="21" fill="{metal}" stroke="{dark}" stroke-width="1.2"/>'
            f'<circle cx="24" cy="24" r="19.6" fill="none" stroke="{light}" stroke-width="1.4"/>'
            f'{dots}<circle cx="24" cy="24" r="16.6" fill="{light}" opacity="0.35"/>')


def silver_denarius(x, y, s):
    """A Roman silver denarius: an emperor's laureate head in profile,
    facing right, inside a beaded rim and a ring of letters."""
    ink = "#4a4e56"
    letters = "".join(f'<rect x="-0.5" y="-1.1" width="1" height="2.2" fill="{ink}" '
                      f'transform="translate({24 + 15 * math.cos(math.radians(a)):.2f} '
                      f'{24 + 15 * math.sin(math.radians(a)):.2f}) rotate({a + 90})"/>'
                      for a in list(range(120, 250, 13)) + list(range(-70, 60, 13)))
    body = (_coin_rim("#c4c8ce", "#eef0f4", "#5a5e66") + letters +
            # neck and head facing right
            f'<path d="M19 36 C19 32 18 30 17 28 C15 24 15 18 19 14 C22 11 27 11 30 13 C32 15 33 17 32.6 19 '
            f'L34.6 22.6 L32.6 23.4 C33 25 32.6 26 31.4 26.4 C31.8 27.6 31 28.6 29.4 28.6 C28.6 30 28.6 33 30 36Z" '
            f'fill="#9ea3ab" stroke="{ink}" stroke-width="1"/>'
            # laurel wreath and its ties
            + "".join(f'<ellipse cx="{lx}" cy="{ly}" rx="2" ry="1" fill="#6e737c" transform="rotate({r} {lx} {ly})"/>'
                      for lx, ly, r in ((18.4, 19.6, -70), (19, 16.6, -50), (21, 14, -30), (24, 12.4, -10), (27, 12.2, 10), (29.4, 13.2, 30)))
            + f'<path d="M18 21.6 L15 24.6 M18.4 21.8 L16 26.4" stroke="{ink}" stroke-width="0.8"/>'
            f'<circle cx="28.8" cy="19" r="0.9" fill="{ink}"/>'
            f'<path d="M27 16.4 Q29 15.4 31 16.4" fill="none" stroke="{ink}" stroke-width="0.7"/>'
            f'<path d="M22 22 Q23.6 24 22.4 26" fill="none" stroke="{ink}" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


def gold_ducat(x, y, s):
    """A gold ducat: a kneeling figure receiving a tall banner from a
    standing saint, both in long robes, inside a beaded rim."""
    ink = "#6a4a08"
    body = (_coin_rim("#e8b830", "#fff0a8", "#7a5208") +
            f'<path d="M17 13 V35" stroke="{ink}" stroke-width="1.4"/>'
            f'<path d="M17 13 L24 14.6 L17 17.6Z" fill="#c8901a" stroke="{ink}" stroke-width="0.7"/>'
            f'<path d="M13 36 C13 30 14 26 16 24 L19 24 C21 27 21 31 21 36Z" fill="#d8a020" stroke="{ink}" stroke-width="0.9"/>'
            f'<circle cx="17.4" cy="21.6" r="2.4" fill="#d8a020" stroke="{ink}" stroke-width="0.9"/>'
            f'<path d="M26 36 C25 33 26 31 28 30 C27 28 28 26 30 26 L33 26 C34 28 35 31 35 36Z" fill="#d8a020" stroke="{ink}" stroke-width="0.9"/>'
            f'<circle cx="30.6" cy="23" r="2.4" fill="#d8a020" stroke="{ink}" stroke-width="0.9"/>'
            f'<path d="M28 28 L19 22" stroke="{ink}" stroke-width="1.2"/>'
            f'<path d="M11 38 H37" stroke="{ink}" stroke-width="0.9"/>')
    return _grid(x, y, s, body)


def ship_bell(x, y, s):
    """A ship's bell hanging from a wrought-iron bracket on a wooden post,
    its clapper rope ending in a knotted tail."""
    gid, grad = _gradient("bell", "#f6d27a", "#a8741c", horizontal=True)
    body = (f'<rect x="3" y="3" width="6" height="42" rx="1" fill="#8a5a30" stroke="#3a2410" stroke-width="1"/>'
            f'<path d="M9 8 H34 M9 8 C16 9 18 14 20 18 M29 8 V12" fill="none" stroke="#2e2e34" stroke-width="2.2" stroke-linecap="round"/>'
            f'<circle cx="12" cy="5.6" r="1" fill="#2e2e34"/><circle cx="12" cy="10.4" r="1" fill="#2e2e34"/>'
            f'<path d="M26 12 H32 V15 H26Z" fill="#a8741c" stroke="#5a3a0a" stroke-width="0.9"/>'
            f'<path d="M24 15 H34 C36 15 37 18 37.4 24 C37.8 30 40 32 42 34 V36 H16 V34 C18 32 20.2 30 20.6 24 '
            f'C21 18 22 15 24 15Z" fill="url(#{gid})" stroke="#5a3a0a" stroke-width="1.1"/>'
            f'<path d="M18 32.4 H40 M21 21 H37" stroke="#8a5a12" stroke-width="1"/>'
            f'<path d="M24 18 C23 24 22.6 28 21 32" fill="none" stroke="#fff3c0" stroke-width="1.3" opacity="0.8"/>'
            f'<path d="M29 36 V41" stroke="#5a3a0a" stroke-width="1.6"/><circle cx="29" cy="38" r="1.8" fill="#a8741c" stroke="#5a3a0a" stroke-width="0.8"/>'
            f'<path d="M29 40 C28 42 30 43 29 46" fill="none" stroke="#e8dcc0" stroke-width="1.8"/>'
            f'<path d="M29 40 C28 42 30 43 29 46" fill="none" stroke="#6a5a3a" stroke-width="0.5" stroke-dasharray="1 1"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def hoplite_shield(x, y, s):
    """A round Greek hoplite shield turned aside, so its deep bronze bowl
    shows its depth behind the broad flat rim, leaning on a spear; a black
    leaping lion is painted on its face."""
    bowl, rim = new_id("aspis"), new_id("aspisrim")
    defs = (f'<defs><radialGradient id="{bowl}" cx="0.36" cy="0.3" r="0.8">'
            f'<stop offset="0" stop-color="#f8dc8a"/><stop offset="0.55" stop-color="#c88a34"/>'
            f'<stop offset="1" stop-color="#6a3e12"/></radialGradient>'
            f'<linearGradient id="{rim}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="#fbe6a0"/><stop offset="0.5" stop-color="#c08a34"/>'
            f'<stop offset="1" stop-color="#6a4410"/></linearGradient></defs>')
    lion = ('<g fill="#1c1410" stroke="#1c1410" stroke-linecap="round" stroke-linejoin="round">'
            '<ellipse cx="26.6" cy="25.6" rx="8" ry="3.4" transform="rotate(-22 26.6 25.6)"/>'
            f'<polygon points="{star_points(18.6, 21, 5.8, 4.2, points=11)}"/>'
            '<path d="M14.6 19.4 L10.6 20.6 L11 22.4 L13.4 22.2 L11.2 24 L14.6 24.2Z"/>'
            '<path d="M20 24.6 L14 24.4 M21 26.4 L15 29 M31.6 27.4 L36.4 33.4 M33 26.2 L38.6 29.4" fill="none" stroke-width="2.2"/>'
            '<path d="M33.4 23.6 C37 22.6 36.6 17 39.6 15.6" fill="none" stroke-width="1.3"/>'
            '<ellipse cx="40.2" cy="15.2" rx="1.4" ry="2" transform="rotate(30 40.2 15.2)"/>'
            '<circle cx="13.6" cy="24.4" r="1.3"/><circle cx="14.6" cy="29.2" r="1.3"/>'
            '<circle cx="36.8" cy="33.8" r="1.3"/><circle cx="39" cy="29.6" r="1.3"/></g>'
            '<circle cx="15.8" cy="20.2" r="0.6" fill="#f8dc8a"/>')
    spear = ('<path d="M40 2.6 L10 46" stroke="#3a2008" stroke-width="2.8" stroke-linecap="round"/>'
             '<path d="M40 2.6 L10 46" stroke="#b88448" stroke-width="1.4" stroke-linecap="round"/>'
             '<path d="M44.6 -3.4 C44 0.4 42.4 3.4 40.2 5.6 L38.4 4.4 C39.6 1.6 42 -1.4 44.6 -3.4Z" fill="#d8a848" '
             'stroke="#4a2a08" stroke-width="0.8" transform="translate(-1.6 3)"/>')
    body = (spear +
            '<g transform="translate(22 24) rotate(-10) scale(0.74 0.96) translate(-24 -24)">'
            '<circle cx="29" cy="24" r="22" fill="#5a3410" stroke="#2a1806" stroke-width="1.2"/>'
            f'<circle cx="24" cy="24" r="22" fill="url(#{rim})" stroke="#3a2408" stroke-width="1.2"/>'
            '<circle cx="24" cy="24" r="17.4" fill="#7a4a14"/>'
            f'<circle cx="22.8" cy="24" r="16.6" fill="url(#{bowl})" stroke="#4a2a08" stroke-width="0.9"/>'
            '<circle cx="24" cy="24" r="19.8" fill="none" stroke="#8a5a1a" stroke-width="0.6"/>'
            + lion +
            '<path d="M10 15 C12 10.4 16.6 7.6 22 7.4" fill="none" stroke="#fff4c8" stroke-width="1.6" stroke-linecap="round" opacity="0.8"/>'
            '</g>')
    return _grid(x, y, s, body, defs)


def stone_axe(x, y, s):
    """A polished stone axe: a smooth greenstone head, broad and curved at
    its ground edge, its narrow butt pushed through the swollen end of a
    pale ash-wood handle."""
    stone = new_id("axestone")
    wood, wood_grad = _gradient("ash", "#ecc890", "#a8783e", horizontal=True)
    defs = (f'<defs>{wood_grad}<radialGradient id="{stone}" cx="0.4" cy="0.3" r="0.8">'
            f'<stop offset="0" stop-color="#c8d8c8"/><stop offset="0.5" stop-color="#6a8a78"/>'
            f'<stop offset="1" stop-color="#34483e"/></radialGradient></defs>')
    body = ('<g transform="rotate(28 24 24)">'
            f'<path d="M21 12 C20 9 21 6 24 6 C27 6 28 9 27 12 L26.4 45 C26.4 46.4 21.6 46.4 21.6 45Z" fill="url(#{wood})" '
            'stroke="#4a2a0c" stroke-width="1.1" stroke-linejoin="round"/>'
            '<path d="M23 20 C23.4 28 22.6 36 23.2 43 M25.2 22 C25 30 25.6 36 25 42" fill="none" stroke="#8a5a24" stroke-width="0.6"/>'
            f'<path d="M34 9.6 C35.6 10.6 35.6 12.4 34 13.4 L16 17.4 C12 18.6 7 19.6 3.6 18.8 C1.6 15 1.6 7.6 3.6 3.6 '
            f'C7 2.8 12 4 16 5.2Z" fill="url(#{stone})" stroke="#1e2a24" stroke-width="1.1" stroke-linejoin="round"/>'
            '<path d="M4.4 4.6 C3 8 3 14 4.4 17.6" fill="none" stroke="#e8f4ec" stroke-width="1.2" stroke-linecap="round"/>'
            '<path d="M9 7 C14 7.4 20 8.4 26 9.4" fill="none" stroke="#ffffff" stroke-width="1.2" stroke-linecap="round" opacity="0.7"/>'
            '<path d="M21.2 7.6 C21.2 10 21.4 13 21.6 15 M26.8 8.6 V13.6" stroke="#4a2a0c" stroke-width="0.9"/>'
            '</g>')
    return _grid(x, y, s, body, defs)


def chain_mail(x, y, s):
    """A mail shirt with short sleeves, laid out flat: rows of interlinked
    iron rings, edged with a row of brass rings at neck, sleeves and hem."""
    clip = new_id("mailclip")
    gid, grad = _gradient("mail", "#c8ccd4", "#6a6e78", horizontal=True)
    shirt = ("M17 5 C20 8.4 28 8.4 31 5 L40 8 L46.4 20 L39.4 23 L36.6 17.6 L37 43 C29 45.4 19 45.4 11 43 "
             "L11.4 17.6 L8.6 23 L1.6 20 L8 8Z")
    rings = "".join(f'<circle cx="{cx + (1.5 if row % 2 else 0):.1f}" cy="{4 + row * 2.5:.1f}" r="1.45"/>'
                    for row in range(17) for cx in range(0, 49, 3))
    defs = f'<defs>{grad}<clipPath id="{clip}"><path d="{shirt}"/></clipPath></defs>'
    body = (f'<path d="{shirt}" fill="url(#{gid})"/>'
            f'<g clip-path="url(#{clip})"><g fill="none" stroke="#2e323a" stroke-width="0.75">{rings}</g>'
            f'<g transform="translate(-0.4 -0.4)" fill="none" stroke="#eef0f4" stroke-width="0.35" opacity="0.7">{rings}</g></g>'
            f'<path d="{shirt}" fill="none" stroke="#1e2026" stroke-width="1.1" stroke-linejoin="round"/>'
            '<path d="M17 5 C20 8.4 28 8.4 31 5 M11.2 42.6 C19 45 29 45 36.8 42.6 M2 19.4 L8.6 22.6 M46 19.4 L39.4 22.6" '
            'fill="none" stroke="#d8a83a" stroke-width="1.8" stroke-linecap="round"/>')
    return _grid(x, y, s, body, defs)


def ship_model(x, y, s):
    """A shipyard model of a three-masted clipper under full sail on its
    wooden stand: a dark hull with a gilt stripe, tiers of bellied white
    sails, jibs at the bow, rigging and a pennant at each masthead."""
    hull, hull_grad = _gradient("hull", "#6a3a1c", "#2a140a")
    sail, sail_grad = _gradient("sail", "#fffdf6", "#d8ccb0", horizontal=True)
    sails = []
    for mx, top in ((14, 9), (24.6, 5), (34.6, 9)):
        rows = ((top, 6.4, 5.2), (top + 6, 8, 6.2), (top + 12.6, 9.4, 7.4))
        for yy, half, h in rows:
            sails.append(f'<path d="M{mx - half:.1f} {yy:.1f} H{mx + half:.1f} C{mx + half + 1:.1f} {yy + h / 2:.1f} '
                         f'{mx + half + 1:.1f} {yy + h / 2:.1f} {mx + half:.1f} {yy + h:.1f} H{mx - half:.1f} '
                         f'C{mx - half + 1:.1f} {yy + h / 2:.1f} {mx - half + 1:.1f} {yy + h / 2:.1f} {mx - half:.1f} {yy:.1f}Z" '
                         f'fill="url(#{sail})" stroke="#5a4a30" stroke-width="0.7"/>')
        sails.append(f'<path d="M{mx} {top - 3.4} L{mx - 3.4} {top - 2.2} L{mx} {top - 1.6}Z" fill="#c8342a"/>')
    masts = "".join(f'<path d="M{mx} {top - 3.6} V31" stroke="#3a2010" stroke-width="1.1"/>'
                    for mx, top in ((14, 9), (24.6, 5), (34.6, 9)))
    body = ('<path d="M2.6 28 L14 5.4 M2.6 28 L24.6 1.6 M34.6 5.6 L46 29" stroke="#5a4a30" stroke-width="0.5"/>'
            + masts + "".join(sails) +
            '<path d="M3 28.6 L13.2 9.6 V27Z M6.6 29 L13.4 16.6 V28.6Z" fill="#f4eee0" stroke="#5a4a30" stroke-width="0.6"/>'
            f'<path d="M1 27.6 L44 28.4 C45.6 28.4 46.4 29.4 46 31 L44.6 35 C44 36.6 42 37 40 37 L9.6 37 C6 37 3.6 33 1 27.6Z" '
            f'fill="url(#{hull})" stroke="#140a04" stroke-width="1" stroke-linejoin="round"/>'
            '<path d="M3.4 30.6 L45.6 31" stroke="#e8b83a" stroke-width="1.2"/>'
            '<path d="M6.6 34.4 L44.8 34.2" stroke="#8a5030" stroke-width="0.7"/>'
            '<path d="M14 37 V41.6 M34 37 V41.6" stroke="#3a1e0a" stroke-width="2.2"/>'
            '<path d="M11 36.6 Q14 39.4 17 36.6 M31 36.6 Q34 39.4 37 36.6" stroke="#6a3a18" stroke-width="1.4" fill="none"/>'
            '<rect x="6" y="41.4" width="36" height="4.4" rx="1" fill="#a8642e" stroke="#3a1a08" stroke-width="1"/>'
            '<path d="M8 43 H40" stroke="#d89a5a" stroke-width="0.8"/>'
            f'<defs>{hull_grad}{sail_grad}</defs>')
    return _grid(x, y, s, body)


def bone_flute(x, y, s):
    """A prehistoric flute made from the wing bone of a large bird: a
    pale, slightly bent hollow shaft, cut open at the blowing end, one
    knobbly joint end left on, and a row of finger holes."""
    gid, grad = _gradient("bone", "#fbf4e0", "#c8b48a", horizontal=False)
    holes = "".join(f'<ellipse cx="{hx}" cy="{hy}" rx="1.9" ry="1.4" fill="#2a1c0c" stroke="#7a6440" stroke-width="0.5" '
                    f'transform="rotate(-36 {hx} {hy})"/>'
                    for hx, hy in ((17.4, 28.2), (22, 24.8), (26.6, 21.2), (31, 17.8), (35.2, 14.6)))
    body = (f'<path d="M9.6 36.4 C18 31 30 22.6 39.6 12.4 L43.6 16.6 C34 26.4 21.4 35.6 12.8 40.6Z" fill="url(#{gid})" '
            'stroke="#4a3a20" stroke-width="1.1" stroke-linejoin="round"/>'
            '<ellipse cx="41.6" cy="14.5" rx="3.1" ry="2" transform="rotate(-46 41.6 14.5)" fill="#e8dcc0" stroke="#4a3a20" stroke-width="1"/>'
            '<ellipse cx="41.6" cy="14.5" rx="1.9" ry="1.1" transform="rotate(-46 41.6 14.5)" fill="#3a2a18"/>'
            f'<path d="M6.6 35.4 C4 33 5.4 29.4 8.6 30.4 C11 28.6 14.4 31 13.4 34 C15.6 36.6 13.6 40.4 10.6 39.6 '
            f'C9.6 42 5.4 42 5.4 39 C3 38.4 3.6 35.6 6.6 35.4Z" fill="url(#{gid})" stroke="#4a3a20" stroke-width="1.1"/>'
            '<path d="M7 33.4 q1.4 -1 2.6 0.4 M8 38 q1.6 0.6 2.6 -0.6" fill="none" stroke="#a8905a" stroke-width="0.7"/>'
            '<path d="M14 34.6 C22 29.6 31 22 38.6 14.6" fill="none" stroke="#ffffff" stroke-width="0.9" opacity="0.8"/>'
            + holes)
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def calendar_stone(x, y, s):
    """The great round calendar stone: a carved face in the middle between
    four panels, then a ring of the twenty day signs, a ring of pointed
    rays and a broad outer band, all in grey basalt."""
    stone = new_id("calstone")
    defs = (f'<defs><radialGradient id="{stone}" cx="0.4" cy="0.35" r="0.75">'
            f'<stop offset="0" stop-color="#d8d0c0"/><stop offset="0.7" stop-color="#a89e8c"/>'
            f'<stop offset="1" stop-color="#6e6656"/></radialGradient></defs>')
    carve = 'fill="none" stroke="#3a342a" stroke-width="0.8"'
    def polar(r, a):
        return 24 + r * math.cos(math.radians(a)), 24 + r * math.sin(math.radians(a))
    cells = []
    for i in range(20):
        a = -90 + i * 18
        cx, cy = polar(13.2, a)
        cells.append(f'<rect x="{cx - 1.6:.2f}" y="{cy - 1.6:.2f}" width="3.2" height="3.2" rx="0.4" '
                     f'transform="rotate({a + 90} {cx:.2f} {cy:.2f})" fill="#c8bca4" stroke="#3a342a" stroke-width="0.6"/>'
                     f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="0.6" fill="#3a342a"/>')
    rays = []
    for i in range(8):
        a = -90 + i * 45
        (tx, ty), (lx, ly), (rx, ry) = polar(21, a), polar(16, a - 9), polar(16, a + 9)
        rays.append(f'<path d="M{lx:.2f} {ly:.2f} L{tx:.2f} {ty:.2f} L{rx:.2f} {ry:.2f}" fill="#c8bca4" stroke="#3a342a" stroke-width="0.7"/>')
    dots = "".join(f'<circle cx="{polar(19, a)[0]:.2f}" cy="{polar(19, a)[1]:.2f}" r="0.55" fill="#3a342a"/>'
                   for a in range(-90 + 22, 270, 45))
    panels = "".join(f'<rect x="{px:.2f}" y="{py:.2f}" width="4.4" height="4.4" rx="0.6" transform="rotate(45 {px + 2.2:.2f} {py + 2.2:.2f})" '
                     f'fill="#b8ac94" stroke="#3a342a" stroke-width="0.7"/>'
                     for px, py in ((13.8, 13.8), (29.8, 13.8), (13.8, 29.8), (29.8, 29.8)))
    body = (f'<circle cx="24" cy="24" r="22.4" fill="url(#{stone})" stroke="#2a2620" stroke-width="1.1"/>'
            f'<circle cx="24" cy="24" r="21" {carve}/><circle cx="24" cy="24" r="16" {carve}/>'
            + "".join(rays) + dots +
            f'<circle cx="24" cy="24" r="15.4" {carve}/><circle cx="24" cy="24" r="11" {carve}/>'
            + "".join(cells) + panels +
            '<circle cx="24" cy="24" r="6.6" fill="#c8bca4" stroke="#3a342a" stroke-width="0.9"/>'
            '<path d="M20.4 22.4 h2.4 M25.2 22.4 h2.4" stroke="#3a342a" stroke-width="1.1" stroke-linecap="round"/>'
            '<path d="M21.4 26 Q24 27.6 26.6 26" fill="none" stroke="#3a342a" stroke-width="0.9"/>'
            '<path d="M23 26.8 L24 30 L25 26.8Z" fill="#a84a3a" stroke="#3a342a" stroke-width="0.5"/>'
            '<circle cx="20" cy="19.6" r="0.8" fill="#3a342a"/><circle cx="28" cy="19.6" r="0.8" fill="#3a342a"/>')
    return _grid(x, y, s, body, defs)


def painted_coffin(x, y, s):
    """One anthropoid coffin of painted wood standing upright: a gilded
    face under a striped blue wig, a broad collar of coloured bands, and
    bands of painted signs down to the feet."""
    wood, wood_grad = _gradient("coffin", "#f0d890", "#b8903a", horizontal=True)
    face, face_grad = _gradient("coffinface", "#f8d868", "#c8902a", horizontal=True)
    case = ("M24 2 C31 2 35 6 35 12 C35 15 34.6 17 34 18 C36.6 21 37 26 36 31 C35.4 36 33 40 32 44 "
            "C31.6 46 16.4 46 16 44 C15 40 12.6 36 12 31 C11 26 11.4 21 14 18 C13.4 17 13 15 13 12 C13 6 17 2 24 2Z")
    collar = "".join(f'<path d="M{14.4 + i * 0.4:.1f} {19.6 + i * 2.2:.1f} Q24 {25.4 + i * 2.6:.1f} {33.6 - i * 0.4:.1f} {19.6 + i * 2.2:.1f}" '
                     f'fill="none" stroke="{c}" stroke-width="2"/>'
                     for i, c in enumerate(("#2a6ab8", "#c8342a", "#3a9a5a", "#e8b83a")))
    signs = "".join(f'<rect x="{22.4}" y="{yy}" width="3.2" height="1.8" fill="{c}"/>'
                    for yy, c in ((33, "#2a6ab8"), (36, "#c8342a"), (39, "#3a9a5a"), (42, "#2a6ab8")))
    body = (f'<path d="{case}" fill="url(#{wood})" stroke="#3a2408" stroke-width="1.1"/>'
            '<path d="M15 5.6 C17 3 21 2.6 24 2.6 C27 2.6 31 3 33 5.6 L34.4 18.6 L31 19 L30.6 9 L17.4 9 L17 19 L13.6 18.6Z" '
            'fill="#2a5aa8" stroke="#102040" stroke-width="0.8"/>'
            + "".join(f'<path d="M{px} {py0} L{px + dx} {py1}" stroke="#e8c040" stroke-width="0.9"/>'
                      for px, py0, dx, py1 in ((14.6, 8, -0.4, 18), (16, 7, 0, 18.6), (32, 7, 0, 18.6), (33.4, 8, 0.4, 18))) +
            '<path d="M18 4.6 Q24 2.6 30 4.6" fill="none" stroke="#e8c040" stroke-width="0.9"/>'
            f'<path d="M18 9 H30 C30.6 13 29.4 17.6 24 18.6 C18.6 17.6 17.4 13 18 9Z" fill="url(#{face})" stroke="#5a3a08" stroke-width="0.8"/>'
            '<path d="M19.6 12.4 C20.6 11.6 22 11.6 22.6 12.4 M25.4 12.4 C26 11.6 27.4 11.6 28.4 12.4" fill="none" stroke="#1a1008" stroke-width="0.9"/>'
            '<path d="M19.4 12.6 H18.4 M28.6 12.6 H29.6" stroke="#1a1008" stroke-width="0.8"/>'
            '<path d="M24 12.6 V15 M22.6 16.4 H25.4" stroke="#8a5a18" stroke-width="0.7"/>'
            '<path d="M22.6 18.4 L24 22 L25.4 18.4Z" fill="#2a5aa8" stroke="#102040" stroke-width="0.5"/>'
            + collar +
            '<path d="M17 31.6 Q24 33.6 31 31.6" fill="none" stroke="#8a5a18" stroke-width="0.8"/>'
            '<rect x="21.4" y="32.4" width="5.2" height="12" fill="#f8f0d8" stroke="#8a5a18" stroke-width="0.6"/>'
            + signs +
            '<path d="M16.6 34 C17.6 38 18.6 41 19 44 M31.4 34 C30.4 38 29.4 41 29 44" fill="none" stroke="#2a5aa8" stroke-width="1.2"/>')
    return _grid(x, y, s, body, f"<defs>{wood_grad}{face_grad}</defs>")


def frog_mouth_helm(x, y, s):
    """A frog-mouthed jousting helm in profile: the lower part juts forward
    under the skull like a frog's lip, leaving only a narrow eye slit
    between them; a broad flange rests on the shoulders, a bolt plate at
    its front."""
    gid, grad = _gradient("stech", "#e8eaee", "#5a606a", horizontal=True)
    skull, skull_grad = _gradient("stechtop", "#eef0f4", "#7a808a")
    body = (f'<path d="M3.6 22.4 L29 20.4 L41 22 C42 28 42.4 34 44.4 40 L46.6 44.6 H5 C6.4 42 8.6 40 9.4 37 '
            f'C10 33 8 27 3.6 22.4Z" fill="url(#{gid})" stroke="#1e2228" stroke-width="1.1" stroke-linejoin="round"/>'
            f'<path d="M11 20.2 C10.4 10 18 3.4 28 3.4 C37 3.4 42.6 9.4 42.4 18 L41 22 L29 19 Z" fill="url(#{skull})" '
            'stroke="#1e2228" stroke-width="1.1" stroke-linejoin="round"/>'
            '<path d="M5.6 21.8 L29 19.8" stroke="#0a0c10" stroke-width="1.8" stroke-linecap="round"/>'
            '<path d="M14 8 C18 5.4 23 4.6 28 5" fill="none" stroke="#ffffff" stroke-width="1.2" stroke-linecap="round"/>'
            '<path d="M7 23.6 L28 22.2 M9 27 C12 31 12.6 35 11.4 39" stroke="#ffffff" stroke-width="0.9" fill="none" opacity="0.8"/>'
            '<path d="M28 4 C32 10 33 15 31 20" fill="none" stroke="#4a505a" stroke-width="0.8"/>'
            '<path d="M8 41.6 C20 40.4 34 40.4 44.4 41.6" fill="none" stroke="#4a505a" stroke-width="0.9"/>'
            + "".join(f'<circle cx="{px}" cy="{py}" r="0.8" fill="#2a2e36"/>'
                      for px, py in ((32, 24.6), (36, 25), (39.4, 26), (30.6, 14.6), (35, 11.4), (38.6, 14.4), (12, 43.4), (40, 43.4)))
            + '<g fill="#1e2228"><circle cx="34" cy="31" r="0.7"/><circle cx="36.4" cy="31" r="0.7"/><circle cx="35.2" cy="33.2" r="0.7"/></g>'
            '<rect x="15" y="33.4" width="6.4" height="4.6" rx="0.8" fill="#b8bcc4" stroke="#1e2228" stroke-width="0.9"/>'
            '<circle cx="18.2" cy="35.7" r="1.1" fill="#4a505a"/>')
    return _grid(x, y, s, body, f"<defs>{grad}{skull_grad}</defs>")


def clay_jug(x, y, s):
    """A plain, big-bellied clay jug with a pinched spout and a strap
    handle, a thumb print pressed into the top of the handle."""
    gid, grad = _gradient("jug", "#d88a58", "#8a4420", horizontal=True)
    body = ('<path d="M31 10 C40 8 44 13 42 21 C41 26 37 30 34 32" fill="none" stroke="#3a1a08" stroke-width="5.6" stroke-linecap="round"/>'
            '<path d="M31 10 C40 8 44 13 42 21 C41 26 37 30 34 32" fill="none" stroke="#b8643a" stroke-width="3.4" stroke-linecap="round"/>'
            '<ellipse cx="37.6" cy="9.8" rx="1.4" ry="1" fill="#8a4420"/>'
            f'<path d="M15 9 C15 12 17 14 17.6 16 C10 20 6 26 6 33 C6 41 13 46 24 46 C35 46 42 41 42 33 C42 26 38 20 30.4 16 '
            f'C31 14 33 12 33 9Z" fill="url(#{gid})" stroke="#3a1a08" stroke-width="1.1" stroke-linejoin="round"/>'
            '<path d="M13.6 5.4 C18 7 30 7 34.4 5.4 L33.6 9.4 C29 10.6 19 10.6 14.4 9.4 C12.6 8.6 11 6.4 9.6 5.6 C11 5 12.4 5 13.6 5.4Z" '
            'fill="#c87448" stroke="#3a1a08" stroke-width="1" stroke-linejoin="round"/>'
            '<ellipse cx="24" cy="6.6" rx="9" ry="1.4" fill="#5a2a10"/>'
            '<path d="M10.6 26 C15 28 33 28 37.6 26" fill="none" stroke="#7a3a18" stroke-width="0.9"/>'
            '<path d="M10 30 C9 35 11 40 15 42" fill="none" stroke="#f0b088" stroke-width="1.4" stroke-linecap="round" opacity="0.8"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def sea_chest(x, y, s):
    """A sailor's sea chest, painted sea-green over wood: a sloping front,
    a lid with cleats, rope loops as handles on both ends, iron hinges
    and hasp, and a small anchor painted on the front."""
    paint, paint_grad = _gradient("seachest", "#4a8a8a", "#1f4a50")
    rope = "".join(f'<path d="{d}" fill="none" stroke="#5a4020" stroke-width="2.8" stroke-linecap="round"/>'
                   f'<path d="{d}" fill="none" stroke="#e8d8a8" stroke-width="1.6" stroke-linecap="round"/>'
                   for d in ("M6 24 C1 24 1 33 6 33", "M42 24 C47 24 47 33 42 33"))
    body = (rope +
            f'<path d="M7 18 H41 L43 43 H5Z" fill="url(#{paint})" stroke="#0e2428" stroke-width="1.1" stroke-linejoin="round"/>'
            '<path d="M6.2 28 H41.8 M5.6 36 H42.4" stroke="#163a40" stroke-width="0.8"/>'
            '<path d="M5 40.6 H43 V43 H5Z" fill="#8a5a2e" stroke="#3a2008" stroke-width="0.9"/>'
            '<path d="M5.6 11.4 C6 8.6 8 7.6 10 7.6 H38 C40 7.6 42 8.6 42.4 11.4 L42.4 18 H5.6Z" fill="#8a5a2e" '
            'stroke="#3a2008" stroke-width="1.1" stroke-linejoin="round"/>'
            '<path d="M7.4 10.6 C8 9.4 9 9 10.4 9 H37.6" fill="none" stroke="#c89a5a" stroke-width="1"/>'
            '<path d="M5.6 15.4 H42.4" stroke="#3a2008" stroke-width="0.8"/>'
            '<path d="M12 7.6 V18 M36 7.6 V18" stroke="#3a3a40" stroke-width="2.2"/>'
            '<path d="M21.6 14.6 H26.4 V23 L24 25 L21.6 23Z" fill="#5a5a62" stroke="#1a1a1e" stroke-width="0.9" stroke-linejoin="round"/>'
            '<circle cx="24" cy="20" r="1" fill="#1a1a1e"/>'
            '<g fill="none" stroke="#f0e6c8" stroke-width="1.2" stroke-linecap="round">'
            '<path d="M24 27.6 V37 M21 30 H27 M19.6 34 C20.4 37 22 38 24 38 C26 38 27.6 37 28.4 34"/>'
            '<circle cx="24" cy="26.6" r="1.2"/></g>'
            '<path d="M8 20 C7.6 26 7.4 32 7.2 38" fill="none" stroke="#8ac8c0" stroke-width="1" opacity="0.7"/>')
    return _grid(x, y, s, body, f"<defs>{paint_grad}</defs>")


def clay_idol(x, y, s):
    """A small prehistoric figure of a woman in fired clay, all round
    forms: a head wrapped in rows of knobs and no face, thin arms laid over
    a full breast, a broad belly and hips, short tapering legs."""
    gid, grad = _gradient("idol", "#e0a070", "#9a5228", horizontal=True)
    knobs = "".join(f'<circle cx="{24 + dx}" cy="{cy}" r="1.15" fill="#c88050" stroke="#5a2a10" stroke-width="0.5"/>'
                    for cy, xs in ((4.6, (-2.4, 0, 2.4)), (7, (-3.6, -1.2, 1.2, 3.6)), (9.4, (-3.8, -1.3, 1.3, 3.8)),
                                   (11.6, (-2.6, 0, 2.6)))
                    for dx in xs)
    ink = 'stroke="#4a2208" stroke-width="1.1"'
    body = (f'<path d="M24 13 C20 13 17 15 15.6 18 C13 21 12.4 25 13 28 C11 31 10.6 35 12.4 38 C14 41 17 42 19 45.4 '
            f'L22.4 45.4 C22.4 42 23 41 24 41 C25 41 25.6 42 25.6 45.4 L29 45.4 C31 42 34 41 35.6 38 C37.4 35 37 31 35 28 '
            f'C35.6 25 35 21 32.4 18 C31 15 28 13 24 13Z" fill="url(#{gid})" {ink} stroke-linejoin="round"/>'
            f'<ellipse cx="24" cy="8.2" rx="5.6" ry="5.6" fill="url(#{gid})" {ink}/>'
            + knobs +
            '<path d="M19 22.6 C17 25.4 17 28 19.4 28.6 C21.6 29 23 27 23.4 24.6 M29 22.6 C31 25.4 31 28 28.6 28.6 '
            'C26.4 29 25 27 24.6 24.6" fill="#c87848" stroke="#4a2208" stroke-width="0.9"/>'
            '<path d="M16.4 19 C15.6 22 16 24 17.4 25.6 M31.6 19 C32.4 22 32 24 30.6 25.6" fill="none" stroke="#4a2208" stroke-width="0.9"/>'
            '<path d="M15.6 30.6 C19 34.6 29 34.6 32.4 30.6" fill="none" stroke="#5a2a10" stroke-width="0.9"/>'
            '<circle cx="24" cy="31.4" r="0.8" fill="#5a2a10"/>'
            '<path d="M16 36.6 C19 38.6 22 39.4 24 40.6 C26 39.4 29 38.6 32 36.6" fill="none" stroke="#5a2a10" stroke-width="0.8"/>'
            '<path d="M15 22 C14 26 14 30 14.6 33" fill="none" stroke="#f8c8a0" stroke-width="1.2" stroke-linecap="round" opacity="0.7"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def greek_oil_lamp(x, y, s):
    """A Greek clay oil lamp seen from the side: a round closed body with a
    filling hole on top, a long nozzle with a flame at its tip and a ring
    handle at the back."""
    gid, grad = _gradient("lamp", "#e0925a", "#9a4e22")
    body = (f'<path d="M2 30 C1 26 4 25 6 26" fill="none" stroke="#7a3a14" stroke-width="2.6" stroke-linecap="round"/>'
            f'<circle cx="5" cy="25.4" r="3.6" fill="none" stroke="#b8642e" stroke-width="2.2"/>'
            f'<path d="M6 30 C6 23 13 20 21 20 C27 20 30 22 33 24 L42 25.6 C45 26 45.6 29.6 43 30.6 L33 32.6 '
            f'C30 35 26 37 20 37 C12 37 6 35 6 30Z" fill="url(#{gid})" stroke="#5a2a0e" stroke-width="1.1"/>'
            f'<ellipse cx="19" cy="22.4" rx="5.6" ry="1.6" fill="#7a3a14"/>'
            f'<ellipse cx="19" cy="22" rx="2" ry="0.8" fill="#2a1206"/>'
            f'<path d="M9 31 C14 33.6 24 33.6 30 31" fill="none" stroke="#7a3a14" stroke-width="0.9"/>'
            f'<ellipse cx="42.4" cy="27.6" rx="1.6" ry="1" fill="#2a1206"/>'
            f'<path d="M42.4 27 C38.6 22 41 16 43.4 12 C44 17 47.6 20 44.6 26.4 C44 27.2 43 27.4 42.4 27Z" fill="#f8b030" stroke="#b85a10" stroke-width="0.8"/>'
            f'<path d="M43 25.6 C41.8 22.6 42.6 19.4 43.6 17.6 C44.4 20.4 45.4 22.6 43.8 25.6Z" fill="#fff0a0"/>'
            f'<ellipse cx="24" cy="40" rx="13" ry="1.8" fill="#5a2a0e" opacity="0.35"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def tortoise_lyre(x, y, s):
    """A Greek lyre whose sound box is a whole tortoise shell, its plates
    drawn, with two curved wooden arms, a crossbar and seven strings."""
    scutes = ('<path d="M24 30 L19 33 L19 38 L24 41 L29 38 L29 33Z M19 33 L13 31 M29 33 L35 31 M19 38 L13 40 '
              'M29 38 L35 40 M24 30 L24 26 M24 41 V45" fill="none" stroke="#3a2410" stroke-width="0.9"/>')
    body = ('<path d="M15 30 C10 24 8 16 10 10 C11 6 14 4 16 6 C14 10 14 18 19 28" fill="#a8742e" stroke="#4a2e10" stroke-width="1.1"/>'
            '<path d="M33 30 C38 24 40 16 38 10 C37 6 34 4 32 6 C34 10 34 18 29 28" fill="#a8742e" stroke="#4a2e10" stroke-width="1.1"/>'
            '<rect x="9" y="8" width="30" height="3" rx="1.4" fill="#7a4e1e" stroke="#3a2410" stroke-width="0.9"/>'
            '<path d="M19 11 V34 M21.4 11 V35 M23 11 V35 M24.6 11 V35 M26.2 11 V35 M28 11 V35 M29.6 11 V34" stroke="#f4ecd0" stroke-width="0.6"/>'
            '<ellipse cx="24" cy="35.6" rx="13" ry="10" fill="#8a6a2a" stroke="#3a2410" stroke-width="1.1"/>'
            '<ellipse cx="24" cy="35.6" rx="11.4" ry="8.6" fill="#c09a48"/>'
            + scutes +
            '<g fill="#6a4a18" opacity="0.55"><circle cx="16" cy="35.6" r="1.4"/><circle cx="32" cy="35.6" r="1.4"/>'
            '<circle cx="21.6" cy="35.6" r="1.2"/><circle cx="26.4" cy="35.6" r="1.2"/></g>'
            '<path d="M19 34 V37 M29 34 V37" stroke="#f4ecd0" stroke-width="0.6"/>'
            '<rect x="17" y="33.6" width="14" height="1.8" rx="0.6" fill="#5a3a12"/>')
    return _grid(x, y, s, body)


def book_of_the_dead(x, y, s):
    """An unrolled papyrus of the Book of the Dead: columns of black
    hieroglyphs with red headings and a painted scene of the weighing of
    the heart, the sheet rolled up at both ends."""
    fibres = "".join(f'<path d="M8 {fy} H40" stroke="#d8bc7a" stroke-width="0.5"/>' for fy in range(11, 40, 3))
    glyphs = "".join(f'<path d="M{gx} 14 v3 M{gx - 1} 19 h2 M{gx} 21 a1 1 0 1 0 0.1 0 M{gx - 1} 25 l2 1.6" '
                     f'fill="none" stroke="#2a2218" stroke-width="0.8"/>' for gx in (11, 14, 17))
    body = ('<rect x="6" y="8" width="36" height="33" fill="#f0dca4" stroke="#6a5024" stroke-width="1"/>'
            + fibres + glyphs +
            '<path d="M10 12 H19 M10 29 H19" stroke="#c0302a" stroke-width="1.2"/>'
            '<path d="M11 31 v5 M14 31 v5 M17 31 v5" stroke="#2a2218" stroke-width="0.8"/>'
            # the scales and two figures
            '<path d="M30 14 V34 M24 16 H36" stroke="#2a2218" stroke-width="1"/>'
            '<path d="M22 16 L24 21 L26 16 M34 16 L36 21 L38 16" fill="none" stroke="#2a2218" stroke-width="0.6"/>'
            '<path d="M22 21 H26 M34 21 H38" stroke="#c8902a" stroke-width="1.4"/>'
            '<circle cx="24" cy="20" r="1.1" fill="#c0302a"/>'
            '<path d="M27 34 H33" stroke="#2a2218" stroke-width="1.2"/>'
            '<path d="M22 36 L23 27 L25 24 L22 23.6 L23.6 22 L25 24 Q26 27 26 36Z" fill="#2a2218"/>'
            '<path d="M35 36 L35.4 27 C35.4 25 36.6 24 37.6 24 C38.6 24 39 25.4 38.6 27 L38.4 36Z" fill="#e8e0c8" stroke="#2a2218" stroke-width="0.6"/>'
            '<circle cx="37.2" cy="22.4" r="1.6" fill="#a8642e" stroke="#2a2218" stroke-width="0.5"/>'
            '<rect x="3" y="6" width="5" height="37" rx="2.5" fill="#d8bc7a" stroke="#6a5024" stroke-width="1"/>'
            '<rect x="40" y="6" width="5" height="37" rx="2.5" fill="#d8bc7a" stroke="#6a5024" stroke-width="1"/>'
            '<ellipse cx="5.5" cy="6.6" rx="2.5" ry="1" fill="#b8985a"/><ellipse cx="42.5" cy="6.6" rx="2.5" ry="1" fill="#b8985a"/>')
    return _grid(x, y, s, body)


def _runner(cx, base, flip=False):
    """A black-figure runner in mid-stride, arms swinging, for vase paintings."""
    t = f' transform="translate({2 * cx} 0) scale(-1 1)"' if flip else ""
    return (f'<g{t} fill="#1a1410" stroke="#1a1410" stroke-linecap="round" stroke-linejoin="round">'
            f'<circle cx="{cx + 1.2}" cy="{base - 12.4}" r="1.5"/>'
            f'<path d="M{cx + 0.8} {base - 10.6} L{cx - 0.6} {base - 5}" stroke-width="2.2" fill="none"/>'
            f'<path d="M{cx - 0.6} {base - 5} L{cx + 2.6} {base - 2.6} L{cx + 2.2} {base} '
            f'M{cx - 0.6} {base - 5} L{cx - 3} {base - 2} L{cx - 5.4} {base - 2.4} '
            f'M{cx + 0.6} {base - 9.6} L{cx + 3.4} {base - 8} L{cx + 4.6} {base - 10} '
            f'M{cx + 0.6} {base - 9.6} L{cx - 2} {base - 8.4} L{cx - 3.2} {base - 6.6}" stroke-width="1" fill="none"/></g>')


def black_figure_amphora(x, y, s):
    """A Greek amphora in the black-figure style: an orange clay body with
    black neck, handles and foot, and on its belly two black runners racing
    one after the other."""
    gid, grad = _gradient("clay", "#f0a060", "#b8602a", horizontal=True)
    body = (f'<path d="M15 14 C9 14 9 22 14 22 M33 14 C39 14 39 22 34 22" fill="none" stroke="#1a1410" stroke-width="2.2"/>'
            f'<path d="M17 4 H31 V6 H29 L28.6 12 C36 14 40 20 39 28 C38 36 32 40 28 42 L29 44 H19 L20 42 '
            f'C16 40 10 36 9 28 C8 20 12 14 19.4 12 L19 6 H17Z" fill="url(#{gid})" stroke="#3a1a08" stroke-width="1.1"/>'
            f'<path d="M19 6 H29 L28.6 12 C26 11 22 11 19.4 12Z" fill="#1a1410"/>'
            f'<path d="M12 18.4 C18 16 30 16 36 18.4 L36.8 20 C30 18.4 18 18.4 11.2 20Z" fill="#1a1410"/>'
            f'<path d="M10.6 34 C18 36 30 36 37.4 34 L36 36.4 C30 38 18 38 12 36.4Z" fill="#1a1410"/>'
            f'<path d="M20 42 C22 43 26 43 28 42 L29 44 H19Z" fill="#1a1410"/>'
            f'<path d="M11.6 33 H36.4" stroke="#1a1410" stroke-width="0.6"/>'
            + _runner(18.6, 32.6) + _runner(29.4, 32.6) +
            f'<path d="M14 22 C12.6 25 12.6 28 13.4 30" fill="none" stroke="#ffd0a0" stroke-width="1.2" opacity="0.7"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def legion_eagle(x, y, s):
    """A Roman legion's eagle: a golden eagle with raised wings standing on
    a thunderbolt, on top of a tall wooden pole with a golden wreath."""
    gold = "#e0b030"
    rim = "#6a4a08"
    body = ('<path d="M24 20 V47" stroke="#6a4420" stroke-width="2.6"/>'
            '<path d="M24 20 V47" stroke="#a8743e" stroke-width="1.2"/>'
            f'<circle cx="24" cy="33" r="4" fill="none" stroke="{gold}" stroke-width="1.8"/>'
            f'<circle cx="24" cy="33" r="4" fill="none" stroke="{rim}" stroke-width="0.5"/>'
            f'<rect x="18" y="19" width="12" height="2.4" rx="1" fill="{gold}" stroke="{rim}" stroke-width="0.8"/>'
            f'<path d="M17 19 L20 17 L22 18.4 L24 16.6 L26 18.4 L28 17 L31 19" fill="none" stroke="{gold}" stroke-width="1.2"/>'
            # wings raised in a V
            f'<path d="M21 12 C16 10 11 6 8 1.6 C12 3 15 3 18 5 C16 3 15.4 2 15.6 1 C19 3 21 6 22.4 9Z" fill="{gold}" stroke="{rim}" stroke-width="0.9"/>'
            f'<path d="M27 12 C32 10 37 6 40 1.6 C36 3 33 3 30 5 C32 3 32.6 2 32.4 1 C29 3 27 6 25.6 9Z" fill="{gold}" stroke="{rim}" stroke-width="0.9"/>'
            f'<path d="M21 10 C20 14 21 16 22 17 H26 C27 16 28 14 27 10 C26 8 22 8 21 10Z" fill="{gold}" stroke="{rim}" stroke-width="0.9"/>'
            f'<path d="M22.6 8.4 C22 6 23 4.4 24.6 4.6 C26 4.8 26.4 6 25.6 7 L27 7.6 L25.4 8 C25 9 23.6 9.4 22.6 8.4Z" fill="{gold}" stroke="{rim}" stroke-width="0.8"/>'
            f'<circle cx="24.8" cy="6" r="0.5" fill="{rim}"/>'
            f'<path d="M13 6 L17 8 M35 6 L31 8 M11 3.6 L15.4 6.4 M37 3.6 L32.6 6.4" stroke="{rim}" stroke-width="0.5"/>')
    return _grid(x, y, s, body)


def sealskin_kayak(x, y, s):
    """A kayak of the far north seen from above and a little from the side:
    a long narrow hull closed all over with sealskin, one round cockpit
    with a rim, and a double-bladed paddle lying across it."""
    body = ('<path d="M2 30 C10 24 38 20 46 17 C40 23 14 31 2 30Z" fill="#b89a6a" stroke="#4a3418" stroke-width="1.1"/>'
            '<path d="M2 30 C14 31 40 23 46 17 L45 20 C38 26 14 34 3 32Z" fill="#8a6a3e" stroke="#4a3418" stroke-width="1"/>'
            '<path d="M8 28.4 C18 26 32 22 42 18.6" fill="none" stroke="#6a4e28" stroke-width="0.6" stroke-dasharray="1.2 1.2"/>'
            '<ellipse cx="23" cy="25.6" rx="4.6" ry="2.4" fill="#3a2410" stroke="#c8a46a" stroke-width="1.2" transform="rotate(-14 23 25.6)"/>'
            '<path d="M12 27.8 L14 25 M34 22 L36 20" stroke="#4a3418" stroke-width="0.8"/>'
            '<path d="M10 16 L38 36" stroke="#6a4420" stroke-width="1.4"/>'
            '<path d="M6 12 C8 12 11 14 12 17.4 L10 18 C8 16.4 6 14 6 12Z" fill="#c8a46a" stroke="#4a3418" stroke-width="0.8"/>'
            '<path d="M42 40 C40 40 37 38 36 34.6 L38 34 C40 35.6 42 38 42 40Z" fill="#c8a46a" stroke="#4a3418" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


def seal_stamp(x, y, s):
    """A seal stamp standing upright: a turned wooden handle on a brass
    foot whose engraved face shows, and beside it the red wax it pressed."""
    gid, grad = _gradient("stampwood", "#a8642e", "#5a2e10", horizontal=True)
    body = (f'<path d="M17 4 C13 4 12 8 14 11 C12 14 14 17 16 18 L15 28 H25 L24 18 C26 17 28 14 26 11 C28 8 27 4 23 4Z" '
            f'fill="url(#{gid})" stroke="#3a1a08" stroke-width="1"/>'
            '<path d="M15 11 H25" stroke="#3a1a08" stroke-width="0.8"/>'
            '<path d="M15.6 6 C15 8 15 9 15.6 10" fill="none" stroke="#e0a070" stroke-width="1" opacity="0.7"/>'
            '<rect x="13" y="27.6" width="14" height="3" rx="0.8" fill="#d8a840" stroke="#6a4a08" stroke-width="0.9"/>'
            '<path d="M12 30.6 H28 L29 37 H11Z" fill="#c8902a" stroke="#6a4a08" stroke-width="1"/>'
            '<ellipse cx="20" cy="37.4" rx="9" ry="2.2" fill="#e8c050" stroke="#6a4a08" stroke-width="0.9"/>'
            '<path d="M29 40 C31 35 41 34 44 38 C47 42 43 46 37 46 C32 46 28 44 29 40Z" fill="#c02a2a" stroke="#5a0a0a" stroke-width="1"/>'
            '<circle cx="36.6" cy="40.4" r="4.2" fill="#a81e1e" stroke="#6a0e0e" stroke-width="0.8"/>'
            '<path d="M34.6 42 L36.6 38 L38.6 42 M35.4 40.6 H37.8" fill="none" stroke="#e86060" stroke-width="0.8"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def obsidian_blade(x, y, s):
    """A blade knapped from black volcanic glass: a long leaf shape with
    the shallow scars of the flaking along both edges and a glassy sheen,
    its base bound with cord to a short wooden grip."""
    scars = "".join(f'<path d="M{ax} {ay} Q{bx} {by} {cx} {cy}" fill="none" stroke="#5a5a74" stroke-width="0.8"/>'
                    for ax, ay, bx, by, cx, cy in ((14, 28, 17, 27, 19, 29), (17, 24, 20, 23, 22, 25),
                                                   (21, 20, 24, 19, 26, 21), (25, 16, 28, 15, 30, 17),
                                                   (29, 12, 32, 11, 33.6, 13), (17, 32, 19, 30, 21.6, 30.6),
                                                   (21, 28, 23, 26, 25.6, 26.6), (25, 24, 27, 22, 29.6, 22.6),
                                                   (29, 20, 31, 18, 33.4, 18.4)))
    body = ('<path d="M12 33 C14 24 24 13 42 4 C36 20 26 30 16 36Z" fill="#22222e" stroke="#0a0a10" stroke-width="1.1"/>'
            '<path d="M14 33 C16 26 25 16 40 6" fill="none" stroke="#3a3a50" stroke-width="1.6"/>'
            + scars +
            '<path d="M22 22 C26 17 31 12 36 9" fill="none" stroke="#c8c8e8" stroke-width="1" opacity="0.75"/>'
            '<path d="M4 45 L14 32 L18 35.6 L8 47Z" fill="#8a5a30" stroke="#3a2410" stroke-width="1"/>'
            '<path d="M11.6 34.4 L16.6 38.4 M10.4 36 L15.4 40 M9.2 37.6 L14.2 41.6" stroke="#d8c8a0" stroke-width="1.3"/>')
    return _grid(x, y, s, body)


def bow_fibula(x, y, s):
    """A Bronze Age bow brooch: a high arched bow with ribbed decoration, a
    coiled spring at one end, the pin running straight below the bow, and a
    broad spiral catch plate at the other end."""
    bronze = "#c8843a"
    dark = "#5a3410"
    body = (f'<path d="M8 34 C10 12 34 8 38 30" fill="none" stroke="{dark}" stroke-width="5.4" stroke-linecap="round"/>'
            f'<path d="M8 34 C10 12 34 8 38 30" fill="none" stroke="{bronze}" stroke-width="3.6" stroke-linecap="round"/>'
            f'<path d="M12 22 L15 23.6 M16 17 L18.4 19.6 M22 14 L22.8 17 M28 14.6 L27 17.4 M33 19 L30.6 21" stroke="{dark}" stroke-width="0.9"/>'
            f'<path d="M14 18 C16 15 19 13 22 13" fill="none" stroke="#f4c880" stroke-width="0.9"/>'
            f'<path d="M8 34 L40 34" stroke="{dark}" stroke-width="2"/><path d="M8 34 L40 34" stroke="#e0a860" stroke-width="0.9"/>'
            + "".join(f'<ellipse cx="{cx}" cy="34" rx="1.3" ry="3" fill="{bronze}" stroke="{dark}" stroke-width="0.7"/>'
                      for cx in (4.4, 6.4, 8.4)) +
            f'<circle cx="40" cy="35" r="6" fill="{bronze}" stroke="{dark}" stroke-width="1"/>'
            f'<path d="M40 35 m0 -1.2 a1.2 1.2 0 1 1 -1.2 1.2 a2.6 2.6 0 1 1 2.6 2.6 a4 4 0 1 1 -4 -4" fill="none" stroke="{dark}" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


def festive_gown(x, y, s):
    """A festive gown on a dress form: a fitted bodice and a wide bell skirt
    of deep red, sewn all over with gold sequins, short puffed sleeves, a
    wide neckline edged with pearls."""
    rnd = random.Random(7)
    sequins = "".join(f'<circle cx="{sx:.1f}" cy="{sy:.1f}" r="0.7" fill="#ffe07a"/>'
                      for sx, sy in ((rnd.uniform(10, 38), rnd.uniform(24, 42)) for _ in range(40))
                      if abs(sx - 24) < (sy - 20) * 0.62 + 4)
    body = ('<path d="M22 43 V46 H26 V43" fill="#6a4a2a" stroke="#2a1a0a" stroke-width="0.8"/>'
            '<path d="M18 22 C14 30 8 38 6 43 C14 45 34 45 42 43 C40 38 34 30 30 22Z" fill="#a8182a" stroke="#3a0810" stroke-width="1.1"/>'
            '<path d="M14 32 C18 34 30 34 34 32 M10 39 C18 41 30 41 38 39" fill="none" stroke="#e0b040" stroke-width="0.9"/>'
            '<path d="M16 43 C18 36 19 30 20 24 M32 43 C30 36 29 30 28 24 M24 44 V24" fill="none" stroke="#6a0a18" stroke-width="0.8"/>'
            '<path d="M17 8 C19 10 29 10 31 8 L30 14 C30 18 31 20 30 22 C27 23.4 21 23.4 18 22 C17 20 18 18 18 14Z" fill="#c0203a" stroke="#3a0810" stroke-width="1"/>'
            '<path d="M17 8 C13 8 11 10 11.4 14 C13 15 15 14.4 17.6 13Z M31 8 C35 8 37 10 36.6 14 C35 15 33 14.4 30.4 13Z" fill="#d83a50" stroke="#3a0810" stroke-width="0.9"/>'
            '<path d="M18 22 C21 23.4 27 23.4 30 22" fill="none" stroke="#e0b040" stroke-width="1.3"/>'
            + "".join(f'<circle cx="{px}" cy="{py}" r="0.75" fill="#fff8ec" stroke="#8a7a6a" stroke-width="0.25"/>'
                      for px, py in ((18, 8.4), (19.4, 9.3), (21, 9.9), (22.6, 10.2), (24, 10.3), (25.4, 10.2), (27, 9.9), (28.6, 9.3), (30, 8.4)))
            + '<path d="M22 4 C22 2 26 2 26 4 L25 8 H23Z" fill="#6a4a2a" stroke="#2a1a0a" stroke-width="0.8"/>'
            + sequins)
    return _grid(x, y, s, body)


# --- zoo animals drawn so the feature of their names reads at list size ----------

def reindeer(x, y, s):
    """A reindeer standing: a stocky brown body, a pale neck with a shaggy
    white mane, broad hooves, and tall, many-tined antlers with a brow tine
    over the face."""
    antler = "#d8c8a0"
    body = (_jointed_legs("#6a5038", "#2a1e10", (13, 18, 31, 36), top=29, bottom=44, width=3.8, hoof="#1a120a", hind_from=28) +
            '<path d="M40 22 C42 22 43 24 42 25.6" fill="none" stroke="#e8e0d0" stroke-width="2" stroke-linecap="round"/>'
            '<path d="M12 22 C14 17 30 16 38 18 C42 20 42 28 38 31 C30 33 18 33 13 31Z" fill="#7a5e44" stroke="#2a1e10" stroke-width="1"/>'
            '<path d="M16 31 C22 33 30 33 37 31" fill="none" stroke="#a8907a" stroke-width="1.6"/>'
            '<path d="M8 14 C11 15 15 19 16 25 C14 29 11 29 10 28 C8 24 7 19 6 17Z" fill="#e8e0d0" stroke="#2a1e10" stroke-width="1"/>'
            '<path d="M10 26 L9 30 L11 28 L12 31 L13 28" fill="#e8e0d0" stroke="#2a1e10" stroke-width="0.7"/>'
            '<path d="M5 12 C2 14 1 17 1.6 19 C2.4 20.6 5 20.4 7 19 L10 16.6 C11.6 14 10 11 7.6 10.8Z" fill="#8a6e52" stroke="#2a1e10" stroke-width="1"/>'
            '<ellipse cx="2.2" cy="18.4" rx="1.3" ry="1" fill="#2a1e10"/>'
            '<circle cx="6" cy="13.8" r="0.9" fill="#111"/>'
            '<path d="M9.6 11.6 L12.6 10 L11 13Z" fill="#8a6e52" stroke="#2a1e10" stroke-width="0.7"/>'
            + "".join(f'<path d="{d}" fill="none" stroke="#3a2e1e" stroke-width="2.6" stroke-linecap="round"/>'
                      f'<path d="{d}" fill="none" stroke="{antler}" stroke-width="1.5" stroke-linecap="round"/>' for d in (
                          "M8 11 C9 6 13 3 18 1.6 M11.6 5 L10 1 M14.6 2.8 L14.8 -1 M8.6 8.6 C6 8 4 9 3 11",
                          "M9.6 11 C12 7 16 5 21 5 M15 5.6 L14.6 2 M18.6 5 L19.6 1.6 M21 5 L24 3.6")))
    return _grid(x, y, s, body)


def bottlenose_dolphin(x, y, s):
    """A bottlenose dolphin leaping in an arc: grey back, pale belly, a
    short thick beak, a tall curved dorsal fin and a broad tail fluke."""
    body = ('<path d="M3 30 C6 20 16 12 28 12 C36 12 42 17 44 24 C45 28 44 31 42 33 L46 36 C44 38 40 38 38 36 '
            'C38 33 39 30 38 27 C36 22 32 20 26 21 C18 22 12 26 9 31 L5 32Z" fill="#7a8894" stroke="#23303a" stroke-width="1.1"/>'
            '<path d="M9 31 C12 26 18 22 26 21 C32 20 36 22 38 27 C34 25 28 25 22 27 C16 29 12 31 9 31Z" fill="#dfe4e8"/>'
            '<path d="M3 30 L0.6 31.6 C1 32.6 3 33 5 32Z" fill="#6a7884" stroke="#23303a" stroke-width="0.9"/>'
            '<path d="M25 12.4 C24 9 24 6 26 3.6 C28 6 30.6 9 32 12.6Z" fill="#6a7884" stroke="#23303a" stroke-width="1"/>'
            '<path d="M17 24 C15 27 15 30 17 32 C18.6 30 19 27 19.6 24Z" fill="#6a7884" stroke="#23303a" stroke-width="0.9"/>'
            '<path d="M38 36 C36 40 38 43 41 44 L42 38 Z M42 38 L46 36 C47 39 46 42 43 44Z" fill="#6a7884" stroke="#23303a" stroke-width="0.9"/>'
            '<circle cx="9.6" cy="26.4" r="1" fill="#111"/>'
            '<path d="M4.6 31 C7 31 9 30.4 11 29.4" fill="none" stroke="#23303a" stroke-width="0.8"/>'
            '<path d="M14 18 C18 14.6 24 13.6 30 14" fill="none" stroke="#a8b4be" stroke-width="1.2" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def emu(x, y, s):
    """An emu standing: a shaggy, drooping body of brown-grey feathers with
    no tail plume, a long neck with a bluish throat, a small dark head and
    long grey legs with three toes."""
    feathers = "".join(f'<path d="M{fx} {fy} q1.2 3 0 5.6" fill="none" stroke="#4a3a2a" stroke-width="0.7"/>'
                              for fx, fy in ((18, 20), (22, 19), (26, 19), (30, 20), (34, 22), (20, 25), (25, 25), (30, 26), (35, 27)))
    body = ('<path d="M20 32 L18 44 M18 44 L15 45.6 M18 44 L18.6 46 M18 44 L21 45.4 '
            'M28 32 L30 44 M30 44 L27 45.6 M30 44 L30.6 46 M30 44 L33 45.4" fill="none" stroke="#4a4a4e" stroke-width="1.7" stroke-linecap="round"/>'
            '<path d="M20 32 L18 44 M28 32 L30 44" fill="none" stroke="#8a8a90" stroke-width="0.9"/>'
            '<path d="M12 24 C13 17 22 14 30 15 C38 16 43 22 42 30 C41 34 38 34 36 33 C32 35 20 35 16 32 C13 31 11 28 12 24Z" '
            'fill="#7a6650" stroke="#2a2014" stroke-width="1"/>'
            + feathers +
            '<path d="M16 32 L15 35 M20 33.6 L19.6 36.6 M25 34 L25 37 M30 33.6 L30.6 36.6 M36 33 L37.6 35.6 M41 31 L43 33" '
            'stroke="#5a4a38" stroke-width="1.3" stroke-linecap="round"/>'
            '<path d="M13 22 C11 16 10 11 10 7 L13.6 7 C13.6 11 15 16 17 20Z" fill="#8a9aa8" stroke="#2a2014" stroke-width="1"/>'
            '<path d="M10 7 C10 13 11.4 17 13 21" fill="none" stroke="#5a6a80" stroke-width="1.1"/>'
            '<path d="M8.6 3.6 C10 1.4 14 1.6 14.6 4.4 C15 6.4 14 8 12 8 L10 7.6 L6 6.8 C5 6.4 5.4 5.4 6.6 5.2Z" fill="#3a3024" stroke="#1a140c" stroke-width="0.9"/>'
            '<circle cx="11.6" cy="4.4" r="0.8" fill="#e8a040"/>')
    return _grid(x, y, s, body)


def eurasian_otter(x, y, s):
    """A Eurasian otter standing on the river bank, seen from the side: a
    long, low, sleek brown body on short legs, a pale throat, small ears,
    whiskers and a thick tail tapering to a point."""
    body = ('<path d="M4 42 C14 40 34 40 46 42 L46 46 H4Z" fill="#7a9a5a" stroke="#2a3a1a" stroke-width="0.9"/>'
            '<path d="M4 43.6 C14 42 34 42 46 43.6" fill="none" stroke="#5a7a3a" stroke-width="0.8"/>'
            + _legs("#5a3a1e", "#1e120a", (12, 16, 32, 36), top=32, bottom=41.6, width=3.4, hind_from=30) +
            '<path d="M36 30 C41 31 45 34 47 39 C44 38 40 36 36 35Z" fill="#6a4626" stroke="#1e120a" stroke-width="1"/>'
            '<path d="M9 27 C12 22 24 21 32 23 C37 24 39 28 38 32 C36 36 30 36 22 36 C15 36 10 34 9 31Z" fill="#6a4626" stroke="#1e120a" stroke-width="1"/>'
            '<path d="M10 21 C6 20 2 22 1.4 25 C1 27 3 28 6 28 C9 28 12 28 13 26 C14 23 13 21 10 21Z" fill="#6a4626" stroke="#1e120a" stroke-width="1"/>'
            '<path d="M2.6 27.4 C5 29.6 9 30 12 28 C12 31 10 33 9 33 C6 32 4 30 2.6 27.4Z" fill="#d8c0a0" stroke="#1e120a" stroke-width="0.8"/>'
            '<ellipse cx="1.8" cy="24.4" rx="1.2" ry="0.9" fill="#111"/>'
            '<circle cx="6" cy="23.2" r="0.9" fill="#111"/>'
            '<circle cx="10.6" cy="20.8" r="1.2" fill="#5a3a1e" stroke="#1e120a" stroke-width="0.6"/>'
            '<path d="M3 26 L-0.6 25 M3 26.6 L-0.4 27.6 M4 26.8 L1 29" stroke="#e8e0d0" stroke-width="0.4"/>'
            '<path d="M14 24.6 C20 23 28 23 34 25" fill="none" stroke="#9a6e42" stroke-width="1.2" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def jaguar(x, y, s):
    """A jaguar standing: a stocky, deep-chested golden cat with a broad
    head, short legs and a coat of black rosettes, rings with a dark spot
    in their middle."""
    rosettes = "".join(f'<circle cx="{rx}" cy="{ry}" r="2" fill="none" stroke="#1a1208" stroke-width="0.9" stroke-dasharray="2.2 0.9"/>'
                       f'<circle cx="{rx}" cy="{ry}" r="0.55" fill="#1a1208"/>'
                       for rx, ry in ((17, 20.6), (22.6, 19.6), (28.4, 20), (34, 21.6), (19.6, 26), (25.4, 25.6), (31, 26.4),
                                      (36.6, 27)))
    body = ('<path d="M39 24 C44 26 46 31 45 36 C44.4 38 43 38.6 42 37.6" fill="none" stroke="#1a1208" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M39 24 C44 26 46 31 45 36" fill="none" stroke="#e0a040" stroke-width="1.8" stroke-linecap="round"/>'
            + _legs("#e0a040", "#3a2408", (12, 17, 31, 36), top=30, bottom=43, width=4.6, hind_from=28) +
            '<path d="M11 22 C13 17 30 16 38 18 C42 20 42 29 38 32 C30 34 18 34 13 31Z" fill="#e8a840" stroke="#3a2408" stroke-width="1"/>'
            '<path d="M15 31 C22 33 30 33 37 31" fill="none" stroke="#f8e0b0" stroke-width="2"/>'
            + rosettes +
            '<path d="M12 12 C6 11 2 15 2.4 20 C2.6 24 6 26 10 25.6 C14 25 15 21 15 17 C15 14 14 12.4 12 12Z" fill="#e8a840" stroke="#3a2408" stroke-width="1"/>'
            '<path d="M2.4 20 C3 23 5.6 24.6 8 24.4 C8 22.4 6 21 4 20.6Z" fill="#f8e0b0"/>'
            '<path d="M2.6 18.4 C3.4 17.6 4.6 17.8 4.6 18.8 C4 19.6 3 19.4 2.6 18.4Z" fill="#3a1a10"/>'
            '<circle cx="6.6" cy="15.6" r="1" fill="#1a1208"/>'
            '<path d="M8.6 11.6 C8.6 9.6 11 9 11.8 11 M12.6 12.6 C13.6 10.8 15.6 11.6 15 13.4" fill="#e8a840" stroke="#3a2408" stroke-width="0.9"/>'
            '<circle cx="10" cy="20" r="0.6" fill="#1a1208"/><circle cx="12.6" cy="17" r="0.6" fill="#1a1208"/>'
            '<circle cx="13" cy="20.6" r="0.6" fill="#1a1208"/>')
    return _grid(x, y, s, body)


def _conical_shell():
    """A tall snail shell leaning back: whorls growing from a pointed apex
    to the wide body whorl in front, each brown with dark flame streaks."""
    whorls = []
    for i in reversed(range(7)):
        cy = -3.4 - i * 4.4
        rx = 12.6 * (1 - i / 7.4)
        colour = ("#c88a46", "#b8783a")[i % 2]
        streaks = "".join(f'<path d="M{sx * rx:.2f} {cy - 2.4:.2f} q{0.8 * rx / 10:.2f} 2.4 0 {4.4:.2f}" fill="none" '
                          f'stroke="#5a3010" stroke-width="{0.5 + rx / 12:.2f}" stroke-linecap="round"/>'
                          for sx in (-0.55, -0.1, 0.4))
        whorls.append(f'<ellipse cx="0" cy="{cy:.2f}" rx="{rx:.2f}" ry="{2.6 + rx / 6:.2f}" fill="{colour}" stroke="#3a2010" stroke-width="0.9"/>'
                      + streaks)
    return ('<g transform="translate(27 38) rotate(30)">'
            + "".join(whorls) +
            '<path d="M0 -34.4 L1.4 -32 H-1.4Z" fill="#8a5a2a" stroke="#3a2010" stroke-width="0.6"/>'
            '<path d="M-7 -4 C-6 -8 -4 -10 -2 -11" fill="none" stroke="#f0c890" stroke-width="1.1" stroke-linecap="round"/></g>')


def giant_land_snail(x, y, s):
    """A giant African land snail: a tall, conical shell of many whorls,
    brown with flame-like streaks, carried on a long grey-brown body with
    two long eye stalks."""
    body = ('<path d="M2 42 C2 38 8 36 16 36 L38 36 C42 36 46 39 46 42 C46 44 44 45 40 45 L6 45 C3 45 2 44 2 42Z" '
            'fill="#9a8470" stroke="#3a2e22" stroke-width="1"/>'
            '<path d="M6 42 C14 43 30 43 42 42" fill="none" stroke="#b8a48e" stroke-width="1"/>'
            '<path d="M8 37 C6 32 4 28 3.4 24 M11 36 C10 31 10 27 11 23" fill="none" stroke="#3a2e22" stroke-width="2.2" stroke-linecap="round"/>'
            '<path d="M8 37 C6 32 4 28 3.4 24 M11 36 C10 31 10 27 11 23" fill="none" stroke="#9a8470" stroke-width="1.2" stroke-linecap="round"/>'
            '<circle cx="3.4" cy="23.6" r="1.3" fill="#2a2018"/><circle cx="11" cy="22.6" r="1.3" fill="#2a2018"/>'
            + _conical_shell())
    return _grid(x, y, s, body)


def harp_seal(x, y, s):
    """A harp seal lying on the ice: a pale silver-grey body with a black
    face and the dark saddle mark, a horseshoe band that runs along both
    flanks and over the back."""
    body = ('<path d="M2 42 C10 40 38 40 46 42 L46 46 H2Z" fill="#e8f2f8" stroke="#6a8aa0" stroke-width="0.9"/>'
            '<path d="M6 34 C6 26 14 22 24 22 C34 22 40 26 42 32 L46 30 C47 34 46 38 42 38 L40 37 C36 40 30 41 20 41 C10 41 6 39 6 34Z" '
            'fill="#d8dce0" stroke="#2a3038" stroke-width="1"/>'
            # the saddle: a dark band from the shoulder over the back and down the flank
            '<path d="M16 24 C20 22 28 22 32 25 C36 28 38 32 38 37 C36 37.6 34.6 37 34 35 C33 31 30 28 25 27.6 '
            'C21 27.4 18 29 16 31 C15 29 15 26 16 24Z" fill="#2a2e36"/>'
            '<path d="M9 26 C4 26 1 29 1.4 33 C1.8 36 5 37 8 36 C10 34 11 30 9 26Z" fill="#2a2e36" stroke="#14161a" stroke-width="0.9"/>'
            '<circle cx="5" cy="30" r="1.1" fill="#000"/><circle cx="5.4" cy="29.6" r="0.35" fill="#fff"/>'
            '<path d="M2 33 L-0.4 32.4 M2.2 34 L-0.2 34.6" stroke="#d8dce0" stroke-width="0.4"/>'
            '<path d="M14 36 C12 39 13 41 16 41 C18 40 18 38 18 36Z" fill="#b8bec6" stroke="#2a3038" stroke-width="0.8"/>'
            '<path d="M42 32 L46 30 M42 38 L46 38" fill="none" stroke="#2a3038" stroke-width="0.8"/>'
            '<path d="M22 38 C26 39.6 32 39.6 36 38.6" fill="none" stroke="#f4f6f8" stroke-width="1.2" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def anglerfish(x, y, s):
    """A deep-sea anglerfish: a round, dark body with a huge mouth full of
    long needle teeth, and over its head a rod ending in a glowing,
    light-blue lure."""
    teeth = "".join(f'<path d="M{tx} {ty} l0.9 {h} l0.9 {-h}Z" fill="#f4f4ec"/>'
                    for tx, ty, h in ((6, 24, 3.4), (8.4, 24.6, 4.2), (11, 25.2, 3.6), (13.6, 25.6, 3)))
    low = "".join(f'<path d="M{tx} {ty} l0.9 {-h} l0.9 {h}Z" fill="#f4f4ec"/>'
                  for tx, ty, h in ((7, 33, 3.4), (9.6, 33.4, 4), (12.2, 33.4, 3.2)))
    glow = new_id("lure")
    body = (f'<defs><radialGradient id="{glow}"><stop offset="0" stop-color="#e8ffff"/>'
            '<stop offset="0.4" stop-color="#7ae8ff" stop-opacity="0.9"/><stop offset="1" stop-color="#3ab0f0" stop-opacity="0"/></radialGradient></defs>'
            '<path d="M38 24 L46 16 L46 40 L38 32Z" fill="#3a3a4a" stroke="#0e0e16" stroke-width="1"/>'
            '<path d="M4 22 C8 12 20 8 30 12 C38 16 40 24 38 32 C36 40 28 44 18 42 C12 41 7 38 4 34 L14 30Z" fill="#4a4658" stroke="#0e0e16" stroke-width="1.1"/>'
            '<path d="M4 22 L15 28.6 L4 34 C6 30 6 26 4 22Z" fill="#1a0e14"/>'
            + teeth + low +
            '<circle cx="19" cy="20" r="2" fill="#d8d8e0" stroke="#0e0e16" stroke-width="0.6"/><circle cx="19.4" cy="20" r="0.9" fill="#0e0e16"/>'
            '<path d="M24 33 C28 36 32 34 34 30 L30 29Z" fill="#3a3648" stroke="#0e0e16" stroke-width="0.7"/>'
            '<path d="M22 11 C18 3 10 2 6 6 C5 7 5 8.4 6 9.6" fill="none" stroke="#2a2838" stroke-width="1.3" stroke-linecap="round"/>'
            f'<circle cx="6.4" cy="11" r="5.6" fill="url(#{glow})"/>'
            '<circle cx="6.4" cy="11" r="2" fill="#d8ffff" stroke="#3a9ac8" stroke-width="0.6"/>')
    return _grid(x, y, s, body)


def two_toed_sloth(x, y, s):
    """A two-toed sloth hanging under a branch by all fours: shaggy tan fur
    tinged green with algae, a pale face without the dark eye stripe of its
    three-toed cousins and a big, dark, piglike nose.  Each front foot grips
    the branch with two long, pale, hooked claws set well apart, so they
    can be counted even in the list; the hind feet carry three small ones."""
    fur, rim = "#b8946a", "#3a2814"

    def claw(cx, thick):
        d = f"M{cx} 12.4 C{cx - 2} 8.4 {cx - 0.6} 3.4 {cx + 3} 3.6"
        return (f'<path d="{d}" fill="none" stroke="#1e140a" stroke-width="{thick + 1.3}" stroke-linecap="round"/>'
                f'<path d="{d}" fill="none" stroke="#efe4c8" stroke-width="{thick}" stroke-linecap="round"/>')

    claws = "".join(claw(cx, 1.7) for cx in (6.2, 9.8, 17.8, 21.4))
    hind = "".join(f'<path d="M{cx} 10 C{cx - 1} 7.4 {cx} 5 {cx + 1.8} 5" fill="none" stroke="#2a1e12" '
                   f'stroke-width="1" stroke-linecap="round"/>' for cx in (34, 35.8, 37.6, 40, 41.8, 43.6))
    limbs = "".join(f'<path d="M{ax} {ay} L{bx} {by}" stroke="{rim}" stroke-width="5.4" stroke-linecap="round"/>'
                    f'<path d="M{ax} {ay} L{bx} {by}" stroke="{fur}" stroke-width="3.8" stroke-linecap="round"/>'
                    for ax, ay, bx, by in ((14, 20, 8.2, 12.6), (20, 19, 19.6, 12.6), (33, 19, 36, 10), (38, 20, 42, 10)))
    body = ('<path d="M1.6 7.4 C14 5.4 32 5.8 46.4 7" fill="none" stroke="#3a2410" stroke-width="4.6" stroke-linecap="round"/>'
            '<path d="M1.6 7.4 C14 5.4 32 5.8 46.4 7" fill="none" stroke="#8a5a2c" stroke-width="3" stroke-linecap="round"/>'
            + limbs + hind +
            f'<path d="M12 20 C12 14 20 13 28 13.4 C36 13.6 42 16 42 21 C42 26 38 30.6 33 30 L31 31.6 L29 30.2 L26.6 32 '
            f'L24.6 30.4 L22 32 L20.4 30 C15 30 12 26 12 20Z" fill="{fur}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M18 18 C23 16 31 16 37 18.6 M19 24 C25 22.6 31 23 36 25.6" fill="none" stroke="#8a9a5a" stroke-width="1.4" stroke-linecap="round"/>'
            '<path d="M16 27 C20 29 26 29.6 32 28.6" fill="none" stroke="#8a6a44" stroke-width="1"/>'
            + claws +
            f'<circle cx="10.4" cy="27" r="7" fill="#9a7650" stroke="{rim}" stroke-width="1"/>'
            '<path d="M5 26.4 C5 22.4 8 21 10.6 21 C13.4 21 16 22.6 16 26.4 C16 30.4 13.4 33 10.6 33 C7.6 33 5 30.4 5 26.4Z" fill="#ecdcbc"/>'
            '<circle cx="8.2" cy="25.4" r="1.1" fill="#1a120a"/><circle cx="13" cy="25.4" r="1.1" fill="#1a120a"/>'
            '<path d="M8.4 28.6 C8.4 27.2 12.8 27.2 12.8 28.6 C12.8 30.4 11.6 31.2 10.6 31.2 C9.6 31.2 8.4 30.4 8.4 28.6Z" fill="#4a2e1c"/>'
            '<path d="M9.8 29 h0.1 M11.4 29 h0.1" stroke="#1a0e06" stroke-width="0.8" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def cheetah(x, y, s):
    """A cheetah standing: slender and long-legged with a deep chest and a
    tucked-in belly, a small round head, the black tear line that runs from
    each eye to the corner of the mouth, solid round spots, and a ringed
    tail with a white tip."""
    coat, rim = "#e8b458", "#3a2406"
    spots = "".join(f'<circle cx="{a}" cy="{b}" r="0.75" fill="#1a1208"/>'
                    for a, b in ((17, 19.4), (20.4, 18.4), (24, 18.4), (27.6, 18.4), (31, 18.6), (34.4, 19.2), (37.6, 20.4),
                                 (16.4, 23), (19.6, 22), (23, 22.2), (26.4, 21.8), (29.8, 22), (33.2, 22.4), (36.6, 23.6),
                                 (18.6, 26), (22, 25.6), (31.4, 25.4), (35, 26.2), (39.4, 23.4),
                                 (15.6, 31), (19.8, 31.6), (34.2, 30.4), (38.4, 31)))
    rings = "".join(f'<path d="M{a} {b} l1.4 0.6" stroke="#1a1208" stroke-width="1.3"/>'
                    for a, b in ((42.4, 30.4), (43.4, 33.4), (44.6, 36)))
    body = (_tail("M40 21.6 C44 25 42 33 46 38.4", coat, width=1.7) + rings +
            '<circle cx="46" cy="38.4" r="1.1" fill="#fbf4e4" stroke="#3a2406" stroke-width="0.5"/>'
            + _legs(coat, rim, (14.4, 18.4, 33.4, 37.4), top=25, bottom=44.4, width=2.8, hind_from=30) +
            f'<path d="M9.4 17.4 C12 15.4 16 16 19 17 C25 16 35 16.4 39.6 18.2 C42 20 41.6 25.4 38.4 27 C34 28 30 26.6 26 28 '
            f'C22 30 16 30 14 27 C12.6 25 11.6 22.4 9.6 21.4Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M15 27 C18 29 22 29.4 25.4 27.6" fill="none" stroke="#fbf0dc" stroke-width="1.6"/>'
            + spots +
            f'<path d="M9.6 12.6 C6.2 12.4 4 14.8 4.2 17.8 C4.4 20.6 6.6 22 9 21.8 C11.6 21.6 13 19.6 12.8 17 C12.6 14.6 11.6 12.8 9.6 12.6Z" '
            f'fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M4.2 18.2 C4.8 20.6 6.6 21.8 8.6 21.6 C8.4 20.2 6.6 19.4 4.8 19Z" fill="#fbf0dc"/>'
            '<path d="M6.8 16.2 C6.2 17.6 5.6 19.2 5.6 21.2" fill="none" stroke="#111" stroke-width="1.2" stroke-linecap="round"/>'
            '<path d="M4 17 C4.6 16.4 5.4 16.6 5.4 17.4 C4.8 18 4.2 17.8 4 17Z" fill="#2a1a10"/>'
            '<circle cx="7.4" cy="15.6" r="0.85" fill="#c89a20"/><circle cx="7.3" cy="15.6" r="0.4" fill="#111"/>'
            '<circle cx="10.4" cy="18.4" r="0.5" fill="#1a1208"/><circle cx="11.4" cy="15.4" r="0.5" fill="#1a1208"/>'
            f'<path d="M8.4 12.8 C8.4 11.2 10.2 11 10.6 12.6 M11 13.6 C12 12.4 13.4 13 12.8 14.6" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>')
    return _grid(x, y, s, body)


def spectacled_caiman(x, y, s):
    """A spectacled caiman seen from above: an olive body with dark cross
    bands and rows of scutes, splayed legs, a long tail, and between the
    raised eyes the bony ridge that joins them like the bridge of a pair of
    spectacles."""
    hide, rim = "#7a8a44", "#1e2410"
    legs = "".join(f'<path d="{d}" fill="none" stroke="{rim}" stroke-width="4.2" stroke-linecap="round" stroke-linejoin="round"/>'
                   f'<path d="{d}" fill="none" stroke="{hide}" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>'
                   for d in ("M20 20.6 L14 18.6 L12.4 22.6", "M28 20.6 L34 18.6 L35.6 22.6",
                             "M19.4 31 L13 33 L12 37.4", "M28.6 31 L35 33 L36 37.4"))
    bands = "".join(f'<path d="M{19 - w} {by} Q24 {by + 1.2} {29 + w} {by}" fill="none" stroke="#3a4420" stroke-width="1.3"/>'
                    for by, w in ((21.4, 0.6), (25, 1.2), (28.6, 1.2), (32.2, 0.6)))
    scutes = "".join(f'<circle cx="{sx}" cy="{sy}" r="0.7" fill="#a8b868"/>'
                     for sy in (23.2, 26.8, 30.4) for sx in (21.6, 24, 26.4))
    body = (legs +
            f'<path d="M21 35 C20.6 40 22.6 43.6 28 45 C32 46 37 45 40 42.6 C36.4 43.4 32.4 43 29.6 41.4 C27.6 40 27 38 27 35Z" '
            f'fill="{hide}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M23.6 39 L25.6 38.4 M25 41.6 L27 40.4 M28.4 43.4 L29.6 41.8 M32.4 44.2 L33 42.6" stroke="#3a4420" stroke-width="1"/>'
            f'<path d="M20 17 C16.4 20 15.6 27 16.8 32 C18 36 21 38.4 24 38.4 C27 38.4 30 36 31.2 32 C32.4 27 31.6 20 28 17Z" '
            f'fill="{hide}" stroke="{rim}" stroke-width="1"/>'
            + bands + scutes +
            f'<path d="M24 1.6 C21.6 1.6 20.8 3.6 20.6 6.6 L19.8 12 C19.2 15.4 20.4 17.6 24 17.6 C27.6 17.6 28.8 15.4 28.2 12 '
            f'L27.4 6.6 C27.2 3.6 26.4 1.6 24 1.6Z" fill="#8a9a50" stroke="{rim}" stroke-width="1"/>'
            '<path d="M22.6 2.8 L22.8 3.6 M25.4 2.8 L25.2 3.6" stroke="#1e2410" stroke-width="0.9" stroke-linecap="round"/>'
            '<circle cx="20.8" cy="13" r="2.6" fill="#d8cc84" stroke="#1e2410" stroke-width="1"/>'
            '<circle cx="27.2" cy="13" r="2.6" fill="#d8cc84" stroke="#1e2410" stroke-width="1"/>'
            '<path d="M20.8 11.4 V14.6 M27.2 11.4 V14.6" stroke="#111" stroke-width="1.1" stroke-linecap="round"/>'
            '<path d="M22.6 11.6 Q24 9.6 25.4 11.6" fill="none" stroke="#1e2410" stroke-width="2.6" stroke-linecap="round"/>'
            '<path d="M22.6 11.6 Q24 9.6 25.4 11.6" fill="none" stroke="#e8dca0" stroke-width="1.3" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def _ripple(left, right, level):
    """A flat patch of water for a bird to swim on."""
    mid = (left + right) / 2
    return (f'<path d="M{left} {level} C{mid - 8} {level - 2.4} {mid + 8} {level - 2.4} {right} {level} '
            f'C{mid + 6} {level + 3} {mid - 6} {level + 3} {left} {level}Z" fill="#8ec8e8" stroke="#2a5a78" stroke-width="0.8"/>')


def mute_swan(x, y, s):
    """A mute swan swimming: white, its neck in a deep S, its wings raised
    over its back, and an orange bill with the black knob at its base that
    gives the bird its German name."""
    rim = "#3a4048"
    neck = "M20 28 C11 27 8.4 20 12.4 15.6 C15.6 12 19.4 8.6 15.4 6"
    body = (_ripple(3, 46, 38) +
            f'<path d="M11 30 C12 25 20 23 28 24 C34 24.6 40 22 44.6 17 C46.4 24 44.6 32 38 35.6 C30 38.6 17 38.4 11 30Z" '
            f'fill="#f4f6f8" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M22 25.6 C26 16 35 11.6 44 13 C42.6 20 37 26.4 28.6 28.6 C25.6 29.4 23 28 22 25.6Z" fill="#ffffff" stroke="{rim}" stroke-width="1"/>'
            '<path d="M27 24.6 C31 19 36 16.4 41 16 M28.4 27 C32.6 23.6 37 21.6 41.6 20.6" fill="none" stroke="#c0c8d2" stroke-width="1"/>'
            '<path d="M14 32 C20 35 30 35.6 38 33" fill="none" stroke="#c8d0da" stroke-width="1.2"/>'
            f'<path d="{neck}" fill="none" stroke="{rim}" stroke-width="5.6" stroke-linecap="round"/>'
            f'<path d="{neck}" fill="none" stroke="#f4f6f8" stroke-width="3.8" stroke-linecap="round"/>'
            f'<ellipse cx="13.8" cy="6.8" rx="3.6" ry="2.8" fill="#f4f6f8" stroke="{rim}" stroke-width="1"/>'
            '<path d="M10.6 6.4 C8.6 7 6.4 9.4 5.4 12.2 C6.6 12.6 7.6 12.2 8.4 11.2 C9.6 10 10.8 9.2 11.6 8.8Z" fill="#f07a1e" stroke="#5a2a08" stroke-width="0.8"/>'
            '<path d="M6 11.6 C6.6 12.2 7.4 12.2 8 11.6" fill="none" stroke="#1a1a1a" stroke-width="0.9"/>'
            '<path d="M9.2 5.6 C9.8 3.6 12 3.6 12.2 5.6 C12.2 7 11.4 8.6 10.6 9 C10 8.2 9 7 9.2 5.6Z" fill="#111"/>'
            '<circle cx="13.6" cy="6.8" r="0.75" fill="#111"/>')
    return _grid(x, y, s, body)


def bonsai(x, y, s):
    """A bonsai in its shallow tray: a short, twisting brown trunk with
    flaking bark, branches trained sideways, flat cloud-like pads of dark
    needles lit light green on top, and a glazed brown-grey tray on feet."""
    pads = "".join(f'<ellipse cx="{px}" cy="{py}" rx="{rx}" ry="{ry}" fill="#3a6a2a" stroke="#1a3410" stroke-width="1"/>'
                   f'<ellipse cx="{px - 0.6}" cy="{py - ry * 0.35:.2f}" rx="{rx * 0.72:.2f}" ry="{ry * 0.5:.2f}" fill="#6a9a3a"/>'
                   for px, py, rx, ry in ((12, 16, 8.4, 4), (34, 12, 9, 4.4), (24, 7, 7.4, 3.8), (36, 22, 6.4, 3.2)))
    body = ('<path d="M22 35 C21 30 16 28 17 23 C18 19 23 18 24 14 M20 22 C16 20 13 18 11 17 M24 15 C28 14 31 13 34 12 '
            'M22.6 26 C27 25 32 24 35 22" fill="none" stroke="#3a2414" stroke-width="2.6" stroke-linecap="round"/>'
            '<path d="M22 35 C21 30 16 28 17 23 C18 19 23 18 24 14 M20 22 C16 20 13 18 11 17 M24 15 C28 14 31 13 34 12 '
            'M22.6 26 C27 25 32 24 35 22" fill="none" stroke="#8a5a34" stroke-width="1.4" stroke-linecap="round"/>'
            '<path d="M18.6 35.6 C19.6 31 16.8 28 17.6 24 C19.4 28 23 30 25.4 35.6Z" fill="#8a5a34" stroke="#3a2414" stroke-width="0.9"/>'
            + pads +
            '<path d="M6 35 H42 L39.4 41.4 H8.6Z" fill="#6a5a58" stroke="#2a2020" stroke-width="1"/>'
            '<path d="M6 35 H42 V36.8 H6Z" fill="#8a7a76" stroke="#2a2020" stroke-width="0.8"/>'
            '<path d="M10 41.4 h3 v2 h-3Z M35 41.4 h3 v2 h-3Z" fill="#4a3e3c" stroke="#2a2020" stroke-width="0.7"/>'
            '<path d="M9 34.6 C14 33.4 30 33.4 39 34.6" fill="none" stroke="#5a7a3a" stroke-width="1.2"/>')
    return _grid(x, y, s, body)


def koala(x, y, s):
    """A koala clinging to a eucalyptus trunk: grey fur with a pale chest,
    big round ears fringed with white, a large dark leathery nose and
    small eyes."""
    fur, rim = "#9a9aa2", "#2a2a30"
    body = ('<path d="M33 1.6 C32 16 32.4 32 33.6 46.4 H40.6 C39.6 32 39.4 16 40 1.6Z" fill="#b8a890" stroke="#3a3024" stroke-width="1"/>'
            '<path d="M35.4 6 C35 14 35.2 24 36 34 M38 10 C37.8 18 38 28 38.6 40" fill="none" stroke="#8a7a62" stroke-width="0.9"/>'
            '<path d="M40 8 C44 6 46.4 8 46 11 C43 12 41 10.6 40 8Z M40 30 C44.4 30 46.4 33 45 35.6 C42 35 40.6 33 40 30Z" fill="#6a9a6a" stroke="#2a4a2a" stroke-width="0.8"/>'
            f'<path d="M16 24 C14 30 15 38 20 42 C24 45 31 44 34 40 C36 34 35 26 31 22 C27 19 19 19 16 24Z" fill="{fur}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M19 28 C18 33 20 38 24 40 C26 36 26 30 24 26Z" fill="#e8e4dc"/>'
            f'<path d="M30 25 C33 24 35.6 24.6 37 26.6" fill="none" stroke="{rim}" stroke-width="4.4" stroke-linecap="round"/>'
            f'<path d="M30 25 C33 24 35.6 24.6 37 26.6" fill="none" stroke="{fur}" stroke-width="2.8" stroke-linecap="round"/>'
            f'<path d="M28 40 C31 41 34 40.4 36.6 38.4" fill="none" stroke="{rim}" stroke-width="4.6" stroke-linecap="round"/>'
            f'<path d="M28 40 C31 41 34 40.4 36.6 38.4" fill="none" stroke="{fur}" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M36.4 25.4 l1.6 -0.8 M36.8 27 l1.8 0 M36.4 37.4 l1.6 -1 M36.8 39 l1.8 -0.2" stroke="#1a1a1e" stroke-width="0.8" stroke-linecap="round"/>'
            f'<circle cx="10" cy="8.6" r="6" fill="{fur}" stroke="{rim}" stroke-width="1"/>'
            '<circle cx="10.4" cy="9" r="3.8" fill="#f4f2ee"/>'
            f'<circle cx="29" cy="8.6" r="6" fill="{fur}" stroke="{rim}" stroke-width="1"/>'
            '<circle cx="28.6" cy="9" r="3.8" fill="#f4f2ee"/>'
            f'<ellipse cx="19.4" cy="15.4" rx="9.6" ry="8.6" fill="{fur}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M13 19 C15 22 18 23.4 20 23.4" fill="none" stroke="#c8c8cc" stroke-width="1.2"/>'
            '<path d="M17 12.6 C17 10.6 21.8 10.6 21.8 12.6 L21.6 18.4 C21.2 20.6 17.6 20.6 17.2 18.4Z" fill="#2a2a2e"/>'
            '<circle cx="14.4" cy="13.4" r="1" fill="#111"/><circle cx="24.4" cy="13.4" r="1" fill="#111"/>')
    return _grid(x, y, s, body)


def grey_heron(x, y, s):
    """A grey heron standing: grey back and wings with dark flight
    feathers, a long white neck streaked black down its front, a black
    stripe from the eye ending in a plume, a yellow dagger bill and long
    yellowish legs."""
    rim = "#2a3038"
    neck = "M22 24 C14 23 12.6 17.6 15.6 14.4 C17.6 12.2 17 9.4 14 8"
    body = ('<path d="M25 32 L23.6 45.4 M29 32 L30.4 45.4" stroke="#3a3420" stroke-width="2.2" stroke-linecap="round"/>'
            '<path d="M25 32 L23.6 45.4 M29 32 L30.4 45.4" stroke="#c8b064" stroke-width="1.2" stroke-linecap="round"/>'
            '<path d="M20 45.6 H26 M28 45.6 H34" stroke="#3a3420" stroke-width="1.2" stroke-linecap="round"/>'
            f'<path d="M18 24 C21 19 31 18.6 38 22 C42 24.4 45.4 29 46 33.6 C40 34 30 33.6 24 31.6 C19.6 30 17 27.4 18 24Z" '
            f'fill="#9aa6b4" stroke="{rim}" stroke-width="1"/>'
            '<path d="M30 21 C36 22 42 26.6 46 33.6 C40 33 35 31 31 28Z" fill="#4a525e"/>'
            '<path d="M22 23.4 C26 21.4 31 21.4 35 23" fill="none" stroke="#c8d0d8" stroke-width="1.2" stroke-linecap="round"/>'
            f'<path d="{neck}" fill="none" stroke="{rim}" stroke-width="5.2" stroke-linecap="round"/>'
            f'<path d="{neck}" fill="none" stroke="#f2f2ee" stroke-width="3.6" stroke-linecap="round"/>'
            '<path d="M14.4 17 l0.6 1 M14 19.6 l0.8 1 M15.6 22 l0.8 0.8" stroke="#2a2a2e" stroke-width="0.9" stroke-linecap="round"/>'
            '<path d="M19 24.6 C20.6 26.4 22.6 27 24.4 26.6" fill="none" stroke="#1e2228" stroke-width="1.6"/>'
            f'<ellipse cx="14.4" cy="7.6" rx="3.4" ry="2.8" fill="#f2f2ee" stroke="{rim}" stroke-width="1"/>'
            '<path d="M13.4 6.2 C16 5 19.6 5.4 23.4 7.6 C20 7.4 17 7.6 14.6 8.6Z" fill="#111"/>'
            '<path d="M11.6 6.6 L1.2 9.4 L11.8 9Z" fill="#e8b830" stroke="#6a4a08" stroke-width="0.7" stroke-linejoin="round"/>'
            '<circle cx="13.4" cy="7.4" r="0.8" fill="#f8d848"/><circle cx="13.4" cy="7.4" r="0.4" fill="#111"/>')
    return _grid(x, y, s, body)


def scarlet_ibis(x, y, s):
    """A scarlet ibis standing: brilliant red all over, paler on the neck,
    black tips to its wings, a long bill curving down, and red legs."""
    red, rim = "#e0302a", "#5a0a06"
    neck = "M20 22.6 C15 21 13 17 14 12.6"
    body = ('<path d="M24.6 32 L23.4 45.4 M28.6 32 L29.6 45.4" stroke="#5a0a06" stroke-width="2.2" stroke-linecap="round"/>'
            '<path d="M24.6 32 L23.4 45.4 M28.6 32 L29.6 45.4" stroke="#f05a46" stroke-width="1.2" stroke-linecap="round"/>'
            '<path d="M20 45.6 H26 M27.4 45.6 H33" stroke="#5a0a06" stroke-width="1.2" stroke-linecap="round"/>'
            f'<path d="M16.4 24.6 C18 19 28 17.6 36 20.6 C41 22.6 44.6 26.6 45.6 31 C40 32.6 30 33 23.6 31.4 C18.6 30.2 15.6 28 16.4 24.6Z" '
            f'fill="{red}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M38 23.6 C41.4 25.4 44 28 45.6 31 C42.6 31.4 40 30.6 38.4 29Z" fill="#1a1010"/>'
            '<path d="M21 23.4 C26 21 32 21 37 23" fill="none" stroke="#ff8a70" stroke-width="1.4" stroke-linecap="round"/>'
            '<path d="M22 28 C27 29.6 33 29.6 38 28" fill="none" stroke="#b01e14" stroke-width="1.2" stroke-linecap="round"/>'
            f'<path d="{neck}" fill="none" stroke="{rim}" stroke-width="5.2" stroke-linecap="round"/>'
            f'<path d="{neck}" fill="none" stroke="#f04a3a" stroke-width="3.6" stroke-linecap="round"/>'
            f'<ellipse cx="14.4" cy="11" rx="3.6" ry="3" fill="#f04a3a" stroke="{rim}" stroke-width="1"/>'
            '<path d="M11.6 10 C7 10.4 3.4 13 1.6 18.4 C2.6 18.6 3.2 18.2 3.6 17.6 C5 14.4 8 12.6 11.6 12.2Z" fill="#c8402e" stroke="#5a0a06" stroke-width="0.8" stroke-linejoin="round"/>'
            '<circle cx="14" cy="10.2" r="0.8" fill="#111"/>')
    return _grid(x, y, s, body)


def _fox(coat, rim, light, legs, ears, snout):
    """A fox trotting to the left, its bushy tail held out behind; the
    caller chooses the coat, the legs, the ears and how far the snout
    reaches forward (`snout`, the x of its tip)."""
    return (f'<path d="M37 20 C45 17 47.8 26 47 34 C46.4 39 42 40.6 39.6 38.4 C41 32 39.6 27 35.6 25Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M47 34 C46.4 39 42 40.6 39.6 38.4 C41.4 36.4 43.6 34.6 47 34Z" fill="{light}"/>'
            + _legs(legs, rim, (14, 18, 31, 35), top=26, bottom=43, width=2.8, hind_from=28) +
            f'<path d="M12 21 C14 17 30 16 36 18.6 C40 20.6 40 26 37 28 C30 30 20 30 15 28.4 C12.4 27 11.6 24 12 21Z" '
            f'fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M10 20 C12 22 14 25 15.4 28.4 C13 27.6 11 24 9.6 21.4Z" fill="{light}"/>'
            f'<path d="M16 28.4 C21 29.6 28 29.6 34 28.2" fill="none" stroke="{light}" stroke-width="1.2" stroke-linecap="round"/>'
            + ears +
            f'<path d="M12.6 12.4 C9 12 6.8 13.6 5.6 15.4 L{snout} 18.4 C{snout - 0.4} 19.2 {snout} 19.8 {snout + 0.8} 20 L8 21.4 '
            f'C11 22 14 20.4 15 17.6 C15.6 15.2 14.6 13 12.6 12.4Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M{snout + 0.2} 19.6 L8 21.4 C10 21.6 11.6 20.8 12.4 19.4 C9 19.6 6 19.4 {snout + 0.6} 18.8Z" fill="{light}"/>'
            f'<circle cx="{snout + 0.2}" cy="18.8" r="0.9" fill="#1a1210"/>'
            '<path d="M7.4 15.6 C8 15 9.2 15 9.6 15.6 C9 16.2 8 16.2 7.4 15.6Z" fill="#1a1210"/>')


def red_fox(x, y, s):
    """A red fox trotting: a fiery orange coat, white cheeks, throat and
    tail tip, black stockings and tall black-backed ears."""
    rim = "#3a1606"
    ears = (f'<path d="M12 12.8 L14.8 6 L16 13.6Z" fill="#1a1210" stroke="{rim}" stroke-width="0.9" stroke-linejoin="round"/>'
            f'<path d="M9.2 13 L10.6 5.8 L13.6 12.2Z" fill="#d8642a" stroke="{rim}" stroke-width="0.9" stroke-linejoin="round"/>'
            '<path d="M10.6 7.6 L10.2 11.8 L12.2 12Z" fill="#1a1210"/>')
    return _grid(x, y, s, _fox("#d8642a", rim, "#fbf4ea", "#2a1a12", ears, 1.6)
                 + '<path d="M20 19.4 C25 18 31 18 35 19.6" fill="none" stroke="#f09a5a" stroke-width="1.3" stroke-linecap="round"/>')


def arctic_fox(x, y, s):
    """An arctic fox in its white winter coat: thick fur shaded blue-grey,
    short rounded ears, a short snout and a very full tail."""
    rim = "#4a5460"
    ears = (f'<path d="M12.4 12.8 C12.4 10 13.8 8.6 15.6 9.4 L15.6 13.6Z" fill="#dfe4ea" stroke="{rim}" stroke-width="0.9"/>'
            f'<path d="M9.4 13 C9 10 10.6 8.4 12.6 9.2 L13 12.6Z" fill="#f4f6f8" stroke="{rim}" stroke-width="0.9"/>')
    return _grid(x, y, s, _fox("#f4f6f8", rim, "#ffffff", "#e4e8ee", ears, 3.2)
                 + '<path d="M16 23 C22 21.6 30 21.6 36 23.4 M38 26 C41 27 43 30 43.6 33" fill="none" stroke="#c8d0da" stroke-width="1.2" stroke-linecap="round"/>')


def mallard(x, y, s):
    """A mallard drake swimming: a glossy green head, a yellow bill, a
    thin white collar, a chestnut breast, a pale grey body, the blue
    wing patch edged white, and a black tail with its curled feathers."""
    rim = "#2a241e"
    body = (_ripple(3, 46, 38) +
            '<path d="M38 26 C41 23 44 23.4 44.4 26 C43.6 25 42 25 41 26.6" fill="none" stroke="#111" stroke-width="1.2" stroke-linecap="round"/>'
            f'<path d="M10 30 C10 24 16 21 24 21.6 C32 22 40 23 44 27.6 C45.6 30 44 34 40 35.6 C32 38 18 38 12 35 C10.6 34 10 32 10 30Z" '
            f'fill="#c8c4bc" stroke="{rim}" stroke-width="1"/>'
            '<path d="M37 26 C40 26.4 43 27.4 44 29.6 C43.4 32 41.4 33.6 38.6 34Z" fill="#1e1e22"/>'
            '<path d="M10 30 C10 24 14 21.6 18.6 22 C19.6 26 19 31 16.6 35.6 C12.6 35 10 33 10 30Z" fill="#7a3a22"/>'
            f'<path d="M20 24.6 C26 22.4 33 22.6 38 25 C35 28.6 28 30 21 29Z" fill="#8a7a68" stroke="{rim}" stroke-width="0.9"/>'
            '<path d="M27 26.6 H35 L33.6 28.6 H26Z" fill="#3a5ac8" stroke="#f4f4f4" stroke-width="0.7"/>'
            f'<path d="M17 23 C15 19 14 16 14.4 13" fill="none" stroke="{rim}" stroke-width="5.6" stroke-linecap="round"/>'
            '<path d="M17 23 C15 19 14 16 14.4 13" fill="none" stroke="#7a3a22" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M13 19.6 C14.6 20.4 16.4 20.4 17.6 19.6" fill="none" stroke="#f8f8f4" stroke-width="1.1"/>'
            f'<path d="M9 13 C9 8.6 12 6.6 15 7 C18 7.4 19.4 10 18.6 13.4 C18 16.4 16.4 19 13.6 19.4 C11 19.6 9 17 9 13Z" '
            f'fill="#1e7a3a" stroke="{rim}" stroke-width="1"/>'
            '<path d="M11.6 9 C13 8 15 8 16.4 9" fill="none" stroke="#4ab86a" stroke-width="1.2" stroke-linecap="round"/>'
            '<path d="M9.6 12.4 C7 12.6 4 13.6 2.4 15 C2.6 16 4 16.6 6 16.2 L10 15Z" fill="#e8c830" stroke="#5a4a08" stroke-width="0.8"/>'
            '<circle cx="12.4" cy="11.6" r="0.9" fill="#111"/>')
    return _grid(x, y, s, body)


def _camel(coat, rim, light, humps, extra=""):
    """A camel walking to the left on long, knobbly-kneed legs with broad
    pads, its neck dipping forward and rising to a small head with a
    drooping lip; `humps` are the paths of its humps, `extra` goes over
    the coat (a winter shag)."""
    neck = "M18 23.4 C12 26.4 8 26 7 20.4 C6.4 16.6 7.2 13.6 8.2 11.4"
    return (_tail("M40.6 22.6 C42.6 25 42.6 29 41.6 32", coat, tuft=rim, width=1.2)
            + _jointed_legs(coat, rim, (15, 19, 31.6, 35.6), top=28, bottom=45, width=3, hoof=shade(coat, 0.7), hind_from=28)
            + "".join(f'<path d="{d}" fill="{coat}" stroke="{rim}" stroke-width="1"/>' for d in humps) +
            f'<path d="M14 24 C14 20 20 18 26 18.6 C32 18 38 19.6 40.6 23 C42 26 41 30 38 31 C30 32.6 20 32.6 16 31 '
            f'C14 29.6 13.6 27 14 24Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M17 30 C23 31.4 31 31.4 37.6 30" fill="none" stroke="{light}" stroke-width="1.4" stroke-linecap="round"/>'
            f'<path d="{neck}" fill="none" stroke="{rim}" stroke-width="6.4" stroke-linecap="round"/>'
            f'<path d="{neck}" fill="none" stroke="{coat}" stroke-width="4.6" stroke-linecap="round"/>'
            f'<path d="M11.4 9.4 C9 7.8 5.4 8.2 3.6 9.8 L1.6 12.4 C1.2 13.8 2.2 14.8 3.6 14.6 L7.6 14 C9.8 13.6 11.6 12.2 11.4 9.4Z" '
            f'fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M1.8 13.4 C2.4 15.4 4 15.8 5 15 C4.6 14.2 3.4 13.8 1.8 13.4Z" fill="{shade(coat, 0.8)}" stroke="{rim}" stroke-width="0.6"/>'
            f'<path d="M10 8.6 L10.6 6.4 L11.8 8.8Z" fill="{coat}" stroke="{rim}" stroke-width="0.7"/>'
            '<path d="M6.2 10.6 C6.8 10 7.8 10 8.2 10.6" fill="none" stroke="#1a1008" stroke-width="0.9" stroke-linecap="round"/>'
            '<circle cx="7.2" cy="11" r="0.6" fill="#1a1008"/>'
            '<circle cx="2.4" cy="11.8" r="0.45" fill="#1a1008"/>'
            + extra)


def dromedary(x, y, s):
    """A dromedary: a sandy, short-coated camel with one high hump."""
    return _grid(x, y, s, _camel("#dcaa62", "#4a3010", "#f0d4a0", ("M19 20.4 C20 10.6 32 9.6 35.4 19.6Z",)))


def bactrian_camel(x, y, s):
    """A Bactrian camel: a darker, heavier camel with two humps, a shaggy
    brown mane on its humps and throat."""
    shag = ('<path d="M9.6 24.4 C8.6 26.6 9.6 29 11.4 29.6 C12 27.6 12 25.4 11.6 23.6Z M7.4 12 C5.6 14 5.2 17 5.6 19.4 '
            'C6.6 18 7.2 16 7.8 14Z" fill="#5a3418"/>'
            '<path d="M17.6 14.6 C19.4 12 22.6 12 24 14.6 M28.4 14.4 C30.4 11.8 33.6 12 35.2 14.6" fill="none" stroke="#5a3418" stroke-width="2.2" stroke-linecap="round"/>')
    return _grid(x, y, s, _camel("#b07a44", "#3a2410", "#d8aa74",
                                 ("M16.6 20.4 C16.6 12 25.6 11 26.4 19.8Z", "M27.4 19.8 C28 11.6 37 11.4 37.4 20.4Z"), shag))


def nile_crocodile(x, y, s):
    """A Nile crocodile basking with its jaws agape, seen from the side: a
    long olive-bronze body with dark cross bands and a ridged back, a long
    tail curving up at its end, short bent legs, and rows of teeth."""
    hide, rim = "#7a7a3a", "#1e200c"
    legs = "".join(f'<path d="{d}" fill="none" stroke="{rim}" stroke-width="4.6" stroke-linecap="round" stroke-linejoin="round"/>'
                   f'<path d="{d}" fill="none" stroke="{hide}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'
                   for d in ("M15 30 L13 35 L10.6 37.6", "M19.6 30.6 L19 35.6 L16.6 38",
                             "M28 30.6 L30.4 35.6 L28.4 38", "M32 30 L35.4 34.6 L34 37.6"))
    toes = "".join(f'<path d="M{tx} {ty} l-2.2 0.6 M{tx} {ty} l-1.8 1.6" stroke="{rim}" stroke-width="0.9" stroke-linecap="round"/>'
                   for tx, ty in ((10.8, 37.6), (16.8, 38), (28.6, 38), (34.2, 37.6)))
    ridge = "".join(f'<path d="M{rx} {ry} l1 -1.8 l1 1.8Z" fill="#5a5a28" stroke="{rim}" stroke-width="0.6"/>'
                    for rx, ry in ((16, 22.2), (19, 21.8), (22, 21.8), (25, 22), (28, 22.4), (31, 23), (34, 23.4),
                                   (37, 23.2), (40, 22), (42.6, 19.8)))
    bands = "".join(f'<path d="M{bx} 23 C{bx - 0.6} 26 {bx - 0.4} 28.6 {bx + 0.4} 30.6" fill="none" stroke="#4a4a20" stroke-width="1.2"/>'
                    for bx in (18, 22, 26, 30, 34))
    body = (legs + toes + ridge +
            f'<path d="M11 24 C15 21.6 24 21.6 30 22.8 C34 23.6 37.6 24.4 40.4 23 C43.4 21.4 45.4 18 46 14 C47.6 18 47.4 23 44.4 26.4 '
            f'C41 30 36 30.4 31 30.6 C25 31.6 17 31.6 12.6 29.8Z" fill="{hide}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M14 29.4 C20 31 28 31 35 29.6" fill="none" stroke="#c8c088" stroke-width="1.4" stroke-linecap="round"/>'
            '<path d="M37.4 25 C37 27 37.2 28.6 37.8 30 M41.4 23.6 C41.2 25.4 41.4 27 42 28.2" fill="none" stroke="#4a4a20" stroke-width="1.2"/>'
            + bands +
            '<path d="M12.6 24.6 C10 23.4 6 23.6 1.6 26.2 C1.2 27.2 1.6 28.2 2.4 28.4 L10.4 29.6 C12 29.8 13.4 29 14 27.6Z" '
            f'fill="#8a8a46" stroke="{rim}" stroke-width="1"/>'
            '<path d="M13.4 24.6 C10.6 22.4 6 19.6 1.6 18.6 C1 19.4 1.2 20.6 2 21 L9.6 25.4 Z" fill="#8a8a46" stroke="#1e200c" stroke-width="1"/>'
            '<path d="M2.4 21.2 L9.6 25.4 L2.6 26.4Z" fill="#e8a8a0"/>'
            + "".join(f'<path d="M{tx} {ty} l0.6 1.3 l0.7 -1Z" fill="#f4f0e0"/>' for tx, ty in ((3, 19.6), (4.8, 20.6), (6.6, 21.6), (8.2, 22.6))) +
            "".join(f'<path d="M{tx} {ty} l0.6 -1.3 l0.7 1Z" fill="#f4f0e0"/>' for tx, ty in ((3, 26.6), (4.8, 26.4), (6.6, 26.2), (8.4, 26))) +
            '<path d="M10.6 21.6 C11.2 19.8 13.2 19.8 13.8 21.8Z" fill="#8a8a46" stroke="#1e200c" stroke-width="0.8"/>'
            '<circle cx="12.2" cy="21.6" r="0.7" fill="#d8c040"/><path d="M12.2 21.1 V22.1" stroke="#111" stroke-width="0.4"/>'
            '<circle cx="2" cy="19.4" r="0.5" fill="#1e200c"/>')
    # A long, low animal: stretched upwards so that it fills its square as the others do.
    return _grid(x, y, s, f'<g transform="translate(0 -6.8) scale(1 1.24)">{body}</g>')


def sea_turtle(x, y, s):
    """A loggerhead sea turtle swimming, seen from the side and a little from
    above: a red-brown, heart-shaped shell of large scutes tapering to the
    tail over the pale yellow edge of the underside, a big blocky head with
    pale-edged plates, and long, swept-back front flippers."""
    rim, shell, dark, seam = "#2a140a", "#a0562e", "#74381a", "#4a200c"
    skin, pale = "#9a5430", "#ecc884"

    def flipper(d, fill, edge):
        return (f'<path d="{d}" fill="{fill}" stroke="{rim}" stroke-width="1"/>'
                f'<path d="{edge}" fill="none" stroke="{pale}" stroke-width="1.1" stroke-linecap="round"/>')

    far = flipper("M15.4 17.4 C18.4 10 25.4 4.6 35.4 2.4 C32 7.4 27 12.4 23 18.4Z", "#7e4020",
                  "M17.8 14.6 C21.4 9.4 26.4 5.8 32 3.8")
    far_hind = flipper("M38.4 16.6 C40.4 13.8 43.4 12.4 46.6 12.6 C45.2 15.4 42.6 17.8 39.8 19.4Z", "#7e4020",
                       "M40.4 15.4 C41.8 14.2 43.2 13.6 44.8 13.4")
    near_hind = flipper("M37.6 30 C40.4 32.4 43.4 34.6 46.6 35.2 C45.6 32.4 43 29.6 40 28Z", skin,
                        "M40 31.6 C41.8 33 43.4 33.8 45 34.2")
    near = flipper("M14.4 26.4 C16 35 23.4 42 34.8 45.8 C31 41 26.4 35.4 21.8 28.4Z", skin,
                   "M16.6 30 C18.8 36 24.4 41.2 31.4 44.4")
    # The shell's outer edge, with a lobe on each side of the neck and a point
    # at the tail; the scutes fill it inside a ring of small marginal scutes.
    edge = ("M13.2 20.4 C12.8 16 16.4 12.4 21 11.6 C26 10.8 32 11.6 37 14.4 C40.6 16.6 43.6 19.8 46.2 23.2 "
            "C43.2 27.4 39.6 31 35 33 C30 35 23.6 35.6 18.6 34.2 C14.8 33 12.8 30 13 27.2 C14 25.6 14.2 22.4 13.2 20.4Z")
    mid, top, bottom = 21.6, 14.4, 31.6
    xs = (17, 21.8, 26.6, 31.4, 36.2, 41.4)
    up = [(bx, mid - 3) for bx in xs[1:-1]]
    down = [(bx, mid + 3.6) for bx in xs[1:-1]]
    vertebrals = ("M{} {} ".format(xs[0], mid)
                  + " ".join(f"L{bx} {by}" for bx, by in up) + f" L{xs[-1]} {mid} "
                  + " ".join(f"L{bx} {by}" for bx, by in reversed(down)) + "Z")
    costals = " ".join(f"M{bx} {by} L{bx + 1.2 * (i - 1.5):.1f} {top + 0.6 * abs(i - 1.5):.1f}" for i, (bx, by) in enumerate(up))
    costals += " " + " ".join(f"M{bx} {by} L{bx + 1.6 * (i - 1.5):.1f} {bottom - 0.8 * abs(i - 1.5):.1f}"
                              for i, (bx, by) in enumerate(down))
    dividers = " ".join(f"M{ux} {uy} L{dx} {dy}" for (ux, uy), (dx, dy) in zip(up, down))
    field = ("M16.2 21 C16.4 17.4 19.6 14.8 23.6 14.2 C28.6 13.6 33.6 14.6 37.4 17.2 C39.6 18.8 41.6 20.8 43 22.8 "
             "C40.6 26.2 37.2 29.2 33 30.8 C28.4 32.4 23 32.6 19.4 31.4 C17 30.4 15.8 28.4 16 26.6 C16.6 25 16.8 22.8 16.2 21Z")
    ring = "".join(f'<path d="M{a} L{b}" stroke="{seam}" stroke-width="0.7"/>' for a, b in (
        ("15.4 14.8", "17.6 16.8"), ("20.6 11.8", "21.6 14.6"), ("27 11.2", "27.4 13.9"), ("33.4 12.6", "32.8 15.2"),
        ("39.4 16.2", "38 18.2"), ("43.8 26.4", "41.6 25.2"), ("39.4 30.6", "37.8 28.6"), ("33.6 33.6", "32.6 31.2"),
        ("27.4 35.2", "27.2 32.4"), ("21 35", "21.6 32.2"), ("15.6 32.2", "17.6 30.2")))
    shine = "".join(f'<path d="M{a} C{b}" fill="none" stroke="#c87e4c" stroke-width="1" stroke-linecap="round"/>' for a, b in (
        ("18.6 20.2", "19.4 19.4 20.2 19 21 18.8"), ("23 19", "23.8 18.6 24.8 18.4 25.6 18.4"),
        ("27.8 18.4", "28.8 18.2 29.8 18.2 30.6 18.4"), ("32.6 18.6", "33.6 18.6 34.4 18.8 35.2 19.2"),
        ("20 16.6", "21 15.8 22 15.4 23 15.2"), ("25.6 15", "26.6 14.8 27.6 14.8 28.6 15")))
    plates = "".join(f'<path d="{d}" fill="none" stroke="{pale}" stroke-width="0.7"/>' for d in (
        "M4.4 19.6 C6 18.4 8.6 18 10.8 18.6", "M7.4 18.3 L8 21.2 L11 21.6", "M8 21.2 L5.4 22.6",
        "M11 21.6 L13 20.4", "M9.6 24 L12.6 23.4"))
    body = (far + far_hind + near_hind +
            f'<path d="M43.6 25.4 L47.4 26.6 L43.4 27.8Z" fill="{skin}" stroke="{rim}" stroke-width="0.8"/>'
            '<path d="M13.6 27 C15.6 33 21.6 36.8 28.6 36.6 C35.6 36.4 41.6 32 45.4 25.6 C41.6 30.6 36 34 29 34.6 '
            f'C22 35 16 32.2 13.6 27Z" fill="{pale}" stroke="{rim}" stroke-width="0.8"/>'
            f'<path d="{edge}" fill="{shell}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="{field}" fill="#b0643a"/>'
            '<path d="M16 26.6 C16.8 30 21 32.4 26.6 32.4 C33 32.4 38.6 29 43 22.8 C38.4 26.6 32.6 28.8 26.4 28.6 '
            f'C21.6 28.4 18.2 27.8 16 26.6Z" fill="{dark}" opacity="0.5"/>'
            + ring +
            f'<path d="{vertebrals} {costals} {dividers}" fill="none" stroke="{seam}" stroke-width="0.9" stroke-linejoin="round"/>'
            f'<path d="{field}" fill="none" stroke="{seam}" stroke-width="0.8"/>'
            + shine +
            f'<path d="M15 20.6 C14 22 14 25.6 15 27.2 L12 27.8 L11.6 20.6Z" fill="{skin}" stroke="{rim}" stroke-width="0.9"/>'
            '<g transform="translate(13 24) scale(1.14) translate(-13 -24)">'
            '<path d="M12.8 19.4 C10.4 17.2 5.6 16.8 3 18.6 C1.2 20 0.8 23.4 1.6 26 C2.4 28.6 5 30 8.4 29.6 '
            f'C11.2 29.2 13.4 27.6 13.8 25 C14.2 23 13.8 20.6 12.8 19.4Z" fill="{skin}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M1.8 25.4 C3.6 26.6 7 26.8 9.4 26.2 C11 25.8 12.6 26.2 13.6 25.2 C13.2 27.8 11 29.2 8.4 29.6 '
            f'C5 30 2.6 28.4 1.8 25.4Z" fill="{pale}"/>'
            f'<path d="M1.8 25.2 C3.8 26.2 7 26.4 9.6 25.8" fill="none" stroke="{rim}" stroke-width="0.8"/>'
            + plates +
            f'<path d="M2.4 19.6 C1.4 21 1 22.8 1.4 24.4 C2.2 23.6 2.6 22.4 3.6 21.8Z" fill="{dark}"/>'
            f'<ellipse cx="6.6" cy="21.8" rx="1.5" ry="1.3" fill="#f4e4b8" stroke="{rim}" stroke-width="0.5"/>'
            '<circle cx="6.4" cy="21.8" r="0.8" fill="#111"/></g>'
            + near)
    return _grid(x, y, s, f'<g transform="rotate(-6 24 24)">{body}</g>')


def hydrangea(x, y, s):
    """A garden hydrangea: one big round ball of many small four-petalled
    blue and violet flowers over broad, toothed green leaves."""
    rnd = random.Random(11)
    florets = []
    for i in range(70):
        a = rnd.uniform(0, 2 * math.pi)
        r = 15 * math.sqrt(rnd.uniform(0, 1))
        fx, fy = 24 + r * math.cos(a), 19 + r * math.sin(a) * 0.9
        colour = rnd.choice(("#6a8ae0", "#7a7ad8", "#8a9aec", "#9a80d8", "#5a7ad0"))
        turn = rnd.uniform(0, 90)
        florets.append((fy, f'<g transform="translate({fx:.2f} {fy:.2f}) rotate({turn:.0f})">'
                            f'<path d="M0 0 L-1.6 -1.6 L0 -2.6 L1.6 -1.6Z M0 0 L-1.6 1.6 L0 2.6 L1.6 1.6Z M0 0 L-1.6 -1.6 L-2.6 0 L-1.6 1.6Z M0 0 L1.6 -1.6 L2.6 0 L1.6 1.6Z" '
                            f'fill="{colour}" stroke="#2a3a78" stroke-width="0.35"/>'
                            f'<circle r="0.45" fill="#f0f0ff"/></g>'))
    leaf = ('<path d="M0 0 C4 -4 12 -4 16 0 C12 4 4 4 0 0Z" fill="#3f8a3a" stroke="#1a3a14" stroke-width="0.8"/>'
            '<path d="M1 0 H15" stroke="#1a3a14" stroke-width="0.6"/>')
    body = (f'<g transform="translate(22 36) rotate(200)">{leaf}</g>'
            f'<g transform="translate(26 36) rotate(-20)">{leaf}</g>'
            f'<g transform="translate(24 37) rotate(100) scale(0.8)">{leaf}</g>'
            '<path d="M24 34 V46" stroke="#3a6a2a" stroke-width="1.6"/>'
            '<ellipse cx="24" cy="19" rx="17" ry="15.6" fill="#4a62b0" stroke="#1a2a60" stroke-width="1"/>'
            + "".join(f for _, f in sorted(florets)))
    return _grid(x, y, s, body)


def edelweiss(x, y, s):
    """An Alpine edelweiss: a star of thick, felted white bracts round a
    cluster of small yellowish flower heads, on a short woolly stem with
    narrow grey-green leaves, growing from a crack in the rock."""
    bracts = "".join(f'<path d="M0 -4 C3 -7 3.2 -{10 + i % 3 * 2} 0 -{14 + i % 3 * 2.4:.1f} C-3.2 -{10 + i % 3 * 2} -3 -7 0 -4Z" '
                     f'fill="#e6e8dc" stroke="#7a8070" stroke-width="0.8" transform="rotate({i * 360 / 9 + 10:.1f})"/>'
                     f'<path d="M0 -5 V-{11 + i % 3 * 2}" stroke="#c8ccbc" stroke-width="0.6" transform="rotate({i * 360 / 9 + 10:.1f})"/>'
                     for i in range(9))
    heads = "".join(f'<circle cx="{hx}" cy="{hy}" r="2.3" fill="#e0d890" stroke="#8a7a30" stroke-width="0.6"/>'
                    f'<circle cx="{hx}" cy="{hy}" r="0.9" fill="#b8a840"/>'
                    for hx, hy in ((0, 0), (-3.4, -1.6), (3.4, -1.6), (-2, 2.8), (2, 2.8), (0, -3.6)))
    body = ('<path d="M2 46 L8 34 L16 38 L22 33 L30 37 L38 32 L46 40 L46 46Z" fill="#9a968c" stroke="#3a3834" stroke-width="1"/>'
            '<path d="M22 46 L24 40 L26 46" fill="#5a5650"/>'
            '<path d="M24 40 C23 34 24 28 24 22" stroke="#b8c0a8" stroke-width="2.2" fill="none"/>'
            '<path d="M24 34 C19 33 15 34 12 36 C16 37 20 36.4 24 35Z M24 31 C29 29.6 33 30.6 36 32.6 C32 33.6 28 33 24 32Z" '
            'fill="#b8c4a8" stroke="#5a6a4a" stroke-width="0.7"/>'
            f'<g transform="translate(24 17)">{bracts}'
            '<circle r="6.4" fill="#eceee4" stroke="#9a9e8e" stroke-width="0.6"/>'
            f'{heads}</g>')
    return _grid(x, y, s, body)


# --- farm animals, in the side view of the other animals ---------------------------

def _tail(d, colour, tuft=None, width=1.8):
    svg = (f'<path d="{d}" fill="none" stroke="#2a1e12" stroke-width="{width + 1.2}" stroke-linecap="round"/>'
           f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>')
    if tuft:
        end = d.split()[-2:]
        svg += f'<ellipse cx="{end[0]}" cy="{end[1]}" rx="1.6" ry="2.4" fill="{tuft}" stroke="#2a1e12" stroke-width="0.7"/>'
    return svg


def dairy_cow(x, y, s):
    """A black-and-white dairy cow standing: a long boxy body with black
    patches, a pink udder, short curved horns and a pink muzzle."""
    k = "#1e1e22"
    body = (_tail("M40 21 C43 24 43 30 42 36", "#f4f2ee", tuft=k)
            + _legs("#f4f2ee", "#2a2a2e", (12, 17, 31, 36), top=29, bottom=44, width=3.8, hoof="#3a3030", hind_from=28) +
            '<path d="M11 19 C13 15 34 14 39 17 C42 20 42 29 39 32 C30 34 18 34 12 31 C10 27 10 22 11 19Z" fill="#f4f2ee" stroke="#2a2a2e" stroke-width="1"/>'
            f'<path d="M18 15.4 C22 15 26 16 26 20 C26 24 21 25 18 23 C16 21 16 17 18 15.4Z" fill="{k}"/>'
            f'<path d="M31 15.2 C35 15 39 16 40 19 C40 23 36 26 32 24 C29 22 29 17 31 15.2Z" fill="{k}"/>'
            f'<path d="M14 27 C17 26 20 28 19 31 L14 31Z M28 28 C31 27 34 29 33 32 L27 32Z" fill="{k}"/>'
            '<path d="M30 32 C30 35 34 36 36 33Z" fill="#f0a8b0" stroke="#8a4a50" stroke-width="0.7"/>'
            '<path d="M13 15 C9 13 5 14 3 18 L2 24 C2 27 5 28 8 27 L12 24 C14 21 14 17 13 15Z" fill="#f4f2ee" stroke="#2a2a2e" stroke-width="1"/>'
            f'<path d="M9 14 C12 14 13 17 12.6 20 C10.6 19 9 17 9 14Z" fill="{k}"/>'
            '<path d="M1.6 22 C1.6 26 3 28 6 28 C8 28 9 26 8.6 23.6 C7 22.4 4 21.6 1.6 22Z" fill="#f2b8b8" stroke="#8a4a50" stroke-width="0.8"/>'
            '<circle cx="3.4" cy="24.6" r="0.6" fill="#5a2a30"/><circle cx="6" cy="25" r="0.6" fill="#5a2a30"/>'
            '<circle cx="6.6" cy="18" r="0.9" fill="#111"/>'
            '<path d="M10 14.6 C10 12 11.6 10.6 13 11 M12.4 15.6 C14 13.6 16 13.6 16.6 15" fill="none" stroke="#e8dcc0" stroke-width="1.6" stroke-linecap="round"/>'
            '<path d="M12.6 16.4 L16 15.6 L14 18.4Z" fill="#f4f2ee" stroke="#2a2a2e" stroke-width="0.7"/>')
    return _grid(x, y, s, body)


def domestic_pig(x, y, s):
    """A pink domestic pig standing: a round barrel body, a flat snout with
    nostrils, floppy ears, short legs and a curly tail."""
    pink, rim = "#f4b4b8", "#7a3a44"
    body = ('<path d="M40 22 C44 20 45 24 42 25 C40 26 41 28 44 27" fill="none" stroke="#7a3a44" stroke-width="1.6" stroke-linecap="round"/>'
            + _legs(pink, rim, (13, 18, 31, 36), top=32, bottom=43, width=4, hoof="#8a5a5a", hind_from=28) +
            f'<path d="M9 24 C9 16 18 13 28 13 C37 13 42 18 42 25 C42 32 36 35 28 35 H18 C12 35 9 31 9 24Z" fill="{pink}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M14 31 C20 34 30 34 38 31" fill="none" stroke="#e8959c" stroke-width="1.6"/>'
            f'<path d="M11 16 C7 16 4 19 3.6 22 C3.4 26 6 29 10 29 C13 29 15 26 15 22 C15 19 14 17 11 16Z" fill="{pink}" stroke="{rim}" stroke-width="1"/>'
            f'<ellipse cx="3" cy="23.6" rx="2" ry="3" fill="#f8c8cc" stroke="{rim}" stroke-width="0.9"/>'
            '<ellipse cx="2.6" cy="22.6" rx="0.45" ry="0.8" fill="#7a3a44"/><ellipse cx="2.8" cy="24.8" rx="0.45" ry="0.8" fill="#7a3a44"/>'
            '<circle cx="8" cy="20.6" r="0.9" fill="#111"/>'
            f'<path d="M10 16.4 C9 13 11 11 14 11.6 C15 14 14 17 12 19Z" fill="#eca0a6" stroke="{rim}" stroke-width="0.9"/>'
            '<path d="M16 16 C20 14.6 26 14.4 31 15" fill="none" stroke="#fcd8da" stroke-width="1.3" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def woolly_sheep(x, y, s):
    """A woolly sheep standing: a cloud-like body of curly white wool, a
    dark face with drooping ears, and thin dark legs."""
    wool = "".join(f'<circle cx="{wx}" cy="{wy}" r="{wr}" fill="#f6f4ec" stroke="#6a6458" stroke-width="0.9"/>'
                   for wx, wy, wr in ((14, 20, 5), (20, 16, 5.4), (27, 15.4, 5.4), (34, 17, 5), (39, 22, 4.6), (38, 28, 4.6),
                                      (32, 31, 5), (25, 31.6, 5), (18, 30.6, 5), (13, 26, 4.6)))
    body = (_legs("#2e2a28", "#141210", (15, 19, 30, 34), top=31, bottom=44, width=2.8, hoof="#141210", hind_from=28)
            + wool +
            '<path d="M14 20 C18 16 34 15 38 22 C38 28 32 30 25 30 C18 30 13 27 14 20Z" fill="#f6f4ec"/>'
            + "".join(f'<path d="M{cx - 1.6} {cy} q1.6 -2 3.2 0" fill="none" stroke="#c8c2b4" stroke-width="0.8"/>'
                      for cx, cy in ((19, 21), (25, 19), (31, 21), (22, 26), (29, 26), (35, 25)))
            + '<path d="M11 14 C7 13 3.6 16 3.6 20 C3.6 24 6 26 8.6 26 C11 26 13 23 13 20 C13 17 12.6 15 11 14Z" fill="#3a3430" stroke="#141210" stroke-width="1"/>'
            '<path d="M11 16 C14 16 16 18 16 20 C14 20 12 19 11 18Z" fill="#3a3430" stroke="#141210" stroke-width="0.8"/>'
            '<circle cx="7.6" cy="18.6" r="1" fill="#f0e0a0"/><circle cx="7.6" cy="18.6" r="0.5" fill="#111"/>'
            + "".join(f'<circle cx="{wx}" cy="{wy}" r="2.4" fill="#f6f4ec" stroke="#6a6458" stroke-width="0.8"/>'
                      for wx, wy in ((8.6, 12.6), (12, 12)))
            + '<path d="M4.6 23.6 Q6 24.6 7.6 24" fill="none" stroke="#8a8078" stroke-width="0.7"/>')
    return _grid(x, y, s, body)


def domestic_goat(x, y, s):
    """A domestic goat standing: a brown and white coat, a short upright
    tail, a beard, and short horns curving back."""
    coat, rim = "#a8703e", "#3a2410"
    body = ('<path d="M39 19 L42 14 L41 20Z" fill="#f4ecdc" stroke="#3a2410" stroke-width="0.8"/>'
            + _legs("#f4ecdc", rim, (13, 17.4, 31, 35.4), top=29, bottom=44, width=3.2, hoof="#2a1a0a", hind_from=28) +
            f'<path d="M11 21 C13 16 33 15 39 18 C42 21 42 28 39 31 C30 33 18 33 13 30 C11 27 10 24 11 21Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M13 29 C18 31 24 31 28 30 C26 27 22 27 18 27 C15 27 13.6 28 13 29Z" fill="#f4ecdc"/>'
            f'<path d="M12 13 C9 12 5 14 3.6 18 L3 21 C3 23 5 24 7 23.6 L11 21 C13 19 14 15 12 13Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M3.4 19 C3 21 3.6 23 5 23.6 C6 22 6 20 5.6 18.4Z" fill="#f4ecdc"/>'
            '<path d="M6 23.4 L6.6 28 L8.6 23Z" fill="#6a4a2a" stroke="#3a2410" stroke-width="0.7"/>'
            '<circle cx="7" cy="16.4" r="1" fill="#e0c040"/><rect x="6.4" y="16" width="1.2" height="0.7" fill="#111"/>'
            '<path d="M11 14 C11 13 13 12.4 14.6 14 L12 16Z" fill="#8a5a2e" stroke="#3a2410" stroke-width="0.7"/>'
            '<path d="M9 12.6 C10 9 13 7 16 8" fill="none" stroke="#2a1a0a" stroke-width="2.4" stroke-linecap="round"/>'
            '<path d="M9 12.6 C10 9 13 7 16 8" fill="none" stroke="#a8987a" stroke-width="1.3" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def domestic_horse(x, y, s):
    """A bay horse standing: a rounded barrel on slender jointed legs, a
    high, arched neck with a black mane, a long head carried forward and
    down, and a flowing black tail."""
    coat, rim = "#9a5a2a", "#2a1608"
    body = ('<path d="M40.6 18 C45.6 20 46.4 28 44.4 36.4 C43.6 38.4 41.4 37.6 41.4 35.4 C42.4 30 41.4 24 39.4 21Z" fill="#1e140c" stroke="#0a0604" stroke-width="0.8"/>'
            + _jointed_legs(coat, rim, (14.4, 18.8, 32, 36.4), top=27, bottom=44, width=3.4, hoof="#1e140c", hind_from=28) +
            f'<path d="M13 20 C15 15.6 24 15 32 15.6 C38 15.6 42 18 42.6 22 C43 27 40 30.6 36 30.6 C28 31.4 20 31.4 15 30 '
            f'C12.4 28 12 23.6 13 20Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M23.6 16.6 C21 10.4 16 5.6 11.4 4.8 L7.4 9.6 C10 12.6 11.4 18 13 24 Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M12.4 4.4 C9.4 2.6 7 3.6 5.6 6.2 L2.2 12.6 C1.6 14.4 2.8 15.8 4.4 15.4 L6.4 14.6 C7.6 12.6 8.6 11.2 10 10.2 '
            f'L12.8 7.6Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M2.2 12.6 C1.6 14.4 2.8 15.8 4.4 15.4 L5.4 15 C4.8 13.6 4.2 12.6 3.2 11.4Z" fill="#3a2010"/>'
            '<path d="M11.6 4.4 C16 5.4 20.4 10 23.8 16.2 C21.8 15.6 20 13.4 18.6 11.8 C16.6 9.6 14 7.6 11 6.8Z" fill="#1e140c"/>'
            '<path d="M10 4.6 C10.6 3.4 11.6 1.2 12.6 0.8 C12.8 2.4 12.4 3.6 11.6 4.8Z" fill="#9a5a2a" stroke="#2a1608" stroke-width="0.7"/>'
            '<circle cx="7.4" cy="7" r="0.9" fill="#111"/>'
            '<ellipse cx="2.8" cy="12.8" rx="0.6" ry="0.5" fill="#0a0604"/>'
            '<path d="M17 18 C23 16.6 31 16.6 37 17.8" fill="none" stroke="#c07a40" stroke-width="1.3" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def donkey(x, y, s):
    """A grey donkey standing: a sturdy body, a big head with very long
    ears, a pale muzzle and belly, a short upright mane and a tufted
    tail."""
    coat, rim = "#9a928a", "#2a2622"
    body = (_tail("M40 20 C43 23 43 29 42 34", coat, tuft="#2a2622")
            + _legs(coat, rim, (13, 17.4, 31, 35.4), top=28, bottom=44, width=3.6, hoof="#2a2622", hind_from=28) +
            f'<path d="M11 20 C13 15 33 14 39 17 C42 20 42 27 39 30 C30 32 18 32 13 29 C11 26 10 23 11 20Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M14 28 C20 30.6 30 30.6 37 28.6" fill="none" stroke="#d8d2ca" stroke-width="2"/>'
            f'<path d="M13 22 C11 17 10 14 9 12 L4 13 L1.6 20 C1 23 3 24.6 6 24 L9 23 C10 25 11 26 13 27Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M1.6 19.6 C1.2 22.4 2.6 24.4 5.6 24 C6.4 22 5.6 20 4 19Z" fill="#e8e2da"/>'
            '<path d="M9 12 C11 14 12.6 17 13.4 20" fill="none" stroke="#3a3430" stroke-width="1.8"/>'
            f'<path d="M7.6 13 C7 8 8 3 10 1.6 C11 4 10.4 9 9.4 13Z M9 13 C10 9 12.6 5 14.6 4.6 C14.6 7 12.6 11 10.4 13.6Z" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>'
            '<path d="M8.6 11 C8.6 8 9.2 5 10 3.6" fill="none" stroke="#5a524a" stroke-width="0.8"/>'
            '<circle cx="5.6" cy="16.4" r="0.9" fill="#111"/>'
            '<path d="M14 16 C12 12 11 12 10 11" fill="none" stroke="#3a3430" stroke-width="1.4"/>')
    return _grid(x, y, s, body)


def house_cat(x, y, s):
    """A ginger house cat sitting in profile, facing left like the other
    animals: a striped orange coat, white chest, chin and paws, a green
    eye, and its tail curled round its feet."""
    coat, rim = "#e8963a", "#4a2a0a"
    stripes = "".join(f'<path d="{d}" fill="none" stroke="#b8621a" stroke-width="1.3" stroke-linecap="round"/>'
                      for d in ("M24 22.6 q2 3 1 6", "M28.4 24.4 q2 3 0.6 6", "M29 35.4 q3 -1 5 1", "M28.4 39 q3 -1 5.4 0.6",
                                "M17 12 l1.2 2.4", "M20 11.6 l0.6 2.6"))
    body = (f'<path d="M30 44 C38 44.6 44.6 42 44.4 37 C44.2 34 42 33 41 35 C41.8 38 39 40.6 32 41Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M16 44 C14 38 15 30 18 25 C20 21 24 19.6 28 21 C33 23 36 30 36 36 C36 40 35 43 33 44Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M26 34 C30 31 35.4 33 35.8 38 C35.8 42 33 44 28 44 C26 42 25 38 26 34Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M16.6 43.6 C15 38 15.6 31 18.4 26 C19.8 30 19.8 37 21.2 43.6Z" fill="#fbf4e8"/>'
            + stripes +
            f'<path d="M14.6 44 C14.6 42 16.4 41 18.2 41 C20 41 21 42.4 21 44Z M20.6 44 C20.6 42.4 22 41.6 23.6 41.6 C25 41.6 26 42.6 26 44Z" '
            f'fill="#fbf4e8" stroke="{rim}" stroke-width="0.9"/>'
            f'<path d="M19.4 11.4 L22.6 5.2 L23.6 12.6Z" fill="{shade(coat, 0.85)}" stroke="{rim}" stroke-width="1" stroke-linejoin="round"/>'
            f'<path d="M20.4 10.8 C16.4 9.8 12.4 11.4 10.6 14 L8.8 17 C8.4 18 9 18.8 10 19 L12.2 19.6 C14.2 21.6 18.2 22.6 21.2 21 '
            f'C24.4 19.4 25 14.6 22.6 12Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M15.4 11.2 L16.4 4.6 L20.8 10.6Z" fill="{coat}" stroke="{rim}" stroke-width="1" stroke-linejoin="round"/>'
            '<path d="M16.4 10.4 L16.8 6.8 L19.2 10.2Z" fill="#f0a0a0"/>'
            '<path d="M9 17.8 C9.8 19.8 12.2 20.4 14.2 19.6 C13.2 18.4 11.2 18 9 17.8Z" fill="#fbf4e8"/>'
            '<path d="M12.6 14.6 C13.4 13.4 15.4 13.4 16.2 14.6 C15.4 15.8 13.4 15.8 12.6 14.6Z" fill="#7ac040" stroke="#2a3a10" stroke-width="0.5"/>'
            '<ellipse cx="14.4" cy="14.6" rx="0.4" ry="1" fill="#111"/>'
            '<path d="M8.8 16.4 C9.4 16 10.2 16.2 10.2 17 C9.6 17.4 9 17.2 8.8 16.4Z" fill="#d86a7a"/>'
            '<path d="M10.4 18.4 C11 19 11.8 19 12.2 18.6" fill="none" stroke="#4a2a0a" stroke-width="0.6"/>')
    return _grid(x, y, s, body)


def house_dog(x, y, s):
    """A friendly dog standing: a short brown-and-white coat, floppy ears,
    a dark nose, a raised tail and a red collar."""
    coat, rim = "#b87a44", "#3a2210"
    body = (_tail("M39 21 C42 18 43 14 42 10", coat, width=2.2)
            + _legs("#f4ecdc", rim, (13, 17.6, 31, 35.6), top=29, bottom=43.6, width=3.6, hind_from=28) +
            f'<path d="M11 21 C13 17 33 16 39 19 C42 22 42 28 39 31 C30 33 18 33 13 30 C11 27 10 24 11 21Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M13 29 C18 32 26 32 30 31 C28 28 22 28 18 27 C15 27 13.4 28 13 29Z" fill="#f4ecdc"/>'
            '<path d="M26 18 C30 17 34 18 36 20 C34 23 30 23 27 22Z" fill="#6a4020"/>'
            f'<path d="M14 11 C10 9 5 11 4 15 L2 18 C1.6 20.6 3.6 22 6 21.6 L9 21.4 C11 24 13 25 15 24 C16 20 16 14 14 11Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M2.4 18 C2 20 3 21.6 5.6 21.6 L9 21.4 C8 19.6 6 18.6 4 18Z" fill="#f4ecdc"/>'
            '<ellipse cx="2.6" cy="17.4" rx="1.5" ry="1.2" fill="#1a1410"/>'
            '<circle cx="8" cy="14.6" r="1.1" fill="#1a1410"/><circle cx="8.3" cy="14.3" r="0.35" fill="#fff"/>'
            f'<path d="M12 11 C15 10 17 12 17 16 C17 19 15.6 21 14 21 C12.6 19 12 15 12 11Z" fill="#6a4020" stroke="{rim}" stroke-width="0.9"/>'
            '<path d="M13.6 22 C15 23.6 15.6 25 15.4 26.6" fill="none" stroke="#c0302a" stroke-width="2.2"/>'
            '<circle cx="15.2" cy="27" r="1" fill="#e8c040" stroke="#6a4a08" stroke-width="0.5"/>')
    return _grid(x, y, s, body)


def house_rabbit(x, y, s):
    """A domestic rabbit sitting in side view: a round grey-brown body, a
    white fluffy tail, strong hind legs and long upright ears lined with
    pink."""
    coat, rim = "#b8a898", "#3a3028"
    body = ('<circle cx="41" cy="33" r="3.6" fill="#fbf8f2" stroke="#3a3028" stroke-width="0.9"/>'
            f'<path d="M16 30 C16 22 24 18 32 20 C40 22 43 29 41 36 C40 41 34 43 26 43 H18 C15 43 14 40 16 37Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M26 43 C26 38 30 35 35 36 C39 37 40 41 38 43Z" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>'
            f'<path d="M24 43 H38" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M16 43 L15 36 H19 L19.6 43Z" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>'
            f'<path d="M12 15 C7 15 4 19 4 23 C4 27 7 29 11 29 C16 29 19 26 19 21 C19 17 16 15 12 15Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M12 16 C10 10 10 4 12 1.6 C15 3 16 10 15 16Z" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>'
            '<path d="M12.6 14.6 C11.6 10 11.6 6 12.6 3.6 C14 6 14.6 10 14 14.6Z" fill="#f0b0b4"/>'
            f'<path d="M15 16 C16 10 19 5 21.6 4 C23 6 20 12 17.6 17Z" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>'
            '<circle cx="8.6" cy="20.6" r="1.2" fill="#1a1410"/><circle cx="8.9" cy="20.3" r="0.4" fill="#fff"/>'
            '<path d="M4.2 23.6 L5.6 24.2 L4.6 25.2Z" fill="#d87a80"/>'
            '<path d="M5 24.6 L0.6 23.6 M5 25 L0.8 26.4" stroke="#3a3028" stroke-width="0.4"/>'
            '<path d="M20 24 C24 21.6 30 21 34 22.6" fill="none" stroke="#d8ccc0" stroke-width="1.3" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def hen(x, y, s):
    """A brown hen standing: a plump russet body with darker wing and tail
    feathers, a red comb and wattle, a short yellow beak and yellow legs."""
    body = ('<path d="M20 36 V43 M20 43 L16.6 44.6 M20 43 L20.6 45.6 M20 43 L23 44.6 '
            'M27 36 V43 M27 43 L23.6 44.6 M27 43 L27.6 45.6 M27 43 L30 44.6" fill="none" stroke="#d8a020" stroke-width="1.5" stroke-linecap="round"/>'
            '<path d="M34 24 C36 16 40 12 44 11 C44 15 43 18 42 20 C44 19 46 19 46 21 C44 25 40 28 36 30Z" fill="#5a2a14" stroke="#2a1006" stroke-width="1"/>'
            '<path d="M37 22 C39 17 41 15 43 14 M38 25 C41 22 43 21 45 21" fill="none" stroke="#8a4a24" stroke-width="0.9"/>'
            '<path d="M12 18 C10 26 13 34 20 37 C28 40 36 36 38 28 C39 22 35 20 30 21 C24 22 18 22 16 16Z" fill="#b8622e" stroke="#3a1a08" stroke-width="1"/>'
            '<path d="M19 27 C24 24 32 24 35 28 C33 33 26 34 21 32Z" fill="#8a4420" stroke="#3a1a08" stroke-width="0.9"/>'
            '<path d="M22 29 C26 28 30 28 33 29.6 M23 31 C26 30.4 29 30.6 31 31.6" fill="none" stroke="#5a2a14" stroke-width="0.7"/>'
            '<path d="M12 18 C10 12 12 8 16 8 C19 8 20 11 19 15 C18 18 16 20 14 20Z" fill="#c8703a" stroke="#3a1a08" stroke-width="1"/>'
            '<path d="M12 8.6 C12 6 13.6 5 14.6 6.4 C15 4.4 17 4.4 17.4 6.4 C18.4 5.4 19.6 6.6 18.6 8.6Z" fill="#e02a2a" stroke="#6a0a0a" stroke-width="0.7"/>'
            '<path d="M11 12 L7.6 13.2 L11 14.4Z" fill="#e8b020" stroke="#6a4a08" stroke-width="0.6"/>'
            '<path d="M11.6 14.6 C11 17 12 18.6 13.4 18 C13.6 16.6 13 15.4 11.6 14.6Z" fill="#e02a2a" stroke="#6a0a0a" stroke-width="0.5"/>'
            '<circle cx="14" cy="11.4" r="0.9" fill="#111"/>')
    return _grid(x, y, s, body)


def white_goose(x, y, s):
    """A white farm goose standing: a heavy white body with grey-edged
    wing feathers, a long upright neck, an orange bill and orange feet."""
    body = ('<path d="M22 36 V43 M22 43 L18.6 44.6 H25 Z M29 36 V43 M29 43 L25.6 44.6 H32Z" fill="#f0902a" stroke="#f0902a" stroke-width="1.6" stroke-linejoin="round"/>'
            '<path d="M14 14 C12 20 12 26 16 30 C20 36 30 38 38 34 C42 32 45 28 46 24 C40 25 34 24 30 22 C24 20 20 20 18 16Z" fill="#fafaf6" stroke="#3a3a3a" stroke-width="1"/>'
            '<path d="M22 27 C28 24 36 24 42 27 C38 31 30 33 24 31Z" fill="#e8e8e4" stroke="#8a8a8a" stroke-width="0.8"/>'
            '<path d="M26 29 C30 28 35 28 39 28.6 M28 31 C31 30.6 34 30.6 36 31" fill="none" stroke="#a8a8a8" stroke-width="0.7"/>'
            '<path d="M14 14 C14 9 13 6 11 4 C9 2 5 3 4.6 6 C4.4 8 6 9 8 9.4 C9 12 9.6 15 10 18 Z" fill="#fafaf6" stroke="#3a3a3a" stroke-width="1"/>'
            '<path d="M4.6 5.4 L0.6 7.4 C1 8.6 3 9 5 8.4Z" fill="#f0902a" stroke="#8a4a0a" stroke-width="0.7"/>'
            '<circle cx="7.4" cy="5.4" r="0.8" fill="#111"/>')
    return _grid(x, y, s, body)


# --- big animals of the savanna and the jungle, in the same side view --------------

def bengal_tiger(x, y, s):
    """A Bengal tiger walking: an orange coat with black stripes, white
    belly and face markings, and a long striped tail."""
    coat, rim = "#f08a2a", "#3a1a06"
    stripes = "".join(f'<path d="M{a} {b} C{a + 1} {b + 3} {a - 1} {b + 6} {a + 0.6} {b + 9}" fill="none" stroke="#1a0e06" stroke-width="1.5" stroke-linecap="round"/>'
                      for a, b in ((17, 18), (21, 17), (25, 17), (29, 17.4), (33, 18.4), (37, 20)))
    body = (_tail("M40 22 C45 22 46 28 44 33", coat, width=2.2)
            + '<path d="M43.6 27 L46 27.6 M43.6 30.4 L45.6 31.4" stroke="#1a0e06" stroke-width="1.2"/>'
            + _legs(coat, rim, (12, 17, 31, 36), top=30, bottom=43, width=4.4, hind_from=28) +
            '<path d="M13 36 H16 M17.6 38 H21 M32 37 H35 M36.6 38 H40" stroke="#1a0e06" stroke-width="1.1"/>'
            f'<path d="M11 22 C13 17 30 16 38 18 C42 20 42 29 38 32 C30 34 18 34 13 31Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M15 31 C22 33.6 30 33.6 37 31" fill="none" stroke="#fbf0dc" stroke-width="2.2"/>'
            + stripes +
            f'<path d="M12 12 C6 11 2 15 2.4 20 C2.6 24 6 26 10 25.6 C14 25 15 21 15 17 C15 14 14 12.4 12 12Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M2.4 20 C3 23.4 6 25.4 9 25 C9.6 22.6 7 21 4.6 20.4Z" fill="#fbf0dc"/>'
            '<path d="M6 13.6 C8 14 9 13 9 12 M11 15 L13.6 14 M11.6 18 L14.6 18 M10.4 21 L13 22.4" fill="none" stroke="#1a0e06" stroke-width="1.1" stroke-linecap="round"/>'
            '<path d="M2.6 18.4 C3.4 17.6 4.6 17.8 4.6 18.8 C4 19.6 3 19.4 2.6 18.4Z" fill="#3a1a10"/>'
            '<circle cx="6.6" cy="16" r="1" fill="#e8c040"/><circle cx="6.6" cy="16" r="0.45" fill="#111"/>'
            f'<path d="M8.6 11.6 C8.6 9.4 11 8.8 11.8 11 M12.6 12.6 C13.6 10.6 15.8 11.4 15 13.4" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>')
    return _grid(x, y, s, body)


def leopard(x, y, s):
    """A leopard walking: a slender, long-legged pale golden cat with small
    close black rosettes, a small head and a long tail curving up at its
    tip."""
    coat, rim = "#e8c070", "#3a2808"
    spots = "".join(f'<path d="M{a - 1.2} {b} a1.2 1.2 0 1 1 2.4 0" fill="none" stroke="#1a1208" stroke-width="0.8"/>'
                    f'<circle cx="{a + 1.4}" cy="{b + 0.6}" r="0.5" fill="#1a1208"/>'
                    for a, b in ((16, 20), (20, 19), (24, 19.4), (28, 19), (32, 20), (36, 21.6), (18, 24), (22, 23.6),
                                 (26, 24), (30, 24), (34, 25), (20, 28), (25, 28.4), (30, 28.6), (36, 28.6)))
    body = (_tail("M40 23 C44 27 44 36 47 37", coat, width=1.8)
            + _legs(coat, rim, (13, 17, 32, 36), top=29, bottom=44, width=3.6, hind_from=28) +
            f'<path d="M12 21 C14 17 31 16 38 18 C42 20 42 28 38 31 C30 33 18 33 13 30Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M15 30 C22 32 30 32 37 30" fill="none" stroke="#fbf0dc" stroke-width="1.8"/>'
            + spots +
            '<circle cx="15" cy="38" r="0.6" fill="#1a1208"/><circle cx="34" cy="38" r="0.6" fill="#1a1208"/>'
            f'<path d="M11 13 C6 12.4 3 15.6 3.4 19.4 C3.6 22.6 6.4 24 9.4 23.6 C12.4 23.2 14 20.6 14 17.6 C14 15 13 13.4 11 13Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M3.4 19.4 C4 22 6.4 23.4 8.6 23 C8.6 21.4 6.6 20.4 4.6 20Z" fill="#fbf0dc"/>'
            '<path d="M3.6 18 C4.2 17.4 5.2 17.6 5.2 18.4 C4.6 19 3.8 18.8 3.6 18Z" fill="#3a1a10"/>'
            '<circle cx="7" cy="16" r="0.9" fill="#a8c040"/><circle cx="7" cy="16" r="0.4" fill="#111"/>'
            '<circle cx="10" cy="19" r="0.5" fill="#1a1208"/><circle cx="11.6" cy="16.4" r="0.5" fill="#1a1208"/>'
            f'<path d="M8.4 12.6 C8.6 10.6 10.8 10.4 11.2 12.4 M11.6 13.4 C12.8 11.8 14.6 12.6 13.8 14.4" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>')
    return _grid(x, y, s, body)


def reticulated_giraffe(x, y, s):
    """A reticulated giraffe standing: large chestnut patches divided by a
    net of narrow white lines, a very long neck, short horns with dark
    tufts, and long legs."""
    coat, rim = "#f4ead8", "#4a2a10"
    patch = "#b85a1e"
    body = (_tail("M36 20 C39 23 40 28 39 32", "#c87a3a", tuft="#2a1a0a", width=1.2)
            + _legs(coat, rim, (20.4, 24, 32, 35.4), top=24, bottom=46, width=2.8, hoof="#3a2410", hind_from=30) +
            '<path d="M21 34 H23 M24.6 33 H26.6 M32.6 34 H34.6 M36 33 H38" stroke="#b85a1e" stroke-width="1.4"/>'
            f'<path d="M18 16 C22 14 32 16 37 19 C39 22 38 27 35 28 C29 29 23 29 20 28 C17 25 16 20 18 16Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M19 19 C16 14 13 9 10 4 L14 2.6 C16 8 19 12 23 16Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            + "".join(f'<path d="{d}" fill="{patch}"/>' for d in (
                "M21 17.6 L25 16.6 L26.6 19.6 L23 21.4 L20 20.6Z", "M27.4 17 L31.6 17.6 L31 21 L27.6 20.6Z",
                "M32.6 18.4 L36.4 20 L36.2 24 L32.4 22Z", "M21 22.6 L24.6 22.6 L25 26.6 L21 26.6Z",
                "M26 22 L30.6 22.6 L30.4 26.8 L26.4 26.8Z", "M31.6 23.4 L35 25 L34 27.6 L31.6 27.4Z",
                "M15.6 13 L18 12 L19.6 15.6 L17.4 16.6Z", "M12.8 8 L14.6 7.4 L16 10.6 L14 11.4Z", "M11 4.6 L12.8 4 L13.6 6.4 L12 7Z"))
            + '<path d="M14 2.6 C16 8 19 12 23 16" fill="none" stroke="#6a3a14" stroke-width="1.2"/>'
            f'<path d="M10 4 C8 2.4 4 2.6 2 4.6 C1 6 1.6 7.6 3 7.6 L8 7 C10 7 11 6 10 4Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M8.6 3.4 L8.6 0.6 M10.4 3.6 L11 0.8" stroke="#6a4a2a" stroke-width="0.9"/>'
            '<circle cx="8.6" cy="0.8" r="0.8" fill="#2a1a0a"/><circle cx="11" cy="1" r="0.8" fill="#2a1a0a"/>'
            '<circle cx="7" cy="4.4" r="0.7" fill="#111"/>'
            '<path d="M11 4.6 L13.4 3.4 L12.4 5.6Z" fill="#f4ead8" stroke="#4a2a10" stroke-width="0.6"/>')
    return _grid(x, y, s, body)


def white_rhinoceros(x, y, s):
    """A white rhinoceros grazing with its long head held low: a massive
    smooth grey body with the hump over the shoulders, two horns of which
    the front one is long, and the broad, square, flat-lipped mouth that
    gives the animal its name."""
    coat, rim = "#9aa0a4", "#2a2e32"
    body = (_legs(coat, rim, (15, 20.4, 31, 36.4), top=30, bottom=44, width=5, hoof="#6a7074", hind_from=28) +
            f'<path d="M14 23 C14 16 18 11.6 23 12 C26 10.4 30 10.6 33 12.4 C39 13 44 17.6 44 24.6 C44 31 40 34 34 34 '
            f'H20 C16 34 14 29 14 23Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M18 31.6 C24 33.4 31 33.4 38 31.4" fill="none" stroke="#b8bec2" stroke-width="1.6"/>'
            '<path d="M22.6 14 C25 15 27.6 14.6 30 13.2" fill="none" stroke="#b8bec2" stroke-width="1.4" stroke-linecap="round"/>'
            '<path d="M40 20 C43 21 44 23 43.6 25" fill="none" stroke="#2a2e32" stroke-width="1.2"/>'
            f'<path d="M19 15 C14 15.6 9 18.4 6.4 23 L3.4 29.4 C2.6 31 2.6 32.4 2.6 33.6 V37 H10.6 C12.4 37 13 35.6 14 33.6 '
            f'C16.4 29 19.6 25 20.4 20Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M2.6 34.2 H9.6 M9.6 34.2 C10.4 34.8 10.6 35.8 10.4 37" fill="none" stroke="#2a2e32" stroke-width="0.9"/>'
            '<path d="M3 34.6 H9.4 V36.6 H3Z" fill="#b0b6ba"/>'
            '<path d="M4.2 29.6 C2.4 25 2 19.6 2.8 15 C5.2 19 7 23.4 7.6 27.6Z" fill="#d8d0c0" stroke="#4a4438" stroke-width="0.9"/>'
            '<path d="M8.8 25.4 C8.8 22.8 9.8 21.4 10.8 20.8 C11.6 22.8 11.6 24.4 11.2 25.8Z" fill="#d8d0c0" stroke="#4a4438" stroke-width="0.8"/>'
            '<circle cx="12.4" cy="26.4" r="0.8" fill="#111"/>'
            f'<path d="M16.4 16.4 L16.6 11.6 L19.4 15.6Z" fill="{coat}" stroke="{rim}" stroke-width="0.8"/>')
    return _grid(x, y, s, body)


# --- treasures and instruments, drawn instead of taken from emoji ------------------

def treasure_chest(x, y, s):
    """An open wooden treasure chest bound with iron, heaped with gold coins
    spilling over its front, with an empty keyhole plate."""
    gid, grad = _gradient("chestwood", "#b8763a", "#6a3a14")
    coins = "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="3" ry="1.6" fill="#f4c430" stroke="#8a5a08" stroke-width="0.7"/>'
                    for cx, cy in ((12, 20), (17, 18.4), (22, 17.6), (27, 18), (32, 18.6), (36, 20.4), (15, 21.6), (20, 21),
                                   (25, 20.6), (30, 21), (34, 22.4), (40, 40), (44, 42), (6, 42)))
    body = (f'<path d="M7 20 L9 5 C9 3 39 3 39 5 L41 20Z" fill="url(#{gid})" stroke="#3a1a06" stroke-width="1.1"/>'
            '<path d="M11 18 L12.6 7 H35.4 L37 18Z" fill="#3a1a06"/>'
            '<path d="M16 5 L15 20 M32 5 L33 20" stroke="#4a4a52" stroke-width="2.4"/>'
            + coins +
            f'<rect x="6" y="22" width="36" height="21" rx="1.6" fill="url(#{gid})" stroke="#3a1a06" stroke-width="1.1"/>'
            '<path d="M6 22 H42 M6 43 H42" stroke="#4a4a52" stroke-width="2.4"/>'
            '<path d="M15 22 V43 M33 22 V43" stroke="#4a4a52" stroke-width="2.4"/>'
            '<path d="M6 30 H42 M6 36 H42" stroke="#5a2e10" stroke-width="0.8"/>'
            '<rect x="20.6" y="25" width="6.8" height="8.6" rx="1" fill="#e0b030" stroke="#6a4a08" stroke-width="0.9"/>'
            '<circle cx="24" cy="28.4" r="1.2" fill="#1a0e06"/><path d="M24 28.4 L23.2 31.6 H24.8Z" fill="#1a0e06"/>'
            '<path d="M9 17 C10 16 12 15.6 14 16.4 M38 17.6 L40 14 L41 17" fill="none" stroke="#fff3b0" stroke-width="1"/>'
            '<path d="M10 25 C14 24 20 24 24 24.4" fill="none" stroke="#e0a060" stroke-width="1" opacity="0.7"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def sand_hourglass(x, y, s):
    """An hourglass in a turned wooden frame: two glass bulbs, the upper
    one half full of sand running down in a thin thread onto a heap in the
    lower one."""
    body = ('<rect x="8" y="2" width="32" height="5" rx="1.6" fill="#8a5428" stroke="#3a1e08" stroke-width="1"/>'
            '<rect x="8" y="41" width="32" height="5" rx="1.6" fill="#8a5428" stroke="#3a1e08" stroke-width="1"/>'
            '<path d="M12 7 C12 16 21 20 22.6 24 C21 28 12 32 12 41 H36 C36 32 27 28 25.4 24 C27 20 36 16 36 7Z" '
            'fill="#dff0f4" fill-opacity="0.75" stroke="#4a6a74" stroke-width="1"/>'
            '<path d="M15.4 14 C18 17.6 21.6 20.6 23.2 23.6 H24.8 C26.4 20.6 30 17.6 32.6 14Z" fill="#e8b860" stroke="#a8742a" stroke-width="0.6"/>'
            '<path d="M24 23.6 V38" stroke="#e8b860" stroke-width="0.9"/>'
            '<path d="M14 41 C15 36 20 33.6 24 33.6 C28 33.6 33 36 34 41Z" fill="#e8b860" stroke="#a8742a" stroke-width="0.6"/>'
            '<path d="M15 10 C15.6 14 18 17 20 19" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="0.8"/>'
            + "".join(f'<rect x="{px}" y="6.4" width="2.6" height="35.2" rx="1.2" fill="#a86a34" stroke="#3a1e08" stroke-width="0.9"/>'
                      for px in (8.6, 36.8)))
    return _grid(x, y, s, body)


def brass_compass(x, y, s):
    """A brass pocket compass, open: a round case with a ring at the top,
    a card with the four points and N in red, and a needle, red half to the
    north."""
    gid, grad = _gradient("brass", "#f6d27a", "#9a6a1c")
    ticks = "".join(f'<path d="M{24 + 13.6 * math.cos(math.radians(a)):.2f} {26 + 13.6 * math.sin(math.radians(a)):.2f} '
                    f'L{24 + 15 * math.cos(math.radians(a)):.2f} {26 + 15 * math.sin(math.radians(a)):.2f}" stroke="#3a2a10" stroke-width="0.6"/>'
                    for a in range(0, 360, 15))
    body = (f'<circle cx="24" cy="4.4" r="3" fill="none" stroke="#a8741c" stroke-width="1.6"/>'
            f'<rect x="21.6" y="6" width="4.8" height="3.6" rx="1" fill="url(#{gid})" stroke="#5a3a0a" stroke-width="0.8"/>'
            f'<circle cx="24" cy="26" r="19" fill="url(#{gid})" stroke="#5a3a0a" stroke-width="1.2"/>'
            '<circle cx="24" cy="26" r="15.6" fill="#f8f2e0" stroke="#5a3a0a" stroke-width="0.9"/>'
            + ticks +
            '<path d="M24 13 L26 24 L24 26 L22 24Z M24 39 L26 28 L24 26 L22 28Z M11 26 L22 24 L24 26 L22 28Z M37 26 L26 24 L24 26 L26 28Z" '
            'fill="#d8ccb0" stroke="#8a7a5a" stroke-width="0.4"/>'
            '<path d="M24 12.6 L27 26 H21Z" fill="#d02a2a" stroke="#5a0a0a" stroke-width="0.6"/>'
            '<path d="M24 39.4 L27 26 H21Z" fill="#3a3a44" stroke="#14141a" stroke-width="0.6"/>'
            '<circle cx="24" cy="26" r="1.4" fill="#c8a040" stroke="#5a3a0a" stroke-width="0.6"/>'
            '<path d="M14 16 C17 13 20 12 22 12" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="0.7"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def pearl_crown(x, y, s):
    """A royal gold crown with a red cap: a band set with sapphires and
    pearls, and eight arches, five of them seen from the front, edged with
    pearls and meeting under an orb and cross."""
    gid, grad = _gradient("crowngold", "#ffe27a", "#b07a12")
    pearls = "".join(f'<circle cx="{px:.1f}" cy="{py:.1f}" r="0.9" fill="#fffaf0" stroke="#8a7a6a" stroke-width="0.3"/>'
                     for px, py in ((8.6, 27), (9.4, 22), (11.4, 17.6), (14.4, 14), (18.4, 11.6), (29.6, 11.6), (33.6, 14),
                                    (36.6, 17.6), (38.6, 22), (39.4, 27), (16, 26), (16.6, 21), (18.4, 16.6), (32, 26), (31.4, 21), (29.6, 16.6),
                                    (24, 26), (24, 20), (24, 14.6)))
    body = (f'<path d="M8 32 C7 20 14 10 24 9.6 C34 10 41 20 40 32Z" fill="#b81e2e" stroke="#4a0a10" stroke-width="1"/>'
            f'<path d="M8 32 C8 20 14 12 22 10.4 L23 12 C17 14 12 21 11 32Z M40 32 C40 20 34 12 26 10.4 L25 12 C31 14 36 21 37 32Z" '
            f'fill="url(#{gid})" stroke="#6a4a08" stroke-width="0.8"/>'
            f'<path d="M15 32 C15 22 18 15 22.6 11.6 L24 12.4 C20 16 18 23 18.4 32Z M33 32 C33 22 30 15 25.4 11.6 L24 12.4 C28 16 30 23 29.6 32Z" '
            f'fill="url(#{gid})" stroke="#6a4a08" stroke-width="0.8"/>'
            f'<path d="M22.4 32 V12 H25.6 V32Z" fill="url(#{gid})" stroke="#6a4a08" stroke-width="0.8"/>'
            + pearls +
            f'<circle cx="24" cy="7.4" r="3" fill="url(#{gid})" stroke="#6a4a08" stroke-width="0.8"/>'
            '<path d="M24 0.6 V5 M22 2.4 H26" stroke="#6a4a08" stroke-width="2.2"/><path d="M24 0.6 V5 M22 2.4 H26" stroke="#f8d050" stroke-width="1.1"/>'
            f'<rect x="6" y="31" width="36" height="10" rx="1.6" fill="url(#{gid})" stroke="#6a4a08" stroke-width="1.1"/>'
            + "".join(f'<ellipse cx="{gx}" cy="36" rx="2.4" ry="3" fill="#2a4ac8" stroke="#14206a" stroke-width="0.7"/>'
                      f'<ellipse cx="{gx - 0.7}" cy="35" rx="0.7" ry="0.9" fill="#a8c0ff"/>' for gx in (12, 24, 36))
            + "".join(f'<circle cx="{gx}" cy="36" r="1.3" fill="#fffaf0" stroke="#8a7a6a" stroke-width="0.4"/>' for gx in (18, 30))
            + '<path d="M7 32.6 H41 M7 39.4 H41" stroke="#fff3b0" stroke-width="0.6"/>')
    return _grid(x, y, s, body, f"<defs>{grad}</defs>")


def merit_order(x, y, s):
    """An order of merit: a white-enamelled cross with gold edges and a red
    centre medallion bearing a gold anchor, hanging from a striped ribbon."""
    arms = "".join(f'<path d="M24 30 L20 19 C22 20.4 26 20.4 28 19Z" transform="rotate({a} 24 30)" '
                   f'fill="#f8f8f4" stroke="#b08a20" stroke-width="1.2" stroke-linejoin="round"/>'
                   for a in (0, 90, 180, 270))
    body = ('<path d="M15 2 H33 L30 16 H18Z" fill="#1e4a9a" stroke="#0e1e4a" stroke-width="1"/>'
            '<path d="M20 2 L21.6 16 M24 2 V16 M28 2 L26.4 16" stroke="#f4f4f0" stroke-width="1.6"/>'
            '<rect x="19" y="15" width="10" height="3" rx="1" fill="#d8a830" stroke="#6a4a08" stroke-width="0.8"/>'
            + arms +
            '<path d="M24 18 L24 42 M12 30 L36 30" stroke="#e8c050" stroke-width="0.6"/>'
            '<circle cx="24" cy="30" r="5.4" fill="#c02a2a" stroke="#b08a20" stroke-width="1.3"/>'
            '<path d="M24 26.4 V33.4 M22 28 H26 M21 31.6 C22 34 26 34 27 31.6" fill="none" stroke="#f4d060" stroke-width="1"/>'
            '<circle cx="24" cy="26" r="0.8" fill="none" stroke="#f4d060" stroke-width="0.6"/>')
    return _grid(x, y, s, body)


# --- forest and polar animals that were one-colour silhouettes ---------------------

def red_squirrel(x, y, s):
    """A red squirrel sitting up on a branch, holding a nut: russet coat,
    white belly, tufted ears and a big bushy tail curving up over its
    back."""
    coat, rim = "#c0602a", "#3a1a08"
    body = ('<path d="M2 44 C14 42 34 42 46 44" stroke="#6a4424" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M26 40 C34 40 44 34 44 22 C44 12 38 4 30 4 C24 4 22 10 26 13 C30 16 36 18 34 26 C33 32 28 34 24 36Z" '
            f'fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M30 8 C36 8 41 14 40.6 22 M33 30 C37 28 40 25 41.4 20" fill="none" stroke="#e08a4a" stroke-width="1.2" stroke-linecap="round"/>'
            f'<path d="M14 42 C10 38 11 28 16 24 C20 21 26 23 27 30 C28 36 26 41 22 42Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            '<path d="M15 40 C13.6 35 14.4 30 17 27 C19 30 19.6 36 19 41Z" fill="#fbf0e0"/>'
            f'<path d="M21 42 C20 39 22 37 25 37 C28 37 29 40 28 42Z" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>'
            f'<path d="M16 24 C11 24 7 20 8 15 C9 11 13 10 16 11 C19 12 21 15 20 19 C19.6 22 18 24 16 24Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M14 11.6 L13 5 L11.6 3.4 L15.4 5.6 L17 11.6Z" fill="{coat}" stroke="{rim}" stroke-width="0.8"/>'
            '<path d="M13 5 L11.6 3.4 L12 1.6 M14 4.6 L14.6 2.6" stroke="#8a3a14" stroke-width="0.8"/>'
            '<path d="M8.4 18.6 C9 21 11.6 22.6 14 22" fill="none" stroke="#fbf0e0" stroke-width="1.8"/>'
            '<circle cx="12" cy="15.6" r="1.2" fill="#111"/><circle cx="12.3" cy="15.2" r="0.4" fill="#fff"/>'
            '<circle cx="8.2" cy="17.4" r="0.7" fill="#3a1a10"/>'
            '<ellipse cx="12" cy="26" rx="3" ry="3.4" fill="#a8743a" stroke="#4a2a0a" stroke-width="0.8"/>'
            '<path d="M10 24 Q12 22 14 24" fill="none" stroke="#6a4418" stroke-width="0.8"/>'
            f'<path d="M14 24 C12 26 11 28 12 29 M18 26 C16 27 14 28 14 29.6" fill="none" stroke="{rim}" stroke-width="1.6" stroke-linecap="round"/>'
            f'<path d="M14 24 C12 26 11 28 12 29 M18 26 C16 27 14 28 14 29.6" fill="none" stroke="{coat}" stroke-width="0.8" stroke-linecap="round"/>')
    return _grid(x, y, s, body)


def _bear(coat, rim, light, dark, nose_colour):
    """A bear walking on all fours in side view: the shoulder hump and the
    long head with small round ears, the same for every kind of bear."""
    return (_legs(coat, rim, (11, 17, 31, 36.6), top=30, bottom=43, width=5, hind_from=28) +
            f'<path d="M10 22 C11 15 20 12 26 14 C34 13 42 17 43 25 C44 31 40 34 34 34 H16 C12 34 9 29 10 22Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M14 17 C18 13 24 13 27 15" fill="none" stroke="{light}" stroke-width="1.6" stroke-linecap="round"/>'
            f'<path d="M16 31 C22 33 30 33 38 31" fill="none" stroke="{dark}" stroke-width="1.6"/>'
            f'<path d="M12 18 C8 17 4 19 2.4 23 C1.4 25.6 2.6 28 5 28 L10 27.6 C13 27 14 24 14 21Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<ellipse cx="2.6" cy="25" rx="1.4" ry="1.2" fill="{nose_colour}"/>'
            f'<circle cx="10.6" cy="17.6" r="2" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>'
            '<circle cx="7" cy="21.4" r="0.9" fill="#111"/>'
            f'<path d="M3.4 27 C5 27.6 7 27.4 8.4 26.6" fill="none" stroke="{rim}" stroke-width="0.7"/>')


def brown_bear(x, y, s):
    """A brown bear walking on all fours: a heavy dark brown body with a
    high shoulder hump, a broad head with small round ears."""
    return _grid(x, y, s, _bear("#7a4a24", "#2a160a", "#a8703e", "#5a3418", "#1a0e06"))


def polar_bear(x, y, s):
    """A polar bear walking on all fours: creamy white fur, a long neck and
    narrow head, black nose and eyes."""
    return _grid(x, y, s, _bear("#f4f0e4", "#4a4a52", "#ffffff", "#d8d0bc", "#1a1a1e"))


def polar_bear_on_floe(x, y, s):
    """A polar bear walking on an ice floe in dark water."""
    body = ('<path d="M1 42 C8 40 40 40 47 42 C47 45 40 47 24 47 C8 47 1 45 1 42Z" fill="#2a5a8a" stroke="#14304a" stroke-width="0.9"/>'
            '<path d="M3 40 L8 36 H40 L45 40 L40 43 H8Z" fill="#e8f4fa" stroke="#5a8aa8" stroke-width="1"/>'
            '<path d="M8 43 L3 40 H45 L40 43Z" fill="#b8d8ea"/>')
    return _grid(x, y, s, body) + _grid(x + s * 0.05, y - s * 0.06, s * 0.9, _bear("#f4f0e4", "#4a4a52", "#ffffff", "#d8d0bc", "#1a1a1e"))


def snowshoe_hare(x, y, s):
    """A mountain hare in its white winter coat, crouched ready to spring:
    long hind feet, long ears with black tips, dark eyes."""
    coat, rim = "#f8f8f4", "#5a5a62"
    body = ('<path d="M3 44 C12 42 36 42 45 44" stroke="#c8dcea" stroke-width="2.4" stroke-linecap="round"/>'
            '<circle cx="42" cy="28" r="3" fill="#ffffff" stroke="#5a5a62" stroke-width="0.9"/>'
            f'<path d="M14 30 C14 22 22 18 30 19 C38 20 43 26 42 33 C41 39 36 42 28 42 H18 C14 42 13 38 14 30Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M28 42 C28 38 31 35 36 36 C40 37 42 40 41 42Z M24 43 H42" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>'
            f'<path d="M14 42 L13 34 H17 L18 42Z" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>'
            f'<path d="M11 16 C6 16 3 20 3 24 C3 28 6 30 10 30 C15 30 18 27 18 22 C18 18 15 16 11 16Z" fill="{coat}" stroke="{rim}" stroke-width="1"/>'
            f'<path d="M12 17 C12 10 14 4 17 1.6 C19 4 18 11 15 17.6Z M15 18 C17 12 21 7 24 6 C25 9 21 14 17 19Z" fill="{coat}" stroke="{rim}" stroke-width="0.9"/>'
            '<path d="M17 1.6 C18.4 3 18.4 5 18 7 L15.6 5.6 C16 4 16.4 2.6 17 1.6Z M24 6 C24.6 7.6 23.6 9.4 22.4 10.6 L20.6 8.4 C21.6 7.2 22.6 6.4 24 6Z" fill="#1e1e22"/>'
            '<path d="M14.4 15 C14.4 11 15.6 7 17 5" fill="none" stroke="#e8c8c8" stroke-width="0.9"/>'
            '<circle cx="8" cy="21.4" r="1.3" fill="#2a1e14"/><circle cx="8.4" cy="21" r="0.4" fill="#fff"/>'
            '<path d="M3.4 24.4 L4.6 25 L3.8 25.8Z" fill="#c88a90"/>'
            '<path d="M20 24 C24 21.6 30 21 35 22.6" fill="none" stroke="#dcdce4" stroke-width="1.3" stroke-linecap="round"/>')
    return _grid(x, y, s, body)
