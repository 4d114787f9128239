#!/usr/bin/python3
"""Draws the lettered pictures of the atlas as plain SVG paths.

The game's SVG rasteriser cannot draw <text>, so every picture with lettering is composed here
from glyph outlines:
  assets/atlas/title/title_latin.svg    "Velmora" in Comfortaa Bold (SIL Open Font License)
  assets/atlas/title/title_chinese.svg  the Chinese title in WenQuanYi Micro Hei
  assets/atlas/main/{smaller,equal,larger}.svg  the sum badges (no lettering: the game writes the
                                        sum on them; drawn here so the help pictures share their shapes)
  assets/atlas/help/tip_1..5.svg        how-to-play pictures (their numbers in Comfortaa Bold)
  assets/atlas/ads/cover_*.svg          covers of our sibling games, their names in Comfortaa Bold

The outputs are committed; the build does not run this script. To redraw them after a change,
from the repository root (needs Debian's python3-fonttools and the two fonts installed):
  apt-get install -y python3-fonttools fonts-comfortaa fonts-wqy-microhei
  /usr/bin/python3 tools/titles/make_titles.py
"""
import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ATLAS = os.path.join(ROOT, "assets", "atlas")
LATIN = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
CHINESE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

SLATE = "#2E3440"
SETS = [  # base, given, free, on of the five colour sets
    ("#2F6F8F", "#DCE9F0", "#8FD3E8", "#FFD166"),
    ("#3E7C4F", "#E3EFE2", "#A8D5A2", "#FFB703"),
    ("#B5543C", "#F6E3D8", "#F4A582", "#4EA8DE"),
    ("#5E4B8B", "#ECE6F6", "#C3B1E1", "#F9C74F"),
    ("#0072B2", "#F2F2F2", "#E69F00", "#009E73"),
]


def num(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


class Face:
    def __init__(self, path, number=0):
        self.font = TTFont(path, fontNumber=number)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.upem = self.font["head"].unitsPerEm
        self.hmtx = self.font["hmtx"]

    def width(self, text, size, spacing=0.0):
        w = sum(self.hmtx[self.cmap[ord(c)]][0] for c in text) * size / self.upem
        return w + spacing * max(0, len(text) - 1)

    def path(self, text, size, x, baseline, anchor="middle", spacing=0.0):
        """Outline of `text` at font size `size` (px), baseline at y, as SVG path data."""
        if anchor == "middle":
            x -= self.width(text, size, spacing) / 2
        elif anchor == "end":
            x -= self.width(text, size, spacing)
        k = size / self.upem
        parts = []
        for c in text:
            name = self.cmap[ord(c)]
            pen = SVGPathPen(self.glyphs, ntos=num)
            self.glyphs[name].draw(TransformPen(pen, (k, 0, 0, -k, x, baseline)))
            parts.append(pen.getCommands())
            x += self.hmtx[name][0] * k + spacing
        return " ".join(p for p in parts if p)


def svg(width, height, note, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {note} -->\n{body}</svg>\n')


def write(rel, text):
    path = os.path.join(ATLAS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", os.path.relpath(path, ROOT))


def grid_mark(x, y, side, colours, gap_ratio=0.1, radius_ratio=0.22):
    """A small 3 x 3 board of rounded tiles, top left corner at (x, y)."""
    gap = side * gap_ratio
    cell = (side - 2 * gap) / 3
    out = []
    for k in range(9):
        r, c = divmod(k, 3)
        out.append(f'  <rect x="{num(x + c * (cell + gap))}" y="{num(y + r * (cell + gap))}" '
                   f'width="{num(cell)}" height="{num(cell)}" rx="{num(cell * radius_ratio)}" '
                   f'fill="{colours[k % len(colours)]}"/>\n')
    return "".join(out)


def shadowed(d, fill, dy=5, opacity=0.08, weight=0):
    """Glyph outlines over a soft offset shadow; `weight` thickens them by outlining."""
    extra = f' stroke="{fill}" stroke-width="{weight}" stroke-linejoin="round"' if weight else ""
    shadow_extra = f' stroke="#3A2E1A" stroke-opacity="{opacity}" stroke-width="{weight}" stroke-linejoin="round"' if weight else ""
    return (f'  <path d="{d}" transform="translate(0 {dy})" fill="#3A2E1A" fill-opacity="{opacity}"{shadow_extra}/>\n'
            f'  <path d="{d}" fill="{fill}"{extra}/>\n')


# ---------------------------------------------------------------------------------------- titles
def titles(latin, chinese):
    # A magic square of order 3 sets the tile colours: each line holds one of each kind.
    mark = ["#2F6F8F", "#8FD3E8", "#FFD166", "#FFD166", "#2F6F8F", "#8FD3E8", "#8FD3E8", "#FFD166", "#2F6F8F"]

    size = 156
    word = "Velmora"
    spacing = 2
    w = latin.width(word, size, spacing)
    mark_side = 92
    total = mark_side + 34 + w
    x0 = (960 - total) / 2
    body = ""
    body += f'  <rect x="{num(x0 - 6)}" y="{num(66)}" width="{mark_side + 12}" height="{mark_side + 12}" rx="22" fill="#3A2E1A" fill-opacity="0.06"/>\n'
    body += f'  <rect x="{num(x0 - 6)}" y="{num(60)}" width="{mark_side + 12}" height="{mark_side + 12}" rx="22" fill="#FFFFFF"/>\n'
    body += grid_mark(x0, 66, mark_side, mark)
    d = latin.path(word, size, x0 + mark_side + 34, 166, anchor="start", spacing=spacing)
    body += shadowed(d, SLATE, weight=4)
    # a small accent under the word: three dots in the colours of the tiles
    cx = x0 + mark_side + 34 + w / 2
    for i, col in enumerate(["#2F6F8F", "#8FD3E8", "#FFD166"]):
        body += f'  <circle cx="{num(cx + (i - 1) * 26)}" cy="206" r="7" fill="{col}"/>\n'
    write("title/title_latin.svg", svg(960, 240, "title lettering: Velmora in Comfortaa Bold with a 3 x 3 tile mark", body))

    size = 170
    word = "幻方"
    spacing = 18
    w = chinese.width(word, size, spacing)
    x0 = (960 - w) / 2
    body = ""
    # ornament: a fine rule on each side ending in a small tile, a 3 x 3 mark above the centre
    for side in (-1, 1):
        inner = 480 + side * (w / 2 + 36)
        outer = 480 + side * (w / 2 + 170)
        body += f'  <path d="M {num(inner)} 128 H {num(outer)}" stroke="#C9B99A" stroke-width="4" stroke-linecap="round"/>\n'
        body += (f'  <rect x="{num(outer - 9)}" y="119" width="18" height="18" rx="4" fill="#FFD166" '
                 f'transform="rotate(45 {num(outer)} 128)"/>\n')
        mid = (inner + outer) / 2
        body += f'  <circle cx="{num(mid)}" cy="128" r="5" fill="#8FD3E8"/>\n'
    d = chinese.path(word, size, 480, 186, anchor="middle", spacing=spacing)
    body += shadowed(d, SLATE)
    body += grid_mark(480 - 20, 2, 40, mark, gap_ratio=0.12)
    write("title/title_chinese.svg", svg(960, 240, "Chinese title in WenQuanYi Micro Hei with a 3 x 3 tile mark and side rules", body))


# ------------------------------------------------------------------------------------- help tips
SQUARE = [2, 7, 6, 9, 5, 1, 4, 3, 8]
# The sum badges. Their shape tells the state without colour: "smaller" has a V for a bottom
# edge with a small down chevron in its tip, "larger" a peaked top with an up chevron, "equal" is
# round with a check tab on its top right corner. The game writes the line's sum in white over
# the middle (about 36 % of the height); no mark enters the middle 60 % x 50 % of the badge.
# Geometry in a 100 x 100 box: polygon corners (x, y, corner radius); the face is the top layer,
# a darker lip shows 4 units below it.
BADGE = {"smaller": "#5B8DEF", "equal": "#2BA84A", "larger": "#E4572E"}
BADGE_DARK = {"smaller": "#3660C0", "equal": "#1A7A34", "larger": "#B53E1C"}  # bottom of the face
BADGE_MID = {"smaller": "#4876D8", "equal": "#22913F", "larger": "#CC4A25"}   # flat face when small
BADGE_LIP = {"smaller": "#284C9E", "equal": "#125E27", "larger": "#8F3014"}
BADGE_SHAPE = {
    "smaller": [(4, 4, 24), (96, 4, 24), (96, 64, 12), (50, 93, 10), (4, 64, 12)],
    "larger": [(50, 5, 10), (96, 37, 12), (96, 92, 24), (4, 92, 24), (4, 37, 12)],
}
BADGE_CIRCLE = (50, 48, 45)                  # "equal": centre and radius of the face
BADGE_CHEVRON = {"smaller": [(44.5, 77.5), (50, 82.5), (55.5, 77.5)], "larger": [(44.5, 19.5), (50, 14.5), (55.5, 19.5)]}
BADGE_TAB = (85, 15, 10.5, 13.5)             # check tab: centre, white disc radius, ring radius
BADGE_CHECK = [(80.4, 15.4), (83.8, 18.8), (89.6, 11.6)]


def rounded_polygon(corners, tf):
    """Path of a convex polygon whose corners are rounded by quadratic curves; tf maps points."""
    import math
    n = len(corners)
    def toward(a, b, r):
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy)
        return (a[0] + dx / d * r, a[1] + dy / d * r)
    def pt(p):
        x, y = tf(p)
        return f"{num(x)} {num(y)}"
    segs = []
    for i in range(n):
        v = corners[i][:2]
        r = corners[i][2]
        a = toward(v, corners[i - 1][:2], r)
        b = toward(v, corners[(i + 1) % n][:2], r)
        segs.append((a, v, b))
    d = f"M {pt(segs[0][2])}"
    for a, v, b in segs[1:] + segs[:1]:
        d += f" L {pt(a)} Q {pt(v)} {pt(b)}"
    return d + " Z"


def inset_polygon(corners, inset):
    """The corners of a convex (clockwise on screen) polygon moved `inset` inwards."""
    import math
    n = len(corners)
    lines = []
    for i in range(n):
        (x0, y0), (x1, y1) = corners[i][:2], corners[(i + 1) % n][:2]
        dx, dy = x1 - x0, y1 - y0
        d = math.hypot(dx, dy)
        nx, ny = -dy / d, dx / d          # inward normal for a clockwise polygon, y down
        lines.append(((x0 + nx * inset, y0 + ny * inset), (dx, dy)))
    out = []
    for i in range(n):
        (p, u), (q, w) = lines[i - 1], lines[i]
        den = u[0] * w[1] - u[1] * w[0]
        t = ((q[0] - p[0]) * w[1] - (q[1] - p[1]) * w[0]) / den
        out.append((p[0] + u[0] * t, p[1] + u[1] * t, max(2, corners[i][2] - inset)))
    return out


def badge(kind, cx, cy, s, detail=False, gid=None):
    """A sum badge of side s centred on (cx, cy). `detail` adds the drop shadow, the face's
    gradient (id `gid`) and the inner rim, as on the game's own 100 px badges."""
    k = s / 100
    def tf(dy=0.0):
        return lambda p: (cx + (p[0] - 50) * k, cy + (p[1] + dy - 50) * k)
    face = f"url(#{gid})" if detail else BADGE_MID[kind]
    out = ""
    if detail:
        y0, y1 = (4, 93)
        out += (f'  <defs>\n    <linearGradient id="{gid}" x1="0" y1="{num(cy + (y0 - 50) * k)}" x2="0" '
                f'y2="{num(cy + (y1 - 50) * k)}" gradientUnits="userSpaceOnUse">\n'
                f'      <stop offset="0" stop-color="{BADGE[kind]}"/>\n'
                f'      <stop offset="1" stop-color="{BADGE_DARK[kind]}"/>\n'
                f'    </linearGradient>\n  </defs>\n')
    if kind == "equal":
        ex, ey, er = BADGE_CIRCLE
        x, y = tf()((ex, ey))
        if detail:
            out += f'  <circle cx="{num(x)}" cy="{num(y + 6 * k)}" r="{num(er * k)}" fill="#000000" fill-opacity="0.10"/>\n'
        out += f'  <circle cx="{num(x)}" cy="{num(y + 4 * k)}" r="{num(er * k)}" fill="{BADGE_LIP[kind]}"/>\n'
        out += f'  <circle cx="{num(x)}" cy="{num(y)}" r="{num(er * k)}" fill="{face}"/>\n'
        if detail:
            out += (f'  <circle cx="{num(x)}" cy="{num(y)}" r="{num((er - 3) * k)}" fill="none" stroke="#FFFFFF" '
                    f'stroke-opacity="0.22" stroke-width="{num(2 * k)}"/>\n')
        tx, ty, tr, ring = BADGE_TAB
        x, y = tf()((tx, ty))
        out += f'  <circle cx="{num(x)}" cy="{num(y)}" r="{num(ring * k)}" fill="{BADGE_LIP[kind]}"/>\n'
        out += f'  <circle cx="{num(x)}" cy="{num(y)}" r="{num(tr * k)}" fill="#FFFFFF"/>\n'
        pts = " ".join(f"{num(a)},{num(b)}" for a, b in map(tf(), BADGE_CHECK))
        out += (f'  <polyline points="{pts}" fill="none" stroke="{BADGE_LIP[kind]}" stroke-width="{num(3.6 * k)}" '
                f'stroke-linecap="round" stroke-linejoin="round"/>\n')
        return out
    shape = BADGE_SHAPE[kind]
    if detail:
        out += f'  <path d="{rounded_polygon(shape, tf(6))}" fill="#000000" fill-opacity="0.10"/>\n'
    out += f'  <path d="{rounded_polygon(shape, tf(4))}" fill="{BADGE_LIP[kind]}"/>\n'
    out += f'  <path d="{rounded_polygon(shape, tf())}" fill="{face}"/>\n'
    if detail:
        out += (f'  <path d="{rounded_polygon(inset_polygon(shape, 3), tf())}" fill="none" stroke="#FFFFFF" '
                f'stroke-opacity="0.22" stroke-width="{num(2 * k)}"/>\n')
    pts = " ".join(f"{num(a)},{num(b)}" for a, b in map(tf(), BADGE_CHEVRON[kind]))
    out += (f'  <polyline points="{pts}" fill="none" stroke="#FFFFFF" stroke-opacity="0.92" '
            f'stroke-width="{num(4.5 * k)}" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return out


def badge_number(latin, text, cx, cy, s):
    """Outline of a sum written on a badge of side s as the game writes it: digits 36 % of the
    badge high, centred, a touch above the middle (the font's line box is centred)."""
    size = s * 0.36 / 0.781  # Comfortaa's digits are 0.781 em high
    return latin.path(text, size, cx, cy - s * 0.03 + s * 0.18)


def badges():
    notes = {"smaller": "sum badge \"smaller\": V-shaped bottom edge, small down chevron in its tip",
             "equal": "sum badge \"equal\": round, check mark on a tab at the top right",
             "larger": "sum badge \"larger\": peaked top edge, small up chevron under the peak"}
    for kind in ("smaller", "equal", "larger"):
        write(f"main/{kind}.svg", svg(100, 100, notes[kind], badge(kind, 50, 50, 100, detail=True, gid="f")))


def tile(x, y, s, fill, lip=None, shadow=False):
    out = ""
    if shadow:
        out += f'  <rect x="{num(x + 2)}" y="{num(y + 5)}" width="{num(s - 4)}" height="{num(s - 2)}" rx="{num(s * 0.18)}" fill="#000000" fill-opacity="0.12"/>\n'
    if lip:
        out += f'  <rect x="{num(x)}" y="{num(y)}" width="{num(s)}" height="{num(s)}" rx="{num(s * 0.18)}" fill="{lip}"/>\n'
        out += f'  <rect x="{num(x)}" y="{num(y)}" width="{num(s)}" height="{num(s - 3)}" rx="{num(s * 0.18)}" fill="{fill}"/>\n'
    else:
        out += f'  <rect x="{num(x)}" y="{num(y)}" width="{num(s)}" height="{num(s)}" rx="{num(s * 0.18)}" fill="{fill}"/>\n'
    return out


def board(latin, x, y, cell, numbers, colours, free_cells=(), lit=None, sums=True):
    """A 3 x 3 board at (x, y) (top left of the base), with the sum ring outside it."""
    base, given, free, on = colours
    pad = cell * 0.1
    side = cell * 3 + 2 * pad
    out = f'  <rect x="{num(x)}" y="{num(y + 3)}" width="{num(side)}" height="{num(side)}" rx="{num(cell * 0.2)}" fill="#000000" fill-opacity="0.25"/>\n'
    out += f'  <rect x="{num(x)}" y="{num(y)}" width="{num(side)}" height="{num(side)}" rx="{num(cell * 0.2)}" fill="{base}"/>\n'
    digits = ""
    for k in range(9):
        r, c = divmod(k, 3)
        tx = x + pad + c * cell + cell * 0.025
        ty = y + pad + r * cell + cell * 0.025
        s = cell * 0.95
        v = numbers[k]
        if v == 0:
            fill = on if k == lit else "#FFFFFF"
            op = "1" if k == lit else "0.35"
            out += f'  <rect x="{num(tx)}" y="{num(ty)}" width="{num(s)}" height="{num(s)}" rx="{num(s * 0.18)}" fill="{fill}" fill-opacity="{op}"/>\n'
            continue
        out += tile(tx, ty, s, free if k in free_cells else given)
        digits += latin.path(str(v), cell * 0.5, tx + s / 2, ty + s * 0.67) + " "
    if digits.strip():
        out += f'  <path d="{digits.strip()}" fill="#000000" fill-opacity="0.65"/>\n'
    if sums:
        out += sum_ring(latin, x + pad, y + pad, cell, numbers)
    return out


def sum_ring(latin, x, y, cell, numbers):
    """Badges at both ends of every row, column and diagonal, one cell outside the board."""
    lines = []
    for r in range(3):
        t = sum(numbers[r * 3:r * 3 + 3])
        cy = y + r * cell + cell / 2
        lines += [(t, x - cell / 2, cy), (t, x + 3 * cell + cell / 2, cy)]
    for c in range(3):
        t = sum(numbers[c::3])
        cx = x + c * cell + cell / 2
        lines += [(t, cx, y - cell / 2), (t, cx, y + 3 * cell + cell / 2)]
    d1 = numbers[0] + numbers[4] + numbers[8]
    d2 = numbers[2] + numbers[4] + numbers[6]
    lo, hi = -cell / 2, 3 * cell + cell / 2
    lines += [(d1, x + lo, y + lo), (d1, x + hi, y + hi), (d2, x + hi, y + lo), (d2, x + lo, y + hi)]
    out, digits = "", ""
    s = cell * 0.7
    for total, cx, cy in lines:
        kind = "equal" if total == 15 else ("smaller" if total < 15 else "larger")
        out += badge(kind, cx, cy, s)
        digits += badge_number(latin, str(total), cx, cy, s) + " "
    out += f'  <path d="{digits.strip()}" fill="#FFFFFF"/>\n'
    return out


def hand(x, y, scale=1.0):
    """A simple pointing hand (rounded glove) whose fingertip is at (x, y)."""
    k = scale
    def p(dx, dy):
        return f"{num(x + dx * k)} {num(y + dy * k)}"
    d = (f"M {p(-7, 4)} C {p(-7, -6)} {p(7, -6)} {p(7, 4)} L {p(7, 30)} "
         f"C {p(12, 26)} {p(22, 27)} {p(24, 34)} C {p(30, 31)} {p(38, 33)} {p(39, 41)} "
         f"C {p(45, 39)} {p(52, 43)} {p(52, 51)} L {p(52, 66)} C {p(52, 82)} {p(40, 92)} {p(24, 92)} "
         f"L {p(10, 92)} C {p(-2, 92)} {p(-10, 84)} {p(-14, 74)} L {p(-24, 50)} "
         f"C {p(-27, 43)} {p(-19, 37)} {p(-13, 42)} L {p(-7, 50)} Z")
    return (f'  <path d="{d}" transform="translate(2 4)" fill="#000000" fill-opacity="0.12"/>\n'
            f'  <path d="{d}" fill="#FFFFFF" stroke="{SLATE}" stroke-width="5" stroke-linejoin="round"/>\n')


def tips(latin):
    sea = SETS[0]
    frame = '  <rect x="0" y="0" width="400" height="300" rx="28" fill="#F6F1E7"/>\n'

    # 1: a magic square: every row, column and diagonal adds up to 15, shown at both ends
    body = frame + board(latin, 117, 67, 52, SQUARE, sea, free_cells=(1, 3))
    write("help/tip_1.svg", svg(400, 300, "a magic square of order 3: the sum of every line, 15, at both ends", body))

    # 2: drag a free tile from the panel onto an empty cell
    puzzle = [2, 0, 6, 0, 5, 0, 4, 0, 8]
    body = frame + board(latin, 24, 76, 60, puzzle, sea, lit=1, sums=False)
    digits = ""
    # the free panel: an emptied slot where the dragged tile was, and three more tiles
    body += '  <rect x="268" y="120" width="52" height="52" rx="10" fill="none" stroke="#9AA7B2" stroke-width="3" stroke-dasharray="6 6"/>\n'
    for (tx, ty, v) in [(330, 120, 1), (268, 184, 3), (330, 184, 9)]:
        body += tile(tx, ty, 52, sea[2], lip="#6DB0C9", shadow=True)
        digits += latin.path(str(v), 26, tx + 26, ty + 35) + " "
    body += ('  <path d="M 280 116 C 262 70 220 44 168 56" fill="none" stroke="#5C6470" stroke-width="4" '
             'stroke-linecap="round" stroke-dasharray="1 11"/>\n')
    # the dragged tile, raised over its target cell
    body += tile(90, 36, 58, sea[2], lip="#6DB0C9", shadow=True)
    digits += latin.path("7", 29, 119, 36 + 39)
    body += f'  <path d="{digits}" fill="#000000" fill-opacity="0.65"/>\n'
    body += hand(128, 74, 0.6)
    write("help/tip_2.svg", svg(400, 300, "dragging a free tile from the panel to an empty cell", body))

    # 3: the sum badges: smaller, equal, larger
    body = frame
    for i, (kind, total) in enumerate([("smaller", 12), ("equal", 15), ("larger", 19)]):
        cx = 80 + i * 120
        body += badge(kind, cx, 118, 96, detail=True, gid=f"face_{kind}")
        body += f'  <path d="{badge_number(latin, str(total), cx, 118, 96)}" fill="#FFFFFF"/>\n'
        # the sign under each badge: less than, equal to, more than 15
        sy = 214
        if kind == "smaller":
            sign = f'M {cx - 26} {sy} L {cx - 40} {sy + 12} L {cx - 26} {sy + 24}'
        elif kind == "equal":
            sign = f'M {cx - 42} {sy + 6} H {cx - 24} M {cx - 42} {sy + 18} H {cx - 24}'
        else:
            sign = f'M {cx - 40} {sy} L {cx - 26} {sy + 12} L {cx - 40} {sy + 24}'
        body += f'  <path d="{sign}" fill="none" stroke="{SLATE}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>\n'
        body += f'  <path d="{latin.path("15", 34, cx + 14, sy + 25)}" fill="{SLATE}"/>\n'
    write("help/tip_3.svg", svg(400, 300, "the three sum badges: below, at and above the magic sum", body))

    # 4: the buttons: peek at the solution, eye mode, colour sets, clear
    body = frame
    def round_face(cx, cy):
        return (f'  <circle cx="{cx}" cy="{cy + 5}" r="40" fill="#3A2E1A" fill-opacity="0.08"/>\n'
                f'  <circle cx="{cx}" cy="{cy + 3}" r="38" fill="#DDD3C1"/>\n'
                f'  <circle cx="{cx}" cy="{cy}" r="38" fill="#FFFFFF"/>\n')
    g = f'fill="none" stroke="{SLATE}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"'
    # bulb
    body += round_face(110, 92)
    body += (f'  <path d="M 101 112 C 101 105 92 101 92 89 C 92 79 100 72 110 72 C 120 72 128 79 128 89 '
             f'C 128 101 119 105 119 112 Z M 102 124 H 118 M 110 112 V 98" {g}/>\n')
    # eye
    body += round_face(290, 92)
    body += (f'  <path d="M 264 92 C 272 79 281 75 290 75 C 299 75 308 79 316 92 C 308 105 299 109 290 109 '
             f'C 281 109 272 105 264 92 Z" {g}/>\n  <circle cx="290" cy="92" r="8" fill="{SLATE}"/>\n')
    # colour: the five colour sets as swatches
    body += round_face(110, 212)
    for i, s in enumerate(SETS):
        body += f'  <circle cx="{110 + (i - 2) * 13}" cy="212" r="8" fill="{s[0]}"/>\n'
    # clear: tiles sliding back
    body += round_face(290, 212)
    body += (f'  <rect x="274" y="192" width="40" height="22" rx="6" transform="rotate(-45 290 207)" {g}/>\n'
             f'  <path d="M 282 204 L 293 215" {g}/>\n  <path d="M 272 230 H 308" {g}/>\n')
    # the eye shows the difference to the magic sum
    body += badge("smaller", 330, 58, 34) + f'  <path d="{badge_number(latin, "-3", 330, 58, 34)}" fill="#FFFFFF"/>\n'
    write("help/tip_4.svg", svg(400, 300, "the hint, eye, colour and clear buttons", body))

    # 5: winning: all lines equal, stars
    body = frame + board(latin, 117, 67, 52, SQUARE, SETS[1])
    for cx, cy, r in [(44, 110, 16), (62, 196, 10), (356, 120, 12), (346, 200, 18)]:
        pts = []
        import math
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append(f"{num(cx + rr * math.cos(a))},{num(cy + rr * math.sin(a))}")
        body += f'  <polygon points="{" ".join(pts)}" fill="#FFB703" stroke="#FFB703" stroke-width="3" stroke-linejoin="round"/>\n'
    write("help/tip_5.svg", svg(400, 300, "a won board: every line at the magic sum", body))


# --------------------------------------------------------------------------------------- covers
def covers(latin):
    def cover(name, title, bg_top, bg_bottom, art, ink):
        size = 40
        while latin.width(title, size, 1) > 250:
            size -= 2
        body = (f'  <defs>\n    <linearGradient id="c" x1="0" y1="0" x2="0" y2="400" gradientUnits="userSpaceOnUse">\n'
                f'      <stop offset="0" stop-color="{bg_top}"/>\n      <stop offset="1" stop-color="{bg_bottom}"/>\n'
                f'    </linearGradient>\n  </defs>\n'
                f'  <rect x="0" y="0" width="300" height="400" rx="24" fill="url(#c)"/>\n'
                f'  <rect x="0" y="0" width="16" height="400" rx="8" fill="#000000" fill-opacity="0.12"/>\n'
                f'  <rect x="12" y="12" width="276" height="376" rx="16" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="2"/>\n'
                + art +
                f'  <rect x="36" y="300" width="228" height="64" rx="14" fill="#FFFFFF" fill-opacity="0.9"/>\n'
                f'  <path d="{latin.path(title, size, 150, 332 + size * 0.36, spacing=1)}" fill="{ink}"/>\n')
        write(f"ads/{name}.svg", svg(300, 400, f"cover of our sibling game {title}", body))

    # Orrinfell: a mountain valley under a large moon, a winding path of stepping stones
    art = ('  <circle cx="196" cy="104" r="52" fill="#FFF3D6"/>\n'
           '  <circle cx="196" cy="104" r="66" fill="#FFF3D6" fill-opacity="0.18"/>\n'
           '  <path d="M 0 250 L 70 150 L 110 196 L 170 118 L 250 220 L 300 170 V 300 H 0 Z" fill="#5A7FA8"/>\n'
           '  <path d="M 150 144 L 170 118 L 190 144 L 178 140 L 170 150 L 160 140 Z" fill="#FFFFFF" fill-opacity="0.85"/>\n'
           '  <path d="M 0 280 C 60 240 120 270 180 244 C 230 222 270 236 300 226 V 300 H 0 Z" fill="#3E5F86"/>\n'
           '  <ellipse cx="150" cy="292" rx="26" ry="6" fill="#FFF3D6" fill-opacity="0.8"/>\n'
           '  <ellipse cx="184" cy="268" rx="18" ry="5" fill="#FFF3D6" fill-opacity="0.7"/>\n'
           '  <ellipse cx="210" cy="250" rx="12" ry="4" fill="#FFF3D6" fill-opacity="0.6"/>\n')
    cover("cover_orrinfell", "Orrinfell", "#9CC3E6", "#2E4A6E", art, "#2E4A6E")

    # Sablewick: a candle in a lantern on dark sand, a flame-shaped glow
    art = ('  <circle cx="150" cy="150" r="110" fill="#FFD166" fill-opacity="0.12"/>\n'
           '  <circle cx="150" cy="150" r="76" fill="#FFD166" fill-opacity="0.16"/>\n'
           '  <path d="M 0 268 C 70 246 130 262 190 250 C 240 240 270 248 300 244 V 300 H 0 Z" fill="#C98A4B"/>\n'
           '  <path d="M 124 86 H 176 L 186 104 H 114 Z" fill="#3B2A24"/>\n'
           '  <rect x="118" y="104" width="64" height="120" rx="10" fill="#FFE8B0" fill-opacity="0.35" stroke="#3B2A24" stroke-width="8"/>\n'
           '  <rect x="110" y="222" width="80" height="14" rx="5" fill="#3B2A24"/>\n'
           '  <path d="M 138 70 A 12 12 0 0 1 162 70" fill="none" stroke="#3B2A24" stroke-width="6" stroke-linecap="round"/>\n'
           '  <rect x="140" y="170" width="20" height="50" rx="4" fill="#FFF6E0"/>\n'
           '  <path d="M 150 130 C 164 146 162 164 150 168 C 138 164 136 146 150 130 Z" fill="#FFB703"/>\n'
           '  <path d="M 150 146 C 156 154 156 162 150 165 C 144 162 144 154 150 146 Z" fill="#FFF3D6"/>\n')
    cover("cover_sablewick", "Sablewick", "#7A4A6E", "#E0A15E", art, "#5A3350")

    # Cardelune: playing cards fanned under a crescent moon
    def card_shape(angle, fill, mark):
        return (f'  <g transform="rotate({angle} 150 250)">\n'
                f'    <rect x="112" y="110" width="76" height="110" rx="10" fill="#000000" fill-opacity="0.15" transform="translate(3 5)"/>\n'
                f'    <rect x="112" y="110" width="76" height="110" rx="10" fill="#FFFFFF"/>\n'
                f'    <rect x="119" y="117" width="62" height="96" rx="6" fill="none" stroke="{fill}" stroke-width="2.5"/>\n'
                f'{mark}'
                f'  </g>\n')
    heart = '    <path d="M 150 182 C 140 174 132 168 132 158 C 132 151 137 147 142 147 C 146 147 149 150 150 153 C 151 150 154 147 158 147 C 163 147 168 151 168 158 C 168 168 160 174 150 182 Z" fill="#D64550"/>\n'
    diamond = '    <path d="M 150 142 L 164 165 L 150 188 L 136 165 Z" fill="#D64550"/>\n'
    moon = '    <path d="M 156 142 A 22 22 0 1 0 156 188 A 17 17 0 1 1 156 142 Z" fill="#3D4B8F"/>\n'
    art = ('  <path d="M 214 40 A 34 34 0 1 0 244 92 A 27 27 0 1 1 214 40 Z" fill="#FFF3D6"/>\n'
           '  <circle cx="60" cy="60" r="3" fill="#FFFFFF"/>\n  <circle cx="96" cy="36" r="2" fill="#FFFFFF"/>\n'
           '  <circle cx="40" cy="120" r="2" fill="#FFFFFF"/>\n  <circle cx="262" cy="140" r="2.5" fill="#FFFFFF"/>\n'
           + card_shape(-22, "#D64550", heart) + card_shape(0, "#3D4B8F", moon) + card_shape(22, "#D64550", diamond))
    cover("cover_cardelune", "Cardelune", "#2B2F66", "#6A4C9C", art, "#2B2F66")


def main():
    latin = Face(LATIN)
    chinese = Face(CHINESE, 0)
    titles(latin, chinese)
    badges()
    tips(latin)
    covers(latin)


if __name__ == "__main__":
    main()
