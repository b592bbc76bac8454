from common import *
import chars
from chars import draw_head, Y, KYLE, ANNA, ANNA_HOSP, ANNA_BLUE, DOC
import dog

KHAKI = "#8a7b55"
GREYGREEN = "#6f7a66"


def bg(s, c1, c2):
    s.circle(100, 100, 96, s.lin([(0, c1), (1, c2)]))


def bust(s, color, collar=None, v=True, wide=0):
    A = (16.9 - wide * 0.3, 148)
    B = (183.1 + wide * 0.3, 148)
    d = "M%s %s Q%s 136 %s 134 L%s 134 Q%s 136 %s %s A96 96 0 0 1 %s %s Z" % (
        fmt(A[0]), fmt(A[1]), fmt(28 - wide), fmt(62 - wide), fmt(138 + wide), fmt(172 + wide), fmt(B[0]), fmt(B[1]), fmt(A[0]), fmt(A[1]))
    s.path(d, color)
    if collar:
        if v:
            s.path("M76 134 L100 166 L124 134 Z", collar)
        else:
            s.path("M74 134 Q100 152 126 134 Z", collar)


def head_at(s, c, cx=100, cy=82, k=3.3, front=True):
    s.g("translate(%s %s) scale(%s)" % (fmt(cx - 2 * k), fmt(cy - Y(160) * k), fmt(k)))
    draw_head(s, c, front=front)
    return s


def cap(s, col, pushed=False, badge="#c9a648"):
    # soldier's peaked cap in char coordinates (front view)
    t = "rotate(-8 2 %s) translate(0 -4)" % fmt(Y(170)) if pushed else None
    s.g(t)
    s.path("M-19 %s Q-20 %s 2 %s Q24 %s 23 %s Z" % (fmt(Y(172)), fmt(Y(186)), fmt(Y(187)), fmt(Y(186)), fmt(Y(172))), col)
    s.rect(-18, Y(174), 40, 5, shade(col, 0.75), rx=2)
    s.path("M-12 %s Q2 %s 16 %s Q2 %s -12 %s Z" % (fmt(Y(170)), fmt(Y(164)), fmt(Y(170)), fmt(Y(168)), fmt(Y(170))), shade(col, 0.55))
    s.circle(2, Y(176.5), 2.2, badge)
    s.end()


def face_human(name, c, bcol, bust_col, collar=None, v=True, k=3.3, cy=82, extra=None, bgc=("#cfe6f5", "#8fb8d8"), front=True, wide=0):
    s = Svg(200, 200)
    bg(s, *bgc)
    bust(s, bust_col, collar, v, wide)
    head_at(s, c, k=k, cy=cy, front=front)
    if extra:
        extra(s)
    s.end()
    s.save("faces/%s.svg" % name)


def build():
    cool = ("#dcecf7", "#9cc3e0")
    warm = ("#ffe7d6", "#f4b9a0")
    war = ("#d8cfb8", "#8e8468")
    dusk = ("#f7d2a8", "#c98a5a")
    spring = ("#e6f6d2", "#9fd08a")
    face_human("kyle", KYLE, None, KYLE["top"], collar="#f4efe4", bgc=cool)
    face_human("ana", ANNA, None, ANNA["top"], collar=shade(ANNA["top"], 0.85), v=False, bgc=warm)
    face_human("ana_hospital", ANNA_HOSP, None, ANNA_HOSP["top"], collar=shade(ANNA_HOSP["top"], 0.85), v=False, bgc=("#e9f4fb", "#b5d6ea"))
    face_human("ana_blue", ANNA_BLUE, None, ANNA_BLUE["top"], collar=chars.shade(ANNA_BLUE["skin"], 0.92), bgc=spring)

    def doc_extra(s):
        pass
    face_human("doc", DOC, None, DOC["top"], collar="#5bb5a8", bgc=cool)
    s = Svg(200, 200)
    # naomi: a six-year-old, two bunches, yellow top
    NAOMI = dict(skin="#f6cfb0", hair="#6a3f26", hair_style="bob", top="#ffd35a")

    def naomi_bunches(s):
        s.circle(-20, Y(168), 6, NAOMI["hair"])
        s.circle(24, Y(168), 6, NAOMI["hair"])
        s.circle(-17, Y(170), 2.2, "#ff7a8a")
        s.circle(21, Y(170), 2.2, "#ff7a8a")
        for x, hh, r in ((-12, 149, 2.6), (-9, 146, 1.8), (-14.5, 145, 1.4)):
            s.circle(x, Y(hh), r, "#ffffff", opacity=0.9)
    s = None
    face_human("naomi", NAOMI, None, NAOMI["top"], collar="#ffffff", v=False, k=3.5, cy=86, bgc=spring, extra=naomi_bunches)

    JIK = dict(KYLE, moustache="#5b3a24", stubble=None, hair_style="short")

    def jik_cap(s):
        s.g("rotate(-10 2 %s) translate(0 -7)" % fmt(Y(170)))
        chars.draw_helmet(s, "#7d7656", True)
        s.end()
    face_human("jikyle", JIK, None, KHAKI, collar=shade(KHAKI, 0.8), k=3.1, cy=90, bgc=war, extra=jik_cap)
    LEX = dict(skin="#f7d6bd", hair="#d0622d", hair_style="short", blush="#f08a7a")

    def lex_cap(s):
        # freckles and the cap pushed back
        for x, yy in ((-6, 154), (-3, 152.5), (10, 154), (13, 152.5)):
            s.circle(x, Y(yy), 0.8, "#c0703f")
        cap(s, KHAKI, pushed=True)
    face_human("lex", LEX, None, KHAKI, collar=shade(KHAKI, 0.8), k=3.1, cy=92, bgc=war, extra=lex_cap)
    DEL = dict(skin="#e8b896", hair="#2e2420", hair_style="bun", blush="#e08a7a")

    def del_extra(s):
        cap(s, "#7d7150")
        # headset band and ear cups
        # headset round the neck
        s.path("M-14 %s Q2 %s 18 %s" % (fmt(Y(138)), fmt(Y(126)), fmt(Y(138))), "none", stroke="#3a3a3a", stroke_width=2.4)
        s.ellipse(-14, Y(137), 4.5, 5.5, "#3a3a3a")
        s.ellipse(18, Y(137), 4.5, 5.5, "#3a3a3a")
        s.line(23, Y(168), 27, Y(150), "#e8c34a", 2.2)
        s.circle(27, Y(150), 1, "#3a3a3a")
    face_human("delanna", DEL, None, "#7d7150", collar="#5f5640", k=3.1, cy=92, bgc=war, extra=del_extra)
    NAO = dict(skin="#e2a98a", hair="#7a7a72", hair_style="short", stubble="#8a8a80", moustache="#8d8d84", brow="#5e5e58")

    def nao_front(s):
        s.ellipse(2, Y(160), 30, 32, "#ffffff", opacity=0.12)
    face_human("naolami_front", dict(NAO, skin="#e8bba2"), None, "#9a8e6c", collar=shade(KHAKI, 0.9), k=3.0, cy=94, bgc=("#ece6dc", "#b9b2a4"), extra=nao_front, wide=14)

    def nao_side(s):
        col = "#6b4a2e"
        s.path("M-17 %s Q-19 %s 2 %s Q20 %s 19 %s L14 %s Q2 %s -17 %s Z" % (
            fmt(Y(150)), fmt(Y(188)), fmt(Y(189)), fmt(Y(186)), fmt(Y(168)), fmt(Y(168)), fmt(Y(172)), fmt(Y(160))), col)
        s.rect(-9, Y(164), 8, 14, shade(col, 0.85), rx=3)
        # goggles up on the forehead
        s.rect(2, Y(176), 16, 7, "#4a4a44", rx=3)
        s.ellipse(12, Y(172.5), 4.5, 3.2, "#9fc7d8")
        for x in (-8, 2):
            s.path("M%d %s Q%d %s %d %s" % (x, fmt(Y(187)), x + 1, fmt(Y(180)), x, fmt(Y(172))), "none", stroke=shade(col, 0.75), stroke_width=1.5)
    face_human("naolami_side", NAO, None, KHAKI, collar=shade(KHAKI, 0.8), k=3.0, cy=94, bgc=war, extra=nao_side, front=False, wide=14)
    ENEMY = dict(skin="#f4d4bc", hair="#c9a36a", hair_style="short", blush="#f2a090")

    def enemy_extra(s):
        col = "#5e6a58"
        # soft field cap, too big
        s.path("M-20 %s Q-20 %s 2 %s Q24 %s 24 %s Z" % (fmt(Y(170)), fmt(Y(186)), fmt(Y(186)), fmt(Y(186)), fmt(Y(170))), col)
        s.rect(-20, Y(172), 44, 6, shade(col, 0.75), rx=2)
        s.circle(2, Y(174.5), 1.8, "#b84a3a")
    face_human("enemy", ENEMY, None, GREYGREEN, collar=shade(GREYGREEN, 0.75), k=3.2, cy=92, bgc=("#cfd6cc", "#7e8c7a"), extra=enemy_extra, wide=-6)

    # dog faces
    for name, adult, bgc in (("max_puppy", False, warm), ("max_adult", True, spring)):
        s = Svg(200, 200)
        bg(s, *bgc)
        c = dog.dog_colors(adult)
        s.g("translate(100 108) scale(4.0) translate(-28 %s)" % fmt(-dog.Y(38)))
        s.ellipse(19, dog.Y(22), 14, 14, c["fur"])
        s.ellipse(22, dog.Y(22), 7, 9, c["cream"])
        dog.draw_head(s, c, adult)
        if adult:
            s.ellipse(19, dog.Y(40), 3, 4, "#6a4a2e", opacity=0.8)
            s.circle(22, dog.Y(36), 1.5, "#6a4a2e", opacity=0.8)
        else:
            s.path("M33 %s q2 6 5 0 Z" % fmt(dog.Y(35.5)), "#f27a8a")
        s.end()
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

    # soul: soft golden figure of light
    s = Svg(200, 200)
    s.circle(100, 100, 96, s.rad([(0, "#fff8d8"), (0.6, "#f6d47a"), (1, "#d59a3a")], 100, 90, 110))
    s.path("M22 164 Q34 132 70 128 Q84 126 100 126 Q116 126 130 128 Q166 132 178 164 A96 96 0 0 1 22 164 Z", "#fff3c4", opacity=0.9)
    s.ellipse(100, 84, 38, 44, "#fff6d6", opacity=0.95)
    s.ellipse(100, 84, 50, 56, "#ffffff", opacity=0.2)
    for ex in (86, 114):
        s.path("M%d 84 Q%d 90 %d 84" % (ex - 6, ex, ex + 6), "none", stroke="#c9923a", stroke_width=3, stroke_opacity=0.6, stroke_linecap="round")
    s.path("M88 104 Q100 112 112 104", "none", stroke="#c9923a", stroke_width=3, stroke_opacity=0.5, stroke_linecap="round")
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
