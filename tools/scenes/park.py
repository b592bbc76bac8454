"""Writes scene 13, the park (content/scenes/park.json), and its animations.

Six years later, in spring. The camera starts high in the sky at (-20, 20) and comes down past the
old oak onto Naomi washing Max in a tub; Kyle stands by, Anna waits at the picnic blanket. The
memorial under the oak takes the sergeant's memories; in the flashback the park cross-fades, pair
by pair, to the field it was in 1918 and back, and the other place -- Jikyle home in the spring of
1919 -- is shown alone on black at x = 35.

Every layer the camera moves past is placed for its parallax: a layer at depth z moves z / 10 as
far as the camera, so where it is written is where it rests with the camera on Naomi (0, 0),
moved back along the descent by that share.

Layout (feet at y = -2.6; the camera rests at 0 and follows Kyle between -4 and 4):
  -8.5 the oak   -6.2 the memorial   -2.4 the tub with Max   -0.8 Naomi   2.2 Kyle   5.2 Anna
   6.8 the picnic blanket
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenekit import *

CH = "park"
ART = "art/chapters/park/"
BF = "art/chapters/battlefield/"
GROUND = -2.6
CAM_MIN, CAM_MAX = -4.0, 4.0
DESCENT_START = (-20.0, 20.0)
OTHER_PLACE_X = 35.0
OAK_X, MEMORIAL_X, TUB_X, NAOMI_X, KYLE_X, ANNA_X, PICNIC_X = -8.5, -6.2, -2.4, -0.8, 2.2, 5.2, 6.8
L = "@LastScene"
NAOMI_CTRL = anim_path(CH, "naomi_park.controller.json")

# Shown in the order 3, 0, 1, 5, 2, 4; 6 to 8 answer taps on Naomi and Anna.
DIALOGUES = [("00_naomi_washes_max", None), ("01_the_park_looks_different", None),
             ("02_a_lady", None), ("03_six_years_later", None), ("04_lunch", None), ("05_home_1919", None),
             ("06_naomi_hold_his_tail", None), ("07_naomi_mud", None), ("08_anna_lunch_soon", None)]
NAOMI_REPLIES, ANNA_REPLIES = [6, 7], [8]


def parallaxed(x, y, z):
    """where to write a layer at depth z that rests at (x, y) once the camera is at (0, 0)"""
    f = z / 10.0
    return (x + DESCENT_START[0] * f, y + DESCENT_START[1] * f, z)


def art(name, order, layer="Background", color=None, pivot=None):
    return sprite(ART + name, layer, order, pivot=pivot, color=color)


def hidden(c):
    c["color"] = [1, 1, 1, 0]
    return c


def layer(name, picture, rest, z, order, width=None, x0=None, x1=None, scale=None, fade_in=False):
    """a parallax layer at depth z: one picture, or tiles of `width` from x0 to x1 around its rest"""
    pos = parallaxed(rest[0], rest[1], z)
    if width is None:
        c = art(picture, order)
        return obj(name, pos=pos, scale=scale, comps=[hidden(c) if fade_in else c])
    n = int((x1 - x0) / width) + 2
    kids = [obj("%s%d" % (name, i), pos=(x0 + width * (i + 0.5) - rest[0], 0),
                comps=[hidden(art(picture, order)) if fade_in else art(picture, order)]) for i in range(n)]
    return obj(name, pos=pos, children=kids)


PARALLAX_LAYERS = []


def look(name, layers):
    """a fade group: a parent at rest whose children are parallax layers"""
    PARALLAX_LAYERS.extend("@%s/%s" % (name, l["name"]) for l in layers if l.get("position", [0, 0, 0])[2] > 0)
    return obj(name, children=layers)


# ---------------------------------------------------------------- animations

def animations():
    def naomi_clip(name, length, keys):
        return write_anim(CH, name, length, [(p, prop, k) for (p, prop, k) in keys])
    # Standing at the tub, leaning in, both hands scrubbing; every joint keyed like the cast's clips.
    t = [0, 0.4, 0.8]
    wash = naomi_clip("naomi_wash.anim.json", 0.8, [
        ("Torso", "position.y", [(x, 1.06) for x in t]), ("Torso", "position.x", [(x, 0.0) for x in t]),
        ("Torso", "rotation", [(0, -9.0), (0.4, -11.0), (0.8, -9.0)]),
        ("Torso", "scale.x", [(x, 1.0) for x in t]), ("Torso", "scale.y", [(x, 1.0) for x in t]),
        ("Torso/Head", "rotation", [(0, -10.0), (0.4, -8.0), (0.8, -10.0)]),
        ("Torso/ArmL", "rotation", [(0, 58.0), (0.4, 72.0), (0.8, 58.0)]),
        ("Torso/ArmL/Fore", "rotation", [(0, 30.0), (0.4, 14.0), (0.8, 30.0)]),
        ("Torso/ArmR", "rotation", [(0, 74.0), (0.4, 60.0), (0.8, 74.0)]),
        ("Torso/ArmR/Fore", "rotation", [(0, 12.0), (0.4, 32.0), (0.8, 12.0)]),
        ("Torso/LegL", "rotation", [(x, 6.0) for x in t]), ("Torso/LegL/Shin", "rotation", [(x, 0.0) for x in t]),
        ("Torso/LegR", "rotation", [(x, -4.0) for x in t]), ("Torso/LegR/Shin", "rotation", [(x, 0.0) for x in t])])
    c = "animations/characters/naomi/"
    write_controller(CH, "naomi_park.controller.json", [("washMax", "Bool"), ("lookAtDelana", "Bool")],
                     [("NaomiIdle", c + "idle.anim.json", True), ("NaomiWash", wash, True),
                      ("NaomiWave", c + "wave.anim.json", True)],
                     [("NaomiIdle", "NaomiWash", [("washMax", True)], None, 0.2),
                      ("NaomiIdle", "NaomiWave", [("lookAtDelana", True)], None, 0.2),
                      ("NaomiWash", "NaomiIdle", [("washMax", False)], None, 0.2),
                      ("NaomiWave", "NaomiWash", [("washMax", True)], None, 0.2),
                      ("NaomiWave", "NaomiIdle", [("lookAtDelana", False)], None, 0.2)])
    m = "animations/characters/"
    write_controller(CH, "max_tub.controller.json", [("bark", "Trigger"), ("shake", "Trigger")],
                     [("TubSit", m + "max_adult_sit_down.anim.json", False), ("TubBark", m + "max_adult_bark.anim.json",
                                                                               False),
                      ("TubShake", m + "max_adult_shake.anim.json", False)],
                     [("TubSit", "TubBark", [("bark", True)], None, 0.1), ("TubBark", "TubSit", [], 1.0, 0.1),
                      ("TubSit", "TubShake", [("shake", True)], None, 0.1), ("TubShake", "TubSit", [], 1.0, 0.1)])
    write_controller(CH, "jikyle_home.controller.json", [],
                     [("JikyleCarry", "animations/characters/kyle/carry.anim.json", True)], [])
    pulse = write_anim(CH, "memorial_glow.anim.json", 2.0, [
        ("", "alpha", [(0, 0.55), (1.0, 0.95), (2.0, 0.55)]),
        ("", "scale.x", [(0, 1.0), (1.0, 1.12), (2.0, 1.0)]), ("", "scale.y", [(0, 1.0), (1.0, 1.12), (2.0, 1.0)])])
    write_controller(CH, "memorial_glow.controller.json", [], [("GlowPulse", pulse, True)], [])


# ---------------------------------------------------------------- scenery: two looks

def scenery():
    x0, x1 = CAM_MIN - 13.0, CAM_MAX + 13.0
    first = [
        look("SkyPark", [layer("Sky", "sky_park.svg", (-2, 3.0), 8.5, 0, scale=(2, 2)),
                         layer("Clouds", "clouds_park.svg", (-9, 11.0), 6.0, 1, scale=(2, 2))]),
        look("FarPark", [layer("Far", "far_park.svg", (0, 0.3), 5.0, 2, 30, x0 - 6, x1 + 6),
                         layer("Mid", "mid_park.svg", (0, 0.2), 2.5, 3, 26, x0 - 3, x1 + 3)]),
        look("GroundPark", [layer("Lawn", "lawn.svg", (0, GROUND + 0.7 - 2.1), 0.0, 4, 18, x0, x1),
                            obj("OakLeaves", pos=(OAK_X, GROUND - 0.1), comps=[art("oak_leaves.svg", 11, "Default",
                                                                                   pivot=[0.5, 0])])] +
             [obj("FrontFlowers%d" % i, pos=(x, -4.75), comps=[art("front_flowers.svg", 400, "Default")])
              for i, x in enumerate(range(int(x0), int(x1) + 6, 6))]),
    ]
    second = [
        look("Sky1918", [layer("Sky", "sky_1918.svg", (-2, 3.0), 8.5, 0, scale=(2, 2), fade_in=True),
                         layer("Clouds", "smoke_1918.svg", (-9, 11.0), 6.0, 1, scale=(2, 2), fade_in=True)]),
        look("Far1918", [layer("Far", "far_1918.svg", (0, 0.3), 5.0, 2, 30, x0 - 6, x1 + 6, fade_in=True),
                         layer("Mid", "mid_1918.svg", (0, 0.2), 2.5, 3, 26, x0 - 3, x1 + 3, fade_in=True)]),
        look("Ground1918", [layer("Mud", "mud.svg", (0, GROUND + 0.7 - 2.1), 0.0, 5, 18, x0, x1, fade_in=True),
                            obj("OakBare", pos=(OAK_X, GROUND - 0.1), comps=[hidden(art("oak_bare.svg", 11, "Default",
                                                                                        pivot=[0.5, 0]))])] +
             [obj("Crater%d" % i, pos=(x, GROUND - 0.8), comps=[hidden(sprite(BF + "crater.svg", "Background", 6))])
              for i, x in enumerate((-11.0, 3.8, 10.5))] +
             [obj("Wire%d" % i, pos=(x, GROUND + 0.5), comps=[hidden(sprite(BF + "wire_fence.svg", "Background", 7))])
              for i, x in enumerate((-13.5, 8.5, 13.0))] +
             [obj("Wreck", pos=(11.5, GROUND + 1.1), scale=(-1, 1),
                  comps=[hidden(sprite("art/chapters/reconcile/wreck.svg", "Background", 8))])] +
             [obj("FrontMud%d" % i, pos=(x, -4.75), comps=[hidden(art("front_mud.svg", 401, "Default"))])
              for i, x in enumerate(range(int(x0), int(x1) + 6, 6))]),
    ]
    props = [
        obj("Oak", pos=(OAK_X, GROUND - 0.1), comps=[art("oak_trunk.svg", 10, "Default", pivot=[0.5, 0])]),
        obj("Picnic", pos=(PICNIC_X, GROUND - 0.15), comps=[art("picnic.svg", 13, "Default")]),
        obj("Bucket", pos=(TUB_X - 1.5, GROUND + 0.45), comps=[art("bucket.svg", 38, "Default")]),
        obj("TubBack", pos=(TUB_X, GROUND + 1.05), comps=[art("tub_back.svg", 29, "Default")]),
        obj("TubFront", pos=(TUB_X, GROUND + 0.7), comps=[art("tub_front.svg", 37, "Default")], children=[
            obj("Bubbles", pos=(0, 0.5), comps=[particles(
                playOnAwake=True, rateOverTime=2.5, startLifetime=2.4, startSpeed=0.4, startSize=0.22, shape="Box",
                boxSize=[1.8, 0.2], gravity=-0.04, sprite=ART + "bubble.svg", sortingLayer="Default", order=39,
                maxParticles=12, colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]})])]),
    ]
    return first + second + props


def memorial():
    M = "@Memorial"
    tap = obj("TapArea", pos=(0, 0.9), active=False, comps=[
        box((2.2, 2.2), tap=True, onTap=[call(M, "MemoryControl", "ClickOnMemory")])],
        children=[shimmer((0, 0), 0.9)])
    glow = obj("Glow", pos=(0, 0.9), scale=(1.4, 1.4), active=False, comps=[
        art("memorial_glow.svg", 14, "Default"), comp("Animator", controller=anim_path(CH, "memorial_glow.controller.json"))])
    return obj("Memorial", pos=(MEMORIAL_X, GROUND - 0.05), comps=[
        art("memorial.svg", 12, "Default", pivot=[0.5, 0]),
        comp("SmartUtilities", itemUse=True, eventCallBack=True, playAudio=True),
        uses([("Sgt's Memories", "PRKMemoryUsed")], burst="@ItemUseBurst"),
        comp("Initiator_Audio", systemAudioClips=["audio/sfx/sparkle.ogg"]),
        events([call(L, "LastSceneControl", "MemoryPart"), setactive(M + "/Glow", True),
                smart(M, "MasterPlayAudioClip", 0)]),
        comp("MemoryControl"),
        save([("PRKMemoryUsed", False, [setactive(M + "/Glow", True)])]),
    ], children=[tap, glow])


# ---------------------------------------------------------------- people

def people():
    naomi = instance("characters/Naomi", "Naomi", (NAOMI_X, GROUND), scale=(-1, 1), controller=NAOMI_CTRL, add=[
        box((1.2, 2.6), offset=(0, 1.3), tap=True, onTap=[call("@Naomi", "SmartReply", "Reply")]),
        reply(lines=NAOMI_REPLIES, clip=TAP_LOOK, hop=0.12)])
    m = instance("characters/MaxAdult", "Max", (TUB_X - 0.1, GROUND + 0.45),
                 controller=anim_path(CH, "max_tub.controller.json"), add=[
                     box((1.8, 1.8), offset=(0, 1.0), tap=True,
                         onTap=[call("@Max", "Animator", "SetTrigger", "bark"), call("@Max", "SmartReply", "Reply")]),
                     reply(clip="audio/sfx/dog_bark.ogg")])
    anna = instance("characters/AnnaBlue", "Anna", (ANNA_X, GROUND), order_base=60, scale=(-1, 1), add=[
        box((1.2, 3.9), offset=(0, 1.9), tap=True, onTap=[call("@Anna", "SmartReply", "Reply")]),
        reply(lines=ANNA_REPLIES, clip=TAP_LOOK, hop=0.1)])
    kyle = {"prefab": "characters/Kyle", "name": "Kyle", "tag": "Player", "position": [KYLE_X, GROUND, 0],
            "scale": [-1, 1], "addComponents": [
                body("Kinematic", gravity=0, freeze=True),
                comp("PlayerControl", playerClamp=True, minPos=[-9.5, 0], maxPos=[9.5, 0], pPortals=[],
                     footstepClip="audio/sfx/footstep_grass.ogg")]}
    return [naomi, m, anna, kyle]


def on_layer(prefab, name, pos, layer_, base, controller=None, scale=None):
    """a cast figure drawn on another sorting layer (in front of the park's light), its parts kept
    in their order from `base`"""
    orders = sprite_orders(read_prefab(prefab))
    low = min(o for _, o in orders)
    over = {p: {"components": {"SpriteRenderer": {"sortingLayer": layer_, "order": base + o - low}}} for p, o in orders}
    return instance(prefab, name, pos, scale=scale, overrides=over, controller=controller)


def other_place():
    x = OTHER_PLACE_X
    jx = x - 1.6
    return obj("OtherPlace", pos=(0, 0), active=False, children=[
        obj("Black", pos=(x, 0), scale=(80, 45), comps=[art("black.svg", 100, "Effects")]),
        obj("Home", pos=(x, 0.5), comps=[art("homecoming.svg", 101, "Effects")]),
        on_layer("characters/Jikyle", "Jikyle", (jx, GROUND), "Effects", 110,
                 controller=anim_path(CH, "jikyle_home.controller.json")),
        on_layer("characters/Baby", "Baby", (jx + 0.45, GROUND + 1.7), "Effects", 117),
    ])


# ---------------------------------------------------------------- the director and the camera

def effects():
    """Particle effect 0 of the director (the second part's ash and smoke) and the end's objects."""
    ash = obj("SecondPartAsh", pos=(0, 6.0), rotation=180, active=False, comps=[particles(
        rateOverTime=8, startLifetime=6.0, startSpeed=0.6, startSize=0.16, shape="Box", boxSize=[26, 0.5],
        gravity=0.02, sprite=ART + "ash.svg", sortingLayer="Foreground", order=20, maxParticles=60,
        colorOverLifetime={"start": [1, 1, 1, 0.9], "end": [1, 1, 1, 0]})], children=[
        obj("Wisps", pos=(0, 8.0), comps=[particles(
            playOnAwake=True, rateOverTime=1.5, startLifetime=7.0, startSpeed=0.3, startSize=2.4, shape="Box",
            boxSize=[26, 1.0], sprite=ART + "smoke_wisp.svg", sortingLayer="Background", order=9, maxParticles=14,
            sizeOverLifetime={"start": 0.8, "end": 1.8}, colorOverLifetime={"start": [1, 1, 1, 0.6], "end": [1, 1, 1, 0]})])])
    petals = obj("EndPetals", pos=(0, 6.0), rotation=180, active=False, comps=[particles(
        playOnAwake=True, rateOverTime=5, startLifetime=7.0, startSpeed=0.7, startSize=0.22, shape="Box",
        boxSize=[24, 0.5], gravity=0.03, sprite=ART + "petal.svg", sortingLayer="Foreground", order=30,
        maxParticles=40, colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]})])
    light = obj("MemorialLight", pos=(MEMORIAL_X, GROUND + 1.0), active=False, comps=[
        art("memorial_glow.svg", 15, "Default", color=[1, 1, 1, 0.7])], children=[
        obj("Curl", pos=(0, 0.6), comps=[particles(
            playOnAwake=True, rateOverTime=1.2, startLifetime=4.0, startSpeed=0.3, startSize=0.4, shape="Cone",
            angle=10, gravity=-0.03, sprite=ART + "smoke_wisp.svg", sortingLayer="Default", order=16, maxParticles=8,
            sizeOverLifetime={"start": 0.5, "end": 2.0}, colorOverLifetime={"start": [1, 1, 1, 0.7], "end": [1, 1, 1, 0]})])])
    return [ash, petals, light]


def director():
    g = "LastSceneControl"
    looks = ["@SkyPark", "@Sky1918", "@FarPark", "@Far1918", "@GroundPark", "@Ground1918",
             "@Main Camera/LightPark", "@Main Camera/Haze1918"]
    return obj("LastScene", comps=[
        comp("SmartUtilities", dialogue=True, particle=True, objectDeactivation=True, spriteLerp=True,
             cameraActions=True, splashImage=True, playAudio=True, eventCallBack=True),
        comp("Initiator_SpriteLerp", objectsToLerp=[{"obj": o} for o in looks]),
        comp("Initiator_Particles", particle=["@SecondPartAsh", "@Main Camera/Swallows", "@Main Camera/Petals",
                                              "@Main Camera/Motes"]),
        comp("Initiator_ObjectDeactivation", go=["@EndPetals", "@MemorialLight", "@OtherPlace"]),
        comp("Initiator_Audio", systemAudioClips=["audio/sfx/flashback.ogg"]),
        events([call("@LevelManager", "BGMControl", "StartEndingSong"), call("@Max", "Animator", "SetTrigger", "shake"),
                call("@Anna", "Animator", "SetBool", "wave", True)],
               [call("@LevelManager", "ParkManager", "SceneChange")],
               [call("@InGameUI/Canvas", "CanvasManager", "CamZoomOn")],
               [call("@InGameUI/Canvas", "CanvasManager", "CamZoomOff")]),
        comp(g, naomi="@Naomi", cameraTarget="@CameraTarget", memoryCollider="@Memorial/TapArea"),
        save([("PRKSecondPartStarted", False, [call(L, g, "CameraInPositionPart"), call(L, g, "StartSecondPart")]),
              ("PRKMemoryUsed", False, [call(L, g, "CameraInPositionPart"), call(L, g, "MemoryPart")]),
              ("PRKMemoryReady", False, [call(L, g, "CameraInPositionPart")]),
              ("SceneStarted", False, [call(L, g, "StartFirstPart")])]),
    ])


def camera():
    def drift(name, sprite_, rate, size, speed, order, life=6.0, box_=(20, 12), gravity=0.0):
        return obj(name, active=False, comps=[particles(
            playOnAwake=True, rateOverTime=rate, startLifetime=life, startSpeed=speed, startSize=size, shape="Box",
            boxSize=list(box_), gravity=gravity, sprite=ART + sprite_, sortingLayer="Foreground", order=order,
            maxParticles=40, colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]})])
    kids = [
        obj("LightPark", pos=(0, 0, 10), comps=[art("light_park.svg", 300, "Foreground")]),
        obj("Haze1918", pos=(0, 0, 10), comps=[hidden(art("haze_1918.svg", 301, "Foreground"))]),
        dict(drift("Swallows", "swallow.svg", 1.2, 0.5, 2.6, 40, life=5.0), rotation=-100),
        drift("Petals", "petal.svg", 6, 0.22, 0.5, 41, gravity=0.04),
        drift("Motes", "mote.svg", 4, 0.3, 0.2, 42),
    ]
    rig = camera_rig(DESCENT_START[0], CAM_MIN, CAM_MAX, "#8cc0ee", opening_zoom=False, children=kids)
    rig["position"] = [DESCENT_START[0], DESCENT_START[1], -10]
    comps = rig["overrides"][""]["components"]
    comps.update(parallax(PARALLAX_LAYERS))
    comps["Cam_Move"] = {"target": ["@CameraTarget"], "speed": 2.5}
    comps["Cam_Follow"]["centred"] = True
    return rig


HINTS = [
    hint("PRKMemoryReady", "@Memorial/TapArea", intermission=True),
    hint("PRKMemoryUsed", "@Memorial/TapArea", item="Sgt's Memories", en="Lay the memories at the memorial.",
         ja="思い出を記念碑に供えよう。"),
    hint("PRKSecondPartStarted", "@Memorial/TapArea", intermission=True),
]


def build():
    animations()
    scene = scenery()
    objects = [
        level_manager("ParkManager", "audio/music/park_ending.ogg", "audio/music/drone_warm.ogg",
                      extra=[comp("AudioControl_Loop", clip="audio/ambience/park_loop.ogg", channel=1)]),
    ]
    objects.append(camera())
    objects += [
        obj("CameraTarget", pos=(0, 0, -10)),
        in_game_ui(),
        hint_manager(HINTS, ["PRKSecondPartStarted"]),
        dialogue_manager(CH, DIALOGUES),
    ]
    objects += scene
    objects.append(memorial())
    objects += people()
    objects += effects()
    objects.append(other_place())
    objects.append(director())
    objects.append(item_use_burst())
    write("park.json", """Scene 13: the park. Written by tools/scenes/park.py: edit that and run it.
Six years later, in spring: the camera comes down from the sky onto Naomi washing Max; the sergeant's
memories laid at the memorial under the old oak bring back the field for a moment and Jikyle's
homecoming, and then lunch. The end scene follows.""", objects)


if __name__ == "__main__":
    build()
