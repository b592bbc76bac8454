"""The dialogue portraits. A person's portrait is the head of their figure (chars.draw_head, the
same shapes, colours and features as the rig's Head part), drawn larger over the collar of their
clothes in the round frame of the dialogue box."""
import math

from common import *
import chars
from chars import draw_head
import dog
from pen import Pen


def bg(s, c1, c2):
    s.circle(100, 100, 96, s.lin([(0, c1), (1, c2)]))


def arc_y(x):
    """the bottom of the portrait's circle at x"""
    return 100 + math.sqrt(max(0.0, 96 * 96 - (x - 100) ** 2))


def bust_path(left, right, top, wide=0):
    """shoulders from the circle's edge at height `top`, across under the chin, round the bottom"""
    xl = 100 - math.sqrt(96 * 96 - (top - 100) ** 2)
    xr = 200 - xl
    return "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s A96 96 0 0 1 %s %s Z" % (
        fmt(xl), fmt(top), fmt(xl + 10), fmt(left - 6), fmt(54 - wide), fmt(left),
        fmt(146 + wide), fmt(right), fmt(xr - 10), fmt(right - 6), fmt(xr), fmt(top), fmt(xl), fmt(top))


def bust(s, c, wide=0):
    """head and shoulders: the figure's own clothes at the collar"""
    kind = c.get("kind")
    top = c["top"]
    ol = dict(stroke=shade(top, 0.62), stroke_width=2.4, stroke_linejoin="round")
    skin = c["skin"]
    if kind in ("dress",):
        s.path(bust_path(150, 150, 160, wide), skin, stroke=shade(skin, 0.62), stroke_width=2.4)
        s.path("M40 %s Q70 168 84 200 L116 200 Q130 168 160 %s A96 96 0 0 1 40 %s Z" % (fmt(arc_y(40)), fmt(arc_y(160)), fmt(arc_y(40))), top, **ol)
        s.line(70, 170, 60, 150, top, 7)
        s.line(130, 170, 140, 150, top, 7)
        return
    body = c.get("under", top) if kind == "coat" else top
    s.path(bust_path(146, 146, 156, wide), body if kind != "coat" else top, **ol)
    if kind == "jacket":
        s.path("M74 146 L100 200 L126 146 Z", c.get("inner", "#f6f2ea"), stroke="#c9c3b8", stroke_width=2)
        s.path("M60 146 L78 146 L98 196 L86 198 Z", shade(top, 1.12), **ol)
        s.path("M140 146 L122 146 L102 196 L114 198 Z", shade(top, 1.12), **ol)
    elif kind == "sweater":
        s.path("M70 146 Q100 172 130 146 Z", shade(skin, 0.9))
        s.path("M66 144 Q100 178 134 144", "none", stroke=shade(top, 0.8), stroke_width=6)
    elif kind == "gown":
        s.path("M72 146 Q100 170 128 146 Z", shade(skin, 0.9))
        for x, y in ((52, 176), (80, 186), (124, 182), (150, 170), (100, 196)):
            s.circle(x, y, 3.4, "#ffffff", opacity=0.75)
    elif kind == "coat":
        s.path("M70 146 L100 190 L130 146 Z", c["under"], stroke=shade(c["under"], 0.62), stroke_width=2)
        s.path("M56 146 L74 146 L98 200 L80 200 Z", shade(top, 0.92), **ol)
        s.path("M144 146 L126 146 L102 200 L120 200 Z", shade(top, 0.92), **ol)
        s.path("M78 148 Q70 176 90 184 Q112 188 122 160", "none", stroke="#37474f", stroke_width=5, stroke_linecap="round")
    elif kind == "raincoat":
        s.path("M64 146 Q100 166 136 146 L140 160 Q100 176 60 160 Z", shade(top, 0.9), **ol)
        s.circle(112, 186, 4.5, "#ffffff", stroke="#d0b030", stroke_width=1.5)
    elif kind in ("tunic", "jerkin"):
        if kind == "jerkin":
            lea = c.get("jerkin", "#6e4e32")
            s.path(bust_path(146, 146, 156, wide).replace("M", "M", 1), lea, stroke=shade(lea, 0.62), stroke_width=2.4)
            s.path("M82 150 L118 150 L112 200 L88 200 Z", top, **ol)
            s.path("M68 140 Q100 162 132 140 L128 154 Q100 172 72 154 Z", c.get("scarf", "#a03a30"), stroke=shade(c.get("scarf", "#a03a30"), 0.62), stroke_width=2)
        else:
            s.path("M70 144 L86 166 L100 152 L114 166 L130 144 Z", shade(top, 0.82), **ol)
            for y in (176, 194):
                s.circle(100, y, 3.2, "#b59a55")
            if c.get("strap"):
                s.path("M40 160 L52 152 L144 %s L126 %s Z" % (fmt(arc_y(144) - 1), fmt(arc_y(126) - 1)), c["strap"],
                       stroke=shade(c["strap"], 0.62), stroke_width=1.6)
        if c.get("hat") == "cap_headset":
            pass
    elif kind == "greatcoat":
        s.path("M58 150 L64 126 Q100 140 136 126 L142 150 Q100 166 58 150 Z", shade(top, 0.88), **ol)
        s.circle(116, 184, 4, "#8a8c70")


def face_human(name, c, bgc, k=1.55, ox=92, oy=156, wide=0):
    s = Svg(200, 200)
    bg(s, *bgc)
    head = Pen(s, ox, oy, k).sub(0, -6, 1)
    draw_head(head, dict(c, portrait=True), "back")
    bust(s, c, wide)
    draw_head(head, dict(c, portrait=True), "front")
    s.save("faces/%s.svg" % name)


COOL = ("#dcecf7", "#9cc3e0")
WARM = ("#ffe7d6", "#f4b9a0")
WAR = ("#ddd4bd", "#938a6e")
SPRING = ("#e6f6d2", "#9fd08a")


def build():
    face_human("kyle", chars.KYLE, COOL)
    face_human("ana", chars.ANNA, WARM)
    face_human("ana_hospital", chars.ANNA_HOSP, ("#e9f4fb", "#b5d6ea"))
    face_human("ana_blue", chars.ANNA_BLUE, SPRING)
    face_human("doc", chars.DOCTOR, COOL)
    face_human("naomi", chars.NAOMI, SPRING, k=1.75, ox=90, oy=168)
    face_human("jikyle", chars.JIKYLE, WAR, k=1.45, oy=160)
    face_human("lex", chars.LEX, WAR, k=1.45, oy=160)
    face_human("delanna", chars.DELANNA, WAR, k=1.45, oy=160)
    face_human("naolami_side", chars.NAOLAMI, WAR, k=1.4, oy=162, wide=12)
    # the sergeant from the front: cap off, tired soft eyes, a little paler, touched with mist
    import cast_front
    s = Svg(200, 200)
    bg(s, "#ece6dc", "#b9b2a4")
    front = dict(cast_front.LOOK, kind="jerkin")
    head = Pen(s, 100, 164, 1.4).sub(0, -6, 1)
    cast_front.draw_head_front(head, front, "back")
    bust(s, front, 14)
    cast_front.draw_head_front(head, front, "front")
    s.circle(100, 100, 96, s.rad([(0, "#ffffff", 0), (0.7, "#f4f2ee", 0.05), (1, "#f4f2ee", 0.45)], 100, 100, 96))
    s.save("faces/naolami_front.svg")
    face_human("enemy", chars.ENEMY, ("#cfd6cc", "#7e8c7a"), k=1.45, oy=160)

    # dog faces: the same head as the rig's Head part, larger
    for name, adult, bgc in (("max_puppy", False, WARM), ("max_adult", True, SPRING)):
        s = Svg(200, 200)
        bg(s, *bgc)
        dog.draw_portrait(s, adult)
        s.save("faces/%s.svg" % name)

    # field radio: wooden case, round dial, speaker grille, green waves
    s = Svg(200, 200)
    bg(s, "#d8cfb8", "#7e7458")
    s.rect(38, 64, 124, 100, "#9a6a3c", rx=10)
    s.rect(38, 64, 124, 14, "#b07a48", rx=8)
    s.rect(48, 86, 104, 68, "#7a5230", rx=6)
    s.circle(76, 120, 22, "#e8dcc0")
    s.circle(76, 120, 22, "none", stroke="#5a3a20", stroke_width=3)
    s.line(76, 120, 86, 106, "#c8322e", 3)
    for yy in range(100, 146, 8):
        s.line(112, yy, 144, yy, "#4a3020", 4)
    s.line(150, 64, 170, 24, "#3a3a2a", 4)
    for r in (12, 24, 36):
        s.path("M%d 40 Q%d 26 %d 12" % (176 + r // 3, 182 + r // 2, 176 + r // 3), "none", stroke="#9be37a", stroke_width=4, stroke_linecap="round")
    s.save("faces/radio.svg")

    # the sergeant's soul: his own head, made of soft golden light
    s = Svg(200, 200)
    s.circle(100, 100, 96, s.rad([(0, "#fff8d8"), (0.6, "#f6d47a"), (1, "#d59a3a")], 100, 90, 110))
    soul = chars.SOUL
    head = Pen(s, 92, 162, 1.4).sub(0, -6, 1)
    draw_head(head, soul, "back")
    bust(s, soul, 12)
    draw_head(head, soul, "front")
    s.circle(100, 100, 96, s.rad([(0, "#ffffff", 0), (0.75, "#fff6d8", 0.0), (1, "#fff6d8", 0.5)], 100, 100, 96))
    for (x, y, r) in ((40, 60, 3), (160, 52, 2.5), (150, 120, 2), (50, 116, 2.2), (130, 30, 2)):
        s.circle(x, y, r, "#ffffff", opacity=0.9)
    s.save("faces/soul.svg")

    # aircraft: a biplane seen from the front-left, flying right
    s = Svg(200, 200)
    bg(s, "#e3ecf2", "#a9bccb")
    for i in range(6):
        s.rect(16 + i * 11, 120 + (i % 2) * 10 - i * 3, 9, 12, "#fffaf0", transform="rotate(%d %d %d)" % (i * 25 - 30, 20 + i * 11, 126))
    s.g("translate(108 100)")
    draw_biplane(s, 1.0)
    s.end()
    s.save("faces/aircraft.svg")

    # Kyle in 1918: the same face over the plain uniform the journey gave him
    face_human("kyle_uniform", chars.KYLE_UNIFORM, WAR)
    if chars.GID_START[0] is not None:
        import common
        common._gid[0] = chars.GID_START[0] + chars.GRADIENTS_USED


def draw_biplane(s, k, body="#8a7a55", wing="#a8986a"):
    """small biplane facing right centred on 0,0, about 160 wide at k=1"""
    s.g("scale(%s)" % fmt(k))
    s.rect(-70, -36, 130, 10, wing, rx=5)  # upper wing
    s.line(-40, -26, -40, 8, "#4a3f2a", 3)
    s.line(20, -26, 20, 8, "#4a3f2a", 3)
    s.line(-40, -26, 20, 8, "#4a3f2a", 1.5)
    s.path("M-74 -2 L-84 -22 L-70 -22 L-58 -4 Z", wing)  # tail fin
    s.path("M-80 0 Q-60 -8 -20 -10 H44 Q62 -8 64 4 Q62 16 44 16 H-20 Q-60 12 -80 6 Z", body)
    s.rect(-70, 8, 130, 10, shade(wing, 0.9), rx=5)  # lower wing
    s.ellipse(0, -12, 10, 6, "#3a3a3a")  # cockpit
    s.circle(66, 4, 5, "#3a3a3a")
    s.ellipse(70, 4, 3, 24, "#d8d8d0", opacity=0.55)  # spinning propeller
    s.circle(-4, 26, 6, "#2e2e2e")
    s.circle(34, 26, 6, "#2e2e2e")
    s.line(-4, 16, -4, 24, "#4a3f2a", 2)
    s.line(34, 16, 34, 24, "#4a3f2a", 2)
    s.circle(-20, -31, 5, "#c94a3a")  # roundel, our own
    s.circle(-20, -31, 2, "#f4efe4")
    s.end()


if __name__ == "__main__":
    build()
