"""The park (content/art/chapters/park), six years later, in spring: a tall blue sky the camera
comes down through, the town's roofs and hills far off, blossom and lime trees, a lawn with a
gravel path, an old oak with a small stone memorial under it, Naomi's washing tub, the picnic
blanket. For the flashback the park has a second look, the field it was in 1918 (drawn here in the
same frames as the first look, so each pair cross-fades in place), and the other place: Jikyle's
home in the spring of 1919.

World art, 100 SVG units = 1 world unit; the ground line (feet) is y = -2.6. The two skies and
the clouds are drawn at half size and shown at twice that (soft gradients lose nothing).
"""
import math
import random

from common import *
from scenery import glow
from forest import tiling_trees, broadleaf, mist_fade

P = "chapters/park/"

GRASS = "#7cbf5a"
GRASS_D = "#5fa24a"
GRASS_L = "#9ed46e"
PATH = "#e8dcc0"
BLOSSOM = ("#f7c6d4", "#fbe0e8", "#f2b0c4")
LEAF = ("#8ccf5e", "#74bb4e", "#a2dc74")
STONE = "#a8a29a"
STONE_D = "#7d776f"
STONE_L = "#c9c3ba"
MUD = "#5a4a3a"

SKY_W, SKY_H = 1600, 900      # shown at twice: 32 x 18 units
CLOUDS_W, CLOUDS_H = 2200, 1500  # shown at twice: 44 x 30 units
FAR_W, FAR_H = 3000, 520
MID_W, MID_H = 2600, 620
LAWN_W, LAWN_H = 1800, 420
LAWN_TOP = 70  # the ground line sits this far below the lawn tile's top edge


def _rnd(seed):
    return random.Random(seed)


# ---------------------------------------------------------------- the first look: spring

def sky_park():
    s = Svg(SKY_W, SKY_H)
    s.rect(0, 0, SKY_W, SKY_H, s.lin([(0, "#5f9fe0"), (0.5, "#8cc0ee"), (0.85, "#cfe6f6"), (1, "#eaf4f2")]))
    glow(s, 260, 160, 420, "#fff8dc", 0.6)
    glow(s, 260, 160, 90, "#ffffff", 0.9)
    s.save(P + "sky_park.svg", detail=SOFT)


def clouds_park():
    """Soft white clouds spread over a tall band, for the descent to pass through."""
    s = Svg(CLOUDS_W, CLOUDS_H)
    r = _rnd(11)
    for i in range(34):
        x, y = r.uniform(60, CLOUDS_W - 60), r.uniform(60, CLOUDS_H - 120)
        w = r.uniform(90, 200)
        s.path(blob(x, y, w, w * 0.42, 11, 0.18, i), "#ffffff", opacity=0.85)
        s.path(blob(x - w * 0.2, y - w * 0.12, w * 0.6, w * 0.26, 9, 0.18, i + 100), "#ffffff", opacity=0.9)
        s.path(blob(x + w * 0.1, y + w * 0.16, w * 0.8, w * 0.14, 9, 0.18, i + 200), "#dcebf6", opacity=0.8)
    s.save(P + "clouds_park.svg", detail=SOFT)


def far_park():
    """The town beyond the park: roofs, a church tower, hills in spring green. The lawn meets it
    about y = 400 of 520."""
    s = Svg(FAR_W, FAR_H)
    s.path(hills(FAR_W, 250, 40, 8, 12, FAR_H), "#a9cfa0")
    s.path(hills(FAR_W, 310, 30, 10, 13, FAR_H), "#94c488")
    r = _rnd(14)
    x = 40
    while x < FAR_W - 120:
        w = r.uniform(70, 130)
        h = r.uniform(60, 110)
        base = 390
        wall = r.choice(("#f2e6d4", "#e8d6c0", "#f6eee2", "#e4d2c8"))
        roof = r.choice(("#c8765a", "#b86a50", "#9a6a5a", "#d08a64"))
        s.rect(x, base - h, w, h, wall)
        s.poly([(x - 6, base - h), (x + w / 2, base - h - h * 0.55), (x + w + 6, base - h)], roof)
        for wx in range(int(x + 12), int(x + w - 16), 26):
            s.rect(wx, base - h + 16, 12, 16, "#9ab4c8")
        x += w + r.uniform(10, 60)
    s.rect(1480, 170, 60, 220, "#e8dcc8")
    s.poly([(1470, 172), (1510, 80), (1550, 172)], "#8a6a5a")
    s.circle(1510, 200, 16, "#fff8e8", stroke="#8a7a6a", stroke_width=3)
    tiling_trees(s, FAR_W, 410, 22, 70, 120, "#6fae5e", 15, trunk="#6a5a4a", crown_cols=["#7cb868", "#88c472", "#f2c6d2"])
    mist_fade(s, FAR_W, 330, FAR_H, "#dcebd8", 0.0, 0.5)
    s.save(P + "far_park.svg")


def mid_park():
    """The park's trees behind the lawn: blossom and limes, a hedge, a lamp post, a bench."""
    s = Svg(MID_W, MID_H)
    s.rect(0, 470, MID_W, MID_H - 470, GRASS_D)
    tiling_trees(s, MID_W, 500, 9, 280, 420, "#5a8a44", 16, trunk="#6b503c",
                 crown_cols=[BLOSSOM[0], LEAF[0], BLOSSOM[1], LEAF[1], BLOSSOM[2]])
    r = _rnd(17)
    for i in range(24):
        x = i * MID_W / 24.0
        s.path(blob(x + 50, 470, 70, 40, 9, 0.15, i + 30), r.choice(("#5e9c46", "#68a84e", "#5a9440")))
    for x in (600, 1900):
        s.rect(x - 5, 300, 10, 190, "#3a4a58", rx=4)
        s.circle(x, 296, 16, "#f6f0d8", stroke="#3a4a58", stroke_width=5)
    s.rect(1180, 452, 170, 12, "#a07050", rx=4)
    s.rect(1180, 428, 170, 10, "#a07050", rx=4)
    for xx in (1190, 1336):
        s.rect(xx, 428, 8, 56, "#3a4a58", rx=3)
    s.save(P + "mid_park.svg")


def lawn():
    """The lawn with its gravel path; the ground line is LAWN_TOP below the top edge, the left and
    right edges match."""
    s = Svg(LAWN_W, LAWN_H)
    s.rect(0, 0, LAWN_W, LAWN_H, s.lin([(0, GRASS_L), (0.3, GRASS), (1, GRASS_D)]))
    s.rect(0, LAWN_TOP + 40, LAWN_W, 70, PATH)
    s.rect(0, LAWN_TOP + 40, LAWN_W, 8, shade(PATH, 0.9))
    s.rect(0, LAWN_TOP + 102, LAWN_W, 8, shade(PATH, 1.06))
    r = _rnd(21)
    for i in range(70):
        s.circle(r.uniform(0, LAWN_W), r.uniform(LAWN_TOP + 50, LAWN_TOP + 104), r.uniform(2, 4), "#c8baa0")
    for i in range(110):
        x, y = r.uniform(10, LAWN_W - 10), r.choice((r.uniform(6, LAWN_TOP + 30), r.uniform(LAWN_TOP + 124, LAWN_H - 8)))
        h = r.uniform(10, 22)
        s.path("M%s %s q4 %s 8 0 q3 %s 7 0 Z" % (fmt(x), fmt(y), fmt(-h), fmt(-h * 0.8)),
               r.choice((GRASS_D, GRASS_L, "#6cb252")))
    for i in range(40):
        x, y = r.uniform(20, LAWN_W - 20), r.uniform(LAWN_TOP + 140, LAWN_H - 20)
        s.circle(x, y, 5, r.choice(("#ffffff", "#fff4a0", "#f7c6d4")))
        s.circle(x, y, 2, "#f2c93a")
    s.save(P + "lawn.svg")
    s = Svg(600, 100)  # spring flowers along the bottom edge, in front of everyone
    for i in range(36):
        x = 10 + i * 16
        s.path("M%s 100 q6 %s 12 0 Z" % (fmt(x), fmt(-r.uniform(34, 70))), r.choice((GRASS, GRASS_D, GRASS_L)))
    for i in range(14):
        x, y = r.uniform(20, 580), r.uniform(30, 60)
        s.line(x, y, x, 100, "#5fa24a", 3)
        col = r.choice(("#ffffff", "#ffd84a", "#f7a6c4", "#9ab8f0"))
        for a in range(5):
            ang = math.radians(a * 72)
            s.circle(x + 7 * math.cos(ang), y + 7 * math.sin(ang), 6, col)
        s.circle(x, y, 4, "#f2b02a")
    s.save(P + "front_flowers.svg")


def light_park():
    """Spring sunlight over the park, from the upper left: soft rays, a warm veil (24 x 13.4)."""
    s = Svg(2400, 1340)
    s.rect(0, 0, 2400, 1340, s.lin([(0, "#fff6d8", 0.18), (0.6, "#fff6d8", 0.04), (1, "#fff6d8", 0)]))
    for (a, w, op) in ((18, 90, 0.18), (28, 140, 0.14), (38, 80, 0.16), (48, 120, 0.1)):
        ang = math.radians(a)
        x1, y1 = 2600 * math.cos(ang), 2600 * math.sin(ang)
        s.poly([(0, -20), (x1, y1 - w), (x1, y1 + w), (0, 20)],
               s.lin([(0, "#fffbe8", op), (1, "#fffbe8", 0)], 0, 0, x1, y1, units="user"))
    s.save(P + "light_park.svg", detail=SOFT)


# ---------------------------------------------------------------- the second look: 1918

def sky_1918():
    s = Svg(SKY_W, SKY_H)
    s.rect(0, 0, SKY_W, SKY_H, s.lin([(0, "#4e5a66"), (0.5, "#76828d"), (0.85, "#a3aaa9"), (1, "#b9bcb2")]))
    glow(s, 330, 560, 260, "#e9dcc0", 0.35)
    s.save(P + "sky_1918.svg", detail=SOFT)


def smoke_1918():
    """Low smoke and cloud in the same frame as the spring clouds."""
    s = Svg(CLOUDS_W, CLOUDS_H)
    r = _rnd(31)
    for i in range(30):
        x, y = r.uniform(60, CLOUDS_W - 60), r.uniform(60, CLOUDS_H - 120)
        w = r.uniform(120, 240)
        s.path(blob(x, y, w, w * 0.3, 11, 0.2, i), r.choice(("#5e666e", "#6e767c", "#56606a")), opacity=0.7)
    s.save(P + "smoke_1918.svg", detail=SOFT)


def far_1918():
    """The ridge beyond the field, bare trees in the mist, drawn in the frame of far_park.svg."""
    s = Svg(FAR_W, FAR_H)
    s.path(hills(FAR_W, 260, 40, 9, 41, FAR_H), "#7e898d")
    s.path(hills(FAR_W, 320, 28, 12, 42, FAR_H), "#737d80")
    r = _rnd(43)
    for i in range(16):
        x = 80 + i * (FAR_W - 160) / 15 + r.uniform(-50, 50)
        base = 390 + r.uniform(-10, 10)
        h = r.uniform(80, 150)
        s.line(x, base, x + r.uniform(-6, 6), base - h, "#5f686b", 6)
        for k in range(3):
            by = base - h * (0.45 + k * 0.17)
            d = r.choice((-1, 1))
            s.line(x, by, x + d * r.uniform(16, 36), by - r.uniform(16, 30), "#5f686b", 3.5)
    mist_fade(s, FAR_W, 330, FAR_H, "#8b9394", 0.0, 0.8)
    s.save(P + "far_1918.svg")


def mid_1918():
    """The field's middle distance where the park's trees stand: shell holes, wire pickets, stumps."""
    s = Svg(MID_W, MID_H)
    s.rect(0, 470, MID_W, MID_H - 470, "#5b5046")
    s.path(hills(MID_W, 470, 10, 12, 44, MID_H), "#6d675c")
    r = _rnd(45)
    for i in range(8):
        x, y = 150 + i * 320 + r.uniform(-40, 40), r.uniform(500, 580)
        w = r.uniform(110, 200)
        s.ellipse(x, y, w, w * 0.14, "#3f372f")
    for i in range(16):
        x = 80 + i * (MID_W - 160) / 15
        s.line(x, 500, x + 4, 440, "#4a423a", 6)
        if i < 15:
            s.path("M%s 460 Q%s 472 %s 460" % (fmt(x), fmt(x + 80), fmt(x + 160)), "none", stroke="#3f3833",
                   stroke_width=2)
    for x in (420, 1300, 2200):
        h = r.uniform(180, 260)
        s.path("M%s 500 L%s %s L%s %s L%s %s L%s 500 Z" % (fmt(x - 18), fmt(x - 10), fmt(500 - h), fmt(x + 2),
                                                            fmt(500 - h * 0.86), fmt(x + 10), fmt(500 - h * 1.04),
                                                            fmt(x + 18)), "#4b423a")
    s.save(P + "mid_1918.svg")


def mud():
    """The field's mud in the lawn's frame: the same ground line, ruts, puddles, a crater."""
    s = Svg(LAWN_W, LAWN_H)
    s.rect(0, 0, LAWN_W, LAWN_H, s.lin([(0, "#6b5847"), (0.22, "#4f4034"), (1, "#3a2f27")]))
    for y, h in ((LAWN_TOP + 20, 22), (LAWN_TOP + 70, 30)):
        s.rect(0, y, LAWN_W, h, "#3d322a", opacity=0.55)
    r = _rnd(51)
    for i in range(7):
        x, y = 120 + i * 250 + r.uniform(-40, 40), r.choice((LAWN_TOP + 40, LAWN_TOP + 140, LAWN_TOP + 230))
        w = r.uniform(60, 130)
        s.ellipse(x, y, w, w * 0.18, "#7d8d97", opacity=0.85)
    for i in range(40):
        x, y = r.uniform(30, LAWN_W - 30), r.uniform(40, LAWN_H - 20)
        rr = r.uniform(4, 11)
        s.ellipse(x, y, rr, rr * 0.6, r.choice(("#5d5044", "#32281f", "#746555")))
    s.save(P + "mud.svg")
    s = Svg(600, 100)
    for i in range(8):
        x = 30 + i * 75
        s.path("M%s 100 q8 -40 16 0 q8 -30 14 0 Z" % fmt(x), "#4d5537")
    s.rect(0, 86, 600, 14, "#3a2f27")
    s.save(P + "front_mud.svg")


def haze_1918():
    """The grey haze of that morning over everything, a dim low sun (24 x 13.4)."""
    s = Svg(2400, 1340)
    s.rect(0, 0, 2400, 1340, s.lin([(0, "#6e7882", 0.35), (0.55, "#8a9296", 0.25), (1, "#8a9296", 0.1)]))
    glow(s, 520, 700, 400, "#e9dcc0", 0.25)
    s.save(P + "haze_1918.svg", detail=SOFT)


# ---------------------------------------------------------------- the oak and the memorial

def oak():
    """The old oak: its trunk and boughs (always there), its spring leaves (the park) and the bare,
    shell-scarred crown it had in 1918. 13 x 13 units, the roots at the bottom centre."""
    w, h = 1300, 1300
    x, base = w / 2, h - 10
    trunk, trunk_d = "#6b5444", "#4e3c30"

    def boughs(s, col, width=1.0):
        for (ex, ey, k) in ((x - 520, 360, 1.0), (x + 520, 330, 1.0), (x - 260, 160, 0.8), (x + 300, 150, 0.8),
                            (x, 80, 0.7), (x - 420, 560, 0.7), (x + 430, 540, 0.7)):
            s.path("M%s %s Q%s %s %s %s" % (fmt(x), fmt(760), fmt((x + ex) / 2), fmt(ey + 140), fmt(ex), fmt(ey)),
                   "none", stroke=col, stroke_width=46 * k * width, stroke_linecap="round")

    s = Svg(w, h)
    s.ellipse(x, base, 360, 30, "#000000", opacity=0.18)
    s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(x - 170), fmt(base), fmt(x - 70), fmt(base - 220), fmt(x - 70), fmt(700),
        fmt(x + 70), fmt(700), fmt(x + 80), fmt(base - 220), fmt(x + 180), fmt(base)), trunk)
    s.path("M%s %s Q%s %s %s 700 L%s 700 Q%s %s %s %s Z" % (
        fmt(x + 10), fmt(base), fmt(x + 20), fmt(base - 230), fmt(x + 14), fmt(x + 70), fmt(x + 80), fmt(base - 220),
        fmt(x + 180), fmt(base)), trunk_d, opacity=0.6)
    for (rx, k) in ((-240, 1), (230, 1), (-120, 0.6)):
        s.path("M%s %s Q%s %s %s %s" % (fmt(x + rx * 0.3), fmt(base - 30), fmt(x + rx * 0.7), fmt(base - 20),
                                         fmt(x + rx), fmt(base)), "none", stroke=trunk, stroke_width=34 * k)
    for i in range(8):
        yy = 760 + i * 60
        s.path("M%s %s q20 30 4 60" % (fmt(x - 40 + (i % 3) * 30), fmt(yy)), "none", stroke=trunk_d,
               stroke_width=4, opacity=0.6)
    boughs(s, trunk)
    s.save(P + "oak_trunk.svg")

    s = Svg(w, h)
    r = _rnd(61)
    crowns = [(x, 330, 560, 260), (x - 380, 420, 260, 170), (x + 390, 400, 260, 170), (x - 180, 180, 320, 160),
              (x + 210, 170, 300, 150), (x, 520, 420, 140)]
    for i, (cx, cy, rx, ry) in enumerate(crowns):
        s.path(blob(cx, cy, rx, ry, 12, 0.14, 400 + i), LEAF[i % 3])
    for i, (cx, cy, rx, ry) in enumerate(crowns[:4]):
        s.path(blob(cx - rx * 0.2, cy - ry * 0.3, rx * 0.5, ry * 0.4, 9, 0.14, 500 + i), shade(LEAF[i % 3], 1.12),
               opacity=0.8)
    for i in range(60):
        s.circle(x + r.uniform(-560, 560), r.uniform(120, 620), r.uniform(8, 16), r.choice(("#b8e08c", "#62a844")),
                 opacity=0.7)
    s.save(P + "oak_leaves.svg")

    s = Svg(w, h)
    for (ex, ey) in ((x - 600, 260), (x + 600, 240), (x - 300, 60), (x + 340, 40), (x + 60, -10)):
        s.path("M%s %s Q%s %s %s %s" % (fmt((x + ex) / 2), fmt((760 + ey) / 2 + 60), fmt(ex * 0.9 + x * 0.1), fmt(ey + 40),
                                         fmt(ex), fmt(ey)), "none", stroke="#4e3c30", stroke_width=14, stroke_linecap="round")
    for i in range(26):
        bx, by = x + r.uniform(-500, 500), r.uniform(120, 520)
        s.line(bx, by, bx + r.uniform(-60, 60), by - r.uniform(40, 90), "#4e3c30", 6)
    s.path("M%s 540 L%s 470 L%s 560 Z" % (fmt(x + 380), fmt(x + 460), fmt(x + 420)), "#2e241e")  # a torn bough
    s.save(P + "oak_bare.svg")


# Digits drawn as strokes in a 10 x 16 box, for the date carved on the memorial.
DIGITS = {"1": ["M3 3 L6 0 L6 16"], "9": ["M9 6 Q9 0 5 0 Q1 0 1 4 Q1 8 5 8 Q9 8 9 4 L9 10 Q9 16 4 16 Q1 16 1 13"],
          "8": ["M5 8 Q1 8 1 4 Q1 0 5 0 Q9 0 9 4 Q9 8 5 8 Q0 8 0 12 Q0 16 5 16 Q10 16 10 12 Q10 8 5 8"]}


def carve(s, x, y, text, k, col):
    for i, ch in enumerate(text):
        s.add('<g transform="translate(%s %s) scale(%s)">' % (fmt(x + i * 13 * k), fmt(y), fmt(k)))
        for d in DIGITS[ch]:
            s.path(d, "none", stroke=col, stroke_width=2.2, stroke_linecap="round")
        s.end()


def memorial():
    """The small stone memorial under the oak (about 1.9 wide, 1.7 tall, its foot on the ground
    line at the bottom): a plinth on a step under a capstone, a carved wreath, a bronze plaque whose
    words are too small to read from here, the year cut below it, a posy of spring flowers. Also
    its glow when the memories are laid on it."""
    w, h = 200, 175
    s = Svg(w, h)
    s.ellipse(100, 170, 96, 8, "#000000", opacity=0.2)
    s.rect(12, 148, 176, 24, STONE_D, rx=3)
    s.rect(22, 138, 156, 14, STONE, rx=2)
    s.rect(44, 44, 112, 96, s.lin([(0, STONE_L), (1, STONE)]))
    s.rect(140, 44, 16, 96, STONE_D, opacity=0.45)
    s.rect(34, 32, 132, 16, STONE_L, rx=3)
    s.rect(34, 44, 132, 4, STONE_D, opacity=0.5)
    s.poly([(40, 32), (100, 8), (160, 32)], STONE)
    s.poly([(100, 8), (160, 32), (132, 32)], STONE_D, opacity=0.4)
    for i in range(12):  # the carved wreath
        a = math.radians(200 + i * 12)
        x, y = 100 + 16 * math.cos(a), 66 + 14 * math.sin(a) * -1
        s.ellipse(x, y, 5, 2.5, STONE_D, transform="rotate(%s %s %s)" % (fmt(i * 12 + 110), fmt(x), fmt(y)))
        x2 = 200 - x
        s.ellipse(x2, y, 5, 2.5, STONE_D, transform="rotate(%s %s %s)" % (fmt(-(i * 12 + 110)), fmt(x2), fmt(y)))
    s.rect(60, 86, 80, 28, "#7a6a3a", rx=3)
    s.rect(63, 89, 74, 22, "#9a8a52", rx=2)
    for y in (95, 101, 107):
        s.line(70, y, 130, y, "#5e5028", 2)
    carve(s, 75, 118, "1918", 0.95, "#6a645c")
    for (x, y, rr) in ((48, 136, 10), (62, 140, 7), (154, 136, 9)):
        s.path(blob(x, y, rr, rr * 0.6, 7, 0.3, x), "#6e9a4a", opacity=0.85)  # moss
    for i, (x, col) in enumerate(((80, "#ffffff"), (90, "#ffd84a"), (100, "#f7a6c4"), (110, "#9ab8f0"),
                                  (120, "#ffffff"))):
        s.line(x, 150, 100 + (x - 100) * 0.3, 134, "#5fa24a", 2.5)
        s.circle(x, 134 - (i % 2) * 4, 5, col)
    s.save(P + "memorial.svg")
    s = Svg(400, 400)
    s.circle(200, 200, 200, s.rad([(0, "#fff6d0", 0.9), (0.4, "#ffe6a0", 0.5), (1, "#ffe6a0", 0)], 200, 200, 200))
    s.save(P + "memorial_glow.svg", detail=SOFT)


# ---------------------------------------------------------------- props

def tub():
    """Naomi's washing tub: the back (behind Max) and the front with the suds (in front of him)."""
    s = Svg(220, 120)
    s.ellipse(110, 30, 104, 22, "#6f8ea8")
    s.ellipse(110, 32, 92, 16, "#b8d8ec")
    s.save(P + "tub_back.svg")
    s = Svg(220, 140)
    s.path("M10 30 L26 126 Q110 140 194 126 L210 30 Q110 54 10 30 Z", s.lin([(0, "#9ab6cc"), (1, "#6f8ea8")]),
           box=(10, 30, 200, 110))
    s.path("M10 30 Q110 54 210 30", "none", stroke="#c8dcea", stroke_width=8)
    for y in (70, 104):
        s.path("M18 %s Q110 %s 202 %s" % (y, y + 20, y), "none", stroke="#5a7892", stroke_width=4)
    r = _rnd(71)
    for i in range(22):
        s.circle(r.uniform(14, 206), r.uniform(12, 38), r.uniform(9, 18), "#ffffff", opacity=0.95)
        s.circle(r.uniform(14, 206), r.uniform(16, 36), r.uniform(4, 7), "#e4f2fa")
    s.save(P + "tub_front.svg")
    s = Svg(90, 100)  # the bucket with a sponge
    s.path("M10 24 L20 96 H70 L80 24 Z", "#e8a23a")
    s.ellipse(45, 24, 35, 8, "#c8822a")
    s.path("M12 24 Q45 -10 78 24", "none", stroke="#5a5a5a", stroke_width=3)
    s.rect(30, 10, 30, 18, "#f2d84a", rx=5)
    s.save(P + "bucket.svg")
    s = Svg(24, 24)  # a soap bubble
    s.circle(12, 12, 10, "#ffffff", opacity=0.35, stroke="#ffffff", stroke_width=2)
    s.circle(8, 8, 3, "#ffffff", opacity=0.9)
    s.save(P + "bubble.svg")


def picnic():
    s = Svg(320, 110)
    s.path("M10 70 L60 30 H300 L310 90 H20 Z", "#e8eef8")
    for i in range(6):
        x = 60 + i * 42
        s.path("M%s 30 L%s 90" % (fmt(x), fmt(x - 30)), "none", stroke="#d8504a", stroke_width=10, opacity=0.85)
    for y in (44, 62, 80):
        s.line(20, y, 306, y, "#d8504a", 8, opacity=0.6)
    s.rect(200, 10, 80, 50, "#b8864a", rx=8)
    s.path("M208 14 Q240 -14 272 14", "none", stroke="#8a5a2a", stroke_width=5)
    s.circle(120, 62, 12, "#e84a3a")
    s.circle(140, 66, 11, "#7ac04a")
    s.save(P + "picnic.svg")


def particles():
    s = Svg(20, 14)  # a blossom petal
    s.ellipse(10, 7, 9, 5, "#fbd4e0")
    s.ellipse(8, 6, 4, 2, "#ffffff", opacity=0.8)
    s.save(P + "petal.svg")
    s = Svg(60, 30)  # a swallow, far off
    s.path("M30 18 Q18 2 2 6 Q16 10 26 22 Z", "#2e3a4a")
    s.path("M30 18 Q42 2 58 6 Q44 10 34 22 Z", "#2e3a4a")
    s.ellipse(30, 19, 7, 4, "#2e3a4a")
    s.save(P + "swallow.svg")
    s = Svg(24, 24)
    s.circle(12, 12, 12, s.rad([(0, "#fffbe0", 0.9), (1, "#fffbe0", 0)], 12, 12, 12))
    s.save(P + "mote.svg")
    s = Svg(24, 24)  # ash on the 1918 wind
    s.path(blob(12, 12, 9, 6, 6, 0.4, 3), "#5e5852")
    s.save(P + "ash.svg")
    s = Svg(100, 100)
    s.path(blob(50, 50, 44, 38, 9, 0.18, 11), s.rad([(0, "#f0ece8", 0.7), (1, "#f0ece8", 0)], 50, 50, 48))
    s.save(P + "smoke_wisp.svg")


# ---------------------------------------------------------------- the other place

def homecoming():
    """Jikyle's home in the spring of 1919, as a memory on black (20 x 10 units): the cottage at
    the end of the lane, apple trees in blossom, his wife at the open door. Jikyle himself stands in
    front of it (the cast's figure)."""
    import landmark as LM
    w, h = 2000, 1000
    s = Svg(w, h)
    cx, cy = w / 2, h / 2
    s.rect(0, 0, w, h, "#000000")
    s.ellipse(cx, cy, 1000, 440, s.rad([(0, "#fff0d8", 1), (0.5, "#e6f0f4", 1), (0.8, "#b8d8e8", 0.9),
                                        (1, "#b8d8e8", 0)], cx, cy, 1000))
    s.path("M180 640 C480 560 820 600 1000 590 C1220 580 1500 560 1820 650 L1760 860 Q1000 960 240 860 Z", "#9cc48a")
    s.path("M360 800 C680 700 980 730 1100 720 C1300 700 1520 720 1660 800 Q1000 920 360 800 Z", "#84b872")
    s.path("M830 800 Q880 700 960 660 L1000 660 Q950 720 950 800 Z", "#e8d8b0")  # the lane to the door
    LM.cottage(s, 860, 680, 1.0)
    # the window lit for no one now, and the door open with her in it
    s.rect(1049, 490, 150, 120, "#fff2c0")
    s.line(1124, 490, 1124, 610, "#ffffff", 6)
    s.line(1049, 544, 1199, 544, "#ffffff", 6)
    s.rect(910, 550, 70, 130, "#ffe2a0", rx=6)
    hx, hy = 945, 588
    s.path("M%s 680 Q%s 620 %s 612 Q%s 620 %s 680 Z" % (fmt(hx - 26), fmt(hx - 24), fmt(hx), fmt(hx + 24), fmt(hx + 26)),
           "#5f7fa8")
    s.circle(hx, hy, 12, "#f2c9a8")
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(hx - 13), fmt(hy + 2), fmt(hx - 12), fmt(hy - 16), fmt(hx),
                                                  fmt(hy - 14), fmt(hx + 12), fmt(hy - 16), fmt(hx + 13), fmt(hy + 2)),
           "#5a3a2a")
    s.line(hx + 14, hy + 30, hx + 34, hy + 4, "#f2c9a8", 6)  # waving
    LM.blossom_tree(s, 620, 700, 380, 191)
    LM.blossom_tree(s, 1480, 690, 300, 192)
    r = _rnd(93)
    for i in range(40):
        s.ellipse(r.uniform(400, 1600), r.uniform(150, 800), 6, 3, "#fbe0e8", opacity=0.8)
    for (x, y) in ((560, 250), (640, 220), (1380, 270)):
        s.path("M%s %s q18 -14 30 0 q12 -14 30 0" % (fmt(x), fmt(y)), "none", stroke="#4a5a6a", stroke_width=5)
    s.ellipse(cx, cy, 1000, 440, s.rad([(0.78, "#000000", 0), (0.97, "#000000", 1)], cx, cy, 1000))
    s.save(P + "homecoming.svg")
    s = Svg(40, 40)
    s.rect(0, 0, 40, 40, "#000000")
    s.save(P + "black.svg")


def build():
    import common
    with common.own_gradient_numbers():
        sky_park()
        clouds_park()
        far_park()
        mid_park()
        lawn()
        light_park()
        sky_1918()
        smoke_1918()
        far_1918()
        mid_1918()
        mud()
        haze_1918()
        oak()
        memorial()
        tub()
        picnic()
        particles()
        homecoming()


if __name__ == "__main__":
    build()
