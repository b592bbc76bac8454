"""The human cast as cut-out rigs, drawn at their final world size (100 SVG units = 1 world unit).

Figure coordinates: x to the right (every figure faces right, three-quarter view), h up from the
soles. Each part is drawn at its rest pose in figure coordinates and cut to its own picture, whose
pivot is the part's joint:

  Torso (hip) -> Head (neck), ArmL/ArmR (shoulder) -> Fore (elbow), LegL/LegR (hip) -> Shin (knee)

L is the far side (darker, drawn behind the torso), R the near side. The head is one drawing
(`draw_head`) used both on the rig and, larger, on the dialogue portrait (faces.py).
"""
from common import *
import math

from pen import Pen, outline

FH = 1000.0  # SVG y of the soles in the figure frame


# ---------------------------------------------------------------- body measurements

def body(H, head_k=1.0, chest=1.0, shoulders=1.0, limbs=1.0, child=False, belly=0.0):
    """joint heights and widths of a standing figure of height H (crown to sole)"""
    neck = H - 88 * head_k
    hip = H * (0.43 if child else 0.475)
    L = neck - hip
    b = dict(H=H, head_k=head_k, neck=neck, hip=hip, L=L, child=child, belly=belly)
    b["sh"] = hip + 0.87 * L                     # shoulder joint
    b["elbow"] = b["sh"] - H * (0.165 if child else 0.18)
    b["wrist"] = b["elbow"] - H * (0.14 if child else 0.155)
    b["knee"] = hip * 0.53
    b["ankle"] = H * 0.04
    b["tw"] = H * 0.104 * chest                  # torso half-depth
    b["shw"] = shoulders
    b["ar"] = [v * limbs * H / 400 * (shoulders if i == 0 else 1) for i, v in enumerate((16.5, 12.5, 11.5, 9.5))]
    b["lr"] = [v * limbs * H / 400 for v in (21, 16.5, 15, 11)]
    b["hand"] = 10.5 * limbs * H / 400 * (1.1 if child else 1)
    b["foot"] = H / 400
    return b


def shoulder_at(b, near):
    return (4 if near else -9) * b["H"] / 400, b["sh"] + (0 if near else 3)


def hip_at(b, near):
    return (7 if near else -7) * b["H"] / 400, b["hip"]


def knee_at(b, near):
    x, _ = hip_at(b, near)
    return x + 2 * b["H"] / 400, b["knee"]


def elbow_at(b, near):
    x, _ = shoulder_at(b, near)
    return x - 1 * b["H"] / 400, b["elbow"]


def wrist_at(b, near):
    x, _ = elbow_at(b, near)
    return x + 3 * b["H"] / 400, b["wrist"]


def neck_at(b):
    return 3 * b["H"] / 400, b["neck"]


# ---------------------------------------------------------------- the head (head-local frame)
# Origin at the neck joint, h up, one unit = one figure unit at head_k 1. Skull centre (2, 58).

def draw_head(p, c, layer=None):
    """the whole head on pen p: back hair, neck, face, features, hair, hat. A portrait draws the
    layer "back" (hair behind the shoulders) before the collar and "front" after it."""
    skin, hair = c["skin"], c.get("hair", "#5b3a24")
    skd = shade(skin, 0.86)
    style = c.get("hair_style", "short")
    eye_k = c.get("eye_k", 1.0)
    ol = outline(skin, 2.0)
    if layer != "front":
        draw_back_hair(p, c, style, hair)
        p.path("M-12 -8 L-11 22 L14 24 L15 -8 Z", skd)
    if layer == "back":
        return
    draw_face(p, c, skin, skd, hair, style, eye_k, ol)


def draw_back_hair(p, c, style, hair):
    """hair that falls behind the head and neck"""
    if style == "long":
        end = -4 if c.get("portrait") else -26
        p.path("M-30 60 C-40 30 -40 %s -30 %s C-16 %s 0 %s 10 %s C6 0 2 24 -4 40 Z" % (end + 26, end, end - 6, end - 4, end + 2),
               shade(hair, 0.85), **outline(hair, 2))
    if style == "bun":
        p.circle(-24, 80, 15, shade(hair, 0.92), **outline(hair, 2))
        p.stroke("M-34 78 Q-24 88 -14 82", shade(hair, 0.75), 2)
    if style == "tied":
        p.circle(-30, 40, 11, shade(hair, 0.9), **outline(hair, 2))
    if style == "bunches":
        p.circle(-30, 70, 14, shade(hair, 0.9), **outline(hair, 2))
        p.circle(-36, 70, 3.5, c.get("band", "#ff7a8a"))


def draw_face(p, c, skin, skd, hair, style, eye_k, ol):
    # face and skull
    jaw = c.get("jaw", 0)
    p.path("M-27 44 C-33 68 -18 90 4 89 C24 88 34 76 33 60 C33 53 34 47 35 43 "
           "C%s 30 %s 20 24 %s C18 %s 10 11 4 14 C-6 18 -16 26 -22 32 C-25 36 -27 40 -27 44 Z" % (
               fmt(36 + jaw), fmt(32 + jaw), fmt(15 - jaw * 0.6), fmt(11 - jaw * 0.8)), skin, **ol)
    # shade along the jaw and under the ear
    p.path("M-26 44 C-25 34 -16 24 -4 18 C-10 26 -14 34 -12 44 Z", skd, opacity=0.55)
    # nose
    p.path("M32 56 C36 50 40 45 40 41 C40 37 36 36 33 38", skin, **ol)
    # ear
    p.ellipse(-10, 46, 6.5, 9, skin, **ol)
    p.ellipse(-9, 46, 3, 5, skd)
    # cheeks
    bl = c.get("blush", "#f29a8a")
    p.ellipse(6, 37, 6.5, 3.8, bl, opacity=0.38)
    p.ellipse(30, 37, 3, 3, bl, opacity=0.3)
    if c.get("freckles"):
        for x, h in ((2, 42), (6, 44), (10, 42), (4, 39), (27, 43), (30, 41)):
            p.circle(x, h, 1.1, c.get("freckle_col", "#c0703f"), opacity=0.8)
    if c.get("stubble"):
        p.path("M-18 30 C-10 22 0 14 8 13 C16 12 22 14 26 17 C32 22 35 30 35 36 C28 32 20 31 14 33 "
               "C6 30 -4 30 -14 36 Z", c["stubble"], opacity=0.32)
    if c.get("wrinkles"):
        p.stroke("M-2 48 Q2 44 6 45", shade(skin, 0.7), 1.4)
        p.stroke("M22 34 Q25 30 24 26", shade(skin, 0.72), 1.4)
    # eyes: the near one full, the far one foreshortened beside the nose
    eye = c.get("eye", "#2b2b3a")
    if c.get("eyes_closed"):
        p.stroke("M5 50 Q9 47 13 50", eye, 2.2)
        p.stroke("M24 50 Q27 47.5 30 50", eye, 2)
    else:
        p.ellipse(9, 50, 4.1 * eye_k, 5.4 * eye_k, eye)
        p.circle(10.5, 52.2, 1.5 * eye_k, "#ffffff")
        p.ellipse(27, 50, 3.1 * eye_k, 5.0 * eye_k, eye)
        p.circle(28, 52, 1.2 * eye_k, "#ffffff")
    if c.get("soft_eyes"):
        p.stroke("M3 56 Q9 58 15 55", shade(skin, 0.72), 1.4)
    # brows
    bw = c.get("brow", shade(hair, 0.8))
    lift = c.get("brow_lift", 0)
    p.stroke("M3 %s Q9 %s 15 %s" % (fmt(60 + lift), fmt(63.5 + lift), fmt(61 - lift * 0.5)), bw, c.get("brow_w", 2.8))
    p.stroke("M23 %s Q27 %s 31 %s" % (fmt(60.5 - lift * 0.3), fmt(63 + lift * 0.5), fmt(60 + lift)), bw, c.get("brow_w", 2.8) * 0.9)
    # moustache, mouth
    if c.get("moustache"):
        p.path("M14 31 C18 35 24 36 30 34 C33 33 35 32 36 30 C32 29 28 30 25 31 C22 29 18 29 14 31 Z", c["moustache"],
               **outline(c["moustache"], 1.2))
    mouth = shade(skin, 0.55)
    if c.get("mouth") == "flat":
        p.stroke("M17 27 Q22 26 27 27.5", mouth, 2.2)
    elif c.get("mouth") == "worried":
        p.stroke("M17 26 Q22 28.5 27 26", mouth, 2.2)
    elif c.get("mouth") == "grin":
        p.path("M15 29 Q22 21 29 29 Q22 26 15 29 Z", "#ffffff", stroke=mouth, stroke_width=1.8)
    else:
        p.stroke("M16 29 Q22 24.5 28 29", mouth, 2.2)
    if c.get("glasses"):
        g = c["glasses"]
        p.circle(9, 50, 8.5, "none", stroke=g, stroke_width=2.2)
        p.ellipse(27.5, 50, 5.5, 8, "none", stroke=g, stroke_width=2.0)
        p.line(17.5, 51, 22, 51, g, 2)
        p.line(0.5, 52, -8, 54, g, 2)
    if c.get("suds"):
        for x, h, r in ((-2, 30, 3.4), (3, 27, 2.4), (-5, 25, 1.8)):
            p.circle(x, h, r, "#ffffff", opacity=0.92, stroke="#c9e6f2", stroke_width=0.8)
    HAIR[style](p, c, hair)
    hat = c.get("hat")
    if hat:
        HATS[hat](p, c)


def _hair_short(p, c, hair):
    """untidy short hair: a cap of hair with a tufted fringe"""
    p.path("M-28 34 C-36 56 -30 86 -6 93 C12 99 32 92 38 76 L32 77 L35 70 L28 73 L28 66 L21 72 "
           "C13 75 3 73 -3 67 C-8 61 -11 56 -14 48 C-17 42 -20 36 -22 30 Z", hair, **outline(hair, 2))
    p.stroke("M-14 84 Q0 92 16 88", shade(hair, 1.25), 2.6, stroke_opacity=0.6)
    p.stroke("M-22 70 Q-16 78 -8 80", shade(hair, 0.8), 2)


def _hair_crop(p, c, hair):
    """cropped hair: only the back and sides show under a cap"""
    p.path("M-30 44 C-34 58 -32 72 -26 80 L-6 80 C-9 68 -13 58 -17 46 Q-24 38 -30 44 Z", hair, **outline(hair, 1.8))


def _hair_grey(p, c, hair):
    p.path("M-28 36 C-36 58 -28 86 -4 92 C14 96 30 90 35 74 C26 78 14 78 4 72 C-4 66 -10 58 -14 48 "
           "C-18 42 -20 36 -22 30 Z", hair, **outline(hair, 2))
    p.stroke("M-12 84 Q2 90 16 86", shade(hair, 1.15), 2.4, stroke_opacity=0.7)


def _hair_smooth(p, c, hair):
    """smooth hair parted on the far side, swept back (Anna's bun and hair down start from this)"""
    p.path("M-28 36 C-36 58 -30 88 -4 94 C16 99 34 90 38 72 C30 76 22 76 16 72 C20 78 22 82 22 84 "
           "C12 80 2 74 -4 66 C-9 60 -12 54 -14 46 C-17 40 -20 34 -22 28 Z", hair, **outline(hair, 2))
    p.stroke("M-18 82 Q-4 92 14 88", shade(hair, 1.2), 2.4, stroke_opacity=0.6)
    p.stroke("M36 72 Q38 60 34 52", hair, 3.2)


def _hair_long(p, c, hair):
    _hair_smooth(p, c, hair)
    end = 2 if c.get("portrait") else -20
    p.path("M-28 40 C-30 20 -30 %s -24 %s C-18 %s -14 10 -14 30 C-16 36 -20 40 -28 40 Z" % (end + 20, end, end + 10), hair, **outline(hair, 1.6))


def _hair_bob(p, c, hair):
    p.path("M-30 20 C-40 52 -32 90 -4 95 C18 99 36 88 39 70 C30 74 20 72 12 66 C4 62 -2 56 -6 46 "
           "C-8 36 -8 26 -12 18 Z", hair, **outline(hair, 2))
    p.stroke("M-18 84 Q-2 93 16 88", shade(hair, 1.2), 2.4, stroke_opacity=0.6)
    p.stroke("M38 70 Q40 56 35 46", hair, 3.4)


def _hair_curls(p, c, hair):
    """a child's curls with a bunch at the side"""
    p.path("M-28 36 C-38 60 -28 90 -2 94 C18 98 36 88 39 72 C33 76 27 72 24 68 C20 74 12 74 6 68 "
           "C0 72 -6 66 -8 60 C-12 54 -14 46 -16 40 C-18 36 -20 32 -22 28 Z", hair, **outline(hair, 2))
    for x, h in ((-20, 84), (-4, 92), (14, 90), (28, 82)):
        p.circle(x, h, 5, hair)
    p.circle(-22, 62, 11, hair, **outline(hair, 1.6))
    p.circle(-18, 62, 3.2, c.get("band", "#ff7a8a"))


def _hair_none(p, c, hair):
    pass


HAIR = {"short": _hair_short, "crop": _hair_crop, "grey": _hair_grey, "bun": _hair_smooth, "long": _hair_long,
        "bob": _hair_bob, "bunches": _hair_curls, "tied": _hair_crop, "none": _hair_none}


def _cap(p, c, tilt=0.0, col=None):
    """the brigade's soft peaked cap: crown, band, a short peak over the eyes, a plain brass button"""
    col = col or c.get("cap_col", "#7d7152")
    g = RotPen(p.sub(2, 70, 1), tilt)
    g.path("M-33 6 C-36 24 -22 36 2 36 C26 36 38 26 36 8 C20 12 -16 12 -33 6 Z", col, **outline(col, 2))
    g.path("M-32 0 C-14 6 20 6 36 2 L36 10 C20 14 -14 14 -33 8 Z", shade(col, 0.72), **outline(col, 1.6))
    g.path("M22 4 C32 2 42 -2 50 -8 C44 -10 34 -6 22 -2 Z", shade(col, 0.5), **outline(col, 1.4))
    g.circle(26, 8, 3, "#c9a648", **outline("#c9a648", 1))
    g.stroke("M-20 28 Q2 33 24 27", shade(col, 1.18), 2.2, stroke_opacity=0.7)


def _cap_back(p, c):
    _cap(p, c, tilt=14)
    # the fringe that the pushed-back cap leaves free
    p.path("M18 74 L26 66 L28 72 L33 64 L36 71 C34 76 26 78 18 74 Z", c["hair"], **outline(c["hair"], 1.4))


def _cap_headset(p, c):
    _cap(p, c)
    band = "#3c3c40"
    p.stroke("M-20 104 Q-8 112 8 106", band, 4)
    p.stroke("M-20 104 Q-22 76 -14 56", band, 4)
    p.ellipse(-12, 48, 9, 11, "#47474d", **outline("#47474d", 1.6))
    p.ellipse(-11, 48, 4.5, 6, "#6a6a72")
    p.stroke("M-6 42 Q4 30 20 30", band, 2)
    p.circle(21, 30, 2.6, band)


def _tanker(p, c):
    """the sergeant's soft leather cap with goggles pushed up on it"""
    col = c.get("cap_col", "#5e4630")
    p.path("M-32 44 C-38 70 -26 98 2 100 C26 100 40 86 38 70 C28 72 12 72 -4 66 C-12 60 -18 52 -22 40 Z",
           col, **outline(col, 2))
    p.path("M-31 46 C-28 36 -24 30 -18 26 L-14 34 C-18 40 -20 46 -20 52 Z", shade(col, 0.85), **outline(col, 1.4))
    p.stroke("M-22 90 Q0 98 20 92", shade(col, 1.25), 2.4, stroke_opacity=0.6)
    strap = "#3a3a36"
    p.path("M-28 76 C-6 86 20 86 38 78 L38 70 C20 78 -6 78 -28 68 Z", strap)
    p.ellipse(10, 80, 10, 7.5, "#4e4e48", **outline("#4e4e48", 1.4))
    p.ellipse(10, 80, 6.5, 4.6, "#a9cbd9")
    p.ellipse(30, 78, 6, 6.5, "#4e4e48", **outline("#4e4e48", 1.4))
    p.ellipse(30.5, 78, 3.6, 4.2, "#a9cbd9")


def _field_cap(p, c):
    """a soft field cap without a peak, a size too big for the boy wearing it"""
    col = c.get("cap_col", "#5f6b58")
    p.path("M-36 60 C-40 84 -22 102 4 102 C30 102 42 86 40 66 C22 70 -16 70 -36 60 Z", col, **outline(col, 2))
    p.path("M-36 54 C-16 64 22 66 40 60 L41 70 C22 75 -16 74 -36 64 Z", shade(col, 0.75), **outline(col, 1.6))
    p.circle(24, 70, 4, "#a8453a", **outline("#a8453a", 1))
    p.circle(24, 70, 1.6, "#e7d7b0")


def _helmet(p, c):
    """a round steel helmet with a narrow brim"""
    col = c.get("cap_col", "#6b6b52")
    p.path("M-30 66 C-30 96 -12 106 6 106 C26 106 40 94 40 68 Z", col, **outline(col, 2))
    p.path("M-40 68 C-20 74 30 74 50 66 C46 62 -36 60 -40 68 Z", shade(col, 0.78), **outline(col, 1.6))
    p.stroke("M-16 96 Q4 104 22 96", shade(col, 1.25), 2.6, stroke_opacity=0.6)


HATS = {"cap": lambda p, c: _cap(p, c), "cap_back": _cap_back, "cap_headset": _cap_headset, "tanker": _tanker,
        "field_cap": _field_cap, "helmet": _helmet}


class RotPen(Pen):
    """a pen whose local frame is turned by deg (anticlockwise) about its origin; paths and circles only"""

    def __init__(self, base, deg):
        super().__init__(base.svg, base.ox, base.oy, (base.kx, base.ky))
        self.c, self.s = math.cos(math.radians(deg)), math.sin(math.radians(deg))

    def pt(self, x, h):
        return self.ox + (x * self.c - h * self.s) * self.kx, self.oy - (x * self.s + h * self.c) * self.ky

    def circle(self, x, h, r, fill, **kw):
        X, Y = self.pt(x, h)
        self.svg.ellipse(X, Y, r * self.kx, r * self.ky, fill, **self._kw(kw))


# ---------------------------------------------------------------- torso

def tpts(b, pts):
    """torso frame: u -1 (back) .. 1 (front) times the half-depth, v 0 (hip) .. 1 (neck base)"""
    return [(u * b["tw"] + b["H"] * 0.005, b["hip"] + v * b["L"]) for u, v in pts]


def tpath(b, cmds):
    """a path in the torso frame: [("M", (u, v)), ("C", (u, v), (u, v), (u, v)), ("L", (u, v)), ("Z",)]"""
    out = []
    for cmd, *pts in cmds:
        out.append(cmd)
        for x, h in tpts(b, pts):
            out.append("%s %s" % (fmt(x), fmt(h)))
    return " ".join(out)


def torso_outline(b, bottom=-0.18, belly=None):
    belly = b["belly"] if belly is None else belly
    s = b["shw"]
    return [("M", (-0.8, bottom)), ("C", (-0.92, 0.2), (-1.02, 0.52), (-0.92 * s, 0.82)),
            ("C", (-0.86 * s, 0.98), (-0.5, 1.05), (-0.15, 1.04)), ("L", (0.35, 1.03)),
            ("C", (0.72 * s, 1.01), (0.94 * s, 0.92), (0.97, 0.74)),
            ("C", (1.0, 0.58), (0.92 + belly * 0.3, 0.44), (0.86 + belly * 0.6, 0.34)),
            ("C", (0.88 + belly * 1.1, 0.18), (0.92 + belly * 0.5, 0.02), (0.8, bottom)), ("Z",)]


def skirt_outline(b, v_top, bottom_h, flare):
    """a garment hanging from the torso to bottom_h (figure height), wider at the hem"""
    vb = (bottom_h - b["hip"]) / b["L"]
    return [("M", (-0.86, v_top)), ("C", (-0.95, v_top - 0.2), (-1.0 - flare * 0.5, vb + 0.3), (-1.0 - flare, vb)),
            ("C", (-0.4, vb - 0.05), (0.5, vb - 0.05), (1.0 + flare, vb)),
            ("C", (0.96 + flare * 0.4 + b["belly"], vb + 0.4), (0.9 + b["belly"] * 0.7, v_top - 0.15), (0.86, v_top)), ("Z",)]


def draw_torso(p, b, c):
    top = c["top"]
    kind = c.get("kind", "casual")
    trous = c.get("trousers", "#3d5a80")
    ol = outline(top)
    # trousers over the hips, under the garment
    if kind not in ("gown", "dress", "greatcoat", "soul"):
        p.path(tpath(b, [("M", (-0.82, -0.2)), ("C", (-0.9, 0.1), (-0.86, 0.22), (-0.8, 0.26)), ("L", (0.84, 0.26)),
                         ("C", (0.92, 0.1), (0.92, -0.05), (0.82, -0.22)), ("C", (0.3, -0.3), (-0.4, -0.3), (-0.82, -0.2)), ("Z",)]),
               trous, **outline(trous))
    if kind == "coat":
        # scrubs under an open white coat that reaches the knee
        p.path(tpath(b, torso_outline(b, 0.06)), c["under"], **outline(c["under"]))
        p.path(tpath(b, skirt_outline(b, 0.9, b["knee"] + 12, 0.12)), top, **ol)
        p.path(tpath(b, [("M", (-0.9, 0.2)), ("C", (-0.98, 0.5), (-0.94, 0.86), (-0.6, 1.02)), ("L", (0.1, 1.04)),
                         ("C", (0.3, 0.8), (0.34, 0.4), (0.3, 0.0)), ("L", (-0.9, 0.0)), ("Z",)]), top, **ol)
        p.path(tpath(b, [("M", (0.62, 1.0)), ("C", (0.9, 0.94), (0.98, 0.8), (0.98, 0.7)), ("L", (0.96, 0.3)),
                         ("C", (0.9, 0.3), (0.8, 0.4), (0.7, 0.6)), ("Z",)]), top, **ol)
        p.path(tpath(b, [("M", (0.1, 1.04)), ("L", (0.34, 0.72)), ("L", (0.2, 0.62)), ("L", (-0.05, 1.0)), ("Z",)]), shade(top, 0.9), **ol)
        p.path(tpath(b, [("M", (-0.5, -0.35)), ("L", (-0.1, -0.35)), ("L", (-0.1, -0.55)), ("L", (-0.5, -0.55)), ("Z",)]), shade(top, 0.93), **ol)
        # stethoscope round the neck
        p.stroke(tpath(b, [("M", (-0.2, 1.02)), ("C", (-0.3, 0.7), (0.1, 0.5), (0.5, 0.56)), ("C", (0.8, 0.6), (0.9, 0.8), (0.6, 1.0))]), "#37474f", 3.6)
        p.circle(*tpts(b, [(0.52, 0.5)])[0], 5.5, "#9aa8b5", **outline("#9aa8b5", 1.6))
        return
    if kind in ("gown", "dress"):
        hem = b["knee"] + (8 if kind == "gown" else 18)
        if kind == "gown":
            # one smock from the shoulders: the skirt is drawn over the bodice and round the belly
            p.path(tpath(b, torso_outline(b, 0.3)), top, **ol)
            p.path(tpath(b, skirt_outline(b, 0.72, hem, 0.1)), top, **ol)
        else:
            p.path(tpath(b, skirt_outline(b, 0.55, hem, 0.2)), top, **ol)
            p.path(tpath(b, torso_outline(b, 0.3)), top, **ol)
        if kind == "gown":
            for u, v in ((-0.5, 0.9), (0.3, 0.8), (-0.2, 0.6), (0.6, 0.5), (-0.6, 0.3), (0.2, 0.2), (-0.3, -0.1), (0.5, -0.3),
                         (-0.7, -0.5), (0.1, -0.6), (0.7, -0.7)):
                x, h = tpts(b, [(u, v)])[0]
                p.circle(x, h, 2.6, "#ffffff", opacity=0.75)
            p.stroke(tpath(b, [("M", (-0.15, 1.03)), ("Q", (0.2, 0.9), (0.38, 1.03))]), shade(top, 0.75), 2.4)
        else:
            belt = c.get("belt", shade(top, 0.72))
            p.path(tpath(b, [("M", (-0.92, 0.36)), ("C", (-0.3, 0.32), (0.4, 0.32), (0.92, 0.38)), ("L", (0.9, 0.46)),
                             ("C", (0.4, 0.42), (-0.3, 0.42), (-0.94, 0.46)), ("Z",)]), belt)
            p.path(tpath(b, [("M", (-0.1, 1.04)), ("Q", (0.2, 0.84), (0.42, 1.03)), ("Z",)]), shade(c["skin"], 0.95))
            for u, v in ((-0.4, 0.1), (0.4, -0.2), (-0.1, -0.5), (0.7, -0.6), (-0.7, -0.4), (0.2, 0.7)):
                x, h = tpts(b, [(u, v)])[0]
                p.circle(x, h, 3.2, "#ffffff", opacity=0.55)
        return
    if kind == "greatcoat":
        hem = b["knee"] - 6
        p.path(tpath(b, skirt_outline(b, 0.6, hem, 0.18)), top, **ol)
        p.path(tpath(b, torso_outline(b, 0.3, belly=0.1)), top, **ol)
        p.stroke(tpath(b, [("M", (0.5, 0.98)), ("C", (0.56, 0.5), (0.6, 0.0), (0.66, -0.9))]), shade(top, 0.7), 2.4)
        for v in (0.78, 0.5, 0.22, -0.06):
            x, h = tpts(b, [(0.62, v)])[0]
            p.circle(x, h, 3.4, "#8a8c70", **outline("#8a8c70", 1))
        belt = "#4a4236"
        p.path(tpath(b, [("M", (-0.96, 0.3)), ("C", (-0.3, 0.26), (0.4, 0.26), (0.98, 0.32)), ("L", (0.98, 0.42)),
                         ("C", (0.4, 0.36), (-0.3, 0.36), (-0.98, 0.4)), ("Z",)]), belt)
        # the collar turned up round the neck
        p.path(tpath(b, [("M", (-0.5, 0.96)), ("L", (-0.42, 1.16)), ("C", (0.0, 1.2), (0.4, 1.18), (0.6, 1.12)), ("L", (0.6, 0.94)),
                         ("C", (0.2, 1.0), (-0.2, 1.0), (-0.5, 0.96)), ("Z",)]), shade(top, 0.88), **ol)
        return
    # fitted tops
    bottom = {"raincoat": -0.5, "tunic": -0.34, "jerkin": -0.3, "soul": -0.3}.get(kind, -0.12)
    if kind == "raincoat":
        p.path(tpath(b, skirt_outline(b, 0.5, b["hip"] - b["L"] * 0.55, 0.22)), top, **ol)
    p.path(tpath(b, torso_outline(b, bottom)), top, **ol)
    # shade down the back
    p.path(tpath(b, [("M", (-0.78, bottom + 0.04)), ("C", (-0.9, 0.2), (-1.0, 0.5), (-0.9, 0.8)), ("C", (-0.7, 0.6), (-0.6, 0.3), (-0.5, bottom + 0.04)), ("Z",)]),
           shade(top, 0.84), opacity=0.7)
    if kind == "jacket":
        inner = c.get("inner", "#f4efe4")
        p.path(tpath(b, [("M", (0.3, 1.03)), ("C", (0.7, 1.0), (0.92, 0.9), (0.96, 0.74)), ("C", (0.99, 0.58), (0.9, 0.44), (0.86, 0.34)),
                         ("C", (0.9, 0.2), (0.92, 0.06), (0.86, -0.06)), ("L", (0.58, -0.06)), ("C", (0.62, 0.4), (0.56, 0.8), (0.3, 1.03)), ("Z",)]),
               inner, **outline(inner))
        p.path(tpath(b, [("M", (0.14, 1.04)), ("C", (0.5, 0.9), (0.58, 0.74), (0.56, 0.6)), ("L", (0.42, 0.74)), ("L", (0.3, 0.66)),
                         ("C", (0.32, 0.8), (0.22, 0.96), (0.0, 1.06)), ("Z",)]), shade(top, 1.12), **ol)
        p.path(tpath(b, [("M", (-0.82, -0.12)), ("C", (-0.3, -0.16), (0.3, -0.14), (0.62, -0.1)), ("L", (0.62, 0.0)),
                         ("C", (0.3, -0.04), (-0.3, -0.05), (-0.86, -0.02)), ("Z",)]), shade(top, 0.8))
        p.stroke(tpath(b, [("M", (0.58, 0.6)), ("L", (0.6, -0.1))]), shade(top, 0.68), 2)
    elif kind == "sweater":
        p.path(tpath(b, [("M", (-0.84, -0.12)), ("C", (-0.3, -0.18), (0.4, -0.16), (0.82, -0.1)), ("L", (0.86, 0.02)),
                         ("C", (0.4, -0.04), (-0.3, -0.05), (-0.88, 0.0)), ("Z",)]), shade(top, 0.86))
        p.stroke(tpath(b, [("M", (-0.1, 1.04)), ("Q", (0.16, 0.92), (0.4, 1.03))]), shade(top, 0.78), 4)
        for v in (0.2, 0.45, 0.7):
            p.stroke(tpath(b, [("M", (-0.6, v)), ("Q", (0.0, v - 0.03), (0.5, v))]), shade(top, 0.93), 1.6, stroke_opacity=0.7)
    elif kind in ("tunic", "jerkin", "soul"):
        belt = c.get("belt", "#5b4426")
        pocket = shade(top, 0.86)
        pk = [("M", (0.46, 0.78)), ("L", (0.94, 0.78)), ("L", (0.92, 0.56)), ("Q", (0.7, 0.52), (0.48, 0.56)), ("Z",)]
        if kind != "soul":
            p.path(tpath(b, pk), pocket, **outline(pocket, 1.6))
            p.path(tpath(b, [("M", (0.44, 0.8)), ("L", (0.96, 0.8)), ("L", (0.94, 0.7)), ("Q", (0.7, 0.66), (0.46, 0.7)), ("Z",)]), shade(top, 0.78),
                   **outline(top, 1.4))
            p.circle(*tpts(b, [(0.7, 0.72)])[0], 2.6, "#b59a55")
            for v in (0.9, 0.62, 0.34):
                p.circle(*tpts(b, [(0.9, v)])[0], 2.6, "#b59a55")
        if kind == "jerkin":
            lea = c.get("jerkin", "#6e4e32")
            p.path(tpath(b, [("M", (-0.82, -0.2)), ("C", (-0.94, 0.2), (-1.04, 0.52), (-0.94 * b["shw"], 0.82)),
                             ("C", (-0.86 * b["shw"], 0.98), (-0.5, 1.05), (-0.15, 1.04)), ("L", (0.12, 1.03)),
                             ("C", (0.2, 0.7), (0.18, 0.3), (0.22, -0.24)), ("Z",)]), lea, **outline(lea))
            p.stroke(tpath(b, [("M", (-0.7, 0.7)), ("Q", (-0.4, 0.74), (0.1, 0.7))]), shade(lea, 0.8), 2)
            scarf = c.get("scarf", "#a03a30")
            p.path(tpath(b, [("M", (-0.4, 0.98)), ("C", (-0.1, 0.9), (0.3, 0.9), (0.5, 1.0)), ("L", (0.42, 1.08)),
                             ("C", (0.2, 1.02), (-0.1, 1.02), (-0.38, 1.08)), ("Z",)]), scarf, **outline(scarf, 1.4))
            p.path(tpath(b, [("M", (0.3, 0.96)), ("L", (0.46, 0.74)), ("L", (0.56, 0.8)), ("L", (0.48, 0.98)), ("Z",)]), shade(scarf, 0.88))
        if kind != "soul":
            p.path(tpath(b, [("M", (-0.9, 0.14)), ("C", (-0.3, 0.1), (0.4, 0.1), (0.92, 0.16)), ("L", (0.92, 0.28)),
                             ("C", (0.4, 0.22), (-0.3, 0.22), (-0.94, 0.26)), ("Z",)]), belt, **outline(belt, 1.4))
            p.path(tpath(b, [("M", (0.62, 0.12)), ("L", (0.84, 0.13)), ("L", (0.84, 0.28)), ("L", (0.62, 0.26)), ("Z",)]), "#b59a55")
            p.path(tpath(b, [("M", (-0.25, 1.04)), ("L", (-0.1, 0.9)), ("L", (0.2, 0.92)), ("L", (0.42, 1.03)), ("L", (0.3, 1.1)),
                             ("C", (0.1, 1.06), (-0.1, 1.06), (-0.22, 1.1)), ("Z",)]), shade(top, 0.82), **outline(top, 1.4))
        if c.get("strap"):
            p.path(tpath(b, [("M", (-0.6, 1.02)), ("L", (-0.4, 1.04)), ("L", (0.9, 0.22)), ("L", (0.84, 0.12)), ("Z",)]), c["strap"], **outline(c["strap"], 1.2))
    elif kind == "raincoat":
        p.stroke(tpath(b, [("M", (0.6, 1.0)), ("C", (0.66, 0.5), (0.7, 0.0), (0.76, -0.9))]), shade(top, 0.75), 2.2)
        for v in (0.8, 0.45, 0.1, -0.3):
            p.circle(*tpts(b, [(0.72, v)])[0], 3.2, "#ffffff", **outline("#ffffff", 1))
        p.path(tpath(b, [("M", (-0.4, 0.96)), ("L", (-0.3, 1.12)), ("C", (0.1, 1.16), (0.5, 1.12), (0.64, 1.06)), ("L", (0.6, 0.94)),
                         ("C", (0.2, 1.0), (-0.1, 1.0), (-0.4, 0.96)), ("Z",)]), shade(top, 0.9), **ol)


# ---------------------------------------------------------------- arms and legs

def arm_colors(c, near):
    sleeve = c.get("sleeve", c["top"])
    skin = c["skin"]
    if not near:
        sleeve, skin = shade(sleeve, 0.8), shade(skin, 0.86)
    return sleeve, skin


def draw_upper_arm(p, b, c, near):
    sleeve, skin = arm_colors(c, near)
    s, e = shoulder_at(b, near), elbow_at(b, near)
    r0, r1 = b["ar"][0], b["ar"][1]
    kind = c.get("sleeves", "long")
    if kind == "none":
        p.capsule(s, r0 * 0.82, e, r1 * 0.9, skin, **outline(skin))
    elif kind == "short":
        p.capsule(s, r0 * 0.82, e, r1 * 0.9, skin, **outline(skin))
        mid = (s[0] * 0.45 + e[0] * 0.55, s[1] * 0.45 + e[1] * 0.55)
        p.capsule(s, r0, mid, r1 * 1.12, sleeve, **outline(sleeve))
    else:
        p.capsule(s, r0, e, r1, sleeve, **outline(sleeve))
        p.stroke("M%s %s Q%s %s %s %s" % (fmt(s[0] - r0 * 0.4), fmt(s[1] - r0 * 0.4), fmt(s[0] - r0 * 0.7), fmt((s[1] + e[1]) / 2),
                                          fmt(e[0] - r1 * 0.5), fmt(e[1] + r1)), shade(sleeve, 0.85), 2.4, stroke_opacity=0.8)
    if c.get("armband") and near:
        y = s[1] - (s[1] - e[1]) * 0.45
        p.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(s[0] - r0 - 1), fmt(y + 6), fmt(s[0] + r0 + 1), fmt(y + 7),
                                                  fmt(s[0] + r0), fmt(y - 7), fmt(s[0] - r0), fmt(y - 8)), c["armband"], **outline(c["armband"], 1.2))
        p.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(s[0] - r0), fmt(y + 1.5), fmt(s[0] + r0 + 0.5), fmt(y + 2.5),
                                                  fmt(s[0] + r0 + 0.5), fmt(y - 2.5), fmt(s[0] - r0), fmt(y - 3.5)), c.get("armband_stripe", "#b5443a"))


def draw_forearm(p, b, c, near):
    sleeve, skin = arm_colors(c, near)
    e, w = elbow_at(b, near), wrist_at(b, near)
    r1, r2 = b["ar"][2], b["ar"][3]
    kind = c.get("sleeves", "long")
    hand = (w[0] + 1, w[1] - b["hand"] * 0.9)
    if kind in ("none", "short"):
        p.capsule(e, r1 * 0.85, w, r2 * 0.85, skin, **outline(skin))
        p.circle(e[0], e[1], r1 * 0.85 + 1.2, skin)
    else:
        long_cuff = c.get("long_sleeves")
        end = (w[0] + 0.5, w[1] - (b["hand"] * 0.8 if long_cuff else 0))
        p.capsule(e, r1, end, r2 * (1.25 if long_cuff else 1), sleeve, **outline(sleeve))
        p.circle(e[0], e[1], r1 + 1.2, sleeve)
        cuff = c.get("cuff", shade(sleeve, 0.82))
        p.capsule((end[0], end[1] + 6), r2 * (1.3 if long_cuff else 1.08), (end[0], end[1] + 1), r2 * (1.3 if long_cuff else 1.08), cuff,
                  **outline(sleeve, 1.6))
    # hand: a mitten with the thumb forward
    if c.get("gloves"):
        skin = c["gloves"] if near else shade(c["gloves"], 0.85)
    p.ellipse(hand[0], hand[1], b["hand"] * 0.85, b["hand"] * 1.1, skin, **outline(skin))
    p.rot_ellipse(hand[0] + b["hand"] * 0.7, hand[1] + b["hand"] * 0.2, b["hand"] * 0.32, b["hand"] * 0.6, -25, skin, **outline(skin, 1.6))


def leg_colors(c, near):
    tr = c.get("legs_col") or c.get("trousers", "#3d5a80")
    shoe = c.get("shoes", "#5a3b28")
    if not near:
        tr, shoe = shade(tr, 0.8), shade(shoe, 0.8)
    return tr, shoe


def bare_legs(c):
    return c.get("kind") in ("gown", "dress") or c.get("bare_legs")


def draw_thigh(p, b, c, near):
    tr, _ = leg_colors(c, near)
    if bare_legs(c):
        tr = c.get("tights", c["skin"]) if near else shade(c.get("tights", c["skin"]), 0.86)
    h, k = hip_at(b, near), knee_at(b, near)
    r0, r1 = b["lr"][0], b["lr"][1]
    p.capsule(h, r0, k, r1, tr, **outline(tr))
    if not bare_legs(c):
        p.stroke("M%s %s Q%s %s %s %s" % (fmt(h[0] + r0 * 0.6), fmt(h[1] - r0), fmt(k[0] + r1 * 0.9), fmt((h[1] + k[1]) / 2),
                                          fmt(k[0] + r1 * 0.5), fmt(k[1] + r1 * 0.6)), shade(tr, 0.86), 2.2, stroke_opacity=0.8)


def draw_shin(p, b, c, near):
    tr, shoe = leg_colors(c, near)
    skin = c.get("tights", c["skin"]) if near else shade(c.get("tights", c["skin"]), 0.86)
    k = knee_at(b, near)
    a = (k[0] - 1 * b["foot"], b["ankle"] + 8 * b["foot"])
    r1, r2 = b["lr"][2], b["lr"][3]
    fill = skin if bare_legs(c) else tr
    p.capsule(k, r1, a, r2, fill, **outline(fill))
    p.circle(k[0], k[1], r1 + 1.2, fill)
    f = b["foot"]
    ax = a[0]
    boots = c.get("boots")
    if c.get("puttees"):
        wrap = shade(tr, 0.92)
        top = k[1] - (k[1] - a[1]) * 0.18
        p.capsule((k[0] - 0.4 * f, top), r2 * 1.25, (a[0], a[1] + 2), r2 * 1.15, wrap, **outline(wrap))
        for i in range(6):
            hh = a[1] + 6 + i * (top - a[1] - 8) / 6
            p.stroke("M%s %s L%s %s" % (fmt(ax - r2 * 1.2), fmt(hh), fmt(ax + r2 * 1.2), fmt(hh + 6 * f)), shade(wrap, 0.8), 1.6)
    if boots:
        bc = boots if near else shade(boots, 0.8)
        p.capsule((ax, a[1] + (34 if c.get("tall_boots") else 14) * f), r2 * 1.2, (ax, a[1]), r2 * 1.2, bc, **outline(bc))
        shoe = bc
    # the foot: heel under the ankle, toe forward
    p.path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
        fmt(ax - 13 * f), fmt(2 * f),
        fmt(ax - 14 * f), fmt(12 * f), fmt(ax - 10 * f), fmt(20 * f), fmt(ax - 2 * f), fmt(21 * f),
        fmt(ax + 8 * f), fmt(19 * f),
        fmt(ax + 20 * f), fmt(16 * f), fmt(ax + 30 * f), fmt(12 * f), fmt(ax + 30 * f), fmt(4 * f),
        fmt(ax + 28 * f), fmt(0),
        fmt(ax + 10 * f), fmt(0), fmt(ax - 4 * f), fmt(0), fmt(ax - 13 * f), fmt(2 * f)), shoe, **outline(shoe))
    p.stroke("M%s %s L%s %s" % (fmt(ax - 13 * f), fmt(2.5 * f), fmt(ax + 29 * f), fmt(2.5 * f)), shade(shoe, 0.55), 3 * f)
    if c.get("laces"):
        p.stroke("M%s %s L%s %s" % (fmt(ax + 4 * f), fmt(17 * f), fmt(ax + 10 * f), fmt(14 * f)), c["laces"], 1.6)


# ---------------------------------------------------------------- props (children that can be switched off)

def prop_cigar(p, b, c):
    x, h = tpts(b, [(0.62, 0.76)])[0]
    p.rot_ellipse(x + 3, h + 9, 3.4, 13, -12, "#7a4b2a", **outline("#7a4b2a", 1.2))
    p.rot_ellipse(x + 4.4, h + 18, 3.0, 3, -12, "#e3c9a0")
    p.rot_ellipse(x + 2.6, h + 7, 3.6, 1.8, -12, "#c9a648")
    return (x + 3, h + 9)


def prop_rifle_slung(p, b, c):
    """a rifle on its sling across the back, muzzle up behind the far shoulder"""
    x0, h0 = tpts(b, [(-0.9, 0.12)])[0]
    x1, h1 = tpts(b, [(-0.4, 1.5)])[0]
    wood, steel = "#7a5432", "#4a4a48"
    p.capsule((x0 - 4, h0 - 16), 7, (x0 + 6, h0 + 26), 5.5, wood, **outline(wood))
    p.capsule((x0 + 6, h0 + 26), 4.5, (x1, h1), 3, steel, **outline(steel, 1.6))
    p.capsule((x0 + 9, h0 + 40), 4.5, (x0 + 24, h0 + 90), 4, wood, **outline(wood, 1.6))
    return ((x0 + x1) / 2, (h0 + h1) / 2)


def prop_rifle_held(p, b, c):
    """a rifle in the near hand, muzzle forward and down while the arm hangs (HoldRifle raises the
    forearm so that it stands across the body, muzzle up; it is never aimed)"""
    w = wrist_at(b, True)
    hx, hh = w[0] + 1, w[1] - b["hand"] * 0.9
    wood, steel = "#7a5432", "#4a4a48"
    ux, uh = math.cos(math.radians(-40)), math.sin(math.radians(-40))

    def at(d):
        return (hx + ux * d, hh + uh * d)
    p.capsule(at(-44), 7, at(6), 5.5, wood, **outline(wood))
    p.capsule(at(6), 4.5, at(100), 3, steel, **outline(steel, 1.6))
    p.capsule(at(8), 4.5, at(62), 4, wood, **outline(wood, 1.6))
    return (hx, hh)


def prop_lamp(p, b, c):
    """a signal lamp held by its handle: a tin box with a round lens"""
    w = wrist_at(b, True)
    hx, hh = w[0] + 2, w[1] - b["hand"] * 1.0
    tin = "#54604e"
    p.stroke("M%s %s Q%s %s %s %s" % (fmt(hx - 8), fmt(hh - 6), fmt(hx), fmt(hh + 8), fmt(hx + 8), fmt(hh - 6)), "#3a3a36", 3)
    p.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(hx - 12), fmt(hh - 6), fmt(hx + 12), fmt(hh - 6), fmt(hx + 13), fmt(hh - 34),
                                              fmt(hx - 13), fmt(hh - 34)), tin, **outline(tin))
    p.circle(hx + 13, hh - 20, 8, "#fff3b0", **outline("#c9a648", 1.6))
    p.circle(hx + 13, hh - 20, 4, "#ffffff")
    return (hx, hh)


def prop_map(p, b, c):
    """a folded map held open in front of the chest"""
    w = wrist_at(b, True)
    hx, hh = w[0] + 8, w[1] - b["hand"] * 0.6
    paper = "#efe3c2"
    p.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(hx - 6), fmt(hh - 18), fmt(hx + 46), fmt(hh - 12), fmt(hx + 42), fmt(hh + 34),
                                              fmt(hx - 10), fmt(hh + 28)), paper, **outline(paper))
    p.stroke("M%s %s L%s %s" % (fmt(hx + 20), fmt(hh - 15), fmt(hx + 16), fmt(hh + 31)), shade(paper, 0.8), 1.6)
    p.stroke("M%s %s Q%s %s %s %s" % (fmt(hx - 2), fmt(hh + 6), fmt(hx + 16), fmt(hh + 18), fmt(hx + 38), fmt(hh + 4)), "#6a8f5a", 2.4)
    p.stroke("M%s %s L%s %s" % (fmt(hx + 8), fmt(hh - 8), fmt(hx + 30), fmt(hh + 24)), "#b5443a", 2, stroke_dasharray="4 3")
    return (hx, hh)


def prop_radio_pack(p, b, c):
    """the field radio on its frame, carried on the back, aerial up"""
    x0, h0 = tpts(b, [(-1.05, 0.28)])[0]
    x1, h1 = tpts(b, [(-0.55, 0.98)])[0]
    wood = "#8a6238"
    p.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(x0 - 18), fmt(h0), fmt(x1), fmt(h0 - 4), fmt(x1 + 2), fmt(h1), fmt(x0 - 16), fmt(h1 + 2)),
           wood, **outline(wood))
    p.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(x0 - 12), fmt(h0 + 12), fmt(x1 - 6), fmt(h0 + 9), fmt(x1 - 5), fmt(h0 + 40), fmt(x0 - 11), fmt(h0 + 42)),
           shade(wood, 0.75))
    p.circle(x0 - 2, h1 - 20, 7, "#e8dcc0", **outline("#5a3a20", 1.6))
    p.stroke("M%s %s L%s %s" % (fmt(x0 - 12), fmt(h1), fmt(x0 - 26), fmt(h1 + 120)), "#3a3a36", 2.6)
    p.circle(x0 - 26, h1 + 120, 3, "#3a3a36")
    return ((x0 + x1) / 2, (h0 + h1) / 2)


def prop_glow(p, b, c):
    """the soft light around the soul"""
    cx, ch = 0, b["H"] * 0.55
    fill = p.svg.rad([(0, "#fff6d0", 0.55), (0.6, "#f6d47a", 0.22), (1, "#f6d47a", 0)], p.X(cx), p.Y(ch), b["H"] * 0.62)
    p.ellipse(cx, ch, b["H"] * 0.42, b["H"] * 0.62, fill)
    return (cx, ch)


PROPS = {"cigar": prop_cigar, "rifle": prop_rifle_slung, "rifle_held": prop_rifle_held, "lamp": prop_lamp, "map": prop_map,
         "radio_pack": prop_radio_pack, "glow": prop_glow}


# ---------------------------------------------------------------- the cast

SKIN = "#f1c7a0"
KHAKI = "#8d7d55"
KHAKI_DARK = "#6f6242"
GREYGREEN = "#68735f"

KYLE = dict(skin="#f1c7a0", hair="#5b3a24", hair_style="short", top="#2e7590", kind="jacket", inner="#f6f2ea",
            trousers="#3d5a80", shoes="#6b432a", laces="#e8dcc0", eye="#3a2a22", body=dict(H=400))
UNIFORM = dict(top=KHAKI, kind="tunic", trousers=KHAKI, sleeve=KHAKI, shoes="#4a3424", boots="#4a3424", puttees=True,
               belt="#5b4426", cuff=shade(KHAKI, 0.84))
KYLE_UNIFORM = dict(KYLE, **UNIFORM)
JIKYLE = dict(KYLE, **UNIFORM, hat="cap", hair_style="crop", moustache="#5b3a24", cap_col="#7d7152", mouth="flat",
              strap="#6a5030", props=["rifle", "rifle_held"])
LEX = dict(skin="#f7d6bd", hair="#d0622d", hair_style="crop", freckles=True, blush="#f08a7a", eye="#3a4a3a", mouth="grin",
           hat="cap_back", **UNIFORM, armband="#f2efe6", strap="#6a5030", props=["rifle", "rifle_held"], body=dict(H=390, chest=0.94))
DELANNA = dict(skin="#e8b896", hair="#2e2420", hair_style="tied", blush="#e08a7a", eye="#2a2020", hat="cap_headset",
               **dict(UNIFORM, top="#857651", trousers="#857651", sleeve="#857651"), strap="#5b4426",
               props=["radio_pack"], body=dict(H=390, chest=0.92, shoulders=0.92, limbs=0.94))
NAOLAMI = dict(skin="#e2a98a", hair="#8a8a82", hair_style="crop", stubble="#7c7c74", brow="#5e5e58", brow_w=3.6, brow_lift=-1.5,
               mouth="flat", wrinkles=True, jaw=3, hat="tanker", **dict(UNIFORM, top="#7a6c4a", trousers="#6f6242", sleeve="#7a6c4a",
               boots="#3f2e22", puttees=False, tall_boots=True, cuff="#5e4230", kind="jerkin"),
               props=["cigar"], body=dict(H=420, head_k=1.05, chest=1.22, shoulders=1.3, limbs=1.12))
SOUL_GOLD = "#f3d27a"
SOUL = dict(NAOLAMI, skin="#fff0c8", hair="#ffe9a8", stubble=None, brow="#e0b45a", top=SOUL_GOLD, trousers="#f0c868",
            sleeve="#f6d98c", boots="#e9bf62", cuff="#f1cc74", belt="#e9bf62", jerkin="#f5d98e", scarf="#fbe3a0", cap_col="#f2cf7c",
            blush="#ffcf9a", eye="#b8893a", mouth=None, soft_eyes=True, props=["glow"], kind="jerkin", soul=True)
ENEMY = dict(skin="#f4d9c2", hair="#c9a36a", hair_style="crop", blush="#f2a090", eye="#3a4a5a", mouth="worried", brow_lift=2.5,
             hat="field_cap", top="#66715d", kind="greatcoat", sleeve="#66715d", trousers="#555e4e", shoes="#3e3a32", boots="#3e3a32",
             long_sleeves=True, props=["lamp"], body=dict(H=390, chest=0.9, shoulders=0.88, limbs=0.9))
MAP_SOLDIER = dict(skin="#d9a47c", hair="#2f2620", hair_style="crop", glasses="#3a3024", eye="#2a2020", hat="helmet",
                   **UNIFORM, strap="#6a5030", props=["map"], body=dict(H=405))
SOLDIER_A = dict(skin="#8d5a3c", hair="#1e1814", hair_style="crop", moustache="#1e1814", eye="#1a1410", hat="cap",
                 **UNIFORM, strap="#6a5030", props=["rifle", "rifle_held"], body=dict(H=410, chest=1.04))
SOLDIER_B = dict(skin="#f3cfb2", hair="#e1c27a", hair_style="crop", eye="#3a5a7a", hat="helmet", mouth="flat",
                 **UNIFORM, strap="#6a5030", props=["rifle", "rifle_held"], body=dict(H=395, chest=0.92))
SOLDIER_C = dict(skin="#c98f68", hair="#4a3a30", hair_style="crop", stubble="#4a3a30", eye="#2a2020", hat="cap", jaw=2,
                 **UNIFORM, strap="#6a5030", props=["rifle", "rifle_held"], body=dict(H=420, chest=1.15, shoulders=1.1, limbs=1.05))
ANNA = dict(skin="#f6cfb0", hair="#6a3f26", freckles=True, hair_style="bun", top="#f3e6cf", kind="sweater", trousers="#4f5d7a",
            shoes="#8a5a3c", eye="#3a2a22", brow_w=2.4, body=dict(H=380, head_k=0.97, chest=0.9, shoulders=0.9, limbs=0.9, belly=0.7))
ANNA_HOSP = dict(ANNA, top="#a8d0e6", kind="gown", sleeves="short", shoes="#e3ebf2", hair_style="long")
ANNA_BLUE = dict(ANNA, top="#3f6fb5", kind="dress", sleeves="none", belt="#2c4f86", shoes="#2c3550", hair_style="bob",
                 body=dict(ANNA["body"], belly=0.0))
DOCTOR = dict(skin="#b9835a", hair="#d4d4d0", hair_style="grey", top="#f7f9fb", kind="coat", under="#4fa89b", sleeve="#f7f9fb",
              trousers="#3f5a66", shoes="#2e3440", glasses="#2e3440", wrinkles=True, eye="#2a1a12", brow="#9a9a94",
              body=dict(H=410, chest=1.02))
NAOMI = dict(skin="#f6cfb0", hair="#6a3f26", hair_style="bunches", top="#ffd24a", kind="raincoat", sleeve="#ffd24a", sleeves="long",
             cuff="#f0b820", trousers="#5b7bb0", legs_col="#5b7bb0", shoes="#d9534f", boots="#d9534f", eye="#3a2a22", eye_k=1.25,
             freckles=False, blush="#f7907e", suds=True, body=dict(H=250, head_k=0.86, chest=0.95, limbs=1.15, child=True))


# name: (look, prefab, order base)
CAST = {
    "kyle": (KYLE, "Kyle", 40),
    "kyle_uniform": (KYLE_UNIFORM, "KyleUniform", 40),
    "jikyle": (JIKYLE, "Jikyle", 60),
    "lex": (LEX, "Lex", 70),
    "anna": (ANNA, "Anna", 30),
    "anna_hospital": (ANNA_HOSP, "AnnaHospital", 30),
    "anna_blue": (ANNA_BLUE, "AnnaBlue", 30),
    "doctor": (DOCTOR, "Doctor", 20),
    "naomi": (NAOMI, "Naomi", 50),
    "delanna": (DELANNA, "Delanna", 80),
    "naolami_side": (NAOLAMI, "NaolamiSide", 90),
    "naolami_soul": (SOUL, "NaolamiSoul", 90),
    "enemy": (ENEMY, "EnemySoldier", 100),
    "map_soldier": (MAP_SOLDIER, "MapSoldier", 110),
    "soldier_a": (SOLDIER_A, "SoldierA", 120),
    "soldier_b": (SOLDIER_B, "SoldierB", 130),
    "soldier_c": (SOLDIER_C, "SoldierC", 140),
}

# what a prop is attached to, its order offset, whether it starts switched on
PROP_PARENTS = {"cigar": ("Torso", 3, True), "rifle": ("Torso", 0, True), "rifle_held": ("Torso/ArmR/Fore", 5, False),
                "lamp": ("Torso/ArmR/Fore", 5, True), "map": ("Torso/ArmR/Fore", 5, True), "radio_pack": ("Torso", 0, True),
                "glow": ("Torso", -1, True)}
PROP_NAMES = {"cigar": "Cigar", "rifle": "Rifle", "rifle_held": "RifleHeld", "lamp": "SignalLamp", "map": "Map",
              "radio_pack": "RadioPack", "glow": "Glow"}


def build_of(c):
    return body(**c["body"]) if "body" in c else body(400)


# ---------------------------------------------------------------- cutting the parts out

class Part:
    """one picture of a rig: drawn in figure coordinates, cut to its box (x0, x1, hb, ht)"""

    def __init__(self, box, joint):
        self.x0, self.x1, self.hb, self.ht = box
        self.jx, self.jh = joint
        self.svg = Svg(round(self.x1 - self.x0, 1), round(self.ht - self.hb, 1))
        self.pen = Pen(self.svg, -self.x0, self.ht, 1.0)

    def pivot(self):
        return [round((self.jx - self.x0) / (self.x1 - self.x0), 4), round((self.jh - self.hb) / (self.ht - self.hb), 4)]


def head_pen(pen, b):
    nx, nh = neck_at(b)
    return pen.sub(nx, nh - 6 * b["head_k"], b["head_k"])


PART_BOX_PAD = 8


def part_boxes(b, c):
    H = b["H"]
    k = b["head_k"]
    nx, nh = neck_at(b)
    boxes = {}
    boxes["head"] = ((nx - 46 * k, nx + 56 * k, nh - 40 * k, nh + 118 * k), (nx, nh))
    low = b["hip"] - b["L"] * 0.6
    if c.get("kind") in ("coat", "gown", "dress", "greatcoat"):
        low = b["knee"] - 20
    boxes["torso"] = ((-b["tw"] * 1.5 - 6, b["tw"] * 1.5 + 12, low, nh + b["L"] * 0.25), (0, b["hip"]))
    for near in (True, False):
        s, e, w = shoulder_at(b, near), elbow_at(b, near), wrist_at(b, near)
        r = b["ar"][0] + PART_BOX_PAD
        boxes[("upper", near)] = ((s[0] - r - 4, s[0] + r + 4, e[1] - r, s[1] + r), s)
        hand = b["hand"] * 2.6
        boxes[("fore", near)] = ((e[0] - r - 4, e[0] + r + hand * 0.5, w[1] - hand - PART_BOX_PAD, e[1] + r), e)
        hp, kn = hip_at(b, near), knee_at(b, near)
        r = b["lr"][0] + PART_BOX_PAD
        boxes[("thigh", near)] = ((hp[0] - r, hp[0] + r, kn[1] - r, hp[1] + r), hp)
        boxes[("shin", near)] = ((kn[0] - r - 12 * b["foot"], kn[0] + 38 * b["foot"] + PART_BOX_PAD, -PART_BOX_PAD, kn[1] + r), kn)
    return boxes


def rig_parts(name, c):
    """draws every part of a human and returns the rig: [(path, sprite, joint, pivot, order offset, parent)]"""
    b = build_of(c)
    folder = "characters/%s/" % name
    boxes = part_boxes(b, c)
    parts = []

    def cut(key, fname, draw):
        box, joint = boxes[key]
        prt = Part(box, joint)
        draw(prt.pen)
        prt.svg.save(folder + fname + ".svg")
        return prt, joint

    def add(path, key, fname, draw, order, parent):
        prt, joint = cut(key, fname, draw)
        parts.append(dict(path=path, sprite="art/" + folder + fname + ".svg", joint=joint, pivot=prt.pivot(), order=order, parent=parent))

    add("Torso", "torso", "torso", lambda p: draw_torso(p, b, c), 3, None)
    for prop in c.get("props", []):
        parent, order, active = PROP_PARENTS[prop]
        if parent != "Torso":
            continue
        add_prop(parts, folder, b, c, prop)
    add("Torso/ArmL", ("upper", False), "arm_l", lambda p: draw_upper_arm(p, b, c, False), 0, "Torso")
    add("Torso/ArmL/Fore", ("fore", False), "forearm_l", lambda p: draw_forearm(p, b, c, False), 0, "Torso/ArmL")
    add("Torso/LegL", ("thigh", False), "leg_l", lambda p: draw_thigh(p, b, c, False), 1, "Torso")
    add("Torso/LegL/Shin", ("shin", False), "shin_l", lambda p: draw_shin(p, b, c, False), 1, "Torso/LegL")
    add("Torso/LegR", ("thigh", True), "leg_r", lambda p: draw_thigh(p, b, c, True), 2, "Torso")
    add("Torso/LegR/Shin", ("shin", True), "shin_r", lambda p: draw_shin(p, b, c, True), 2, "Torso/LegR")
    add("Torso/Head", "head", "head", lambda p: draw_head(head_pen(p, b), c), 4, "Torso")
    add("Torso/ArmR", ("upper", True), "arm_r", lambda p: draw_upper_arm(p, b, c, True), 5, "Torso")
    add("Torso/ArmR/Fore", ("fore", True), "forearm_r", lambda p: draw_forearm(p, b, c, True), 5, "Torso/ArmR")
    for prop in c.get("props", []):
        parent, order, active = PROP_PARENTS[prop]
        if parent == "Torso":
            continue
        add_prop(parts, folder, b, c, prop)
    return b, parts


def add_prop(parts, folder, b, c, prop):
    parent, order, active = PROP_PARENTS[prop]
    # props are drawn on a canvas the size of the figure and cut to what they cover
    probe = Part((-b["H"], b["H"], -b["H"] * 0.2, b["H"] * 1.8), (0, 0))
    anchor = PROPS[prop](probe.pen, b, c)
    x0, x1, hb, ht = prop_box(b, prop, anchor)
    prt = Part((x0, x1, hb, ht), anchor)
    PROPS[prop](prt.pen, b, c)
    fname = "prop_" + prop
    prt.svg.save(folder + fname + ".svg")
    parts.append(dict(path=parent + "/" + PROP_NAMES[prop], sprite="art/" + folder + fname + ".svg", joint=anchor, pivot=prt.pivot(),
                      order=order, parent=parent, active=active))


def prop_box(b, prop, anchor):
    x, h = anchor
    H = b["H"]
    if prop == "glow":
        return (-H * 0.45, H * 0.45, -H * 0.08, H * 1.18)
    if prop == "rifle":
        return (x - 70, x + 70, h - 130, h + 150)
    if prop == "rifle_held":
        return (x - 50, x + 90, h - 80, h + 45)
    if prop == "lamp":
        return (x - 22, x + 28, h - 42, h + 12)
    if prop == "map":
        return (x - 20, x + 56, h - 26, h + 42)
    if prop == "radio_pack":
        return (x - 60, x + 40, h - 70, h + 200)
    return (x - 30, x + 30, h - 30, h + 30)


def full_figure(name, c, b):
    """the whole figure in one picture, for far shots and crowds"""
    H = b["H"]
    s = Svg(round(H * 0.9, 1), round(H * 1.2, 1))
    p = Pen(s, H * 0.42, H * 1.12, 1.0)
    for prop in c.get("props", []):
        if PROP_PARENTS[prop][1] <= 0 and PROP_PARENTS[prop][2]:
            PROPS[prop](p, b, c)
    draw_upper_arm(p, b, c, False)
    draw_forearm(p, b, c, False)
    draw_thigh(p, b, c, False)
    draw_shin(p, b, c, False)
    draw_thigh(p, b, c, True)
    draw_shin(p, b, c, True)
    draw_torso(p, b, c)
    for prop in c.get("props", []):
        if PROP_PARENTS[prop][1] == 3:
            PROPS[prop](p, b, c)
    draw_head(head_pen(p, b), c)
    draw_upper_arm(p, b, c, True)
    draw_forearm(p, b, c, True)
    for prop in c.get("props", []):
        if PROP_PARENTS[prop][1] == 5 and PROP_PARENTS[prop][2]:
            PROPS[prop](p, b, c)
    s.save("characters/%s/full.svg" % name)


RIGS = {}
# The pictures drawn after the cast (items, chapters) number their gradients on from a shared
# counter. The cast hands it on as if it had used a fixed count, so redrawing the cast leaves every
# other picture unchanged (faces.build ends the cast's turn).
GRADIENTS_USED = 17
GID_START = [None]


def build():
    import cast_anim
    import cast_prefabs
    import common
    GID_START[0] = common._gid[0]
    for name, (c, prefab, base) in CAST.items():
        b, parts = rig_parts(name, c)
        full_figure(name, c, b)
        RIGS[name] = (prefab, base, b, parts, c)
    cast_anim.build_clips(RIGS)
    for name, (prefab, base, b, parts, c) in RIGS.items():
        color = [1, 1, 1, 0.85] if c.get("soul") else None
        cast_prefabs.prefab_from_parts(prefab, "human", b["H"] / 100.0, base, parts,
                                       "animations/characters/%s.controller.json" % name, color)
    import cast_front
    cast_front.build()
    return RIGS


if __name__ == "__main__":
    build()
