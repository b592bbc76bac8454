"""Writes content/scenes/advance.json (scene 7) and the advance's animations.

Layout (feet at y = -2.6): Kyle comes out of the forest at x = -6.5, where Lex and Jikyle have
stopped by the road; the old fire pit is at x = 2.5, the canteen hangs on its post at x = 6.6; the
hill road comes down from the upper right, crosses the field near x = -1 and runs off towards the
viewer at the bottom left, and the tank crawls down it. The rain falls from the camera."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "art"))
from scenekit import *
from advance import SLOPE, road_y  # the road's line, shared with its picture

CH = "advance"
ART = "art/chapters/advance/"
GROUND = -2.6
CAM_MIN, CAM_MAX = -3.5, 4.5
KYLE_START = -6.5
TANK_START_X = 4.6
ROAD_ANGLE = math.degrees(math.atan(SLOPE))
TANK_HALF_HEIGHT = 1.2 * math.cos(math.radians(ROAD_ANGLE))  # its centre stands 1.2 above the road


def animations():
    crawl = write_anim(CH, "tank_crawl.anim.json", 0.45, [
        ("Tracks", "sprite", [(0, ART + "tank_tracks_0.svg"), (0.15, ART + "tank_tracks_1.svg"),
                              (0.3, ART + "tank_tracks_2.svg")]),
        ("Hull", "position.y", [(0, 0.0), (0.22, 0.025), (0.45, 0.0)])])
    write_controller(CH, "tank.controller.json", [], [("Tank_Crawl", crawl, True)], [])
    march = write_anim(CH, "column_march.anim.json", 70.0, [("", "position.x", [(0, 0.0), (70.0, 14.0)])])
    write_controller(CH, "column.controller.json", [], [("Column_March", march, True)], [])
    stand = write_anim(CH, "brigade_stand.anim.json", 1.0, [
        ("Lex", "scale.x", [(0, -1.0)]), ("Jikyle", "scale.x", [(0, -1.0)])])
    leave = write_anim(CH, "brigade_leave.anim.json", 1.0, [
        ("Lex", "scale.x", [(0, 1.0)]), ("Jikyle", "scale.x", [(0, 1.0)])])
    write_controller(CH, "brigade.controller.json", [("leave", "Bool")],
                     [("Brigade_Stand", stand, True), ("Brigade_Leave", leave, True)],
                     [("Brigade_Stand", "Brigade_Leave", [("leave", True)], None, 0)])
    flicker = write_anim(CH, "fire_glow_flicker.anim.json", 1.2, [
        ("", "scale.x", [(0, 1.0), (0.3, 1.06), (0.5, 0.97), (0.8, 1.04), (1.2, 1.0)]),
        ("", "scale.y", [(0, 1.0), (0.25, 1.08), (0.6, 0.96), (0.9, 1.05), (1.2, 1.0)])])
    write_controller(CH, "fire_glow.controller.json", [], [("Glow_Flicker", flicker, True)], [])
    shine = write_anim(CH, "canteen_shine.anim.json", 1.6, [
        ("", "scale.x", [(0, 1.0), (0.8, 1.06), (1.6, 1.0)]),
        ("", "scale.y", [(0, 1.0), (0.8, 1.06), (1.6, 1.0)]),
        ("", "alpha", [(0, 0.7), (0.8, 1.0), (1.6, 0.7)])])
    write_controller(CH, "canteen_full.controller.json", [], [("Canteen_Shine", shine, True)], [])


def tiled(name, picture, z, x0, y, tile, count, layer="Background", order=0, anim=None, children=()):
    kids = [obj("%s%d" % (name, i), pos=(tile * (i - (count - 1) / 2.0), 0),
                comps=[sprite(ART + picture, layer, order)]) for i in range(count)]
    comps = [comp("Animator", controller=anim)] if anim else []
    return obj(name, pos=(x0, y, z), comps=comps, children=kids + list(children))


def layer_start(factor):
    return CAM_MIN + (1 - factor) * (CAM_MAX - CAM_MIN) / 2


def scenery():
    column = tiled("Column", "column.svg", 0, -7, 0.05, 14, 4, order=3,
                   anim=anim_path(CH, "column.controller.json"))
    return [
        obj("Sky", pos=(layer_start(0.9), 0, 9), comps=[sprite(ART + "adv_sky.svg", "Background", 0)]),
        tiled("FarRow", "adv_far.svg", 6, layer_start(0.6), 0.4, 14, 3, order=2, children=[column]),
        tiled("MidRow", "adv_mid.svg", 3, layer_start(0.3), 1.0, 14, 3, order=4),
        tiled("Ground", "adv_ground.svg", 0, 0.5, -4.0, 14, 3, order=6),
        obj("HillRoad", pos=(2.5, -1.0), comps=[sprite(ART + "hill_road.svg", "Background", 8)]),
        # the road under the tank, and where it leaves the picture
        obj("RoadBed", pos=(0.313 + 0.3 * math.sin(math.radians(ROAD_ANGLE)),
                            road_y(0.313) - 0.3 * math.cos(math.radians(ROAD_ANGLE))),
            rotation=ROAD_ANGLE, comps=[box((48, 0.6))]),
        obj("TankBoundary", tag="BulletBoundary", pos=(-11.5, -4), comps=[box((1, 30), trigger=True)]),
    ]


def tank():
    y = road_y(TANK_START_X) + 1.2
    return obj("ForestTank", pos=(TANK_START_X, y), rotation=ROAD_ANGLE, comps=[
        body("Dynamic", gravity=1, freeze=True),
        box((4.7, 2 * TANK_HALF_HEIGHT)),
        box((4.7, 2 * TANK_HALF_HEIGHT), trigger=True),
        box((4.7, 2.6), trigger=True, tap=True, onTap=[call("@ForestTank", "SmartReply", "Reply")]),
        reply(lines=[3], clip=TAP_LOOK),
        comp("Animator", controller=anim_path(CH, "tank.controller.json")),
        comp("ForestTankControl", forestTank="@ForestTank"),
        save([("ADVCanteenPickedup", False, [call("@ForestTank", "ForestTankControl", "PositionTwo")]),
              ("ADVCanteenIsReady", False, [call("@ForestTank", "ForestTankControl", "PositionOne")])]),
    ], children=[
        obj("Hull", pos=(0, 0.1), comps=[sprite(ART + "tank_hull.svg", "Default", 12)]),
        obj("Tracks", pos=(0, 0.1), comps=[sprite(ART + "tank_tracks_0.svg", "Default", 13)]),
        obj("Exhaust", pos=(1.9, 1.2), comps=[particles(
            playOnAwake=True, rateOverTime=5, startLifetime=2.6, startSpeed=0.6, startSize=0.45,
            startColor=[0.35, 0.33, 0.36, 0.8], gravity=-0.04, shape="Cone", angle=15, maxParticles=20,
            colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]}, sizeOverLifetime={"start": 0.6, "end": 2.4},
            sortingLayer="Default", order=11)]),
    ])


def fire_pit():
    fire = obj("Fire", pos=(0, 0.25), comps=[particles(
        rateOverTime=34, startLifetime=0.9, startSpeed=1.1, startSize=0.55, startColor=[1, 1, 1, 1],
        gravity=-0.12, shape="Cone", angle=14, radius=0.4, maxParticles=80,
        colorOverLifetime={"start": [1, 0.86, 0.4, 1], "end": [0.95, 0.25, 0.1, 0]},
        sizeOverLifetime={"start": 1.0, "end": 0.3}, order=5)])
    smoke = obj("Smoke", pos=(0, 0.9), comps=[particles(
        rateOverTime=9, startLifetime=4.5, startSpeed=0.8, startSize=0.9, startColor=[1, 1, 1, 1],
        gravity=-0.03, shape="Cone", angle=18, radius=0.35, maxParticles=60,
        colorOverLifetime={"start": [0.58, 0.57, 0.62, 0.75], "end": [0.5, 0.5, 0.56, 0]},
        sizeOverLifetime={"start": 0.8, "end": 3.0}, order=4)])
    return obj("FirePit", pos=(2.5, GROUND - 0.15), comps=[
        sprite(ART + "fire_pit.svg", "Default", 22),
        box((2.8, 1.8), offset=(0, 0.45), tap=True, onTap=[call("@FirePit", "FireControl", "FirePitSequence")]),
        comp("SmartUtilities", dialogue=True, itemUse=True, itemPickup=True, spriteLerp=True, eventCallBack=True,
             playAudio=True),
        uses([("Dry Leaves", "ADVDryLeavesUsed"), ("Twigs", "ADVWoodSticksUsed"), ("Wet Matches", "SelectCheckpoint")]),
        # The pit's own pickup, kept at load: this object carries the restores of every later state.
        pickup("Dried Matches", "ADVDryMatchesObtained", [], keep=True, dont_destroy=True),
        comp("Initiator_SpriteLerp", objectsToLerp=[{"obj": "@FirePit/Leaves"}, {"obj": "@FirePit/Twigs"},
                                                    {"obj": "@FirePit/Matches"}, {"obj": "@FirePit/Glow"}]),
        comp("Initiator_Audio", systemAudioClips=["audio/sfx/fire_crackle.ogg"]),
        events(
            [call("@Canteen", "CanteenControl", "CanteenIsReady")],
            [call("@LevelManager", "AudioControl_Advance", "StartRainSound"), smart("@FirePit", "MasterFadeOutLerp", 2, 10.0),
             setactive("@FirePit/Shimmer", False)],
            [call("@LevelManager", "AudioControl_Advance", "StartRainSound"), setactive("@FirePit/Shimmer", False)],
            [smart("@FirePit", "MasterFadeInLerp", 3, 1.0), smart("@FirePit", "MasterPlayAudioClip", 0)]),
        reply(clip=NOPE, wobble=3.0, wobble_object="@FirePit/Twigs"),
        comp("FireControl", pRain="@Main Camera/Rain", pSmoke="@FirePit/Smoke", pFire="@FirePit/Fire",
             pRainHittingGround="@Main Camera/RainSplash", matchIsObtained=False),
        save([
            ("ADVCanteenPickedup", False, [call("@FirePit", "FireControl", "AfterGettingCanteenSegment")]),
            ("ADVCanteenIsReady", False, [call("@FirePit", "FireControl", "CanteenIsReadySegment")]),
            ("ADVDryMatchesObtained", False, [call("@FirePit", "FireControl", "AfterGettingDryMatchSegment")]),
            ("ADVFireOn", False, [call("@FirePit", "FireControl", "DryLeavesHaveBeenPlaced"),
                                  call("@FirePit", "FireControl", "WoodSticksHaveBeenPlaced"),
                                  call("@FirePit", "FireControl", "FireIsOn")]),
            ("ADVWoodSticksUsed", True, [call("@FirePit", "FireControl", "WoodSticksHaveBeenPlaced")]),
            ("ADVDryLeavesUsed", False, [call("@FirePit", "FireControl", "DryLeavesHaveBeenPlaced")]),
        ]),
    ], children=[
        obj("Glow", pos=(0, 0.9), comps=[sprite(ART + "fire_glow.svg", "Default", 21, color=[1, 1, 1, 0]),
                                         comp("Animator", controller=anim_path(CH, "fire_glow.controller.json"))]),
        obj("Leaves", pos=(0, 0.1), comps=[sprite(ART + "pit_leaves.svg", "Default", 23, color=[1, 1, 1, 0])]),
        obj("Twigs", pos=(0, 0.45), comps=[sprite(ART + "pit_twigs.svg", "Default", 24, color=[1, 1, 1, 0])]),
        obj("Matches", pos=(1.15, 0.0), comps=[sprite(ART + "pit_matches.svg", "Default", 25, color=[1, 1, 1, 0])]),
        fire, smoke, shimmer((0, 0.3), 0.9)])


def canteen():
    # Until the rain fills it the canteen takes no taps; the post answers for it.
    post = obj("CanteenPost", pos=(6.3, GROUND - 0.1), comps=[
        sprite(ART + "canteen_post.svg", "Default", 19, pivot=[0.5, 0]),
        box((1.8, 3.4), offset=(0.2, 1.8), tap=True, onTap=[call("@CanteenPost", "SmartReply", "Reply")]),
        reply(lines=[2], clip=TAP_LOOK, wobble=2.0, wobble_object="@Canteen")])
    can = obj("Canteen", pos=(6.62, -0.45), comps=[
        sprite(ART + "canteen.svg", "Default", 26),
        box((1.6, 1.9), tap=True, onTap=[call("@Canteen", "CanteenControl", "PickupCanteenWithWater")]),
        comp("SmartUtilities", itemPickup=True, objectDeactivation=True),
        pickup("Water", "ADVCanteenPickedup", ["@Canteen"]),
        comp("Initiator_ObjectDeactivation", go=["@Canteen/Full"]),
        comp("CanteenControl"),
    ], children=[obj("Full", pos=(0, -0.05), active=False, comps=[
        sprite(ART + "canteen_full.svg", "Default", 27),
        comp("Animator", controller=anim_path(CH, "canteen_full.controller.json"))], children=[shimmer((0, 0), 0.6)])])
    return [post, can]


def behind_people(prefab, base):
    """overrides that draw a cast prefab's parts from order `base` up, behind Kyle, Lex and Jikyle
    (the figure keeps its parts' relative order)"""
    path = os.path.join(ROOT, "prefabs", "characters", prefab + ".json")
    text = "\n".join(l for l in open(path).read().splitlines() if not l.lstrip().startswith("//"))
    root = json.loads(text)["root"]
    found = []

    def walk(node, where):
        for c in node.get("components", []):
            if c["type"] == "SpriteRenderer":
                found.append((where, c["order"]))
        for child in node.get("children", []):
            walk(child, (where + "/" if where else "") + child["name"])
    walk(root, "")
    low = min(o for (_, o) in found)
    return {where: {"components": {"SpriteRenderer": {"order": base + o - low}}} for (where, o) in found}


def brigade():
    def soldier(prefab, name, x):
        return {"prefab": "characters/" + prefab, "name": name, "position": [x, GROUND, 0], "scale": [-1, 1]}

    def marcher(prefab, name, x):
        # walking right with the column, behind the people by the road
        return {"prefab": "characters/" + prefab, "name": name, "position": [x, GROUND + 0.25, 0],
                "overrides": behind_people(prefab, 14),
                "addComponents": [comp("SmartUtilities", moveTranslate=True), comp("Initiator_MoveTranslate")]}
    marchers = [marcher("SoldierA", "SoldierA", -12.5), marcher("SoldierB", "SoldierB", -15.0),
                marcher("SoldierC", "SoldierC", -17.8)]
    start = [call("@Brigade", "BrigadeTextControl", "StartBrigadeText")]
    for m in marchers:
        start += [smart("@Brigade/" + m["name"], "MasterMoveTranslate", 1.3, 0.0),
                  call("@Brigade/" + m["name"], "Animator", "SetBool", "walk", True)]
    return obj("Brigade", comps=[
        comp("Animator", controller=anim_path(CH, "brigade.controller.json")),
        comp("SmartUtilities", dialogue=True, eventCallBack=True, spriteLerp=True, moveTranslate=True),
        comp("Initiator_MoveTranslate"),
        comp("Initiator_SpriteLerp", objectsToLerp=[{"obj": "@Brigade"}]),
        events([call("@Brigade", "Animator", "SetBool", "leave", True),
                call("@Brigade/Lex", "Animator", "SetBool", "walk", True),
                call("@Brigade/Jikyle", "Animator", "SetBool", "walk", True),
                smart("@Brigade", "MasterMoveTranslate", 2.6, 0.0),
                smart("@Brigade", "MasterFadeOutLerp", 0, 1.8)]),
        comp("BrigadeTextControl"),
        save([("FirstDialogueDone", False, [call("@Brigade", "BrigadeTextControl", "FirstDialogueHasTakenPlace")]),
              ("SceneStarted", False, start)]),
    ], children=marchers + [soldier("Lex", "Lex", -2.4), soldier("Jikyle", "Jikyle", -0.6)])


def camera():
    rain = obj("Rain", pos=(0, 6.2), rotation=180, comps=[particles(
        rateOverTime=1600, startLifetime=0.8, startSpeed=15, startSize=0.55, startColor=[1, 1, 1, 0.75],
        shape="Box", boxSize=[30, 0.5], maxParticles=1000, sprite=ART + "rain_streak.svg",
        colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0.6]}, order=20)])
    splash = obj("RainSplash", pos=(0, GROUND - 0.3), comps=[particles(
        rateOverTime=140, startLifetime=0.35, startSpeed=0.7, startSize=0.3, startColor=[1, 1, 1, 0.8],
        gravity=0.6, shape="Box", boxSize=[28, 1.2], maxParticles=200, sprite=ART + "rain_splash.svg",
        colorOverLifetime={"start": [1, 1, 1, 1], "end": [1, 1, 1, 0]}, sizeOverLifetime={"start": 0.6, "end": 1.4},
        order=19)])
    rig = camera_rig(CAM_MIN, CAM_MIN, CAM_MAX, "#2b2a4a", children=[rain, splash])
    rig["overrides"][""]["components"].update(parallax(["@Sky", "@FarRow", "@MidRow"]))
    return rig


def kyle():
    return {"prefab": "characters/KyleUniform", "name": "Kyle", "tag": "Player", "position": [KYLE_START, GROUND, 0],
            "addComponents": [
                body("Kinematic", gravity=0, freeze=True),
                comp("PlayerControl", playerClamp=True, minPos=[-8.2, 0], maxPos=[8.0, 0], pPortals=[],
                     footstepClip="audio/sfx/footstep_mud.ogg"),
            ]}


HINTS = [
    hint("FirstDialogueDone", "@FirePit", intermission=True),
    hint("ADVDryLeavesUsed", "@FirePit", item="Dry Leaves", en="Put the dry leaves on the embers.",
         ja="火種に枯れ葉をのせよう。"),
    hint("ADVWoodSticksUsed", "@FirePit", item="Twigs", en="Add the twigs to the fire pit.",
         ja="たき火に小枝を足そう。"),
    hint("ADVDryMatchesObtained", "@FirePit", item="Wet Matches", en="Dry the wet matches by the fire.",
         ja="しけったマッチを火で乾かそう。"),
    hint("ADVCanteenIsReady", "@Canteen", intermission=True),
    hint("ADVCanteenPickedup", "@Canteen", en="Take the canteen full of rain.", ja="雨水でいっぱいの水筒を取ろう。"),
]


def build():
    animations()
    objects = [
        level_manager("AdvanceManager", "audio/music/advance.ogg", "audio/music/drone_mist.ogg",
                      clear=["ADVCanteenPickedup"], extra=[
                          comp("AudioControl_Advance", audioClips=["audio/ambience/rain_loop.ogg"])]),
        camera(),
        in_game_ui(),
        hint_manager(HINTS, ["ADVCanteenPickedup"]),
        dialogue_manager(CH, [("00_brigade", "FirstDialogueDone"), ("01_fire_pit", None), ("02_empty_canteen", None),
                              ("03_tank", None)]),
    ]
    objects += scenery()
    objects.append(tank())
    objects.append(fire_pit())
    objects += canteen()
    objects.append(brigade())
    objects.append(kyle())
    objects.append(item_use_burst())
    write("advance.json", """Scene 7: the advance. Written by tools/scenes/advance.py: edit that and run it.
Dusk on a muddy road: Lex and Jikyle pass with the brigade and send Kyle on to the landmark; he lights
the old fire pit with the dry leaves and twigs, dries the wet matches at it, and the rain that puts
the fire out fills the canteen on the post. A tank crawls down the hill road.""", objects)


if __name__ == "__main__":
    build()
