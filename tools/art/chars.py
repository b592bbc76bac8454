"""Cut-out human rigs. Drawn in character coordinates: X right (facing right), Y = 180 - height
(feet at Y=180). Each part is cut to its own box and translated."""
from common import *

H = 180.0
SKIN = "#f1c7a0"

# part boxes: (x0, x1, hbot, htop) and joint (jx, jh)
BOX = {
    "head": ((-22, 26, 132, 186), (0, 140)),
    "torso": ((-24, 26, 70, 148), (0, 80)),
    "arm": ((-10, 14, 70, 144), (0, 134)),
    "leg": ((-14, 24, -2, 88), (0, 80)),
}


def Y(h):
    return H - h


class Part:
    def __init__(self, name, box, joint, k=1.0):
        (self.x0, self.x1, self.hb, self.ht), (self.jx, self.jh) = box, joint
        self.s = Svg(round((self.x1 - self.x0) * k, 1), round((self.ht - self.hb) * k, 1))
        self.s.g("scale(%s) translate(%s %s)" % (fmt(k) if k != 1 else "1", fmt(-self.x0), fmt(self.ht - H)))
        self.name = name

    def pivot(self):
        return [round((self.jx - self.x0) / (self.x1 - self.x0), 4), round((self.jh - self.hb) / (self.ht - self.hb), 4)]

    def save(self, rel):
        self.s.end()
        self.s.save(rel)


# ---------------- heads ----------------

def draw_head(s, c, front=False):
    """head in character coordinates; centre of face about (2, Y(160))"""
    cx, cy = 2, Y(160)
    skin, skd = c["skin"], shade(c["skin"], 0.88)
    hair = c.get("hair", "#5a3a22")
    style = c.get("hair_style", "short")
    helmet = c.get("helmet")
    # back hair (long styles)
    if style == "long":
        s.path("M-16 %s Q-22 %s -12 %s Q0 %s 8 %s Q-4 %s -16 %s Z" % (
            fmt(Y(168)), fmt(Y(140)), fmt(Y(128) + 0), fmt(Y(132)), fmt(Y(146)), fmt(Y(152)), fmt(Y(168))), shade(hair, 0.85))
    if style == "ponytail":
        s.path("M-14 %s Q-30 %s -24 %s Q-20 %s -14 %s Z" % (fmt(Y(168)), fmt(Y(160)), fmt(Y(138)), fmt(Y(150)), fmt(Y(156))), shade(hair, 0.9))
        s.circle(-14, Y(165), 4, c.get("band", "#f5911a"))
    if style == "bun":
        if front:
            s.circle(2, Y(183), 8, shade(hair, 0.9))
        else:
            s.circle(-12, Y(176), 8, shade(hair, 0.9))
    # neck
    s.rect(-6, Y(148), 12, 12, skd, rx=4)
    # face
    if front:
        s.ellipse(cx, cy, 17, 19, skin)
    else:
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt(-15), fmt(Y(162)),
            fmt(-15), fmt(Y(178)), fmt(3), fmt(Y(179)),
            fmt(19), fmt(Y(179)), fmt(19), fmt(Y(162)),
            fmt(20), fmt(Y(157)),  # nose tip area
            fmt(18), fmt(Y(144)), fmt(6), fmt(Y(141)),
            fmt(-12), fmt(Y(141)), fmt(-15), fmt(Y(162))), skin)
        # nose
        s.path("M18 %s Q23 %s 18 %s Z" % (fmt(Y(162)), fmt(Y(157)), fmt(Y(154))), skin)
        # cheek shade
        s.path("M-15 %s Q-12 %s 6 %s Q-10 %s -15 %s Z" % (fmt(Y(160)), fmt(Y(143)), fmt(Y(141)), fmt(Y(146)), fmt(Y(160))), skd, opacity=0.6)
    # ear
    ex = -4 if not front else -17
    s.ellipse(ex, Y(158), 4, 5.5, skd)
    if front:
        s.ellipse(21, Y(158), 4, 5.5, skd)
    # blush
    bl = c.get("blush", "#f29a8a")
    if front:
        s.ellipse(-7, Y(152), 4, 2.5, bl, opacity=0.45)
        s.ellipse(11, Y(152), 4, 2.5, bl, opacity=0.45)
    else:
        s.ellipse(12, Y(152), 4, 2.5, bl, opacity=0.45)
    if c.get("freckles"):
        pts = ((-9, 154), (-6, 152.5), (-3, 154), (7, 154), (10, 152.5), (13, 154)) if front else ((9, 154), (12, 152.5), (15, 154))
        for x, hh in pts:
            s.circle(x, Y(hh), 0.8, "#c0703f", opacity=0.8)
    # beard/stubble
    if c.get("stubble") and front:
        s.path("M-12 %s Q2 %s 16 %s Q14 %s 2 %s Q-10 %s -12 %s Z" % (fmt(Y(152)), fmt(Y(147)), fmt(Y(152)), fmt(Y(141)), fmt(Y(140.5)), fmt(Y(141)), fmt(Y(152))),
               c.get("stubble"), opacity=0.3)
    elif c.get("stubble"):
        s.path("M-6 %s Q6 %s 18 %s Q20 %s 12 %s Q2 %s -6 %s Z" % (fmt(Y(150)), fmt(Y(146)), fmt(Y(151)), fmt(Y(146)), fmt(Y(142)), fmt(Y(140.5)), fmt(Y(150))),
               c.get("stubble"), opacity=0.35)
    if c.get("moustache") and front:
        s.path("M-5 %s Q2 %s 9 %s Q6 %s 2 %s Q-2 %s -5 %s Z" % (fmt(Y(150.5)), fmt(Y(155)), fmt(Y(150.5)), fmt(Y(152.5)), fmt(Y(152)), fmt(Y(152.5)), fmt(Y(150.5))), c["moustache"])
    elif c.get("moustache"):
        s.path("M9 %s Q14 %s 20 %s Q15 %s 9 %s Z" % (fmt(Y(151.5)), fmt(Y(154)), fmt(Y(151)), fmt(Y(149.5)), fmt(Y(151.5))), c["moustache"])
    # eyes
    eye = c.get("eye", "#2b2b3a")
    if front:
        for ex_ in (-5, 9):
            s.ellipse(ex_, Y(160), 2.4, 3, eye)
            s.circle(ex_ + 0.8, Y(161), 0.8, "#ffffff")
        s.path("M-1 %s Q2 %s 5 %s" % (fmt(Y(150)), fmt(Y(147.5)), fmt(Y(150))), "none", stroke=shade(skin, 0.6), stroke_width=1.6, stroke_linecap="round")
    else:
        s.ellipse(12, Y(160), 2.3, 3, eye)
        s.circle(12.8, Y(161), 0.8, "#ffffff")
        s.ellipse(3, Y(160), 1.6, 2.6, eye, opacity=0.85)
        # mouth
        s.path("M9 %s Q13 %s 16 %s" % (fmt(Y(149.5)), fmt(Y(147.5)), fmt(Y(150))), "none", stroke=shade(skin, 0.58), stroke_width=1.6, stroke_linecap="round")
    # brows
    bw = c.get("brow", shade(hair, 0.8))
    if front:
        s.path("M-9 %s Q-5 %s -1 %s" % (fmt(Y(165)), fmt(Y(166.5)), fmt(Y(165))), "none", stroke=bw, stroke_width=1.8, stroke_linecap="round")
        s.path("M5 %s Q9 %s 13 %s" % (fmt(Y(165)), fmt(Y(166.5)), fmt(Y(165))), "none", stroke=bw, stroke_width=1.8, stroke_linecap="round")
    else:
        s.path("M9 %s Q12.5 %s 16 %s" % (fmt(Y(165)), fmt(Y(166.5)), fmt(Y(165))), "none", stroke=bw, stroke_width=1.8, stroke_linecap="round")
    if c.get("glasses"):
        gc = c["glasses"]
        if front:
            s.circle(-5, Y(160), 5, "none", stroke=gc, stroke_width=1.5)
            s.circle(9, Y(160), 5, "none", stroke=gc, stroke_width=1.5)
            s.line(0, Y(160), 4, Y(160), gc, 1.5)
        else:
            s.rect(7, Y(164), 10, 8, "none", rx=3, stroke=gc, stroke_width=1.6)
            s.line(-3, Y(161), 7, Y(161), gc, 1.5)
    # hair (front)
    if helmet:
        draw_helmet(s, helmet, front)
    elif style in ("short", "long", "ponytail", "bun", "bob"):
        hs = shade(hair, 1.15)
        if front:
            s.path("M-17 %s Q-18 %s 2 %s Q22 %s 21 %s Q14 %s 4 %s Q-6 %s -17 %s Z" % (
                fmt(Y(158)), fmt(Y(182)), fmt(Y(182)), fmt(Y(182)), fmt(Y(158)), fmt(Y(170)), fmt(Y(172)), fmt(Y(168)), fmt(Y(158))), hair)
            if style in ("long", "bob"):
                s.path("M-18 %s Q-22 %s -14 %s Q-14 %s -17 %s Z" % (fmt(Y(170)), fmt(Y(146 if style == 'long' else 150)), fmt(Y(142 if style == 'long' else 148)), fmt(Y(158)), fmt(Y(170))), hair)
                s.path("M22 %s Q26 %s 18 %s Q18 %s 21 %s Z" % (fmt(Y(170)), fmt(Y(146 if style == 'long' else 150)), fmt(Y(142 if style == 'long' else 148)), fmt(Y(158)), fmt(Y(170))), hair)
        else:
            # cap of hair over the back and top of the head, fringe at front
            s.path("M-17 %s Q-19 %s 0 %s Q18 %s 20 %s Q14 %s 8 %s Q4 %s 0 %s Q-2 %s -6 %s Q-9 %s -10 %s Q-14 %s -17 %s Z" % (
                fmt(Y(150)), fmt(Y(184)), fmt(Y(182)), fmt(Y(181)), fmt(Y(166)),
                fmt(Y(170)), fmt(Y(168)), fmt(Y(173)), fmt(Y(169)),
                fmt(Y(166)), fmt(Y(164)), fmt(Y(160)), fmt(Y(154)), fmt(Y(150)), fmt(Y(150))), hair)
            s.path("M-8 %s Q2 %s 12 %s" % (fmt(Y(178)), fmt(Y(181)), fmt(Y(177))), "none", stroke=hs, stroke_width=2.5, stroke_linecap="round", stroke_opacity=0.7)
            if style == "long":
                s.path("M-17 %s Q-22 %s -14 %s Q-6 %s -8 %s Q-12 %s -17 %s Z" % (
                    fmt(Y(160)), fmt(Y(140)), fmt(Y(134)), fmt(Y(138)), fmt(Y(150)), fmt(Y(156)), fmt(Y(160))), hair)
            if style == "bob":
                s.path("M-17 %s Q-19 %s -8 %s Q-2 %s -4 %s Q-10 %s -17 %s Z" % (
                    fmt(Y(162)), fmt(Y(146)), fmt(Y(145)), fmt(Y(147)), fmt(Y(152)), fmt(Y(156)), fmt(Y(162))), hair)
    elif style == "bald":
        s.path("M-16 %s Q-16 %s -8 %s Q-12 %s -16 %s Z" % (fmt(Y(150)), fmt(Y(168)), fmt(Y(172)), fmt(Y(160)), fmt(Y(150))), hair)
    if c.get("cap_nurse"):
        pass


def draw_helmet(s, col, front=False):
    if front:
        s.ellipse(2, Y(170), 30, 5, shade(col, 0.85))
        s.path("M-16 %s Q-16 %s 2 %s Q20 %s 20 %s Z" % (fmt(Y(170)), fmt(Y(188)), fmt(Y(188)), fmt(Y(188)), fmt(Y(170))), col)
    else:
        s.ellipse(2, Y(169), 28, 5, shade(col, 0.82))
        s.path("M-15 %s Q-15 %s 2 %s Q19 %s 19 %s Z" % (fmt(Y(169)), fmt(Y(187)), fmt(Y(187)), fmt(Y(187)), fmt(Y(169))), col)
        s.path("M-8 %s Q2 %s 12 %s" % (fmt(Y(182)), fmt(Y(185)), fmt(Y(181))), "none", stroke=shade(col, 1.25), stroke_width=2.5, stroke_linecap="round")
        s.line(-2, Y(168), 10, Y(146), shade(col, 0.6), 1.4)


# ---------------- torso ----------------

def draw_torso(s, c):
    top, trous = c["top"], c["trousers"]
    kind = c.get("kind", "casual")
    tsh = shade(top, 0.85)
    # pelvis (trousers) under the shirt
    if kind not in ("dress", "gown"):
        s.path("M-17 %s Q-18 %s -12 %s H14 Q20 %s 19 %s Z" % (fmt(Y(92)), fmt(Y(72)), fmt(Y(72)), fmt(Y(72)), fmt(Y(92))), trous)
    # body
    belly = c.get("belly", 0)
    body = "M-14 %s Q-18 %s -17 %s L-17 %s Q-17 %s -8 %s H10 Q%s %s %s %s Q%s %s 18 %s Q19 %s 10 %s H-6 Q-14 %s -14 %s Z" % (
        fmt(Y(144)), fmt(Y(142)), fmt(Y(132)),
        fmt(Y(92)), fmt(Y(84)), fmt(Y(84)),
        fmt(18 + belly), fmt(Y(84)), fmt(19 + belly * 1.2), fmt(Y(100)),
        fmt(20 + belly * 0.6), fmt(Y(118)), fmt(Y(132)),
        fmt(Y(142)), fmt(Y(145)), fmt(Y(146)), fmt(Y(144)))
    if kind == "dress":
        s.path("M-15 %s Q-18 %s -17 %s L-26 %s Q2 %s 30 %s L18 %s Q19 %s 10 %s H-6 Q-14 %s -15 %s Z" % (
            fmt(Y(144)), fmt(Y(142)), fmt(Y(116)), fmt(Y(44)), fmt(Y(38)), fmt(Y(44)), fmt(Y(116)), fmt(Y(144)),
            fmt(Y(146)), fmt(Y(146)), fmt(Y(144))), top)
        s.path("M-17 %s L-26 %s Q-14 %s -8 %s L-6 %s Z" % (fmt(Y(110)), fmt(Y(44)), fmt(Y(41)), fmt(Y(40)), fmt(Y(110))), tsh)
        s.path("M-16 %s Q2 %s 19 %s V%s Q2 %s -16 %s Z" % (fmt(Y(114)), fmt(Y(112)), fmt(Y(114)), fmt(Y(108)), fmt(Y(106)), fmt(Y(108))), c.get("belt", shade(top, 0.7)))
        s.path("M-4 %s Q2 %s 8 %s" % (fmt(Y(146)), fmt(Y(138)), fmt(Y(146))), shade(c["skin"], 0.9))
        return
    if kind == "gown":
        s.path("M-15 %s Q-18 %s -17 %s L-22 %s Q2 %s 26 %s L%s %s Q%s %s 18 %s Q19 %s 10 %s H-6 Q-14 %s -15 %s Z" % (
            fmt(Y(144)), fmt(Y(142)), fmt(Y(116)), fmt(Y(58)), fmt(Y(54)), fmt(Y(58)),
            fmt(20 + belly), fmt(Y(96)), fmt(22 + belly * 1.3), fmt(Y(110)), fmt(Y(126)), fmt(Y(144)),
            fmt(Y(146)), fmt(Y(146)), fmt(Y(144))), top)
        for (x, h) in ((-8, 130), (6, 124), (-4, 104), (12, 100), (-12, 84), (4, 80), (16, 70), (-6, 66), (10, 118)):
            s.circle(x, Y(h), 1.6, "#ffffff", opacity=0.7)
        s.path("M-4 %s Q2 %s 8 %s" % (fmt(Y(146)), fmt(Y(138)), fmt(Y(146))), shade(c["skin"], 0.9))
        return
    if kind == "coat":
        # scrubs under, coat on top, reaching below the hip
        s.path(body, c.get("under", "#5bb5a8"))
        s.path("M-15 %s Q-19 %s -18 %s L-20 %s Q-6 %s 0 %s L2 %s Q4 %s 6 %s L10 %s Q18 %s 20 %s Z" % (
            fmt(Y(144)), fmt(Y(142)), fmt(Y(130)), fmt(Y(60)), fmt(Y(57)), fmt(Y(58)),
            fmt(Y(130)), fmt(Y(142)), fmt(Y(142)), fmt(Y(144)), fmt(Y(146)), fmt(Y(134))) + "", top)
        s.path("M8 %s L20 %s L22 %s Q16 %s 8 %s Z" % (fmt(Y(140)), fmt(Y(132)), fmt(Y(60)), fmt(Y(57)), fmt(Y(60))), shade(top, 0.92))
        s.path("M-20 %s Q-8 %s 0 %s" % (fmt(Y(60)), fmt(Y(57)), fmt(Y(58))), "none", stroke=shade(top, 0.8), stroke_width=1.2)
        s.rect(10, Y(100), 9, 9, shade(top, 0.88), rx=2)
        # stethoscope
        s.path("M-2 %s Q-6 %s 2 %s Q10 %s 12 %s" % (fmt(Y(142)), fmt(Y(120)), fmt(Y(112)), fmt(Y(112)), fmt(Y(126))), "none", stroke="#3a4a5a", stroke_width=2)
        s.circle(2, Y(110), 3.2, "#9aa8b5")
        s.path("M-4 %s Q2 %s 8 %s" % (fmt(Y(146)), fmt(Y(138)), fmt(Y(146))), shade(c["skin"], 0.9))
        return
    s.path(body, top)
    # shade down the back
    s.path("M-17 %s L-17 %s Q-17 %s -8 %s H-4 Q-12 %s -12 %s Z" % (fmt(Y(132)), fmt(Y(92)), fmt(Y(84)), fmt(Y(84)), fmt(Y(110)), fmt(Y(140))), tsh, opacity=0.8)
    if kind == "jacket":
        inner = c.get("inner", "#f4f1ea")
        s.path("M4 %s Q14 %s 18 %s L%s %s Q10 %s 6 %s Z" % (fmt(Y(146)), fmt(Y(140)), fmt(Y(128)), fmt(19), fmt(Y(86)), fmt(Y(84)), fmt(Y(84))), inner)
        s.path("M4 %s Q8 %s 6 %s" % (fmt(Y(144)), fmt(Y(110)), fmt(Y(84))), "none", stroke=shade(top, 0.7), stroke_width=2)
        s.path("M-4 %s Q4 %s 10 %s L6 %s Z" % (fmt(Y(146)), fmt(Y(150)), fmt(Y(145)), fmt(Y(134))), shade(top, 1.15))
    if kind == "sweater":
        s.path("M-16 %s Q2 %s 19 %s V%s Q2 %s -16 %s Z" % (fmt(Y(92)), fmt(Y(89)), fmt(Y(92)), fmt(Y(84)), fmt(Y(82)), fmt(Y(84))), shade(top, 0.8))
        s.path("M-4 %s Q3 %s 10 %s" % (fmt(Y(146)), fmt(Y(140)), fmt(Y(146))), "none", stroke=shade(top, 0.8), stroke_width=3)
    if kind == "uniform":
        s.path("M-16 %s Q2 %s 19 %s V%s Q2 %s -16 %s Z" % (fmt(Y(98)), fmt(Y(95)), fmt(Y(98)), fmt(Y(91)), fmt(Y(89)), fmt(Y(91))), c.get("belt", "#6b4f2a"))
        s.rect(6, Y(126), 10, 8, shade(top, 0.85), rx=2)
        s.line(-14, Y(144), 16, Y(96), c.get("belt", "#6b4f2a"), 3)
        s.path("M-4 %s Q3 %s 10 %s L8 %s Q2 %s -2 %s Z" % (fmt(Y(146)), fmt(Y(150)), fmt(Y(146)), fmt(Y(140)), fmt(Y(142)), fmt(Y(140))), shade(top, 0.8))


# ---------------- limbs ----------------

def draw_arm(s, c, back=False):
    sleeve = c.get("sleeve", c["top"])
    if c.get("kind") == "coat":
        sleeve = c["top"]
    if back:
        sleeve = shade(sleeve, 0.82)
    skin = c["skin"] if not back else shade(c["skin"], 0.88)
    short = c.get("short_sleeve", False)
    # upper arm + forearm as one gently bent piece; round cap at the shoulder joint
    s.path("M-7 %s Q-8 %s -6 %s L-2 %s Q0 %s 4 %s L9 %s Q10 %s 7 %s Z" % (
        fmt(Y(134)), fmt(Y(110)), fmt(Y(104)), fmt(Y(82)), fmt(Y(80)), fmt(Y(82)), fmt(Y(108)), fmt(Y(134)), fmt(Y(138))),
        skin)
    s.circle(1, Y(134), 8, sleeve)
    if short:
        s.path("M-8 %s Q-8 %s -7 %s H9 Q10 %s 9 %s Z" % (fmt(Y(134)), fmt(Y(122)), fmt(Y(116)), fmt(Y(122)), fmt(Y(134))), sleeve)
    else:
        s.path("M-8 %s Q-9 %s -7 %s L-3 %s H7 L10 %s Q10 %s 9 %s Z" % (
            fmt(Y(134)), fmt(Y(112)), fmt(Y(104)), fmt(Y(88)), fmt(Y(106)), fmt(Y(126)), fmt(Y(134))), sleeve)
        s.path("M-3.5 %s H7.5 L7 %s H-3 Z" % (fmt(Y(90)), fmt(Y(86))), shade(sleeve, 0.8))
    # hand
    s.ellipse(2.5, Y(80), 5, 6, skin)
    s.ellipse(6.5, Y(82), 2.2, 3, shade(skin, 0.9))


def draw_leg(s, c, back=False):
    tr = c["trousers"] if not back else shade(c["trousers"], 0.82)
    shoe = c.get("shoes", "#5a3b28")
    if back:
        shoe = shade(shoe, 0.8)
    if c.get("kind") in ("dress", "gown") or c.get("bare_legs"):
        tr = c.get("legs", c["skin"])
        if back:
            tr = shade(tr, 0.88)
        s.path("M-6 %s Q-7 %s -5 %s L-4 %s H6 L7 %s Q8 %s 7 %s Z" % (fmt(Y(82)), fmt(Y(50)), fmt(Y(40)), fmt(Y(8)), fmt(Y(40)), fmt(Y(60)), fmt(Y(82))), tr)
    else:
        s.circle(0, Y(80), 9, tr)
        s.path("M-9 %s Q-9 %s -7 %s L-6 %s H8 L9 %s Q10 %s 9 %s Z" % (fmt(Y(80)), fmt(Y(50)), fmt(Y(40)), fmt(Y(8)), fmt(Y(40)), fmt(Y(60)), fmt(Y(80))), tr)
        if c.get("puttees"):
            for i in range(5):
                s.path("M-6.5 %s L8.5 %s" % (fmt(Y(12 + i * 6)), fmt(Y(16 + i * 6))), "none", stroke=shade(tr, 0.8), stroke_width=1.5)
    # shoe
    s.path("M-7 %s Q-8 %s -5 %s H6 Q16 %s 20 %s Q22 %s 19 %s H-6 Q-8 %s -7 %s Z" % (
        fmt(Y(4)), fmt(Y(12)), fmt(Y(12)), fmt(Y(10)), fmt(Y(6)), fmt(Y(1)), fmt(Y(0)), fmt(Y(0)), fmt(Y(4))), shoe)
    s.path("M-7 %s H20" % fmt(Y(1.5)), "none", stroke=shade(shoe, 0.6), stroke_width=2)


# ---------------- assemble ----------------

def build_human(name, c, height_scale=1.0, extra_parts=None):
    folder = "characters/%s/" % name
    parts = {}
    for pname, kind in (("head", "head"), ("torso", "torso"), ("arm_l", "arm"), ("arm_r", "arm"), ("leg_l", "leg"), ("leg_r", "leg")):
        box, joint = BOX[kind]
        if kind == "torso" and c.get("kind") in ("dress", "gown", "coat"):
            box = (-28, 32, 36, 148)
        p = Part(pname, box, joint, height_scale)
        if kind == "head":
            draw_head(p.s, c)
        elif kind == "torso":
            draw_torso(p.s, c)
        elif kind == "arm":
            draw_arm(p.s, c, back=(pname == "arm_l"))
        else:
            draw_leg(p.s, c, back=(pname == "leg_l"))
        p.save(folder + pname + ".svg")
        parts[pname] = p
    k = 0.01 * height_scale
    rig = {"height": round(1.8 * height_scale, 3), "parts": []}

    def add(nm, pn, pos, order, parent):
        rig["parts"].append({"name": nm, "sprite": "art/" + folder + pn + ".svg", "position": [round(pos[0] * k, 4), round(pos[1] * k, 4)],
                             "pivot": parts[pn].pivot(), "order": order, "parent": parent})
    add("Torso", "torso", (0, 80), 3, None)
    add("ArmL", "arm_l", (-4, 54), 0, "Torso")
    add("LegL", "leg_l", (-3, 0), 1, "Torso")
    add("LegR", "leg_r", (3, 0), 2, "Torso")
    add("Head", "head", (0, 60), 4, "Torso")
    add("ArmR", "arm_r", (3, 53), 5, "Torso")
    save_json(folder + "rig.json", rig)
    # a single flat preview of the assembled figure (for icons, far shots, crowds)
    full = Svg(round(80 * height_scale, 1), round(196 * height_scale, 1))
    full.g("scale(%s) translate(36 8)" % fmt(height_scale))
    full.g("translate(-4 0)"); draw_arm(full, c, back=True); full.end()
    full.g("translate(-3 0)"); draw_leg(full, c, back=True); full.end()
    full.g("translate(3 0)"); draw_leg(full, c); full.end()
    draw_torso(full, c)
    draw_head(full, c)
    full.g("translate(3 -1)"); draw_arm(full, c); full.end()
    full.end()
    full.save(folder + "full.svg")


KYLE = dict(skin="#f1c7a0", hair="#5b3a24", hair_style="short", top="#2f6f8f", kind="jacket", inner="#f4efe4",
            trousers="#3d5a80", shoes="#6b432a")
ANNA = dict(skin="#f6cfb0", hair="#6a3f26", freckles=True, hair_style="bun", top="#f3e6cf", kind="sweater", belly=6,
            trousers="#5a6a8a", shoes="#8a5a3c")
ANNA_HOSP = dict(ANNA, top="#a8d0e6", kind="gown", belly=8, shoes="#dfe7ee", hair_style="long")
ANNA_BLUE = dict(ANNA, top="#3f6fb5", kind="dress", belt="#2c4f86", shoes="#2c3550", hair_style="bob", belly=0)
DOC = dict(skin="#b9835a", hair="#c9c9c9", hair_style="short", top="#f7f9fb", kind="coat", under="#5bb5a8",
           trousers="#4e6b78", shoes="#2e3440", glasses="#2e3440", moustache="#bdbdbd")


def build():
    build_human("kyle", KYLE)
    build_human("anna", ANNA, 0.95)
    build_human("anna_hospital", ANNA_HOSP, 0.95)
    build_human("anna_blue", ANNA_BLUE, 0.95)
    build_human("doctor", DOC, 1.02)


if __name__ == "__main__":
    build()
