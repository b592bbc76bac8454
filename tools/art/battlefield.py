"""The battlefield set (content/art/chapters/battlefield): the rainy front of the first battlefield and
the pieces the later battlefield chapters share with it -- the tanks and their wrecks, wire, craters,
sandbags, the ditch, the projectiles and the effects' sprites.

World art, 100 SVG units = 1 world unit. The scenery comes in layers for the parallax camera, each
a tile whose left and right edges match, so a row of copies reads as one picture. The ground line
(feet) is y = -2.6; every tile says where its ground line sits. See content/art/NOTES.md.
"""
import math
import random

from common import *
from scenery import sky, glow

P = "chapters/battlefield/"

MUD = "#4f4034"
MUD_DARK = "#3a2f27"
MUD_LIGHT = "#6b5847"
PUDDLE = "#7d8d97"
OLIVE = "#666b46"
OLIVE_DARK = "#464a31"
OLIVE_LIGHT = "#858a5c"
TRACK = "#3a3530"
TRACK_LIGHT = "#5b544b"
RUST = "#7a4a2e"
WOOD = "#6e5236"
WIRE = "#2f2d2b"
HAZE = "#9aa3a6"
FIRE = "#f2963a"
FIRE_LIGHT = "#ffd680"

# Tile sizes (SVG units) of the scenery layers.
SKY_W, SKY_H = 2500, 1100
FAR_W, FAR_H = 3500, 420
MID_W, MID_H = 2500, 330
GROUND_W, GROUND_H = 1650, 380


def _rnd(seed):
    return random.Random(seed)


# ---------------------------------------------------------------- scenery layers

def sky_layer():
    """Overcast dawn in the rain, to stay on the screen (the parallax moves it with the camera)."""
    s = Svg(SKY_W, SKY_H)
    sky(s, SKY_W, SKY_H, [(0, "#4e5a66"), (0.45, "#76828d"), (0.8, "#a3aaa9"), (1, "#b9bcb2")])
    glow(s, 1900, 700, 520, "#e9dcc0", 0.35)
    r = _rnd(3)
    for band, (y, col, a) in enumerate(((140, "#3f4a55", 0.55), (300, "#56616c", 0.5), (470, "#6f7a83", 0.45),
                                        (640, "#8b9397", 0.4))):
        x = -200
        while x < SKY_W + 200:
            w = r.uniform(260, 520)
            s.path(blob(x, y + r.uniform(-40, 40), w, w * 0.22, 11, 0.18, band * 100 + int(x)), col, opacity=a)
            x += w * 1.1
    s.save(P + "sky.svg", detail=SOFT)


def far_layer():
    """A misty ridge with bare trees, far behind the front. Ground meets it at about y = 120 of 420."""
    s = Svg(FAR_W, FAR_H)
    s.path(hills(FAR_W, 150, 45, 10, 31, FAR_H), "#7e898d")
    s.path(hills(FAR_W, 230, 30, 14, 32, FAR_H), "#737d80")
    r = _rnd(5)
    for i in range(16):
        x = 100 + i * (FAR_W - 200) / 15 + r.uniform(-60, 60)
        base = 250 + r.uniform(-20, 20)
        h = r.uniform(90, 170)
        col = "#5f686b"
        s.line(x, base, x + r.uniform(-8, 8), base - h, col, 7)
        for k in range(3):
            by = base - h * (0.45 + k * 0.18)
            d = r.choice((-1, 1))
            s.line(x, by, x + d * r.uniform(20, 45), by - r.uniform(20, 40), col, 4)
    s.rect(0, 300, FAR_W, 120, s.lin([(0, "#7a8487", 0), (1, "#8b9394", 0.9)]))
    s.save(P + "far_ridge.svg")


def mid_layer():
    """The churned field behind the road: craters, pickets of old wire, broken stumps. Its top is
    the far edge of the field; it runs down behind the road."""
    s = Svg(MID_W, MID_H)
    s.rect(0, 40, MID_W, MID_H - 40, s.lin([(0, "#6d675c"), (1, "#5b5046")]))
    s.path(hills(MID_W, 45, 12, 12, 41, MID_H), "#736c60")
    r = _rnd(7)
    for i in range(9):
        x = 150 + i * 260 + r.uniform(-40, 40)
        y = r.uniform(90, 230)
        w = r.uniform(120, 220)
        s.ellipse(x, y, w, w * 0.16, "#4f463d")
        s.ellipse(x, y - w * 0.05, w * 0.8, w * 0.1, "#3f372f")
        s.path("M%s %s Q%s %s %s %s" % (fmt(x - w), fmt(y), fmt(x), fmt(y - w * 0.32), fmt(x + w), fmt(y)), "none",
               stroke="#7d7467", stroke_width=6, opacity=0.7)
    for i in range(14):
        x = 90 + i * (MID_W - 180) / 13
        y = 70 + (i % 3) * 12
        s.line(x, y, x + 4, y - 60, "#4a423a", 6)
    for i in range(13):
        x0 = 90 + i * (MID_W - 180) / 13
        x1 = x0 + (MID_W - 180) / 13
        y0 = 70 + (i % 3) * 12
        y1 = 70 + ((i + 1) % 3) * 12
        for dy in (-20, -42):
            s.path("M%s %s Q%s %s %s %s" % (fmt(x0 + 2), fmt(y0 + dy), fmt((x0 + x1) / 2), fmt((y0 + y1) / 2 + dy + 12),
                                            fmt(x1 + 2), fmt(y1 + dy)), "none", stroke="#3f3833", stroke_width=2)
    for x in (420, 1380, 2150):
        stump(s, x, 120, r.uniform(110, 150), "#4b423a")
    s.save(P + "mid_field.svg")


def stump(s, x, base, h, col):
    s.path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        fmt(x - 16), fmt(base), fmt(x - 10), fmt(base - h), fmt(x - 2), fmt(base - h * 0.86), fmt(x + 8),
        fmt(base - h * 1.04), fmt(x + 16), fmt(base)), col)
    s.line(x - 8, base - h * 0.6, x - 38, base - h * 0.82, col, 7)
    s.line(x + 8, base - h * 0.45, x + 34, base - h * 0.6, col, 5)


def ground_layer():
    """The mud road the brigade marches on. The ground line (feet) is 80 units below the tile's top;
    two ruts of tank tracks run along it, with puddles and stones."""
    s = Svg(GROUND_W, GROUND_H)
    s.rect(0, 0, GROUND_W, GROUND_H, s.lin([(0, MUD_LIGHT), (0.22, MUD), (1, MUD_DARK)]))
    s.rect(0, 0, GROUND_W, 26, "#72604e", opacity=0.8)
    for y, h in ((72, 22), (118, 30)):
        s.rect(0, y, GROUND_W, h, "#3d322a", opacity=0.55)
        s.rect(0, y + h - 5, GROUND_W, 5, "#7a6654", opacity=0.5)
    r = _rnd(11)
    for i in range(7):
        x = 120 + i * 220 + r.uniform(-40, 40)
        y = r.choice((84, 132, 200, 260))
        w = r.uniform(60, 130)
        s.ellipse(x, y, w, w * 0.18, PUDDLE, opacity=0.85)
        s.ellipse(x - w * 0.2, y - w * 0.05, w * 0.45, w * 0.05, "#b7c3c8", opacity=0.6)
    for i in range(40):
        x = r.uniform(30, GROUND_W - 30)
        y = r.uniform(40, GROUND_H - 20)
        rr = r.uniform(4, 11)
        s.ellipse(x, y, rr, rr * 0.6, r.choice(("#5d5044", "#32281f", "#746555")))
    for i in range(10):
        x = r.uniform(40, GROUND_W - 60)
        y = r.uniform(190, GROUND_H - 30)
        s.path("M%s %s q8 -26 14 0 q6 -20 12 0 Z" % (fmt(x), fmt(y)), "#4d5537")
    s.save(P + "ground.svg")


def foreground_pieces():
    """Wire, posts and tufts in front of the people, along the bottom of the screen."""
    s = Svg(420, 150)
    for x in (30, 390):
        s.rect(x - 7, 10, 14, 140, WOOD, rx=3)
    for k, y in enumerate((34, 70, 104)):
        s.path("M30 %d Q210 %d 390 %d" % (y, y + 16, y), "none", stroke=WIRE, stroke_width=3)
        for i in range(9):
            bx = 50 + i * 40 + k * 7
            by = y + 8 * math.sin(i)
            s.path("M%s %s l8 -8 M%s %s l8 8" % (fmt(bx - 4), fmt(by + 4), fmt(bx - 4), fmt(by - 4)), "none",
                   stroke=WIRE, stroke_width=2)
    s.save(P + "wire_fence.svg")
    s = Svg(320, 120)
    for i in range(7):
        cx = 30 + i * 43
        s.ellipse(cx, 70, 34, 44, "none", stroke=WIRE, stroke_width=3)
        s.ellipse(cx + 8, 72, 30, 38, "none", stroke="#45413c", stroke_width=2)
    s.rect(0, 112, 320, 8, MUD_DARK, rx=4)
    s.save(P + "wire_coil.svg")
    s = Svg(300, 80)
    s.ellipse(150, 44, 146, 30, "#2f2620")
    s.ellipse(150, 40, 118, 20, "#221b16")
    s.path("M6 44 Q150 -6 294 44", "none", stroke="#6b5847", stroke_width=10)
    s.save(P + "crater.svg")
    s = Svg(180, 440)
    stump(s, 90, 430, 400, "#3f3630")
    s.save(P + "dead_tree.svg")
    s = Svg(200, 70)
    for i in range(6):
        x = 12 + i * 34
        s.path("M%d 70 q6 -50 12 0 q8 -40 14 0 Z" % x, "#4d5a38" if i % 2 else "#5c6a42")
    s.save(P + "grass_tuft.svg")
    s = Svg(320, 160)  # the enemy's sandbag parapet far ahead, with a gun's barrel over it
    for row in range(3):
        for i in range(6 - row):
            bx = 20 + row * 26 + i * 50
            sandbag(s, bx, 118 - row * 30, 54, 30, "#8a7d5e")
    s.rect(140, 28, 110, 12, "#2a2a28", rx=5)
    s.rect(200, 22, 40, 30, "#33332f", rx=6)
    s.save(P + "enemy_parapet.svg")


def smoke_column():
    s = Svg(300, 900)
    for i, (y, r, a) in enumerate(((820, 70, 0.5), (700, 95, 0.45), (560, 120, 0.4), (400, 140, 0.33), (230, 150, 0.25),
                                   (90, 145, 0.16))):
        s.path(blob(150 + math.sin(i) * 30, y, r, r * 0.85, 9, 0.15, i + 3), "#5e5a57", opacity=a)
    s.save(P + "smoke_column.svg")


# ---------------------------------------------------------------- tanks

TANK_W, TANK_H = 740, 340


def hull_outline():
    """The rhomboid hull: tracks run all the way round it, the nose up at the left (the front)."""
    return [(30, 170), (150, 40), (560, 40), (700, 120), (720, 250), (640, 320), (120, 320)]


def tank_hull(rel, body=OLIVE, dark=OLIVE_DARK, light=OLIVE_LIGHT, mark=None):
    s = Svg(TANK_W, TANK_H)
    pts = hull_outline()
    s.poly(pts, TRACK)
    inner = [(78, 172), (170, 78), (540, 78), (652, 140), (668, 246), (612, 284), (140, 284)]
    s.poly(inner, body)
    s.path("M170 78 H540 L600 110 H200 Z", light, opacity=0.6)
    s.path("M140 284 H612 L640 260 H150 Z", dark, opacity=0.7)
    # riveted plates
    for x in range(200, 560, 60):
        s.line(x, 92, x, 276, dark, 3, opacity=0.6)
    for x in range(190, 560, 30):
        s.circle(x, 100, 4, dark)
        s.circle(x, 262, 4, dark)
    # vision slits and the sponson's housing
    s.rect(190, 118, 60, 12, "#1f211a", rx=4)
    s.rect(560, 128, 50, 10, "#1f211a", rx=4)
    s.path("M300 170 H470 Q500 170 500 200 V250 H270 V200 Q270 170 300 170 Z", dark)
    s.path("M300 178 H462 Q486 178 486 202 V242 H284 V202 Q284 178 300 178 Z", body)
    # the hatch's back half (the rider stands in front of it, the rim goes over him)
    s.ellipse(370, 46, 72, 20, dark)
    if mark == "pennant":
        s.line(560, 40, 560, -0, "#3a3a33", 5)
    elif mark:
        s.rect(380, 204, 60, 26, mark, rx=4, opacity=0.85)
        s.rect(392, 210, 36, 14, body, rx=3)
    s.save(rel)


def tank_tracks():
    """The track running round the hull, in three frames whose links step along it."""
    pts = hull_outline()
    n = len(pts)
    seg = [(pts[i], pts[(i + 1) % n]) for i in range(n)]
    lengths = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in seg]
    total = sum(lengths)
    pitch = 26.0
    for frame in range(3):
        s = Svg(TANK_W, TANK_H)
        d = "M%s %s " % (fmt(pts[0][0]), fmt(pts[0][1])) + " ".join("L%s %s" % (fmt(x), fmt(y)) for x, y in pts[1:]) + " Z"
        s.path(d, "none", stroke=TRACK, stroke_width=30, stroke_linejoin="round")
        s.path(d, "none", stroke=TRACK_LIGHT, stroke_width=4, stroke_linejoin="round", opacity=0.6)
        t = frame * pitch / 3.0
        while t < total:
            acc = 0
            for (a, b), L in zip(seg, lengths):
                if acc + L >= t:
                    u = (t - acc) / L
                    x, y = a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u
                    ang = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
                    s.add('<g transform="translate(%s %s) rotate(%s)">' % (fmt(x), fmt(y), fmt(ang)))
                    s.rect(-5, -16, 10, 32, TRACK_LIGHT, rx=3)
                    s.end()
                    break
                acc += L
            t += pitch
        s.save(P + "tank_track_%d.svg" % frame)


def tank_wheels():
    for name, r in (("tank_sprocket.svg", 48), ("tank_roller.svg", 22)):
        size = r * 2 + 8
        s = Svg(size, size)
        c = size / 2
        s.circle(c, c, r, "#2f2c28")
        s.circle(c, c, r * 0.78, "#55503f")
        for k in range(6 if r > 30 else 4):
            a = math.radians(k * (60 if r > 30 else 90))
            s.line(c, c, c + r * 0.72 * math.cos(a), c + r * 0.72 * math.sin(a), "#2f2c28", max(3, r * 0.14))
        s.circle(c, c, r * 0.22, "#8a8468")
        if r > 30:
            for k in range(10):
                a = math.radians(k * 36)
                s.circle(c + r * math.cos(a), c + r * math.sin(a), 6, "#2f2c28")
        s.save(P + name)


def tank_gun():
    """The sponson's gun, drawn pointing right from its housing to the muzzle at the right end: the
    gun's object sits at the muzzle and is turned to where it fires."""
    s = Svg(200, 40)
    s.rect(0, 4, 60, 32, OLIVE_DARK, rx=10)
    s.rect(50, 14, 150, 12, "#3b3d2c", rx=5)
    s.rect(184, 12, 16, 16, "#2a2b22", rx=4)
    s.save(P + "tank_gun.svg")
    s = Svg(120, 30)  # the hatch's machine gun (the sergeant's), muzzle at the right
    s.rect(0, 4, 40, 20, "#3a3b33", rx=6)
    s.rect(30, 10, 90, 8, "#2f302a", rx=4)
    s.save(P + "hatch_gun.svg")


def tank_wreck():
    s = Svg(TANK_W, TANK_H)
    s.add('<g transform="rotate(-6 370 320)">')
    pts = hull_outline()
    s.poly(pts, "#2a2622")
    inner = [(78, 172), (170, 78), (540, 78), (652, 140), (668, 246), (612, 284), (140, 284)]
    s.poly(inner, "#3b3a2c")
    s.path("M170 78 H540 L600 110 H200 Z", "#4a4936", opacity=0.6)
    for (x, y, r) in ((260, 160, 46), (450, 210, 34), (560, 130, 26)):
        s.path(blob(x, y, r, r * 0.8, 9, 0.3, x), "#161412")
        s.path(blob(x, y, r * 0.6, r * 0.45, 7, 0.3, x + 1), RUST, opacity=0.5)
    s.path("M300 178 H462 Q486 178 486 202 V242 H284 V202 Q284 178 300 178 Z", "#2f2e24")
    s.end()
    # the track thrown off, lying in the mud
    d = "M20 330 Q120 300 260 326 Q420 340 560 318 Q660 306 730 332"
    s.path(d, "none", stroke=TRACK, stroke_width=22)
    s.save(P + "tank_wreck.svg")
    s = Svg(TANK_W, TANK_H)  # soot over a tank that burnt without breaking apart
    for (x, y, r) in ((230, 150, 90), (420, 120, 70), (560, 200, 80), (330, 240, 60)):
        s.path(blob(x, y, r, r * 0.7, 10, 0.3, x), "#161310", opacity=0.55)
    s.save(P + "tank_soot.svg")


def sandbag(s, x, y, w, h, col="#9a8a62"):
    s.path(rrect_path(x, y, w, h, h * 0.45), col)
    s.path("M%s %s Q%s %s %s %s" % (fmt(x + 4), fmt(y + h * 0.35), fmt(x + w / 2), fmt(y + h * 0.15), fmt(x + w - 4),
                                    fmt(y + h * 0.35)), "none", stroke=shade(col, 1.2), stroke_width=3, opacity=0.7)
    s.line(x + w * 0.5, y + 2, x + w * 0.5, y + h - 2, shade(col, 0.75), 2)


def sandbag_pieces():
    s = Svg(90, 50)
    sandbag(s, 2, 2, 86, 46)
    s.save(P + "sandbag.svg")
    s = Svg(120, 160)  # the ropes the bags hang from on the tank's flank
    for x in (30, 90):
        s.path("M%d 0 Q%d 80 %d 160" % (x, x - 10, x + 4), "none", stroke="#a58a5a", stroke_width=5)
    s.save(P + "sandbag_ropes.svg")


def ditch_pieces():
    """The ditch in front of the sergeant's tank: the dug trench (group 0) and its sandbag wall
    (group 1), and the marks where it is to be dug."""
    W = 420
    s = Svg(W, 120)
    s.path("M0 60 Q40 40 110 44 Q210 30 310 44 Q380 40 420 60 L420 70 H0 Z", "#5f4c3c")
    s.path("M20 70 Q210 120 400 70 Z", "#1f1914")
    s.path("M40 72 Q210 104 380 72", "none", stroke="#3a2f26", stroke_width=6)
    s.save(P + "ditch_dug.svg")
    s = Svg(W, 130)
    for row in range(3):
        for i in range(7 - row):
            sandbag(s, 8 + row * 28 + i * 56, 90 - row * 34, 60, 36)
    s.save(P + "ditch_sandbags.svg")
    s = Svg(W, 90)
    s.path("M10 60 Q210 104 410 60", "none", stroke="#d8cfa8", stroke_width=5, stroke_dasharray="18 14", opacity=0.85)
    for x in (14, 406):
        s.rect(x - 4, 14, 8, 56, WOOD, rx=2)
        s.path("M%d 16 l22 -6 v14 z" % x, "#c8463a")
    s.save(P + "ditch_mark.svg")


def pickups():
    s = Svg(150, 50)  # an entrenching spade lying flat
    s.rect(4, 20, 96, 10, "#7a5a38", rx=5)
    s.rect(0, 14, 14, 22, "#5a4028", rx=5)
    s.path("M96 10 H128 Q146 25 128 40 H96 Z", "#6f7377")
    s.path("M100 14 H124 Q136 25 124 36 H100 Z", "#8d9296")
    s.save(P + "shovel_pickup.svg")
    s = Svg(100, 30)  # the sergeant's cigar, drawn a little large so it reads in the mud
    s.rect(4, 7, 86, 16, "#7a4b2a", rx=8)
    s.rect(68, 7, 12, 16, "#c9a44a")
    s.rect(2, 10, 8, 10, "#5a3a20", rx=4)
    s.path("M14 12 Q40 9 66 12", "none", stroke="#9a6a42", stroke_width=3)
    s.save(P + "cigar_pickup.svg")
    s = Svg(100, 84)  # a tank's battery, thrown clear of the wreck
    s.rect(4, 20, 92, 60, "#3a3f35", rx=8)
    s.rect(10, 26, 80, 16, "#4d5446", rx=5)
    for x in (22, 70):
        s.rect(x, 8, 10, 16, "#b8a05a", rx=3)
    s.path("M27 8 Q50 -6 75 8", "none", stroke="#8a2f2a", stroke_width=4)
    s.path("M40 54 L50 44 L48 56 L60 50", "none", stroke="#e8c547", stroke_width=4, stroke_linejoin="round")
    s.save(P + "battery_pickup.svg")
    s = Svg(70, 24)  # the mine, a plate half sunk in the mud
    s.ellipse(35, 16, 33, 8, "#3b3a33")
    s.ellipse(35, 12, 20, 5, "#5a584c")
    s.circle(35, 10, 4, "#7a786a")
    s.save(P + "mine_plate.svg")


def projectiles():
    s = Svg(100, 10)  # a bullet's tracer: bright head to the right, fading tail
    s.rect(0, 3, 100, 4, s.lin([(0, "#ffd680", 0), (0.7, "#ffd680", 0.6), (1, "#fffbe8", 1)], 0, 0, 100, 0,
                               units="user"), rx=2)
    s.circle(94, 5, 5, "#fffbe8")
    s.save(P + "tracer.svg")
    s = Svg(90, 20)  # a tank shell's glow
    s.rect(0, 6, 90, 8, s.lin([(0, "#f2963a", 0), (0.6, "#f2963a", 0.7), (1, "#ffe2a0", 1)], 0, 0, 90, 0,
                              units="user"), rx=4)
    s.circle(82, 10, 9, "#ffe2a0")
    s.save(P + "tank_shell.svg")
    s = Svg(160, 14)  # the aimed bullet: a long bright streak
    s.rect(0, 5, 160, 4, s.lin([(0, "#ffffff", 0), (0.8, "#fff4d0", 0.7), (1, "#ffffff", 1)], 0, 0, 160, 0,
                               units="user"), rx=2)
    s.circle(153, 7, 6, "#ffffff")
    s.save(P + "killer_bullet.svg")
    s = Svg(30, 70)  # the mortar shell falling nose down
    s.path("M15 70 Q0 50 4 26 H26 Q30 50 15 70 Z", "#4a4c44")
    s.rect(6, 8, 18, 20, "#5a5c52", rx=3)
    s.path("M4 0 L10 10 H20 L26 0 Z", "#3a3c35")
    s.save(P + "mortar_shell.svg")


def effect_sprites():
    s = Svg(80, 60)  # a muzzle flash, pointing right
    s.poly(star_pts(30, 30, 30, 10, 7, 0), "#ffd680")
    s.poly(star_pts(30, 30, 16, 6, 7, 20), "#fffbe8")
    s.path("M30 22 L80 30 L30 38 Z", "#ffe9a8", opacity=0.8)
    s.save(P + "muzzle_flash.svg")
    s = Svg(32, 32)
    s.poly(star_pts(16, 16, 16, 4, 4, 0), "#fff4c0")
    s.circle(16, 16, 4, "#ffffff")
    s.save(P + "spark.svg")
    s = Svg(100, 100)
    s.circle(50, 50, 50, s.rad([(0, "#fff1b8", 1), (0.45, FIRE, 0.9), (1, "#c0502a", 0)], 50, 50, 50))
    s.save(P + "puff_fire.svg")
    s = Svg(120, 120)
    s.path(blob(60, 60, 56, 52, 10, 0.12, 4), s.rad([(0, "#6c6864", 0.9), (1, "#6c6864", 0.0)], 60, 60, 60))
    s.save(P + "puff_smoke.svg")
    s = Svg(120, 120)
    s.path(blob(60, 60, 56, 52, 10, 0.12, 6), s.rad([(0, "#f4f2ee", 0.85), (1, "#f4f2ee", 0.0)], 60, 60, 60))
    s.save(P + "puff_steam.svg")
    s = Svg(30, 24)
    s.path(blob(15, 12, 13, 10, 7, 0.35, 2), "#3d3026")
    s.save(P + "dirt.svg")
    s = Svg(44, 80)
    s.path("M22 0 Q40 34 36 56 Q32 78 22 80 Q10 78 6 56 Q2 34 22 0 Z", FIRE)
    s.path("M22 26 Q32 46 30 60 Q28 74 22 74 Q14 74 13 60 Q12 46 22 26 Z", FIRE_LIGHT)
    s.save(P + "flame.svg")
    s = Svg(8, 48)  # a raindrop streak, falling to the left
    s.line(7, 1, 1, 47, "#c9d3da", 2.2, opacity=0.7)
    s.save(P + "raindrop.svg")
    s = Svg(60, 18)
    s.ellipse(30, 9, 27, 6, "none", stroke="#c9d3da", stroke_width=2.5, opacity=0.8)
    s.save(P + "ripple.svg")
    s = Svg(140, 320)  # a soul rising: a soft light in a person's shape
    s.ellipse(70, 190, 66, 130, s.rad([(0, "#fff3c8", 0.85), (0.6, "#ffe08a", 0.35), (1, "#ffe08a", 0)], 70, 190, 130))
    s.circle(70, 60, 26, "#fff7dc", opacity=0.7)
    s.path("M44 110 Q70 92 96 110 L104 260 Q70 280 36 260 Z", "#fff7dc", opacity=0.45)
    s.save(P + "soul_light.svg")
    s = Svg(320, 70)  # scorched, torn earth
    s.path(blob(160, 38, 156, 28, 12, 0.3, 9), "#1e1813", opacity=0.9)
    s.path(blob(130, 34, 80, 14, 9, 0.3, 10), "#2f2219")
    for x in (40, 110, 200, 270):
        s.path(blob(x, 20, 18, 12, 7, 0.4, x), "#5b4a3a")
    s.save(P + "scorch.svg")
    s = Svg(200, 200)  # the fire's glow on the wreck
    glow(s, 100, 100, 100, "#ffb060", 0.55)
    s.save(P + "fire_glow.svg", detail=SOFT)


def build():
    import common
    with common.own_gradient_numbers():
        sky_layer()
        far_layer()
        mid_layer()
        ground_layer()
        foreground_pieces()
        smoke_column()
        tank_hull(P + "tank_hull.svg")
        tank_hull(P + "tank_hull_sergeant.svg", mark="#d8d0b0")
        tank_tracks()
        tank_wheels()
        tank_gun()
        tank_wreck()
        sandbag_pieces()
        ditch_pieces()
        pickups()
        projectiles()
        effect_sprites()
    import battlefield_anim
    battlefield_anim.build()


if __name__ == "__main__":
    build()
