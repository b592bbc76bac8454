"""Scene 8, the landmark: night at a ruined stone tower near the lines. Indigo sky, silver moon,
one warm lantern by the broken radio; the flashback's memory of Jikyle's home hangs in the sky
above the camp, where the camera rises to it."""
from common import *
from scenery import *

P = "chapters/landmark/"

NIGHT_TOP = "#0b1030"
NIGHT_MID = "#1a2656"
NIGHT_LOW = "#3a4b7e"
HILL_FAR = "#1f2a4e"
HILL_NEAR = "#161e3a"
EARTH = "#1d2233"
EARTH_LIT = "#2e3550"
STONE = "#66708f"
STONE_DARK = "#4a5170"
STONE_LIT = "#8e98ba"
MOSS = "#3f5a58"
AMBER = "#ffc46b"
WOOD = "#6b5038"
WOOD_DARK = "#4a3626"
KHAKI = "#6f6a48"


def sky_low():
    # 44 x 11 units, x = -23 to 21 in the world; its top unit is the flat colour the high sky starts with
    w, h = 4400, 1100
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.lin([(0, NIGHT_TOP), (0.1, NIGHT_TOP), (0.55, NIGHT_MID), (0.85, NIGHT_LOW), (1, "#55608c")]))
    stars(s, w, 620, 230, 81, 3.2)
    stars(s, w, 300, 60, 82, 1.6, "#cfe0ff")
    mx, my = 3100, 300
    glow(s, mx, my, 320, "#c9d6ff", 0.28)
    s.circle(mx, my, 78, "#f2f0e0")
    s.circle(mx - 22, my - 14, 16, "#dcd9c4", opacity=0.7)
    s.circle(mx + 20, my + 24, 11, "#dcd9c4", opacity=0.6)
    s.circle(mx + 30, my - 30, 7, "#dcd9c4", opacity=0.6)
    for (x, y, k, seed) in ((500, 420, 1.0, 3), (1250, 520, 1.4, 4), (2350, 470, 1.1, 5), (3600, 520, 1.2, 6),
                            (4100, 400, 0.9, 7)):
        s.path(blob(x, y, 240 * k, 34 * k, 10, 0.2, seed), "#5a6a9e", opacity=0.35)
        s.path(blob(x + 60, y - 10, 150 * k, 20 * k, 8, 0.2, seed + 10), "#8a98c8", opacity=0.25)
    s.save(P + "sky_low.svg")


def sky_high():
    # 44 x 9 units above the low sky: only seen while the camera rises to the memory
    w, h = 4400, 900
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.lin([(0, "#070a22"), (1, NIGHT_TOP)]))
    stars(s, w, h, 340, 83, 3.4)
    stars(s, w, h, 100, 84, 1.8, "#cfe0ff")
    s.save(P + "sky_high.svg")


def far_hills():
    # 44 x 5 units, x = -23 to 21: the low hills of no man's land; the enemy's hill rises on the left
    w, h = 4400, 500
    s = Svg(w, h)
    s.path(hills(w, 260, 40, 14, 85, h), HILL_FAR)
    s.path("M0 500 L0 200 C200 150 420 110 700 130 C900 150 1100 230 1300 280 C1450 320 1600 380 1700 500 Z",
           shade(HILL_FAR, 0.92))
    rnd = random.Random(86)
    for x in range(80, w, 170):
        base = 262 + rnd.uniform(-30, 30)
        if rnd.random() < 0.55:  # shattered trees
            hgt = rnd.uniform(60, 150)
            s.path("M%s %s l6 %s l8 0 l5 %s Z" % (fmt(x), fmt(base), fmt(-hgt), fmt(hgt)), HILL_NEAR)
            s.line(x + 6, base - hgt * 0.6, x + 6 + rnd.uniform(-30, 30), base - hgt * 0.8, HILL_NEAR, 4)
        else:  # fence posts of old wire
            s.rect(x, base - 40, 6, 44, HILL_NEAR)
            s.path("M%s %s Q%s %s %s %s" % (fmt(x + 3), fmt(base - 30), fmt(x + 85), fmt(base - 18), fmt(x + 170), fmt(base - 32)),
                   "none", stroke=HILL_NEAR, stroke_width=2)
    s.rect(0, 320, w, 180, s.lin([(0, "#8090c0", 0.0), (0.5, "#8090c0", 0.18), (1, "#8090c0", 0.0)]))
    s.save(P + "far_hills.svg")


def ruin():
    # 7 x 8 units: the old stone tower, its top broken off, an arched door, ivy
    w, h = 700, 800
    s = Svg(w, h)
    s.ellipse(350, 790, 330, 14, "#000000", opacity=0.35)
    top = "M110 790 L110 210 L150 170 L190 200 L230 120 L300 150 L340 60 L400 110 L450 90 L500 160 L560 140 L590 230 L590 790 Z"
    s.path(top, s.lin([(0, STONE_LIT), (0.45, STONE), (1, STONE_DARK)], 110, 0, 590, 0, units="user"))
    rnd = random.Random(87)
    for row in range(14):
        y = 200 + row * 42
        off = (row % 2) * 35
        for x in range(110 - off, 590, 70):
            if rnd.random() < 0.75:
                x0, x1 = max(112, x + 3), min(588, x + 66)
                if x1 > x0 + 10 and y > 150:
                    s.rect(x0, y, x1 - x0, 36, shade(STONE, rnd.uniform(0.85, 1.12)), rx=6, opacity=0.6)
    s.path("M270 790 L270 560 Q350 470 430 560 L430 790 Z", "#0d1022")
    s.path("M270 560 Q350 470 430 560", "none", stroke=STONE_LIT, stroke_width=14)
    s.rect(300, 330, 40, 70, "#0d1022", rx=18)
    s.rect(420, 260, 34, 60, "#0d1022", rx=16)
    for (x, y, r, seed) in ((140, 420, 60, 1), (170, 520, 80, 2), (560, 620, 70, 3), (530, 300, 44, 4), (150, 700, 70, 5)):
        s.path(blob(x, y, r * 0.7, r, 9, 0.3, seed + 90), MOSS, opacity=0.9)
        s.path(blob(x + 10, y - 14, r * 0.4, r * 0.5, 7, 0.3, seed + 95), shade(MOSS, 1.25), opacity=0.7)
    s.path("M110 210 L150 170 L190 200 L230 120 L300 150 L340 60 L400 110", "none", stroke="#c8d2f0", stroke_width=6, stroke_opacity=0.55)
    # the moon lights its left side; the night takes the rest, darkest at the foot
    s.path(top, s.lin([(0, "#0b1030", 0), (0.55, "#0b1030", 0.15), (1, "#0b1030", 0.55)], 0, 60, 0, 790, units="user"))
    s.rect(460, 150, 130, 640, s.lin([(0, "#0b1030", 0), (1, "#0b1030", 0.45)], 460, 0, 590, 0, units="user"))
    s.rect(590, 720, 90, 70, STONE_DARK, rx=10)
    s.rect(20, 740, 100, 50, STONE_DARK, rx=10)
    s.rect(40, 700, 60, 44, STONE, rx=8)
    s.save(P + "ruin.svg")


def ground():
    # 44 x 3.8 units: the earth in front of the ruin, from x = -23 to 21 in the world
    w, h = 4400, 380
    s = Svg(w, h)
    d = "M0 380 L0 40"
    rnd = random.Random(88)
    x = 0
    while x < w:
        nx = min(w, x + rnd.randint(120, 260))
        d += " Q%s %s %s %s" % (fmt((x + nx) / 2), fmt(24 + rnd.uniform(-14, 14)), fmt(nx), fmt(40 + rnd.uniform(-8, 8)))
        x = nx
    d += " L%s 380 Z" % w
    s.path(d, s.lin([(0, EARTH_LIT), (0.25, EARTH), (1, "#10131f")], 0, 0, 0, 380, units="user"))
    for x in range(30, w, 90):
        y = 40 + rnd.uniform(-6, 6)
        s.path("M%s %s q4 -26 9 0 q5 -20 9 0 q4 -30 8 0 Z" % (fmt(x), fmt(y + 6), ), "#2c3a4a")
    for i in range(40):
        x = rnd.uniform(0, w)
        y = rnd.uniform(90, 340)
        r = rnd.uniform(10, 34)
        s.ellipse(x, y, r, r * 0.55, shade(EARTH_LIT, rnd.uniform(0.8, 1.25)), opacity=0.8)
    for (x, rx) in ((900, 160), (2300, 220), (3500, 140)):
        s.ellipse(x, 150, rx, 18, "#5a6aa0", opacity=0.45)
        s.ellipse(x - rx * 0.3, 146, rx * 0.3, 5, "#c9d6ff", opacity=0.45)
    s.save(P + "ground.svg")


def darkness():
    # the dark beyond the camp at both ends: the soldier comes out of it and walks back into it
    for name, stops in (("dark_left.svg", [(0, "#05060f", 1), (0.55, "#05060f", 0.92), (1, "#05060f", 0)]),
                        ("dark_right.svg", [(0, "#05060f", 0), (0.45, "#05060f", 0.92), (1, "#05060f", 1)])):
        s = Svg(800, 1200)
        s.rect(0, 0, 800, 1200, s.lin(stops, 0, 0, 800, 0, units="user"))
        s.save(P + name)


def camp_props():
    # supply crate, lid pushed aside: the duct tape sits on it
    s = Svg(170, 120)
    s.ellipse(85, 116, 84, 6, "#000000", opacity=0.35)
    s.rect(6, 24, 158, 92, WOOD, rx=4)
    for y in (24, 70):
        s.rect(6, y, 158, 8, WOOD_DARK)
    s.line(14, 30, 156, 110, WOOD_DARK, 8)
    s.rect(60, 50, 50, 24, "#c9b88a", rx=3, opacity=0.55)
    s.path("M0 24 L120 6 L168 16 L50 34 Z", shade(WOOD, 1.15))
    s.save(P + "crate.svg")
    s = Svg(70, 70)  # the roll of duct tape
    s.circle(35, 35, 30, "#9aa0ae")
    s.circle(35, 35, 30, "none", stroke="#c9cfdb", stroke_width=4)
    s.circle(35, 35, 13, "#2a2d38")
    s.path("M58 50 L70 66 L54 68 Z", "#9aa0ae")
    s.path("M20 18 Q30 12 42 14", "none", stroke="#ffffff", stroke_width=4, stroke_opacity=0.7)
    s.save(P + "duct_tape.svg")
    # the ammunition box the radio stands on, and the radio itself (cracked, its aerial snapped)
    s = Svg(150, 64)
    s.ellipse(75, 60, 74, 5, "#000000", opacity=0.35)
    s.rect(4, 8, 142, 52, "#4a5236", rx=4)
    s.rect(4, 8, 142, 10, "#5c6644", rx=4)
    s.rect(60, 26, 30, 16, "#2f3424", rx=3)
    s.save(P + "ammo_box.svg")
    s = Svg(140, 150)
    s.rect(10, 50, 120, 96, "#4e4a36", rx=8)
    s.rect(10, 50, 120, 14, "#625c44", rx=8)
    s.rect(22, 72, 60, 40, "#1e2230", rx=4)
    for i, x in enumerate((96, 114)):
        s.circle(x, 82, 8, "#2a2d38", stroke="#9aa0ae", stroke_width=2)
    s.rect(90, 100, 30, 10, "#2a2d38", rx=3)
    s.path("M60 64 L72 84 L64 96 L78 118 L70 146", "none", stroke="#151722", stroke_width=5, stroke_linejoin="round")
    s.line(112, 50, 112, 18, "#9aa0ae", 4)
    s.path("M112 18 L104 6", "none", stroke="#9aa0ae", stroke_width=4, stroke_linecap="round")
    s.path("M120 2 L118 14", "none", stroke="#9aa0ae", stroke_width=4, stroke_linecap="round")
    s.save(P + "radio.svg")
    s = Svg(60, 30)  # the metal piece bridging the snapped aerial
    s.rect(4, 6, 52, 18, "#b8bfcc", rx=4, stroke="#6a7080", stroke_width=3)
    s.circle(14, 15, 3, "#6a7080")
    s.circle(46, 15, 3, "#6a7080")
    s.save(P + "metal_piece.svg")
    s = Svg(90, 80)  # tape strips over the crack
    s.path("M6 20 L84 6 L86 24 L8 38 Z", "#a4aab8", opacity=0.95)
    s.path("M10 56 L80 42 L82 60 L12 74 Z", "#a4aab8", opacity=0.95)
    s.save(P + "tape_piece.svg")
    s = Svg(200, 200)  # one radio wave ring, swelling from the aerial tip
    s.circle(100, 100, 90, "none", stroke="#bfe8ff", stroke_width=9, stroke_opacity=0.9)
    s.circle(100, 100, 90, "none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.9)
    s.save(P + "radio_wave.svg")
    # the hooded lantern by the radio and its warm pool
    s = Svg(50, 80)
    s.rect(13, 2, 24, 8, "#3a3428", rx=3)
    s.path("M10 12 H40 L44 70 H6 Z", "#3a3428")
    s.rect(14, 22, 22, 38, AMBER, rx=5)
    s.rect(16, 24, 8, 34, "#fff0c8", rx=3, opacity=0.7)
    s.rect(4, 70, 42, 8, "#2a2620", rx=3)
    s.save(P + "lantern.svg")
    s = Svg(800, 800)  # round: the scene squashes it into a pool on the ground
    s.circle(400, 400, 400, s.rad([(0, AMBER, 0.5), (0.45, AMBER, 0.22), (1, AMBER, 0)], 400, 400, 400))
    s.save(P + "lantern_glow.svg", detail=SOFT)
    # sandbags, a rifle leaning on them
    s = Svg(300, 110)
    s.ellipse(150, 106, 148, 6, "#000000", opacity=0.35)
    for i, (x, y) in enumerate(((10, 60), (100, 62), (190, 60), (55, 18), (145, 20))):
        s.rect(x, y, 100, 46, shade("#8a7a58", 0.9 + 0.06 * (i % 3)), rx=20)
        s.line(x + 20, y + 23, x + 80, y + 23, shade("#8a7a58", 0.7), 3)
    s.save(P + "sandbags.svg")
    # barbed wire on stakes
    s = Svg(500, 160)
    for x in (30, 250, 470):
        s.path("M%s 160 L%s 20 L%s 22 L%s 160 Z" % (x - 6, x - 2, x + 4, x + 8), "#2a2620")
    for y in (50, 90):
        s.path("M30 %d Q140 %d 250 %d T470 %d" % (y, y + 26, y, y), "none", stroke="#5a5f70", stroke_width=3)
        for x in range(40, 470, 34):
            s.line(x - 6, y + 8, x + 6, y - 2, "#5a5f70", 2)
    s.save(P + "wire.svg")
    # the broken wall the soldier hides behind at first
    s = Svg(260, 200)
    s.path("M0 200 L0 70 L40 40 L70 60 L120 20 L150 50 L200 34 L260 80 L260 200 Z", STONE_DARK)
    rnd = random.Random(89)
    for row in range(4):
        for x in range(0, 260, 52):
            y = 90 + row * 28
            s.rect(x + (row % 2) * 20 + 3, y, 44, 22, shade(STONE_DARK, rnd.uniform(0.85, 1.2)), rx=5, opacity=0.7)
    s.path("M0 70 L40 40 L70 60 L120 20 L150 50 L200 34 L260 80", "none", stroke=STONE_LIT, stroke_width=4, stroke_opacity=0.5)
    s.save(P + "broken_wall.svg")


def signal_pieces():
    # the lamp's light once he has stepped out: a warm halo around it
    s = Svg(300, 300)
    glow(s, 150, 150, 150, "#ffd98a", 0.6)
    s.save(P + "lamp_glow.svg", detail=SOFT)
    # the signal beam: a cone from the lamp towards the far hill (drawn pointing right; the
    # soldier faces left, so it points left in the world)
    s = Svg(700, 240)
    s.path("M0 120 L700 0 L700 240 Z", s.lin([(0, "#fff4c8", 0.85), (0.5, "#ffe49a", 0.35), (1, "#ffe49a", 0)], 0, 0, 700, 0, units="user"))
    s.path("M0 120 L700 80 L700 160 Z", s.lin([(0, "#ffffff", 0.9), (1, "#ffffff", 0)], 0, 0, 700, 0, units="user"))
    s.save(P + "signal_beam.svg")
    s = Svg(160, 160)
    glow(s, 80, 80, 80, "#fff4c8", 0.95)
    s.poly(star_pts(80, 80, 60, 8, 4), "#ffffff", opacity=0.9)
    s.save(P + "signal_flare.svg")
    s = Svg(120, 120)  # the answer from the far hill
    glow(s, 60, 60, 60, "#ffb060", 0.9)
    s.circle(60, 60, 8, "#fff0c8")
    s.save(P + "signal_answer.svg")
    # the knife he leaves, lying on a flat stone
    s = Svg(120, 50)
    s.ellipse(60, 40, 56, 9, "#000000", opacity=0.4)
    s.ellipse(60, 38, 52, 10, STONE, opacity=0.9)
    s.path("M14 30 L70 22 Q92 22 106 28 Q90 34 70 34 Z", "#c8ced9")
    s.path("M20 30 L70 24", "none", stroke="#ffffff", stroke_width=2, stroke_opacity=0.8)
    s.rect(0, 26, 22, 10, "#5a3f2a", rx=4)
    s.save(P + "knife.svg")


def cottage(s, x, base, k=1.0):
    wall, roof = "#f0dcc0", "#b8604a"
    w, h = 420 * k, 250 * k
    s.rect(x, base - h, w, h, wall)
    s.rect(x, base - h, w * 0.1, h, shade(wall, 0.9))
    s.path("M%s %s L%s %s L%s %s Z" % (fmt(x - 30 * k), fmt(base - h + 4), fmt(x + w / 2), fmt(base - h - 170 * k),
                                       fmt(x + w + 30 * k), fmt(base - h + 4)), roof)
    s.rect(x + w * 0.7, base - h - 150 * k, 40 * k, 90 * k, "#8a5a48")
    for i in range(3):  # chimney smoke
        s.circle(x + w * 0.74 + i * 22 * k, base - h - 180 * k - i * 40 * k, (14 + i * 6) * k, "#f4e8e0", opacity=0.5 - i * 0.12)
    s.rect(x + w * 0.12, base - 130 * k, 70 * k, 130 * k, "#6e4a36", rx=6)
    # the lit window and his wife at it, a hand on her belly
    wx, wy, ww, wh = x + w * 0.45, base - h + 50 * k, 150 * k, 120 * k
    s.rect(wx - 8 * k, wy - 8 * k, ww + 16 * k, wh + 16 * k, "#ffffff")
    s.rect(wx, wy, ww, wh, "#ffcf70")
    glow(s, wx + ww / 2, wy + wh / 2, 160 * k, "#ffcf70", 0.45)
    # his wife, looking out at the road, a hand on the baby
    hx, hy = wx + ww * 0.5, wy + wh * 0.3
    dress, hair, skin = "#5f7fa8", "#5a3a2a", "#f2c9a8"
    s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(hx - 38 * k), fmt(wy + wh), fmt(hx - 40 * k), fmt(hy + 44 * k), fmt(hx - 18 * k), fmt(hy + 26 * k),
        fmt(hx + 18 * k), fmt(hy + 26 * k), fmt(hx + 40 * k), fmt(hy + 44 * k), fmt(hx + 38 * k), fmt(wy + wh)), dress)
    s.path("M%s %s Q%s %s %s %s" % (fmt(hx - 22 * k), fmt(hy + 30 * k), fmt(hx), fmt(hy + 48 * k), fmt(hx + 22 * k),
                                     fmt(hy + 30 * k)), "none", stroke="#e8d8c0", stroke_width=6 * k)  # shawl
    s.ellipse(hx + 6 * k, hy + 74 * k, 22 * k, 18 * k, shade(dress, 1.1))
    s.line(hx - 16 * k, hy + 58 * k, hx + 8 * k, hy + 72 * k, skin, 8 * k)
    s.circle(hx, hy, 17 * k, skin)
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(hx - 19 * k), fmt(hy + 2 * k), fmt(hx - 18 * k), fmt(hy - 22 * k),
                                                  fmt(hx), fmt(hy - 19 * k), fmt(hx + 18 * k), fmt(hy - 22 * k),
                                                  fmt(hx + 19 * k), fmt(hy + 2 * k)), hair)
    s.circle(hx, hy - 22 * k, 10 * k, hair)
    s.circle(hx - 6 * k, hy + 1 * k, 2.2 * k, "#3a2a2a")
    s.circle(hx + 6 * k, hy + 1 * k, 2.2 * k, "#3a2a2a")
    s.path("M%s %s q%s %s %s 0" % (fmt(hx - 5 * k), fmt(hy + 8 * k), fmt(5 * k), fmt(4 * k), fmt(10 * k)), "none",
           stroke="#b0604a", stroke_width=2 * k)
    s.line(wx + ww / 2, wy, wx + ww / 2, wy + wh, "#ffffff", 6 * k)
    s.line(wx, wy + wh * 0.45, wx + ww, wy + wh * 0.45, "#ffffff", 6 * k)
    s.rect(wx - 14 * k, wy + wh + 8 * k, ww + 28 * k, 14 * k, "#e8d2b0")
    for i in range(5):
        s.circle(wx + i * ww / 4, wy + wh + 6 * k, 12 * k, ["#f28ca0", "#ffd35a", "#f7f0f7", "#f28ca0", "#ffd35a"][i])


def blossom_tree(s, x, base, h, seed):
    s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(x - 16), fmt(base), fmt(x - 8), fmt(base - h * 0.3), fmt(x - 26), fmt(base - h * 0.55),
        fmt(x + 14), fmt(base - h * 0.55), fmt(x + 10), fmt(base - h * 0.3), fmt(x + 18), fmt(base)), "#6a4a3a")
    rnd = random.Random(seed)
    for i in range(9):
        cx = x + rnd.uniform(-h * 0.35, h * 0.35)
        cy = base - h * rnd.uniform(0.55, 0.95)
        r = h * rnd.uniform(0.14, 0.22)
        s.path(blob(cx, cy, r, r * 0.85, 8, 0.15, seed + i), ["#f7c6d4", "#fbe0e8", "#f2b0c4"][i % 3])
    for i in range(40):
        s.circle(x + rnd.uniform(-h * 0.5, h * 0.5), base - h * rnd.uniform(0.4, 1.0), rnd.uniform(3, 6), "#ffffff", opacity=0.85)


def memory():
    # 20 x 9 units: Jikyle's home in spring at dusk, feathered into the night around it
    w, h = 2000, 900
    s = Svg(w, h)
    cx, cy = w / 2, h / 2
    s.ellipse(cx, cy, 1000, 450, s.rad([(0, "#fbd9b0", 1), (0.55, "#f2b8a0", 1), (0.8, "#a890c0", 0.8), (1, "#6a6aa8", 0)], cx, cy, 1000))
    s.g("translate(0 0)")
    s.path("M260 560 C520 470 820 520 1000 500 C1200 480 1480 460 1760 560 L1700 720 Q1000 820 300 720 Z", "#9cc48a", opacity=0.95)
    s.path("M420 700 C700 600 980 640 1100 620 C1300 600 1500 620 1640 700 Q1000 800 420 700 Z", "#7fb06e", opacity=0.95)
    s.path("M860 700 Q900 620 980 590 L1010 590 Q960 640 960 700 Z", "#e8d8b0", opacity=0.9)  # the lane
    for x in range(560, 1500, 60):
        s.rect(x, 600 + (x % 120) / 12, 8, 46, "#8a6a4a")
    s.path("M560 612 Q1030 596 1500 612", "none", stroke="#8a6a4a", stroke_width=6)
    s.end()
    cottage(s, 880, 600, 1.0)
    blossom_tree(s, 700, 620, 360, 91)
    # a line of little clothes, waiting for the baby
    s.path("M760 470 Q830 500 880 480", "none", stroke="#8a6a4a", stroke_width=3)
    for (x, y, col) in ((786, 482, "#f7f0e0"), (812, 490, "#bfe0f5"), (840, 489, "#f7c6d4"), (864, 483, "#f7f0e0")):
        s.path("M%s %s h18 l4 10 h-6 v16 h-14 v-16 h-6 Z" % (fmt(x - 9), fmt(y)), col)
    blossom_tree(s, 1460, 610, 260, 92)
    rnd = random.Random(93)
    for i in range(30):  # drifting petals
        s.ellipse(rnd.uniform(500, 1500), rnd.uniform(200, 700), 6, 3, "#fbe0e8", opacity=0.8)
    for (x, y) in ((620, 240), (700, 210), (1350, 260)):  # swallows
        s.path("M%s %s q18 -14 30 0 q12 -14 30 0" % (fmt(x), fmt(y)), "none", stroke="#4a3a5a", stroke_width=5)
    s.circle(1560, 230, 44, "#fff4d8", opacity=0.9)  # the evening star and a low spring moon
    glow(s, 1560, 230, 140, "#fff4d8", 0.4)
    s.ellipse(cx, cy, 1000, 450, s.rad([(0.78, "#0b1030", 0), (1, "#0b1030", 1)], cx, cy, 1000))
    s.save(P + "memory.svg")
    # what the memory replaces: the night sky there, a bank of slow clouds over the stars
    s = Svg(w, h)
    for (x, y, k, seed) in ((500, 300, 1.5, 94), (1200, 420, 1.9, 95), (1600, 260, 1.3, 96), (900, 640, 1.6, 97),
                            (300, 620, 1.2, 98), (1700, 640, 1.4, 99)):
        s.path(blob(x, y, 260 * k, 70 * k, 11, 0.25, seed), "#27335f", opacity=0.8)
        s.path(blob(x - 40, y - 20, 170 * k, 40 * k, 9, 0.25, seed + 20), "#3a4a7e", opacity=0.6)
    s.save(P + "memory_night.svg")


def build():
    sky_low()
    sky_high()
    far_hills()
    ruin()
    ground()
    darkness()
    camp_props()
    signal_pieces()
    memory()
