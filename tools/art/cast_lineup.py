"""Writes the cast line-up test scene (tests/data/cast_lineup/scenes/lineup.json): every figure of the
cast standing on one ground line at its final size with its dialogue portrait above it, and rows of
the poses its controller offers, so that one screenshot script shows the whole cast at 1920x1080.
The camera steps from page to page on its own clip."""
import json
import os

from cast_anim import CONTENT, dumps

ROOT = os.path.join(os.path.dirname(CONTENT), "tests", "data", "cast_lineup")
GROUND = -2.6
PAGE_W = 17.8

# pages of figures: (prefab, portrait or None, controller override or None)
PAGES = [
    [("Kyle", "kyle"), ("Anna", "ana"), ("AnnaHospital", "ana_hospital"), ("AnnaBlue", "ana_blue"), ("Doctor", "doc")],
    [("Naomi", "naomi"), ("MaxPuppy", "max_puppy"), ("MaxAdult", "max_adult"), ("Baby", None), ("KyleUniform", "kyle_uniform")],
    [("Jikyle", "jikyle"), ("Lex", "lex"), ("Delanna", "delanna"), ("NaolamiSide", "naolami_side"), ("NaolamiFront", "naolami_front")],
    [("NaolamiSoul", "soul"), ("NaolamiSoulFront", None), ("EnemySoldier", "enemy"), ("MapSoldier", None), ("SoldierA", None), ("SoldierB", None), ("SoldierC", None)],
]
# pages of poses: (prefab, [state, ...]) shown by small controllers that start in that state
POSE_PAGES = [
    ("Kyle", ["Walk", "Run", "Kneel", "Crouch", "Sit", "Carry"]),
    ("KyleUniform", ["Point", "Salute", "Wave", "Fall", "Lie", "Talk"]),
    ("Jikyle", ["HoldRifle", "LowerRifle", "Limp", "Treat", "CarryWalk", "Sit"]),
    ("MaxAdult", ["Idle", "Walk", "Sit", "Lie", "Bark", "Shake"]),
]
EXTRA_POSES = [("EnemySoldier", "Signal"), ("MapSoldier", "ReadMap"), ("Delanna", "Radio"), ("Lex", "HoldRifle"),
               ("NaolamiFront", "Talk"), ("MaxPuppy", "Sit")]


def pose_controller(prefab_controller, state):
    """a controller with one state, looping that state's clip"""
    with open(os.path.join(CONTENT, prefab_controller)) as f:
        j = json.load(f)
    st = next((s for s in j["layers"][0]["states"] if s["name"] == state), None)
    if st is None:
        return None
    return {"parameters": [], "layers": [{"name": "Base", "defaultState": state,
                                          "states": [{"name": state, "clip": st["clip"], "loop": True}], "transitions": []}]}


def controller_of(prefab):
    with open(os.path.join(CONTENT, "prefabs/characters/%s.json" % prefab)) as f:
        text = "".join(l for l in f if not l.startswith("//"))
    return json.loads(text)["root"]["components"][0]["controller"]


def exists(prefab):
    return os.path.exists(os.path.join(CONTENT, "prefabs/characters/%s.json" % prefab))


def build():
    objs = []
    page_x = []
    x0 = 0.0
    for page in PAGES:
        n = len(page)
        step = PAGE_W / n
        for i, (prefab, face) in enumerate(page):
            if not exists(prefab):
                continue
            x = x0 - PAGE_W / 2 + step * (i + 0.5)
            objs.append({"prefab": "characters/" + prefab, "name": prefab, "position": [round(x, 3), GROUND, 0]})
            if face:
                objs.append({"name": prefab + "Face", "position": [round(x, 3), 3.05, 0], "scale": [0.8, 0.8],
                             "components": [{"type": "SpriteRenderer", "sprite": "art/faces/%s.svg" % face, "order": 1}]})
        page_x.append(x0)
        x0 += PAGE_W + 2
    os.makedirs(os.path.join(ROOT, "poses"), exist_ok=True)
    rows = POSE_PAGES + [(None, EXTRA_POSES)]
    for prefab, states in rows:
        step = PAGE_W / len(states)
        for i, st in enumerate(states):
            pf, state = (prefab, st) if prefab else st
            if not exists(pf):
                continue
            ctl = "poses/%s_%s.controller.json" % (pf.lower(), state.lower())
            single = pose_controller(controller_of(pf), state)
            if single is None:
                continue
            with open(os.path.join(ROOT, ctl), "w") as f:
                f.write(dumps(single))
            x = x0 - PAGE_W / 2 + step * (i + 0.5)
            o = {"prefab": "characters/" + pf, "name": "%s%s" % (pf, state), "position": [round(x, 3), GROUND, 0],
                 "components": {"Animator": {"controller": ctl}}}
            if state in ("HoldRifle", "LowerRifle"):
                # the rifle comes off the back into the hands, as a scene does before these poses
                o["overrides"] = {"Torso/Rifle": {"active": False}, "Torso/ArmR/Fore/RifleHeld": {"active": True}}
            objs.append(o)
        page_x.append(x0)
        x0 += PAGE_W + 2
    # the camera holds each page for two seconds
    keys = []
    for i, x in enumerate(page_x):
        keys += [[i * 2.0, x], [i * 2.0 + 1.99, x]]
    clip = {"length": len(page_x) * 2.0, "loop": False, "tracks": [{"path": "", "property": "position.x", "keys": keys}]}
    with open(os.path.join(ROOT, "poses", "camera_pages.anim.json"), "w") as f:
        f.write(dumps(clip))
    cam_ctl = {"parameters": [], "layers": [{"name": "Base", "defaultState": "Pages",
                                             "states": [{"name": "Pages", "clip": "poses/camera_pages.anim.json"}], "transitions": []}]}
    with open(os.path.join(ROOT, "poses", "camera.controller.json"), "w") as f:
        f.write(dumps(cam_ctl))
    scene = {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "halfHeight": 5, "backgroundColor": "#dfe6e0"},
                        {"type": "Animator", "controller": "poses/camera.controller.json"}]},
        {"name": "Ground", "position": [round((x0 - PAGE_W) / 2, 2), GROUND - 1.5, 0], "scale": [round(x0 / 0.04 + 500), 75],
         "components": [{"type": "SpriteRenderer", "sprite": "art/ui/fade.svg", "sortingLayer": "Background", "color": "#b8c4a8"}]},
    ] + objs}
    with open(os.path.join(ROOT, "scenes", "lineup.json"), "w") as f:
        f.write("// The whole cast side by side, then their poses, one page every two seconds (generated by\n"
                "// tools/art/cast_lineup.py).\n")
        f.write(dumps(scene))
    return len(page_x)


if __name__ == "__main__":
    build()
