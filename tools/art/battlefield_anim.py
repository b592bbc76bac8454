"""The battlefield's animations (content/animations/chapters/battlefield): the chapter's controllers
for the cast's rigs (the brigade's soldiers, the map soldier, Jikyle, Lex, Delanna, the sergeant in
his hatch, Kyle on the march) and the set's own clips (tank treads, souls rising).

The figures' clips are built with the cast's pose library (cast_anim), so they key every joint as
the cast's own clips do; a state that switches a prop (the slung or held rifle, the map, the
cigar) keys it, and so does every state that can follow it. State and parameter names are the ones
the chapter's code drives.
"""
import math

import cast_anim as CA
import chars
from cast_anim import pose, mix, hold, gait, T, STAND, KNEEL, CROUCH, SIT, SLUMP, LIE, HOLD_RIFLE, READ_MAP, RADIO

DIR = "animations/chapters/battlefield/"

# ---------------------------------------------------------------- poses of the battle

# lying face down: the arms stretched forward along the ground (a hanging arm turned past the head)
PRONE = pose(torso=-88, head=30, leg_r=-84, shin_r=-8, leg_l=-88, shin_l=-14, arm_r=172, fore_r=10, arm_l=164,
             fore_l=14)
BRACE = dict(HOLD_RIFLE)
BRACE.update(torso=-8, head=6, leg_r=16, shin_r=-20, leg_l=-12, shin_l=-8, lift=-6)
KNEEL_RIFLE = dict(KNEEL)
KNEEL_RIFLE.update(arm_r=HOLD_RIFLE["arm_r"], fore_r=HOLD_RIFLE["fore_r"], arm_l=HOLD_RIFLE["arm_l"],
                   fore_l=HOLD_RIFLE["fore_l"], head=4, torso=-6)
PRONE_RIFLE = dict(PRONE)
PRONE_RIFLE.update(arm_r=156, fore_r=44, arm_l=148, fore_l=40, head=40)
GET_DOWN = dict(CROUCH)
GET_DOWN.update(arm_r=HOLD_RIFLE["arm_r"] + 20, fore_r=HOLD_RIFLE["fore_r"], arm_l=HOLD_RIFLE["arm_l"] + 20,
                fore_l=HOLD_RIFLE["fore_l"])
TREAT_A = dict(KNEEL)
TREAT_A.update(torso=-26, head=-14, arm_r=70, fore_r=30, arm_l=62, fore_l=34)
TREAT_B = dict(TREAT_A)
TREAT_B.update(arm_r=58, fore_r=44, arm_l=70, fore_l=24, head=-10)
CARRY_LOW = dict(arm_r=52, fore_r=28, arm_l=46, fore_l=30)
DRAG_ARMS = dict(arm_r=74, fore_r=20, arm_l=68, fore_l=22)
RIDE = pose(arm_r=34, fore_r=58, arm_l=30, fore_l=62, head=2)
RIDE_SLUMP_FRONT = pose(torso=-52, head=-22, arm_r=8, fore_r=10, arm_l=4, fore_l=14, leg_r=10, leg_l=6, lift=-40)
RIDE_SLUMP_BACK = pose(torso=64, head=-30, arm_r=-70, fore_r=10, arm_l=-60, fore_l=8, leg_r=-6, leg_l=-4, lift=-70)
# ducked into the hatch: the knees fold, so the feet stay where they stood inside the tank
HATCH_DOWN = dict(CROUCH)
HATCH_DOWN.update(torso=-34, head=-24, arm_r=110, fore_r=70, arm_l=104, fore_l=74)
HATCH_GUN_A = pose(torso=-8, head=4, arm_r=78, fore_r=12, arm_l=72, fore_l=16)
HATCH_GUN_B = pose(torso=-10, head=5, arm_r=76, fore_r=14, arm_l=70, fore_l=18, lift=-3)
RADIO_KNEEL = dict(KNEEL)
RADIO_KNEEL.update(arm_r=RADIO["arm_r"], fore_r=RADIO["fore_r"], head=-6, torso=-4)
CARRIED = dict(LIE)
CARRIED.update(lift=90, head=-20, arm_r=30, fore_r=20, arm_l=20, fore_l=16)


def march():
    # a slow, careful step for the brigade's crawling pace (0.5 units a second)
    return gait(2.0, 12, 20, 3, 8, 10, lift=1)


def march_arms(arms):
    return gait(2.0, 12, 20, 3, 8, 10, lift=1, arms=arms)


def crouched_run():
    keys, period, loop = gait(0.6, 30, 70, 24, 26, 40, lift=4,
                              arms=dict(arm_r=HOLD_RIFLE["arm_r"] + 10, fore_r=HOLD_RIFLE["fore_r"],
                                        arm_l=HOLD_RIFLE["arm_l"] + 10, fore_l=HOLD_RIFLE["fore_l"]))
    for _, p in keys:
        p["lift"] = p.get("lift", 0) - 30
    return keys, period, loop


def backwards(keys, period, loop):
    """a gait played the other way round: stepping backwards"""
    return [(round(period - t, 3), p) for t, p in reversed(keys)], period, loop


def carry_back():
    keys, period, loop = gait(1.0, 14, 26, -10, 0, 0, lift=2, arms=CARRY_LOW)
    return backwards(keys, period, loop)


def drag():
    keys, period, loop = gait(1.4, 12, 30, 28, 0, 0, lift=0, arms=DRAG_ARMS)
    for _, p in keys:
        p["lift"] = p.get("lift", 0) - 24
    return backwards(keys, period, loop)


def fall_to(end, length, via):
    # keys every 0.1 s, each on the ground by itself: between far-apart keys a foot would sink
    return CA.densify([(0, STAND)] + via + [(length, end)]), length, False


def collapse_front():
    mid = mix(STAND, KNEEL, 0.7)
    mid.update(torso=-22, head=10)
    low = dict(KNEEL)
    low.update(torso=-58, head=24, arm_r=90, arm_l=84)
    return fall_to(PRONE, 1.6, [(0.45, mid), (1.0, low)])


def collapse_front2():
    step = pose(torso=-10, head=6, leg_r=18, shin_r=-10, leg_l=-16, shin_l=-6)
    low = dict(KNEEL)
    low.update(torso=-40, head=16, arm_r=60, arm_l=56)
    return fall_to(PRONE, 2.0, [(0.5, step), (1.2, low)])


def collapse_back():
    return CA.fall()


def collapse_back2():
    back = pose(torso=14, head=-8, leg_r=-10, leg_l=12, shin_l=-10, arm_r=-14, arm_l=-18)
    return fall_to(LIE, 2.2, [(0.5, back), (1.3, SLUMP)])


def from_pose(a, b, length):
    return [(0, a), (length, b)], length, False


def settle(a, b, length=0.5):
    """into a held pose from wherever the figure stood"""
    return [(0, a), (length, b)], length, False


def fade_keys(paths, length, start, end):
    return [{"path": p, "property": "alpha", "keys": [[0, 1.0], [round(start, 3), 1.0], [round(end, 3), 0.0],
                                                      [round(length, 3), 0.0]]} for p in paths]


def active_key(path, on):
    return {"path": path, "property": "active", "keys": [[0, 1.0 if on else 0.0]]}


# ---------------------------------------------------------------- writing clips and controllers

SOLDIER_PROPS = ("Torso/Rifle", "Torso/ArmR/Fore/RifleHeld")


def rifle_slung(on_back=True):
    return [active_key("Torso/Rifle", on_back), active_key("Torso/ArmR/Fore/RifleHeld", not on_back)]


def write_clip(b, rel, built, extra_tracks=None, events=None):
    keys, length, loop = built
    c = CA.clip(b, keys, length, loop, events)
    if extra_tracks:
        c["tracks"].extend(extra_tracks)
    CA.write_json(DIR + rel, c)
    return DIR + rel


def controller(states, params, transitions, default="Idle"):
    ps = [{"name": n, "type": "Bool"} for n in params]
    return {"parameters": ps, "layers": [{"name": "Base", "defaultState": default,
                                          "states": [{"name": n, "clip": c} for n, c in states],
                                          "transitions": transitions}]}


def build_of(name):
    return chars.build_of(chars.CAST[name][0])


def soldier(name):
    """a rifleman of the brigade: marches, then falls or takes cover at the mine, and falls later
    under the mortar; also the riders in the tanks' hatches"""
    b = build_of(name)
    d = name + "/"
    props = rifle_slung(True)
    held = rifle_slung(False)
    st = [
        ("Idle", write_clip(b, d + "idle.anim.json", CA.idle(), props)),
        ("Walk", write_clip(b, d + "march.anim.json", march(), props)),
        ("Soldier_Collapse_Front", write_clip(b, d + "collapse_front.anim.json", collapse_front(), props)),
        ("Soldier_Collapse_Back", write_clip(b, d + "collapse_back.anim.json", collapse_back(), props)),
        ("Soldier_Collapse_Back2", write_clip(b, d + "collapse_back2.anim.json", collapse_back2(), props)),
        ("Soldier_Collapse_Front2", write_clip(b, d + "collapse_front2.anim.json", collapse_front2(), props)),
        ("Shooting_OnGround", write_clip(b, d + "take_prone.anim.json", settle(STAND, PRONE_RIFLE, 0.8), held)),
        ("Shooting_OnGround2", write_clip(b, d + "prone.anim.json", hold(PRONE_RIFLE), held)),
        ("Shooting_HalfStand", write_clip(b, d + "take_kneel.anim.json", settle(STAND, KNEEL_RIFLE, 0.5), held)),
        ("Shooting_HalfStand2", write_clip(b, d + "kneel_rifle.anim.json", hold(KNEEL_RIFLE), held)),
        ("Shooting_Stand", write_clip(b, d + "take_brace.anim.json", settle(STAND, BRACE, 0.4), held)),
        ("Shooting_Stand2", write_clip(b, d + "brace.anim.json", hold(BRACE), held)),
        ("Soldier_CollapseOnTank", write_clip(b, d + "ride_slump_front.anim.json", from_pose(RIDE, RIDE_SLUMP_FRONT, 1.2),
                                              props)),
        ("Soldier_CollapseOnTank2", write_clip(b, d + "ride_slump_back.anim.json", from_pose(RIDE, RIDE_SLUMP_BACK, 1.2),
                                               props)),
        ("Ride", write_clip(b, d + "ride.anim.json", hold(RIDE), props)),
    ]
    # the fallen from a firing position keep the rifle they held
    for state, fn, stem in (("Soldier_Collapse_Front_Held", collapse_front, "collapse_front_held"),
                            ("Soldier_Collapse_Back_Held", collapse_back, "collapse_back_held"),
                            ("Soldier_Collapse_Back2_Held", collapse_back2, "collapse_back2_held")):
        st.append((state, write_clip(b, d + stem + ".anim.json", fn(), held)))
    params = ["walk", "ride", "collapseFront", "collapseBack", "collapseBack2", "collapseFront2", "shootingOnGround",
              "shootingHalfStand", "shootingStand", "collapseOnTank", "collapseOnTank2"]
    tr = []
    for src in ("Idle", "Walk"):
        tr += [T(src, "Soldier_Collapse_Front", [("collapseFront", True)], duration=0.05),
               T(src, "Soldier_Collapse_Back", [("collapseBack", True)], duration=0.05),
               T(src, "Soldier_Collapse_Back2", [("collapseBack2", True)], duration=0.05),
               T(src, "Soldier_Collapse_Front2", [("collapseFront2", True)], duration=0.05),
               T(src, "Shooting_OnGround", [("shootingOnGround", True)], duration=0.1),
               T(src, "Shooting_HalfStand", [("shootingHalfStand", True)], duration=0.1),
               T(src, "Shooting_Stand", [("shootingStand", True)], duration=0.1)]
    tr += [T("Idle", "Ride", [("ride", True)], duration=0),
           T("Ride", "Soldier_CollapseOnTank", [("collapseOnTank", True)], duration=0.05),
           T("Ride", "Soldier_CollapseOnTank2", [("collapseOnTank2", True)], duration=0.05),
           T("Idle", "Walk", [("walk", True)], duration=0.2), T("Walk", "Idle", [("walk", False)], duration=0.3),
           T("Shooting_OnGround", "Shooting_OnGround2", [], 1.0, 0),
           T("Shooting_HalfStand", "Shooting_HalfStand2", [], 1.0, 0),
           T("Shooting_Stand", "Shooting_Stand2", [], 1.0, 0)]
    for src in ("Shooting_OnGround2", "Shooting_HalfStand2", "Shooting_Stand2"):
        tr += [T(src, "Soldier_Collapse_Front_Held", [("collapseFront", True)], duration=0.05),
               T(src, "Soldier_Collapse_Back_Held", [("collapseBack", True)], duration=0.05),
               T(src, "Soldier_Collapse_Back2_Held", [("collapseBack2", True)], duration=0.05)]
    CA.write_json(DIR + "bf_%s.controller.json" % name, controller(st, params, tr))
    # a rider stands in his tank's hatch from the start
    CA.write_json(DIR + "bf_rider_%s.controller.json" % name, controller(st, params, tr, "Ride"))


def map_soldier():
    b = build_of("map_soldier")
    d = "map_soldier/"
    map_on = [active_key("Torso/ArmR/Fore/Map", True)]
    map_off = [active_key("Torso/ArmR/Fore/Map", False)]
    st = [
        ("Idle", write_clip(b, d + "read_map.anim.json", hold(READ_MAP), map_on)),
        ("Walk", write_clip(b, d + "march_map.anim.json", march_arms(dict(arm_r=40, fore_r=66, arm_l=36, fore_l=70)), map_on)),
        ("Soldier_Collapse_Back", write_clip(b, d + "collapse_back.anim.json", collapse_back(), map_off)),
        ("Carried", write_clip(b, d + "carried.anim.json", settle(LIE, CARRIED, 0.6), map_off)),
        ("Laid", write_clip(b, d + "laid.anim.json", settle(CARRIED, LIE, 0.6), map_off)),
    ]
    tr = [T("Idle", "Walk", [("walk", True)], duration=0.2), T("Walk", "Idle", [("walk", False)], duration=0.3),
          T("Idle", "Soldier_Collapse_Back", [("collapseBack", True)], duration=0.05),
          T("Walk", "Soldier_Collapse_Back", [("collapseBack", True)], duration=0.05),
          T("Soldier_Collapse_Back", "Carried", [("carried", True)], duration=0.1),
          T("Laid", "Carried", [("carried", True)], duration=0.1),
          T("Carried", "Laid", [("carried", False)], duration=0.1)]
    CA.write_json(DIR + "bf_map_soldier.controller.json", controller(st, ["walk", "collapseBack", "carried"], tr))


def rig_sprite_paths(prefab):
    import json
    import os
    import re
    path = os.path.join(CA.CONTENT, "prefabs/characters/%s.json" % prefab)
    text = re.sub(r"^\s*//.*$", "", open(path).read(), flags=re.M)
    root = json.loads(text)["root"]
    out = []

    def walk(o, p):
        for c in o.get("children", []):
            q = (p + "/" if p else "") + c["name"]
            if any(k["type"] == "SpriteRenderer" for k in c.get("components", [])):
                out.append(q)
            walk(c, q)
    walk(root, "")
    return out


def rescuer(name, prefab):
    """Jikyle or Lex: the march, getting down at the mine, the crouched run to the rear, and as
    second figures the rescue: fading in at the ditch, going out crouched, treating, carrying back,
    and (Jikyle) the hit and being dragged away, or (Lex) dragging him, both fading out at the end."""
    b = build_of(name)
    d = name + "/"
    slung = rifle_slung(True)
    paths = rig_sprite_paths(prefab)
    appear = [{"path": p, "property": "alpha", "keys": [[0, 0.0], [0.5, 1.0]]} for p in paths]
    jikyle = name == "jikyle"
    down = "BFD_Jikyle_GetDown" if jikyle else "GetDown"
    treat = "Soldier_TreatingSoldier" if jikyle else "Treat"
    st = [
        ("Idle", write_clip(b, d + "idle.anim.json", CA.idle(), slung)),
        ("Walk", write_clip(b, d + "march.anim.json", march(), slung)),
        (down, write_clip(b, d + "get_down.anim.json", hold(GET_DOWN, length=1.6), slung)),
        ("WalkCrouched", write_clip(b, d + "crouched_run.anim.json", crouched_run(), slung)),
        ("Appear", write_clip(b, d + "appear.anim.json", settle(CROUCH, CROUCH, 0.5), slung + appear)),
        (treat, write_clip(b, d + "treat.anim.json", ([(0, TREAT_A), (0.6, TREAT_B), (1.2, TREAT_A)], 1.2, True), slung)),
        ("CarryBack", write_clip(b, d + "carry_back.anim.json", carry_back(), slung)),
        ("Rest", write_clip(b, d + "rest.anim.json", hold(CROUCH, length=1.2), slung)),
    ]
    run = "walkCarry" if jikyle else "walkAfterExplosion"
    out = "walkCarry" if jikyle else "walk"
    tr = [T("Idle", "Walk", [("walk", True)], duration=0.2),
          T("Walk", down, [("walk", False)], duration=0.3),
          T(down, "WalkCrouched", [(run, True)], duration=0.15),
          T("Appear", "WalkCrouched", [(out, True)], 1.0, 0.15),
          T("Appear", "Idle", [], 1.0, 0.1)]
    if jikyle:
        params = ["walk", "walkCarry", "carrySoldier", "collapseBack2"]
        # the bullet's strike sounds from the figure it hits (its first sound clip)
        struck = [{"time": 0, "op": "MasterPlayAudioClip", "args": [0]}]
        st += [("BFD_Jikyle_Hit", write_clip(b, d + "hit.anim.json", collapse_back2(), slung, events=struck)),
               ("Dragged", write_clip(b, d + "dragged.anim.json", (
                   [(0, LIE), (1.6, dict(LIE, head=-12)), (3.2, LIE), (4.8, dict(LIE, head=-12)), (6.4, LIE),
                    (8.0, dict(LIE, head=-12)), (9.9, LIE)], 9.9, False), slung + fade_keys(paths, 9.9, 8.4, 9.9)))]
        tr += [T("Idle", "WalkCrouched", [("walkCarry", True)], duration=0.15),
               T("WalkCrouched", treat, [("walkCarry", False)], duration=0.3),
               T(treat, "CarryBack", [("carrySoldier", True)], duration=0.3),
               T("CarryBack", "Rest", [("carrySoldier", False)], duration=0.3),
               T("Rest", "BFD_Jikyle_Hit", [("collapseBack2", True)], duration=0.05),
               T(treat, "BFD_Jikyle_Hit", [("collapseBack2", True)], duration=0.05),
               T("BFD_Jikyle_Hit", "Dragged", [], 1.0, 0)]
    else:
        params = ["walk", "walkAfterExplosion", "treat", "walkBack", "carryKyle"]
        st += [("Drag", write_clip(b, d + "drag.anim.json", drag(), slung)),
               ("DragAway", write_clip(b, d + "drag_away.anim.json", (stretch(drag(), 10.5), 10.5, False),
                                       slung + fade_keys(paths, 10.5, 9.0, 10.5)))]
        tr += [T("WalkCrouched", treat, [("treat", True)], duration=0.3),
               T(treat, "CarryBack", [("walkBack", True)], duration=0.3),
               T("CarryBack", "Rest", [("walkBack", False)], duration=0.3),
               T("Rest", "Drag", [("walkBack", True)], duration=0.3),
               T(treat, "Drag", [("walkBack", True), ("carryKyle", True)], duration=0.3),
               T("Drag", "DragAway", [("carryKyle", True)], duration=0.2)]
    CA.write_json(DIR + "bf_%s.controller.json" % name, controller(st, params, tr))
    # the second figures come in at the ditch, fading in
    CA.write_json(DIR + "bf_%s2.controller.json" % name, controller(st, params, tr, "Appear"))


def stretch(built, length):
    """repeats a looping gait's keys to fill `length` seconds"""
    keys, period, _ = built
    out = []
    t0 = 0.0
    while t0 < length:
        for t, p in keys:
            if t0 + t <= length and not (out and abs(out[-1][0] - (t0 + t)) < 1e-6):
                out.append((round(t0 + t, 3), p))
        t0 += period
    return out


def delanna():
    b = build_of("delanna")
    d = "delanna/"
    st = [("Idle", write_clip(b, d + "idle.anim.json", CA.idle())),
          ("Walk", write_clip(b, d + "march.anim.json", march())),
          ("Shooting_HalfStand", write_clip(b, d + "take_cover.anim.json", settle(STAND, RADIO_KNEEL, 0.5))),
          ("BFD_Shooting_HalfStandLoop_D&G", write_clip(b, d + "radio_cover.anim.json", hold(RADIO_KNEEL)))]
    tr = [T("Idle", "Walk", [("walk", True)], duration=0.2), T("Walk", "Idle", [("walk", False)], duration=0.3),
          T("Idle", "Shooting_HalfStand", [("shootingHalfStand", True)], duration=0.1),
          T("Walk", "Shooting_HalfStand", [("shootingHalfStand", True)], duration=0.1),
          T("Shooting_HalfStand", "BFD_Shooting_HalfStandLoop_D&G", [], 1.0, 0)]
    CA.write_json(DIR + "bf_delanna.controller.json", controller(st, ["walk", "shootingHalfStand"], tr))


def sergeant():
    """the sergeant standing in his hatch: his legs are inside the tank"""
    b = build_of("naolami_side")
    d = "naolami/"
    cigar_on = [active_key("Torso/Cigar", True)]
    cigar_off = [active_key("Torso/Cigar", False)]
    st = [("Idle", write_clip(b, d + "hatch.anim.json", hold(RIDE), cigar_on)),
          ("BFD_Gournami_GetDown", write_clip(b, d + "hatch_down.anim.json", settle(RIDE, HATCH_DOWN, 0.4), cigar_off)),
          ("BFD_Shooting_HalfStandLoop_D&G", write_clip(b, d + "hatch_gun.anim.json", (
              [(0, HATCH_GUN_A), (0.12, HATCH_GUN_B), (0.24, HATCH_GUN_A), (0.36, HATCH_GUN_B), (0.48, HATCH_GUN_A),
               (1.6, HATCH_GUN_A)], 1.6, True), cigar_off))]
    tr = [T("Idle", "BFD_Gournami_GetDown", [("getDown", True)], duration=0.05),
          T("BFD_Gournami_GetDown", "BFD_Shooting_HalfStandLoop_D&G", [("shootingHalfStand", True)], duration=0.4),
          T("Idle", "BFD_Shooting_HalfStandLoop_D&G", [("shootingHalfStand", True)], duration=0.4)]
    CA.write_json(DIR + "bf_naolami.controller.json", controller(st, ["getDown", "shootingHalfStand"], tr))


def kyle():
    """Kyle in 1918: the cast's controller, with the brigade's slow march while "march" is set"""
    b = build_of("kyle_uniform")
    c = CA.human_controller("kyle", [])
    layer = c["layers"][0]
    layer["states"].append({"name": "March", "clip": write_clip(b, "kyle/march.anim.json", march())})
    c["parameters"].append({"name": "march", "type": "Bool"})
    layer["transitions"] = [T("Idle", "March", [("march", True), ("walk", False)], duration=0.2),
                            T("March", "Walk", [("walk", True)], duration=0.1),
                            T("March", "Idle", [("march", False)], duration=0.3)] + layer["transitions"]
    CA.write_json(DIR + "bf_kyle.controller.json", c)


def set_pieces():
    frames = ["art/chapters/battlefield/tank_track_%d.svg" % i for i in range(3)]
    roll = {"length": 0.3, "loop": True, "tracks": [{"path": "", "property": "sprite",
                                                      "keys": [[0, frames[0]], [0.1, frames[1]], [0.2, frames[2]]]}]}
    still = {"length": 1, "loop": True, "tracks": [{"path": "", "property": "sprite", "keys": [[0, frames[0]]]}]}
    CA.write_json(DIR + "treads_roll.anim.json", roll)
    CA.write_json(DIR + "treads_still.anim.json", still)
    CA.write_json(DIR + "treads.controller.json", {
        "parameters": [{"name": "animate", "type": "Bool"}],
        "layers": [{"name": "Base", "defaultState": "Still",
                    "states": [{"name": "Still", "clip": DIR + "treads_still.anim.json"},
                               {"name": "Rolling", "clip": DIR + "treads_roll.anim.json"}],
                    "transitions": [T("Still", "Rolling", [("animate", True)], duration=0),
                                    T("Rolling", "Still", [("animate", False)], duration=0)]}]})
    # a faint, small light: several may rise at once over a fallen group, and they must not wash the
    # field out or read as figures
    rise = {"length": 5.0, "loop": False, "tracks": [
        {"path": "", "property": "position.y", "keys": [[0, 0.0], [5.0, 3.2]]},
        {"path": "", "property": "alpha", "keys": [[0, 0.0], [0.8, 0.5], [3.2, 0.35], [5.0, 0.0]]},
        {"path": "", "property": "scale.x", "keys": [[0, 0.5], [5.0, 0.3]]},
        {"path": "", "property": "scale.y", "keys": [[0, 0.55], [5.0, 0.45]]}]}
    CA.write_json(DIR + "soul_rise.anim.json", rise)
    CA.write_json(DIR + "soul.controller.json", {
        "parameters": [], "layers": [{"name": "Base", "defaultState": "Rise", "states": [
            {"name": "Rise", "clip": DIR + "soul_rise.anim.json"}], "transitions": []}]})
    shimmer = {"length": 1.6, "loop": True, "tracks": [
        {"path": "", "property": "alpha", "keys": [[0, 0.35], [0.8, 0.9], [1.6, 0.35]]}]}
    CA.write_json(DIR + "mark_pulse.anim.json", shimmer)
    CA.write_json(DIR + "mark_pulse.controller.json", {
        "parameters": [], "layers": [{"name": "Base", "defaultState": "Pulse", "states": [
            {"name": "Pulse", "clip": DIR + "mark_pulse.anim.json"}], "transitions": []}]})


def build():
    for name in ("soldier_a", "soldier_b", "soldier_c"):
        soldier(name)
    map_soldier()
    rescuer("jikyle", "Jikyle")
    rescuer("lex", "Lex")
    delanna()
    sergeant()
    kyle()
    set_pieces()


if __name__ == "__main__":
    build()
