from common import *

GH = 60.0  # dog coordinate frame: Y = GH - h


def Y(h):
    return GH - h


class DPart:
    def __init__(self, box, joint, k):
        (self.x0, self.x1, self.hb, self.ht), (self.jx, self.jh) = box, joint
        self.s = Svg(round((self.x1 - self.x0) * k, 1), round((self.ht - self.hb) * k, 1))
        self.s.g("scale(%s) translate(%s %s)" % (fmt(k), fmt(-self.x0), fmt(self.ht - GH)))

    def pivot(self):
        return [round((self.jx - self.x0) / (self.x1 - self.x0), 4), round((self.jh - self.hb) / (self.ht - self.hb), 4)]


_K = [1.0]  # the scale the dog is being drawn at, so its outline keeps one width on screen


def ol(col, w=2.2):
    return dict(stroke=shade(col, 0.62), stroke_width=round(w / _K[0], 3), stroke_linejoin="round")


def dog_colors(adult):
    return dict(fur="#d9bb8c", dark="#b8955f", ear="#9c7447", cream="#f4e8d2" if not adult else "#e4e1dc", nose="#3a2a25",
                collar="#d9534f" if not adult else "#3f7fbf", tag="#ffd34d")


def draw_body(s, c, adult):
    s.ellipse(0, Y(28), 25, 13 if not adult else 12, c["fur"], **ol(c["fur"]))
    s.ellipse(-3, Y(23), 20, 7, c["dark"], opacity=0.5)
    s.ellipse(16, Y(27), 10, 10, c["cream"])  # chest
    if adult:
        s.ellipse(-8, Y(33), 8, 5, c["dark"], opacity=0.6)


def draw_head(s, c, adult):
    hx, hh = 27, 43
    # neck blob (overlaps body)
    s.ellipse(19, Y(35), 9, 10, c["fur"], **ol(c["fur"]))
    # collar
    s.path("M12 %s Q19 %s 26 %s L25 %s Q19 %s 13 %s Z" % (fmt(Y(38)), fmt(Y(35)), fmt(Y(39)), fmt(Y(34.5)), fmt(Y(30.5)), fmt(Y(33.5))), c["collar"])
    s.circle(20, Y(31), 2.6, c["tag"])
    # skull
    s.ellipse(hx, Y(hh), 12 if not adult else 11, 11 if not adult else 10, c["fur"], **ol(c["fur"]))
    # muzzle
    snout = 12 if not adult else 15
    s.ellipse(hx + snout * 0.6, Y(hh - 4), snout * 0.62, 6, c["cream"], **ol(c["cream"], 1.6))
    s.ellipse(hx + snout * 1.12, Y(hh - 2.2), 3, 2.4, c["nose"])
    s.path("M%s %s Q%s %s %s %s" % (fmt(hx + snout * 0.7), fmt(Y(hh - 7.5)), fmt(hx + snout * 0.95), fmt(Y(hh - 9)), fmt(hx + snout * 1.1), fmt(Y(hh - 6.5))),
           "none", stroke=shade(c["cream"], 0.6), stroke_width=1.2, stroke_linecap="round")
    # eye
    s.circle(hx + 4, Y(hh + 2), 2.3, "#2b2020")
    s.circle(hx + 4.8, Y(hh + 2.8), 0.8, "#ffffff")
    # floppy ear
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(hx - 6), fmt(Y(hh + 9)), fmt(hx - 14), fmt(Y(hh + 2)), fmt(hx - 9), fmt(Y(hh - 10)),
        fmt(hx - 2), fmt(Y(hh - 6)), fmt(hx - 6), fmt(Y(hh + 9))), c["ear"], **ol(c["ear"]))
    # scruffy terrier tufts: beard under the muzzle, tuft on the crown
    for i, dx in enumerate((0.45, 0.7, 0.95)):
        s.ellipse(hx + snout * dx, Y(hh - 8.5 - (i % 2)), 2.6, 3.2, c["cream"])
    s.path("M%s %s q1 -6 3 -3 q1 -5 3 -1 q2 -4 3 1 Z" % (fmt(hx - 5), fmt(Y(hh + 9))), c["fur"])
    # brow tuft
    s.path("M%s %s Q%s %s %s %s" % (fmt(hx + 1), fmt(Y(hh + 6)), fmt(hx + 4), fmt(Y(hh + 7.5)), fmt(hx + 7), fmt(Y(hh + 6))),
           "none", stroke=c["dark"], stroke_width=1.5, stroke_linecap="round")


def draw_leg(s, c, back, front_leg):
    fur = c["fur"] if not back else shade(c["fur"], 0.85)
    s.path("M-5 %s Q-5.5 %s -4 %s L-4 %s H4 L4.5 %s Q5.5 %s 5 %s Z" % (fmt(Y(30)), fmt(Y(18)), fmt(Y(12)), fmt(Y(3)), fmt(Y(12)), fmt(Y(20)), fmt(Y(30))), fur, **ol(fur))
    s.circle(0, Y(27), 5.5, fur)
    paw = c["cream"] if front_leg else fur
    if back:
        paw = shade(paw, 0.88)
    s.ellipse(1.5, Y(2.6), 5.5, 3, paw, **ol(paw, 1.6))


def draw_tail(s, c):
    s.path("M-20 %s Q-30 %s -34 %s Q-35 %s -32 %s Q-28 %s -19 %s Z" % (
        fmt(Y(31)), fmt(Y(36)), fmt(Y(48)), fmt(Y(52)), fmt(Y(50)), fmt(Y(40)), fmt(Y(37))), c["fur"], **ol(c["fur"]))
    s.path("M-33 %s Q-35 %s -32 %s Q-31 %s -33 %s Z" % (fmt(Y(46)), fmt(Y(52)), fmt(Y(50)), fmt(Y(48)), fmt(Y(46))), c["cream"])


PUPPY_K = 2.24  # 1.3 units tall
ADULT_K = 3.45  # 2.0 units tall


def head_group(s, adult):
    """the puppy's head is drawn a fifth larger than the grown dog's (big puppy head)"""
    if not adult:
        s.g("translate(18 %s) scale(1.2) translate(-18 %s)" % (fmt(Y(35)), fmt(-Y(35))))


def draw_portrait(s, adult):
    """the rig's own head and neck, larger, in the portrait's circle"""
    import faces
    c = dog_colors(adult)
    k = 3.6 if adult else 3.3
    _K[0] = k
    s.path(faces.bust_path(150, 150, 162), c["fur"], stroke=shade(c["fur"], 0.62), stroke_width=2.4)
    s.path("M72 %s Q84 160 110 156 Q134 160 134 %s Z" % (fmt(faces.arc_y(72) - 1), fmt(faces.arc_y(134) - 1)), c["cream"])
    s.g("translate(96 112) scale(%s) translate(-27 %s)" % (fmt(k), fmt(-Y(40))))
    head_group(s, adult)
    draw_head(s, c, adult)
    if not adult:
        s.end()
        s.path("M33 %s q2 6 5 0 Z" % fmt(Y(35.5)), "#f27a8a")
    s.end()


BOXES = {
    "body": ((-28, 30, 12, 44), (0, 28)),
    "head": ((2, 52, 22, 62), (18, 35)),
    "leg": ((-7, 8, -1, 34), (0, 27)),
    "tail": ((-37, -16, 28, 55), (-21, 34)),
}
# where each part's joint sits on the body (dog frame) and its order offset
PLACES = [("Body", "body", (0, 28), 3, None), ("Tail", "tail", (-21, 34), 0, "Body"), ("LegBL", "leg_bl", (-15, 27), 1, "Body"),
          ("LegFL", "leg_fl", (13, 27), 1, "Body"), ("LegBR", "leg_br", (-12, 27), 4, "Body"), ("LegFR", "leg_fr", (16, 27), 4, "Body"),
          ("Head", "head", (18, 35), 5, "Body")]


def build_dog(name, adult, k):
    _K[0] = k
    c = dog_colors(adult)
    folder = "characters/%s/" % name
    parts = {}
    for pn, kind in (("body", "body"), ("head", "head"), ("tail", "tail"), ("leg_bl", "leg"), ("leg_br", "leg"), ("leg_fl", "leg"), ("leg_fr", "leg")):
        p = DPart(*BOXES[kind], k)
        if kind == "body":
            draw_body(p.s, c, adult)
        elif kind == "head":
            head_group(p.s, adult)
            draw_head(p.s, c, adult)
            if not adult:
                p.s.end()
        elif kind == "tail":
            draw_tail(p.s, c)
        else:
            draw_leg(p.s, c, back=pn.endswith("l"), front_leg=pn.startswith("leg_f"))
        p.s.end()
        p.s.save(folder + pn + ".svg")
        parts[pn] = p
    u = 0.01 * k
    rig = []
    for nm, pn, joint, order, parent in PLACES:
        path = nm if parent is None else "Body/" + nm
        rig.append(dict(path=path, sprite="art/" + folder + pn + ".svg", joint=(joint[0] * k, joint[1] * k),
                        pivot=parts[pn].pivot(), order=order, parent=parent))
    # flat full figure
    full = Svg(round(90 * k, 1), round(62 * k, 1))
    full.g("scale(%s) translate(38 0)" % fmt(k))
    draw_tail(full, c)
    for x, back, fl in ((-15, True, False), (13, True, True)):
        full.g("translate(%d %s)" % (x, fmt(1))); draw_leg(full, c, back, fl); full.end()
    draw_body(full, c, adult)
    for x, fl in ((-12, False), (16, True)):
        full.g("translate(%d %s)" % (x, fmt(1))); draw_leg(full, c, False, fl); full.end()
    head_group(full, adult)
    draw_head(full, c, adult)
    if not adult:
        full.end()
    full.end()
    full.save(folder + "full.svg")
    return rig


BABY_K = 1.6  # a baby of a few months, to the scale of the grown-ups


def build_baby():
    import cast_prefabs
    folder = "characters/baby/"
    k = BABY_K
    skin, hair = "#f7d2b6", "#8a5a34"
    blanket = "#a8dcc8"

    def head(s, cx, cy, r):
        s.circle(cx, cy, r, skin)
        s.ellipse(cx - r * 0.1, cy - r * 0.75, r * 0.5, r * 0.25, hair)
        s.path("M%s %s q%s %s %s %s" % (fmt(cx + r * 0.1), fmt(cy - r * 0.95), fmt(r * 0.2), fmt(-r * 0.3), fmt(r * 0.05), fmt(-r * 0.4)), "none", stroke=hair, stroke_width=r * 0.12, stroke_linecap="round")
        s.ellipse(cx + r * 0.55, cy + r * 0.25, r * 0.2, r * 0.13, "#f29a8a", opacity=0.5)
        s.ellipse(cx - r * 0.55, cy + r * 0.25, r * 0.2, r * 0.13, "#f29a8a", opacity=0.5)

    # sleeping, lying (faces right), 70x36 -> 0.7 x 0.36 units
    s = Svg(70 * k, 36 * k)
    s.g("scale(%s)" % fmt(k))
    s.path("M6 26 Q4 10 22 9 H46 Q54 10 54 22 Q54 32 44 33 H14 Q6 33 6 26 Z", blanket)
    s.path("M10 22 Q30 16 52 22", "none", stroke=shade(blanket, 0.85), stroke_width=2.5)
    s.ellipse(36, 30, 18, 3, shade(blanket, 0.85), opacity=0.6)
    head(s, 56, 20, 12)
    s.path("M58 21 Q61 23 64 21 M50 21 Q52 23 54 21", "none", stroke="#7a5a4a", stroke_width=1.2, stroke_linecap="round")
    s.end()
    s.save(folder + "baby_sleeping.svg")
    # sitting baby rig: body + head
    s = Svg(44 * k, 40 * k)
    s.g("scale(%s)" % fmt(k))
    s.path("M6 38 Q2 18 16 10 H28 Q42 18 38 38 Z", blanket)
    s.ellipse(12, 36, 7, 4, skin)
    s.ellipse(32, 36, 7, 4, skin)
    s.circle(8, 24, 4.5, skin)
    s.circle(36, 24, 4.5, skin)
    s.end()
    s.save(folder + "body.svg")
    s = Svg(36 * k, 36 * k)
    s.g("scale(%s)" % fmt(k))
    head(s, 18, 18, 15)
    for ex in (12, 24):
        s.ellipse(ex, 18, 1.8, 2.3, "#2b2b3a")
    s.path("M15 25 Q18 27.5 21 25", "none", stroke="#b86a5a", stroke_width=1.4, stroke_linecap="round")
    s.end()
    s.save(folder + "head.svg")
    parts = [dict(path="Body", sprite="art/" + folder + "body.svg", joint=(0, 0), pivot=[0.5, 0.0], order=1, parent=None),
             dict(path="Body/Head", sprite="art/" + folder + "head.svg", joint=(0, 36 * k), pivot=[0.5, 0.1], order=2, parent="Body")]
    cast_prefabs.prefab_from_parts("Baby", "baby", 0.7 * k, 40, parts, "animations/characters/baby.controller.json")
    from cast_anim import write_json
    write_json("animations/characters/baby_idle.anim.json", {"length": 2.0, "loop": True, "tracks": [
        {"path": "Body/Head", "property": "rotation", "keys": [[0, 0], [1.0, 4], [2.0, 0]]}]})
    write_json("animations/characters/baby.controller.json", {"parameters": [], "layers": [{"name": "Base", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": "animations/characters/baby_idle.anim.json", "loop": True}], "transitions": []}]})


def build():
    import cast_prefabs
    import dog_anim
    for name, prefab, adult, k, base in (("max_puppy", "MaxPuppy", False, PUPPY_K, 30), ("max_adult", "MaxAdult", True, ADULT_K, 30)):
        rig = build_dog(name, adult, k)
        ctl = dog_anim.build_clips(name, adult, k)
        cast_prefabs.prefab_from_parts(prefab, "dog", 0.58 * k, base, rig, ctl)
    build_baby()


if __name__ == "__main__":
    build()
