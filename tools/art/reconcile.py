"""The reconciliation (content/art/chapters/reconcile): the second battlefield's slope some days
after the war, silent in the mist under a low morning sun, and what grows there once the sergeant
has his cigar -- grass, poppies, daisies and cornflowers over the mud and round the rusting wrecks.
Also the sergeant's cigar in his mouth, the memory he leaves, the crows, and the time warp: a clock
in the clouds.

The field reuses the battlefield set (tanks' wrecks, craters, wire, dead trees, smoke) drawn by
battlefield.py; the scene tints it to the morning. World art, 100 SVG units = 1 world unit; the
ground line (feet) is y = -2.6.
"""
import math
import random

from common import *
from scenery import sky, glow

P = "chapters/reconcile/"

MUD = "#6a5844"
MUD_DARK = "#4e4033"
MUD_LIGHT = "#85715a"
DEAD_GRASS = "#9a8f68"
GRASS = "#6f9a4a"
GRASS_DARK = "#55803a"
GRASS_LIGHT = "#8fb85c"
POPPY = "#d8452e"
DAISY = "#f7f3e4"
CORNFLOWER = "#5a7fd0"
BUTTERCUP = "#f2c93a"
MIST = "#e6e2ee"

SKY_W, SKY_H = 3200, 1300
FAR_W, FAR_H = 3600, 520
GROUND_W, GROUND_H = 1800, 420
# The ground line sits this far below the ground tile's top edge.
GROUND_TOP = 70


def _rnd(seed):
    return random.Random(seed)


# ---------------------------------------------------------------- the field in the mist

def sky_layer():
    """Morning after the war: lilac-grey high up, the low sun on the left warming the mist."""
    s = Svg(SKY_W, SKY_H)
    sky(s, SKY_W, SKY_H, [(0, "#8d8fae"), (0.35, "#b2adc3"), (0.62, "#dcc7bf"), (0.8, "#f1d5b0"), (1, "#f4e0c4")])
    glow(s, 780, 640, 900, "#ffe2a8", 0.55)
    glow(s, 780, 640, 260, "#fff2cf", 0.8)
    s.circle(780, 640, 92, "#fff6de")
    r = _rnd(21)
    for band, (y, col, a) in enumerate(((180, "#9c9ab6", 0.45), (360, "#b9b2c6", 0.4), (560, "#d8c6c4", 0.35),
                                        (760, "#efd9c2", 0.35))):
        x = -200
        while x < SKY_W + 200:
            w = r.uniform(300, 600)
            s.path(blob(x, y + r.uniform(-40, 40), w, w * 0.16, 11, 0.16, band * 100 + int(x)), col, opacity=a)
            x += w * 1.15
    s.save(P + "sky.svg", detail=SOFT)


def far_layer():
    """Far hills fading into the mist, with the bare trees of the ridge. The field meets them about
    y = 330 of 520; the picture's lower part is mist."""
    s = Svg(FAR_W, FAR_H)
    s.path(hills(FAR_W, 230, 50, 9, 51, FAR_H), "#b7b0c2", opacity=0.9)
    s.path(hills(FAR_W, 290, 35, 12, 52, FAR_H), "#a8a4b4")
    r = _rnd(53)
    for i in range(18):
        x = 80 + i * (FAR_W - 160) / 17 + r.uniform(-60, 60)
        base = 320 + r.uniform(-15, 15)
        h = r.uniform(70, 140)
        col = "#8e8a9c"
        s.line(x, base, x + r.uniform(-6, 6), base - h, col, 6)
        for k in range(3):
            by = base - h * (0.45 + k * 0.17)
            d = r.choice((-1, 1))
            s.line(x, by, x + d * r.uniform(16, 36), by - r.uniform(16, 32), col, 3.5)
    s.rect(0, 330, FAR_W, 190, s.lin([(0, "#c4bccb", 0), (0.35, "#d6ccd2", 0.85), (1, "#e2d5d4", 1)]))
    s.save(P + "far_mist.svg", detail=SOFT)


def ground_layer():
    """The slope's earth days after the last shelling: drying mud, old ruts, pale dead grass. The
    ground line is GROUND_TOP units below the top edge; the left and right edges match."""
    s = Svg(GROUND_W, GROUND_H)
    s.rect(0, 0, GROUND_W, GROUND_H, s.lin([(0, MUD_LIGHT), (0.25, MUD), (1, MUD_DARK)]))
    s.path(hills(GROUND_W, 18, 8, 9, 61, 60), "#9a8a70", opacity=0.7)
    for y, h in ((96, 20), (150, 26)):
        s.rect(0, y, GROUND_W, h, "#4a3c30", opacity=0.35)
        s.rect(0, y + h - 4, GROUND_W, 4, "#8d7a62", opacity=0.4)
    r = _rnd(62)
    for i in range(8):
        x = 110 + i * 220 + r.uniform(-40, 40)
        y = r.choice((110, 170, 240, 320))
        w = r.uniform(50, 110)
        s.ellipse(x, y, w, w * 0.16, "#c9c0c6", opacity=0.75)
        s.ellipse(x - w * 0.2, y - w * 0.04, w * 0.4, w * 0.04, "#f2e6da", opacity=0.7)
    for i in range(46):
        x = r.uniform(30, GROUND_W - 30)
        y = r.uniform(40, GROUND_H - 20)
        rr = r.uniform(4, 10)
        s.ellipse(x, y, rr, rr * 0.6, r.choice(("#7a6852", "#4a3d31", "#927e66")))
    for i in range(26):
        x = r.uniform(20, GROUND_W - 40)
        y = r.uniform(30, GROUND_H - 40)
        s.path("M%s %s q5 -22 10 0 q5 -16 9 0 q4 -20 9 0 Z" % (fmt(x), fmt(y)), DEAD_GRASS, opacity=0.85)
    s.save(P + "ground.svg")


def flower(s, x, y, kind, k=1.0):
    if kind == "poppy":
        s.line(x, y + 26 * k, x + 2 * k, y, "#4f7a34", 2.2 * k)
        for a in range(5):
            ang = math.radians(a * 72)
            s.circle(x + 6 * k * math.cos(ang), y + 6 * k * math.sin(ang), 6.5 * k, POPPY)
        s.circle(x, y, 3.2 * k, "#2a2220")
    elif kind == "daisy":
        s.line(x, y + 22 * k, x, y, "#5f8a3e", 2 * k)
        for a in range(8):
            ang = math.radians(a * 45)
            s.ellipse(x + 5 * k * math.cos(ang), y + 5 * k * math.sin(ang), 3.6 * k, 2 * k, DAISY,
                      transform="rotate(%s %s %s)" % (fmt(a * 45), fmt(x + 5 * k * math.cos(ang)),
                                                       fmt(y + 5 * k * math.sin(ang))))
        s.circle(x, y, 2.6 * k, BUTTERCUP)
    elif kind == "cornflower":
        s.line(x, y + 24 * k, x - 1, y, "#55803a", 2 * k)
        for a in range(7):
            ang = math.radians(a * 51)
            s.circle(x + 4.5 * k * math.cos(ang), y + 4.5 * k * math.sin(ang), 3.8 * k, CORNFLOWER)
        s.circle(x, y, 2.4 * k, "#3a4f96")
    else:
        s.line(x, y + 20 * k, x, y, "#5f8a3e", 2 * k)
        s.circle(x, y, 4.5 * k, BUTTERCUP)


FLOWERS = ("poppy", "poppy", "daisy", "cornflower", "buttercup", "daisy")


def grass_layer():
    """What comes up in the last part, laid over the ground tile: new grass over the mud, thick
    with flowers near the front, thinner on the slope behind."""
    s = Svg(GROUND_W, GROUND_H)
    s.path(hills(GROUND_W, 10, 8, 9, 71, GROUND_H), s.lin([(0, GRASS_LIGHT), (0.3, GRASS), (1, GRASS_DARK)]),
           box=(0, 0, GROUND_W, GROUND_H))
    s.path(hills(GROUND_W, 120, 14, 12, 72, GROUND_H), GRASS, opacity=0.7)
    s.path(hills(GROUND_W, 250, 18, 10, 73, GROUND_H), GRASS_DARK, opacity=0.6)
    r = _rnd(74)
    for i in range(120):
        x = r.uniform(10, GROUND_W - 10)
        y = r.uniform(8, GROUND_H - 10)
        h = r.uniform(14, 30)
        col = r.choice((GRASS_DARK, GRASS_LIGHT, "#7aa852"))
        s.path("M%s %s q4 %s 8 0 q3 %s 7 0 Z" % (fmt(x), fmt(y), fmt(-h), fmt(-h * 0.8)), col)
    for i in range(150):
        x = r.uniform(14, GROUND_W - 14)
        y = r.uniform(30, GROUND_H - 30)
        flower(s, x, y, r.choice(FLOWERS), 0.8 + 0.5 * y / GROUND_H)
    s.save(P + "grass.svg")
    # a clump of flowers to grow round a wreck's tracks or a crater's rim
    s = Svg(520, 160)
    s.path(blob(260, 110, 250, 50, 12, 0.2, 75), GRASS)
    s.path(blob(250, 100, 200, 36, 10, 0.2, 76), GRASS_LIGHT, opacity=0.8)
    for i in range(60):
        x = r.uniform(30, 490)
        y = r.uniform(60, 140)
        h = r.uniform(16, 36)
        s.path("M%s %s q4 %s 8 0 q3 %s 7 0 Z" % (fmt(x), fmt(y), fmt(-h), fmt(-h * 0.8)), GRASS_DARK)
    for i in range(34):
        flower(s, r.uniform(40, 480), r.uniform(40, 120), r.choice(FLOWERS), 1.1)
    s.save(P + "flower_clump.svg")
    # grass and flowers along the bottom edge, in front of everyone
    s = Svg(600, 110)
    for i in range(40):
        x = 8 + i * 15
        h = r.uniform(40, 80)
        s.path("M%s 110 q6 %s 12 0 Z" % (fmt(x), fmt(-h)), r.choice((GRASS, GRASS_DARK, GRASS_LIGHT)))
    for i in range(14):
        flower(s, r.uniform(20, 580), r.uniform(30, 70), r.choice(FLOWERS), 1.4)
    s.save(P + "front_flowers.svg")


def mid_grass():
    """The battlefield's middle distance once the grass has come up: drawn to lie exactly over its
    mid_field.svg (2500 x 330), the field's far edge at the same line."""
    import battlefield as BF
    w, h = BF.MID_W, BF.MID_H
    s = Svg(w, h)
    s.rect(0, 40, w, h - 40, s.lin([(0, "#8cb060"), (1, "#6a9448")]))
    s.path(hills(w, 45, 12, 12, 41, h), "#93b868")
    r = _rnd(77)
    for i in range(9):
        x = 150 + i * 260 + r.uniform(-40, 40)
        y = r.uniform(90, 230)
        s.ellipse(x, y, r.uniform(90, 180), r.uniform(12, 20), "#7fa656", opacity=0.8)
    for i in range(260):
        x, y = r.uniform(10, w - 10), r.uniform(60, h - 10)
        s.circle(x, y, r.uniform(2.5, 4.5) * (0.6 + y / h), r.choice((POPPY, DAISY, CORNFLOWER, BUTTERCUP, POPPY)))
    for x in (420, 1380, 2150):
        BF.stump(s, x, 120, r.uniform(110, 150), "#5a4a3e")
    s.save(P + "mid_grass.svg")


def mist_pieces():
    """The mist lying on the field (it lifts in the last part): a long soft band that thins out
    towards both ends, so copies can overlap without a seam, and a puff for the drifting mist."""
    w = 3000
    s = Svg(w, 300)
    for i, (y, a) in enumerate(((120, 0.35), (190, 0.45), (250, 0.3))):
        r = _rnd(81 + i)
        x = 260
        while x < w - 260:
            bw = r.uniform(200, 380)
            taper = min(1.0, (x - 200) / 700.0, (w - 200 - x) / 700.0)
            c = (x, y + r.uniform(-25, 25))
            s.ellipse(c[0], c[1], bw, bw * 0.14, s.rad([(0, MIST, a * taper), (0.6, MIST, a * taper * 0.7),
                                                        (1, MIST, 0)], c[0], c[1], bw))
            x += bw * 0.9
    s.save(P + "mist_band.svg", detail=SOFT)
    s = Svg(160, 100)
    s.ellipse(80, 50, 80, 50, s.rad([(0, MIST, 0.7), (1, MIST, 0)], 80, 50, 80))
    s.save(P + "mist_puff.svg")
    s = Svg(24, 24)  # ash drifting down
    s.path(blob(12, 12, 9, 6, 6, 0.4, 3), "#6e6662")
    s.save(P + "ash.svg")


def wreck():
    """A tank wreck after some days in the mist: burnt out, the plates rusting through, its thrown
    track in the earth. The same size and shape as the battlefield's wreck (7.4 x 3.4 units)."""
    import battlefield as BF
    s = Svg(BF.TANK_W, BF.TANK_H)
    s.add('<g transform="rotate(-6 370 320)">')
    s.poly(BF.hull_outline(), "#4a3426")
    inner = [(78, 172), (170, 78), (540, 78), (652, 140), (668, 246), (612, 284), (140, 284)]
    s.poly(inner, s.lin([(0, "#9a5a34"), (0.6, "#7a4428"), (1, "#5a3220")], 0, 78, 0, 284, units="user"))
    s.path("M170 78 H540 L600 110 H200 Z", "#b8784a", opacity=0.6)
    r = _rnd(95)
    for i in range(26):  # rust blooms and streaks running down the plates
        x, y = r.uniform(120, 640), r.uniform(90, 270)
        s.path(blob(x, y, r.uniform(10, 34), r.uniform(6, 16), 8, 0.35, i + 40),
               r.choice(("#c07a42", "#6a3820", "#a8643a", "#553022")), opacity=0.7)
        s.line(x, y, x + r.uniform(-3, 3), y + r.uniform(20, 60), "#5a3020", 3, opacity=0.5)
    for x in range(200, 560, 60):
        s.line(x, 92, x, 276, "#4e2c1c", 3, opacity=0.6)
    for (x, y, rr) in ((260, 160, 46), (450, 210, 34), (560, 130, 26)):
        s.path(blob(x, y, rr, rr * 0.8, 9, 0.3, x), "#241a14")
        s.path(blob(x, y, rr * 0.6, rr * 0.45, 7, 0.3, x + 1), "#b06a3a", opacity=0.5)
    s.path("M300 178 H462 Q486 178 486 202 V242 H284 V202 Q284 178 300 178 Z", "#5e3624")
    s.end()
    s.path("M20 330 Q120 300 260 326 Q420 340 560 318 Q660 306 730 332", "none", stroke="#5a4434", stroke_width=22)
    for x in range(40, 720, 26):
        s.rect(x, 318 + 6 * math.sin(x / 40.0), 12, 16, "#7a5a40", rx=2)
    s.save(P + "wreck.svg")


def crows():
    """Crows perched on the field, and one in flight for the flock that takes off."""
    def crow(s, x, y, k=1.0, flip=False):
        f = -1 if flip else 1
        body = "#262428"
        s.ellipse(x, y, 26 * k, 15 * k, body)
        s.circle(x + f * 24 * k, y - 12 * k, 10 * k, body)
        s.poly([(x + f * 32 * k, y - 14 * k), (x + f * 44 * k, y - 11 * k), (x + f * 32 * k, y - 8 * k)], "#3d3a36")
        s.poly([(x - f * 20 * k, y - 4 * k), (x - f * 46 * k, y + 2 * k), (x - f * 22 * k, y + 8 * k)], body)
        s.line(x + 2 * k, y + 12 * k, x + 2 * k, y + 26 * k, "#3d3a36", 2.5 * k)
        s.line(x + 10 * k, y + 12 * k, x + 12 * k, y + 26 * k, "#3d3a36", 2.5 * k)
        s.circle(x + f * 27 * k, y - 14 * k, 2 * k, "#d8d4c8")
    s = Svg(320, 80)
    crow(s, 60, 44)
    crow(s, 170, 50, 0.9, flip=True)
    crow(s, 262, 46, 1.05)
    s.save(P + "crows_perched.svg")
    s = Svg(90, 50)
    s.path("M45 28 Q28 4 4 14 Q26 18 38 32 Z", "#262428")
    s.path("M45 28 Q62 4 86 14 Q64 18 52 32 Z", "#262428")
    s.ellipse(45, 30, 12, 7, "#262428")
    s.save(P + "crow_flying.svg")


def light_pieces():
    """Once the field is green: the low sun's rays through the lifting mist, and butterflies."""
    s = Svg(2400, 1200)
    for i, (a, w, op) in enumerate(((-8, 120, 0.22), (4, 90, 0.18), (14, 150, 0.16), (24, 100, 0.14), (34, 130, 0.12))):
        x0 = 200
        ang = math.radians(a)
        x1 = x0 + 2600 * math.cos(ang)
        y1 = 300 + 2600 * math.sin(ang)
        s.poly([(x0, 300 - 10), (x1, y1 - w), (x1, y1 + w), (x0, 300 + 10)],
               s.lin([(0, "#fff3d0", op), (1, "#fff3d0", 0)], x0, 300, x1, y1, units="user"))
    s.save(P + "sun_rays.svg", detail=SOFT)
    for name, col in (("butterfly_white.svg", "#f8f4ea"), ("butterfly_blue.svg", "#8fb0ea")):
        s = Svg(40, 30)
        s.path(blob(12, 11, 10, 9, 7, 0.15, 5), col)
        s.path(blob(28, 11, 10, 9, 7, 0.15, 6), col)
        s.path(blob(14, 22, 7, 6, 6, 0.15, 7), shade(col, 0.9))
        s.path(blob(26, 22, 7, 6, 6, 0.15, 8), shade(col, 0.9))
        s.rect(19, 6, 2.5, 20, "#3a3330", rx=1)
        s.save(P + name)


# ---------------------------------------------------------------- the sergeant's things

def cigar_in_mouth():
    """The cigar between his lips, pointing forward (right); the lit end is the particles'."""
    s = Svg(46, 12)
    s.rect(0, 2, 44, 8, "#7a4a2a", rx=4)
    s.rect(2, 3, 40, 2, "#9a6640", rx=1)
    s.rect(10, 2, 6, 8, "#c8a040")
    s.rect(40, 2.5, 5, 7, "#8a8078", rx=2.5)
    s.save(P + "cigar_mouth.svg")
    s = Svg(20, 20)  # the glowing end, for the smoke's first particles
    s.circle(10, 10, 10, s.rad([(0, "#fff0b0", 1), (0.5, "#ff8a3a", 0.9), (1, "#ff5a20", 0)], 10, 10, 10))
    s.save(P + "ember.svg")
    s = Svg(100, 100)  # a curl of cigar smoke
    s.path(blob(50, 50, 44, 38, 9, 0.18, 11), s.rad([(0, "#e8e4e0", 0.75), (1, "#e8e4e0", 0)], 50, 50, 48))
    s.save(P + "cigar_smoke.svg")


def memory_piece():
    """The memory the soul leaves on the ground: the sergeant's photograph of Delanna and himself,
    in a warm glow. About 0.9 units across."""
    s = Svg(140, 120)
    glow(s, 70, 64, 70, "#ffe9a0", 0.75)
    s.add('<g transform="rotate(-8 70 64)">')
    s.rect(36, 30, 68, 62, "#f6ecd6", rx=4, stroke="#8a6a40", stroke_width=2)
    s.rect(43, 37, 54, 44, "#a6876a")
    s.rect(43, 37, 54, 44, s.lin([(0, "#c8aa84"), (1, "#8a6a50")]))
    for (cx, cap) in ((58, "#5e5432"), (82, "#4e4a34")):
        s.circle(cx, 56, 8, "#e2c8a8")
        s.path("M%s 81 Q%s 62 %s 62 Q%s 62 %s 81 Z" % (fmt(cx - 11), fmt(cx - 10), fmt(cx), fmt(cx + 10),
                                                     fmt(cx + 11)), "#6a5a3e")
        s.rect(cx - 8, 46, 16, 5, cap, rx=2)
    s.end()
    for (x, y) in ((30, 30), (112, 40), (104, 100), (24, 92), (70, 14)):
        s.poly(star_pts(x, y, 7, 2, 4, 0), "#fff6c8")
    s.save(P + "memory.svg")
    s = Svg(32, 32)
    s.poly(star_pts(16, 16, 16, 3, 4, 45), "#fff2b8")
    s.circle(16, 16, 4, "#ffffff")
    s.save(P + "sparkle.svg")


# ---------------------------------------------------------------- the time warp

def time_warp():
    """A clock in the clouds whose hands spin forward; the cloud bank it hangs in (42 x 24 units,
    solid above, feathered at its lower edge) and the glow that fills the screen."""
    w, h = 4200, 2400
    s = Svg(w, h)
    # Solid cloud from the top down to two thirds, feathered into nothing at the bottom edge.
    s.rect(0, 0, w, h, s.lin([(0, "#d8d2f0", 1), (0.45, "#e8ddf0", 1), (0.7, "#f2e2e4", 0.9), (1, "#f6e6d8", 0)]))
    r = _rnd(91)
    for row in range(8):
        y = 200 + row * 260
        x = -200
        while x < w + 200:
            rr = r.uniform(220, 420)
            col = r.choice(("#fbf4f2", "#f0e6f2", "#e6dcf0", "#fff8ec"))
            fade = max(0.0, min(1.0, (h - 250 - y) / 700.0))
            if fade > 0:
                s.path(blob(x, y + r.uniform(-60, 60), rr, rr * 0.55, 11, 0.2, int(x) + row * 13), col,
                       opacity=round(0.85 * fade, 2))
            x += rr * 1.3
    glow(s, w / 2, 1200, 900, "#fff0c0", 0.5)
    s.save(P + "cloud_bank.svg", detail=SOFT)
    s = Svg(200, 130)
    s.path(blob(100, 70, 94, 56, 11, 0.2, 92), s.rad([(0, "#ffffff", 0.9), (0.7, "#f4ecf6", 0.6), (1, "#efe6f4", 0)],
                                                     100, 70, 96))
    s.save(P + "cloud_puff.svg")
    R = 160
    s = Svg(2 * R + 40, 2 * R + 40)
    c = R + 20
    glow(s, c, c, R + 20, "#fff0b8", 0.7)
    s.circle(c, c, R, "#d9b45a")
    s.circle(c, c, R * 0.9, "#fff8e8", opacity=0.92)
    s.circle(c, c, R * 0.9, "none", stroke="#e8c878", stroke_width=4)
    for i in range(60):
        a = math.radians(i * 6)
        r0, r1 = (R * 0.68, R * 0.84) if i % 5 == 0 else (R * 0.78, R * 0.84)
        s.line(c + r0 * math.sin(a), c - r0 * math.cos(a), c + r1 * math.sin(a), c - r1 * math.cos(a), "#8a6a3a",
               5 if i % 5 == 0 else 2)
    s.circle(c, c, R * 0.5, "none", stroke="#f0dca8", stroke_width=2, opacity=0.8)
    s.save(P + "warp_clock.svg")
    # the hands: pivot at their round end (see NOTES.md)
    for name, length, width, col in (("warp_hand_long.svg", 130, 12, "#6a4a2a"), ("warp_hand_short.svg", 90, 16,
                                                                                   "#6a4a2a")):
        s = Svg(width + 12, length + 20)
        cx = (width + 12) / 2
        s.path("M%s %s L%s 4 L%s %s Z" % (fmt(cx - width / 2), fmt(length + 8), fmt(cx), fmt(cx + width / 2),
                                          fmt(length + 8)), col)
        s.circle(cx, length + 8, width / 2 + 2, col)
        s.save(P + name)
    s = Svg(40, 40)
    s.circle(20, 20, 16, "#d9b45a")
    s.circle(20, 20, 7, "#fff4d0")
    s.save(P + "warp_pin.svg")
    s = Svg(400, 400)
    s.circle(200, 200, 200, s.rad([(0, "#ffffff", 1), (0.35, "#fff4d8", 0.95), (0.7, "#ffe7b0", 0.7),
                                   (1, "#ffe0a0", 0)], 200, 200, 200))
    s.save(P + "warp_glow.svg", detail=GLOW)
    s = Svg(600, 600)  # the portal's ring of light round the clock
    for i, (rr, col, wd, op) in enumerate(((280, "#ffe9a8", 18, 0.6), (240, "#f7d6ff", 10, 0.5),
                                           (200, "#fff7e0", 6, 0.7))):
        s.circle(300, 300, rr, "none", stroke=col, stroke_width=wd, opacity=op)
    s.save(P + "portal_ring.svg")


def build():
    import common
    with common.own_gradient_numbers():
        sky_layer()
        far_layer()
        ground_layer()
        grass_layer()
        mid_grass()
        mist_pieces()
        wreck()
        crows()
        light_pieces()
        cigar_in_mouth()
        memory_piece()
        time_warp()


if __name__ == "__main__":
    build()
