"""Writes content/scenes/forest.json (scene 6) and the forest's animations.

Layout, left to right along the path (feet at y = -2.6): Kyle wakes at x = -7; the twigs and the
dry leaves lie on the path; the doe stands over the matchbox at x = 2 (where the stag later drops
the grenade); the acorn oak stands at x = 6.5; the rocks block the path at x = 11.3 with the metal
bar wedged under them; the portal shimmers beyond them at x = 15.6."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenekit import *

CH = "forest"
ART = "art/chapters/forest/"
GROUND = -2.6
CAM_MIN, CAM_MAX = -4.5, 10.5
KYLE_START = -7.0
DEER2_START = -31.5  # runs 32 units in 8 s and lets the grenade go at about x = 1.5


def animations():
    bird_perch = write_anim(CH, "bird_perch.anim.json", 1.0, [("", "sprite", [(0, ART + "bird_perch.svg")])])
    bird_fly = write_anim(CH, "bird_fly.anim.json", 0.3, [
        ("", "sprite", [(0, ART + "bird_fly_0.svg"), (0.1, ART + "bird_fly_1.svg"), (0.2, ART + "bird_fly_2.svg")])])
    write_controller(CH, "bird.controller.json", [("flyAway", "Bool")],
                     [("Bird_Perch", bird_perch, True), ("Bird_Fly", bird_fly, True)],
                     [("Bird_Perch", "Bird_Fly", [("flyAway", True)], None, 0)])
    for who, grazes in (("doe", True), ("stag", False)):
        stand = ART + "%s_stand.svg" % who
        keys = [(0, stand)]
        if grazes:
            keys += [(2.2, ART + "doe_graze.svg"), (4.6, stand)]
        idle = write_anim(CH, "%s_idle.anim.json" % who, 6.0, [("Body", "sprite", keys)])
        run = write_anim(CH, "%s_run.anim.json" % who, 0.44, [
            ("Body", "sprite", [(i * 0.11, ART + "%s_run_%d.svg" % (who, i)) for i in range(4)]),
            ("Body", "position.y", [(0, 0.0), (0.11, 0.12), (0.22, 0.2), (0.33, 0.06), (0.44, 0.0)])])
        write_controller(CH, "%s.controller.json" % who, [("deerRun", "Bool")],
                         [("Deer_Idle", idle, True), ("Deer_Run", run, True)],
                         [("Deer_Idle", "Deer_Run", [("deerRun", True)], None, 0)])
    idle = write_anim(CH, "portal_idle.anim.json", 3.0, [
        ("Glow", "alpha", [(0, 0.3), (1.5, 0.45), (3.0, 0.3)]),
        ("Tear", "alpha", [(0, 0.25), (1.5, 0.4), (3.0, 0.25)])])
    opened = write_anim(CH, "portal_open.anim.json", 2.0, [
        ("Glow", "alpha", [(0, 0.85), (1.0, 1.0), (2.0, 0.85)]),
        ("Glow", "scale.x", [(0, 1.0), (1.0, 1.08), (2.0, 1.0)]),
        ("Glow", "scale.y", [(0, 1.0), (1.0, 1.05), (2.0, 1.0)]),
        ("Tear", "alpha", [(0, 0.9), (1.0, 1.0), (2.0, 0.9)]),
        ("Tear", "scale.x", [(0, 1.0), (0.5, 1.15), (1.0, 0.95), (1.5, 1.1), (2.0, 1.0)])])
    write_controller(CH, "portal.controller.json", [("open", "Bool")],
                     [("Portal_Idle", idle, True), ("Portal_Open", opened, True)],
                     [("Portal_Idle", "Portal_Open", [("open", True)], None, 0.5)])
    drift = write_anim(CH, "mist_drift.anim.json", 90.0, [("", "position.x", [(0, 0.0), (90.0, 14.0)])])
    write_controller(CH, "mist.controller.json", [], [("Mist_Drift", drift, True)], [])


def tiled(name, picture, z, x0, y, tile, count, layer="Background", order=0, anim=None, alpha=None):
    color = [1, 1, 1, alpha] if alpha is not None else None
    kids = [obj("%s%d" % (name, i), pos=(tile * (i - (count - 1) / 2.0), 0),
                comps=[sprite(ART + picture, layer, order, color=color)]) for i in range(count)]
    comps = [comp("Animator", controller=anim)] if anim else []
    return obj(name, pos=(x0, y, z), comps=comps, children=kids)


def layer_start(factor):
    """where a parallax layer starts so that its cover is centred over the camera's travel"""
    return CAM_MIN + (1 - factor) * (CAM_MAX - CAM_MIN) / 2


def scenery():
    objs = [
        obj("Sky", pos=(layer_start(0.9), 0, 9), comps=[sprite(ART + "forest_sky.svg", "Background", 0)]),
        tiled("FarRow", "forest_far.svg", 6, layer_start(0.6), 0.8, 14, 3, order=2),
        tiled("MidRow", "forest_mid.svg", 3, layer_start(0.3), 1.8, 14, 3, order=4),
        obj("LightRays", pos=(1.0, 0.3), comps=[sprite(ART + "light_rays.svg", "Background", 5)]),
        obj("LightRays2", pos=(16.5, 0.3), comps=[sprite(ART + "light_rays.svg", "Background", 5)]),
        tiled("MistFar", "mist_band.svg", 0, -3.5, -1.0, 14, 5, order=6,
              anim=anim_path(CH, "mist.controller.json")),
        tiled("Floor", "forest_floor.svg", 0, 3.0, -4.0, 14, 3, order=7),
    ]
    for i, (x, pic) in enumerate(((-13.5, "a"), (-8.8, "b"), (-2.9, "a"), (9.2, "b"), (13.8, "a"), (19.9, "b"),
                                  (24.4, "a"))):
        objs.append(obj("NearTree%d" % i, pos=(x, GROUND + 0.15),
                        comps=[sprite(ART + "tree_near_%s.svg" % pic, "Background", 9, pivot=[0.5, 0])],
                        scale=(-1, 1) if i % 2 else None))
    # The oak's crown answers a tap until the birds have gone.
    objs.append(obj("Oak", pos=(6.5, GROUND + 0.2), comps=[
        sprite(ART + "oak.svg", "Background", 10, pivot=[0.5, 0]),
        box((6.0, 2.6), offset=(0, 4.7), tap=True, onTap=[call("@Oak", "SmartReply", "Reply")]),
        reply(lines=[5], clip=TAP_LOOK, wobble=1.2)]))
    objs.append(tiled("MistNear", "mist_band.svg", 0, -3.5, -1.9, 14, 5, order=11,
                      anim=anim_path(CH, "mist.controller.json"), alpha=0.55))
    objs.append(tiled("Ferns", "fg_ferns.svg", -3, layer_start(-0.3), -4.0, 14, 4, layer="Foreground", order=0))
    objs.append(obj("Ground", pos=(3, GROUND - 0.5), comps=[box((70, 1))]))
    return objs


def pickup_object(name, x, picture, item, checkpoint, width=1.6):
    return obj(name, pos=(x, GROUND - 0.2), comps=[
        sprite(ART + picture, "Default", 20),
        box((width, 1.3), offset=(0, 0.2), tap=True, onTap=[smart("@" + name, "MasterPickupItem")]),
        comp("SmartUtilities", itemPickup=True),
        pickup(item, checkpoint, ["@" + name]),
    ], children=[shimmer((0, 0.1), 0.5)])


PERCHED = [(4.7, 2.3, 1), (5.9, 3.4, 1), (7.4, 3.1, -1), (8.4, 2.2, 1)]
ACORNS = [(5.3, 1.8), (5.95, 1.55), (6.6, 1.9), (7.2, 1.6), (7.85, 1.8)]


def oak_actors():
    ax = 6.5
    perched = [obj("Perched%d" % i, pos=(x - ax, y), scale=(f, 1),
                   comps=[sprite(ART + "bird_perch.svg", "Background", 12)]) for i, (x, y, f) in enumerate(PERCHED)]
    acorns = [obj("Acorn%d" % i, pos=(x - ax, y), active=False, comps=[
        sprite(ART + "acorn.svg", "Default", 21), body("Kinematic"), circle(0.2)],
        children=[shimmer((0, 0), 0.6)] if i == 2 else []) for i, (x, y) in enumerate(ACORNS)]
    acorns_obj = obj("Acorns", pos=(ax, 0), comps=[
        # the walk-in area under the crown, and the tap area where the acorns land
        box((3.4, 3.0), offset=(0, GROUND + 1.4), trigger=True),
        box((3.6, 1.5), offset=(0, GROUND + 0.35), trigger=True, tap=True,
            onTap=[call("@Acorns", "AcornsControl", "PickupTheItem")]),
        comp("SmartUtilities", itemPickup=True, objectDeactivation=True, eventCallBack=True, playAudio=True),
        pickup("Acorns", "FSTAcornsPickedup", ["@Acorns/Acorn%d" % i for i in range(len(ACORNS))]),
        comp("Initiator_ObjectDeactivation", go=["@Acorns/Perched%d" % i for i in range(len(PERCHED))]),
        comp("Initiator_Audio", systemAudioClips=["audio/sfx/birds_fly_off.ogg"]),
        events([smart("@Acorns", "MasterDeactivateObject", i) for i in range(len(PERCHED))] +
               [smart("@Acorns", "MasterPlayAudioClip", 0), call("@Oak", "BoxCollider2D", "SetTapArea", False)]),
        comp("AcornsControlHelper", birds=["@Birds/Bird%d" % i for i in range(4)],
             acorns=["@Acorns/Acorn%d" % i for i in range(len(ACORNS))]),
        comp("AcornsControl"),
    ], children=perched + acorns)
    birds = obj("Birds", pos=(0, 0), children=[
        obj("Bird%d" % i, pos=(x, y), scale=(f, 1), active=False, comps=[
            sprite(ART + "bird_perch.svg", "Background", 13),
            comp("Animator", controller=anim_path(CH, "bird.controller.json"))])
        for i, (x, y, f) in enumerate(PERCHED)])
    return [acorns_obj, birds]


def deer_actors():
    matchbox = obj("Matchbox", pos=(2.0, GROUND - 0.22), comps=[
        sprite(ART + "matchbox.svg", "Default", 21),
        box((1.6, 1.3), offset=(0, 0.3), tap=True, onTap=[call("@Matchbox", "MatchControl", "PickupMatchbox")]),
        comp("SmartUtilities", dialogue=True, itemPickup=True, itemUse=True, eventCallBack=True),
        uses([("Acorns", "SelectCheckpoint")]),
        pickup("Wet Matches", "FSTMatchBoxPickedup", ["@Matchbox"]),
        events([call("@Deer1", "DeerControl", "StartRunning"), smart("@Deer1", "MasterPlayAudioClip", 0)]),
        reply(lines=[3], clip=TAP_LOOK, hop=0.12, wobble_object="@Deer1/Body"),
        comp("MatchControl"),
    ], children=[shimmer((0, 0.1), 0.4)])
    deer1 = obj("Deer1", pos=(3.3, GROUND - 0.1), comps=[
        comp("Animator", controller=anim_path(CH, "doe.controller.json")),
        comp("SmartUtilities", playAnimation=True, moveTranslate=True, playAudio=True),
        comp("Initiator_MoveTranslate"),
        comp("Initiator_Audio", systemAudioClips=["audio/sfx/deer_run.ogg"]),
        comp("DeerControl"),
        save([("FSTMatchBoxPickedup", False, [call("@Deer1", "DeerControl", "MatchIsPickedup")])]),
    ], children=[obj("Body", pos=(0, 0), comps=[sprite(ART + "doe_stand.svg", "Default", 18, pivot=[0.5, 0])])])
    grenade = obj("HandGrenade", pos=(-1.0, 2.55), comps=[
        sprite(ART + "grenade.svg", "Default", 22),
        body("Kinematic"),
        circle(0.22, enabled=False),
        box((1.3, 1.3), trigger=True, tap=True, enabled=False,
            onTap=[call("@Deer2/HandGrenade", "HandGrenadeControl", "PickupHandGrenade")]),
        comp("SmartUtilities", itemPickup=True, dialogue=True),
        pickup("Hand Grenade", "FSTGrenadePickedup", ["@Deer2/HandGrenade"]),
        comp("HandGrenadeControl"),
    ], children=[shimmer((0, 0), 0.35)])
    deer2 = obj("Deer2", pos=(DEER2_START, GROUND - 0.1), scale=(-1, 1), active=False, comps=[
        comp("Animator", controller=anim_path(CH, "stag.controller.json")),
        comp("SmartUtilities", playAnimation=True, moveTranslate=True, playAudio=True),
        comp("Initiator_MoveTranslate"),
        comp("Initiator_Audio", systemAudioClips=["audio/sfx/deer_run.ogg"]),
        comp("Deer2Control", handGrenade="@Deer2/HandGrenade"),
        save([]),
    ], children=[obj("Body", pos=(0, 0), comps=[sprite(ART + "stag_stand.svg", "Default", 18, pivot=[0.5, 0])]),
                 grenade])
    # The deer is off at load, so the grenade's restores live here, on an object that is always on.
    restores = obj("Deer2Restores", comps=[save([
        ("FSTGrenadePickedup", False, [call("@Deer2", "Deer2Control", "GrenadePickedup")]),
        ("FSTGrenadeDropped", False, [call("@Deer2/HandGrenade", "HandGrenadeControl", "GrenadeIsDropped"),
                                      call("@Deer2", "Deer2Control", "GrenadeIsDropped")]),
    ])])
    return [matchbox, deer1, deer2, restores]


ROCK_PIECES = [  # (name, picture, x, y, order, starts on)
    ("RockBig", "rock_big.svg", 0.5, -1.55, 32, True),
    ("RockLeft", "rock_left.svg", -0.8, -1.9, 33, True),
    ("RockTop", "rock_top.svg", 0.1, -0.35, 31, True),
    ("Rubble0", "rubble_0.svg", -0.9, -2.45, 26, False),
    ("Rubble1", "rubble_1.svg", 0.4, -2.4, 26, False),
    ("Rubble2", "rubble_2.svg", 1.6, -2.45, 26, False),
    ("Moss", "rock_moss.svg", 0.3, -0.7, 34, True),
    ("Shadow", "rock_shadow.svg", 0.3, -2.75, 24, True),
    ("Pebbles", "pebbles.svg", 0.2, -2.75, 35, True),
]


def rocks_actors():
    rx = 11.3
    pieces = [obj(n, pos=(x, y), active=on, comps=[sprite(ART + pic, "Default", o)],
                  children=[shimmer((0, 0.2), 1.3)] if n == "RockBig" else [])
              for (n, pic, x, y, o, on) in ROCK_PIECES]
    dust = obj("Dust", pos=(0.2, -1.4), active=False, comps=[particles(
        rateOverTime=160, startLifetime=1.6, startSpeed=3.2, startSize=1.1, startColor=[0.72, 0.64, 0.56, 0.85],
        gravity=-0.05, shape="Circle", radius=1.2, maxParticles=300,
        colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]}, sizeOverLifetime={"start": 0.6, "end": 2.2},
        order=10)])
    flash = obj("BlastGlow", pos=(0, 0), comps=[particles(
        playOnAwake=True,
        duration=0.3, looping=False, rateOverTime=0, bursts=[{"time": 0, "count": 10}], startLifetime=0.6,
        startSpeed=1.2, startSize=3.6, startColor=[1, 0.8, 0.4, 1], shape="Circle", radius=0.6,
        maxParticles=6, colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 0.5, 0.2, 0]},
        sizeOverLifetime={"start": 0.5, "end": 1.6}, order=12)])
    # Stones thrown up: a fast spray and a slow one, so they do not fly as one arc.
    debris = obj("Debris", pos=(0.2, -1.2), active=False, comps=[particles(
        duration=2.0, looping=False, rateOverTime=0, bursts=[{"time": 0, "count": 30}], startLifetime=2.2,
        startSpeed=8.5, startSize=0.3, startColor=[1, 1, 1, 1], gravity=1.6, shape="Cone", angle=55, radius=0.8,
        maxParticles=40, sprite=ART + "rock_chip.svg",
        colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]}, order=11)],
        children=[obj("Slow", pos=(0, 0), comps=[particles(
            duration=2.0, looping=False, playOnAwake=True, rateOverTime=0, bursts=[{"time": 0.05, "count": 25}],
            startLifetime=1.6, startSpeed=4.5, startSize=0.22, startColor=[0.85, 0.8, 0.75, 1], gravity=1.4,
            shape="Circle", radius=1.0, maxParticles=30, sprite=ART + "rock_chip.svg",
            colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]}, order=11)]), flash])
    rocks = obj("Rocks", pos=(rx, 0), comps=[
        comp("SpriteRenderer", sortingLayer="Default", order=36),
        box((4.0, 3.4), offset=(0.2, -1.3), tap=True, onTap=[call("@Rocks", "RocksControl", "UseGrenadeItem")]),
        comp("SmartUtilities", itemUse=True, objectDeactivation=True, particle=True, cameraActions=True,
             playAudio=True),
        uses([("Hand Grenade", "FSTRockExploded")]),
        comp("Initiator_ObjectDeactivation", go=["@Rocks/" + p[0] for p in ROCK_PIECES]),
        comp("Initiator_Particles", particle=["@Rocks/Dust", "@Rocks/Debris"]),
        comp("Initiator_Audio", systemAudioClips=["audio/sfx/rocks_explode.ogg"]),
        reply(lines=[4], clip=NOPE, wobble=2.0, wobble_object="@Rocks/RockTop"),
        comp("RocksControl", metalBar="@MetalBar"),
        save([("FSTRockExploded", False, [call("@Rocks", "RocksControl", "RockHasExploded")])]),
    ], children=pieces + [dust, debris])
    bar = obj("MetalBar", pos=(rx - 1.3, GROUND + 0.45), rotation=-12, comps=[
        sprite(ART + "metal_bar.svg", "Default", 30),
        body("Kinematic"),
        box((1.45, 0.2)),
        box((1.8, 1.1), trigger=True, tap=True, onTap=[call("@MetalBar", "MetalBarControl", "PickupMetalBar")]),
        comp("SmartUtilities", itemPickup=True, eventCallBack=True),
        # Kept at load: its own restore opens the way to the portal.
        pickup("Piece of Metal", "FSTMetalBarPickedup", ["@MetalBar"], dont_destroy=True),
        events([call("@Portal", "BoxCollider2D", "SetTapArea", True), setactive("@PortalLook", False),
                call("@Portal", "Animator", "SetBool", "open", True),
                smart("@Portal", "MasterPlayAudioClip", 0)]),
        comp("MetalBarControl"),
        save([("FSTMetalBarPickedup", False, [call("@MetalBar", "MetalBarControl", "MetalBarIsPickedup")]),
              ("FSTRockExploded", False, [call("@MetalBar", "MetalBarControl", "RockHasExploded")])]),
    ], children=[shimmer((0, 0), 0.6)])
    return [rocks, bar]


def portal():
    # Until the way is open the light only answers a tap.
    look = obj("PortalLook", pos=(15.6, -0.5), comps=[
        box((2.6, 4.4), tap=True, onTap=[call("@PortalLook", "SmartReply", "Reply")]),
        reply(lines=[6], clip=TAP_LOOK)])
    return [look, obj("Portal", pos=(15.6, -0.2), comps=[
        box((2.6, 4.6), offset=(0, -0.3), trigger=True, tap=False, onTap=[
            call("@Portal", "BoxCollider2D", "SetTapArea", False),
            call("@Portal", "SmartSave", "SaveCheckPoint", 21),
            smart("@Portal", "MasterPlayAudioClip", 0),
            call("@LevelManager", "ForestManager", "SceneChange")]),
        comp("Animator", controller=anim_path(CH, "portal.controller.json")),
        comp("SmartUtilities", playAudio=True),
        comp("Initiator_Audio", systemAudioClips=["audio/sfx/portal.ogg"]),
        # Left during the closing fade: the chapter closes again at once.
        save([("FSTPortalClicked", False, [call("@LevelManager", "ForestManager", "SceneChange")])]),
    ], children=[
        obj("Glow", pos=(0, 0), comps=[sprite(ART + "portal_glow.svg", "Background", 14, color=[1, 1, 1, 0.3])]),
        obj("Tear", pos=(0, -0.2), comps=[sprite(ART + "portal_tear.svg", "Background", 15, color=[1, 1, 1, 0.3])]),
        obj("Motes", pos=(0, -0.6), comps=[particles(
            playOnAwake=True, rateOverTime=6, startLifetime=2.5, startSpeed=0.35, startSize=0.14,
            startColor=[1, 0.95, 0.75, 1], gravity=-0.03, shape="Box", boxSize=[1.6, 3.6], maxParticles=30,
            colorOverLifetime={"start": [1, 1, 1, 0.9], "end": [1, 1, 1, 0]}, order=3)])])]


def kyle():
    return {"prefab": "characters/KyleUniform", "name": "Kyle", "tag": "Player", "position": [KYLE_START, GROUND, 0],
            "addComponents": [
                body("Kinematic", gravity=0, freeze=True),
                comp("PlayerControl", playerClamp=True, minPos=[-8.2, 0], maxPos=[9.0, 0], pPortals=[],
                     footstepClip="audio/sfx/footstep_grass.ogg"),
                # what the acorns' walk-in area notices
                box((0.9, 3.6), offset=(0, 1.8), trigger=True),
            ]}


HINTS = [
    hint("FirstDialogueDone", "@Twigs", intermission=True),
    hint("FSTWoodSticksPickedup", "@Twigs", en="Pick up the dry twigs.", ja="乾いた小枝を拾おう。"),
    hint("FSTDryLeavesPickedup", "@DryLeaves", en="Gather the dry leaves.", ja="枯れ葉を集めよう。"),
    hint("FSTAcornsPickedup", "@Acorns", en="Walk under the oak, take the acorns.",
         ja="木の下へ行って、どんぐりを拾おう。"),
    hint("FSTMatchBoxPickedup", "@Matchbox", item="Acorns", en="Offer the deer the acorns.",
         ja="シカにどんぐりをあげよう。"),
    hint("FSTGrenadeDropped", "@Matchbox", intermission=True),
    hint("FSTGrenadePickedup", "@Deer2/HandGrenade", en="Pick up what the deer dropped.",
         ja="シカが落としたものを拾おう。"),
    hint("FSTRockExploded", "@Rocks", item="Hand Grenade", en="Clear the rocks with the grenade.",
         ja="手りゅう弾で岩をどかそう。"),
    hint("FSTMetalBarPickedup", "@MetalBar", en="Take the metal bar.", ja="金属の棒を拾おう。"),
    hint("FSTPortalClicked", "@Portal", en="Step into the light.", ja="光の中へ進もう。"),
]


def build():
    animations()
    objects = [
        level_manager("ForestManager", "audio/music/forest.ogg", "audio/music/drone_mist.ogg", clear=[
            "FSTWoodSticksPickedup", "FSTDryLeavesPickedup", "FSTAcornsPickedup", "FSTMatchBoxPickedup",
            "FSTMetalBarPickedup", "FSTGrenadeDropped"], extra=[
            comp("SmartUtilities", objectDeactivation=True, eventCallBack=True),
            comp("Initiator_ObjectDeactivation", go=["@Deer2"]),
            events([call("@Deer2", "Deer2Control", "ReturnToScene"), smart("@Deer2", "MasterPlayAudioClip", 0)]),
            comp("AudioControl_Forest", audioClips=["audio/ambience/forest_birds.ogg", "audio/ambience/raven.ogg",
                                                    "audio/ambience/forest_loop.ogg"]),
        ]),
        camera_rig(CAM_MIN, CAM_MIN, CAM_MAX, "#d9d2c8"),
        in_game_ui(),
        hint_manager(HINTS, ["FSTPortalClicked"]),
        dialogue_manager(CH, [("00_waking", "FirstDialogueDone"), ("01_grenade", None), ("02_matches", None),
                              ("03_deer_wont_budge", None), ("04_rocks_too_heavy", None),
                              ("05_acorns_up_high", None), ("06_light_past_rocks", None)]),
        obj("Opening", comps=[
            comp("SmartUtilities", dialogue=True),
            comp("FirstForestDialogue"),
            save([("FirstDialogueDone", False,
                   [call("@Opening", "FirstForestDialogue", "FirstForestDialogueHasTakenPlace")])])]),
    ]
    objects += scenery()
    objects.append(pickup_object("Twigs", -4.2, "twigs.svg", "Twigs", "FSTWoodSticksPickedup"))
    objects.append(pickup_object("DryLeaves", -1.3, "leaves_pile.svg", "Dry Leaves", "FSTDryLeavesPickedup"))
    objects += oak_actors()
    objects += deer_actors()
    objects += rocks_actors()
    objects += portal()
    objects.append(kyle())
    objects.append(item_use_burst())
    # the camera's parallax layers
    objects[1]["overrides"][""]["components"].update(parallax(["@Sky", "@FarRow", "@MidRow", "@Ferns"]))
    write("forest.json", """Scene 6: the forest. Written by tools/scenes/forest.py: edit that and run it.
A misty autumn morning: Kyle gathers twigs and dry leaves, shakes the acorns from the oak, trades them
to a deer for a soldier's matchbox, picks up the grenade a second deer drops, blows the rocks off the
path and takes the metal bar they held; the portal beyond them leads on to the advance.""", objects)


if __name__ == "__main__":
    build()
