"""The game's icon: the title screen's dusk in a rounded square, the rising sun as a clock whose
hands stand at eleven, pines and the winding path. One picture for the window, the desktop's icons
at every size and the store listing. nanosvg has no clipping, so every layer that reaches the edge
follows the square's rounded outline itself."""
from common import *
from scenery import stars, tree_pine, glow

SIZE = 512
M = 16          # margin around the square
R = 96          # corner radius
L, T, RT, B = M, M, SIZE - M, SIZE - M


def outline_bottom(y_left, y_right):
    """from the right edge at y_right down and round the bottom corners up to the left edge at y_left"""
    return ("L%s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s" % tuple(fmt(v) for v in (
        RT, y_right, B - R, RT, B, RT - R, B, L + R, L, B, L, B - R, y_left)))


def ground(y_left, y_right, ctrl):
    """a layer of land from edge to edge whose top is a smooth curve through the control points"""
    d = "M%s %s " % (fmt(L), fmt(y_left))
    for (cx, cy, x, y) in ctrl:
        d += "Q%s %s %s %s " % (fmt(cx), fmt(cy), fmt(x), fmt(y))
    return d + outline_bottom(y_left, y_right) + " Z"


def build():
    s = Svg(SIZE, SIZE)
    sky = s.lin([(0, "#2c3e6a"), (0.5, "#7f8fc0"), (0.78, "#f3b98a"), (1, "#ffe3b8")], units=None)
    s.path(rrect_path(L, T, RT - L, B - T, R), sky, box=(L, T, RT - L, B - T))
    s.g(transform="translate(60 46)")
    stars(s, 392, 150, 14, 7, 4)
    s.end()
    cx, cy = 256, 292
    glow(s, cx, cy, 196, "#ffe3a8", 0.75)
    s.circle(cx, cy, 90, "#fff0c8")
    # the clock ring of the title screen, and hands at eleven o'clock
    s.circle(cx, cy, 128, "none", stroke="#fff6e0", stroke_width=9, stroke_opacity=0.6)
    for i in range(12):
        a = math.radians(i * 30)
        s.line(cx + 112 * math.sin(a), cy - 112 * math.cos(a), cx + 146 * math.sin(a), cy - 146 * math.cos(a),
               "#fff6e0", 11 if i % 3 == 0 else 7, stroke_opacity=0.6)
    a = math.radians(-30)
    s.line(cx, cy, cx + 50 * math.sin(a), cy - 50 * math.cos(a), "#394870", 15)
    s.line(cx, cy, cx, cy - 72, "#394870", 10)
    s.circle(cx, cy, 12, "#394870")
    s.path(ground(352, 340, [(120, 318, 250, 350), (380, 380, RT, 340)]), "#6f6a9a")
    s.path(ground(392, 384, [(150, 366, 290, 396), (420, 420, RT, 384)]), "#4f5a86")
    tree_pine(s, 104, 446, 214, "#2a3358")
    tree_pine(s, 420, 450, 176, "#2a3358")
    tree_pine(s, 178, 440, 120, "#2a3358")
    s.path(ground(432, 428, [(200, 416, 320, 432), (430, 446, RT, 428)]), "#394870")
    # the path from the viewer to the sun
    s.path("M176 %s Q250 468 246 432 Q242 404 256 392 L262 392 Q258 410 270 436 Q292 474 344 %s Z" % (B, B),
           "#f6c978", opacity=0.92)
    s.save("ui/app_icon.svg")


if __name__ == "__main__":
    build()
    print("\n".join(WRITTEN))
