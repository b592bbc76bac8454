"""The forest (scene 6): a cold, misty autumn morning. Amber and rust crowns over dark trunks, a leafy
path, soft white mist between the rows of trees and low sunlight through it.

Pictures are drawn at world size (100 px = 1 unit). Scenery rows tile horizontally (their left and
right edges match), so the scene repeats them to reach every edge of every shot."""
from common import *
from scenery import glow

P = "chapters/forest/"

SKY_TOP, SKY_MID, SKY_LOW = "#9fb0c2", "#d9d2c8", "#f3dcc0"
MIST = "#eef0f2"
FAR, FAR2 = "#b3a9b4", "#c6bcc2"
TRUNK, TRUNK_D = "#5a3e35", "#402a25"
CROWNS = ["#d2783a", "#e39a45", "#b85a32", "#c9862f", "#9c4a2c"]
LITTER, LITTER_D = "#8e5a34", "#6a3e24"
PATH = "#a98059"
LEAF_COLS = ["#e0953c", "#c8642e", "#f0b54a", "#a8482a", "#d97d3a"]


def tiling_trees(s, w, base, n, hmin, hmax, col, seed, trunk=None, crown_cols=None, jitter=0.0):
    """a row of trees across 0..w; trees near an edge are drawn again one width over so the tile
    wraps without a seam"""
    rnd = random.Random(seed)
    trees = []
    for i in range(n):
        x = (i + 0.5) * w / n + rnd.uniform(-0.3, 0.3) * w / n
        h = rnd.uniform(hmin, hmax)
        kind = rnd.random()
        cc = rnd.choice(crown_cols) if crown_cols else col
        trees.append((x, h, kind, cc, rnd.randint(0, 999)))
    for (x, h, kind, cc, sd) in trees:
        for dx in (-w, 0, w):
            xx = x + dx
            if xx < -h or xx > w + h:
                continue
            b = base + (sd % 7) * jitter
            if kind < 0.35:
                conifer(s, xx, b, h, col)
            else:
                broadleaf(s, xx, b, h, trunk or col, cc, sd)


def conifer(s, x, base, h, col):
    w = h * 0.34
    d = "M%s %s" % (fmt(x), fmt(base - h))
    steps = 5
    for i in range(1, steps + 1):
        y = base - h + h * 0.85 * i / steps
        ww = w * i / steps
        d += " L%s %s L%s %s" % (fmt(x + ww), fmt(y), fmt(x + ww * 0.55), fmt(y - h * 0.04))
    d += " L%s %s" % (fmt(x + w * 0.2), fmt(base - h * 0.12))
    d += " L%s %s L%s %s" % (fmt(x + w * 0.08), fmt(base), fmt(x - w * 0.08), fmt(base))
    d += " L%s %s" % (fmt(x - w * 0.2), fmt(base - h * 0.12))
    for i in range(steps, 0, -1):
        y = base - h + h * 0.85 * i / steps
        ww = w * i / steps
        d += " L%s %s L%s %s" % (fmt(x - ww * 0.55), fmt(y - h * 0.04), fmt(x - ww), fmt(y))
    s.path(d + " Z", col)


def broadleaf(s, x, base, h, trunk, crown, seed):
    tw = h * 0.07
    s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(x - tw), fmt(base), fmt(x - tw * 0.4), fmt(base - h * 0.4), fmt(x - tw * 0.35), fmt(base - h * 0.7),
        fmt(x + tw * 0.35), fmt(base - h * 0.7), fmt(x + tw * 0.4), fmt(base - h * 0.4), fmt(x + tw), fmt(base)), trunk)
    r = h * 0.3
    cy = base - h * 0.68
    s.path(blob(x, cy, r, r * 0.9, 10, 0.16, seed), crown)
    s.path(blob(x - r * 0.3, cy - r * 0.25, r * 0.6, r * 0.5, 8, 0.14, seed + 1), shade(crown, 1.12), opacity=0.85)
    s.path(blob(x + r * 0.35, cy + r * 0.2, r * 0.5, r * 0.4, 8, 0.14, seed + 2), shade(crown, 0.85), opacity=0.8)


def mist_fade(s, w, y0, y1, col=MIST, a0=0.0, a1=0.8):
    s.rect(0, y0, w, y1 - y0, s.lin([(0, col, a0), (1, col, a1)]))


def sky():
    w, h = 2800, 1100
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.lin([(0, SKY_TOP), (0.5, SKY_MID), (0.75, SKY_LOW), (1, "#e9cfae")]))
    glow(s, 1800, 520, 700, "#fff1d6", 0.7)
    s.circle(1800, 520, 70, "#fff6e6", opacity=0.9)
    s.path(hills(w, 700, 50, 6, 61, h), "#c8b9b8", opacity=0.8)
    s.path(hills(w, 760, 40, 8, 62, h), "#bda9a9", opacity=0.9)
    mist_fade(s, w, 640, 1100, MIST, 0.0, 0.5)
    s.save(P + "forest_sky.svg", detail=SOFT)


def far_row():
    w, h = 1400, 560
    s = Svg(w, h)
    tiling_trees(s, w, 540, 13, 220, 360, FAR, 71, jitter=3)
    tiling_trees(s, w, 560, 9, 160, 260, FAR2, 72, jitter=3)
    mist_fade(s, w, 320, 560, MIST, 0.0, 0.45)
    s.save(P + "forest_far.svg")


def mid_row():
    w, h = 1400, 820
    s = Svg(w, h)
    muted = [mix(c, "#b9a7a4", 0.45) for c in CROWNS]
    tiling_trees(s, w, 800, 8, 480, 680, "#7d6a6a", 81, trunk="#6e5552", crown_cols=muted, jitter=4)
    mist_fade(s, w, 600, 820, MIST, 0.0, 0.3)
    s.save(P + "forest_mid.svg")


def floor():
    w, h = 1400, 360
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.lin([(0, "#9a6a44"), (0.35, LITTER), (1, LITTER_D)]))
    # the path the player walks on: the feet stand about 40 px below the top
    s.path("M0 16 Q350 4 700 14 T1400 16 V96 Q1050 110 700 98 T0 96 Z", PATH)
    s.path("M0 24 Q350 14 700 22 T1400 24 V40 Q1050 34 700 40 T0 40 Z", shade(PATH, 1.12), opacity=0.6)
    rnd = random.Random(91)
    for i in range(260):
        x = rnd.uniform(0, w)
        y = rnd.uniform(0, h)
        if 18 < y < 92 and rnd.random() < 0.7:
            continue
        r = rnd.uniform(6, 16)
        col = rnd.choice(LEAF_COLS)
        for dx in (-w, 0, w):
            xx = x + dx
            if -30 < xx < w + 30:
                s.ellipse(xx, y, r, r * 0.45, col, opacity=round(rnd.uniform(0.55, 0.95), 2),
                          transform="rotate(%d %s %s)" % (rnd.randint(0, 180), fmt(xx), fmt(y)))
    for i in range(14):  # roots and stones along the path's edges
        x = rnd.uniform(0, w)
        y = rnd.choice((rnd.uniform(100, 140), rnd.uniform(6, 14)))
        for dx in (-w, 0, w):
            xx = x + dx
            if -60 < xx < w + 60:
                s.ellipse(xx, y, rnd.uniform(14, 30), rnd.uniform(6, 10), "#7c7268", opacity=0.8)
    s.save(P + "forest_floor.svg")


def near_tree(name, h, seed, crown):
    w = 520
    s = Svg(w, h)
    x = w / 2
    tw = 46
    base = h - 10
    s.ellipse(x, base, 150, 16, "#000000", opacity=0.18)
    s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(x - tw - 40), fmt(base), fmt(x - tw), fmt(base - 140), fmt(x - tw * 0.7), fmt(0),
        fmt(x + tw * 0.7), fmt(0), fmt(x + tw), fmt(base - 140), fmt(x + tw + 46), fmt(base)), TRUNK)
    s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(x - 10), fmt(base), fmt(x - 2), fmt(base - 160), fmt(x + 4), fmt(0),
        fmt(x + tw * 0.7), fmt(0), fmt(x + tw), fmt(base - 140), fmt(x + tw + 46), fmt(base)), TRUNK_D, opacity=0.7)
    for (bx, by, ex, ey) in ((x, h * 0.35, x + 200, h * 0.2), (x, h * 0.5, x - 190, h * 0.38)):
        s.path("M%s %s Q%s %s %s %s" % (fmt(bx), fmt(by), fmt((bx + ex) / 2), fmt(by - 20), fmt(ex), fmt(ey)), "none",
               stroke=TRUNK, stroke_width=16, stroke_linecap="round")
    rnd = random.Random(seed)
    for i in range(7):  # a few clumps of leaves still on the branches
        cx = x + rnd.uniform(-230, 230)
        cy = rnd.uniform(h * 0.05, h * 0.42)
        s.path(blob(cx, cy, rnd.uniform(60, 110), rnd.uniform(40, 70), 9, 0.2, seed + i), rnd.choice(crown),
               opacity=0.95)
    for i in range(6):  # bark lines
        yy = rnd.uniform(h * 0.45, base - 40)
        s.path("M%s %s q8 30 0 60" % (fmt(x + rnd.uniform(-28, 20)), fmt(yy)), "none", stroke=TRUNK_D,
               stroke_width=5, stroke_linecap="round")
    s.save(P + name)


def oak():
    """the acorn oak: a broad old tree whose crown the birds sit in; the acorns hang at its rim"""
    w, h = 860, 840
    s = Svg(w, h)
    x, base = w / 2, h - 12
    cy0 = 250  # the crown's centre
    s.ellipse(x, base, 260, 22, "#000000", opacity=0.2)
    s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(x - 120), fmt(base), fmt(x - 60), fmt(base - 150), fmt(x - 44), fmt(cy0 + 120),
        fmt(x + 44), fmt(cy0 + 120), fmt(x + 60), fmt(base - 150), fmt(x + 130), fmt(base)), TRUNK)
    s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(x + 6), fmt(base), fmt(x + 14), fmt(base - 160), fmt(x + 10), fmt(cy0 + 120),
        fmt(x + 44), fmt(cy0 + 120), fmt(x + 60), fmt(base - 150), fmt(x + 130), fmt(base)), TRUNK_D, opacity=0.7)
    for (ex, ey) in ((x - 300, cy0 + 60), (x + 310, cy0 + 40), (x - 140, cy0 - 50), (x + 170, cy0 - 60)):
        s.path("M%s %s Q%s %s %s %s" % (fmt(x), fmt(cy0 + 200), fmt((x + ex) / 2), fmt(ey + 60), fmt(ex), fmt(ey)),
               "none", stroke=TRUNK, stroke_width=30, stroke_linecap="round")
    crowns = [(x, cy0, 380, 200, "#c9862f"), (x - 230, cy0 + 50, 190, 130, "#d2783a"),
              (x + 240, cy0 + 40, 190, 130, "#b85a32"), (x - 90, cy0 - 90, 230, 120, "#e39a45"),
              (x + 120, cy0 - 80, 210, 120, "#d9964f")]
    for i, (cx, cy, rx, ry, col) in enumerate(crowns):
        s.path(blob(cx, cy, rx, ry, 12, 0.14, 200 + i), col)
    for i, (cx, cy, rx, ry, col) in enumerate(crowns[:3]):
        s.path(blob(cx - rx * 0.2, cy - ry * 0.3, rx * 0.5, ry * 0.4, 9, 0.14, 300 + i), shade(col, 1.15), opacity=0.8)
    rnd = random.Random(7)
    for i in range(18):  # acorn clusters at the crown's rim
        a = rnd.uniform(0.1, 0.9) * math.pi
        cx = x + 360 * math.cos(a) * rnd.uniform(0.5, 0.95)
        cy = cy0 + 60 + 120 * math.sin(a) * rnd.uniform(0.4, 0.9)
        acorn_shape(s, cx, cy, 0.7)
    s.save(P + "oak.svg")


def acorn_shape(s, cx, cy, k):
    s.ellipse(cx, cy + 8 * k, 14 * k, 18 * k, "#b8793a")
    s.ellipse(cx - 4 * k, cy + 4 * k, 4 * k, 8 * k, "#e0a862", opacity=0.7)
    s.path("M%s %s Q%s %s %s %s Z" % (fmt(cx - 17 * k), fmt(cy + 2 * k), fmt(cx), fmt(cy - 18 * k), fmt(cx + 17 * k),
                                      fmt(cy + 2 * k)), "#6e4a2a")
    s.line(cx, cy - 12 * k, cx + 3 * k, cy - 20 * k, "#5a3a22", 4 * k)


def mist():
    w, h = 1400, 260
    s = Svg(w, h)
    rnd = random.Random(101)
    for i in range(9):
        x = i * w / 8
        for dx in (-w, 0, w):
            xx = x + dx
            if -400 < xx < w + 400:
                s.path(blob(xx, 140 + rnd.uniform(-20, 20), 300, 60, 10, 0.25, i), MIST, opacity=0.2)
    s.save(P + "mist_band.svg", detail=SOFT)
    s = Svg(1600, 1100)  # low sunlight falling through the mist
    for i, (x0, wd) in enumerate(((300, 120), (560, 70), (900, 160), (1250, 90))):
        s.path("M%s 0 L%s 0 L%s 1100 L%s 1100 Z" % (fmt(x0), fmt(x0 + wd), fmt(x0 + wd - 420), fmt(x0 - 560)),
               s.lin([(0, "#fff4d8", 0.28), (1, "#fff4d8", 0.0)], 0, 0, 0, 1, units=None), box=(x0 - 560, 0, 980, 1100))
    s.save(P + "light_rays.svg", detail=SOFT)


def ferns():
    w, h = 1400, 240
    s = Svg(w, h)
    rnd = random.Random(111)
    for i in range(12):
        x = rnd.uniform(0, w)
        col = rnd.choice(["#6a3a22", "#7a4a24", "#58321e", "#8a5a2a"])
        for dx in (-w, 0, w):
            xx = x + dx
            if -200 < xx < w + 200:
                for j in range(7):
                    a = math.radians(-160 + j * 23)
                    L = rnd.uniform(120, 190)
                    ex, ey = xx + L * math.cos(a), h + L * math.sin(a) * 0.9
                    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                        fmt(xx - 6), fmt(h), fmt((xx + ex) / 2 - 16), fmt((h + ey) / 2), fmt(ex), fmt(ey),
                        fmt((xx + ex) / 2 + 16), fmt((h + ey) / 2), fmt(xx + 6), fmt(h)), col)
    s.save(P + "fg_ferns.svg")


def props():
    # twigs: a small bundle of dry sticks
    s = Svg(170, 80)
    s.ellipse(85, 70, 78, 8, "#000000", opacity=0.2)
    for (x1, y1, x2, y2, c) in ((14, 58, 156, 40, "#8a5a34"), (20, 44, 150, 60, "#a26c3e"), (30, 62, 140, 30, "#7a4a2a"),
                                (10, 50, 120, 52, "#b07a48")):
        s.line(x1, y1, x2, y2, c, 9)
        s.line((x1 + x2) / 2, (y1 + y2) / 2, (x1 + x2) / 2 + 20, (y1 + y2) / 2 - 22, c, 5)
    s.save(P + "twigs.svg")
    # dry leaves: a crisp little heap
    s = Svg(180, 90)
    s.ellipse(90, 80, 82, 9, "#000000", opacity=0.2)
    rnd = random.Random(5)
    for i in range(26):
        x = 90 + rnd.uniform(-70, 70) * (1 - i / 40)
        y = 76 - rnd.uniform(0, 44) * (1 - abs(x - 90) / 90)
        s.ellipse(x, y, 16, 7, rnd.choice(["#c98a3a", "#e0a84a", "#a8642e", "#d9963f", "#b8783a"]),
                  transform="rotate(%d %s %s)" % (rnd.randint(-60, 60), fmt(x), fmt(y)))
    s.save(P + "leaves_pile.svg")
    s = Svg(52, 60)
    acorn_shape(s, 26, 28, 1.35)
    s.save(P + "acorn.svg")
    # the lost soldier's matchbox, damp and dented
    s = Svg(90, 56)
    s.ellipse(45, 50, 42, 6, "#000000", opacity=0.22)
    s.rect(8, 14, 74, 34, "#b9a27a", rx=4)
    s.rect(8, 14, 74, 10, "#8a2f24", rx=3)
    s.rect(14, 28, 62, 14, "#d8c8a0", rx=2)
    s.circle(45, 35, 5, "#8a2f24")
    s.path("M60 14 L82 14 L82 24 Z", "#6e5a40", opacity=0.5)
    s.save(P + "matchbox.svg")
    # the grenade the second deer carries
    s = Svg(46, 60)
    s.ellipse(23, 36, 17, 21, "#4e5a3a")
    for y in (24, 34, 44):
        s.line(8, y, 38, y, "#3a4428", 3)
    s.line(23, 16, 23, 56, "#3a4428", 3)
    s.ellipse(17, 30, 5, 9, "#7a8a5a", opacity=0.6)
    s.rect(16, 4, 14, 14, "#6a6a66", rx=3)
    s.circle(34, 8, 6, "none", stroke="#b8b8b0", stroke_width=3)
    s.save(P + "grenade.svg")
    # the metal bar wedged under the rocks
    s = Svg(150, 30)
    s.rect(4, 8, 142, 14, "#6e6a66", rx=6)
    s.rect(4, 8, 142, 5, "#a8a29a", rx=3)
    for x in (30, 70, 118):
        s.circle(x, 17, 4, "#a0522d", opacity=0.7)
    s.save(P + "metal_bar.svg")
    rocks()
    portal()


def rock(s, cx, cy, rx, ry, col, seed):
    s.path(blob(cx, cy, rx, ry, 9, 0.12, seed), col)
    s.path(blob(cx - rx * 0.25, cy - ry * 0.3, rx * 0.55, ry * 0.4, 7, 0.12, seed + 1), shade(col, 1.15), opacity=0.8)
    s.path("M%s %s Q%s %s %s %s" % (fmt(cx - rx * 0.6), fmt(cy + ry * 0.6), fmt(cx), fmt(cy + ry * 1.0),
                                      fmt(cx + rx * 0.7), fmt(cy + ry * 0.5)), "none", stroke=shade(col, 0.7),
           stroke_width=6, stroke_linecap="round", opacity=0.6)


def rocks():
    """the rock pile that blocks the path, in its pieces (intact 0, 1, 2, moss 6, shade 7, pebbles 8),
    and the rubble it breaks into (3, 4, 5)"""
    stone = "#8a8078"
    s = Svg(320, 240); rock(s, 160, 130, 150, 105, stone, 1); s.save(P + "rock_big.svg")
    s = Svg(220, 170); rock(s, 110, 90, 100, 75, shade(stone, 0.92), 3); s.save(P + "rock_left.svg")
    s = Svg(200, 150); rock(s, 100, 80, 90, 65, shade(stone, 1.06), 5); s.save(P + "rock_top.svg")
    s = Svg(330, 110)
    rnd = random.Random(9)
    for i in range(10):
        s.path(blob(rnd.uniform(30, 300), rnd.uniform(30, 80), rnd.uniform(20, 44), rnd.uniform(10, 18), 7, 0.2, i),
               rnd.choice(["#6e7a3a", "#8a8a42", "#c8862f", "#a8642e"]), opacity=0.9)
    s.save(P + "rock_moss.svg")
    s = Svg(420, 90); s.ellipse(210, 45, 200, 36, "#2a1c16", opacity=0.35); s.save(P + "rock_shadow.svg")
    s = Svg(300, 70)
    for i in range(9):
        s.path(blob(20 + i * 32, 40 + rnd.uniform(-10, 10), rnd.uniform(10, 18), rnd.uniform(7, 11), 6, 0.2, 40 + i),
               shade(stone, rnd.uniform(0.8, 1.1)))
    s.save(P + "pebbles.svg")
    for i, (w, h) in enumerate(((260, 110), (220, 100), (200, 90))):
        s = Svg(w, h)
        rr = random.Random(60 + i)
        s.ellipse(w / 2, h - 10, w * 0.46, 9, "#2a1c16", opacity=0.25)
        for j in range(7):  # broken stones of every size, the larger ones behind
            k = 1.0 - j * 0.1
            cx = rr.uniform(0.15, 0.85) * w
            rx, ry = w * 0.16 * k, h * 0.24 * k
            rock(s, cx, h - 12 - ry * 0.8, rx, ry, shade(stone, rr.uniform(0.8, 1.08)), 60 + i * 10 + j)
        for j in range(4):  # leaves thrown onto the rubble
            x, y = rr.uniform(20, w - 20), rr.uniform(h * 0.4, h - 14)
            s.ellipse(x, y, 9, 4, rr.choice(LEAF_COLS), transform="rotate(%d %s %s)" % (rr.randint(0, 180), fmt(x), fmt(y)))
        s.save(P + "rubble_%d.svg" % i)
    s = Svg(24, 20); s.path(blob(12, 10, 10, 8, 6, 0.3, 3), "#7a7068"); s.save(P + "rock_chip.svg")


def portal():
    """the shimmer of light at the far end of the path"""
    s = Svg(400, 640)
    glow(s, 200, 330, 300, "#ffe9b0", 0.65)
    s.ellipse(200, 340, 80, 230, s.rad([(0, "#fffaf0", 0.95), (0.6, "#ffe6a8", 0.6), (1, "#ffd27a", 0)], 200, 340, 230))
    s.save(P + "portal_glow.svg", detail=SOFT)
    s = Svg(220, 500)
    s.path("M110 20 Q150 140 120 250 Q90 360 110 480 Q60 360 96 250 Q130 140 110 20 Z", "#fffdf6", opacity=0.85)
    s.path("M110 60 Q132 160 114 250 Q98 340 110 440 Q84 340 104 250 Q122 160 110 60 Z", "#ffffff")
    s.save(P + "portal_tear.svg")


# ---- animals -------------------------------------------------------------------------------------

def bird(name, wing=None, perched=False):
    """a small autumn bird facing right: dark brown back, rust breast"""
    s = Svg(90, 70)
    body, breast, wc = "#4a3630", "#d0683a", "#3a2a26"
    if perched:
        s.line(30, 56, 26, 68, "#2a1a16", 3)
        s.line(42, 56, 44, 68, "#2a1a16", 3)
        s.path("M22 44 L4 58 L12 60 Z", body)
        s.ellipse(40, 42, 22, 16, body)
        s.ellipse(46, 48, 14, 10, breast)
        s.circle(60, 30, 11, body)
        s.path("M70 28 L80 31 L70 34 Z", "#e8b048")
        s.circle(63, 27, 2.2, "#ffffff")
        s.path("M26 36 Q40 30 52 40 Q40 46 26 36 Z", wc)
    else:
        wings = {0: "M46 34 Q34 -2 10 4 Q26 18 36 38 Z", 1: "M46 34 Q26 24 4 30 Q24 40 38 42 Z",
                 2: "M46 40 Q32 66 12 70 Q24 52 36 40 Z"}
        if wing == 0:
            s.path("M50 36 Q56 8 76 4 Q66 20 60 38 Z", shade(wc, 1.3))
        s.path("M18 40 L2 34 L6 48 Z", body)
        s.ellipse(44, 40, 28, 12, body)
        s.ellipse(50, 45, 18, 7, breast)
        s.circle(74, 34, 10, body)
        s.path("M83 32 L92 35 L83 38 Z", "#e8b048")
        s.circle(77, 31, 2.2, "#ffffff")
        s.path(wings[wing], wc)
    s.save(P + name)


def leg(s, hip, a1, a2, l1, l2, w, col):
    """a deer leg from the hip of a deer facing left: the upper segment turned a1 degrees forwards
    from straight down, the lower one a further a2; ends in a small dark hoof"""
    x0, y0 = hip
    r1 = math.radians(a1)
    x1, y1 = x0 - l1 * math.sin(r1), y0 + l1 * math.cos(r1)
    r2 = math.radians(a1 + a2)
    x2, y2 = x1 - l2 * math.sin(r2), y1 + l2 * math.cos(r2)
    s.path("M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), "none", stroke=col, stroke_width=w,
           stroke_linecap="round")
    s.path("M%s %s L%s %s" % (fmt(x1), fmt(y1), fmt(x2), fmt(y2)), "none", stroke=col, stroke_width=w * 0.6,
           stroke_linecap="round")
    s.ellipse(x2 - 3, y2 + 2, w * 0.42, w * 0.3, "#2a1c18")


# gallop poses: (front far, front near, hind far, hind near) as (upper, lower) angles, body lift
GALLOP = (
    (((55, -20), (40, -10), (-50, 20), (-35, 10)), 18),     # stretched out
    (((10, 5), (-5, 10), (-15, 30), (5, 20)), 4),           # front legs land
    (((-40, 70), (-25, 55), (45, -60), (30, -45)), 24),     # gathered under the body
    (((40, -90), (25, -70), (-10, 20), (-25, 10)), 10),     # hind legs push off
)


def deer(name, pose, antlers, phase=0):
    """a deer facing left, about 2.2 units at the shoulder. pose: stand, graze or run (phase 0..3)"""
    W, H = 360, 470
    s = Svg(W, H)
    coat, coat_d, belly = ("#b0703e", "#86522e", "#ecd2ae") if not antlers else ("#94603a", "#6c4428", "#dcc09a")
    ground = H - 12
    legs = ((4, -2), (-3, 3), (-6, 6), (3, -3))
    lift = 0
    tilt = 0
    if pose == "run":
        legs, lift = GALLOP[phase]
        tilt = (-4, 3, 5, -3)[phase]
    s.ellipse(185, ground + 2, 130 - lift, 9, "#000000", opacity=0.18)
    s.g("rotate(%s 185 %s)" % (fmt(tilt), fmt(ground - 170)))
    L1, L2 = 62, 70
    by = ground - L1 - L2 - 42 - lift  # the body's centre
    fx, hx = 118, 250
    (ff, fn, hf, hn) = legs
    leg(s, (fx + 6, by + 22), ff[0], ff[1], L1 + 8, L2, 20, coat_d)
    leg(s, (hx + 6, by + 18), hf[0], hf[1], L1 + 12, L2, 26, coat_d)
    # the tail, then body with its pale belly
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(290), fmt(by - 34), fmt(318), fmt(by - 46), fmt(314),
                                                   fmt(by - 14), fmt(304), fmt(by - 4), fmt(290), fmt(by - 14)), "#f6eee0")
    s.path(blob(185, by, 118, 50, 10, 0.04, 3), coat)
    s.ellipse(180, by + 28, 84, 20, belly, opacity=0.85)
    s.ellipse(262, by - 6, 40, 40, shade(coat, 1.06), opacity=0.6)
    leg(s, (fx, by + 26), fn[0], fn[1], L1 + 8, L2, 22, coat)
    leg(s, (hx, by + 22), hn[0], hn[1], L1 + 12, L2, 28, coat)
    # neck and head
    if pose == "graze":
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(96), fmt(by - 30), fmt(62), fmt(by + 10), fmt(52), fmt(by + 96), fmt(84), fmt(by + 104),
            fmt(100), fmt(by + 30), fmt(140), fmt(by + 10)), coat)
        hxx, hyy, ha = 62, by + 112, -60
    else:
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            fmt(92), fmt(by - 10), fmt(76), fmt(by - 60), fmt(72), fmt(by - 104), fmt(116), fmt(by - 100),
            fmt(118), fmt(by - 56), fmt(150), fmt(by - 24)), coat)
        s.path("M%s %s Q%s %s %s %s L%s %s Z" % (fmt(86), fmt(by - 70), fmt(80), fmt(by - 40), fmt(96),
                                                  fmt(by - 16), fmt(100), fmt(by - 66)), "#f6eee0", opacity=0.8)
        hxx, hyy, ha = 92, by - 118, 0
    s.g("rotate(%s %s %s)" % (fmt(ha), fmt(hxx), fmt(hyy)))
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(hxx + 24), fmt(hyy - 16), fmt(hxx - 20), fmt(hyy - 22), fmt(hxx - 52), fmt(hyy + 4),
        fmt(hxx - 56), fmt(hyy + 16), fmt(hxx - 40), fmt(hyy + 18), fmt(hxx + 20), fmt(hyy + 26),
        fmt(hxx + 30), fmt(hyy + 4)), coat)
    s.ellipse(hxx - 52, hyy + 8, 8, 7, "#2a1c18")
    s.circle(hxx - 8, hyy - 6, 6, "#1e1412")
    s.circle(hxx - 10, hyy - 8, 2, "#ffffff")
    for (ex, rot, k) in ((hxx + 10, -40, 0.9), (hxx + 22, -18, 1.0)):
        s.ellipse(ex, hyy - 30, 11 * k, 26 * k, coat_d, transform="rotate(%d %s %s)" % (rot, fmt(ex), fmt(hyy - 30)))
        s.ellipse(ex, hyy - 30, 5 * k, 16 * k, "#e6c8b0", transform="rotate(%d %s %s)" % (rot, fmt(ex), fmt(hyy - 30)))
    if antlers:
        ant = "#e0cfa6"
        for side, dx in ((0, 6), (1, 16)):
            bx = hxx + dx
            col = ant if side else shade(ant, 0.82)
            tip = (bx + 14 - side * 8, hyy - 118)
            s.path("M%s %s Q%s %s %s %s" % (fmt(bx), fmt(hyy - 22), fmt(bx - 18), fmt(hyy - 76), fmt(tip[0]),
                                            fmt(tip[1])), "none", stroke=col, stroke_width=8, stroke_linecap="round")
            for (t0, tx, ty) in ((0.3, -26, -10), (0.55, -24, -18), (0.78, 18, -20)):
                px = bx + (-18 * 2 * t0 * (1 - t0)) + (tip[0] - bx) * t0 * t0
                py = hyy - 22 + (-54 * 2 * t0 * (1 - t0)) + (tip[1] - hyy + 22) * t0 * t0
                s.line(px, py, px + tx, py + ty, col, 6)
        # the strap the grenade hangs from, caught on the antlers
        s.path("M%s %s Q%s %s %s %s" % (fmt(hxx + 4), fmt(hyy - 56), fmt(hxx - 26), fmt(hyy - 10), fmt(hxx - 14),
                                        fmt(hyy + 30)), "none", stroke="#5e4c2a", stroke_width=5, stroke_linecap="round")
    s.end()
    s.end()
    s.save(P + name)


def animals():
    bird("bird_perch.svg", perched=True)
    for i in range(3):
        bird("bird_fly_%d.svg" % i, wing=i)
    for antlers, who in ((False, "doe"), (True, "stag")):
        deer("%s_stand.svg" % who, "stand", antlers)
        if not antlers:
            deer("doe_graze.svg", "graze", antlers)
        for i in range(4):
            deer("%s_run_%d.svg" % (who, i), "run", antlers, i)


def build():
    sky()
    far_row()
    mid_row()
    floor()
    near_tree("tree_near_a.svg", 1150, 121, CROWNS)
    near_tree("tree_near_b.svg", 1100, 131, CROWNS[1:])
    oak()
    mist()
    ferns()
    props()
    animals()


if __name__ == "__main__":
    build()
