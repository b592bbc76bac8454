"""Small helpers for writing scene and prefab files (content/scenes, content/prefabs) from Python:
objects, components, action calls, and instances of the cast's figures with their own sorting
orders, so that several copies of one figure never interleave their parts."""
import json
import os
import re

CONTENT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content")


def obj(name, pos=None, comps=None, children=None, tag=None, active=True, rot=None, scale=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = [round(v, 4) for v in (list(pos) + [0])[:3]]
    if rot:
        o["rotation"] = rot
    if scale is not None:
        o["scale"] = list(scale)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def comp(type_, **fields):
    c = {"type": type_}
    c.update(fields)
    return c


def call(target, type_, op, *args):
    return {"target": target, "type": type_, "op": op, "args": list(args)}


def sprite(path, order, layer="Default", **kw):
    return comp("SpriteRenderer", sprite="art/chapters/" + path, sortingLayer=layer, order=order, **kw)


def box(size, offset=(0, 0), trigger=False, tap=False, onTap=None, enabled=True):
    c = comp("BoxCollider2D", size=list(size), offset=list(offset))
    if trigger:
        c["isTrigger"] = True
    if tap:
        c["tapArea"] = True
    if onTap:
        c["onTap"] = onTap
    if not enabled:
        c["enabled"] = False
    return c


def kinematic():
    return comp("Rigidbody2D", bodyType="Kinematic", gravityScale=0, freezeRotation=True)


def trigger_list(*entries):
    """SmartSave trigger entries: (checkpoint, [calls], dontReturn=False)"""
    out = []
    for e in entries:
        cp, calls = e[0], e[1]
        out.append({"triggerCheckpoint": cp, "dontReturn": e[2] if len(e) > 2 else False, "EventToTrigger": calls})
    return out


def read_prefab(rel):
    text = open(os.path.join(CONTENT, "prefabs", rel + ".json")).read()
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))["root"]


def sprite_orders(root):
    """(path relative to the root, order) of every SpriteRenderer in a prefab"""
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
    """An instance of a prefab; with order_base, its sprites are renumbered to start there."""
    o = {"prefab": prefab, "name": name, "position": [round(v, 4) for v in (list(pos) + [0])[:3]]}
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
        o["addComponents"] = add
    if add_children:
        o["addChildren"] = add_children
    return o


def write(rel, doc, header):
    """writes a scene or prefab file under content/, with a comment header"""
    p = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    text = json.dumps(doc, indent=1, ensure_ascii=False)
    # short arrays of numbers on one line
    text = re.sub(r"\[\s*(-?[\d.e+-]+(?:,\s*-?[\d.e+-]+){0,3})\s*\]",
                  lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    with open(p, "w") as f:
        f.write("".join("// " + line + "\n" if line else "//\n" for line in header.strip("\n").split("\n")))
        f.write(text + "\n")
