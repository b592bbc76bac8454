"""Poses, clips and controllers of Max (puppy and grown). Angles in degrees, anticlockwise positive
(a leg swings forward with a positive angle); legs are given as their angle in the world, the
body's tilt is taken off them. The body's height is solved so the lowest paw or the belly rests on
the ground. Every clip keys every joint."""
import math

from cast_anim import rot, write_json, T

JOINTS = ("body", "head", "tail", "leg_bl", "leg_fl", "leg_br", "leg_fr")
PATHS = {"head": "Body/Head", "tail": "Body/Tail", "leg_bl": "Body/LegBL", "leg_fl": "Body/LegFL", "leg_br": "Body/LegBR",
         "leg_fr": "Body/LegFR"}
LEG_X = {"leg_bl": -15, "leg_fl": 13, "leg_br": -12, "leg_fr": 16}


def dpose(**kw):
    p = {j: 0.0 for j in JOINTS}
    p.update(kw)
    return p


def lowest(p, k):
    """lowest point (dog units) with the body's pivot at 0"""
    b = p["body"]
    pts = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        pts.append(rot(25 * math.cos(a) * 0.9, 13 * math.sin(a) * 0.9 - 0.0, b)[1])
    for leg, x in LEG_X.items():
        jx, jh = rot(x, -1, b)
        dx, dh = rot(1.5, -27, p[leg])
        pts.append(jh + dh)
    hx, hh = rot(18, 7, b)
    cx, ch = rot(14, -3, b + p["head"])
    pts.append(hh + ch)
    return min(pts) * k


def values(p, k, x=None):
    out = {("Body", "position.y"): round((-lowest(p, k) + p.get("lift", 0) * k) / 100.0, 4), ("Body", "rotation"): round(p["body"], 2)}
    for j in JOINTS[1:]:
        v = p[j] - (p["body"] if j.startswith("leg") else 0)
        out[(PATHS[j], "rotation")] = round(v, 2)
    if "shake_x" in p:
        out[("Body", "position.x")] = round(p["shake_x"] * k / 100.0, 4)
    if x is not None:
        out[("", "position.x")] = x
    return out


def dclip(keys, length, loop, k, events=None, xs=None):
    vals = [(t, values(p, k, None if xs is None else xs[i])) for i, (t, p) in enumerate(keys)]
    tracks = [{"path": path, "property": prop, "keys": [[round(t, 3), v[(path, prop)]] for t, v in vals]} for path, prop in vals[0][1]]
    out = {"length": length, "loop": loop, "tracks": tracks}
    if events:
        out["events"] = events
    return out


STAND = dpose()
SIT = dpose(body=26, head=-22, tail=-30, leg_bl=82, leg_br=78, leg_fl=-4, leg_fr=2)
LIE = dpose(body=0, head=-8, tail=-20, leg_bl=84, leg_br=80, leg_fl=86, leg_fr=82)


def wag(base, period=1.2, amp=20, n=2, head=None):
    keys = []
    for i in range(2 * n + 1):
        q = dict(base)
        q["tail"] = base["tail"] + (amp if i % 2 else -amp * 0.75)
        if head is not None:
            q["head"] = base["head"] + (head if i == n else 0)
        keys.append((round(period * i / (2 * n), 3), q))
    return keys, period


def walk_keys(period=0.36, swing=28, steps=1, t0=0.0):
    keys = []
    for i in range(4 * steps + 1):
        s = math.cos(i / 4 * 2 * math.pi)
        q = dpose(leg_fl=swing * s, leg_br=swing * s, leg_fr=-swing * s, leg_bl=-swing * s, tail=18 if i % 2 else -10, head=3 * s)
        q["lift"] = 1.5 * abs(math.sin(i / 4 * 2 * math.pi))
        keys.append((round(t0 + period * i / 4, 3), q))
    return keys


def bark():
    up = dpose(head=16, body=-3, tail=24, leg_fl=4, leg_fr=6)
    return [(0, STAND), (0.08, up), (0.2, STAND), (0.28, up), (0.45, STAND)], 0.45


def shake():
    keys = []
    n = 12
    for i in range(n + 1):
        s = (1 if i % 2 else -1) if 0 < i < n else 0
        q = dpose(body=5 * s, head=-12 * s, tail=30 * s, leg_fl=-3 * s, leg_br=3 * s)
        q["shake_x"] = 1.2 * s
        keys.append((round(1.2 * i / n, 3), q))
    for t, q in keys:
        q.setdefault("shake_x", 0.0)
    return keys, 1.2


def controller(clips, extra_states=()):
    states = [{"name": n, "clip": c, "loop": lp} for n, c, lp in clips]
    params = [{"name": n, "type": "Bool"} for n in ("walk", "sit", "lie")] + [{"name": n, "type": "Trigger"} for n in ("bark", "shake")]
    tr = [T("Idle", "Walk", [("walk", True)], duration=0.15), T("Walk", "Idle", [("walk", False)], duration=0.15),
          T("Idle", "Sit", [("sit", True)], duration=0.35), T("Sit", "Idle", [("sit", False)], duration=0.35),
          T("Idle", "Lie", [("lie", True)], duration=0.5), T("Lie", "Idle", [("lie", False)], duration=0.5),
          T("Sit", "Lie", [("lie", True)], duration=0.5), T("Walk", "Sit", [("sit", True), ("walk", False)], duration=0.35),
          T("Idle", "Bark", [("bark", True)], duration=0.05), T("Sit", "Bark", [("bark", True)], duration=0.05),
          T("Bark", "Idle", [], 1.0, 0.1),
          T("Idle", "Shake", [("shake", True)], duration=0.1), T("Shake", "Idle", [], 1.0, 0.15)]
    return {"parameters": params, "layers": [{"name": "Base", "defaultState": "Idle", "states": states, "transitions": tr}]}


def build_clips(name, adult, k):
    """writes the dog's clips and controller; returns the controller's content path"""
    pre = "max" if not adult else "max_adult"
    d = "animations/characters/"
    clips = []

    def put(state, stem, keys, length, loop, **kw):
        write_json(d + "%s_%s.anim.json" % (pre, stem), dclip(keys, length, loop, k, **kw))
        clips.append((state, d + "%s_%s.anim.json" % (pre, stem), loop))
    keys, length = wag(STAND, head=-4)
    put("Idle", "idle", keys, length, True)
    put("Walk", "walk", walk_keys(), 0.36, True)
    keys, length = wag(SIT, head=-4)
    put("Sit", "sit_down", keys, length, True)
    keys, length = wag(LIE, period=1.6, amp=12, n=1, head=4)
    put("Lie", "lie", keys, length, True)
    keys, length = bark()
    put("Bark", "bark", keys, length, False)
    keys, length = shake()
    put("Shake", "shake", keys, length, False)
    ctl = d + "%s.controller.json" % name
    write_json(ctl, controller(clips))
    if not adult:
        # the baby room's entrance: Max trots in from the door, hops and sits wagging by Kyle
        steps = walk_keys(steps=8)
        xs = [round(-11.0 + (10.0 - 0.05) * t / 2.8, 3) for t, _ in steps]
        hop = dpose(body=12)
        hop["lift"] = 10
        keys = steps + [(2.95, hop), (3.1, STAND), (3.4, SIT)]
        xs += [-1.15, -1.25, -0.4]
        write_json(d + "max_enter.anim.json", dclip(keys, 3.4, False, k, events=[{"time": 3.1, "op": "MasterEventCallBack", "args": [0]}], xs=xs))
        keys, length = wag(SIT, head=-4)
        write_json(d + "max_sit.anim.json", dclip(keys, length, True, k, xs=[-0.4] * len(keys)))
        write_json(d + "max_lie.controller.json", {"parameters": [], "layers": [{"name": "Base", "defaultState": "Max_Lie", "states": [
            {"name": "Max_Lie", "clip": d + "max_lie.anim.json", "loop": True}], "transitions": []}]})
    return ctl
