"""Poses, clips and controllers of the human cast.

A pose gives joint angles in degrees (anticlockwise positive, so a hanging limb swings forward with
a positive angle): torso (lean), head, arm_l/arm_r and fore_l/fore_r relative to their parent, and
leg_l/leg_r as the thigh's angle in the world (the clip subtracts the torso's lean, since the legs
hang from the torso), shin_l/shin_r relative to the thigh (negative bends the knee). The hip's height
is solved from the pose so that the lowest point of the body rests on the ground; "lift" raises it.
Every clip keys every joint, so no state leaves a limb where the last one put it.
"""
import json
import math
import os
import re

import chars

CONTENT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content")

JOINTS = ("torso", "head", "arm_l", "fore_l", "arm_r", "fore_r", "leg_l", "shin_l", "leg_r", "shin_r")
PATHS = {"head": "Torso/Head", "arm_l": "Torso/ArmL", "fore_l": "Torso/ArmL/Fore", "arm_r": "Torso/ArmR",
         "fore_r": "Torso/ArmR/Fore", "leg_l": "Torso/LegL", "shin_l": "Torso/LegL/Shin", "leg_r": "Torso/LegR",
         "shin_r": "Torso/LegR/Shin"}


def pose(**kw):
    p = {j: 0.0 for j in JOINTS}
    p.update(kw)
    return p


def rot(x, h, deg):
    a = math.radians(deg)
    return x * math.cos(a) - h * math.sin(a), x * math.sin(a) + h * math.cos(a)


def lowest(b, p):
    """the lowest point of the body in pose p with the hip joint at height 0"""
    t = p["torso"]
    pts = []

    def add(x, h, r=0.0):
        pts.append(h - r)
    # pelvis and back
    for u, v in ((-0.8, -0.22), (0.8, -0.22), (-0.95, 0.5), (-0.9, 0.9), (0.95, 0.7)):
        x, h = chars.tpts(b, [(u, v)])[0]
        x, h = rot(x, h - b["hip"], t)
        add(x, h)
    # head
    nx, nh = chars.neck_at(b)
    bx, bh = rot(nx, nh - b["hip"], t)
    for hx, hh in ((0, 94), (-30, 58), (34, 58), (20, 12)):
        x, h = rot(hx * b["head_k"], hh * b["head_k"], t + p["head"])
        add(bx + x, bh + h)
    for near, leg, shin in ((False, "leg_l", "shin_l"), (True, "leg_r", "shin_r")):
        hx, hh = chars.hip_at(b, near)
        kx, kh = chars.knee_at(b, near)
        jx, jh = rot(hx, 0, t)
        a = p[leg]
        dx, dh = rot(kx - hx, kh - hh, a)
        knee = (jx + dx, jh + dh)
        add(*knee, r=b["lr"][1])
        s = a + p[shin]
        ankle_h = b["ankle"] + 8 * b["foot"]
        for fx, fh in ((-1 * b["foot"], ankle_h - kh), (-13 * b["foot"], -kh), (29 * b["foot"], -kh)):
            ex, eh = rot(fx - 1 * b["foot"] + 0, fh, s)
            add(knee[0] + ex, knee[1] + eh)
    for near, arm, fore in ((False, "arm_l", "fore_l"), (True, "arm_r", "fore_r")):
        sx, sh = chars.shoulder_at(b, near)
        ex, eh = chars.elbow_at(b, near)
        wx, wh = chars.wrist_at(b, near)
        jx, jh = rot(sx, sh - b["hip"], t)
        a = t + p[arm]
        dx, dh = rot(ex - sx, eh - sh, a)
        el = (jx + dx, jh + dh)
        add(*el, r=b["ar"][1])
        fx, fh = rot(wx - ex, wh - eh - b["hand"], a + p[fore])
        add(el[0] + fx, el[1] + fh, r=b["hand"])
    return min(pts)


def track_values(b, p):
    """the clip values of one pose: Torso position.y in world units and the joints' local angles"""
    lift = p.get("lift", 0.0)
    hip_y = (-lowest(b, p) + lift) / 100.0
    out = {("Torso", "position.y"): round(hip_y, 4), ("Torso", "rotation"): round(p["torso"], 2)}
    for j in JOINTS[1:]:
        v = p[j]
        if j in ("leg_l", "leg_r"):
            v -= p["torso"]
        out[(PATHS[j], "rotation")] = round(v, 2)
    out[("Torso", "position.x")] = round(p.get("shift", 0.0) / 100.0 * b["H"] / 400, 4)
    out[("Torso", "scale.x")] = p.get("sx", 1.0)
    out[("Torso", "scale.y")] = 1.0
    return out


def clip(b, keys, length, loop, events=None):
    """keys: [(time, pose)]; every track keyed at every key time"""
    vals = [(t, track_values(b, p)) for t, p in keys]
    tracks = []
    for key in vals[0][1]:
        path, prop = key
        tracks.append({"path": path, "property": prop, "keys": [[round(t, 3), v[key]] for t, v in vals]})
    out = {"length": length, "loop": loop, "tracks": tracks}
    if events:
        out["events"] = events
    return out


def mix(a, b, t):
    out = {j: a[j] + (b[j] - a[j]) * t for j in JOINTS}
    for k in ("lift", "shift", "sx"):
        if k in a or k in b:
            d = 1.0 if k == "sx" else 0.0
            out[k] = a.get(k, d) + (b.get(k, d) - a.get(k, d)) * t
    return out


# ---------------------------------------------------------------- the pose library

STAND = pose(arm_l=3, arm_r=-2, fore_l=6, fore_r=8)


def idle():
    a = STAND
    b = pose(arm_l=-1, arm_r=2, fore_l=9, fore_r=11, head=2.5, torso=0.6, lift=-1.2)
    return [(0, a), (1.2, b), (2.4, a)], 2.4, True


def gait(period, swing, knee, lean, arm, fore, lift=0.0, arms=None):
    """a walking or running cycle: contact, passing, contact (other leg), passing"""
    keys = []
    for i, ph in enumerate((0.0, 0.25, 0.5, 0.75, 1.0)):
        s = math.cos(ph * 2 * math.pi)
        p = pose(torso=-lean, head=lean * 0.6, leg_r=swing * s, leg_l=-swing * s)
        # the leg swinging through bends its knee; the one on the ground stays nearly straight
        back = max(0.0, math.sin(ph * 2 * math.pi))
        p["shin_l"] = -knee * back - 4
        p["shin_r"] = -knee * max(0.0, -math.sin(ph * 2 * math.pi)) - 4
        if arms:
            p.update(arms)
        else:
            p["arm_r"] = -arm * s
            p["arm_l"] = arm * s
            p["fore_r"] = fore + max(0.0, -s) * fore
            p["fore_l"] = fore + max(0.0, s) * fore
        p["lift"] = lift * abs(math.sin(ph * 2 * math.pi))
        keys.append((round(ph * period, 3), p))
    return keys, period, True


def walk(arms=None):
    return gait(0.8, 24, 38, 2, 20, 12, lift=3, arms=arms)


def limp():
    """a slow, uneven walk on a hurt leg: the near leg stays stiff, the body dips onto the other"""
    keys, period, loop = gait(1.3, 15, 20, 7, 8, 14, lift=0)
    for i, (tm, p) in enumerate(keys):
        p["shin_r"] = -2
        p["lift"] = -6 if i in (1, 3) else 0
        p["head"] = 4 + (3 if i == 2 else 0)
        p["arm_l"] = 20
        p["fore_l"] = 40
    return keys, period, loop


def treat():
    """kneeling over someone on the ground, both hands at work in front"""
    a = dict(KNEEL, torso=-22, head=-14, arm_r=56, fore_r=30, arm_l=48, fore_l=36)
    b = dict(a, arm_r=50, fore_r=44, arm_l=54, fore_l=26, head=-16)
    return [(0, a), (0.6, b), (1.2, a)], 1.2, True


def run():
    return gait(0.5, 38, 80, 12, 45, 55, lift=10)


def talk():
    a = STAND
    b = pose(arm_l=3, arm_r=28, fore_r=48, fore_l=6, head=4)
    c = pose(arm_l=2, arm_r=14, fore_r=30, fore_l=8, head=-2)
    return [(0, a), (0.4, b), (0.8, c), (1.2, b), (1.6, a)], 1.6, True


def turn():
    a = dict(STAND)
    b = dict(STAND, sx=0.18, head=-6)
    return [(0, a), (0.1, b), (0.24, a)], 0.24, False


KNEEL = pose(torso=-3, head=2, leg_r=84, shin_r=-86, leg_l=-6, shin_l=-84, arm_r=24, fore_r=34, arm_l=10, fore_l=20)
CROUCH = pose(torso=-32, head=20, leg_r=84, shin_r=-134, leg_l=76, shin_l=-130, arm_r=46, fore_r=64, arm_l=36, fore_l=60)
SIT = pose(torso=8, head=-6, leg_r=124, shin_r=-100, leg_l=116, shin_l=-96, arm_r=58, fore_r=40, arm_l=50, fore_l=44)
SLUMP = pose(torso=24, head=-10, leg_r=84, shin_r=-34, leg_l=76, shin_l=-44, arm_r=-14, fore_r=20, arm_l=-24, fore_l=16)
LIE = pose(torso=90, head=-8, leg_r=88, shin_r=-6, leg_l=86, shin_l=-12, arm_r=-6, fore_r=14, arm_l=-16, fore_l=10)
CARRY = pose(arm_r=62, fore_r=34, arm_l=56, fore_l=38, head=-3)
POINT = pose(arm_r=96, fore_r=6, arm_l=2, fore_l=8, head=3, torso=1)
SALUTE = pose(arm_r=88, fore_r=114, arm_l=2, fore_l=6, head=2)
WAVE_A = pose(arm_r=112, fore_r=44, arm_l=3, fore_l=6, head=3)
WAVE_B = pose(arm_r=106, fore_r=84, arm_l=3, fore_l=6, head=1)
SIGNAL_A = pose(arm_r=122, fore_r=30, arm_l=4, fore_l=10, head=6, torso=2)
SIGNAL_B = pose(arm_r=112, fore_r=62, arm_l=4, fore_l=10, head=4, torso=1)
HOLD_RIFLE = pose(arm_r=30, fore_r=70, arm_l=40, fore_l=76, head=-2)
LOWER_RIFLE = pose(arm_r=4, fore_r=2, arm_l=4, fore_l=10, head=-6)
READ_MAP = pose(arm_r=40, fore_r=66, arm_l=36, fore_l=70, head=-10, torso=2)
RADIO = pose(arm_r=94, fore_r=118, arm_l=8, fore_l=20, head=-5)


def hold(p, breath=True, length=2.4):
    q = dict(p)
    if breath:
        q = mix(p, p, 0)
        q["head"] = p["head"] + 1.5
        q["lift"] = p.get("lift", 0) - 1.0
    return [(0, p), (length / 2, q), (length, p)], length, True


def densify(keys, step=0.1):
    """keys every `step` seconds between the given ones, each resting on the ground by itself, so a
    long move (a fall) never sinks a foot into the ground or floats between its keys"""
    out = []
    for (t0, p0), (t1, p1) in zip(keys, keys[1:]):
        n = max(1, round((t1 - t0) / step))
        for i in range(n):
            out.append((round(t0 + (t1 - t0) * i / n, 3), mix(p0, p1, i / n)))
    out.append(keys[-1])
    return out


BUCKLE = pose(torso=-6, head=-10, leg_r=46, shin_r=-88, leg_l=34, shin_l=-82, arm_r=16, fore_r=20, arm_l=10, fore_l=16)


def fall():
    # a gentle collapse: the knees go, he sits back onto the ground and comes to rest lying down
    return densify([(0, STAND), (0.4, BUCKLE), (0.9, SLUMP), (1.6, LIE)]), 1.6, False


def salute():
    return [(0, STAND), (0.25, SALUTE), (0.9, SALUTE), (1.2, STAND)], 1.2, False


def wave():
    return [(0, WAVE_A), (0.3, WAVE_B), (0.6, WAVE_A)], 0.6, True


def signal():
    return [(0, SIGNAL_A), (0.7, SIGNAL_B), (1.4, SIGNAL_A)], 1.4, True


# state name -> (clip builder, file stem)
HUMAN_STATES = [
    ("Idle", idle, "idle"), ("Walk", walk, "walk"), ("Talk", talk, "talk"), ("Turn", turn, "turn"), ("Run", run, "run"),
    ("Kneel", lambda: hold(KNEEL), "kneel"), ("Crouch", lambda: hold(CROUCH, length=1.2), "crouch"),
    ("Fall", fall, "fall"), ("Lie", lambda: hold(LIE, breath=False), "lie"), ("Sit", lambda: hold(SIT), "sit"),
    ("Carry", lambda: hold(CARRY), "carry"), ("CarryWalk", lambda: walk(arms=dict(arm_r=62, fore_r=34, arm_l=56, fore_l=38)), "carry_walk"),
    ("Point", lambda: hold(POINT), "point"), ("Salute", salute, "salute"), ("Wave", wave, "wave"),
    ("Limp", limp, "limp"), ("Treat", treat, "treat"),
]
EXTRA_STATES = {
    "signal": ("Signal", signal, "signal"),
    "rifle": ("HoldRifle", lambda: hold(HOLD_RIFLE), "hold_rifle"),
    "rifle_low": ("LowerRifle", lambda: hold(LOWER_RIFLE), "lower_rifle"),
    "map": ("ReadMap", lambda: hold(READ_MAP), "read_map"),
    "map_walk": ("MapWalk", lambda: walk(arms=dict(arm_r=40, fore_r=66, arm_l=36, fore_l=70)), "map_walk"),
    "radio": ("Radio", lambda: hold(RADIO), "radio"),
}
# bool parameter that holds each pose state (entered from Idle, left for Idle when false)
POSE_BOOLS = [("fall", "Fall"), ("lie", "Lie"), ("kneel", "Kneel"), ("crouch", "Crouch"), ("sit", "Sit"), ("carry", "Carry"),
              ("point", "Point"), ("wave", "Wave"), ("treat", "Treat")]
EXTRA_BOOLS = {"signal": ("signal", "Signal"), "rifle": ("rifle", "HoldRifle"), "rifle_low": ("lowerRifle", "LowerRifle"),
               "map": ("map", "ReadMap"), "radio": ("radio", "Radio")}


def rel(path):
    return "animations/characters/" + path


_NUMS = re.compile(r"\[\s*(-?[\d.e+-]+(?:,\s*-?[\d.e+-]+)*)\s*\]")


_ROWS = re.compile(r"\[\s*((?:\[[^\[\]{}]*\],?\s*)+)\]")


def dumps(obj):
    """JSON with arrays of numbers (keys, positions, pivots) and lists of them on one line"""
    text = _NUMS.sub(lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", json.dumps(obj, indent=1))
    return _ROWS.sub(lambda m: "[" + ", ".join(r.strip().rstrip(",") for r in re.findall(r"\[[^\[\]]*\],?", m.group(1))) + "]", text) + "\n"


def write_json(rel_path, obj):
    """writes a file under content/"""
    p = os.path.join(CONTENT, rel_path)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write(dumps(obj))


def T(frm, to, conds, exit_time=None, duration=0.2):
    return {"from": frm, "to": to, "conditions": [{"param": p, "value": v} for p, v in conds], "exitTime": exit_time,
            "duration": duration}


def human_controller(clip_dir, extras):
    """the states and transitions every human shares, plus the extra poses a figure has"""
    states = []
    for name, _, stem in HUMAN_STATES:
        st = {"name": name, "clip": rel("%s/%s.anim.json" % (clip_dir, stem))}
        states.append(st)
    for e in extras:
        name, _, stem = EXTRA_STATES[e]
        states.append({"name": name, "clip": rel("%s/%s.anim.json" % (clip_dir, stem))})
    bools = POSE_BOOLS + [EXTRA_BOOLS[e] for e in extras if e in EXTRA_BOOLS]
    params = [{"name": n, "type": "Bool"} for n in ("walk", "talk", "run", "limp")]
    params += [{"name": n, "type": "Bool"} for n, _ in bools]
    params += [{"name": "turn", "type": "Trigger"}, {"name": "salute", "type": "Trigger"}]
    tr = [T("Any", "Turn", [("turn", True)], duration=0)]
    tr.append(T("Turn", "Walk", [("walk", True)], 1.0, 0))
    tr.append(T("Turn", "Idle", [], 1.0, 0))
    # from standing: falls first, then poses, then moving, then talking
    for movable in ("Idle", "Walk", "Run", "Talk"):
        tr.append(T(movable, "Fall", [("fall", True)], duration=0.1))
    for b, st in bools:
        if st == "Fall":
            continue
        if st == "Carry":
            tr.append(T("Idle", "Carry", [("carry", True), ("walk", False)], duration=0.3))
            tr.append(T("Walk", "CarryWalk", [("carry", True)], duration=0.3))
            continue
        tr.append(T("Idle", st, [(b, True)], duration=0.35))
        tr.append(T("Talk", st, [(b, True)], duration=0.35))
        if st in ("ReadMap",):
            tr.append(T("Walk", st, [(b, True), ("walk", False)], duration=0.3))
    tr.append(T("Idle", "Limp", [("limp", True), ("walk", True)], duration=0.2))
    tr.append(T("Walk", "Limp", [("limp", True)], duration=0.2))
    tr.append(T("Limp", "Walk", [("limp", False)], duration=0.2))
    tr.append(T("Limp", "Idle", [("walk", False)], duration=0.25))
    tr.append(T("Limp", "Fall", [("fall", True)], duration=0.1))
    tr.append(T("Idle", "Run", [("run", True)], duration=0.1))
    tr.append(T("Walk", "Run", [("run", True)], duration=0.15))
    tr.append(T("Idle", "Walk", [("walk", True)], duration=0.1))
    tr.append(T("Walk", "Idle", [("walk", False)], duration=0.15))
    tr.append(T("Run", "Walk", [("run", False), ("walk", True)], duration=0.15))
    tr.append(T("Run", "Idle", [("run", False), ("walk", False)], duration=0.25))
    tr.append(T("Idle", "Talk", [("talk", True)], duration=0.2))
    tr.append(T("Talk", "Walk", [("walk", True)], duration=0.1))
    tr.append(T("Talk", "Idle", [("talk", False)], duration=0.2))
    tr.append(T("Idle", "Salute", [("salute", True)], duration=0.1))
    tr.append(T("Salute", "Idle", [], 1.0, 0.1))
    # poses
    tr.append(T("Fall", "Lie", [], 1.0, 0))
    tr.append(T("Lie", "Idle", [("fall", False), ("lie", False)], duration=0.6))
    tr.append(T("Carry", "CarryWalk", [("walk", True)], duration=0.15))
    tr.append(T("CarryWalk", "Carry", [("walk", False)], duration=0.15))
    tr.append(T("Carry", "Idle", [("carry", False)], duration=0.3))
    tr.append(T("CarryWalk", "Walk", [("carry", False)], duration=0.3))
    for b, st in bools:
        if st in ("Fall", "Lie", "Carry"):
            continue
        tr.append(T(st, "Fall", [("fall", True)], duration=0.1))
        tr.append(T(st, "Idle", [(b, False)], duration=0.35))
    if "map" in extras:
        tr.append(T("ReadMap", "MapWalk", [("walk", True)], duration=0.15))
        tr.append(T("MapWalk", "ReadMap", [("walk", False)], duration=0.15))
        tr.append(T("Idle", "MapWalk", [("map", True), ("walk", True)], duration=0.15))
        tr.append(T("MapWalk", "Walk", [("map", False)], duration=0.3))
    return {"parameters": params, "layers": [{"name": "Base", "defaultState": "Idle", "states": states, "transitions": tr}]}


# which clip set each figure plays (figures of one build share one), and its extra poses
CLIP_SETS = {
    "kyle": ("kyle", []), "kyle_uniform": ("kyle", []), "jikyle": ("kyle", ["rifle", "rifle_low"]),
    "lex": ("lex", ["rifle", "rifle_low"]), "anna": ("anna", []), "anna_hospital": ("anna", []), "anna_blue": ("anna", []),
    "doctor": ("doctor", []), "naomi": ("naomi", []), "delanna": ("delanna", ["radio"]), "naolami_side": ("naolami", []),
    "naolami_soul": ("naolami", []), "enemy": ("enemy", ["signal"]), "map_soldier": ("map_soldier", ["map", "map_walk"]),
    "soldier_a": ("soldier_a", ["rifle", "rifle_low"]), "soldier_b": ("soldier_b", ["rifle", "rifle_low"]),
    "soldier_c": ("soldier_c", ["rifle", "rifle_low"]),
}


def build_clips(rigs):
    done = set()
    for name, (clip_dir, extras) in CLIP_SETS.items():
        b = rigs[name][2]
        needed = [(stem, fn) for _, fn, stem in HUMAN_STATES] + [(EXTRA_STATES[e][2], EXTRA_STATES[e][1]) for e in extras]
        for stem, fn in needed:
            key = (clip_dir, stem)
            if key in done:
                continue
            done.add(key)
            keys, length, loop = fn()
            write_json(rel("%s/%s.anim.json" % (clip_dir, stem)), clip(b, keys, length, loop))
        write_json(rel("%s.controller.json" % name), human_controller(clip_dir, extras))
