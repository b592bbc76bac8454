"""Writes scene 11, the second battlefield (content/scenes/battlefield02.json).

The last grey dawn of the war, on the slope of the first battlefield. Two rows: the front row's
feet at y = -2.6 (the people, the sergeant's tank, the last tank), the back road's 0.7 higher (the
third tank and its soldiers, who roll and walk behind everyone).

World x:
  -10    the sergeant's tank (front); he comes out at its side door, -6, and falls at about -3.5
   -6.5  the mine on the back road; -4 the third tank's wreck (its restore puts it there)
   -2.9  Delanna's radio, Delanna kneeling at it (-2.2, facing it); Jikyle kneels by her at -1.5
    2    Kyle at the start (he keeps to 0.5 .. 3, clear of what happens, until it is all over; then he
         may walk as far left as -20 after the sergeant's soul)
    4    the third tank on the back road; 6.58 Jikyle (he runs 8.08 units to -1.5)
   10    the last tank (front); Lex comes running in from 12.1 and falls at 8
  -17    where the sergeant's soul stops pacing, at the end of the field's open left part
The camera follows Kyle 4 units to his left, so that the view holds the field he looks at: from -4
to -1, and once the field's left part opens from -15. The hint camera may go from -15 to 2.
"""
import battlefield_prefabs as BP
from scenekit import *

SCENE = "battlefield02.json"
DLG = "battlefield02"
ART = "art/chapters/battlefield/"
ART2 = "art/chapters/battlefield02/"
ANIM = "animations/chapters/battlefield02/"
PF = "chapters/battlefield/"

GROUND = -2.6
BACK = -1.9
SERGEANT_TANK_X = -10.0
RUNNER_START_X = -6.0
SERGEANT_FALLS_X = -3.45
MINE_X = -6.55
WRECK_X = -4.0
RADIO_X = -3.4
DELANNA_X = -2.2
KYLE_X = 2.0
TANK3_X = 4.0
JIKYLE_X = 6.58
LAST_TANK_X = 10.0
LEX_START_X = 12.1
LEX_FALLS_X = 8.0
LEX_RESTORED_X = 8.9
SOUL_STOP_X = -17.0

CAMERA_START_X = -2.0
CAMERA_MIN_X, CAMERA_MAX_X = -4.0, -1.0
HINT_MIN_X, HINT_MAX_X = -15.0, 2.0
PLAYER_MIN_X, PLAYER_MAX_X = 0.5, 3.0

# the sergeant's run: he reaches SERGEANT_FALLS_X as the aimed bullet does, half a second of game
# time into the slowed moment (2 s at normal speed, then time slows)
KILLER_START_X = -16.0
KILLER_SPEED = (SERGEANT_FALLS_X - KILLER_START_X) / 2.5
# the last shell, launched as Lex runs: it strikes the last tank just after the final act begins
# (4.1 s of game time later) while time is still slowed
LAST_SHELL_Y = 0.8 + 10.0 * 4.25


def art(name, order, layer="Default", **kw):
    return sprite(ART + name, layer, order, **kw)


def art2(name, order, layer="Default", **kw):
    return sprite(ART2 + name, layer, order, **kw)


def su(**flags):
    return comp("SmartUtilities", **flags)


def restores(*entries, **kw):
    """SmartSave trigger entries, latest state first: (checkpoint, [calls]); the first recorded runs"""
    c = comp("SmartSave", triggerEvents=[{"triggerCheckpoint": cp, "dontReturn": False, "EventToTrigger": calls}
                                         for cp, calls in entries])
    for k, v in kw.items():
        c[k] = v
    return c


def fx(name, prefab, pos, active=False, **overrides):
    o = instance(PF + prefab, name, pos, active=active)
    if overrides:
        o["overrides"] = {"": {"components": {"ParticleSystem": overrides}}}
    return o


def with_sound(effect, clip):
    """an effect that sounds its clip each time it is switched on"""
    effect["addComponents"] = [comp("Animator", controller=ANIM + "bf2_sound_on_start.controller.json"),
                               su(playAudio=True), comp("Initiator_Audio", systemAudioClips=[clip])]
    return effect


def fire(name, prefab, pos, order):
    """a wreck's fire or smoke among the figures: behind the people who pass in front of the wreck"""
    return fx(name, prefab, pos, sortingLayer="Default", order=order)


def figure(prefab, name, pos, order_base, controller=None, face_left=False, **kw):
    """a figure of the cast with this chapter's controller (a file of its own folder)"""
    return instance("characters/" + prefab, name, pos, order_base, scale=(-1, 1) if face_left else None,
                    controller=ANIM + controller if controller else None, **kw)


def cigar_off():
    return {"Torso/Cigar": {"active": False}}


# ---------------------------------------------------------------- dialogues and hints

DIALOGUES = [("00_radio_dead", None), ("01_radio_works", None), ("02_delanna_falls", None),
             ("03_sergeant_runs", None), ("04_sergeant_hit", None), ("05_together", None), ("06_lex_runs", None),
             ("07_holding_lex", None), ("08_soul_walks", None), ("09_soul_touched", None), ("10_aircraft", None),
             ("11_radio_dead_reply", None), ("12_tank_waits", None), ("13_sergeant_waits", None),
             ("14_jikyle_low", None), ("15_lex_chin_up", None), ("16_delanna_on_the_wire", None)]
AIRCRAFT_DIALOGUE = 10
REPLY_RADIO, REPLY_TANK, REPLY_SERGEANT, REPLY_JIKYLE, REPLY_LEX, REPLY_DELANNA = range(11, 17)

SERGEANT_TANK = "@SergeantTank"
SERGEANT = SERGEANT_TANK + "/Sergeant"
TANK3 = "@Tank3"
DELANNA = "@Delanna"
RADIO = "@Radio"
ACT = "@FinalAct"
SOUL = "@NaolamiSoul"


def hints():
    return hint_manager([
        hint("BFD02RadioNotWorking", DELANNA, intermission=True),
        hint("BFD02RadioWorked", RADIO, item="Electricity", en="Give the radio the battery's power.",
             ja="電池で無線に電気を送ろう。"),
        hint("BFD02FinishedUsingRadio", RADIO, intermission=True),
        hint("BFD02Tank3Activated", TANK3, en="Send the third tank out.", ja="第三戦車を出発させよう。"),
        hint("BFD02DelanaDead", TANK3, intermission=True),
        hint("BFD02FinalActStarted", SERGEANT, en="Look to the sergeant.", ja="軍曹のほうを見よう。"),
        hint("BFD02GournaomiHit", "@SergeantRun/Runner", intermission=True),
        hint("BFD02BothDead", "@Jikyle3", intermission=True),
        hint("BFD02ItsAllOver", "@Jikyle3", intermission=True),
        hint("BFD02NaolamiTouched", SOUL + "/Soul", en="Reach out to the sergeant's light.", ja="軍曹の光にふれよう。"),
    ], ["BFD02NaolamiTouched"])


# ---------------------------------------------------------------- the set

def scenery():
    out = [obj("Sky", (CAMERA_START_X, 0, 10), [art2("sky_dawn.svg", 0, "Background")]),
           # placed for the camera's start: its drift over the camera's whole range (hints and
           # scripted views included) keeps it past both edges of the widest screens
           obj("FarRidge", (-3.0, 0.6, 7.5), [art("far_ridge.svg", 1, "Background")])]
    for i, x in enumerate((-12.0, 13.0)):
        out.append(obj("MidField%d" % i, (x, -1.95, 4), [art("mid_field.svg", 2, "Background")]))
    for i in range(4):
        out.append(obj("Ground%d" % i, (-32.0 + 8.25 + 16.5 * i, GROUND - 1.1, 0), [art("ground.svg", 3, "Background")]))
    for i, (x, y, k) in enumerate(((-24, 2.6, 1.0), (-13, 2.2, 0.8), (3, 2.9, 1.1), (15, 2.4, 0.9))):
        out.append(obj("SmokeColumn%d" % i, (x, y), [art("smoke_column.svg", 4, "Background", color=[1, 1, 1, 0.45])],
                       scale=(k, k)))
    for i, x in enumerate((-22.5, -14.0, 1.5, 13.5)):
        out.append(obj("DeadTree%d" % i, (x, -0.2), [art("dead_tree.svg", 5, "Background")]))
    for i, x in enumerate((-19.0, -9.0, 6.0, 14.5)):
        out.append(obj("Crater%d" % i, (x, GROUND - 0.9), [art("crater.svg", 6, "Background")]))
    for i, x in enumerate((-25.0, -16.5, 0.5, 12.0)):
        out.append(obj("WireFence%d" % i, (x, BACK + 0.95), [art("wire_fence.svg", 7, "Background")]))
    out.append(obj("EnemyParapet", (-28.0, GROUND + 0.6), [art("enemy_parapet.svg", 8, "Background")]))
    for i, x in enumerate((-24, -15, -6.5, 3.0, 12.5)):
        out.append(obj("Tuft%d" % i, (x, -4.9), [art("grass_tuft.svg", 400)]))
    for i, x in enumerate((-20.0, -1.0, 9.0)):
        out.append(obj("WireCoil%d" % i, (x, -4.75), [art("wire_coil.svg", 401)]))
    # the morning light, once the guns are silent
    out.append(obj("Daylight", (0.0, 0.5), [art2("daylight.svg", 30, "Effects", color=[1, 1, 1, 0]),
                                             comp("Animator", controller=ANIM + "bf2_daylight.controller.json")],
                   active=False, scale=(1.6, 1.0)))
    out.append(obj("Floor", (0, GROUND - 0.5), [box((90, 1))]))
    out.append(instance(PF + "BulletBoundary", "BoundaryLeft", (-40, 0)))
    out.append(instance(PF + "BulletBoundary", "BoundaryRight", (30, 0)))
    out.append(instance(PF + "Pooler", "Pooler", (0, 0)))
    # the enemy's fire, from the scene's start until the guns fall silent (the final act's object 4)
    guns = [instance(PF + "EnemyGun", "EnemyGun%d" % i, (-34.0 - i, y), overrides={"": {"components": {
        "SemiAutoInstantiator": {"startAtSceneStart": True}}}}) for i, y in enumerate((0.0, 0.6, 1.2))]
    guns.append(obj("FrontFlashes", (-28.0, GROUND + 1.0), [particles(
        looping=True, playOnAwake=True, duration=1.0, rateOverTime=2.5, startLifetime=0.12, startSpeed=0, startSize=0.8,
        shape="Box", boxSize=[6, 0.6], sprite=ART + "muzzle_flash.svg", order=9, sortingLayer="Background")]))
    out.append(obj("Gunfire", (0, 0), None, guns))
    return out


# ---------------------------------------------------------------- Delanna and her radio

def delanna():
    d = DELANNA
    out = []
    out.append(figure("Delanna", "Delanna", (DELANNA_X, GROUND), 300, "bf2_delanna.controller.json", face_left=True, add=[
        box((1.4, 2.8), (0, 1.4), tap=True, onTap=[call(d, "SmartReply", "Reply")]),
        su(dialogue=True, objectDeactivation=True, playAnimation=True),
        comp("Initiator_ObjectDeactivation", go=[d, "@Fallen/Delanna", "@Fallen/DelannaSoul"]),
        comp("TheDelanaControl2", delana2=d, radioWaves=RADIO + "/Set/Waves"),
        reply([REPLY_DELANNA], hop=0.1),
        restores(("BFD02GournaomiHit", [call(d, "TheDelanaControl2", "DelanaIsDead"),
                                        call(d, "TheDelanaControl2", "GournamiHitHelper")] + body_at_rest()),
                 ("BFD02DelanaDead", [call(d, "TheDelanaControl2", "DelanaIsDead")] + body_at_rest()),
                 ("BFD02FinishedUsingRadio", [call(d, "TheDelanaControl2", "FinishedUsingRadio")]),
                 ("BFD02RadioNotWorking", [call(d, "TheDelanaControl2", "WaitForRadioToBeElectrified")]),
                 ("SceneStarted", [call(d, "TheDelanaControl2", "DelanaRadioUse")]))]))
    r = RADIO
    out.append(obj("Radio", (RADIO_X, GROUND), [
        box((1.6, 1.9), (0, 0.95), tap=True, onTap=[call(r, "RadioControl", "ElectrifyRadio")]),
        su(itemUse=True, objectDeactivation=True),
        uses([("Electricity", "BFD02RadioWorked")]),
        comp("Initiator_ObjectDeactivation", go=[r + "/Set", r + "/Dropped"]),
        comp("RadioControl", radioWaves=r + "/Dropped/Waves"),
        reply([REPLY_RADIO], clip=TAP_LOOK, wobble=4, wobble_object=r + "/Set"),
        restores(("BFD02BothDead", [call(r, "RadioControl", "BothDeadHelper")]),
                 ("BFD02DelanaDead", [call(r, "RadioControl", "DelanaIsDeadHelper")]),
                 ("BFD02RadioWorked", [call(r, "RadioControl", "RadioWorked")]))], [
        obj("Set", (0, 0), None, [
            obj("Box", (0, 0.32), [sprite("art/chapters/landmark/ammo_box.svg", "Default", 296)]),
            obj("Body", (0, 1.36), [sprite("art/chapters/landmark/radio.svg", "Default", 297)]),
            # her call's waves: the first time they play, the radio stops taking items and the view
            # takes in her, the sergeant and Kyle for the call
            radio_waves("Waves", (0.3, 0.55), ANIM + "bf2_radio_waves.controller.json", 0.5, [
                su(eventCallBack=True),
                events([call(RADIO, "RadioControl", "RadioWorked"), camera_move(3)])]),
            dict(shimmer((0, 1.3), 0.8), addComponents=[comp("SmartSave", deactivateAtCheckpoint="BFD02RadioWorked")])]),
        obj("Dropped", (0.4, 0), [art2("radio_scuff.svg", 12, "Background")], [
            obj("Box", (-0.5, 0.32), [sprite("art/chapters/landmark/ammo_box.svg", "Default", 296)], rotation=8),
            obj("Body", (0.45, 0.7), [sprite("art/chapters/landmark/radio.svg", "Default", 297)], rotation=-82),
            radio_waves("Waves", (0.7, 0.9), "animations/chapters/landmark/radio_waves.controller.json", 0.45)],
            active=False)]))
    return out


def radio_waves(name, pos, controller, scale, comps=()):
    """the landmark's radio waves: three rings that spread while "play" is set"""
    return obj(name, pos, [comp("Animator", controller=controller)] + list(comps),
               [obj("Wave%d" % i, (0, 0), [sprite("art/chapters/landmark/radio_wave.svg", "Effects", 1,
                                                  color=[1, 1, 1, 0])], scale=(scale, scale)) for i in range(3)])


def camera_move(n):
    return call("@Main Camera", "SmartCamera", "StartCameraMove", n)


def body_at_rest():
    """a chapter continued after her death: her body already lying, her soul long gone"""
    return [call("@Fallen/Delanna", "Animator", "Play", "Lie", 0, 1.0), setactive("@Fallen/DelannaSoul", False)]


def fallen():
    """the bodies, outside the living figures' objects so that they stay when those are switched off"""
    return obj("Fallen", (0, 0), None, [
        figure("Delanna", "Delanna", (DELANNA_X, GROUND), 306, "bf2_delanna_fallen.controller.json", face_left=True,
               active=False),
        instance(PF + "Soul", "DelannaSoul", (DELANNA_X + 0.6, GROUND + 1.2), active=False),
        # the sergeant where he fell, for a chapter continued after it (live, his running figure lies there)
        figure("NaolamiSide", "Sergeant", (SERGEANT_FALLS_X, GROUND), 320, "bf2_naolami_fallen.controller.json",
               overrides=cigar_off(), add=[comp("SmartSave", activateAtCheckpoint="BFD02GournaomiHit")]),
        figure("Lex", "Lex", (LEX_RESTORED_X, GROUND), 350, "bf2_lex_fallen.controller.json", face_left=True,
               active=False),
    ])


# ---------------------------------------------------------------- the third tank

def tank_parts(path):
    body = path + "/Body"
    return dict(tankWheels=[body + "/Sprocket", body + "/Idler"] + [body + "/Roller%d" % i for i in range(4)],
                tankTreads=body + "/Track")


def third_tank():
    t = TANK3
    soldiers, containers, souls = [], [], []
    kids = []
    for i, (prefab, build) in enumerate((("SoldierA", "soldier_a"), ("SoldierC", "soldier_c"), ("SoldierB", "soldier_b"))):
        c = "@ThreeSoldiers/Walker%d" % i
        containers.append(c)
        soldiers.append(c + "/Soldier")
        souls.append(c + "/Soul")
        kids.append(obj("Walker%d" % i, (7.0 + i, BACK), None, [
            figure(prefab, "Soldier", (0, 0), 210 + 7 * i, "bf2_%s.controller.json" % build, face_left=True,
                   overrides={"Torso/Rifle": {"active": False}, "Torso/ArmR/Fore/RifleHeld": {"active": True}}),
            instance(PF + "Soul", "Soul", (-0.8, 1.4), active=False)]))
    walkers = obj("ThreeSoldiers", (0, 0), None, kids, active=False)
    tank = instance(PF + "Tank", "Tank3", (TANK3_X, BACK), 200, add=[
        box((6.6, 3.2), (0, 1.6), tap=True, onTap=[call(t, "Brigade3Control2", "MoveBrigade3")]),
        # the hull the mortar shell strikes (a solid contact, not a trigger)
        box((5.6, 1.8), (0.2, 2.2), trigger=False),
        su(dialogue=True, particle=True, objectDeactivation=True, cameraActions=True, eventCallBack=True, timeScale=True),
        comp("Initiator_ObjectDeactivation", go=[t + "/Body", t + "/Wreck", t + "/EngineSmoke", t + "/TrackDust",
                                                 "@MineBlast", "@Mine", "@SecondShell", "@Parapet", "@ParapetBroken",
                                                 "@ShellCrater"]),
        comp("Initiator_Particles", particle=[t + "/WreckFire", t + "/WreckSmoke", "@MineBlast/Earth", t + "/Blow",
                                              t + "/BlowDebris", "@NearBlast/Fireball", "@NearBlast/Debris",
                                              "@NearBlast/Smoke", "@NearBlast/Dust"]),
        events([setactive("@MortarShell", True), call("@MortarShell", "EnemyMortar", "FireEnemyMortar"),
                smart("@MortarShell", "MasterPlayAudioClip", 0),
                call("@LevelManager", "AudioControl_Battlefield02", "StartExplosion"),
                smart(t, "MasterInitiateParticles", 2), smart(t, "MasterCameraShake")],
               [call(SERGEANT, "TheGournamiControl2", "GournamiFlip")],
               [call(DELANNA, "TheDelanaControl2", "DelanaIsDead"), call(RADIO, "RadioControl", "DropRadio"),
                call("@LevelManager", "AudioControl_Battlefield02", "StartExplosion")]),
        comp("Brigade3Control2", threeSoldiers="@ThreeSoldiers", soldierContainers=containers, soldiers=soldiers,
             souls=souls, **tank_parts(t)),
        reply([REPLY_TANK], clip=TAP_LOOK),
        restores(("BFD02DelanaDead", [call(t, "Brigade3Control2", "AfterDelanaDeathSegment")]),
                 ("BFD02Tank3Activated", [call(t, "Brigade3Control2", "Tank3IsActivated")]))],
        add_children=[
            obj("Wreck", (0, BP.TANK_CENTRE_Y - 0.05), [art("tank_wreck.svg", 205)], active=False),
            obj("EngineSmoke", (2.6, 2.9), [BP.particles(looping=True, duration=1.0, rateOverTime=4, startLifetime=1.6,
                                                          startSpeed=0.7, startSize=0.5, shape="Cone", angle=14,
                                                          gravity=-0.03, sprite=ART + "puff_smoke.svg",
                                                          sizeOverLifetime={"start": 0.7, "end": 1.8},
                                                          colorOverLifetime={"start": "#ffffff80", "end": "#ffffff00"},
                                                          order=4)]),
            obj("TrackDust", (0, 0.15), [BP.particles(looping=True, duration=1.0, rateOverTime=0, startLifetime=0.9,
                                                       startSpeed=0.4, startSize=0.6, shape="Box", boxSize=[6, 0.2],
                                                       sprite=ART + "puff_smoke.svg",
                                                       colorOverLifetime={"start": "#b0a08880", "end": "#b0a08800"},
                                                       order=4)]),
            # the fire burns at the wreck's far end, clear of the people in front of it
            fire("WreckFire", "Flames", (-2.2, 2.3), 207), fire("WreckSmoke", "Smoke", (-1.6, 2.8), 206),
            with_sound(fx("Blow", "Fireball", (0, 1.6)), "audio/ambience/explosion_near.ogg"),
            fx("BlowDebris", "Debris", (0, 0.6))])
    return [tank, walkers]


def shelling_pieces():
    out = []
    out.append(obj("Mine", (MINE_X, BACK + 0.25), [box((0.5, 0.5), trigger=True),
                                                  comp("SmartSave", deactivateAtCheckpoint="BFD02DelanaDead")],
                   tag="EvilBoundary"))
    out.append(obj("MineBlast", (MINE_X, BACK), None, [fx("Earth", "Debris", (0, 0.2)),
                                                     fx("Flash", "Fireball", (0, 0.8), active=True)], active=False))
    # the shell that strikes the third tank: solid, so that it meets the hull
    out.append(instance(PF + "MortarShell", "MortarShell", (WRECK_X - 3.0, 9.0), active=False, overrides={"": {
        "components": {"EnemyMortar": {"target": TANK3}, "Rigidbody2D": {"bodyType": "Dynamic", "gravityScale": 0},
                       "BoxCollider2D": {"isTrigger": False}}}}))
    # the second shell, which falls by the radio
    out.append(obj("SecondShell", (DELANNA_X + 0.8, GROUND), [
        comp("Animator", controller=ANIM + "bf2_shell_fall.controller.json"), su(playAudio=True),
        comp("Initiator_Audio", systemAudioClips=["audio/sfx/mortar_whistle.ogg"])],
        [obj("Streak", (0, 30), [art("mortar_shell.svg", 40, "Effects")])], active=False))
    out.append(obj("NearBlast", (DELANNA_X + 0.8, GROUND), None, [
        fx("Fireball", "Fireball", (0, 0.8)), fx("Debris", "Debris", (0, 0.2)), fx("Smoke", "Smoke", (0, 0.8)),
        fx("Dust", "Smoke", (-1.0, 0.3))]))
    bags = [obj("Bag%d" % i, (x, y), [art("sandbag.svg", 292 + i)]) for i, (x, y) in
            enumerate(((-0.45, 0.22), (0.4, 0.22), (0, 0.62)))]
    loose = [obj("Bag%d" % i, (x, y), [art("sandbag.svg", 292 + i)], rotation=rot) for i, (x, y, rot) in
             enumerate(((-1.1, 0.2, 24), (0.9, 0.18, -12), (1.7, 0.16, 70)))]
    # what the second shell changes: active in the file, so that their SmartSaves decide at the start
    out.append(obj("Parapet", (RADIO_X - 1.2, GROUND), [comp("SmartSave", deactivateAtCheckpoint="BFD02DelanaDead")],
                   bags))
    out.append(obj("ParapetBroken", (RADIO_X - 1.2, GROUND), [comp("SmartSave", activateAtCheckpoint="BFD02DelanaDead")],
                   loose))
    out.append(obj("ShellCrater", (DELANNA_X + 0.8, GROUND - 0.35), [
        art("crater.svg", 11, "Background"), comp("SmartSave", activateAtCheckpoint="BFD02DelanaDead")],
        scale=(0.6, 0.6)))
    return out


# ---------------------------------------------------------------- the sergeant

def sergeant_tank():
    s = SERGEANT
    sergeant = figure("NaolamiSide", "Sergeant", (BP.HATCH[0], BP.HATCH[1] - 2.05), 244, "bf2_naolami_hatch.controller.json",
                      face_left=True, overrides=cigar_off(), add=[
                          box((1.5, 1.8), (0, 2.9), tap=True, onTap=[call(s, "TheGournamiControl2", "StartFinalAct")]),
                          su(dialogue=True, objectDeactivation=True, eventCallBack=True, timeScale=True,
                             playAnimation=True),
                          comp("Initiator_ObjectDeactivation", go=["@SergeantRun", SERGEANT_TANK + "/HatchOpen"]),
                          events([call("@InGameUI/Canvas", "CanvasManager", "CamZoomOn"),
                                  camera_move(0)],
                                 [setactive("@KillerBullet", True),
                                  call("@KillerBullet", "KillerBulletInstantiator", "InitiateBullet")]),
                          comp("TheGournamiControl2", gournami2="@SergeantRun/Runner", gournami2Container="@SergeantRun"),
                          reply([REPLY_SERGEANT]),
                          restores(("BFD02GournaomiHit", [call(s, "TheGournamiControl2", "GournamiHitHelper")]),
                                   ("BFD02FinalActStarted", [call(s, "TheGournamiControl2", "StartFinalAct")]))])
    return instance(PF + "Tank", "SergeantTank", (SERGEANT_TANK_X, GROUND), 250, overrides={"Body/Hull": {"components": {
        "SpriteRenderer": {"sprite": ART + "tank_hull_sergeant.svg"}}}}, add_children=[
        sergeant,
        # the dust he raises climbing down inside
        obj("HatchOpen", (BP.HATCH[0], BP.HATCH[1]), [BP.particles(
            duration=0.6, bursts=[{"time": 0, "count": 8}], startLifetime=1.2, startSpeed=0.8, startSize=0.6,
            shape="Circle", radius=0.4, gravity=-0.02, sprite=ART + "puff_smoke.svg",
            sizeOverLifetime={"start": 0.7, "end": 1.6}, colorOverLifetime={"start": "#ffffff90", "end": "#ffffff00"},
            order=30)], active=False),
        obj("Steam", (1.8, 3.2), [BP.steam()])])


def sergeant_run():
    runner = figure("NaolamiSide", "Runner", (0, 0), 320, "bf2_naolami_run.controller.json", tag="GournamiFinal",
                    overrides=cigar_off(), add=[body("Kinematic", 0, True), box((0.9, 3.6), (0, 1.9), trigger=True),
                                                su(playAudio=True),
                                                comp("Initiator_Audio", systemAudioClips=["audio/sfx/bullet_impact.ogg"])],
                    add_children=[obj("Chest", (0.1, 2.6))])
    return [obj("SergeantRun", (RUNNER_START_X, GROUND), None, [runner], active=False),
            instance(PF + "KillerBullet", "KillerBullet", (KILLER_START_X, GROUND + 2.6), active=False, overrides={"": {
                "components": {"KillerBulletInstantiator": {"target": "@SergeantRun/Runner/Chest", "speed": KILLER_SPEED},
                               "Initiator_EventCallBack": {"eventCallBacks": [[
                                   call(SERGEANT, "TheGournamiControl2", "WaitForHit"),
                                   smart("@SergeantRun/Runner", "MasterPlayAudioClip", 0),
                                   call(ACT, "TheJikyleControl2", "SaveDelana")]]}}}})]


# ---------------------------------------------------------------- Jikyle, Lex and the final act

def final_act():
    a = ACT
    j = "@Jikyle3"
    lex = "@Lex3"
    out = [
        figure("Jikyle", "Jikyle3", (JIKYLE_X, GROUND), 340, "bf2_jikyle.controller.json", face_left=True, add=[
            box((1.5, 3.8), (0, 1.9), tap=True, onTap=[call(j, "SmartReply", "Reply")]), reply([REPLY_JIKYLE], hop=0.1)]),
        figure("Lex", "Lex3", (LEX_START_X, GROUND), 350, "bf2_lex.controller.json", face_left=True, active=False),
        instance(PF + "Soul", "LexSoul", (LEX_FALLS_X - 2.0, GROUND + 0.6), active=False),
        instance(PF + "MortarShell", "LastShell", (LAST_TANK_X - 0.5, LAST_SHELL_Y), active=False,
                 overrides={"": {"components": {"EnemyMortar": {"target": "@LastTank"}}}}),
    ]
    guns = "@Gunfire"
    out.append(obj("FinalAct", (0, 0), [
        su(dialogue=True, objectDeactivation=True, eventCallBack=True, timeScale=True, spriteLerp=True,
           cameraActions=True),
        comp("Initiator_ObjectDeactivation", go=[j, lex, "@LexSoul", "@Daylight", guns, "@LastShell"]),
        comp("Initiator_SpriteLerp", objectsToLerp=[{"obj": j}]),
        events(
            # 0: he kneels by them; the view moves to take in Lex's part
            [call(j, "Animator", "SetBool", "treat", True), camera_move(1)],
            # 1: the run is over; the sergeant's tank's engine falls still
            [setactive(SERGEANT_TANK + "/Steam", False)],
            [],
            # 3: the silence after the last shell; the guns' haze thins
            [setactive("@Gunfire/FrontFlashes", False)],
            # 4: a chapter continued when it is all over: Lex lies where he fell, the guns are silent
            [setactive(lex, False), setactive("@LexSoul", False), setactive("@Daylight", True),
             call("@Daylight", "Animator", "Play", "In", 0, 1.0), setactive(SERGEANT_TANK + "/Steam", False),
             setactive("@Gunfire/FrontFlashes", False),
             call("@LevelManager", "AudioControl_Battlefield02", "StopBattlefieldSounds")],
            # 5: the last shell is fired
            [setactive("@LastShell", True), call("@LastShell", "EnemyMortar", "FireEnemyMortar"),
             smart("@LastShell", "MasterPlayAudioClip", 0)],
            [],
            # 7: the aircraft with the news
            [call("@Aircraft", "AirCraftControl", "ActivateAircrafts"),
             call("@LevelManager", "AudioControl_Battlefield02", "AircraftFlyOver"),
             setactive("@Aircraft/Leaflets", True),
             smart("@LevelManager", "MasterInitiateDialogue", AIRCRAFT_DIALOGUE)],
            # 8: it is all over: the player may walk again, and the sergeant's soul rises
            # (the view turns to the place where the sergeant fell)
            [call("@InGameUI/Canvas", "CanvasManager", "CamZoomOff"), camera_move(2),
             call(SOUL, "NaolamiSoulControl", "ActivateNaolamiSoul")]),
        comp("TheJikyleControl2", jikyle3=j, lex3=lex, deadLex="@Fallen/Lex"),
        # the soul touched, the chapter leaves at once (the soul's own restore): nothing to set up
        restores(("BFD02NaolamiTouched", []),
                 ("BFD02ItsAllOver", [call(a, "TheJikyleControl2", "Helper_ItsAllOver")]),
                 ("BFD02GournaomiHit", [call("@InGameUI/Canvas", "CanvasManager", "CamZoomOn"),
                                        call(a, "TheJikyleControl2", "GournamiHitHelper")]))]))
    lt = "@LastTank"
    out.append(instance(PF + "Tank", "LastTank", (LAST_TANK_X, GROUND), 262, add=[
        box((6.6, 3.4), (0, 1.7), trigger=True),
        su(particle=True, objectDeactivation=True, cameraActions=True, eventCallBack=True),
        comp("Initiator_ObjectDeactivation", go=[lt + "/Body", lt + "/Wreck", lt + "/EngineSmoke"]),
        comp("Initiator_Particles", particle=[lt + "/Flash", lt + "/Debris", lt + "/Puff", lt + "/Flames", lt + "/Smoke",
                                              lt + "/Embers"]),
        events([call("@LevelManager", "AudioControl_Battlefield02", "StartExplosion")],
               [call(lex, "Animator", "SetBool", "fall", True), smart(lt, "MasterCameraShake")]),
        comp("LastTankControl"),
        restores(("BFD02ItsAllOver", [call(lt, "LastTankControl", "Helper_ItsAllOver"),
                                      smart(lt, "MasterDeactivateObject", 0), smart(lt, "MasterActivateObject", 1)]))],
        add_children=[
            obj("Wreck", (0, BP.TANK_CENTRE_Y - 0.05), [art("tank_wreck.svg", 268)], active=False),
            obj("EngineSmoke", (2.6, 2.9), [BP.particles(looping=True, duration=1.0, rateOverTime=3, startLifetime=1.6,
                                                          startSpeed=0.6, startSize=0.5, shape="Cone", angle=14,
                                                          gravity=-0.03, sprite=ART + "puff_smoke.svg",
                                                          sizeOverLifetime={"start": 0.7, "end": 1.8},
                                                          colorOverLifetime={"start": "#ffffff70", "end": "#ffffff00"},
                                                          order=4)]),
            fx("Flash", "Fireball", (-1.0, 1.2)), fx("Debris", "Debris", (-1.5, 0.3)), fx("Puff", "Smoke", (-1.0, 1.0)),
            fire("Flames", "Flames", (0.2, 2.7), 270), fire("Smoke", "Smoke", (0.4, 3.0), 269),
            fx("Embers", "GunSmoke", (-0.5, 1.8))]))
    # the flight of biplanes, off the right edge until they come
    planes = [obj("Plane%d" % i, (x, y), [art2("biplane.svg", 60 + i, "Effects")]) for i, (x, y) in
              enumerate(((24.0, 3.4), (27.5, 4.1), (30.5, 2.9)))]
    leaflets = obj("Leaflets", (2.0, 6.0), [BP.particles(
        looping=True, playOnAwake=True, duration=4.0, rateOverTime=5, startLifetime=5.5, startSpeed=0.4, startSize=0.35,
        shape="Box", boxSize=[18, 0.2], gravity=0.06, sprite=ART2 + "leaflet.svg", startRotation=25, maxParticles=60,
        colorOverLifetime={"start": "#ffffffff", "end": "#ffffff60"}, order=55)], active=False)
    out.append(obj("Aircraft", (0, 0), [comp("AirCraftControl", aircrafts=["@Aircraft/Plane%d" % i for i in range(3)])],
                   planes + [leaflets]))
    # the sergeant's soul: his shape in soft light, rising where he fell
    sl = SOUL
    # invisible until it fades in, and not to be touched until its words are over
    clear = {path: {"components": {"SpriteRenderer": {"color": [1, 1, 1, 0]}}}
             for path, _ in sprite_orders(read_prefab("characters/NaolamiSoul"))}
    soul = figure("NaolamiSoul", "Soul", (SERGEANT_FALLS_X, GROUND), 420, "bf2_naolami_soul.controller.json",
                  face_left=True, active=False, overrides=clear,
                  add=[box((1.6, 4.0), (0, 2.0), trigger=True, tap=False,
                           onTap=[call(sl, "NaolamiSoulControl", "TouchNaolami")])])
    out.append(obj("NaolamiSoul", (0, 0), [
        su(dialogue=True, objectDeactivation=True, eventCallBack=True, spriteLerp=True),
        comp("Initiator_ObjectDeactivation", go=[sl + "/Soul"]),
        # a figure of light, never quite solid
        comp("Initiator_SpriteLerp", objectsToLerp=[{"obj": sl + "/Soul", "maxAlpha": 0.8}]),
        events([call("@LevelManager", "Battlefield02Manager", "SceneChange")]),
        comp("SmartSave", triggerEvents=[{"triggerCheckpoint": "BFD02NaolamiTouched", "dontReturn": False,
                                          "EventToTrigger": [call("@LevelManager", "Battlefield02Manager",
                                                                  "SceneChange")]}]),
        comp("NaolamiSoulControl", naolamiSoul=sl + "/Soul", walkMinX=SOUL_STOP_X)], [soul]))
    return out


# ---------------------------------------------------------------- the player, the level, the camera

def kyle():
    return figure("KyleUniform", "Kyle", (KYLE_X, GROUND), 280, tag="Player",
                  add=[body("Kinematic", 0, True),
                       comp("PlayerControl", playerClamp=True, minPos=[PLAYER_MIN_X, 0], maxPos=[PLAYER_MAX_X, 0],
                            pPortals=[], footstepClip="audio/sfx/footstep_mud.ogg"),
                       su(dialogue=True)])


def level():
    return level_manager("Battlefield02Manager", "audio/music/battlefield_02.ogg", "audio/music/drone_war.ogg", extra=[
        su(dialogue=True),
        comp("AudioControl_Battlefield02", audioClips=[
            "audio/ambience/battlefield_bed.ogg", "audio/ambience/tank_engine_loop.ogg",
            "audio/ambience/tank_tracks_loop.ogg", "audio/ambience/explosion_near.ogg",
            "audio/ambience/explosion_debris.ogg", "audio/ambience/aircraft_flyover.ogg"],
             battlefieldClips=["audio/ambience/rifle_shot_1.ogg", "audio/ambience/rifle_shot_2.ogg",
                               "audio/ambience/gunfire_distant_1.ogg", "audio/ambience/gunfire_distant_2.ogg"],
             battlefieldClips2=["audio/ambience/machine_gun_burst.ogg", "audio/ambience/explosion_distant_1.ogg",
                                "audio/ambience/explosion_distant_2.ogg"])])


def camera():
    c = camera_rig(CAMERA_START_X, CAMERA_MIN_X, CAMERA_MAX_X, "#8f9598")
    comps = c["overrides"][""]["components"]
    comps["Cam_Hint"] = {"minX": HINT_MIN_X, "maxX": HINT_MAX_X}
    comps.update(parallax(["@Sky", "@FarRidge", "@MidField0", "@MidField1"]))
    comps["Cam_Zoom"] = {"targetObject": ["@CloseUpShelling"], "parallaxCam": False}
    comps["Cam_Move"] = {"target": ["@ViewSergeantsRun", "@ViewLexsPart", "@ViewTheField", "@ViewRadioCall"],
                         "speed": 2.5}
    return c


def markers():
    return [obj("CloseUpShelling", (-3.0, -0.6, -10)), obj("ViewSergeantsRun", (-1.5, 0, -10)),
            obj("ViewLexsPart", (2.5, 0, -10)), obj("ViewTheField", (-1.5, 0, -10)),
            obj("ViewRadioCall", (-4.0, 0, -10))]


HEADER = """Scene 11: the second battlefield, the last morning of the war. Delanna's radio comes to life
with the battery; the ceasefire is at eleven; the third tank goes out for the wounded and is
shelled, and Delanna falls; the sergeant runs to her and is hit; Jikyle reaches them; Lex runs out
and the last shell falls; the aircraft bring the news; the sergeant's soul paces the field. Every
actor's SmartSave lists its restores latest state first, and the first recorded one runs. Written
by tools/scenes/battlefield02.py: edit that, not this file."""


def build():
    objects = [level(), camera(), {"prefab": "ui/InGameUI", "overrides": {
        "HintFinger": {"active": False}, "Canvas/MoveButtons": {"tag": "PlayerController"}}},
               hints(), dialogue_manager(DLG, DIALOGUES), item_use_burst()]
    objects += scenery()
    objects += [sergeant_tank()] + sergeant_run()
    objects += third_tank()
    objects += shelling_pieces()
    objects += delanna()
    objects.append(fallen())
    objects += final_act()
    objects.append(kyle())
    objects += markers()
    write(SCENE, HEADER, objects)


if __name__ == "__main__":
    build()
