from common import *
from scenery import *
import items as IT
import faces as FA

class Frame:
    """World-unit drawing on a picture whose left edge is world x0 and top edge world ytop."""

    def __init__(self, s, x0, ytop):
        self.s, self.x0, self.ytop = s, x0, ytop

    def X(self, wx):
        return (wx - self.x0) * 100

    def Y(self, wy):
        return (self.ytop - wy) * 100

    def rect(self, x0, y0, x1, y1, fill, **kw):
        """world rectangle from (x0, y0) to (x1, y1), any corner order"""
        l, r = sorted((self.X(x0), self.X(x1)))
        t, b = sorted((self.Y(y0), self.Y(y1)))
        self.s.rect(l, t, r - l, b - t, fill, **kw)


W = 3600
Hh = 1000


# The opening's four shots at the scale of their people (ground line y -2.6, the camera at y 0).
# Shot 1's street is one 36-unit tile, laid four times along Kyle's walk; shots 2 to 4 are single
# pictures just wider than the view (17.8 units: every screen shows a 16:9 view) round a still
# camera; Kyle and Max walk across shot 2's park and out of it.
OP_TILE = 3600
STILL_SHOT_WIDTH = 1900


def narrow_to_still_shot(s):
    """keeps the middle STILL_SHOT_WIDTH pixels of a picture drawn wider"""
    s.body = ['<g transform="translate(%s 0)">' % fmt(-(s.w - STILL_SHOT_WIDTH) / 2)] + s.body + ["</g>"]
    s.w = STILL_SHOT_WIDTH


def opening_house(s, f, x, w, h, wall, roof, lit, seed):
    """a town house of two floors standing on the ground line y -1.9 behind its front garden"""
    base = -1.9
    f.rect(x, base + h, x + w, base, wall)
    f.rect(x, base + h, x + w * 0.07, base, shade(wall, 0.88))
    s.path("M%s %s L%s %s L%s %s Z" % (fmt(f.X(x - 0.4)), fmt(f.Y(base + h)), fmt(f.X(x + w / 2)), fmt(f.Y(base + h + 2.2)),
                                       fmt(f.X(x + w + 0.4)), fmt(f.Y(base + h))), roof)
    f.rect(x + w * 0.72, base + h + 1.8, x + w * 0.84, base + h + 0.6, shade(roof, 0.8))
    rnd = random.Random(seed)
    for floor, wy in enumerate((base + 1.2, base + 4.4)):
        for k in range(3):
            if floor == 0 and k == 1:
                continue
            wx = x + w * (0.2 + 0.3 * k) - 0.6
            on = lit and rnd.random() < 0.45
            f.rect(wx, wy + 2.0, wx + 1.2, wy, "#ffd98a" if on else shade(wall, 0.7), rx=4)
            s.line(f.X(wx + 0.6), f.Y(wy + 2.0), f.X(wx + 0.6), f.Y(wy), shade(wall, 0.55), 5)
            s.line(f.X(wx), f.Y(wy + 1.0), f.X(wx + 1.2), f.Y(wy + 1.0), shade(wall, 0.55), 5)
    f.rect(x + w * 0.5 - 0.65, base + 3.0, x + w * 0.5 + 0.65, base, shade(roof, 0.85), rx=6)
    s.circle(f.X(x + w * 0.5 + 0.4), f.Y(base + 1.4), 6, "#e8c36a")


def opening():
    P = "chapters/opening/"
    # --- shot 1: the street before dawn, walked from left to right ---
    s = Svg(OP_TILE, 1080)
    f = Frame(s, -18, 5.4)
    sky(s, OP_TILE, 1080, [(0, "#101d3d"), (0.55, "#284a7a"), (1, "#8fb3d6")])
    stars(s, OP_TILE, 420, 140, 3)
    s.circle(f.X(10), f.Y(4.3), 50, "#f4f1e2")
    s.circle(f.X(10) - 18, f.Y(4.3) - 10, 48, "#223f6c", opacity=0.9)
    s.path(hills(OP_TILE, 560, 30, 9, 5, 1080), "#3b5b88")
    s.save(P + "street_far.svg")
    s = Svg(OP_TILE, 1080)
    f = Frame(s, -18, 5.4)
    cols = (("#4a6690", "#2d4368"), ("#557199", "#34496e"), ("#50698f", "#2a3f62"))
    for i in range(6):
        wall, roof = cols[i % 3]
        opening_house(s, f, -18 + i * 6 + 0.4, 5.2, 5.6 + (i % 2) * 0.8, wall, roof, True, i)
    for i in range(6):
        x = -18 + i * 6
        f.rect(x, -1.5, x + 6, -2.4, "#3a4f70")
        f.rect(x, -1.4, x + 6, -1.55, "#4e6588")
        s.path(blob(f.X(x + 1.6), f.Y(-1.55), 110, 44, 8, 0.15, i), "#2f5a6e")
    s.save(P + "street_mid.svg")
    s = Svg(OP_TILE, 1080)
    f = Frame(s, -18, 5.4)
    f.rect(-18, -2.4, 18, -3.7, "#7f93ad")
    f.rect(-18, -2.4, 18, -2.5, "#93a6bf")
    for k in range(36):
        s.line(f.X(-18 + k), f.Y(-2.5), f.X(-18 + k - 0.3), f.Y(-3.7), "#71849d", 3)
    f.rect(-18, -3.7, 18, -3.9, "#c9d3e0")
    f.rect(-18, -3.9, 18, -5.4, "#3c4a63")
    for k in range(12):
        x = -18 + k * 3 + 0.6
        f.rect(x, -4.62, x + 1.6, -4.72, "#c9d3e0", opacity=0.6)
    for k in range(3):
        x = -18 + k * 12 + 3
        f.rect(x - 0.09, 4.2, x + 0.09, -2.9, "#27324a", rx=4)
        f.rect(x - 0.22, -2.6, x + 0.22, -2.95, "#27324a", rx=4)
        s.path("M%s %s Q%s %s %s %s" % (fmt(f.X(x)), fmt(f.Y(4.15)), fmt(f.X(x)), fmt(f.Y(4.6)), fmt(f.X(x + 0.7)), fmt(f.Y(4.6))),
               "none", stroke="#27324a", stroke_width=14)
        s.path("M%s %s H%s L%s %s H%s Z" % (fmt(f.X(x + 0.45)), fmt(f.Y(4.65)), fmt(f.X(x + 0.95)), fmt(f.X(x + 1.05)),
                                            fmt(f.Y(4.3)), fmt(f.X(x + 0.35))), "#27324a")
        s.ellipse(f.X(x + 0.7), f.Y(4.32), 26, 9, "#ffe6a0")
    s.save(P + "street_near.svg")
    s = Svg(600, 600)
    glow(s, 300, 300, 300, "#ffe6a0", 0.7)
    s.save(P + "street_glow.svg", detail=SOFT)

    # --- shot 2: the morning park, Kyle and Max walking through it ---
    s = Svg(3000, 1080)
    f = Frame(s, -15, 5.4)
    sky(s, 3000, 1080, [(0, "#8fc6ee"), (0.7, "#d9eefa"), (1, "#fff4e0")])
    s.circle(f.X(5.5), f.Y(3.8), 70, "#fff3c4")
    for (x, y, k) in ((-11, 3.6, 1), (-2, 4.3, 1.3), (9, 3.2, 0.9)):
        s.path(blob(f.X(x), f.Y(y), 130 * k, 42 * k, 10, 0.15, int(x * 10)), "#ffffff", opacity=0.85)
    s.path(hills(3000, 620, 40, 7, 11, 1080), "#a8d3b0")
    narrow_to_still_shot(s)
    s.save(P + "park_far.svg")
    s = Svg(3000, 1080)
    f = Frame(s, -15, 5.4)
    s.path(hills(3000, 700, 26, 9, 12, 1080), "#7fbf8a")
    for k, x in enumerate((-13.5, -8, -2.2, 3.6, 9.2, 14)):
        h = 8.6 + (k % 3) * 0.9
        tree_round(s, f.X(x), f.Y(-1.9), h * 100, "#4f9e6a" if k % 2 else "#5aa873", "#7a5a40", seed=k + 3)
    # a park bench (seat at hip height of a sitting grown-up) and a lamp
    bx = 6.0
    f.rect(bx - 2.1, -1.3, bx + 2.1, -1.5, "#8a5a3a", rx=6)
    f.rect(bx - 2.1, -0.55, bx + 2.1, -0.8, "#8a5a3a", rx=6)
    f.rect(bx - 2.1, -0.95, bx + 2.1, -1.15, shade("#8a5a3a", 0.9), rx=6)
    for xx in (bx - 1.8, bx + 1.7):
        f.rect(xx, -0.5, xx + 0.14, -2.25, "#3a4660", rx=4)
    narrow_to_still_shot(s)
    s.save(P + "park_mid.svg")
    s = Svg(3000, 1080)
    f = Frame(s, -15, 5.4)
    f.rect(-15, -2.0, 15, -5.4, "#6bb070")
    s.path("M0 %s Q1500 %s 3000 %s V%s Q1500 %s 0 %s Z" % (fmt(f.Y(-2.35)), fmt(f.Y(-2.2)), fmt(f.Y(-2.35)),
                                                        fmt(f.Y(-3.2)), fmt(f.Y(-3.05)), fmt(f.Y(-3.2))), "#e9d9b5")
    rnd = random.Random(7)
    for x in range(0, 3000, 60):
        y = f.Y(-3.6) + rnd.uniform(0, 160)
        s.path("M%d %d q10 -40 20 0 q10 -30 20 0 Z" % (x, y), "#4f9657")
    for x in (-12.5, 11.5):
        s.path(blob(f.X(x), f.Y(-2.1), 160, 70, 9, 0.15, int(x)), "#5b9e62")
    narrow_to_still_shot(s)
    s.save(P + "park_near.svg")

    # --- shot 3: the front door of their small house ---
    s = Svg(STILL_SHOT_WIDTH, 1080)
    f = Frame(s, 120 - STILL_SHOT_WIDTH / 200, 5.4)
    sky(s, STILL_SHOT_WIDTH, 1080, [(0, "#bfe0f5"), (1, "#fff3dd")])
    # the neighbours' houses at both sides, then their own: two floors, the door in the middle
    for (x0, x1, wall, roof) in ((105, 111.5, "#e8dcc8", "#b85a44"), (130.5, 135, "#dfe7ee", "#7f93ad")):
        f.rect(x0, 6, x1, -2.2, wall)
        for wx in range(int(x0) + 1, int(x1) - 1, 3):
            f.rect(wx, 1.8, wx + 1.3, -0.2, "#9fd0ec", rx=6)
    f.rect(111.5, 6, 130.5, -2.2, "#f3ead8")
    f.rect(111.5, 6, 112.2, -2.2, "#e6dac4")
    f.rect(129.8, 6, 130.5, -2.2, "#e6dac4")
    f.rect(111.5, 3.15, 130.5, 2.85, "#e2d6bf")
    # the door (Anna stands in it), its step and the house number
    dx = 121.0
    f.rect(dx - 1.4, 2.4, dx + 1.4, -2.2, "#ffffff")
    f.rect(dx - 1.2, 2.2, dx + 1.2, -2.2, "#3f7fa6", rx=8)
    f.rect(dx - 0.9, 1.9, dx + 0.9, 0.7, shade("#3f7fa6", 1.2), rx=6)
    f.rect(dx - 0.9, 0.4, dx + 0.9, -1.9, shade("#3f7fa6", 0.9), rx=6)
    s.circle(f.X(dx + 0.85), f.Y(-0.2), 10, "#f2c14e")
    f.rect(dx + 1.7, 0.9, dx + 2.1, 0.5, "#2c3e55", rx=4)
    f.rect(dx - 1.8, -2.2, dx + 1.8, -2.6, "#bdb3a3")
    for wx in (114.0, 125.8):
        f.rect(wx, 1.9, wx + 2.6, -0.3, "#ffffff")
        f.rect(wx + 0.12, 1.78, wx + 2.48, -0.18, "#9fd0ec")
        s.line(f.X(wx + 1.3), f.Y(1.78), f.X(wx + 1.3), f.Y(-0.18), "#ffffff", 8)
        f.rect(wx - 0.1, -0.3, wx + 2.7, -0.5, "#e2d6bf")
        for k in range(5):
            s.circle(f.X(wx + 0.25 + k * 0.55), f.Y(-0.3), 20, ["#f28ca0", "#ffd35a", "#f28ca0", "#b58de0", "#ffd35a"][k])
    for wx in (113.0, 118.2, 123.0, 127.6):
        f.rect(wx, 5.2, wx + 1.6, 3.6, "#9fd0ec", rx=6)
    # the front garden: lawn, path, hedges and a low fence along the pavement
    f.rect(105, -2.2, 135, -5.4, "#8cc48c")
    f.rect(dx - 1.3, -2.6, dx + 1.3, -5.4, "#e0d2b4")
    for x in (107.5, 114.0, 128.0, 133.0):
        s.path(blob(f.X(x), f.Y(-2.1), 150, 80, 9, 0.12, int(x)), "#5fa86a")
    for x in [105 + k * 0.5 for k in range(61)]:
        if abs(x - dx) > 1.4:
            f.rect(x, -3.9, x + 0.12, -4.9, "#ffffff", opacity=0.9)
    f.rect(105, -4.1, dx - 1.4, -4.25, "#ffffff", opacity=0.9)
    f.rect(dx + 1.4, -4.1, 135, -4.25, "#ffffff", opacity=0.9)
    s.save(P + "house_front.svg")

    # --- shot 4: the hospital's front steps, early morning ---
    s = Svg(STILL_SHOT_WIDTH, 1080)
    f = Frame(s, 180 - STILL_SHOT_WIDTH / 200, 5.4)
    sky(s, STILL_SHOT_WIDTH, 1080, [(0, "#b8dcf2"), (1, "#eaf5fb")])
    f.rect(165, 6, 195, -1.6, "#eef3f7")
    for c in range(10):
        x = 165.6 + c * 3.0
        if 177 < x < 183:
            continue
        for y in (4.4, 1.6):
            f.rect(x, y, x + 1.8, y - 1.6, "#7fb8dc", rx=6)
            f.rect(x, y, x + 1.8, y - 0.25, "#a8d2ec", rx=6)
    # the entrance: glass doors under a canopy with the red cross
    ex = 180.0
    f.rect(ex - 3.2, 1.6, ex + 3.2, -1.6, "#5b8fb5")
    f.rect(ex - 2.9, 1.3, ex - 0.1, -1.6, "#a8d2ec")
    f.rect(ex + 0.1, 1.3, ex + 2.9, -1.6, "#a8d2ec")
    f.rect(ex - 4.0, 2.2, ex + 4.0, 1.7, "#2f6f8f", rx=10)
    f.rect(ex - 0.7, 3.8, ex + 0.7, 2.4, "#ffffff", rx=16)
    f.rect(ex - 0.2, 3.6, ex + 0.2, 2.6, "#e0483a")
    f.rect(ex - 0.5, 3.3, ex + 0.5, 2.9, "#e0483a")
    # the steps up to the doors, the pavement in front of them
    for i in range(3):
        f.rect(ex - 3.6 - i * 0.6, -1.6 - i * 0.34, ex + 3.6 + i * 0.6, -1.94 - i * 0.34, shade("#c9d2da", 1 - i * 0.05))
    f.rect(165, -2.62, 195, -5.4, "#b9c4cf")
    f.rect(165, -2.62, 195, -2.75, "#a5b1bd")
    for x in (168.0, 192.0):
        tree_round(s, f.X(x), f.Y(-2.5), 880, "#6ab277", seed=int(x))
    s.save(P + "hospital_front.svg")


def hospital():
    P = "chapters/hospital/"
    # exterior for the opening pan: tall building picture, transparent sky (the camera colour shows)
    s = Svg(2600, 2600)
    s.rect(0, 2300, 2600, 300, "#9fb2c2")
    s.path(hills(2600, 2250, 30, 6, 21, 2600), "#8cc48c")
    s.rect(500, 300, 1600, 2000, "#eef3f7")
    s.rect(500, 300, 1600, 50, "#d6e0ea")
    s.rect(500, 300, 160, 2000, "#dfe7ee")
    for r in range(9):
        for c in range(7):
            x, y = 720 + c * 200, 420 + r * 200
            s.rect(x, y, 130, 120, "#7fb8dc", rx=8)
            s.rect(x, y, 130, 24, "#a8d2ec", rx=8)
            if (r * 7 + c) % 5 == 0:
                s.rect(x + 10, y + 40, 110, 70, "#ffe2a8", opacity=0.8)
    s.rect(1200, 160, 200, 200, "#ffffff", rx=28)
    s.rect(1270, 185, 60, 150, "#e0483a")
    s.rect(1225, 230, 150, 60, "#e0483a")
    s.rect(1050, 2060, 500, 240, "#5b8fb5")
    s.rect(1000, 2030, 600, 44, "#2f6f8f", rx=12)
    for x in (250, 2350):
        tree_round(s, x, 2320, 700, "#5fa86a", seed=x)
    s.save(P + "exterior.svg")
    s = Svg(2600, 2600)
    sky(s, 2600, 2600, [(0, "#7fc4ee"), (1, "#dff2fc")])
    for (x, y, k) in ((400, 500, 1.4), (1500, 300, 1.8), (2200, 900, 1.2), (800, 1400, 1.0)):
        s.path(blob(x, y, 160 * k, 50 * k, 10, 0.15, x), "#ffffff", opacity=0.8)
    s.save(P + "exterior_sky.svg", detail=SOFT)

    # the scan room at the scale of its people: ground line y -2.6, the camera at y 0 moving
    # between x -4 and 4, the backdrop 36 x 10.8 units (x -18..18, y -5.4..5.4, room for a close-up on a 21:9 screen)
    s = Svg(3600, 1080)
    f = Frame(s, -18, 5.4)
    G = -2.6
    s.rect(0, 0, 3600, 1080, s.lin([(0, "#e4eef5"), (1, "#cddde8")]))
    f.rect(-18, 5.4, 18, 5.0, "#f4f8fb")
    f.rect(-18, -0.7, 18, G, "#d7e5ee")
    f.rect(-18, -0.6, 18, -0.75, "#b7cad8")
    f.rect(-18, G + 0.2, 18, G, "#9fb2c2")
    # floor: pale vinyl with seams running to the viewer
    f.rect(-18, G, 18, -5.4, "#b5c7d3")
    for k in range(-20, 21):
        x = k * 2.0
        s.line(f.X(x), f.Y(G), f.X(x * 1.3), f.Y(-5.4), "#a7bac7", 3)
    f.rect(-18, -4.1, 18, -4.14, "#a7bac7", opacity=0.7)
    # window with the city, over the plant and the trolley
    wx = -7.6
    f.rect(wx - 2.9, 4.2, wx + 2.9, 0.2, "#ffffff", rx=10)
    s.rect(f.X(wx - 2.7), f.Y(4.0), 540, 360, s.lin([(0, "#8fc6ee"), (1, "#d9eefa")]))
    for i in range(8):
        x = wx - 2.6 + i * 0.66
        hh = 0.9 + (i * 0.37) % 1.1
        f.rect(x, 0.4 + hh, x + 0.56, 0.4, "#9ab4cc" if i % 2 else "#adc4d8")
    s.line(f.X(wx), f.Y(4.0), f.X(wx), f.Y(0.4), "#ffffff", 12)
    f.rect(wx - 3.0, 0.3, wx + 3.0, 0.05, "#eef3f7")
    f.rect(wx - 3.1, 4.5, wx + 3.1, 4.15, "#b7cad8", rx=6)
    # the scan chart and the hand sanitiser by the door; a notice board by the sonogram
    f.rect(-14.2, 2.9, -12.4, 0.5, "#ffffff", rx=8)
    f.rect(-14.0, 2.6, -12.6, 2.48, "#9ab4cc")
    f.rect(-14.0, 2.3, -13.0, 2.2, "#c9d8e4")
    f.rect(-14.0, 2.05, -12.8, 1.95, "#c9d8e4")
    s.path("M%s %s L%s %s L%s %s L%s %s L%s %s" % (fmt(f.X(-13.9)), fmt(f.Y(0.9)), fmt(f.X(-13.6)), fmt(f.Y(1.2)),
           fmt(f.X(-13.3)), fmt(f.Y(0.8)), fmt(f.X(-13.0)), fmt(f.Y(1.4)), fmt(f.X(-12.7)), fmt(f.Y(1.0))),
           "none", stroke="#5bb5a8", stroke_width=6, stroke_linejoin="round")
    f.rect(-10.1, 1.3, -9.6, 0.4, "#ffffff", rx=8)
    f.rect(-10.0, 1.5, -9.7, 1.26, "#5bb5a8", rx=4)
    f.rect(11.2, 3.0, 14.6, 0.9, "#e9d7bf", rx=10)
    for (x, y, w, hgt, col) in ((11.5, 2.7, 0.9, 0.8, "#ffffff"), (12.6, 2.6, 0.8, 1.0, "#fff4c8"),
                                (13.6, 2.75, 0.8, 0.7, "#d7ecf7"), (11.8, 1.7, 1.2, 0.6, "#ffffff")):
        f.rect(x, y, x + w, y - hgt, col)
    s.save(P + "room_far.svg")
    # objects
    s = Svg(760, 360)  # hospital bed, 7.6 x 3.6 units, feet to the right
    s.ellipse(380, 350, 340, 12, "#000000", opacity=0.15)
    s.rect(40, 40, 30, 300, "#8aa2b5", rx=10)
    s.rect(690, 120, 26, 220, "#8aa2b5", rx=10)
    s.rect(50, 180, 660, 40, "#9fb5c6", rx=10)
    s.rect(60, 140, 640, 56, "#ffffff", rx=22)
    s.path("M60 170 Q60 90 150 96 L250 110 Q260 150 250 170 Z", "#ffffff")
    s.ellipse(150, 128, 80, 30, "#f4f8fb")
    s.rect(240, 130, 460, 70, "#a8d0e6", rx=24)
    s.path("M260 140 Q470 120 690 140", "none", stroke="#ffffff", stroke_width=4, stroke_opacity=0.6)
    for x in (100, 640):
        s.circle(x, 330, 18, "#5a6a78")
    s.rect(36, 40, 38, 130, "#6f8ba0", rx=12)
    s.save(P + "bed.svg")
    s = Svg(220, 560)  # heart monitor on a stand
    s.ellipse(110, 552, 80, 8, "#000000", opacity=0.15)
    s.rect(100, 200, 20, 340, "#8aa2b5")
    s.path("M40 548 L110 520 L180 548", "none", stroke="#6f8ba0", stroke_width=14, stroke_linecap="round")
    s.rect(10, 20, 200, 190, "#4b6275", rx=18)
    s.rect(26, 36, 168, 130, "#0f2a2e", rx=8)
    s.path("M32 110 H70 L82 80 L96 140 L110 60 L124 120 L134 110 H188", "none", stroke="#6cf0a0", stroke_width=5, stroke_linejoin="round")
    s.circle(46, 186, 8, "#e0483a")
    s.rect(70, 180, 110, 12, "#7f96a8", rx=6)
    s.save(P + "monitor.svg")
    s = Svg(168, 130)
    s.rect(0, 0, 168, 130, "#0f2a2e", rx=8)
    s.path("M6 74 H38 L50 44 L64 104 L78 24 L92 84 L102 74 H162", "none", stroke="#6cf0a0", stroke_width=5, stroke_linejoin="round")
    s.save(P + "monitor_screen_beat.svg")
    sonogram(P)
    s = Svg(360, 300)  # doctor's trolley
    s.ellipse(180, 292, 160, 8, "#000000", opacity=0.15)
    s.rect(20, 90, 320, 24, "#d6e0ea", rx=8)
    s.rect(20, 200, 320, 20, "#c0ceda", rx=8)
    for x in (34, 306):
        s.rect(x, 100, 16, 170, "#8aa2b5")
        s.circle(x + 8, 280, 12, "#5a6a78")
    s.rect(60, 150, 90, 50, "#ffffff", rx=6)
    s.rect(200, 170, 110, 30, "#a8d0e6", rx=6)
    s.rect(240, 40, 60, 50, "#9ab4cc", rx=8)
    s.save(P + "trolley.svg")
    # gel tube lying on the trolley (the pickup)
    s = Svg(100, 50)
    s.path("M6 16 H70 L80 34 H10 Z", "#8fd0f0", stroke="#4f8fb0", stroke_width=3, stroke_linejoin="round")
    s.rect(78, 18, 18, 16, "#ffffff", rx=4, stroke="#b0b8c0", stroke_width=2)
    s.path("M24 26 q5 -6 10 0 t10 0 t10 0", "none", stroke="#2f7fb5", stroke_width=3)
    s.ellipse(50, 46, 44, 4, "#000000", opacity=0.15)
    s.save(P + "gel_tube.svg")
    s = Svg(420, 800)  # privacy curtain on a rail
    s.rect(0, 0, 420, 16, "#8aa2b5", rx=6)
    for i in range(7):
        x = i * 60
        s.path("M%d 16 Q%d 400 %d 780 H%d Q%d 400 %d 16 Z" % (x, x - 8, x, x + 60, x + 68, x + 60), "#9fd3c8" if i % 2 else "#8cc8bc")
    s.save(P + "curtain.svg")
    door_svg(P + "door.svg", "#d6e0ea", "#9ab4cc", window=True)
    s = Svg(200, 300)  # visitor chair
    s.ellipse(100, 294, 80, 6, "#000000", opacity=0.15)
    s.rect(30, 20, 140, 150, "#5b8fb5", rx=24)
    s.rect(20, 150, 160, 40, "#4b7ea5", rx=14)
    s.rect(36, 190, 12, 100, "#5a6a78")
    s.rect(152, 190, 12, 100, "#5a6a78")
    s.save(P + "chair.svg")
    s = Svg(160, 260)  # potted plant
    s.path("M40 180 H120 L110 256 H50 Z", "#e8735a")
    for (x, y, r) in ((80, 110, 50), (50, 140, 34), (112, 136, 36), (80, 60, 32)):
        s.path(blob(x, y, r, r * 1.1, 7, 0.12, x + y), "#5fa86a")
    s.save(P + "plant.svg")
    s = Svg(160, 160)  # wall clock, 1.6 across
    s.g("scale(0.615)")
    wall_clock_face(s, 130, 130, 120, rim="#5b8fb5", time=(9, 20))
    s.end()
    s.save(P + "clock.svg")
    s = Svg(360, 80)  # ceiling lamp
    s.rect(170, 0, 20, 30, "#8aa2b5")
    s.path("M40 70 Q60 24 180 24 Q300 24 320 70 Z", "#ffffff")
    s.ellipse(180, 70, 140, 8, "#fff4c8")
    s.save(P + "ceiling_lamp.svg")


def sonogram(P):
    # ultrasound cart: screen on an arm, console, wheels. Screen area local (40,40)-(300,230)
    s = Svg(340, 640)
    s.ellipse(170, 632, 140, 8, "#000000", opacity=0.15)
    s.rect(150, 260, 40, 260, "#8aa2b5")
    s.rect(40, 500, 260, 110, "#d6e0ea", rx=16)
    s.rect(60, 470, 220, 40, "#eef3f7", rx=10)
    for i in range(6):
        s.circle(90 + i * 32, 490, 9, ["#5bb5a8", "#9ab4cc", "#9ab4cc", "#f2c14e", "#9ab4cc", "#e0483a"][i])
    for x in (60, 280):
        s.circle(x, 610, 18, "#5a6a78")
    s.rect(250, 420, 30, 60, "#ffffff", rx=10)  # probe holder
    s.rect(160, 478, 120, 22, "#4b6275", rx=6)  # the printer's slot, where the picture comes out
    s.rect(170, 484, 100, 6, "#0b1418", rx=3)
    s.rect(20, 20, 300, 240, "#4b6275", rx=20)
    s.rect(40, 40, 260, 190, "#0b1418", rx=8)
    s.save(P + "sonogram.svg")
    # screen images (260x190), placed over the cart's screen at local (40,40)
    s = Svg(260, 190)
    s.rect(0, 0, 260, 190, "#0b1418", rx=8)
    s.path("M130 14 L236 170 Q130 196 24 170 Z", "#2a3236")
    s.path("M130 14 L236 170 Q130 196 24 170 Z", "none", stroke="#5a6a70", stroke_width=2)
    s.path(blob(132, 112, 44, 32, 9, 0.1, 3), "#9aa6aa")
    s.circle(158, 98, 18, "#b5c0c4")
    s.path(blob(130, 118, 30, 20, 7, 0.1, 5), "#2a3236", opacity=0.5)
    s.rect(10, 10, 40, 6, "#6cf0a0", opacity=0.7)
    s.save(P + "sonogram_screen.svg")
    for i in range(3):
        s = Svg(260, 190)
        s.rect(0, 0, 260, 190, "#0b1418", rx=8)
        rnd = random.Random(40 + i)
        for k in range(9):
            y = rnd.uniform(0, 180)
            s.rect(rnd.uniform(-20, 120), y, rnd.uniform(60, 200), rnd.uniform(4, 18),
                   rnd.choice(["#6cf0a0", "#e0483a", "#5bb5f0", "#f2c14e", "#ffffff"]), opacity=round(rnd.uniform(0.3, 0.8), 2))
        IT.digits(s, "1918", 40 + i * 10, 60 - i * 6, 60, "#ffffff", sw=12, gap=22)
        IT.digits(s, "1918", 36 - i * 8 + 6, 62 - i * 6, 60, "#e0483a", sw=6, gap=22, opacity=0.6)
        s.save(P + "sonogram_glitch_%d.svg" % i)
    # the printout that comes out of the machine (world object)
    s = Svg(120, 160)
    s.path("M10 6 H104 Q112 6 112 14 V130 Q112 150 92 152 L20 156 Q8 156 8 144 V14 Q8 6 10 6 Z", "#f7f3e8", stroke="#c9c2ad", stroke_width=3)
    for r, y in enumerate((22, 62, 102)):
        IT.digits(s, "1918", 18 + (6 if r == 1 else 0), y, 26, "#6a6a72", sw=12, gap=20)
    s.save(P + "printout_1918.svg")


def door_svg(rel, frame, leaf, window=False, knob="#f2c14e"):
    s = Svg(320, 720)
    s.rect(0, 0, 320, 720, frame)
    s.rect(24, 24, 272, 696, leaf, rx=6)
    s.rect(24, 24, 30, 696, shade(leaf, 0.9))
    if window:
        s.rect(90, 80, 140, 160, "#cfe6f5", rx=8)
        s.line(160, 80, 160, 240, leaf, 6)
    else:
        s.rect(70, 80, 180, 220, shade(leaf, 1.08), rx=10)
        s.rect(70, 360, 180, 280, shade(leaf, 1.08), rx=10)
    s.rect(250, 380, 34, 14, knob, rx=7)
    s.save(rel)


# The baby room at the scale of its people: the ground line at y -2.6, the camera resting at y 0 and
# moving between x -3.5 and 3.5, the backdrop 32 x 10.8 units (x -16..16, y -5.4..5.4) so that it
# reaches every edge of a 21:9 screen at both ends of the camera's way.
BR_PEACH, BR_PEACH2, BR_MINT = "#ffd9c2", "#ffc9aa", "#bfe8d6"
BR_GROUND, BR_RAIL = -2.6, -0.55
BR_DOOR_X = -6.8
BR_PORTAL_X = -3.2


def babyroom_wall(f, x0, x1, top=5.4):
    """the striped wall with its mint wainscot, chair rail and skirting, from x0 to x1"""
    f.rect(x0, top, x1, BR_GROUND, BR_PEACH)
    x = math.floor(x0 / 1.2) * 1.2
    while x < x1:
        f.rect(max(x, x0), top, min(x + 0.56, x1), BR_RAIL, BR_PEACH2, opacity=0.45)
        x += 1.2
    f.rect(x0, BR_RAIL, x1, BR_GROUND, BR_MINT)
    f.rect(x0, BR_RAIL + 0.1, x1, BR_RAIL - 0.1, "#ffffff")
    for x in [k * 0.8 for k in range(int(x0 / 0.8) - 1, int(x1 / 0.8) + 2)]:
        if x0 < x < x1:
            f.rect(x - 0.02, BR_RAIL - 0.35, x + 0.02, BR_GROUND + 0.35, "#a9dcc6", opacity=0.7)
    f.rect(x0, BR_GROUND + 0.24, x1, BR_GROUND, "#f4efe8")
    f.rect(x0, BR_GROUND + 0.04, x1, BR_GROUND, "#d9cfc2")


def babyroom():
    P = "chapters/babyroom/"
    s = Svg(3200, 1080)
    f = Frame(s, -16, 5.4)
    babyroom_wall(f, -16, 16)
    # the floor: warm planks from the ground line to the bottom edge, a round rug in the middle
    f.rect(-16, BR_GROUND, 16, -5.4, "#d9b48e")
    for k in range(-20, 21):
        x = k * 0.9
        s.line(f.X(x), f.Y(BR_GROUND), f.X(x * 1.35), f.Y(-5.4), "#c9a27c", 4)
    for y in (-3.3, -4.2):
        f.rect(-16, y + 0.02, 16, y - 0.02, "#caa47e", opacity=0.6)
    s.ellipse(f.X(1.0), f.Y(-4.0), 640, 70, "#f7c8d8")
    s.ellipse(f.X(1.0), f.Y(-4.0), 520, 52, "#fbdde8")
    # the doorway to the hall: a dim corridor with a runner, seen through the open door
    f.rect(BR_DOOR_X - 1.0, BR_GROUND, BR_DOOR_X + 1.0, 1.85, "#b89a8a")
    f.rect(BR_DOOR_X - 1.0, BR_GROUND, BR_DOOR_X + 1.0, -1.2, "#9c7f70")
    f.rect(BR_DOOR_X - 0.5, BR_GROUND, BR_DOOR_X + 0.5, -1.6, "#c96a5a", opacity=0.7)
    f.rect(BR_DOOR_X - 0.7, 1.6, BR_DOOR_X - 0.1, 0.6, "#d9c2a8")
    # the window with its curtains, the sky of a late summer afternoon
    wx = 9.6
    f.rect(wx - 2.4, 3.9, wx + 2.4, 0.1, "#ffffff", rx=14)
    s.rect(f.X(wx - 2.2), f.Y(3.7), 440, 340, s.lin([(0, "#a8d8f5"), (1, "#fff0d8")]))
    s.path(blob(f.X(wx - 0.8), f.Y(1.4), 90, 30, 8, 0.2, 7), "#ffffff")
    s.path(blob(f.X(wx + 1.3), f.Y(2.9), 60, 20, 8, 0.2, 8), "#ffffff", opacity=0.8)
    s.line(f.X(wx), f.Y(3.7), f.X(wx), f.Y(0.3), "#ffffff", 12)
    f.rect(wx - 2.6, 0.15, wx + 2.6, -0.1, "#f4efe8", rx=6)
    for side in (-1, 1):
        x = wx + side * 2.75
        s.path("M%s %s Q%s %s %s %s H%s Q%s %s %s %s Z" % (
            fmt(f.X(x - 0.45)), fmt(f.Y(4.3)), fmt(f.X(x - 0.05)), fmt(f.Y(2.2)), fmt(f.X(x - 0.35)), fmt(f.Y(-0.3)),
            fmt(f.X(x + 0.45)), fmt(f.X(x + 0.15)), fmt(f.Y(2.2)), fmt(f.X(x + 0.45)), fmt(f.Y(4.3))), "#f7a8a0")
    f.rect(wx - 3.5, 4.45, wx + 3.5, 4.25, "#e8735a", rx=9)
    # a garland and two small framed pictures on the left wall
    s.path("M%s %s Q%s %s %s %s" % (fmt(f.X(-14)), fmt(f.Y(4.5)), fmt(f.X(-11)), fmt(f.Y(3.4)), fmt(f.X(-8)), fmt(f.Y(4.5))),
           "none", stroke="#ffffff", stroke_width=4)
    for i in range(9):
        t = (i + 0.5) / 9
        x, y = f.X(-14 + 6 * t), f.Y(4.5) + 4 * 110 * t * (1 - t)
        s.poly([(x - 22, y), (x + 22, y), (x, y + 44)], ["#f7a8a0", "#9fd8c0", "#ffe08a"][i % 3])
    for (x, y, col) in ((-13.2, 1.3, "#9fd8c0"), (12.6, 1.7, "#ffe08a")):
        f.rect(x - 0.6, y + 0.7, x + 0.6, y - 0.7, "#ffffff", rx=8)
        f.rect(x - 0.45, y + 0.55, x + 0.45, y - 0.55, col)
        s.path(blob(f.X(x), f.Y(y - 0.1), 26, 24, 7, 0.1, int(x)), "#ffffff", opacity=0.7)
    s.save(P + "room_far.svg")

    # the wall left of the door, drawn again in front of the people: Anna leaves through the
    # doorway and Max comes in through it, both passing behind this piece of wall
    s = Svg(round((BR_DOOR_X - 1.0 + 16) * 100), 800)
    f = Frame(s, -16, 5.4)
    babyroom_wall(f, -16, BR_DOOR_X - 1.2)
    f.rect(BR_DOOR_X - 1.25, 2.15, BR_DOOR_X - 1.0, BR_GROUND, "#ffffff")
    f.rect(BR_DOOR_X - 1.25, 2.15, BR_DOOR_X - 1.18, BR_GROUND, "#e6ddd2")
    s.save(P + "wall_front.svg")
    # the door: its frame and leaf closed, and opened into the hall (the leaf narrow at the hinge)
    for opened in (False, True):
        s = Svg(250, 480)
        s.rect(0, 0, 250, 480, "#ffffff" if not opened else "none")
        if opened:
            s.rect(0, 0, 25, 480, "#ffffff")
            s.rect(225, 0, 25, 480, "#ffffff")
            s.rect(0, 0, 250, 25, "#ffffff")
            s.path("M225 25 L188 52 V446 L225 480 Z", "#f7c8a8")
            s.path("M225 25 L188 52 V446 L225 480 Z", "none", stroke=shade("#f7c8a8", 0.8), stroke_width=3)
            s.rect(194, 250, 10, 22, "#f2c14e", rx=4)
        else:
            s.rect(25, 25, 200, 455, "#f7c8a8", rx=4)
            s.rect(25, 25, 18, 455, shade("#f7c8a8", 0.9))
            s.rect(60, 60, 130, 150, shade("#f7c8a8", 1.08), rx=8)
            s.rect(60, 250, 130, 190, shade("#f7c8a8", 1.08), rx=8)
            s.rect(190, 250, 26, 12, "#f2c14e", rx=6)
        s.save(P + ("door_open.svg" if opened else "door.svg"))

    # the wall section that shifts aside, and the tunnel of light behind it (a door-sized arch
    # whose rings of light recede to a bright point, so Kyle can walk into it)
    s = Svg(300, 480)
    f = Frame(s, BR_PORTAL_X - 1.5, 2.2)
    babyroom_wall(f, BR_PORTAL_X - 1.5, BR_PORTAL_X + 1.5, top=2.2)
    s.save(P + "wall_panel.svg")
    arch = "M0 480 V140 Q0 0 150 0 Q300 0 300 140 V480 Z"
    s = Svg(300, 480)
    s.path(arch, s.lin([(0, "#3a2a6f"), (1, "#5a3f8f")], units="user", x2=0, y2=480))
    cx, cy = 150, 200
    for i in range(9):
        t = i / 8
        w, h = 150 * (1 - t * 0.9), 220 * (1 - t * 0.9)
        col = mix("#8f6fe0", "#fff6e0", t)
        s.path("M%s %s V%s Q%s %s %s %s Q%s %s %s %s V%s Z" % (
            fmt(cx - w), fmt(cy + h * 1.25), fmt(cy - h * 0.35), fmt(cx - w), fmt(cy - h), fmt(cx), fmt(cy - h),
            fmt(cx + w), fmt(cy - h), fmt(cx + w), fmt(cy - h * 0.35), fmt(cy + h * 1.25)), col, opacity=round(0.35 + 0.07 * i, 2))
    for k in range(12):
        a = math.radians(k * 30 + 15)
        s.line(cx, cy, cx + 200 * math.cos(a), cy + 260 * math.sin(a), "#fff6e0", 5, stroke_opacity=0.25)
    s.circle(cx, cy, 26, "#ffffff", opacity=0.95)
    s.save(P + "wall_hole.svg")
    s = Svg(600, 600)
    glow(s, 300, 300, 300, "#fff0c8", 0.75)
    s.save(P + "portal_glow.svg", detail=SOFT)
    s = Svg(400, 400)  # light streaming out of the tunnel, turning
    for i in range(10):
        a = math.radians(i * 36)
        s.path("M200 200 Q%s %s %s %s" % (fmt(200 + 150 * math.cos(a)), fmt(200 + 150 * math.sin(a)),
                                          fmt(200 + 190 * math.cos(a + 0.6)), fmt(200 + 190 * math.sin(a + 0.6))),
               "none", stroke=["#fff6e0", "#cfe8ff", "#e4d4ff"][i % 3], stroke_width=9, stroke_opacity=0.55,
               stroke_linecap="round")
    s.save(P + "portal_swirl.svg")
    s = Svg(360, 360)
    s.circle(180, 180, 160, "none", stroke="#fff0c8", stroke_width=10, stroke_opacity=0.7, stroke_dasharray="40 26")
    s.circle(180, 180, 128, "none", stroke="#e4d4ff", stroke_width=5, stroke_opacity=0.6, stroke_dasharray="16 20")
    s.save(P + "portal_ring.svg")
    # the light that floods the screen while Kyle steps in (three layers fade in)
    for i, (col, r) in enumerate((("#e4d4ff", 900), ("#cfe8ff", 700), ("#fff6e0", 520))):
        s = Svg(1800, 1000)
        glow(s, 900, 500, r, col, 0.8 - i * 0.1)
        s.save(P + "tunnel_light_%d.svg" % i, detail=SOFT)

    # calendar: the year object (2017, and 1918 after the item), 2.1 x 2.66 units
    for year, glowing in (("2017", False), ("1918", True)):
        s = Svg(210, 266)
        s.g("scale(0.7)")
        if glowing:
            s.rect(0, 0, 300, 380, "#ffe9a0", rx=30, opacity=0.5)
        s.rect(20, 30, 260, 330, "#ffffff", rx=14)
        s.rect(20, 30, 260, 80, "#e8735a" if not glowing else "#8f6fe0", rx=14)
        s.rect(20, 90, 260, 20, "#e8735a" if not glowing else "#8f6fe0")
        for x in (80, 220):
            s.rect(x - 6, 14, 12, 40, "#6a5a6a", rx=6)
        dw = IT.digits_width(year, 70, 24)
        IT.digits(s, year, 150 - dw / 2, 135, 70, "#4a3a4a", sw=13, gap=24)
        for r in range(3):
            for c in range(7):
                s.rect(44 + c * 31, 240 + r * 34, 20, 20, "#ffd9c2" if (r * 7 + c) % 6 else "#9fd8c0", rx=4)
        s.end()
        s.save(P + "calendar_%s.svg" % year)
    s = Svg(300, 360)
    glow(s, 150, 180, 180, "#ffe9a0", 0.8)
    s.save(P + "calendar_glow.svg", detail=SOFT)

    # wall clock (1.6 across) and its two hands, pivots at their round ends
    s = Svg(160, 160)
    s.g("scale(0.615)")
    wall_clock_face(s, 130, 130, 120, rim="#5fb3a1", hands=False)
    s.end()
    s.save(P + "clock.svg")
    s = Svg(12, 64)  # long hand: pivot [0.5, 0.077]
    s.g("scale(0.615)")
    s.path("M10 0 L17 12 L14 96 Q10 104 6 96 L3 12 Z", "#6a5a6a")
    s.circle(10, 96, 8, "#6a5a6a")
    s.end()
    s.save(P + "clock_hand_long.svg")
    s = Svg(15, 44)  # short hand: pivot [0.5, 0.11]
    s.g("scale(0.615)")
    s.path("M12 0 L21 14 L17 64 Q12 72 7 64 L3 14 Z", "#e8735a")
    s.circle(12, 64, 8, "#e8735a")
    s.end()
    s.save(P + "clock_hand_short.svg")
    s = Svg(15, 15); s.circle(7.5, 7.5, 6.5, "#e8735a"); s.circle(7.5, 7.5, 2.5, "#fffaf0"); s.save(P + "clock_pin.svg")

    # the crib (3.2 x 3.2 units) with the mobile's arm, whose tip is at [0.514, 0.943]
    s = Svg(320, 320)
    s.g("scale(0.457)")
    wood, wood2 = "#ffffff", "#e9dccf"
    s.ellipse(350, 690, 320, 12, "#000000", opacity=0.12)
    s.rect(40, 180, 36, 510, wood, rx=14, stroke="#e6ddd2", stroke_width=3)
    s.rect(624, 180, 36, 510, wood, rx=14, stroke="#e6ddd2", stroke_width=3)
    s.rect(60, 560, 580, 60, "#9fd8c0", rx=18)
    s.rect(60, 300, 580, 24, wood2, rx=10)
    s.rect(60, 600, 580, 30, wood2, rx=10)
    for x in range(100, 620, 48):
        s.rect(x, 320, 18, 284, wood, rx=8, stroke="#eee6dc", stroke_width=2)
    s.rect(60, 290, 580, 26, wood, rx=12)
    s.path("M60 340 Q350 310 640 340", "none", stroke="#f7a8a0", stroke_width=10, stroke_linecap="round")
    for x in (58, 642):
        s.circle(x, 176, 24, "#f7a8a0")
    s.rect(610, 0, 20, 190, "#d9c8b8", rx=8)
    s.path("M620 20 Q470 10 360 40", "none", stroke="#d9c8b8", stroke_width=16, stroke_linecap="round")
    s.circle(620, 190, 14, "#c9b8a8")
    s.end()
    s.save(P + "crib.svg")
    for with_bird in (False, True):
        s = Svg(146, 137)
        s.g("scale(0.457)")
        s.line(160, 0, 160, 40, "#b8a898", 4)
        s.rect(30, 40, 260, 10, "#d9c8b8", rx=5)
        for (x, y, kind) in [(50, 130, "star"), (120, 170, "cloud"), (200, 150, "moon"), (270, 190, "bird")]:
            s.line(x, 45, x, y - 20, "#b8a898", 3)
            if kind == "star":
                s.poly(star_pts(x, y, 30, 13), "#ffe08a")
            elif kind == "cloud":
                s.path(blob(x, y, 36, 22, 8, 0.15, 3), "#ffffff", stroke="#e6ddd2", stroke_width=2)
            elif kind == "moon":
                s.circle(x, y, 24, "#f7a8a0")
                s.circle(x + 10, y - 6, 20, "#ffd9c2")
            elif with_bird:
                s.ellipse(x - 6, y + 8, 26, 20, "#7cc4f0")
                s.circle(x + 12, y - 8, 14, "#7cc4f0")
                s.path("M%d %d l14 4 l-14 4 Z" % (x + 24, y - 12), "#ffcf3a")
                s.circle(x + 15, y - 11, 3, "#2b2b3a")
                s.path("M%d %d l-16 -8 l2 16 Z" % (x - 30, y + 6), "#6ab0dc")
            else:
                s.circle(x, y - 18, 5, "none", stroke="#b8a898", stroke_width=3)
        s.end()
        s.save(P + ("mobile_with_bird.svg" if with_bird else "mobile.svg"))
    s = Svg(70, 46)  # glistening gel on the squeaky arm
    s.g("scale(0.58)")
    s.ellipse(60, 40, 50, 20, "#bfe8ff", opacity=0.8)
    s.ellipse(44, 34, 14, 6, "#ffffff", opacity=0.9)
    s.poly(star_pts(92, 22, 14, 4, 4), "#ffffff")
    s.end()
    s.save(P + "gel_shine.svg")

    # the shelf (3.4 wide, its board's top 0.35 below the picture's top edge... see the scene) and
    # the toys on it
    s = Svg(340, 60)
    s.rect(0, 10, 340, 26, "#e9b98e", rx=8)
    s.rect(0, 30, 340, 6, "#d9a67a", rx=3)
    s.path("M30 36 L54 60 H70 L62 36 Z M310 36 L302 60 H286 L278 36 Z", "#d9a67a")
    s.save(P + "shelf.svg")
    s = Svg(200, 120)  # blocks, a teddy and books standing on the shelf
    s.rect(4, 60, 50, 56, "#9fd8c0", rx=7)
    s.rect(58, 74, 44, 42, "#f7a8a0", rx=7)
    s.rect(18, 14, 44, 44, "#ffe08a", rx=7)
    s.path(blob(140, 86, 30, 32, 8, 0.08, 2), "#c9a27c")
    s.circle(122, 50, 11, "#c9a27c")
    s.circle(158, 50, 11, "#c9a27c")
    s.circle(140, 62, 22, "#d9b48e")
    s.circle(133, 58, 3, "#3a2a25")
    s.circle(147, 58, 3, "#3a2a25")
    s.ellipse(140, 67, 5, 3, "#3a2a25")
    for i, col in enumerate(("#7cc4f0", "#bfe8d6")):
        s.rect(176 + i * 12, 40, 10, 76, col, rx=3)
    s.save(P + "toy_blocks.svg")
    s = Svg(90, 40)  # the dog chew, 0.9 long: big enough to see and tap on the shelf and floor
    c = "#e8cfa0"
    s.rect(18, 14, 54, 12, c, stroke=shade(c, 0.6), stroke_width=2)
    for x in (16, 74):
        s.circle(x, 13, 10, shade(c, 0.92), stroke=shade(c, 0.6), stroke_width=2)
        s.circle(x, 27, 10, shade(c, 0.92), stroke=shade(c, 0.6), stroke_width=2)
    s.rect(18, 15, 54, 10, c)
    s.save(P + "dog_chew.svg")
    s = Svg(100, 20); s.ellipse(50, 10, 46, 7, "#000000", opacity=0.2); s.save(P + "dog_chew_shadow.svg")
    s = Svg(56, 42)  # the bird toy held in Max's mouth
    s.g("scale(0.7)")
    s.ellipse(34, 36, 26, 18, "#7cc4f0", stroke="#4a88b0", stroke_width=2)
    s.circle(56, 22, 13, "#7cc4f0", stroke="#4a88b0", stroke_width=2)
    s.path("M68 18 l10 4 l-10 4 Z", "#ffcf3a")
    s.circle(59, 19, 2.5, "#2b2b3a")
    s.path("M10 32 l-10 -8 l2 16 Z", "#6ab0dc")
    s.path("M40 6 q-6 6 0 10", "none", stroke="#ffffff", stroke_width=3)
    s.end()
    s.save(P + "bird_toy.svg")
    s = Svg(240, 420)  # floor lamp, 4.2 tall
    s.ellipse(120, 412, 70, 8, "#000000", opacity=0.12)
    s.rect(112, 110, 16, 300, "#d9c8b8")
    s.ellipse(120, 404, 60, 12, "#d9c8b8")
    s.path("M40 120 L70 20 H170 L200 120 Z", "#ffe08a")
    s.save(P + "lamp.svg")
    # second visit: the night over the room, the moonlit window, the vision on the wall
    s = Svg(4, 4); s.rect(0, 0, 4, 4, "#1d2a5a", opacity=0.55); s.save(P + "night_tint.svg")
    s = Svg(440, 340)
    s.rect(0, 0, 440, 340, s.lin([(0, "#1a2650"), (1, "#3a4f86")]))
    rnd = random.Random(2)
    for i in range(30):
        s.circle(rnd.uniform(0, 440), rnd.uniform(0, 340), rnd.uniform(1, 3), "#ffffff", opacity=0.8)
    s.circle(310, 90, 40, "#f4f1e2")
    s.save(P + "window_night.svg")
    s = Svg(480, 336)
    s.g("scale(0.6)")
    s.ellipse(400, 280, 390, 270, s.rad([(0.75, "#b89cff", 0), (0.9, "#b89cff", 0.5), (1, "#fff0c8", 0.9)], 400, 280, 390))
    s.ellipse(400, 280, 390, 270, "none", stroke="#fff0c8", stroke_width=8, stroke_opacity=0.8)
    s.end()
    s.save(P + "vision_frame.svg")
    s = Svg(456, 312)
    s.g("scale(0.6)")
    s.ellipse(380, 260, 370, 250, s.lin([(0, "#8e8468"), (1, "#c9b58a")]))
    s.path("M20 300 Q200 250 380 290 T740 280 Q740 420 380 500 Q20 420 20 300 Z", "#6e6248")
    for (x, lean) in ((330, 6), (380, -4)):
        s.circle(x, 300, 14, "#3a3428")
        s.path("M%d 316 Q%d 360 %d 400 H%d Q%d 360 %d 316 Z" % (x - 14, x - 16 + lean, x - 12, x + 12, x + 16 + lean, x + 14), "#3a3428")
    s.end()
    s.save(P + "vision_field.svg")


def arrival():
    # A misty autumn forest at first light, 42 units wide (x -21..21) so that the camera's glide from
    # x -8.5 to 8.5 shows no edge on any screen; broadleaf trees in their autumn colours among a few
    # dark firs, mist lying in the hollows.
    P = "chapters/arrival/"
    AW = 4200
    s = Svg(AW, 1080)
    sky(s, AW, 1080, [(0, "#3b3a6e"), (0.35, "#8a6f9e"), (0.65, "#e8a98a"), (1, "#f6d7a8")])
    stars(s, AW, 200, 25, 21, 1.8)
    s.circle(3100, 610, 90, "#fff0c8", opacity=0.9)
    glow(s, 3100, 610, 320, "#ffe0a8", 0.5)
    s.path(hills(AW, 640, 50, 9, 31, 1080), "#8b6f8f")
    s.path(hills(AW, 700, 35, 12, 34, 1080), "#9c7a86", )
    s.save(P + "sky_far.svg", detail=SOFT)
    s = Svg(AW, 1080)
    s.path(hills(AW, 720, 30, 14, 32, 1080), "#6e5468")
    rnd = random.Random(5)
    autumn = ["#c9672e", "#d98a2b", "#b84a2a", "#e0a83a", "#a85a3a"]
    for x in range(40, AW, 110):
        base = 760 + rnd.uniform(-10, 20)
        if rnd.random() < 0.3:
            tree_pine(s, x, base, 260 + rnd.uniform(0, 120), "#4a3a52")
        else:
            tree_round(s, x, base, 240 + rnd.uniform(0, 120), rnd.choice(autumn), "#5a3a30", seed=x)
    s.rect(0, 640, AW, 440, s.lin([(0, "#f2d6c8", 0), (0.5, "#f2d6c8", 0.35), (1, "#f2d6c8", 0.0)]))
    s.save(P + "forest_mid.svg")
    s = Svg(AW, 1080)
    s.path(hills(AW, 900, 25, 10, 33, 1080), "#4a2e2c")
    for x in range(380, AW, 1150):
        tree_pine(s, x, 960, 420, "#3a2a34")
    for x in range(60, AW, 260):
        tree_round(s, x, 975, 300 + (x % 3) * 40, rnd.choice(["#9a4a24", "#b0602a", "#8a3a22", "#c07a30"]), "#3a2420",
                   seed=x + 1)
    s.save(P + "forest_near.svg")
    s = Svg(AW, 400)  # drifting mist band
    for i, x in enumerate(range(0, AW, 400)):
        s.path(blob(x + 200, 200, 340, 70, 10, 0.2, i), "#f4e4e8", opacity=0.4)
    s.save(P + "mist.svg", detail=SOFT)
    s = Svg(1920, 1080)  # caption backdrop: a soft dark band for the captions
    s.rect(0, 0, 1920, 1080, s.lin([(0, "#1a0e16", 0), (0.3, "#1a0e16", 0.45), (0.7, "#1a0e16", 0.45), (1, "#1a0e16", 0)], 0, 0, 0, 1))
    s.save(P + "caption_backdrop.svg")


def bird_frames(rel_prefix, body="#3a3050", wing="#4a4066", belly="#d9c8b8"):
    # a small bird flying right; wing up / mid / down. 120x80 (1.2 x 0.8 units)
    wings = {0: "M52 36 Q40 -4 14 2 Q30 18 40 40 Z", 1: "M52 36 Q30 24 6 30 Q26 40 42 42 Z", 2: "M52 40 Q36 70 14 78 Q26 56 40 40 Z"}
    for i in range(3):
        s = Svg(120, 80)
        if i == 0:
            s.path("M56 38 Q60 8 84 4 Q72 20 66 40 Z", shade(wing, 0.8))
        s.path("M18 40 L4 34 L8 46 Z", body)
        s.ellipse(52, 42, 34, 14, body)
        s.ellipse(56, 48, 24, 7, belly)
        s.circle(86, 36, 11, body)
        s.path("M95 34 L110 38 L95 41 Z", "#f5a623")
        s.circle(89, 33, 2.4, "#ffffff")
        s.path(wings[i], wing)
        s.save("%s_%d.svg" % (rel_prefix, i))


def title():
    P = "title/"
    s = Svg(1920, 1080)
    sky(s, 1920, 1080, [(0, "#2c3e6a"), (0.45, "#7f8fc0"), (0.75, "#f3b98a"), (1, "#ffe3b8")])
    stars(s, 1920, 360, 60, 41, 2.5)
    glow(s, 960, 760, 520, "#ffe3a8", 0.7)
    s.circle(960, 760, 150, "#fff0c8")
    # faint clock ring around the rising sun
    s.circle(960, 760, 220, "none", stroke="#fff6e0", stroke_width=6, stroke_opacity=0.5)
    for i in range(12):
        a = math.radians(i * 30)
        s.line(960 + 200 * math.sin(a), 760 - 200 * math.cos(a), 960 + 236 * math.sin(a), 760 - 236 * math.cos(a), "#fff6e0", 8, stroke_opacity=0.5)
    s.path(hills(1920, 800, 40, 6, 51, 1080), "#6f6a9a")
    s.path(hills(1920, 870, 30, 7, 52, 1080), "#4f5a86")
    s.path("M0 1080 L0 940 Q600 900 960 930 T1920 920 V1080 Z", "#394870")
    # the winding path to the sun
    s.path("M700 1080 Q880 1010 900 960 Q920 900 960 880 L970 880 Q950 910 960 960 Q980 1020 1240 1080 Z", "#f6c978", opacity=0.9)
    for x in range(40, 1920, 170):
        tree_pine(s, x, 960 + (x % 7) * 4, 170 + (x * 13) % 90, "#2a3358")
    s.save(P + "title_bg.svg")
    bird_frames(P + "bird")


SCALES = {
    "chapters/hospital/bed.svg": 0.72,
    "chapters/hospital/monitor.svg": 0.63,
    "chapters/hospital/monitor_screen_beat.svg": 0.63,
    "chapters/hospital/sonogram.svg": 0.6,
    "chapters/hospital/sonogram_screen.svg": 0.6,
    "chapters/hospital/sonogram_glitch_0.svg": 0.6,
    "chapters/hospital/sonogram_glitch_1.svg": 0.6,
    "chapters/hospital/sonogram_glitch_2.svg": 0.6,
    "chapters/hospital/trolley.svg": 0.67,
    "chapters/hospital/curtain.svg": 0.6,
    "chapters/hospital/door.svg": 0.67,
    "chapters/hospital/chair.svg": 0.67,
    "chapters/hospital/plant.svg": 0.85,
    "chapters/hospital/ceiling_lamp.svg": 0.6,
    "chapters/hospital/gel_tube.svg": 0.9,
    "chapters/hospital/printout_1918.svg": 0.6,
}


def build():
    opening()
    hospital()
    babyroom()
    arrival()
    title()
    bird_frames("chapters/arrival/bird", body="#2a2040", wing="#3a3058", belly="#8a7a9a")
    for rel, k in SCALES.items():
        if k != 1.0:
            rescale(rel, k)


if __name__ == "__main__":
    build()
