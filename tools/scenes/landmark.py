#!/usr/bin/env python3
"""Writes content/scenes/landmark.json (scene 8). Run it after changing the layout here; the JSON it writes is what the game reads."""
import json, sys, os

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PREFAB_KYLE = os.environ.get("KYLE", "characters/KyleUniform")
PREFAB_JIKYLE = os.environ.get("JIKYLE", "characters/Jikyle")
PREFAB_ENEMY = os.environ.get("ENEMY", "characters/EnemySoldier")
LAMP = os.environ.get("LAMP", "Torso/ArmR/Fore/SignalLamp")
A = "art/chapters/landmark/"
G = -2.6  # the ground line: where people stand


def call(target, type_, op, *args):
    return {"target": target, "type": type_, "op": op, "args": list(args)}


def smart(t, op, *args):
    return call(t, "SmartUtilities", op, *args)


def sprite(path, layer="Default", order=0, color=None, **kw):
    c = {"type": "SpriteRenderer", "sprite": A + path if not path.startswith("art/") else path,
         "sortingLayer": layer, "order": order}
    if color is not None:
        c["color"] = color
    c.update(kw)
    return c


def obj(name, pos=None, comps=None, children=None, **kw):
    o = {"name": name}
    if pos is not None:
        o["position"] = [round(v, 3) for v in pos] + ([0] if len(pos) == 2 else [])
    o.update(kw)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def trigger(checkpoint, *calls):
    return {"triggerCheckpoint": checkpoint, "dontReturn": False, "EventToTrigger": list(calls)}


def tap_box(size, offset, on, onTap):
    return {"type": "BoxCollider2D", "size": size, "offset": offset, "tapArea": on, "onTap": onTap}


def particles(**kw):
    p = {"type": "ParticleSystem", "sortingLayer": "Effects"}
    p.update(kw)
    return p


def fade(c0, c1):
    return {"start": c0, "end": c1}


# --- the parts of the camp Jikyle's rifle pose switches, and his standing up and sitting down
JIKYLE_STANDS = [smart("@Jikyle", "MasterDeactivateObject", 0), smart("@Jikyle", "MasterActivateObject", 1),
                 smart("@Jikyle", "MasterPlayAnimationBool", "rifle", True)]
JIKYLE_SITS = [smart("@Jikyle", "MasterActivateObject", 0), smart("@Jikyle", "MasterDeactivateObject", 1),
               smart("@Jikyle", "MasterPlayAnimationBool", "rifle", False)]
SOLDIER_LAMP_LIT = [smart("@Soldier", "MasterActivateObject", 0), smart("@Soldier", "MasterActivateObject", 2)]
RADIO_DONE = [call("@Jikyle", "FlashbackControl", "ActivateJikyle"), call("@JikyleEarly", "GameObject", "SetActive", False),
              call("@Radio/Shimmer", "GameObject", "SetActive", False)]

objects = []

objects.append(obj("LevelManager", tag="LevelManager", comps=[
    {"type": "SystemSettingsManager", "tAsset_ENG": "text/en.txt", "tAsset_JPN": "text/ja.txt",
     "fontENG": "latin", "fontJPN": "cjk"},
    {"type": "TimeManager"},
    {"type": "SmartUtilities", "dialogue": True},
    {"type": "LandmarkManager", "checkpointsToClear": ["LMKKnifePickup"]},
    {"type": "BGMControl", "bgmClip": "audio/music/landmark.ogg", "droneClips": ["audio/music/drone_mist.ogg"]}]))
objects.append(obj("Ambience", comps=[{"type": "AudioControl_Landmark",
                                       "audioClips": ["audio/ambience/landmark_bed.ogg"]}]))

objects.append({
    "prefab": "camera/CameraRig", "position": [7, 0, -10],
    "overrides": {"": {"components": {
        "Camera": {"backgroundColor": "#0b1030"},
        "Cam_Follow": {"minPos": [-9, 0, 0], "maxPos": [7, 0, 0]},
        "Cam_Hint": {"minX": -9, "maxX": 7},
                "Cam_Zoom": {"targetObject": ["@MemoryMarker", "@SignalMarker"]}}}},
    "addComponents": [{"type": "SceneOpening", "startZoom": True}]})
objects.append({"prefab": "ui/InGameUI", "overrides": {"HintFinger": {"active": False}}})


def hint(checkpoint, target=None, item=None, intermission=False, en=None, ja=None):
    h = {"checkpoint": checkpoint, "intermission": intermission}
    if en:
        h["barText_ENG"] = en
        h["barText_JPN"] = ja
    if target:
        h["targetPos"] = target
    if item:
        h["hasItem"] = True
        h["item"] = item
    return h


objects.append(obj("HintManager", tag="HintManager", children=[{"prefab": "ui/HintFinger"}], comps=[
    {"type": "HintList", "hintUnits": [
        hint("LMKEnemyClicked", "@Soldier", en='Look who is hiding by the wall.', ja='壁の陰にいる人を見よう。'),
        hint("LMKEnemyAppeared", "@Soldier", intermission=True),
        hint("FirstDialogueDone", "@Jikyle", intermission=True),
        hint("LMKDuctTapePickup", "@DuctTape", en='Take the tape from the crate.', ja='木箱のテープを取ろう。'),
        hint("LMKMetalBarFixed", "@Radio", "Piece of Metal", en='Mend the aerial with the metal.', ja='金属片でアンテナを直そう。'),
        hint("LMKDuctTapeFixed", "@Radio", "Duct Tape", en="Tape up the radio's crack.", ja='テープで無線の割れ目を留めよう。'),
        hint("LMKJikyleClicked", "@Jikyle", en='Talk to Jikyle.', ja='ジカイルと話そう。'),
        hint("LMKFlashBackHappened", "@Jikyle", intermission=True),
        hint("LMKEnemyInPosition", "@Soldier", intermission=True),
        hint("LMKSoldierSignaled", "@Soldier", en='Go to the boy with the lamp.', ja='ランプの少年に話しかけよう。'),
        hint("LMKKnifeCanBePickup", "@Soldier", intermission=True),
        hint("LMKKnifePickup", "@Knife", en='Take the knife he left.', ja='少年が残したナイフを拾おう。')]},
    {"type": "Animator", "controller": "animations/ui/hint_finger.controller.json", "updateMode": "UnscaledTime"},
    {"type": "HintManager", "hintFinger": "@HintManager/HintFinger", "itemImage": "@HintManager/HintFinger/HintItem",
     "checkpointClearances": ["LMKKnifePickup"]}]))

D = "dialogues/landmark/"
dialogues = ["00_soldier_appeared", "01_jikyle_home", "02_radio_broken", "03_radio_voice", "04_move_at_dawn",
             "05_dont_shoot", "06_light_signals", "07_not_alone"]
units = []
for i, name in enumerate(dialogues):
    u = {"textAssetENG": D + name + ".en.txt", "textAssetJPN": D + name + ".ja.txt"}
    if i == 0:
        u["checkpointToSave"] = "FirstDialogueDone"
    units.append(u)
objects.append(obj("DialogueManager", tag="DialogueManager", comps=[
    {"type": "DialogueList", "dialogueUnits": units},
    {"type": "DialogueManager", "speakerListS": "speakers/speakers.json", "fontENG": "latin", "fontJPN": "cjk"}]))

# --- the chapter's story: dialogue 0 once the soldier has stepped out, then the radio can be mended
objects.append(obj("Story", comps=[
    {"type": "SmartUtilities", "dialogue": True, "eventCallBack": True},
    {"type": "Initiator_EventCallBack", "eventCallBacks": [
        [call("@Radio", "RadioFix", "ActivateRadio"), call("@RadioEarly", "GameObject", "SetActive", False),
         call("@Radio/Shimmer", "GameObject", "SetActive", True)] + JIKYLE_SITS]},
    {"type": "LandmarkControl"},
    {"type": "SmartSave", "triggerEvents": [
        trigger("FirstDialogueDone", call("@Story", "LandmarkControl", "firstDialogueHasTakenPlace"),
                smart("@Story", "MasterEventCallBack", 0)),
        trigger("LMKEnemyAppeared", call("@Story", "LandmarkControl", "StartLandmarkStory"), *JIKYLE_STANDS)]}]))

# --- the night: sky (two parts, the high one only seen on the way up to the memory), far hills
objects.append(obj("SkyLow", (-1, 0), [sprite("sky_low.svg", "Background", 0)]))
objects.append(obj("SkyHigh", (-1, 10), [sprite("sky_high.svg", "Background", 0)]))
objects.append(obj("MemoryMarker", (1.5, 10, -10)))
objects.append(obj("SignalMarker", (-13.6, -0.6, -10)))
objects.append(obj("MemoryNight", (1.5, 10), [sprite("memory_night.svg", "Background", 1)]))
objects.append(obj("Memory", (1.5, 10), [sprite("memory.svg", "Background", 2, [1, 1, 1, 0])]))
objects.append(obj("FarHills", (-1, 0), [sprite("far_hills.svg", "Background", 3)]))
objects.append(obj("Ruin", (-6.0, G + 3.9), [sprite("ruin.svg", "Background", 4)]))
objects.append(obj("Ground", (-1, -3.9), [sprite("ground.svg", "Background", 6)]))
objects.append(obj("LanternGlow", (0.0, G + 0.6), [sprite("lantern_glow.svg", "Background", 7)], scale=[1.0, 0.55]))

# --- props
objects.append(obj("WireLeft", (-16.0, G + 0.7), [sprite("wire.svg", "Default", 2)]))
objects.append(obj("WireRight", (16.2, G + 0.7), [sprite("wire.svg", "Default", 2)]))
objects.append(obj("Sandbags", (5.8, G + 0.5), [sprite("sandbags.svg", "Default", 4)]))
objects.append(obj("AmmoBox", (2.8, G + 0.3), [sprite("ammo_box.svg", "Default", 12)]))
objects.append(obj("Lantern", (-0.5, G + 0.38), [sprite("lantern.svg", "Default", 14),
    tap_box([1.2, 1.2], [0, 0.1], True, [call("@Lantern", "SmartReply", "Reply")]),
    {"type": "SmartReply", "clip": "audio/sfx/tap_look.ogg", "wobble": 6}]))
objects.append(obj("Crate", (-3.3, G + 0.6), [sprite("crate.svg", "Default", 12),
    tap_box([1.7, 1.2], [0, 0], True, [call("@Crate", "SmartReply", "Reply")]),
    {"type": "SmartReply", "clip": "audio/sfx/tap_look.ogg", "wobble": 3}]))
objects.append(obj("BrokenWall", (13.7, G + 0.95), [sprite("broken_wall.svg", "Default", 210)]))
objects.append(obj("ItemUseBurst", comps=[particles(
    duration=1, looping=False, playOnAwake=False, rateOverTime=0, bursts=[{"time": 0, "count": 30}],
    startLifetime=0.9, startSpeed=2.2, startSize=0.14, startColor=[1, 0.9, 0.5, 1], gravity=1.5, shape="Circle",
    radius=0.2, maxParticles=60, colorOverLifetime=fade([1, 0.9, 0.5, 1], [1, 0.9, 0.5, 0]),
    sizeOverLifetime={"start": 1, "end": 0.3}, order=5)]))

shimmer = lambda name, pos, size, on=True: obj(name, pos, [particles(
    looping=True, playOnAwake=on, rateOverTime=5, startLifetime=1.4, startSpeed=0.15, startSize=0.09,
    startColor=[1, 0.97, 0.8, 0.9], gravity=-0.05, shape="Box", boxSize=size, maxParticles=20,
    colorOverLifetime=fade([1, 0.97, 0.8, 0.9], [1, 1, 1, 0]), sizeOverLifetime={"start": 0.4, "end": 1.2},
    order=3)])

def shimmer_fx(name, pos, radius, active=True, off_at=None):
    o = {"prefab": "fx/Shimmer", "name": name, "position": [pos[0], pos[1], 0],
         "overrides": {"": {"components": {"ParticleSystem": {"radius": radius}}}}}
    if not active:
        o["active"] = False
    if off_at:
        o["addComponents"] = [{"type": "SmartSave", "deactivateAtCheckpoint": off_at}]
    return o


objects.append(obj("DuctTape", (-3.45, G + 1.32), [
    sprite("duct_tape.svg", "Default", 13),
    tap_box([1.3, 1.3], [0, 0], True, [smart("@DuctTape", "MasterPickupItem")]),
    {"type": "SmartUtilities", "itemPickup": True},
    {"type": "Initiator_ItemPickup", "pickupType": "Deactivate", "itemToPickup": "Duct Tape",
     "objToDisappear": ["@DuctTape"], "checkpointToSave": "LMKDuctTapePickup"}],
    [shimmer_fx("Shimmer", (0, 0), 0.45)]))

# --- the radio: metal first or tape first; its restores show what was placed
waves = [obj("Wave%d" % i, (0, 0), [sprite("radio_wave.svg", "Effects", 1, [1, 1, 1, 0])], scale=[0.5, 0.5])
         for i in range(3)]
objects.append(obj("Radio", (2.8, G + 1.27), [
    sprite("radio.svg", "Default", 13),
    tap_box([1.5, 1.5], [0, 0], False, [call("@Radio", "RadioFix", "FixRadio")]),
    {"type": "SmartUtilities", "dialogue": True, "itemUse": True, "eventCallBack": True, "spriteLerp": True},
    {"type": "Initiator_ItemUse", "useType": "DontDoAnything", "itemUseParticles": "@ItemUseBurst",
     "itemsToBeUsed": [{"itemToBeUsed": "Piece of Metal", "checkpointToSave": "LMKMetalBarFixed"},
                       {"itemToBeUsed": "Duct Tape", "checkpointToSave": "LMKDuctTapeFixed"}]},
    {"type": "Initiator_SpriteLerp", "objectsToLerp": [{"obj": "@Radio/MetalPiece"}, {"obj": "@Radio/TapePiece"}]},
    {"type": "Initiator_EventCallBack", "eventCallBacks": [RADIO_DONE]},
    {"type": "SmartReply", "lines": [2], "clip": "audio/sfx/tap_look.ogg", "wobble": 4},
    {"type": "RadioFix", "radioWaves": "@Radio/Waves"},
    {"type": "SmartSave", "triggerEvents": [
        trigger("LMKRadioFixed", call("@Radio", "RadioFix", "RadioHasBeenFixed"), smart("@Radio", "MasterEventCallBack", 0)),
        trigger("LMKDuctTapeFixed", call("@Radio", "RadioFix", "DuctTapeIsOn")),
        trigger("LMKMetalBarFixed", call("@Radio", "RadioFix", "MetalBarIsOn"))]}], [
    shimmer_fx("Shimmer", (0, 0), 0.7, False, "LMKRadioFixed"),
    obj("MetalPiece", (0.42, 0.6), [sprite("metal_piece.svg", "Default", 14)]),
    obj("TapePiece", (-0.05, -0.22), [sprite("tape_piece.svg", "Default", 14)]),
    obj("Waves", (0.42, 0.73), [{"type": "Animator", "controller": "animations/chapters/landmark/radio_waves.controller.json"}],
        waves)]))

# --- Jikyle by the radio; his memory hangs above the camp
objects.append({
    "prefab": PREFAB_JIKYLE, "name": "Jikyle", "position": [0.9, G, 0],
    "overrides": {"": {"components": {"Animator": {
        "controller": "animations/chapters/landmark/jikyle_landmark.controller.json"}}}},
    "addComponents": [
        tap_box([1.8, 2.6], [0, 1.2], False, [call("@Jikyle", "FlashbackControl", "FlashBackScene")]),
        {"type": "SmartUtilities", "dialogue": True, "particle": True, "cameraActions": True, "eventCallBack": True,
         "spriteLerp": True, "playAudio": True, "playAnimation": True, "objectDeactivation": True},
        {"type": "Initiator_Particles", "particle": ["@Jikyle/Motes", "@Jikyle/BurstRise", "@Jikyle/BurstRing",
                                                      "@Jikyle/BurstMist"]},
        {"type": "Initiator_SpriteLerp", "objectsToLerp": [{"obj": "@MemoryNight"}, {"obj": "@Memory"}]},
        {"type": "Initiator_Audio", "systemAudioClips": ["audio/sfx/flashback.ogg"]},
        {"type": "Initiator_ObjectDeactivation", "go": ["@Jikyle/Torso/Rifle", "@Jikyle/Torso/ArmR/Fore/RifleHeld"]},
        {"type": "Initiator_EventCallBack", "eventCallBacks": [
            [call("@Soldier", "ForestSoldierControl", "FlashBackHasHappened")]]},
        {"type": "FlashbackControl"},
        {"type": "SmartSave", "triggerEvents": [
            trigger("LMKKnifeCanBePickup", call("@Jikyle", "FlashbackControl", "FlashBackHasHappened"),
                    call("@Jikyle", "Animator", "Play", "StandLeft", 0, 0.0)),
            trigger("LMKFlashBackHappened", call("@Jikyle", "FlashbackControl", "FlashBackHasHappened")),
            trigger("LMKJikyleClicked", call("@Jikyle", "FlashbackControl", "FlashBackScene"))]}],
    "addChildren": [
        obj("Motes", (0, 1.6), [particles(
            looping=True, playOnAwake=True, rateOverTime=4, startLifetime=2.6, startSpeed=0.12, startSize=0.08,
            startColor=[1, 0.85, 0.55, 0.8], gravity=-0.06, shape="Box", boxSize=[1.6, 1.6], maxParticles=20,
            colorOverLifetime=fade([1, 0.85, 0.55, 0.8], [1, 0.95, 0.8, 0]), sizeOverLifetime={"start": 0.5, "end": 1.3},
            order=2)]),
        obj("BurstRise", (0, 1.5), [particles(
            looping=True, playOnAwake=False, rateOverTime=50, startLifetime=3.0, startSpeed=1.4, startSize=0.14,
            startColor=[1, 0.9, 0.6, 1], gravity=-0.5, shape="Circle", radius=0.6, maxParticles=200,
            colorOverLifetime=fade([1, 0.9, 0.6, 1], [1, 0.8, 0.9, 0]), sizeOverLifetime={"start": 1, "end": 0.3},
            order=4)], active=False),
        obj("BurstRing", (0, 1.8), [particles(
            looping=False, duration=0.5, playOnAwake=False, rateOverTime=0, bursts=[{"time": 0, "count": 40}],
            startLifetime=1.2, startSpeed=2.6, startSize=0.12, startColor=[1, 1, 0.9, 1], gravity=0, shape="Circle",
            radius=0.2, maxParticles=60, colorOverLifetime=fade([1, 1, 0.9, 1], [1, 0.85, 0.6, 0]),
            sizeOverLifetime={"start": 1, "end": 0.2}, order=5)], active=False),
        obj("BurstMist", (0, 0.6), [particles(
            looping=True, playOnAwake=False, rateOverTime=10, startLifetime=3.0, startSpeed=0.4, startSize=0.9,
            startColor=[0.95, 0.8, 0.9, 0.35], gravity=-0.2, shape="Box", boxSize=[3.0, 0.4], maxParticles=40,
            colorOverLifetime=fade([0.95, 0.8, 0.9, 0.35], [0.95, 0.85, 1, 0]), sizeOverLifetime={"start": 0.6, "end": 1.8},
            order=1)], active=False)]})
objects.append(obj("RadioEarly", (2.8, G + 1.27), [
    tap_box([1.5, 1.5], [0, 0], True, [call("@RadioEarly", "SmartReply", "Reply")]),
    {"type": "SmartReply", "lines": [2], "clip": "audio/sfx/tap_look.ogg", "wobble": 4, "wobbleObject": "@Radio"},
    {"type": "SmartSave", "deactivateAtCheckpoint": "FirstDialogueDone"}]))
objects.append(obj("JikyleEarly", (0.9, G), [
    tap_box([1.8, 2.6], [0, 1.2], True, [call("@JikyleEarly", "SmartReply", "Reply")]),
    {"type": "SmartReply", "lines": [7], "clip": "audio/sfx/tap_look.ogg", "hop": 0.1, "wobbleObject": "@Jikyle"},
    {"type": "SmartSave", "deactivateAtCheckpoint": "LMKRadioFixed"}]))

# --- the enemy soldier; the lamp he signals with and the answer from his side's hill
objects.append({
    "prefab": PREFAB_ENEMY, "name": "Soldier", "position": [12.7, G, 0], "scale": [-1, 1],
    "overrides": {
        "": {"components": {"Animator": {"controller": "animations/chapters/landmark/soldier_landmark.controller.json"}}},
        LAMP: {"addChildren": [obj("LampGlow", (0, -0.2), [sprite("lamp_glow.svg", "Effects", 0)], active=False)]}},
    "addComponents": [
        tap_box([1.5, 3.9], [0, 1.95], True, [call("@Soldier", "ForestSoldierControl", "TouchEnemySoldier")]),
        {"type": "SmartUtilities", "dialogue": True, "objectDeactivation": True, "eventCallBack": True,
         "moveTranslate": True, "playAnimation": True, "cameraActions": True},
        {"type": "Initiator_MoveTranslate"},
        {"type": "Initiator_ObjectDeactivation", "go": ["@Soldier/" + LAMP + "/LampGlow", "@Knife", "@Soldier/LightPool"]},
        {"type": "Initiator_EventCallBack", "eventCallBacks": [
            [call("@Story", "LandmarkControl", "SoldierHasAppeared"), smart("@Soldier", "MasterActivateObject", 0)]
            + JIKYLE_STANDS,
            [call("@Soldier/SignalLight", "SignalLightControl", "ActivateSignal"),
             smart("@Soldier", "MasterPlayAnimationBool", "signal", True), smart("@Soldier", "MasterStartCameraZoom", 1)],
            [call("@Soldier/SignalLight", "SignalLightControl", "DeactivateSignal"),
             smart("@Soldier", "MasterPlayAnimationBool", "signal", False), smart("@Soldier", "MasterEndCameraZoom"),
             smart("@Jikyle", "MasterPlayAnimationBool", "walkOver", True)]]},
        {"type": "ForestSoldierControl"},
        {"type": "SmartSave", "triggerEvents": [
            trigger("LMKKnifeCanBePickup", call("@Soldier", "ForestSoldierControl", "KnifeCanBePickedup")),
            trigger("LMKSoldierSignaled", call("@Soldier", "ForestSoldierControl", "EnemySoldierAtSignalPosition"),
                    *SOLDIER_LAMP_LIT, call("@Soldier", "ForestSoldierControl", "ActivateLightSignal")),
            trigger("LMKEnemyInPosition", call("@Soldier", "ForestSoldierControl", "EnemySoldierAtSignalPosition"),
                    *SOLDIER_LAMP_LIT),
            trigger("LMKFlashBackHappened", call("@Soldier", "ForestSoldierControl", "FlashBackHasHappened"),
                    *SOLDIER_LAMP_LIT),
            trigger("LMKEnemyAppeared", call("@Soldier", "ForestSoldierControl", "EnemySoldierHasAppeared"),
                    *SOLDIER_LAMP_LIT),
            trigger("LMKEnemyClicked", call("@Soldier", "ForestSoldierControl", "TouchEnemySoldier"))]}],
    "addChildren": [
        obj("LightPool", (0, 0.05), [sprite("lantern_glow.svg", "Background", 7)], active=False, scale=[0.5, 0.28]),
        # in his own frame (he faces left, so +x points left in the world): the beam goes out from the
        # raised lamp towards his side's hill, where the answer blinks
        obj("SignalLight", (0, 0), [
            {"type": "Animator", "controller": "animations/chapters/landmark/signal_light.controller.json"},
            {"type": "SmartUtilities", "playAudio": True},
            {"type": "Initiator_Audio", "systemAudioClips": ["audio/sfx/signal_light.ogg"]},
            {"type": "SignalLightControl"}], [
            obj("Beam", (4.25, 4.1), [sprite("signal_beam.svg", "Effects", 2, [1, 1, 1, 0])], rotation=-3),
            obj("Flare", (0.75, 4.15), [sprite("signal_flare.svg", "Effects", 3, [1, 1, 1, 0])]),
            obj("Answer", (4.4, 3.95), [sprite("signal_answer.svg", "Background", 5, [1, 1, 1, 0])])])]})

objects.append(obj("Knife", (-12.6, G + 0.12), [
    sprite("knife.svg", "Default", 20),
    tap_box([1.3, 1.2], [0, 0.2], True, [call("@Knife", "KnifePickupControl", "PickupKnife")]),
    {"type": "SmartUtilities", "itemPickup": True, "eventCallBack": True, "spriteLerp": True},
    {"type": "Initiator_ItemPickup", "pickupType": "Deactivate", "itemToPickup": "Knife", "objToDisappear": ["@Knife"],
     "checkpointToSave": "LMKKnifePickup"},
    {"type": "Initiator_SpriteLerp", "objectsToLerp": [{"obj": "@Knife"}]},
    {"type": "Initiator_EventCallBack", "eventCallBacks": [[], [call("@Jikyle", "FlashbackControl", "KnifeHasBeenPickedup")]]},
    {"type": "KnifePickupControl"},
    {"type": "SmartSave", "activateAtCheckpoint": "LMKKnifeCanBePickup"}], [shimmer_fx("Shimmer", (0, 0.1), 0.5)]))

# --- Kyle, in the uniform the journey gave him
objects.append({
    "prefab": PREFAB_KYLE, "name": "Kyle", "tag": "Player", "position": [8.0, G, 0],
    "addComponents": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "freezeRotation": True},
        {"type": "PlayerControl", "playerClamp": True, "minPos": [-13.5, 0], "maxPos": [9.5, 0], "pPortals": [],
         "footstepClip": "audio/sfx/footstep_grass.ogg"}]})

# --- the dark beyond the camp at both ends
objects.append(obj("DarkLeft", (-20.0, 0), [sprite("dark_left.svg", "Foreground", 0)]))
objects.append(obj("DarkRight", (19.0, 0), [sprite("dark_right.svg", "Foreground", 0)]))

HEADER = """// Scene 8: the landmark. Night at a ruined stone tower; Jikyle keeps watch by a broken field radio.
// A lost enemy boy steps out of the dark; the radio is mended with the piece of metal and the duct
// tape; Jikyle's memory of home rises over the camp; the boy signals his side to hold their fire and
// leaves his knife. Every actor's SmartSave lists its restores latest state first, and exactly one
// runs; restores replay the live events a resumed chapter would otherwise miss.
"""
with open(os.path.join(ROOT, "content/scenes/landmark.json"), "w") as f:
    f.write(HEADER)
    json.dump({"objects": objects}, f, indent=1, ensure_ascii=False)
    f.write("\n")
print("written")
