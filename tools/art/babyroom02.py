"""Scene 10, the baby room at night: the second visit's own pieces. The room itself is the first
visit's (chapters.py, with its night tint and moonlit window); here are the moonlight, and the vision on the wall where the portal was:
a window of soft light onto the field at dusk, with Lex helping Jikyle walk home."""
from common import *
from scenery import *

P = "chapters/babyroom02/"


def moonlight():
    # a shaft of moonlight from the window across the room
    s = Svg(900, 1000)
    s.path("M300 0 L620 0 L900 1000 L80 1000 Z",
           s.lin([(0, "#cfe0ff", 0.28), (0.7, "#cfe0ff", 0.1), (1, "#cfe0ff", 0)], 0, 0, 0, 1000, units="user"))
    s.save(P + "moon_beam.svg")


def vision():
    # the oval of light on the wall, 4.4 x 3.2 units; its rim glows like the portal once did
    w, h = 440, 320
    cx, cy = w / 2, h / 2
    s = Svg(w, h)
    s.ellipse(cx, cy, 215, 155, s.lin([(0, "#5d5a86"), (0.45, "#b88f8a"), (0.62, "#e0b07e"), (1, "#e0b07e")], 0, 5, 0, 315,
                                      units="user"))
    glow(s, 320, 150, 70, "#ffe0a0", 0.7)  # the low sun behind the smoke
    s.circle(320, 150, 22, "#fff0c8", opacity=0.9)
    for (x, r, seed) in ((90, 26, 1), (150, 20, 2), (360, 24, 3)):  # far smoke over the field
        s.path(blob(x, 120, r, r * 2.2, 8, 0.25, seed), "#7a6f80", opacity=0.55)
    rx, ry = 215, 155

    def rim_y(x):  # the oval's lower edge at x
        t = max(0.0, 1 - ((x - cx) / rx) ** 2)
        return cy + ry * math.sqrt(t)

    def land(top, col):  # the ground below the line `top(x)`, kept inside the oval
        xs = [cx - rx + 2 * rx * k / 60 for k in range(61)]
        pts = [(x, min(top(x), rim_y(x))) for x in xs] + [(x, rim_y(x)) for x in reversed(xs)]
        s.poly(pts, col)

    land(lambda x: 182 + 8 * math.sin(x / 60.0), "#6e6248")
    land(lambda x: 222 - 0.03 * (x - cx), "#5a503b")
    road = [(x, 258 - 0.05 * (x - cx) + 6 * math.sin(x / 80.0)) for x in range(50, 400, 10)]  # the road home
    s.add('<polyline points="%s" fill="none" stroke="#8a7c5a" stroke-width="9" stroke-linecap="round"/>' %
          " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in road))
    for x in (70, 120, 380):  # wire posts
        s.rect(x, 168, 5, 26, "#3a3428")
    s.ellipse(250, 282, 40, 6, "#9aa0c0", opacity=0.6)  # a puddle with the sky in it
    # feather the oval into the rim
    s.ellipse(cx, cy, 215, 155, s.rad([(0.8, "#f6e6ff", 0), (1, "#f6e6ff", 0.85)], cx, cy, 215))
    s.save(P + "vision_scene.svg")
    s = Svg(w + 40, h + 40)
    c2x, c2y = (w + 40) / 2, (h + 40) / 2
    s.ellipse(c2x, c2y, 238, 178, s.rad([(0.82, "#c8b0ff", 0), (0.92, "#c8b0ff", 0.6), (1, "#c8b0ff", 0)], c2x, c2y, 238))
    s.ellipse(c2x, c2y, 218, 158, "none", stroke="#fff0c8", stroke_width=6, stroke_opacity=0.85)
    s.save(P + "vision_rim.svg")


def build():
    moonlight()
    vision()
