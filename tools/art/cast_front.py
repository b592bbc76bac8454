"""Sergeant Naolami seen from the front, for the quiet talks of the reconciliation: the same man as
the side figure (colours, stubble, jerkin, scarf), cap off, tired soft eyes. A rig with the side
figures' part names (Torso at the hip; Head, ArmL/ArmR with Fore, LegL/LegR with Shin); here L is
the viewer's left. His cigar can be shown lit in his right hand (`Torso/ArmR/Fore/Cigar`, off)."""
from common import *
import cast_anim
import cast_prefabs
import chars
from pen import Pen, outline

LOOK = dict(chars.NAOLAMI, hat=None, hair_style="crop")
SOUL_LOOK = dict(chars.SOUL, hat=None, hair_style="crop")


def draw_head_front(p, c, layer=None):
    """the front head; origin at the neck joint like chars.draw_head"""
    skin, hair = c["skin"], c["hair"]
    skd = shade(skin, 0.86)
    if layer != "front":
        p.path("M-14 -8 L-13 22 L13 22 L14 -8 Z", skd)
    if layer == "back":
        return
    ol = outline(skin, 2.0)
    for sx in (-1, 1):
        p.ellipse(31 * sx, 46, 6.5, 9, skin, **ol)
        p.ellipse(30 * sx, 46, 3, 5, skd)
    p.path("M-31 52 C-32 78 -18 90 0 90 C18 90 32 78 31 52 C31 34 22 18 12 13 C6 10 -6 10 -12 13 C-22 18 -31 34 -31 52 Z", skin, **ol)
    p.path("M-30 44 C-30 32 -22 18 -10 13 C-16 22 -20 32 -20 44 Z", skd, opacity=0.5)
    # grey hair cropped close, a little thin on top
    p.path("M-31 56 C-34 80 -18 94 0 94 C18 94 34 80 31 56 C30 66 26 74 20 78 C10 80 -10 80 -20 78 C-26 74 -30 66 -31 56 Z",
           hair, **outline(hair, 1.8))
    p.stroke("M-12 88 Q0 92 12 88", shade(hair, 1.15), 2.2, stroke_opacity=0.7)
    if c.get("stubble"):
        p.path("M-26 34 C-20 18 -8 11 0 11 C8 11 20 18 26 34 C18 28 8 27 0 30 C-8 27 -18 28 -26 34 Z", c["stubble"], opacity=0.34)
    bl = c.get("blush", "#f29a8a")
    for sx in (-1, 1):
        p.ellipse(15 * sx, 36, 6, 3.5, bl, opacity=0.3)
    eye = c.get("eye", "#2b2b3a")
    for sx in (-1, 1):
        p.ellipse(11 * sx, 50, 3.8, 4.6, eye)
        p.circle(11 * sx + 1.2, 52, 1.3, "#ffffff")
        # tired, soft lids over the eyes
        p.stroke("M%s 55 Q%s 57.5 %s 55" % (fmt(5 * sx), fmt(11 * sx), fmt(17 * sx)), shade(skin, 0.66), 1.8)
        p.stroke("M%s 61 Q%s 63 %s 60" % (fmt(4 * sx), fmt(11 * sx), fmt(19 * sx)), c.get("brow", shade(hair, 0.8)), 3.4)
        p.stroke("M%s 44 Q%s 42 %s 44.5" % (fmt(6 * sx), fmt(11 * sx), fmt(16 * sx)), shade(skin, 0.72), 1.2)
    p.path("M-3 50 C-2 42 -5 38 -5 36 C-3 34 3 34 5 36 C5 38 2 42 3 50", skin, **ol)
    p.stroke("M-8 26 Q0 23.5 8 26", shade(skin, 0.55), 2.2)
    if c.get("wrinkles"):
        p.stroke("M-7 72 Q0 74 7 72", shade(skin, 0.74), 1.3)
        p.stroke("M-20 30 Q-22 26 -20 22", shade(skin, 0.74), 1.3)
        p.stroke("M20 30 Q22 26 20 22", shade(skin, 0.74), 1.3)


def front_body(b):
    """joints of the front figure (x is the viewer's left/right)"""
    sw = b["tw"] * 1.12
    return dict(sh=(sw - b["ar"][0] * 0.7, b["sh"] - 8), hip=(b["tw"] * 0.45, b["hip"]), sw=sw)


def draw_torso_front(p, b, c):
    f = front_body(b)
    sw, hw = f["sw"], b["tw"] * 0.8
    hip, neck, L = b["hip"], b["neck"], b["L"]
    tr = c["trousers"]
    p.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(-hw), fmt(hip + 0.2 * L), fmt(hw), fmt(hip + 0.2 * L), fmt(hw + 2), fmt(hip - 0.22 * L),
                                              fmt(-hw - 2), fmt(hip - 0.22 * L)), tr, **outline(tr))
    top = c["top"]
    body = "M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z"
    pts = (-hw - 2, hip - 0.3 * L, -sw * 0.96, hip + 0.4 * L, -sw, hip + 0.8 * L, -sw * 0.86, neck - 0.02 * L,
           sw * 0.86, neck - 0.02 * L, sw, hip + 0.8 * L, sw * 0.96, hip + 0.4 * L, hw + 2, hip - 0.3 * L,
           0, hip - 0.34 * L, -hw * 0.5, hip - 0.33 * L, -hw, hip - 0.32 * L, -hw - 2, hip - 0.3 * L)
    p.path(body % tuple(fmt(v) for v in pts), top, **outline(top))
    lea = c.get("jerkin", "#6e4e32")
    for sx in (-1, 1):
        q = [(sx * (hw + 3), hip - 0.28 * L), (sx * sw * 0.98, hip + 0.4 * L), (sx * sw, hip + 0.8 * L), (sx * sw * 0.86, neck - 0.02 * L),
             (sx * 10, neck - 0.02 * L), (sx * 14, hip + 0.6 * L), (sx * 12, hip + 0.1 * L), (sx * 12, hip - 0.3 * L)]
        p.path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % tuple(fmt(v) for xy in q for v in xy), lea, **outline(lea))
    belt = c.get("belt", "#5b4426")
    p.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(-hw - 3), fmt(hip + 0.16 * L), fmt(hw + 3), fmt(hip + 0.16 * L), fmt(hw + 3),
                                              fmt(hip + 0.27 * L), fmt(-hw - 3), fmt(hip + 0.27 * L)), belt, **outline(belt, 1.4))
    p.path("M-7 %s L7 %s L7 %s L-7 %s Z" % (fmt(hip + 0.15 * L), fmt(hip + 0.15 * L), fmt(hip + 0.28 * L), fmt(hip + 0.28 * L)), "#b59a55")
    scarf = c.get("scarf", "#a03a30")
    p.path("M-20 %s C-10 %s 10 %s 20 %s L16 %s C8 %s -8 %s -16 %s Z" % (
        fmt(neck + 2), fmt(neck - 6), fmt(neck - 6), fmt(neck + 2), fmt(neck - 10), fmt(neck - 16), fmt(neck - 16), fmt(neck - 10)),
        scarf, **outline(scarf, 1.4))
    p.path("M2 %s L10 %s L6 %s L0 %s Z" % (fmt(neck - 12), fmt(neck - 40), fmt(neck - 42), fmt(neck - 16)), shade(scarf, 0.88), **outline(scarf, 1.2))
    for v in (0.82, 0.62, 0.42):
        p.circle(0, hip + v * L, 2.6, "#b59a55")


def arm_pts(b, sx):
    f = front_body(b)
    s = (sx * f["sh"][0], f["sh"][1])
    e = (sx * (f["sh"][0] + 6), b["elbow"])
    w = (sx * (f["sh"][0] + 8), b["wrist"])
    return s, e, w


def leg_pts(b, sx):
    f = front_body(b)
    h = (sx * f["hip"][0], b["hip"])
    k = (sx * (f["hip"][0] + 2), b["knee"])
    return h, k


def draw_arm_front(p, b, c, sx, fore):
    sleeve, skin = c.get("sleeve", c["top"]), c["skin"]
    s, e, w = arm_pts(b, sx)
    r0, r1, r2, r3 = b["ar"]
    if not fore:
        p.capsule(s, r0, e, r1, sleeve, **outline(sleeve))
        return
    p.capsule(e, r2, w, r3, sleeve, **outline(sleeve))
    p.circle(e[0], e[1], r2 + 1.2, sleeve)
    cuff = c.get("cuff", shade(sleeve, 0.82))
    p.capsule((w[0], w[1] + 6), r3 * 1.08, (w[0], w[1] + 1), r3 * 1.08, cuff, **outline(sleeve, 1.6))
    p.ellipse(w[0], w[1] - b["hand"] * 0.9, b["hand"] * 0.9, b["hand"] * 1.1, skin, **outline(skin))


def draw_leg_front(p, b, c, sx, shin):
    tr, boot = c["trousers"], c.get("boots", "#3f2e22")
    h, k = leg_pts(b, sx)
    r0, r1, r2, r3 = b["lr"]
    if not shin:
        p.capsule(h, r0, k, r1, tr, **outline(tr))
        return
    a = (k[0], b["ankle"] + 6)
    p.capsule(k, r2, a, r3, tr, **outline(tr))
    p.circle(k[0], k[1], r2 + 1.2, tr)
    p.capsule((a[0], a[1] + 34), r3 * 1.25, (a[0], a[1]), r3 * 1.25, boot, **outline(boot))
    p.ellipse(a[0] + sx * 3, 8, r3 * 1.6, 8, boot, **outline(boot))


def prop_cigar_lit(p, b, c):
    s, e, w = arm_pts(b, 1)
    hx, hh = w[0] - 4, w[1] - b["hand"] * 0.9
    p.rot_ellipse(hx - 10, hh + 2, 14, 3.4, 8, "#7a4b2a", **outline("#7a4b2a", 1.2))
    p.circle(hx - 24, hh, 3.6, "#ff8a3a")
    p.circle(hx - 24, hh, 1.8, "#fff0a0")
    p.stroke("M%s %s Q%s %s %s %s" % (fmt(hx - 26), fmt(hh + 4), fmt(hx - 34), fmt(hh + 24), fmt(hx - 26), fmt(hh + 46)), "#e8e4dc", 3,
             stroke_opacity=0.55)
    return (hx, hh)


def build():
    build_front(LOOK, "naolami_front", "NaolamiFront", None)
    build_front(SOUL_LOOK, "naolami_soul_front", "NaolamiSoulFront", [1, 1, 1, 0.85])


def build_front(c, name, prefab, color):
    b = chars.build_of(c)
    folder = "characters/%s/" % name
    parts = []
    H = b["H"]
    nx, nh = 0, b["neck"]

    def add(path, fname, box, joint, draw, order, parent, active=True):
        prt = chars.Part(box, joint)
        draw(prt.pen)
        prt.svg.save(folder + fname + ".svg")
        parts.append(dict(path=path, sprite="art/" + folder + fname + ".svg", joint=joint, pivot=prt.pivot(), order=order, parent=parent,
                          active=active))
    f = front_body(b)
    tw = f["sw"] + 20
    add("Torso", "torso", (-tw, tw, b["hip"] - b["L"] * 0.5, nh + 30), (0, b["hip"]), lambda p: draw_torso_front(p, b, c), 3, None)
    for sx, nm, order in ((-1, "L", 0), (1, "R", 5)):
        s, e, w = arm_pts(b, sx)
        r = b["ar"][0] + 10
        add("Torso/Arm" + nm, "arm_" + nm.lower(), (min(s[0], e[0]) - r, max(s[0], e[0]) + r, e[1] - r, s[1] + r), s,
            lambda p, sx=sx: draw_arm_front(p, b, c, sx, False), order, "Torso")
        add("Torso/Arm%s/Fore" % nm, "forearm_" + nm.lower(), (min(e[0], w[0]) - r, max(e[0], w[0]) + r, w[1] - b["hand"] * 2.4 - 8, e[1] + r), e,
            lambda p, sx=sx: draw_arm_front(p, b, c, sx, True), order, "Torso/Arm" + nm)
    for sx, nm, order in ((-1, "L", 1), (1, "R", 2)):
        h, k = leg_pts(b, sx)
        r = b["lr"][0] + 10
        add("Torso/Leg" + nm, "leg_" + nm.lower(), (h[0] - r, h[0] + r, k[1] - r, h[1] + r), h,
            lambda p, sx=sx: draw_leg_front(p, b, c, sx, False), order, "Torso")
        add("Torso/Leg%s/Shin" % nm, "shin_" + nm.lower(), (k[0] - r - 8, k[0] + r + 8, -6, k[1] + r), k,
            lambda p, sx=sx: draw_leg_front(p, b, c, sx, True), order, "Torso/Leg" + nm)
    k = b["head_k"]
    add("Torso/Head", "head", (nx - 44 * k, nx + 44 * k, nh - 30 * k, nh + 100 * k), (nx, nh),
        lambda p: draw_head_front(p.sub(nx, nh - 14 * k, k), c), 4, "Torso")
    anchor = prop_cigar_lit(chars.Part((-H, H, -H, H), (0, 0)).pen, b, c)
    add("Torso/ArmR/Fore/Cigar", "prop_cigar_lit", (anchor[0] - 44, anchor[0] + 8, anchor[1] - 12, anchor[1] + 56), anchor,
        lambda p: prop_cigar_lit(p, b, c), 5, "Torso/ArmR/Fore", active=False)
    # the whole figure in one picture
    s = Svg(round(H * 0.7, 1), round(H * 1.1, 1))
    p = Pen(s, H * 0.35, H * 1.05, 1.0)
    for sx in (-1, 1):
        draw_leg_front(p, b, c, sx, False)
        draw_leg_front(p, b, c, sx, True)
    for sx in (-1, 1):
        draw_arm_front(p, b, c, sx, False)
        draw_arm_front(p, b, c, sx, True)
    draw_torso_front(p, b, c)
    draw_head_front(p.sub(nx, nh - 14 * k, k), c)
    s.save(folder + "full.svg")
    if c.get("soul"):
        anchor = chars.prop_glow(chars.Part((-H, H, -H, H * 2), (0, 0)).pen, b, c)
        add("Torso/Glow", "prop_glow", (-H * 0.45, H * 0.45, -H * 0.08, H * 1.18), anchor, lambda p: chars.prop_glow(p, b, c), -1, "Torso")
    write_clips(b)
    cast_prefabs.prefab_from_parts(prefab, "human", H / 100.0, 90, parts, "animations/characters/naolami_front.controller.json", color)


def fpose(**kw):
    p = cast_anim.pose(**kw)
    p["lift"] = kw.get("lift", 0.0)
    return p


def write_clips(b):
    """idle, walk (on the spot, for a few steps toward the camera), talk and turn"""
    d = "animations/characters/naolami_front/"

    def clip(keys, length, loop):
        vals = []
        for t, p in keys:
            v = {("Torso", "position.y"): round((b["hip"] + p["lift"]) / 100.0, 4), ("Torso", "rotation"): p["torso"],
                 ("Torso", "scale.x"): p.get("sx", 1.0), ("Torso", "scale.y"): 1.0}
            for j in cast_anim.JOINTS[1:]:
                v[(cast_anim.PATHS[j], "rotation")] = p[j]
            vals.append((t, v))
        tracks = [{"path": a, "property": pr, "keys": [[t, v[(a, pr)]] for t, v in vals]} for a, pr in vals[0][1]]
        return {"length": length, "loop": loop, "tracks": tracks}
    rest = fpose(arm_l=-3, arm_r=3)
    idle = [(0, rest), (1.4, fpose(arm_l=-2, arm_r=2, head=-2, lift=-1.2)), (2.8, rest)]
    walk = [(0, rest), (0.25, fpose(arm_l=-5, arm_r=6, torso=1.5, lift=4)), (0.5, rest), (0.75, fpose(arm_l=-6, arm_r=5, torso=-1.5, lift=4)),
            (1.0, rest)]
    talk = [(0, rest), (0.5, fpose(arm_l=-3, arm_r=4, fore_r=-34, head=3)), (1.0, fpose(arm_l=-3, arm_r=2, fore_r=-18, head=-2)),
            (1.6, rest)]
    turn = [(0, rest), (0.1, dict(rest, sx=0.3)), (0.24, rest)]
    states = []
    for name, keys, length, loop in (("Idle", idle, 2.8, True), ("Walk", walk, 1.0, True), ("Talk", talk, 1.6, True), ("Turn", turn, 0.24, False)):
        cast_anim.write_json(d + name.lower() + ".anim.json", clip(keys, length, loop))
        states.append({"name": name, "clip": d + name.lower() + ".anim.json"})
    T = cast_anim.T
    ctl = {"parameters": [{"name": "walk", "type": "Bool"}, {"name": "talk", "type": "Bool"}, {"name": "turn", "type": "Trigger"}],
           "layers": [{"name": "Base", "defaultState": "Idle", "states": states, "transitions": [
               T("Any", "Turn", [("turn", True)], duration=0), T("Turn", "Walk", [("walk", True)], 1.0, 0), T("Turn", "Idle", [], 1.0, 0),
               T("Idle", "Walk", [("walk", True)], duration=0.1), T("Walk", "Idle", [("walk", False)], duration=0.15),
               T("Idle", "Talk", [("talk", True)], duration=0.2), T("Talk", "Idle", [("talk", False)], duration=0.2),
               T("Talk", "Walk", [("walk", True)], duration=0.1)]}]}
    cast_anim.write_json("animations/characters/naolami_front.controller.json", ctl)
