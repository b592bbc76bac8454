"""Writes scene 12, the reconciliation (content/scenes/reconcile.json), and its animations.

Some days after the war, on the second battlefield's slope: mist, a low morning sun, two tank
wrecks rusting. The sergeant's figure paces between the boundaries at x = -8.5 and 8.5, waiting;
Kyle comes in from the left with the sergeant's cigar and the dried matches. In the last part the
mist lifts, the craters and the wire go under grass and flowers, the crows fly off, the sergeant's
figure fades into his soul, which leaves its memory on the ground and goes. The time warp then
rises into the clouds above the field (its clock hangs at y = 12) and carries Kyle home.

Layout (feet at y = -2.6; the camera follows Kyle between x = -5 and 5):
  -9.5 .. 9.5 Kyle's walk (he starts at -4.5)   -6.5 the left wreck   1.5 the sergeant starts, walking left
   6.8 the right wreck with the crows        -8.5 / 8.5 the sergeant's turning points
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenekit import *

CH = "reconcile"
ART = "art/chapters/reconcile/"
BF = "art/chapters/battlefield/"
GROUND = -2.6
CAM_MIN, CAM_MAX = -5.0, 5.0
KYLE_START = -4.5
SERGEANT_START = 1.5
BOUNDARY = 8.5
WRECK_LEFT, WRECK_RIGHT = -6.5, 6.8
WARP = (0.0, 12.0)
S = "@Sergeant"
SMOKE_SIDE = S + "/Torso/Head/Cigar/Smoke"
SMOKE_FRONT = S + "/Front/Torso/ArmR/Fore/Cigar/Smoke"
MEMORY = S + "/Memory"
# The morning light over the battlefield's own pictures.
MORNING = [0.95, 0.9, 0.92, 1]

DIALOGUES = [("00_not_now", None), ("01_cigar_lit", "RCNLoveCigarDone"), ("02_are_you_there", "RCNAreYouThereDone"),
             ("03_and_delanna", None), ("04_flowers", None), ("05_soul", None), ("06_farewell", None),
             ("07_wreck", None)]
WRECK_REPLY = 7


def art(name, order, layer="Background", color=None, pivot=None):
    return sprite(ART + name, layer, order, pivot=pivot, color=color)


def bf(name, order, layer="Background", color=None):
    return sprite(BF + name, layer, order, color=color)


def hidden(c):
    """the same sprite, fully transparent (a group that fades in later)"""
    c["color"] = [1, 1, 1, 0]
    return c


def tiles(name, picture, y, z, width, x0, x1, order, layer="Background", color=None, fade_in=False):
    """copies of a tile whose edges match, from x0 to x1 (world), under one object at depth z"""
    n = int((x1 - x0) / width) + 2
    kids = []
    for i in range(n):
        c = sprite(picture, layer, order, color=color)
        kids.append(obj("%s%d" % (name, i), pos=(x0 + width * (i + 0.5), 0), comps=[hidden(c) if fade_in else c]))
    return obj(name, pos=(0, y, z), children=kids)


# ---------------------------------------------------------------- animations

def animations():
    soul = read_prefab("characters/NaolamiSoulFront")
    parts = ["SoulFront/" + p for p, _ in sprite_orders(soul) if p]

    def alpha(a, b, length):
        return [(p, "alpha", [(0, a), (length, b)]) for p in parts]
    hidden_ = write_anim(CH, "soul_hidden.anim.json", 1.0, alpha(0.0, 0.0, 1.0))
    appear = write_anim(CH, "soul_appear.anim.json", 3.0, alpha(0.0, 0.85, 3.0), loop=False)
    shown = write_anim(CH, "soul_shown.anim.json", 3.0, [(p, "alpha", [(0, 0.85), (1.5, 0.78), (3.0, 0.85)])
                                                          for p in parts])
    fade = write_anim(CH, "soul_fade.anim.json", 5.0, alpha(0.85, 0.0, 5.0) + [
        ("SoulFront", "position.y", [(0, 0.0), (5.0, 1.6)])], loop=False)
    write_controller(CH, "soul.controller.json", [("appear", "Bool")],
                     [("SoulHidden", hidden_, True), ("SoulAppear", appear, False), ("SoulShown", shown, True),
                      ("SoulFade", fade, False)],
                     [("SoulHidden", "SoulAppear", [("appear", True)], None, 0),
                      ("SoulAppear", "SoulShown", [], 1.0, 0),
                      ("SoulAppear", "SoulFade", [("appear", False)], None, 0),
                      ("SoulShown", "SoulFade", [("appear", False)], None, 0),
                      ("SoulFade", "SoulAppear", [("appear", True)], None, 0)])
    ring = [("Ring", "rotation", [(0, 0.0), (6.0, -360.0)])]
    idle = write_anim(CH, "warp_idle.anim.json", 6.0, ring + [
        ("Clock", "scale.x", [(0, 1.0)]), ("Clock", "scale.y", [(0, 1.0)]), ("Glow", "alpha", [(0, 0.0)])])
    active = write_anim(CH, "warp_active.anim.json", 4.0, [
        ("Ring", "rotation", [(0, 0.0), (4.0, -720.0)]),
        ("Clock", "scale.x", [(0, 1.0), (4.0, 1.5)]), ("Clock", "scale.y", [(0, 1.0), (4.0, 1.5)]),
        ("Glow", "alpha", [(0, 0.0), (1.5, 0.3), (4.0, 1.0)])], loop=False)
    write_controller(CH, "time_warp.controller.json", [("timeWarpActive", "Bool")],
                     [("WarpIdle", idle, True), ("WarpActive", active, False)],
                     [("WarpIdle", "WarpActive", [("timeWarpActive", True)], None, 0)])


# ---------------------------------------------------------------- the field

def scenery():
    x0, x1 = CAM_MIN - 12.5, CAM_MAX + 12.5
    out = [
        obj("Sky", pos=(0, 1.2, 9), comps=[art("sky.svg", 0)]),
        tiles("FarMist", ART + "far_mist.svg", 0.5, 6, 36, x0 - 6, x1 + 6, 1),
        tiles("MidField", BF + "mid_field.svg", -1.6, 3.5, 25, x0 - 4, x1 + 4, 2, color=[0.9, 0.84, 0.86, 1]),
        tiles("Ground", ART + "ground.svg", GROUND - 2.1 + 0.7, 0, 18, x0, x1, 4),
    ]
    for i, x in enumerate((-14.0, -2.5, 11.0)):
        out.append(obj("DeadTree%d" % i, pos=(x, -0.6), comps=[bf("dead_tree.svg", 5, color=[0.75, 0.7, 0.78, 1])]))
    for i, (x, flip) in enumerate(((WRECK_LEFT, False), (WRECK_RIGHT, True))):
        out.append(obj("Wreck%d" % i, pos=(x, GROUND + 1.1), scale=(-1 if flip else 1, 1), comps=[
            # behind the people in the taps too: a tap on the sergeant in front of it reaches him
            art("wreck.svg", 13),
            box((6.4, 2.6), offset=(0, 0.1), tap=True, onTap=[call("@Wreck%d" % i, "SmartReply", "Reply")]),
            reply(lines=[WRECK_REPLY], clip=TAP_LOOK, wobble=1.0)]))
    # What the war left on the field, which the grass covers in the last part (fade group 4)
    marks = []
    for i, x in enumerate((-10.5, -1.0, 4.5, 12.5)):
        marks.append(obj("Crater%d" % i, pos=(x, GROUND - 0.7), comps=[bf("crater.svg", 7, color=MORNING)]))
    for i, x in enumerate((-13.0, 0.8, 10.0)):
        marks.append(obj("Wire%d" % i, pos=(x, GROUND + 0.55), comps=[bf("wire_fence.svg", 8, color=MORNING)]))
    for i, x in enumerate((-4.0, 8.8)):
        marks.append(obj("Scorch%d" % i, pos=(x, GROUND - 0.4), comps=[bf("scorch.svg", 9, color=MORNING)]))
    out.append(obj("WarMarks", children=marks))
    # The mist lying on the field and the last smoke of the guns (fade group 3)
    mist = [obj("MistBand%d" % i, pos=(x, y), comps=[art("mist_band.svg", 12 if i < 2 else 21, "Background" if i < 2 else
                                                         "Default", color=[1, 1, 1, 0.9])])
            for i, (x, y) in enumerate(((-8.0, -0.8), (14.0, -0.6), (2.0, -3.2)))]
    for i, (x, k) in enumerate(((-16.0, 0.9), (15.5, 1.1))):
        mist.append(obj("SmokeColumn%d" % i, pos=(x, 2.4), scale=(k, k),
                        comps=[bf("smoke_column.svg", 6, color=[1, 1, 1, 0.4])]))
    out.append(obj("Mist", children=mist))
    # The grass and flowers that come up (fade group 5)
    grass = [tiles("Grass", ART + "grass.svg", GROUND - 2.1 + 0.7, 0, 18, x0, x1, 11, fade_in=True),
             tiles("MidGrass", ART + "mid_grass.svg", -1.6, 3.5, 25, x0 - 4, x1 + 4, 3, fade_in=True)]
    for i, (x, y) in enumerate(((WRECK_LEFT - 1.2, GROUND - 0.2), (WRECK_RIGHT + 1.0, GROUND - 0.25), (-10.5, GROUND - 0.5),
                                (4.5, GROUND - 0.5), (12.5, GROUND - 0.5))):
        grass.append(obj("FlowerClump%d" % i, pos=(x, y), comps=[hidden(art("flower_clump.svg", 22, "Default"))]))
    for i, x in enumerate(range(int(x0) - 3, int(x1) + 6, 6)):
        grass.append(obj("FrontFlowers%d" % i, pos=(x, -4.7), comps=[hidden(art("front_flowers.svg", 402, "Default"))]))
    out.append(obj("Flowers", children=grass))
    out.append(obj("Crows", pos=(WRECK_RIGHT - 0.6, GROUND + 2.6), comps=[art("crows_perched.svg", 23, "Default")]))
    out.append(peace_life())
    out += field_effects()
    out.append(obj("LeftBoundary", tag="LeftBoundary", pos=(-BOUNDARY, 0), comps=[box((0.4, 12), trigger=True)]))
    out.append(obj("RightBoundary", tag="RightBoundary", pos=(BOUNDARY, 0), comps=[box((0.4, 12), trigger=True)]))
    return out


def peace_life():
    """Switched on as the field turns green: the crows take off, butterflies, the sun's rays."""
    flock = obj("CrowsFlyOff", pos=(WRECK_RIGHT - 0.6, GROUND + 2.8), comps=[particles(
        looping=False, playOnAwake=True, duration=1.0, rateOverTime=0, bursts=[{"time": 0, "count": 3},
                                                                                {"time": 0.3, "count": 2}],
        startLifetime=5.0, startSpeed=2.6, startSize=0.55, shape="Cone", angle=30, gravity=-0.1,
        sprite=ART + "crow_flying.svg", sortingLayer="Default", order=24, maxParticles=8,
        colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]})], rotation=35)
    butterflies = [obj("Butterflies%d" % i, pos=(x, GROUND + 0.8), comps=[particles(
        rateOverTime=0.5, startLifetime=7.0, startSpeed=0.45, startSize=0.3, shape="Box", boxSize=[8, 1.2],
        gravity=-0.01, sprite=ART + name, sortingLayer="Default", order=25, maxParticles=6,
        colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]})])
        for i, (x, name) in enumerate(((-7.0, "butterfly_white.svg"), (5.0, "butterfly_blue.svg")))]
    rays = obj("SunRays", pos=(-16.0, 6.5), comps=[art("sun_rays.svg", 30, "Foreground", color=[1, 1, 1, 0.8])])
    return obj("PeaceLife", active=False, children=[flock, rays] + butterflies)


def field_effects():
    """Particle effects 2 to 9 of the sergeant: what still smoulders and drifts on the field."""
    def smoke(name, x, y, rate, size, life, order, color):
        return obj(name, pos=(x, y), comps=[particles(
            rateOverTime=rate, startLifetime=life, startSpeed=0.5, startSize=size, shape="Cone", angle=12,
            gravity=-0.02, sprite=BF + "puff_smoke.svg", sortingLayer="Background", order=order, maxParticles=40,
            playOnAwake=True, sizeOverLifetime={"start": 0.7, "end": 2.6},
            colorOverLifetime={"start": color, "end": [1, 1, 1, 0]})])

    def drift(name, x, y, w, sprite_, size, order, layer="Default", rate=0.8):
        return obj(name, pos=(x, y), comps=[particles(
            rateOverTime=rate, startLifetime=9.0, startSpeed=0.25, startSize=size, shape="Box", boxSize=[w, 0.8],
            sprite=sprite_, sortingLayer=layer, order=order, maxParticles=24, playOnAwake=True,
            sizeOverLifetime={"start": 0.8, "end": 1.4},
            colorOverLifetime={"start": [1, 1, 1, 0.8], "end": [1, 1, 1, 0]})], rotation=-80)
    return [
        smoke("WreckSmoke0", WRECK_LEFT + 0.8, GROUND + 2.2, 1.2, 1.2, 6.0, 19, [0.85, 0.82, 0.84, 0.55]),
        smoke("WreckSmoke1", WRECK_RIGHT - 0.4, GROUND + 2.0, 0.9, 1.0, 6.0, 19, [0.85, 0.82, 0.84, 0.5]),
        drift("MistDrift0", -6.0, GROUND + 0.3, 14, ART + "mist_puff.svg", 2.4, 26),
        drift("MistDrift1", 6.0, GROUND + 0.1, 14, ART + "mist_puff.svg", 2.8, 26),
        obj("Ash", pos=(0, 6.0), comps=[particles(
            rateOverTime=2.0, startLifetime=8.0, startSpeed=0.2, startSize=0.14, shape="Box", boxSize=[26, 0.4],
            gravity=0.02, sprite=ART + "ash.svg", sortingLayer="Default", order=27, maxParticles=30, playOnAwake=True,
            colorOverLifetime={"start": [1, 1, 1, 0.8], "end": [1, 1, 1, 0]})], rotation=180),
        smoke("CraterSmoke0", -10.5, GROUND - 0.5, 0.5, 0.6, 4.0, 10, [0.8, 0.78, 0.8, 0.4]),
        smoke("CraterSmoke1", 12.5, GROUND - 0.5, 0.5, 0.6, 4.0, 10, [0.8, 0.78, 0.8, 0.4]),
        drift("HighHaze", 0.0, 1.5, 28, ART + "mist_puff.svg", 4.0, 3, layer="Background", rate=0.5),
    ]


# ---------------------------------------------------------------- the sergeant

def transparent_parts(prefab):
    return {p: {"components": {"SpriteRenderer": {"color": [1, 1, 1, 0]}}} for p, _ in sprite_orders(read_prefab(prefab))}


def cigar_smoke(name, pos):
    return obj(name, pos=pos, active=False, comps=[particles(
        rateOverTime=4, startLifetime=2.6, startSpeed=0.35, startSize=0.22, shape="Cone", angle=14, gravity=-0.06,
        sprite=ART + "cigar_smoke.svg", sortingLayer="Effects", order=2, maxParticles=16, playOnAwake=True,
        sizeOverLifetime={"start": 0.5, "end": 2.2}, colorOverLifetime={"start": [1, 1, 1, 0.8], "end": [1, 1, 1, 0]})],
        children=[obj("Ember", comps=[art("ember.svg", 96, "Default")])])


def sergeant():
    front_over = transparent_parts("characters/NaolamiFront")
    front_over["Torso/ArmR/Fore/Cigar"] = dict(front_over.get("Torso/ArmR/Fore/Cigar", {}), active=True,
                                               addChildren=[cigar_smoke("Smoke", (-0.02, -0.1))])
    front = instance("characters/NaolamiFront", "Front", (0, 0), overrides=front_over)
    soul_over = transparent_parts("characters/NaolamiSoulFront")
    soul_over["Torso/ArmR/Fore/Cigar"] = dict(soul_over.get("Torso/ArmR/Fore/Cigar", {}), active=True)
    soul = obj("Soul", comps=[comp("Animator", controller=anim_path(CH, "soul.controller.json"))], children=[
        instance("characters/NaolamiSoulFront", "SoulFront", (0, 0), overrides=soul_over)])
    memory = obj("Memory", pos=(0.0, 0.45), active=False, comps=[
        art("memory.svg", 120, "Default"),
        circle(0.8, tap=True, onTap=[call(MEMORY, "SmartUtilities", "MasterPickupItem")]),
        comp("SmartUtilities", itemPickup=True),
        pickup("Sgt's Memories", "RCNMemoryPickedup", [MEMORY]),
    ], children=[shimmer((0, 0), 0.5), obj("Sparkle", comps=[particles(
        rateOverTime=3, startLifetime=1.5, startSpeed=0.5, startSize=0.25, shape="Circle", radius=0.4, gravity=-0.1,
        sprite=ART + "sparkle.svg", order=3, maxParticles=10, playOnAwake=True,
        colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]})])])
    side_cigar = obj("Cigar", pos=(0.24, 0.26), comps=[art("cigar_mouth.svg", 94, "Default")],
                     children=[cigar_smoke("Smoke", (0.24, 0.0))])
    effects = [SMOKE_SIDE, SMOKE_FRONT] + ["@" + n for n in ("WreckSmoke0", "WreckSmoke1", "MistDrift0", "MistDrift1",
                                                             "Ash", "CraterSmoke0", "CraterSmoke1", "HighHaze")]
    g = "GournaomiControl"
    return instance("characters/NaolamiSide", "Sergeant", (SERGEANT_START, GROUND), scale=(-1, 1), overrides={
        "Torso/Cigar": {"active": False},
        "Torso/Head": {"addChildren": [side_cigar]},
    }, add=[
        body("Kinematic", gravity=0, freeze=True),
        box((1.7, 4.3), offset=(0, 2.15), trigger=True, tap=True, onTap=[call(S, g, "GiveCigar")]),
        comp("SmartUtilities", dialogue=True, itemUse=True, particle=True, objectDeactivation=True, spriteLerp=True,
             moveRigidBody=True, eventCallBack=True),
        uses([("Sgt's cigar", "RCNCigarGiven"), ("Dried Matches", "RCNCigarComplete")]),
        comp("Initiator_SpriteLerp", objectsToLerp=[{"obj": o} for o in (
            S + "/Torso", S + "/Front", S + "/Torso/Head/Cigar", "@Mist", "@WarMarks", "@Flowers")]),
        comp("Initiator_Particles", particle=effects),
        comp("Initiator_ObjectDeactivation", go=["@Crows", "@PeaceLife"]),
        comp("Initiator_MoveRigidbody"),
        events([call("@InGameUI/Canvas", "CanvasManager", "CamZoomOn"),
                call("@TimeWarp", "TimeWarpControl", "StartTimeWarp"),
                smart("@TimeWarp", "MasterPlayAudioClip", 0)],
               [call("@InGameUI/Canvas", "CanvasManager", "CamZoomOn")],
               [call("@InGameUI/Canvas", "CanvasManager", "CamZoomOff")]),
        comp(g, gournamiFront=S + "/Front", naolamiSoul=S + "/Soul", memory=MEMORY),
        save([("RCNMemoryPickedup", False, [call(S, g, "MemoryPickedupPart")]),
              ("RCNMemoryAppear", False, [call(S, g, "MemoryAppearPart")]),
              ("RCNLastPartStarted2", False, [call(S, g, "LastSegment2")]),
              ("RCNLastPartStarted", False, [call(S, g, "LastSegment")]),
              ("RCNCigarComplete", False, [call(S, g, "CigarIsCompleteSegment")]),
              ("RCNCigarGiven", False, [call(S, g, "CigarIsGivenSegment")]),
              ("SceneStarted", False, [call(S, g, "StartSegment")])]),
    ], add_children=[front, soul, memory])


# ---------------------------------------------------------------- the time warp

def time_warp():
    W = "@TimeWarp"
    clock = obj("Clock", children=[
        obj("Face", comps=[art("warp_clock.svg", 10, "Foreground")]),
        obj("HandShort", comps=[art("warp_hand_short.svg", 11, "Foreground", pivot=[0.5, 0.116])]),
        obj("HandLong", comps=[art("warp_hand_long.svg", 12, "Foreground", pivot=[0.5, 0.081])]),
        obj("Pin", comps=[art("warp_pin.svg", 13, "Foreground")])])

    def puffs(name, rate, size, speed, order, box_=(26, 14)):
        return obj(name, active=False, comps=[particles(
            rateOverTime=rate, startLifetime=4.0, startSpeed=speed, startSize=size, shape="Box", boxSize=list(box_),
            sprite=ART + "cloud_puff.svg", sortingLayer="Foreground", order=order, maxParticles=60, playOnAwake=True,
            sizeOverLifetime={"start": 0.6, "end": 1.6}, colorOverLifetime={"start": [1, 1, 1, 0.9], "end": [1, 1, 1, 0]})])
    portal = obj("Portal", active=False, comps=[particles(
        rateOverTime=40, startLifetime=1.6, startSpeed=-2.2, startSize=0.22, shape="Circle", radius=3.2,
        sprite=ART + "sparkle.svg", sortingLayer="Foreground", order=14, maxParticles=90, playOnAwake=True,
        colorOverLifetime={"start": [1, 0.95, 0.8, 1], "end": [1, 1, 1, 0]})])
    return obj("TimeWarp", pos=WARP, comps=[
        comp("Animator", controller=anim_path(CH, "time_warp.controller.json")),
        comp("SmartUtilities", cameraActions=True, eventCallBack=True, playAudio=True),
        comp("Initiator_EventCallBack", eventCallBacks=[[call("@LevelManager", "ReconcileManager", "SceneChange")]]),
        comp("Initiator_Audio", systemAudioClips=["audio/sfx/time_warp.ogg"]),
        comp("TimeWarpControl", longArm="@TimeWarp/Clock/HandLong", shortArm="@TimeWarp/Clock/HandShort",
             spinSpeedLong=1080, spinSpeedShort=90, cloudBg="@TimeWarp/CloudBank",
             cloudParticle1="@TimeWarp/Clouds1", cloudParticle2="@TimeWarp/Clouds2", portalParticle="@TimeWarp/Portal",
             playerController="@InGameUI/Canvas/MoveButtons"),
    ], children=[
        # its feathered lower edge just above the field's view, so it is not seen coming on
        obj("CloudBank", pos=(0, 5.5), active=False, comps=[art("cloud_bank.svg", 5, "Foreground")]),
        puffs("Clouds1", 8, 3.0, 0.6, 6),
        puffs("Clouds2", 14, 1.6, 2.4, 15, (10, 6)),
        obj("Ring", comps=[art("portal_ring.svg", 9, "Foreground")]),
        clock, portal,
        obj("Glow", scale=(12, 12), comps=[art("warp_glow.svg", 40, "Foreground", color=[1, 1, 1, 0])]),
    ])


# ---------------------------------------------------------------- everything else

def camera():
    rig = camera_rig(CAM_MIN, CAM_MIN, CAM_MAX, "#b2adc3")
    rig["overrides"][""]["components"].update(parallax(["@Sky", "@FarMist", "@MidField", "@Flowers/MidGrass"]))
    rig["overrides"][""]["components"]["Cam_Move"] = {"target": ["@WarpMarker"], "speed": 2.8}
    return rig


def kyle():
    return {"prefab": "characters/KyleUniform", "name": "Kyle", "tag": "Player", "position": [KYLE_START, GROUND, 0],
            "addComponents": [
                body("Kinematic", gravity=0, freeze=True),
                comp("PlayerControl", playerClamp=True, minPos=[-9.5, 0], maxPos=[9.5, 0], pPortals=[],
                     footstepClip="audio/sfx/footstep_grass.ogg"),
            ]}


HINTS = [
    hint("RCNCigarGiven", S, item="Sgt's cigar", en="Give the sergeant his cigar.", ja="軍曹に葉巻を渡そう。"),
    hint("RCNCigarComplete", S, item="Dried Matches", en="Give him a light.", ja="マッチで火をつけてあげよう。"),
    hint("RCNLoveCigarDone", S, intermission=True),
    hint("RCNAreYouThereDone", S, en="Talk to the sergeant.", ja="軍曹に話しかけよう。"),
    hint("RCNLastPartStarted", S, en="Stay with the sergeant.", ja="軍曹のそばにいよう。"),
    hint("RCNLastPartStarted2", S, intermission=True),
    hint("RCNMemoryAppear", S, intermission=True),
    hint("RCNMemoryPickedup", MEMORY, en="Take what he left you.", ja="軍曹が残したものを拾おう。"),
]


def build():
    animations()
    objects = [
        level_manager("ReconcileManager", "audio/music/reconcile.ogg", "audio/music/drone_warm.ogg",
                      extra=[comp("AudioControl_Loop", clip="audio/ambience/quiet_field_loop.ogg", channel=1)]),
        camera(),
        obj("WarpMarker", pos=(WARP[0], WARP[1], -10)),
        in_game_ui(),
        hint_manager(HINTS, ["RCNMemoryPickedup"]),
        dialogue_manager(CH, DIALOGUES),
    ]
    objects += scenery()
    objects.append(sergeant())
    objects.append(time_warp())
    objects.append(kyle())
    objects.append(item_use_burst())
    write("reconcile.json", """Scene 12: the reconciliation. Written by tools/scenes/reconcile.py: edit that and run it.
Days after the war, on the second battlefield's slope in the mist: the sergeant's figure paces, waiting
for his cigar and a light. Once he has both he talks of Delanna and the war's end, the field turns green,
his soul shows itself and leaves its memory for Kyle, and the time warp carries Kyle home.""", objects)


if __name__ == "__main__":
    build()
