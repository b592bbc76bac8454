"""Writes scene 9, the first battlefield (content/scenes/battlefield01.json).

Layout. Everything the brigade carries is placed where it comes to rest when the mine goes off,
relative to the brigade's resting place (x = 1.3, see TheWholeBrigadeControl); the brigade object
itself starts MARCH units further right. During the march the column of walkers moves left at the
tanks' pace, 0.5 units a second, and the tanks roll on their own bodies; the map soldier reaches
the mine exactly MINE_TIME seconds after the start, when everything stands where this file puts
it. A chapter continued after the mine moves the brigade straight to its resting place.

World x after the mine (the player walks from -15 to 6):
  -16.5 the mine and the map soldier (beyond the player's walk, but in view from its end)
   -6 the first tank group (Brigade1), which the camera
   follows through the march       -6.8, -6 Lex and Jikyle (they run off to the right; their second
   figures come up from the ditch)      -2.3 the ditch      0 Kyle      0.5 Delanna
    4.8 the sergeant's tank      12.5 the second tank group (Brigade), which burns
   19.5 the third tank
"""
import battlefield_prefabs as BP
from scenekit import *

SCENE = "battlefield01.json"
ART = "battlefield/"
ANIM = "animations/chapters/battlefield/"
DLG = "dialogues/battlefield01/"

GROUND = -2.6
REST_X = 1.3
MINE_TIME = 44.0
MARCH = 0.5 * MINE_TIME
BRIGADE_START = REST_X + MARCH

MINE_X = -16.5
TANK1_X = -6.0
DITCH_X = -2.3
DELANNA_X = 0.5
SERGEANT_TANK_X = 4.8
JIKYLE_X = -6.0
LEX_X = -6.8
TANK2_X = 12.5
TANK3_X = 19.5
# Kyle marches beside Jikyle behind the lead tank, and hurries on by himself for the last half
# second before the mine; a chapter continued after the mine puts him at x = 0.
KYLE_MARCH_X = -5.0
# The rescue: the second figures come up out of the ditch and walk 11 s at 1.2 units a second.
JIKYLE2_TARGET_X = MINE_X + 0.9
JIKYLE2_START_X = JIKYLE2_TARGET_X + 1.2 * 11.0
CARRY_X = JIKYLE2_TARGET_X + 0.5 * 9.0

CAMERA_MIN_X, CAMERA_MAX_X = -14.5, 7.0
# The march's camera follows the lead tank: at the mine it shows the map soldier, the tank and Kyle.
CAMERA_LEAD = -3.5
CAMERA_START_X = TANK1_X + CAMERA_LEAD + MARCH

B = "@TheWholeBrigade"
C = B + "/Column"


def art(name, order, layer="Default", **kw):
    """a sprite of the battlefield's art"""
    return comp("SpriteRenderer", sprite="art/chapters/battlefield/" + name, sortingLayer=layer, order=order, **kw)


def kinematic():
    return body("Kinematic", 0, True)


def trigger_list(*entries):
    """SmartSave trigger entries: (checkpoint, [calls], dontReturn=False)"""
    return [{"triggerCheckpoint": e[0], "dontReturn": e[2] if len(e) > 2 else False, "EventToTrigger": e[1]}
            for e in entries]


def local(x):
    """an x after the mine, relative to the brigade's resting place"""
    return x - REST_X


def su(**flags):
    return comp("SmartUtilities", **flags)


def events(*lists):
    # the lists are kept, not copied: the mine's reactions are filled in once every actor exists
    return comp("Initiator_EventCallBack", eventCallBacks=list(lists))


def save(*entries, **kw):
    c = comp("SmartSave", triggerEvents=trigger_list(*entries))
    c.update(kw)
    return c


def reply(lines=None, clip="audio/sfx/tap_look.ogg", hop=0.0, wobble=0.0, **kw):
    c = comp("SmartReply")
    if clip:
        c["clip"] = clip
    if lines:
        c["lines"] = lines
    if hop:
        c["hop"] = hop
    if wobble:
        c["wobble"] = wobble
    c.update(kw)
    return c


def shimmer(radius, pos=(0, 0), name="Shimmer"):
    return {"prefab": "fx/Shimmer", "name": name, "position": list(pos) + [0],
            "overrides": {"": {"components": {"ParticleSystem": {"radius": radius}}}}}


def fx(name, prefab, pos, active=False, **overrides):
    o = instance("chapters/battlefield/" + prefab, name, pos, active=active)
    if overrides:
        o["overrides"] = {"": {"components": {"ParticleSystem": overrides}}}
    return o


# ---------------------------------------------------------------- dialogues

DIALOGUES = [
    ("00_mine", "FirstDialogueDone"), ("01_bring_him_in", None), ("02_engine_boiling", None), ("03_bad_feeling", None),
    ("04_reply_jikyle", None), ("05_reply_soldier", None), ("06_reply_sandbags", None), ("07_reply_sergeant", None),
    ("08_reply_delanna", None), ("09_reply_fire", None), ("10_reply_lex", None), ("11_reply_ditch", None),
]
REPLY_JIKYLE, REPLY_SOLDIER, REPLY_SANDBAGS, REPLY_SERGEANT, REPLY_DELANNA, REPLY_FIRE, REPLY_LEX, REPLY_DITCH = range(4, 12)


def dialogue_manager():
    units = []
    for stem, cp in DIALOGUES:
        u = {"textAssetENG": DLG + stem + ".en.txt", "textAssetJPN": DLG + stem + ".ja.txt"}
        if cp:
            u["checkpointToSave"] = cp
        units.append(u)
    return obj("DialogueManager", None, [comp("DialogueList", dialogueUnits=units),
                                         comp("DialogueManager", speakerListS="speakers/speakers.json", fontENG="latin",
                                              fontJPN="cjk")], tag="DialogueManager")


# ---------------------------------------------------------------- hints

def hint(cp, target, en=None, ja=None, item=None):
    h = {"checkpoint": cp, "intermission": en is None, "targetPos": target}
    if en:
        h["barText_ENG"] = en
        h["barText_JPN"] = ja
    if item:
        h["hasItem"] = True
        h["item"] = item
    return h


SERGEANT_TANK = B + "/TheTank"
CIGAR = SERGEANT_TANK + "/Cigar"
SHOVEL = SERGEANT_TANK + "/Shovel"
SANDBAGS = SERGEANT_TANK + "/SandBags"
JIKYLE = C + "/Jikyle"
MAP_SOLDIER = C + "/MapSoldier"
BATTERY = "@Battery"


def hint_manager():
    units = [
        hint("BFDEnemyGone", "@EnemySoldier"),
        hint("BFDMineExploded", MAP_SOLDIER),
        hint("FirstDialogueDone", MAP_SOLDIER),
        hint("BFDCigarPickedup", CIGAR, "Pick up the sergeant's cigar.", "軍曹の葉巻を拾おう。"),
        hint("BFDShovelPickedup", SHOVEL, "Take the shovel from the mud.", "泥の中のシャベルを拾おう。"),
        hint("BFDSandBagsLoose", SANDBAGS + "/Bag1", "Cut the sandbags loose.", "ナイフで土のうのひもを切ろう。", "Knife"),
        hint("BFDSandBagsPickedup", SANDBAGS + "/Bag1", "Pick up the sandbags.", "土のうを拾おう。"),
        hint("BFDShovelUsed", "@Ditch", "Dig a ditch with the shovel.", "シャベルで溝を掘ろう。", "Shovel"),
        hint("BFDSandBagsUsed", "@Ditch", "Stack the sandbags at the ditch.", "溝に土のうを積もう。", "Sandbags"),
        hint("BFDElectricityPickedup", BATTERY, "Take the battery from the wreck.", "残骸からバッテリーを拾おう。"),
        hint("BFDJikyle01Clicked", JIKYLE, "Tell Jikyle the cover is ready.", "ジカイルに溝ができたと伝えよう。"),
        hint("BFDJikyle01Done", JIKYLE),
        hint("BFDJikyle2Activated", MAP_SOLDIER, "Show them where he lies.", "倒れた兵士の場所を知らせよう。"),
        hint("BFDSecondTankDestroyed", MAP_SOLDIER),
        hint("BFDTankFireExtinguished", "@TankFire", "Put out the fire with water.", "水で火を消そう。", "Water"),
        hint("BFDJikyle2Done", C + "/Jikyle2"),
    ]
    return obj("HintManager", None, [
        comp("HintList", hintUnits=units),
        comp("Animator", controller="animations/ui/hint_finger.controller.json", updateMode="UnscaledTime"),
        comp("HintManager", hintFinger="@HintManager/HintFinger", itemImage="@HintManager/HintFinger/HintItem",
             checkpointClearances=["BFDJikyle2Done"])], [{"prefab": "ui/HintFinger"}], tag="HintManager")


# ---------------------------------------------------------------- the set

def scenery():
    out = []
    # the layers behind: the sky stays on the screen, the ridge and the field drift slower than the
    # ground (their z is their depth for the parallax, with smoothing 10)
    out.append(obj("Sky", (CAMERA_START_X, 0, 10), [art("sky.svg", 0, layer="Background")]))
    out.append(obj("FarRidge", (21.5, 0.3, 7.5), [art("far_ridge.svg", 1, layer="Background")]))
    for i, x in enumerate((2.5, 27.5)):
        out.append(obj("MidField%d" % i, (x, -2.25, 4), [art("mid_field.svg", 2, layer="Background")]))
    for i, x in enumerate((-32.0 + 8.25 + 16.5 * k for k in range(5))):
        out.append(obj("Ground%d" % i, (x, GROUND - 1.9 + 0.8, 0), [art("ground.svg", 3, layer="Background")]))
    # smoke on the horizon and the field's furniture
    for i, (x, y, k) in enumerate(((-22, 2.5, 1.0), (-6, 2.2, 0.8), (16, 2.8, 1.1), (33, 2.4, 0.9))):
        out.append(obj("SmokeColumn%d" % i, (x, y), [art("smoke_column.svg", 4, layer="Background",
                                                             color=[1, 1, 1, 0.55])], scale=(k, k)))
    for i, x in enumerate((-26, -17.5, 9.5, 24.5, 36)):
        out.append(obj("DeadTree%d" % i, (x, -0.2), [art("dead_tree.svg", 5, layer="Background")]))
    for i, x in enumerate((-20.5, -6.0, 15.5, 29.0, 38.0)):
        out.append(obj("Crater%d" % i, (x, GROUND - 0.9), [art("crater.svg", 6, layer="Background")]))
    for i, x in enumerate((-24.5, -12.0, 2.5, 22.0, 33.0)):
        out.append(obj("WireFence%d" % i, (x, GROUND + 0.55), [art("wire_fence.svg", 7, layer="Background")]))
    out.append(obj("EnemyParapet", (-27.0, GROUND + 0.6), [art("enemy_parapet.svg", 8, layer="Background")]))
    # in front of everyone, at the bottom edge
    for i, x in enumerate((-23, -13, -4.5, 5.5, 14, 25, 35)):
        out.append(obj("Tuft%d" % i, (x, -4.9), [art("grass_tuft.svg", 400)]))
    for i, x in enumerate((-18.5, 10.5, 30.0)):
        out.append(obj("WireCoil%d" % i, (x, -4.75), [art("wire_coil.svg", 401)]))
    # puddles' rain rings; the one ahead of the march stops at the blast
    for i, x in enumerate((-8.0, 3.0, 15.0, 28.0)):
        out.append(instance("chapters/battlefield/RainRipples", "Ripples%d" % i, (x, GROUND - 0.4)))
    out.append(instance("chapters/battlefield/RainRipples", "RainRippleRight", (MINE_X + 2.0, GROUND - 0.5)))
    # the ground the falling things land on
    out.append(obj("Floor", (0, GROUND - 0.5), [box((120, 1))]))
    out.append(instance("chapters/battlefield/BulletBoundary", "BoundaryLeft", (-40, 0)))
    out.append(instance("chapters/battlefield/BulletBoundary", "BoundaryRight", (44, 0)))
    out.append(instance("chapters/battlefield/Pooler", "Pooler", (0, 0)))
    for i, y in enumerate((0.0, 0.5, 1.0, 1.5)):
        out.append(instance("chapters/battlefield/EnemyGun", "EnemyGun%d" % i, (-33.0 - i, y),
                            add=[save(("BFDMineExploded", [call("@EnemyGun%d" % i, "SemiAutoInstantiator",
                                                                "MineHasExploded")]))]))
    # the far enemy line's muzzle flashes, from the mine on
    out.append(obj("FrontFlashes", (-27.0, GROUND + 1.0), [
        BP.particles(looping=True, duration=1.0, rateOverTime=3, startLifetime=0.12, startSpeed=0, startSize=0.8,
                     shape="Box", boxSize=[6, 0.6], sprite="art/chapters/battlefield/muzzle_flash.svg", order=9,
                     sortingLayer="Background"), save(activateAtCheckpoint="BFDMineExploded")]))
    return out


# ---------------------------------------------------------------- figures

ORDER = {"behind": 100, "tanks": 200, "front": 300}
_bases = {"behind": 100, "front": 300}


def next_base(row):
    b = _bases[row]
    _bases[row] += 7
    return b


def figure(prefab, name, x, row, controller, face_left=True, comps=None, children=None, tag=None, active=True,
           overrides=None, base=None):
    return instance("characters/" + prefab, name, (local(x), GROUND), base if base is not None else next_base(row),
                    scale=(-1, 1) if face_left else None, tag=tag, active=active, controller=controller,
                    add=comps, add_children=children, overrides=overrides)


SQUAD1 = [  # the first group's soldiers: build, x after the mine, row (none lies where the rescue passes)
    ("SoldierA", -8.0, "front"), ("SoldierB", -8.6, "behind"), ("SoldierC", -3.0, "front"),
    ("SoldierA", -7.4, "behind"), ("SoldierB", -4.0, "front"), ("SoldierC", -5.6, "behind"),
    ("SoldierA", -4.6, "behind"), ("SoldierB", -6.8, "front"), ("SoldierC", -3.6, "behind")]
SQUAD2 = [("SoldierB", 10.0, "front"), ("SoldierC", 11.0, "behind"), ("SoldierA", 13.6, "front"),
          ("SoldierB", 14.6, "behind"), ("SoldierC", 15.8, "front"), ("SoldierA", 16.8, "behind")]
BUILD = {"SoldierA": "soldier_a", "SoldierB": "soldier_b", "SoldierC": "soldier_c"}


def squad(prefix, members):
    out = []
    for i, (prefab, x, row) in enumerate(members):
        out.append(figure(prefab, "%s%d" % (prefix, i), x, row, ANIM + "bf_%s.controller.json" % BUILD[prefab]))
    return out


def rider(prefab, name, base, x=0.0):
    return instance("characters/" + prefab, name, (BP.HATCH[0] + x, BP.HATCH[1] - 2.0), base, scale=(-1, 1),
                    controller=ANIM + "bf_rider_%s.controller.json" % BUILD[prefab])


def tank(name, base, riders=(), extra=None):
    """a tank at its group's place"""
    kids = list(riders) + list(extra or [])
    return instance("chapters/battlefield/Tank", name, (0, 0), base, add_children=kids or None)


def souls(prefix, xs, group_x):
    return [instance("chapters/battlefield/Soul", "%s%d" % (prefix, i), (x - group_x, 1.0), active=False)
            for i, x in enumerate(xs)]


def part_paths(tank_path):
    body = tank_path + "/Body"
    return {"wheels": [body + "/Sprocket", body + "/Idler"] + [body + "/Roller%d" % i for i in range(4)],
            "tankTreads": [body + "/Track"]}


def brigade():
    col = []
    mine_reactions = []
    # the map soldier at the head of the column
    ms = MAP_SOLDIER
    col.append(figure("MapSoldier", "MapSoldier", MINE_X, "front", ANIM + "bf_map_soldier.controller.json", comps=[
        kinematic(), box((1.4, 3.6), (0, 1.8), trigger=True, tap=True,
                         onTap=[call(ms, "MapSoldierControl", "SendJikyleToRescue"), call(ms, "SmartReply", "Reply")]),
        su(dialogue=True, particle=True, objectDeactivation=True, timeScale=True, cameraActions=True, eventCallBack=True,
           moveTranslate=True),
        comp("Initiator_MoveTranslate"),
        comp("Initiator_ObjectDeactivation", go=["@Crater", "@MinePlate", "@Ditch/DitchMark"]),
        comp("Initiator_Particles", particle=["@MineBlast/Fireball", "@MineBlast/Debris", "@MineBlast/Smoke"]),
        events(mine_reactions,
               [call("@LevelManager", "AudioControl_Battlefield01", "Explosion"),
                call(ms, "SmartUtilities", "MasterDeactivateObject", 1),
                # once the blast's shake lets go, the camera pans from the fallen man to the sergeant
                call(ms, "SmartUtilities", "MasterCameraMove", 0)],
               [call(SERGEANT_TANK, "TheTankControl", "TankIsOverHeated"),
                call(SERGEANT_TANK + "/Sergeant", "TheGournamiControl", "TankOverheated"),
                call("@MortarShell1", "GameObject", "SetActive", True),
                call("@MortarShell1", "EnemyMortar", "FireEnemyMortar"),
                call("@MortarShell1", "SmartUtilities", "MasterPlayAudioClip", 0)],
               [call(JIKYLE, "TheJikyleControl", "JikyleHasBeenCalledByMapSol")]),
        save(("BFDJikyleHit", [call(ms, "MapSoldierControl", "CarriedBackHelper")]),
             ("BFDJikyle2Activated", [call(ms, "MapSoldierControl", "JikyleIsSent")]),
             ("BFDDitchCreated", [call(ms, "MapSoldierControl", "OneofItemsPickedup")]),
             ("FirstDialogueDone", [call(ms, "MapSoldierControl", "FirstDialogueDone")]),
             ("BFDMineExploded", [call(ms, "MapSoldierControl", "MineHasExploded")])),
        comp("MapSoldierControl", carriedPos="@CarriedMarker"),
        reply([REPLY_SOLDIER], clip=None)]))
    # squads, Delanna, Jikyle and Lex, Kyle
    col += squad("Squad1_", SQUAD1)
    col += squad("Squad2_", SQUAD2)
    col.append(figure("Delanna", "Delanna", DELANNA_X, "front", ANIM + "bf_delanna.controller.json", comps=[
        box((1.4, 3.4), (0, 1.7), tap=True, onTap=[call(C + "/Delanna", "SmartReply", "Reply")]),
        su(playAnimation=True), comp("TheDelanaControl"), reply([REPLY_DELANNA], clip=None, hop=0.12),
        save(("BFDMineExploded", [call(C + "/Delanna", "TheDelanaControl", "MineHasExplodedHelper")]))]))
    jk = JIKYLE
    lex_base = next_base("front")
    jikyle_children = [
        instance("characters/Jikyle", "Figure", (0, 0), next_base("front"), controller=ANIM + "bf_jikyle.controller.json"),
    ]
    col.append(obj("Jikyle", (local(JIKYLE_X), GROUND), [
        box((1.6, 3.8), (0, 1.9), tap=True, onTap=[call(jk, "TheJikyleControl", "GoSaveMapSoldier")]),
        su(dialogue=True, objectDeactivation=True, eventCallBack=True, timeScale=True, cameraActions=True),
        comp("Initiator_ObjectDeactivation", go=[jk + "/Figure", C + "/Lex", C + "/Jikyle2", C + "/Lex2", "@KillerBullet",
                                                 "@TankFire", "@MortarShell2"]),
        events([call("@LevelManager", "AudioControl_Battlefield01", "Explosion"),
                call(jk, "SmartUtilities", "MasterCameraShake")],
               [call("@NearMiss/Fireball", "GameObject", "SetActive", True),
                call("@NearMiss/Debris", "GameObject", "SetActive", True),
                call("@LevelManager", "AudioControl_Battlefield01", "Explosion"),
                call(jk, "SmartUtilities", "MasterCameraShake")],
               [call("@MortarShell2", "EnemyMortar", "FireEnemyMortar"),
                call("@MortarShell2", "SmartUtilities", "MasterPlayAudioClip", 0)],
               [call("@KillerBullet", "KillerBulletInstantiator", "InitiateBullet")],
               [call(ms, "MapSoldierControl", "AttachToJikyle"), call(ms, "Animator", "SetBool", "carried", True),
                call(jk, "SmartUtilities", "MasterStartCameraZoom", 0)],
               [call(ms, "MapSoldierControl", "DetatchFromJikyle"), call(ms, "Animator", "SetBool", "carried", False)]),
        save(("BFDJikyle2Done", [call(jk, "TheJikyleControl", "Jikyle2IsDoneHelper")]),
             ("BFDJikyleHit", [call(jk, "TheJikyleControl", "Jikyle2IsHitHelper"),
                               call(jk, "SmartUtilities", "MasterStartCameraZoom", 0)]),
             ("BFDSecondTankDestroyed", [call(jk, "TheJikyleControl", "SecondTankDestroyHelper")]),
             ("BFDJikyle2Activated", [call(jk, "TheJikyleControl", "JikyleHasBeenCalledByMapSol")]),
             ("BFDJikyle01Done", [call(jk, "TheJikyleControl", "JikyleDoneHelper")]),
             ("BFDJikyle01Clicked", [call(C + "/Lex", "Animator", "Play", "GetDown", 0, 1.0),
                                     call(jk, "TheJikyleControl", "Jikyle01IsClicked")]),
             ("BFDMineExploded", [call(C + "/Lex", "Animator", "Play", "GetDown", 0, 1.0),
                                  call(jk, "TheJikyleControl", "MineExploded")])),
        comp("TheJikyleControl", jikyle=jk + "/Figure", lex=C + "/Lex", jikyle2=C + "/Jikyle2", lex2=C + "/Lex2",
             jikyle2TargetPos="@Jikyle2Target", jikyle2TargetPosForHit="@Jikyle2HitPlace"),
        reply([REPLY_JIKYLE], clip=None, hop=0.12, wobbleObject=jk + "/Figure")],
        jikyle_children, scale=(-1, 1)))
    col.append(figure("Lex", "Lex", LEX_X, "front", ANIM + "bf_lex.controller.json", base=lex_base, comps=[
        box((1.4, 3.6), (0, 1.8), tap=True, onTap=[call(C + "/Lex", "SmartReply", "Reply")]),
        reply([REPLY_LEX], clip=None, hop=0.12)]))
    col.append(figure("Jikyle", "Jikyle2", JIKYLE2_START_X, "front", ANIM + "bf_jikyle2.controller.json", tag="Jikyle2",
                      active=False, comps=[
                          box((1.0, 2.6), (0, 1.6), trigger=True), su(playAudio=True),
                          comp("Initiator_Audio", systemAudioClips=["audio/sfx/bullet_impact.ogg"])],
                      children=[obj("Chest", (0, 2.3))]))
    col.append(figure("Lex", "Lex2", JIKYLE2_START_X + 0.6, "front", ANIM + "bf_lex2.controller.json", active=False))
    kyle = C + "/Kyle"
    col.append(figure("KyleUniform", "Kyle", KYLE_MARCH_X, "front", ANIM + "bf_kyle.controller.json", tag="Player",
                      comps=[
                          kinematic(),
                          comp("PlayerControl", playerClamp=True, minPos=[-100, 0], maxPos=[100, 0], pPortals=[],
                               footstepClip="audio/sfx/footstep_mud.ogg"),
                          su(dialogue=True),
                          comp("BattlefieldOpeningMove", rainRippleRight="@RainRippleRight"),
                          save(("BFDMineExploded", [call(kyle, "BattlefieldOpeningMove", "MineHasExploded")]))]))

    # the tank groups: each group's actor sits on its tank, with the trigger that takes the mortar,
    # so that both travel with the tank through the march
    t1 = B + "/Brigade1"
    s1 = [C + "/Squad1_%d" % i for i in range(9)]
    g1 = instance("chapters/battlefield/Tank", "Brigade1", (local(TANK1_X), GROUND), ORDER["tanks"], add=[
        box((6.6, 3.0), (-0.5, 1.6), trigger=True),
        su(particle=True, timeScale=True, cameraActions=True),
        comp("Initiator_Particles", particle=[t1 + "/Fireball", t1 + "/Flames", t1 + "/Smoke", t1 + "/GunSmoke"]),
        comp("Brigade1Control", soldierOnTank=t1 + "/Body/Rider1", soldierOnTank2=t1 + "/Body/Rider2", tanks=[t1],
             turrets=[t1 + "/Body/GunRear", t1 + "/Body/GunRear", t1 + "/Body/Gun"], soldiers=s1,
             souls=[t1 + "/Soul%d" % i for i in range(11)],
             groundDeterioration=[t1 + "/Scorch", t1 + "/Soot", BATTERY], **part_paths(t1)),
        save(("FirstDialogueDone", [call(t1, "Brigade1Control", "FirstTankDestroyHelper")]),
             ("BFDMineExploded", [call(t1, "Brigade1Control", "MineHasExplodedHelper")]))],
        overrides={"Body": {"addChildren": [rider("SoldierA", "Rider1", 190), rider("SoldierC", "Rider2", 183, 1.6)]}},
        add_children=[fx("Fireball", "Fireball", (0, 1.5)), fx("Flames", "Flames", (-0.4, 2.6)),
                      fx("Smoke", "Smoke", (0, 3.0)), fx("GunSmoke", "GunSmoke", (-2.5, 1.5)),
                      obj("Scorch", (0, -0.3), [art("scorch.svg", 9, layer="Background")], active=False),
                      obj("Soot", (0, BP.TANK_CENTRE_Y), [art("tank_soot.svg", 206)], active=False),
                      # what the march's camera follows: ahead of the lead tank, so that at the mine the
                      # view holds the map soldier, the tank and Kyle
                      obj("CameraLead", (CAMERA_LEAD, 0))]
        + souls("Soul", [x for _, x, _ in SQUAD1[:5]] + [TANK1_X] + [x for _, x, _ in SQUAD1[5:]] + [TANK1_X],
                TANK1_X))
    # the sergeant's tank: it rolls on its own mover and carries the shovel, the cigar and the bags
    st = SERGEANT_TANK
    bags = SANDBAGS
    bag_kids = []
    for i, (bx, by) in enumerate(((-0.55, 0.0), (0.35, 0.05), (-0.1, 0.42))):
        bag_kids.append(obj("Bag%d" % i, (bx, by), [
            art("sandbag.svg", 226 + i), comp("Rigidbody2D", bodyType="Kinematic", gravityScale=1),
            # solid, to land in the mud once cut loose
            box((0.9, 0.5), enabled=False, tap=True, trigger=False, onTap=[call(bags, "SandBagControl", "PickupSandbags")])]))
    bag_kids.append(shimmer(0.7, (0, 0.2)))
    sergeant_children = [
        instance("characters/NaolamiSide", "Sergeant", (BP.HATCH[0], BP.HATCH[1] - 2.05), 192, scale=(-1, 1),
                 controller=ANIM + "bf_naolami.controller.json", add=[
                     su(dialogue=True, playAnimation=True), comp("TheGournamiControl"),
                     box((1.4, 1.6), (0, 2.8), tap=True, onTap=[call(st + "/Sergeant", "SmartReply", "Reply")]),
                     reply([REPLY_SERGEANT], clip=None),
                     save(("FirstDialogueDone", [call(st + "/Sergeant", "TheGournamiControl", "Jikyle01Done")]),
                          ("BFDMineExploded", [call(st + "/Sergeant", "TheGournamiControl", "MineHasExplodedHelper")]))]),
        obj("HatchGun", (-0.75, 3.25), [art("hatch_gun.svg", 224, pivot=[1.0, 0.5])], rotation=180),
        # the gun's fire, from the mine until the engine overheats
        obj("HatchGunFire", (-0.75, 3.25), [comp("TurretInstantiator")], active=False, rotation=180),
        obj("Steam", (1.8, 3.2), [BP.steam()], active=False),
        obj("SandBags", (-2.6, 1.15), [
            su(itemPickup=True, itemUse=True),
            comp("Initiator_ItemPickup", pickupType="Deactivate", itemToPickup="Sandbags",
                 objToDisappear=[bags + "/Bag0", bags + "/Bag1", bags + "/Bag2"], checkpointToSave="BFDSandBagsPickedup"),
            comp("Initiator_ItemUse", useType="DontDoAnything", itemUseParticles="@ItemUseBurst",
                 itemsToBeUsed=[{"itemToBeUsed": "Knife", "checkpointToSave": "BFDSandBagsLoose"}]),
            comp("SandBagControl", sandbags=[bags + "/Bag0", bags + "/Bag1", bags + "/Bag2"]),
            reply([REPLY_SANDBAGS], clip=None),
            save(("BFDSandBagsLoose", [call(bags, "SandBagControl", "SandBagsAreLoose")]),
                 ("BFDMineExploded", [call(bags, "SandBagControl", "MineHasExploded")]))], bag_kids),
        obj("Ropes", (-2.6, 1.6), [art("sandbag_ropes.svg", 225)]),
        obj("Shovel", (0.9, 3.02), [
            art("shovel_pickup.svg", 230), comp("Rigidbody2D", bodyType="Kinematic", gravityScale=1),
            box((1.5, 1.2), tap=True, trigger=False, onTap=[call(SHOVEL, "SmartUtilities", "MasterPickupItem")]),
            su(itemPickup=True),
            comp("Initiator_ItemPickup", pickupType="Deactivate", itemToPickup="Shovel", objToDisappear=[SHOVEL],
                 checkpointToSave="BFDShovelPickedup")], [shimmer(0.6)]),
        obj("Cigar", (-0.9, 3.0), [
            art("cigar_pickup.svg", 231, layer="Foreground"), comp("Rigidbody2D", bodyType="Kinematic", gravityScale=1),
            box((1.2, 1.2), tap=True, trigger=False, onTap=[call(CIGAR, "SmartUtilities", "MasterPickupItem")]),
            su(itemPickup=True),
            comp("Initiator_ItemPickup", pickupType="Deactivate", itemToPickup="Sgt's cigar", objToDisappear=[CIGAR],
                 checkpointToSave="BFDCigarPickedup")], [shimmer(0.4)]),
    ]
    sergeant_tank = instance("chapters/battlefield/Tank", "TheTank", (local(SERGEANT_TANK_X), GROUND), 220,
                             overrides={"Body/Hull": {"components": {"SpriteRenderer": {
                                 "sprite": "art/chapters/battlefield/tank_hull_sergeant.svg"}}}},
                             add=[su(moveRigidBody=True, objectDeactivation=True, particle=True),
                                  comp("Initiator_MoveRigidbody"),
                                  comp("Initiator_ObjectDeactivation", go=[st + "/HatchGunFire"]),
                                  comp("Initiator_Particles", particle=[st + "/Steam"]),
                                  comp("TheTankControl", **part_paths(st)),
                                  save(("FirstDialogueDone", [call(st, "TheTankControl", "MineHasExploded"),
                                                              call(st, "TheTankControl", "TankIsOverHeated")]),
                                       ("BFDMineExploded", [call(st, "TheTankControl", "MineHasExploded")]))],
                             add_children=sergeant_children)
    # the second group: its tank (Body) gives way to a burning wreck
    t2 = B + "/Brigade"
    g2 = instance("chapters/battlefield/Tank", "Brigade", (local(TANK2_X), GROUND), 240, add=[
        box((6.6, 3.0), (0, 1.6), trigger=True),
        su(particle=True, objectDeactivation=True, timeScale=True, cameraActions=True),
        comp("Initiator_Particles", particle=["@WreckFlames", t2 + "/Blast", t2 + "/WreckSmoke", t2 + "/GunSmoke"]),
        comp("Initiator_ObjectDeactivation", go=[t2 + "/Body", t2 + "/Wreck2"]),
        comp("BrigadeControl", soldierOnTank=t2 + "/Body/Rider", tanks=[t2],
             turrets=[t2 + "/Body/Gun", t2 + "/Body/GunRear", t2 + "/Body/Gun"],
             soldiers=[C + "/Squad2_%d" % i for i in range(6)], souls=[t2 + "/Soul%d" % i for i in range(3)],
             groundDeterioration=[t2 + "/Scorch"], **part_paths(t2)),
        save(("BFDTankFireExtinguished", [call(t2, "BrigadeControl", "TankFireExtinguishedHelper")]),
             ("BFDSecondTankDestroyed", [call(t2, "BrigadeControl", "SecondTankDestroyHelper")]),
             ("BFDMineExploded", [call(t2, "BrigadeControl", "MineHasExplodedHelper")]))],
        overrides={"Body": {"addChildren": [rider("SoldierB", "Rider", 176)]}},
        add_children=[obj("Wreck2", (0, BP.TANK_CENTRE_Y - 0.05), [art("tank_wreck.svg", 241)], active=False),
                      fx("Blast", "Fireball", (0, 1.6)), fx("WreckSmoke", "Smoke", (0.4, 3.0)),
                      fx("GunSmoke", "GunSmoke", (-2.5, 1.5)),
                      obj("Scorch", (0, -0.3), [art("scorch.svg", 9, layer="Background")], active=False)]
        + souls("Soul", [SQUAD2[0][1], SQUAD2[1][1], TANK2_X], TANK2_X))
    t3 = B + "/Brigade3"
    g3 = instance("chapters/battlefield/Tank", "Brigade3", (local(TANK3_X), GROUND), 260, add=[
        comp("Brigade3Control", tank=t3, turret=t3 + "/Body/Gun", tankTreads=t3 + "/Body/Track",
             wheels=part_paths(t3)["wheels"]),
        save(("BFDMineExploded", [call(t3, "Brigade3Control", "MineHasExploded")]))])

    column = obj("Column", (0, 0), [su(moveTranslate=True), comp("Initiator_MoveTranslate")], col)
    whole = obj("TheWholeBrigade", (BRIGADE_START, 0), [
        comp("TheWholeBrigadeControl"),
        save(("BFDMineExploded", [call(B, "TheWholeBrigadeControl", "SetTransformToCenter")]))],
        [column, g1, sergeant_tank, g2, g3])

    # every actor's live reaction to the mine (the map soldier's event 0)
    guns = ["@EnemyGun%d" % i for i in range(4)]
    mine_reactions += [
        call(B + "/Brigade1", "Brigade1Control", "MineHasExploded"),
        call(B + "/Brigade", "BrigadeControl", "MineHasExploded"),
        call(B + "/Brigade3", "Brigade3Control", "MineHasExploded"),
        call(st, "TheTankControl", "MineHasExploded"),
        call(C + "/Delanna", "TheDelanaControl", "MineHasExploded"),
        call(st + "/Sergeant", "TheGournamiControl", "MineExploded"),
        call(jk, "TheJikyleControl", "MineHasExploded"),
        call("@EnemySoldier", "EnemySoldierControl", "MineHasExploded"),
        call("@Ditch", "InitialItemsControl", "MineHasExploded"),
        call(bags, "SandBagControl", "MineHasExploded"),
    ] + [call(g, "SemiAutoInstantiator", "MineHasExploded") for g in guns] + [
        call(C, "SmartUtilities", "MasterStopTranslate"),
        call(kyle, "Animator", "SetBool", "march", False),
        call(kyle, "BattlefieldOpeningMove", "MineExplosion"),
        call("@FrontFlashes", "GameObject", "SetActive", True),
        call("@LevelManager", "AudioControl_Battlefield01", "StartBattleFieldSound"),
        call("@InGameUI/Canvas", "CanvasManager", "CamZoomOff"),
    ]
    return whole


def march_start():
    """The opening march, played only while the mine has not gone off."""
    kyle = C + "/Kyle"
    calls = [call(kyle, "BattlefieldOpeningMove", "SceneStart"), call(kyle, "BattlefieldOpeningMove", "OpeningMove"),
             call(kyle, "Animator", "SetBool", "march", True),
             call("@InGameUI/Canvas", "CanvasManager", "CamZoomOn"),
             call(C, "SmartUtilities", "MasterMoveTranslate", -0.5, 0.0),
             call(B + "/Brigade1", "Brigade1Control", "TimeToMove"),
             call(B + "/Brigade", "BrigadeControl", "TimeToMove"),
             call(B + "/Brigade3", "Brigade3Control", "TimeToMove"),
             call(SERGEANT_TANK, "TheTankControl", "TimeToMove"),
             call(C + "/Delanna", "TheDelanaControl", "TimeToMove"),
             call(JIKYLE, "TheJikyleControl", "TimeToMove"),
             call(MAP_SOLDIER, "MapSoldierControl", "TimeToMove"),
             call("@EnemySoldier", "EnemySoldierControl", "StartEnemySoldier"),
             call("@LevelManager", "AudioControl_Battlefield01", "StartTankEngine")]
    return obj("MarchStart", None, [save(("BFDMineExploded", []), ("SceneStarted", calls))])


def world_pieces():
    out = []
    ms = MAP_SOLDIER
    # the mine: a plate in the mud, and the area that sets it off, just ahead of the map soldier
    out.append(obj("Mine", (MINE_X - 0.95, GROUND + 0.3), [box((0.5, 1.0), trigger=True),
                                                           save(deactivateAtCheckpoint="BFDMineExploded")],
                   tag="EvilBoundary"))
    out.append(obj("MinePlate", (MINE_X - 0.95, GROUND - 0.05), [art("mine_plate.svg", 10, layer="Background")]))
    out.append(obj("Crater", (MINE_X - 0.6, GROUND - 0.35), [art("crater.svg", 11, layer="Background"),
                                                            save(activateAtCheckpoint="BFDMineExploded")],
                   scale=(0.7, 0.7)))
    out.append(obj("MineBlast", (MINE_X - 0.8, GROUND), None, [
        fx("Fireball", "Fireball", (0, 0.8)), fx("Debris", "Debris", (0, 0.2)), fx("Smoke", "Smoke", (0, 0.6))]))
    d = "@Ditch"
    out.append(obj("Ditch", (DITCH_X, GROUND - 0.3), [
        box((4.0, 1.6), (0, 0.4), tap=True, onTap=[call(d, "InitialItemsControl", "CreateDitch")]),
        su(itemUse=True, spriteLerp=True),
        comp("Initiator_ItemUse", useType="DontDoAnything", itemUseParticles="@ItemUseBurst",
             itemsToBeUsed=[{"itemToBeUsed": "Sandbags", "checkpointToSave": "BFDSandBagsUsed"},
                            {"itemToBeUsed": "Shovel", "checkpointToSave": "BFDShovelUsed"}]),
        comp("Initiator_SpriteLerp", objectsToLerp=[{"obj": d + "/Dug"}, {"obj": d + "/Sandbags"}]),
        comp("InitialItemsControl", pickupShovel=SHOVEL, pickupCigar=CIGAR),
        reply([REPLY_DITCH], clip="audio/sfx/nope.ogg"),
        save(("BFDDitchCreated", [call(d, "InitialItemsControl", "DitchCreatedHelper")]),
             ("BFDShovelUsed", [call(d, "InitialItemsControl", "ShovelUsedHelper")]),
             ("BFDSandBagsUsed", [call(d, "InitialItemsControl", "SandbagsUsedHelper")]),
             ("BFDMineExploded", [call(d, "InitialItemsControl", "MineHasExploded")]))],
        # the marked spot is what the player sees of the ditch until it is dug
        [obj("DitchMark", (0, -0.05), [art("ditch_mark.svg", 12, layer="Background"),
                                       comp("Animator", controller=ANIM + "mark_pulse.controller.json"),
                                       save(activateAtCheckpoint="FirstDialogueDone",
                                            deactivateAtCheckpoint="BFDDitchCreated")]),
         obj("Dug", (0, 0.1), [art("ditch_dug.svg", 13, layer="Background")]),
         obj("Sandbags", (0, 0.35), [art("ditch_sandbags.svg", 390)]),
         shimmer(1.2, (0, 0.4))]))
    out.append(obj("ItemUseBurst", (0, 0), [BP.particles(duration=0.5, bursts=[{"time": 0, "count": 16}], startLifetime=0.7,
                                                         startSpeed=2.0, startSize=0.2, shape="Circle", radius=0.3,
                                                         startColor="#fff4c0", playOnAwake=False,
                                                         colorOverLifetime={"start": "#ffffffff", "end": "#ffffff00"},
                                                         order=30)]))
    # the enemy boy, who runs ahead and gets away
    enemy = "@EnemySoldier"
    out.append(instance("characters/EnemySoldier", "EnemySoldier", (CAMERA_START_X - 1.5, GROUND), 150, scale=(-1, 1), add=[
        kinematic(), box((1.2, 3.4), (0, 1.7), trigger=True),
        su(moveTranslate=True, eventCallBack=True), comp("Initiator_MoveTranslate"), events([]),
        save(("BFDMineExploded", [call(enemy, "EnemySoldierControl", "MineHasExploded")]),
             ("BFDEnemyGone", [call(enemy, "EnemySoldierControl", "EnemySoldierIsGone")])),
        comp("EnemySoldierControl")]))
    # the burning wreck's fire, which the water puts out
    out.append(obj("WreckFlames", (TANK2_X - 0.3, GROUND + 2.7), [BP.flames()], active=False))
    out.append(obj("TankFire", (TANK2_X - 0.3, GROUND + 2.2), [
        box((2.4, 2.0), tap=True, onTap=[call("@TankFire", "UseCanteenWater", "ExtinguishTankFire")]),
        su(itemUse=True, particle=True),
        comp("Initiator_ItemUse", useType="DontDoAnything", itemUseParticles="@ItemUseBurst",
             itemsToBeUsed=[{"itemToBeUsed": "Water", "checkpointToSave": "BFDTankFireExtinguished"}]),
        comp("Initiator_Particles", particle=["@WreckFlames"]),
        comp("UseCanteenWater"), reply([REPLY_FIRE], clip="audio/sfx/nope.ogg"),
        save(("BFDTankFireExtinguished", [call("@TankFire", "UseCanteenWater", "TankFireExtinguishedHelper")]),
             activateAtCheckpoint="BFDSecondTankDestroyed")],
        [obj("Glow", (0, 0.3), [art("fire_glow.svg", 35, layer="Effects", color=[1, 1, 1, 0.8])]),
         shimmer(1.0, (0, 0))]))
    # the shells, the aimed bullet and the markers of the rescue
    out.append(instance("chapters/battlefield/MortarShell", "MortarShell1", (TANK1_X - 3.0, 7.0), active=False,
                        overrides={"": {"components": {"EnemyMortar": {"target": B + "/Brigade1"}}}}))
    out.append(instance("chapters/battlefield/MortarShell", "MortarShell2", (TANK2_X - 3.0, 7.0), active=False,
                        overrides={"": {"components": {"EnemyMortar": {"target": B + "/Brigade"}}}}))
    out.append(instance("chapters/battlefield/KillerBullet", "KillerBullet", (CARRY_X - 17.0, GROUND + 2.3),
                        active=False,
                        overrides={"": {"components": {"KillerBulletInstantiator": {"target": C + "/Jikyle2/Chest"}}}}))
    # a tank's battery, thrown clear of the first tank's wreck when the mortar strikes it
    out.append(obj("Battery", (TANK1_X - 4.6, GROUND + 0.3), [
        art("battery_pickup.svg", 350), box((1.3, 1.3), (0, 0.1), tap=True,
                                                     onTap=[call(BATTERY, "SmartUtilities", "MasterPickupItem")]),
        su(itemPickup=True),
        comp("Initiator_ItemPickup", pickupType="Deactivate", itemToPickup="Electricity", objToDisappear=[BATTERY],
             checkpointToSave="BFDElectricityPickedup")], [shimmer(0.5)], active=False))
    out.append(obj("NearMiss", (JIKYLE_X - 3.0, GROUND), None, [fx("Fireball", "Fireball", (0, 0.6)),
                                                              fx("Debris", "Debris", (0, 0.2))]))
    out.append(obj("Jikyle2Target", (JIKYLE2_TARGET_X, GROUND)))
    out.append(obj("Jikyle2HitPlace", (CARRY_X, GROUND)))
    out.append(obj("CarriedMarker", (CARRY_X - 0.9, GROUND)))
    out.append(obj("CloseUpCarry", (CARRY_X - 1.5, -0.9, -10)))
    # the first dialogue's three speakers in view: the sergeant, Kyle and Jikyle
    out.append(obj("PanToSergeant", ((SERGEANT_TANK_X + JIKYLE_X - 1.0) / 2, 0, -10)))
    return out


def level_manager():
    return [
        obj("LevelManager", None, [
            comp("SystemSettingsManager", tAsset_ENG="text/en.txt", tAsset_JPN="text/ja.txt", fontENG="latin",
                 fontJPN="cjk"),
            comp("TimeManager"),
            comp("Battlefield01Manager", checkpointsToClear=["BFDCigarPickedup", "BFDElectricityPickedup",
                                                              "BFDJikyle2Done"]),
            comp("BGMControl", bgmClip="audio/music/battlefield_01.ogg", droneClips=["audio/music/drone_war.ogg"]),
            comp("AudioControl_Battlefield01", audioClips=[
                "audio/ambience/battlefield_bed.ogg", "audio/ambience/tank_engine_loop.ogg",
                "audio/ambience/tank_tracks_loop.ogg", "audio/ambience/explosion_near.ogg",
                "audio/ambience/explosion_debris.ogg"],
                 battlefieldClips=["audio/ambience/rifle_shot_1.ogg", "audio/ambience/rifle_shot_2.ogg",
                                   "audio/ambience/gunfire_distant_1.ogg", "audio/ambience/gunfire_distant_2.ogg"],
                 battlefieldClips2=["audio/ambience/machine_gun_burst.ogg", "audio/ambience/explosion_distant_1.ogg",
                                    "audio/ambience/explosion_distant_2.ogg"])], tag="LevelManager"),
    ]


def camera():
    return {"prefab": "camera/CameraRig", "position": [CAMERA_START_X, 0, -10], "overrides": {"": {"components": {
        "Camera": {"backgroundColor": "#8a949b"},
        "Cam_Follow": {"enabled": False, "centred": True, "minPos": [CAMERA_MIN_X, 0, 0],
                       "maxPos": [CAMERA_MAX_X, 0, 0]},
        "Cam_Hint": {"minX": CAMERA_MIN_X, "maxX": CAMERA_MAX_X},
        "Cam_BgParallax": {"smoothing": 10, "backgrounds": ["@Sky", "@FarRidge", "@MidField0", "@MidField1"]},
        "Cam_Zoom": {"targetObject": ["@CloseUpCarry"], "parallaxCam": False},
        "Cam_Move": {"target": ["@PanToSergeant"]}}}},
        "addComponents": [comp("SceneOpening", startZoom=True),
                          comp("Cam_FollowTank", enabled=False, tankToFollow=B + "/Brigade1/CameraLead", smoothTimeX=0.4,
                               minPos=[CAMERA_MIN_X, 0, 0], maxPos=[CAMERA_START_X + 2, 0, 0])],
        "addChildren": [instance("chapters/battlefield/Rain", "Rain", (0, 6.4, 10))]}


HEADER = """Scene 9: the first battlefield. A brigade marches left in the rain; the map soldier at its head
steps on a mine; under fire Kyle digs a ditch with the shovel and the sandbags cut from the
sergeant's tank, Jikyle and Lex go out for the wounded man, the water puts out a burning tank, and
on the way back Jikyle is hit and Lex drags him away. Every actor's SmartSave lists its restores
latest state first, and the first recorded one runs. Written by tools/scenes/battlefield01.py:
edit that, not this file."""


def build():
    BP.build()
    objects = level_manager() + [camera(), {"prefab": "ui/InGameUI", "overrides": {
        "HintFinger": {"active": False}, "Canvas/MoveButtons": {"tag": "PlayerController"}}},
                                  hint_manager(), dialogue_manager(), march_start()]
    objects += scenery()
    objects.append(brigade())
    objects += world_pieces()
    write(SCENE, HEADER, objects)


if __name__ == "__main__":
    build()
