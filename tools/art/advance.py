"""The advance (scene 7): dusk on a muddy road. An indigo sky with a last orange band, bare trees and
fence posts, a hill road the tank crawls down, an old stone fire pit and a canteen on a post; then
rain.

Pictures at world size (100 px = 1 unit); the scenery rows tile horizontally."""
from common import *
from scenery import glow
from forest import tiling_trees, mist_fade

P = "chapters/advance/"

SKY = [(0, "#2b2a4a"), (0.45, "#54456a"), (0.72, "#9a6470"), (0.86, "#d9845a"), (1, "#e8a070")]
HILL_FAR, HILL_MID = "#4a4462", "#3b3450"
MUD, MUD_D, MUD_L = "#5a4232", "#3e2c22", "#7a5a42"
PUDDLE = "#c48a6e"
STONE = "#7d7470"
KHAKI = "#6e6a44"

# The road the tank drives: its surface passes 1.2 units under the tank's centre at the two places the
# tank is restored to, (0.313, -0.843) and (-5.511, -3.645).
SLOPE = (3.645 - 0.843) / (0.313 + 5.511)
ROAD_X0, ROAD_Y0 = 0.313, -0.843 - 1.2


def road_y(x):
    return ROAD_Y0 + SLOPE * (x - ROAD_X0)


def sky():
    w, h = 2800, 1100
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.lin(SKY))
    glow(s, 2000, 820, 600, "#ffb070", 0.55)
    rnd = random.Random(3)
    for i in range(14):  # heavy clouds gathering
        x, y = rnd.uniform(0, w), rnd.uniform(60, 520)
        s.path(blob(x, y, rnd.uniform(220, 420), rnd.uniform(50, 90), 10, 0.25, i), rnd.choice(
            ["#3a3658", "#463e62", "#2e2c4a"]), opacity=0.85)
        s.path(blob(x - 30, y + 30, rnd.uniform(160, 300), 26, 8, 0.2, i + 40), "#c8806a", opacity=0.25)
    s.path(hills(w, 820, 40, 7, 11, h), HILL_FAR)
    s.save(P + "adv_sky.svg", detail=SOFT)


def far_row():
    """distant ridge with bare trees"""
    w, h = 1400, 520
    s = Svg(w, h)
    s.path(hills(w, 300, 40, 6, 21, h), HILL_MID)
    rnd = random.Random(22)
    for i in range(9):
        x = (i + rnd.uniform(0.2, 0.8)) * w / 9
        bare_tree(s, x, 330, rnd.uniform(140, 220), "#2e2840", 5, rnd.randint(0, 99))
    mist_fade(s, w, 320, 520, "#8a6a80", 0.0, 0.5)
    s.save(P + "adv_far.svg")


def bare_tree(s, x, base, h, col, w, seed):
    rnd = random.Random(seed)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(x - w), fmt(base), fmt(x - w * 0.4), fmt(base - h),
                                              fmt(x + w * 0.4), fmt(base - h), fmt(x + w), fmt(base)), col)

    def branch(x0, y0, a, L, wd, depth):
        if depth == 0 or L < 6:
            return
        x1 = x0 + L * math.sin(math.radians(a))
        y1 = y0 - L * math.cos(math.radians(a))
        s.line(x0, y0, x1, y1, col, max(1.5, wd))
        for da in (-28, 24):
            branch(x1, y1, a + da + rnd.uniform(-10, 10), L * rnd.uniform(0.6, 0.75), wd * 0.65, depth - 1)
    branch(x, base - h * 0.55, -20, h * 0.35, w * 0.9, 4)
    branch(x, base - h * 0.75, 25, h * 0.3, w * 0.8, 4)
    branch(x, base - h, 0, h * 0.25, w * 0.7, 3)


def column():
    """the brigade on the far road: small marching figures with rifles, a tile that repeats"""
    w, h = 1400, 120
    s = Svg(w, h)
    rnd = random.Random(31)
    x = 20
    while x < w - 20:
        step = rnd.choice((0, 1))
        c = "#1e1a2c"
        s.circle(x, 40, 7, c)
        s.path("M%s 48 L%s 48 L%s 80 L%s 80 Z" % (fmt(x - 6), fmt(x + 6), fmt(x + 7), fmt(x - 7)), c)
        s.line(x - 3, 80, x - 5 - step * 4, 104, c, 4)
        s.line(x + 3, 80, x + 5 + step * 4, 104, c, 4)
        s.line(x + 4, 56, x + 14, 22, c, 2.5)  # rifle over the shoulder
        s.ellipse(x, 34, 9, 3, c)  # cap
        x += rnd.uniform(26, 40) if rnd.random() > 0.15 else rnd.uniform(70, 110)
    s.save(P + "column.svg")


def mid_row():
    w, h = 1400, 700
    s = Svg(w, h)
    rnd = random.Random(41)
    for i in range(4):
        x = (i + rnd.uniform(0.2, 0.8)) * w / 4
        bare_tree(s, x, 690, rnd.uniform(380, 520), "#2a2230", 16, rnd.randint(100, 999))
    for x in range(30, w, 110):  # a broken fence along the field
        hh = rnd.uniform(50, 80)
        s.rect(x, 690 - hh, 10, hh, "#3a2e30", rx=2)
        if rnd.random() > 0.3:
            s.line(x, 690 - hh * 0.7, x + 110, 690 - hh * 0.6 + rnd.uniform(-10, 10), "#3a2e30", 4)
    mist_fade(s, w, 560, 700, "#7a5a6a", 0.0, 0.45)
    s.save(P + "adv_mid.svg")


def ground():
    w, h = 1400, 360
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.lin([(0, MUD_L), (0.3, MUD), (1, MUD_D)]))
    rnd = random.Random(51)
    s.path("M0 20 Q350 6 700 18 T1400 20 V92 Q1050 104 700 92 T0 92 Z", shade(MUD_L, 1.08))
    for i in range(9):  # ruts and puddles reflecting the last light
        x, y = rnd.uniform(0, w), rnd.uniform(120, 320)
        for dx in (-w, 0, w):
            xx = x + dx
            if -200 < xx < w + 200:
                s.ellipse(xx, y, rnd.uniform(60, 140), rnd.uniform(8, 16), PUDDLE, opacity=0.55)
                s.ellipse(xx - 10, y - 2, rnd.uniform(20, 50), 3, "#f0c0a0", opacity=0.5)
    for i in range(40):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        for dx in (-w, 0, w):
            xx = x + dx
            if -40 < xx < w + 40:
                s.ellipse(xx, y, rnd.uniform(8, 20), rnd.uniform(3, 6), MUD_D, opacity=0.7)
    s.save(P + "adv_ground.svg")


def hill_and_road():
    """the hill on the right and the road coming down it, across the field and out towards the
    viewer at the bottom left. The picture spans x -12..12 and y -6..4 world units; its centre is at
    (0, -1)."""
    X0, X1, Y0, Y1 = -12.0, 17.0, -6.0, 4.0
    w, h = int((X1 - X0) * 100), int((Y1 - Y0) * 100)
    s = Svg(w, h)

    def px(x, y):
        return ((x - X0) * 100, (Y1 - y) * 100)
    ground_line = -2.45
    cross = ROAD_X0 + (ground_line - ROAD_Y0) / SLOPE
    # the hill: from where the road meets the field up along the road and back down at the right
    pts = [px(cross - 0.5, ground_line)]
    for x in (cross + 1, 3, 6, 9, 12, 15):
        pts.append(px(x, road_y(x) + 0.5 + 0.05 * (x - cross)))
    pts.append(px(X1, Y1))
    pts.append(px(X1, ground_line))
    d = "M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))
    for (a, b) in pts[1:]:
        d += " L%s %s" % (fmt(a), fmt(b))
    s.path(d + " Z", s.lin([(0, "#4a3c48"), (1, "#3a2e34")]), box=(0, 0, w, h))
    # grass tufts on the hill's crest
    rnd = random.Random(61)
    for i in range(40):
        x = rnd.uniform(cross + 0.5, 14)
        y = road_y(x) + 0.5 + 0.05 * (x - cross)
        a, b = px(x, y)
        s.path("M%s %s l-6 -16 l6 8 l4 -14 l3 14 l6 -10 l-4 18 Z" % (fmt(a), fmt(b + 4)), "#5a4a4a")
    # the road: a band under the surface line, widening as it comes nearer
    top, bottom = [], []
    for i in range(41):
        x = X0 + (X1 - X0) * i / 40.0
        wd = 0.45 + max(0.0, (cross - x)) * 0.16
        top.append(px(x, road_y(x) + 0.1))
        bottom.append(px(x, road_y(x) - wd))
    d = "M%s %s" % (fmt(top[0][0]), fmt(top[0][1]))
    for (a, b) in top[1:]:
        d += " L%s %s" % (fmt(a), fmt(b))
    for (a, b) in reversed(bottom):
        d += " L%s %s" % (fmt(a), fmt(b))
    s.path(d + " Z", "#6a4e3a")
    for off in (0.12, 0.3):  # wheel ruts
        d = ""
        for i in range(41):
            x = X0 + (X1 - X0) * i / 40.0
            wd = 0.45 + max(0.0, (cross - x)) * 0.16
            a, b = px(x, road_y(x) - wd * (off + 0.2))
            d += ("M" if i == 0 else " L") + "%s %s" % (fmt(a), fmt(b))
        s.path(d, "none", stroke="#4a3426", stroke_width=6, stroke_linecap="round")
    for i in range(12):
        x = rnd.uniform(X0, cross)
        a, b = px(x, road_y(x) - 0.3 - max(0.0, cross - x) * 0.08)
        s.ellipse(a, b, rnd.uniform(30, 70), rnd.uniform(5, 10), PUDDLE, opacity=0.5)
    s.save(P + "hill_road.svg")


def tank_hull(s):
    """a rhomboid tank of the time facing left, 500 x 230 px"""
    hull = "#5e5a3a"
    hull_d = "#46432c"
    outline = "M20 150 L90 30 H400 Q470 40 490 150 L460 210 H60 Z"
    s.path(outline, hull)
    s.path("M60 60 H380 L400 140 H40 Z", hull_d, opacity=0.55)
    for x in range(70, 420, 40):  # rivets
        s.circle(x, 52, 4, "#2e2c1e")
        s.circle(x, 196, 4, "#2e2c1e")
    s.rect(170, 0, 120, 46, hull, rx=8)  # the cupola
    s.rect(180, 12, 40, 10, "#1e1c14", rx=3)
    s.rect(60, 86, 60, 40, "#6e6a48", rx=6)  # side sponson with its short gun
    s.rect(10, 98, 60, 12, "#2e2c1e", rx=4)
    s.rect(420, 20, 16, 40, "#3a3826")  # exhaust


def tank():
    s = Svg(500, 230)
    tank_hull(s)
    s.save(P + "tank_hull.svg")
    for f in range(3):  # the tracks around the hull, their links moving
        s = Svg(500, 230)
        outline = "M20 150 L90 30 H400 Q470 40 490 150 L460 210 H60 Z"
        s.path(outline, "none", stroke="#2a2818", stroke_width=16, stroke_linejoin="round")
        s.path(outline, "none", stroke="#6a6650", stroke_width=8, stroke_dasharray="14 16",
               stroke_dashoffset=str(-f * 10), stroke_linejoin="round")
        for x in (90, 160, 230, 300, 370, 430):
            s.circle(x, 196, 14, "#2e2c1e")
            s.circle(x, 196, 5, "#6a6650")
        s.save(P + "tank_tracks_%d.svg" % f)


def fire_pit():
    s = Svg(260, 110)  # the old stone ring, ash and embers
    s.ellipse(130, 84, 120, 22, "#000000", opacity=0.25)
    s.ellipse(130, 74, 92, 22, "#2e2622")
    s.ellipse(130, 72, 70, 14, "#5a524e")
    for i in range(9):
        a = math.pi * (0.05 + 0.9 * i / 8)
        x, y = 130 - 104 * math.cos(a), 76 - 10 * math.sin(a) + 14
        s.path(blob(x, y, 22, 15, 7, 0.18, i), shade(STONE, 0.85 + 0.04 * (i % 3)))
    for (x, y) in ((110, 70), (140, 74), (128, 66), (152, 68)):
        s.circle(x, y, 4, "#ff8a3a", opacity=0.9)
    s.save(P + "fire_pit.svg")
    s = Svg(180, 70)  # dry leaves laid in the pit
    rnd = random.Random(7)
    for i in range(22):
        x, y = 90 + rnd.uniform(-66, 66), 50 - rnd.uniform(0, 26)
        s.ellipse(x, y, 14, 6, rnd.choice(["#c98a3a", "#e0a84a", "#a8642e", "#d9963f"]),
                  transform="rotate(%d %s %s)" % (rnd.randint(-50, 50), fmt(x), fmt(y)))
    s.save(P + "pit_leaves.svg")
    s = Svg(180, 110)  # twigs stacked like a little tent
    for (x1, y1, x2, y2, c) in ((30, 100, 96, 10, "#8a5a34"), (150, 100, 84, 10, "#a26c3e"), (60, 104, 100, 20, "#7a4a2a"),
                                (124, 104, 80, 18, "#b07a48"), (20, 96, 160, 90, "#8a5a34")):
        s.line(x1, y1, x2, y2, c, 8)
    s.save(P + "pit_twigs.svg")
    s = Svg(120, 80)  # the wet matchbox opened on a warm stone, steaming
    s.path(blob(60, 62, 46, 14, 7, 0.1, 3), STONE)
    s.rect(30, 40, 60, 20, "#b9a27a", rx=3)
    s.rect(30, 40, 60, 6, "#8a2f24", rx=2)
    for i in range(5):
        s.line(38 + i * 10, 42, 40 + i * 10, 30, "#e8d8b0", 3)
        s.circle(40 + i * 10, 29, 3, "#a0302a")
    for i, x in enumerate((44, 62, 78)):
        s.path("M%s 26 Q%s 14 %s 4" % (fmt(x), fmt(x + (6 if i % 2 else -6)), fmt(x)), "none", stroke="#ffffff",
               stroke_width=3, stroke_opacity=0.6, stroke_linecap="round")
    s.save(P + "pit_matches.svg")
    s = Svg(600, 460)  # the fire's warm light on the ground and the stones
    glow(s, 300, 260, 300, "#ffb060", 0.55)
    s.ellipse(300, 390, 260, 50, s.rad([(0, "#ffb060", 0.45), (1, "#ffb060", 0)], 300, 390, 260))
    s.save(P + "fire_glow.svg", detail=SOFT)


def canteen():
    s = Svg(90, 330)  # the post the canteen hangs on
    s.ellipse(45, 322, 40, 7, "#000000", opacity=0.25)
    s.path("M34 326 L30 20 Q45 6 60 20 L56 326 Z", "#5a4232")
    s.path("M44 326 L42 24 Q52 16 60 20 L56 326 Z", "#3e2c22", opacity=0.6)
    s.rect(56, 70, 24, 8, "#3e2c22", rx=3)  # the nail
    s.save(P + "canteen_post.svg")
    s = Svg(110, 140)  # the canteen with its strap
    s.path("M20 10 Q55 -6 90 10", "none", stroke="#4a3a24", stroke_width=6)
    s.ellipse(55, 82, 42, 50, KHAKI)
    s.ellipse(42, 70, 12, 24, shade(KHAKI, 1.25), opacity=0.6)
    s.rect(44, 22, 22, 18, "#3a3826", rx=4)
    s.rect(40, 16, 30, 10, "#2e2c1e", rx=3)
    s.path("M14 76 Q55 90 96 76", "none", stroke="#4a4630", stroke_width=4)
    s.save(P + "canteen.svg")
    s = Svg(110, 150)  # brimful: a shine and drops running down
    s.ellipse(44, 66, 10, 22, "#dff0ff", opacity=0.6)
    s.poly(star_pts(76, 48, 12, 3, 4), "#ffffff", opacity=0.9)
    for (x, y) in ((30, 112), (70, 124), (52, 138)):
        s.path("M%s %s q5 8 0 12 q-5 -4 0 -12 Z" % (fmt(x), fmt(y)), "#cfe8ff", opacity=0.9)
    s.save(P + "canteen_full.svg")


def weather():
    s = Svg(8, 60)
    s.rect(2, 0, 4, 60, s.lin([(0, "#dfe8ff", 0), (1, "#dfe8ff", 0.9)]), rx=2)
    s.save(P + "rain_streak.svg")
    s = Svg(24, 12)
    s.ellipse(12, 8, 10, 3, "none", stroke="#dfe8ff", stroke_width=2, stroke_opacity=0.9)
    s.save(P + "rain_splash.svg")


def build():
    sky()
    far_row()
    column()
    mid_row()
    ground()
    hill_and_road()
    tank()
    fire_pit()
    canteen()
    weather()


if __name__ == "__main__":
    build()
