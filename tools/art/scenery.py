from common import *
import items as IT


def sky(s, w, h, stops):
    s.rect(0, 0, w, h, s.lin(stops))


def stars(s, w, h, n, seed, maxr=3, color="#ffffff"):
    rnd = random.Random(seed)
    for i in range(n):
        s.circle(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(0.8, maxr), color, opacity=round(rnd.uniform(0.4, 1), 2))


def tree_round(s, x, base, h, col, trunk="#6b4a34", seed=1):
    tw = h * 0.09
    s.rect(x - tw / 2, base - h * 0.45, tw, h * 0.45, trunk, rx=tw / 3)
    r = h * 0.32
    s.path(blob(x, base - h * 0.62, r, r * 1.05, 9, 0.12, seed), col)
    s.path(blob(x - r * 0.25, base - h * 0.7, r * 0.55, r * 0.5, 7, 0.1, seed + 1), shade(col, 1.12), opacity=0.8)


def tree_pine(s, x, base, h, col):
    w = h * 0.42
    for i in range(3):
        y0 = base - h * (0.25 + i * 0.25)
        ww = w * (1 - i * 0.25)
        s.path("M%s %s L%s %s L%s %s Z" % (fmt(x - ww), fmt(y0 + h * 0.12), fmt(x), fmt(y0 - h * 0.32), fmt(x + ww), fmt(y0 + h * 0.12)), col)
    s.rect(x - h * 0.03, base - h * 0.14, h * 0.06, h * 0.14, shade(col, 0.6))


def house(s, x, base, w, h, wall, roof, win="#ffd98a", lit=True, door=True, seed=0):
    s.rect(x, base - h, w, h, wall)
    s.rect(x, base - h, w * 0.12, h, shade(wall, 0.9))
    s.path("M%s %s L%s %s L%s %s Z" % (fmt(x - w * 0.08), fmt(base - h + 2), fmt(x + w / 2), fmt(base - h - h * 0.5), fmt(x + w * 1.08), fmt(base - h + 2)), roof)
    rnd = random.Random(seed)
    cols = max(1, int(w / 90))
    for r in range(max(1, int(h / 110))):
        for c in range(cols):
            wx = x + w * (c + 0.5) / cols - 18
            wy = base - h + 30 + r * 100
            on = lit and rnd.random() < 0.5
            s.rect(wx, wy, 36, 44, win if on else shade(wall, 0.75), rx=4)
            s.line(wx + 18, wy, wx + 18, wy + 44, shade(wall, 0.6), 3)
    if door:
        s.rect(x + w * 0.5 - 20, base - 70, 40, 70, shade(roof, 0.9), rx=6)


def lamp_post(s, x, base, h, col="#3a4660", light="#ffe6a0", on=True):
    s.rect(x - 5, base - h, 10, h, col, rx=4)
    s.rect(x - 12, base - 14, 24, 14, col, rx=4)
    s.path("M%s %s Q%s %s %s %s" % (fmt(x), fmt(base - h + 4), fmt(x), fmt(base - h - 30), fmt(x + 40), fmt(base - h - 30)), "none", stroke=col, stroke_width=8)
    s.path("M%s %s H%s L%s %s H%s Z" % (fmt(x + 26), fmt(base - h - 34), fmt(x + 54), fmt(x + 60), fmt(base - h - 14), fmt(x + 20)), col)
    if on:
        s.ellipse(x + 40, base - h - 12, 16, 6, light)


def glow(s, cx, cy, r, col, a=0.6):
    s.circle(cx, cy, r, s.rad([(0, col, a), (1, col, 0)], cx, cy, r))


def bench(s, x, base, w=220, col="#8a5a3a", metal="#3a4660"):
    s.rect(x, base - 60, w, 14, col, rx=5)
    s.rect(x, base - 100, w, 14, col, rx=5)
    s.rect(x, base - 80, w, 12, shade(col, 0.9), rx=5)
    for xx in (x + 14, x + w - 24):
        s.rect(xx, base - 104, 10, 104, metal, rx=3)


def wall_clock_face(s, cx, cy, R, rim="#5fb3a1", face="#fffaf0", hands=True, time=(2, 0)):
    s.circle(cx, cy + 6, R, "#000000", opacity=0.12)
    s.circle(cx, cy, R, rim)
    s.circle(cx, cy, R * 0.85, face)
    for i in range(12):
        a = math.radians(i * 30)
        s.circle(cx + R * 0.7 * math.sin(a), cy - R * 0.7 * math.cos(a), R * (0.06 if i % 3 == 0 else 0.035), "#6a5a6a")
    if hands:
        hour, minute = time
        ha = math.radians((hour % 12 + minute / 60.0) * 30)
        ma = math.radians(minute * 6)
        s.line(cx, cy, cx + R * 0.42 * math.sin(ha), cy - R * 0.42 * math.cos(ha), "#6a5a6a", R * 0.08)
        s.line(cx, cy, cx + R * 0.62 * math.sin(ma), cy - R * 0.62 * math.cos(ma), "#6a5a6a", R * 0.05)
    s.circle(cx, cy, R * 0.07, "#e8735a")
