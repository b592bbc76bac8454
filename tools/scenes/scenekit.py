"""Small helpers for writing scene files (content/scenes/*.json) from Python: objects, components,
configured action calls, and the pieces every chapter scene repeats (level manager, camera rig,
in-game interface, dialogue list, hint list, the player).

The generated file is the scene: edit the generator, run it, commit both."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content")


def r(v):
    """rounds floats so the files stay readable"""
    if isinstance(v, float):
        v = round(v, 4)
        return int(v) if v == int(v) and abs(v) < 1e6 else v
    if isinstance(v, (list, tuple)):
        return [r(x) for x in v]
    if isinstance(v, dict):
        return {k: r(x) for k, x in v.items()}
    return v


def obj(name, pos=None, comps=(), children=(), active=None, tag=None, scale=None, rotation=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = [pos[0], pos[1], pos[2] if len(pos) > 2 else 0]
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = list(scale)
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def comp(type_, **fields):
    c = {"type": type_}
    for k, v in fields.items():
        if v is not None:
            c[k] = v
    return c


def call(target, type_, op, *args):
    return {"target": target, "type": type_, "op": op, "args": list(args)}


def smart(target, op, *args):
    return call(target, "SmartUtilities", op, *args)


def setactive(target, on):
    return call(target, "GameObject", "SetActive", on)


def sprite(path, layer="Default", order=0, pivot=None, color=None, flipX=None):
    return comp("SpriteRenderer", sprite=path, sortingLayer=layer, order=order, pivot=pivot, color=color, flipX=flipX)


def box(size, offset=None, trigger=None, tap=None, onTap=None, enabled=None):
    """a box collider; a tap area is a trigger (it must not be solid: things fall through it and
    nothing is pushed out of it) unless told otherwise"""
    if tap and trigger is None:
        trigger = True
    return comp("BoxCollider2D", size=list(size), offset=list(offset) if offset else None, isTrigger=trigger,
                tapArea=tap, onTap=onTap, enabled=enabled)


def circle(radius, offset=None, trigger=None, tap=None, onTap=None, enabled=None):
    if tap and trigger is None:
        trigger = True
    return comp("CircleCollider2D", radius=radius, offset=list(offset) if offset else None, isTrigger=trigger,
                tapArea=tap, onTap=onTap, enabled=enabled)


def body(kind="Dynamic", gravity=None, freeze=None):
    return comp("Rigidbody2D", bodyType=kind, gravityScale=gravity, freezeRotation=freeze)


def save(checkpoints_and_actions, activate=None, deactivate=None):
    """a SmartSave from [(checkpoint, dontReturn, [actions...]), ...] in walking order"""
    return comp("SmartSave", activateAtCheckpoint=activate, deactivateAtCheckpoint=deactivate,
                triggerEvents=[{"triggerCheckpoint": cp, "dontReturn": dr, "EventToTrigger": acts}
                               for (cp, dr, acts) in checkpoints_and_actions])


def pickup(item, checkpoint, vanish, keep=False, dont_destroy=None):
    return comp("Initiator_ItemPickup", pickupType="KeepActive" if keep else "Deactivate", itemToPickup=item,
                objToDisappear=vanish, checkpointToSave=checkpoint, dontDestroyAfterSave=dont_destroy)


def uses(entries, burst="@ItemUseBurst", deactivate=False):
    return comp("Initiator_ItemUse", useType="Deactivate" if deactivate else "DontDoAnything", itemUseParticles=burst,
                itemsToBeUsed=[{"itemToBeUsed": it, "checkpointToSave": cp} for (it, cp) in entries])


def events(*lists):
    return comp("Initiator_EventCallBack", eventCallBacks=[list(l) for l in lists])


def particles(**fields):
    base = dict(looping=True, playOnAwake=False, sortingLayer="Effects")
    base.update(fields)
    return comp("ParticleSystem", **base)


def level_manager(manager, music, drone, extra=(), clear=None):
    m = comp(manager, checkpointsToClear=clear)
    return obj("LevelManager", tag="LevelManager", comps=[
        comp("SystemSettingsManager", tAsset_ENG="text/en.txt", tAsset_JPN="text/ja.txt", fontENG="latin",
             fontJPN="cjk"),
        comp("TimeManager"), m,
        comp("BGMControl", bgmClip=music, droneClips=[drone]),
    ] + list(extra))


def camera_rig(x, minx, maxx, bg, opening_zoom=True, add=(), children=()):
    o = {"prefab": "camera/CameraRig", "position": [x, 0, -10],
         "overrides": {"": {"components": {
             "Camera": {"backgroundColor": bg},
             "Cam_Follow": {"minPos": [minx, 0, 0], "maxPos": [maxx, 0, 0]},
             "Cam_Hint": {"minX": minx, "maxX": maxx}}}},
         "addComponents": [comp("SceneOpening", startZoom=opening_zoom)] + list(add)}
    if children:
        o["addChildren"] = list(children)
    return o


def parallax(backgrounds, smoothing=10):
    return {"Cam_BgParallax": {"smoothing": smoothing, "backgrounds": backgrounds}}


def in_game_ui():
    return {"prefab": "ui/InGameUI", "overrides": {"HintFinger": {"active": False}}}


def hint_manager(units, clearances):
    return obj("HintManager", tag="HintManager", children=[{"prefab": "ui/HintFinger"}], comps=[
        comp("HintList", hintUnits=units),
        comp("Animator", controller="animations/ui/hint_finger.controller.json", updateMode="UnscaledTime"),
        comp("HintManager", hintFinger="@HintManager/HintFinger", itemImage="@HintManager/HintFinger/HintItem",
             checkpointClearances=clearances)])


def hint(checkpoint, target, item=None, intermission=False, en=None, ja=None):
    h = {"checkpoint": checkpoint, "targetPos": target, "intermission": intermission}
    if item:
        h["hasItem"] = True
        h["item"] = item
    if en:
        h["barText_ENG"] = en
        h["barText_JPN"] = ja
    return h


def dialogue_manager(chapter, units):
    """units: [(file stem, checkpoint or None), ...] under content/dialogues/<chapter>/"""
    return obj("DialogueManager", tag="DialogueManager", comps=[
        comp("DialogueList", dialogueUnits=[dict({"textAssetENG": "dialogues/%s/%s.en.txt" % (chapter, stem),
                                                  "textAssetJPN": "dialogues/%s/%s.ja.txt" % (chapter, stem)},
                                                 **({"checkpointToSave": cp} if cp else {}))
                                            for (stem, cp) in units]),
        comp("DialogueManager", speakerListS="speakers/speakers.json", fontENG="latin", fontJPN="cjk")])


def item_use_burst():
    return obj("ItemUseBurst", pos=(0, 0), comps=[particles(
        duration=1, looping=False, rateOverTime=0, bursts=[{"time": 0, "count": 30}], startLifetime=0.9,
        startSpeed=2.2, startSize=0.14, startColor=[1, 0.9, 0.5, 1], gravity=1.5, shape="Circle", radius=0.2,
        maxParticles=60, colorOverLifetime={"start": [1, 0.9, 0.5, 1], "end": [1, 0.9, 0.5, 0]},
        sizeOverLifetime={"start": 1, "end": 0.3}, order=5)])


def write(name, header, objects):
    path = os.path.join(ROOT, "scenes", name)
    with open(path, "w") as f:
        for line in header.strip().splitlines():
            f.write("// %s\n" % line)
        json.dump({"objects": r(objects)}, f, indent=1, ensure_ascii=False)
        f.write("\n")
    return path


def anim_path(chapter, name):
    return "animations/chapters/%s/%s" % (chapter, name)


def write_anim(chapter, name, length, tracks, loop=True, events=None):
    """tracks: [(path, property, [(t, v), ...]), ...]"""
    a = {"length": length, "loop": loop,
         "tracks": [{"path": p, "property": prop, "keys": [[t, v] for (t, v) in keys]} for (p, prop, keys) in tracks]}
    if events:
        a["events"] = events
    _write_json(anim_path(chapter, name), a)
    return anim_path(chapter, name)


def write_controller(chapter, name, params, states, transitions, default=None):
    """params: [(name, "Bool"|"Trigger")]; states: [(name, clip path, loop)]; transitions: [(from, to,
    [(param, value)], exitTime, duration)]"""
    c = {"parameters": [{"name": n, "type": t} for (n, t) in params],
         "layers": [{"name": "Base", "defaultState": default or states[0][0],
                     "states": [dict({"name": n, "clip": clip}, **({"loop": True} if loop else {}))
                                for (n, clip, loop) in states],
                     "transitions": [{"from": f, "to": t, "conditions": [{"param": p, "value": v} for (p, v) in conds],
                                      "exitTime": et, "duration": d} for (f, t, conds, et, d) in transitions]}]}
    _write_json(anim_path(chapter, name), c)
    return anim_path(chapter, name)


def _write_json(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(r(data), f, indent=1, ensure_ascii=False)
        f.write("\n")


def shimmer(pos=(0, 0), radius=0.5, name="Shimmer"):
    """the puzzle shimmer (fx/Shimmer) as a child centred on a puzzle object"""
    return {"prefab": "fx/Shimmer", "name": name, "position": [pos[0], pos[1], 0],
            "overrides": {"": {"components": {"ParticleSystem": {"radius": radius}}}}}


def reply(lines=None, clip=None, wobble=None, hop=None, wobble_object=None):
    return comp("SmartReply", lines=lines, clip=clip, wobble=wobble, hop=hop, wobbleObject=wobble_object)


TAP_LOOK = "audio/sfx/tap_look.ogg"
NOPE = "audio/sfx/nope.ogg"


# ---------------------------------------------------------------- prefab instances and prefab files

def read_prefab(rel):
    """the root object of content/prefabs/<rel>.json"""
    import re
    text = open(os.path.join(ROOT, "prefabs", rel + ".json")).read()
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))["root"]


def sprite_orders(root):
    """(path relative to the root, order) of every SpriteRenderer in a prefab's tree"""
    out = []

    def walk(o, path):
        for c in o.get("components", []):
            if c["type"] == "SpriteRenderer":
                out.append((path, c.get("order", 0)))
        for ch in o.get("children", []):
            walk(ch, (path + "/" if path else "") + ch["name"])
    walk(root, "")
    return out


def instance(prefab, name, pos, order_base=None, scale=None, tag=None, active=True, overrides=None, add=None,
             add_children=None, controller=None):
    """An instance of a prefab. With order_base its sprites are renumbered to start there, so that
    several copies of one figure never interleave their parts; controller replaces its Animator's."""
    o = {"prefab": prefab, "name": name, "position": [pos[0], pos[1], pos[2] if len(pos) > 2 else 0]}
    if tag:
        o["tag"] = tag
    if scale is not None:
        o["scale"] = list(scale)
    if not active:
        o["active"] = False
    ov = {}
    if order_base is not None:
        orders = sprite_orders(read_prefab(prefab))
        low = min(v for _, v in orders)
        for path, v in orders:
            ov.setdefault(path, {}).setdefault("components", {})["SpriteRenderer"] = {"order": order_base + v - low}
    if controller:
        ov.setdefault("", {}).setdefault("components", {})["Animator"] = {"controller": controller}
    for k, v in (overrides or {}).items():
        cur = ov.setdefault(k, {})
        for kk, vv in v.items():
            if kk == "components" and "components" in cur:
                for t, f in vv.items():
                    cur["components"].setdefault(t, {}).update(f)
            else:
                cur[kk] = vv
    if ov:
        o["overrides"] = ov
    if add:
        o["addComponents"] = list(add)
    if add_children:
        o["addChildren"] = list(add_children)
    return o


def write_prefab(rel, header, root):
    """writes content/prefabs/<rel>.json with a comment header"""
    path = os.path.join(ROOT, "prefabs", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        for line in header.strip().splitlines():
            f.write("// %s\n" % line)
        json.dump({"root": r(root)}, f, indent=1, ensure_ascii=False)
        f.write("\n")
    return path
