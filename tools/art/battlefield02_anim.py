"""The second battlefield's animations (content/animations/chapters/battlefield02): the chapter's
controllers for the cast's rigs -- Delanna at her radio, the sergeant in his hatch and running to
her, Jikyle and Lex in the final act, the third tank's soldiers, the fallen, the sergeant's soul --
and the set's own clips (the second shell's fall, the morning light).

The figures' clips come from the cast's pose library (cast_anim) and the first battlefield's poses
(battlefield_anim), so they key every joint as the cast's own clips do. The sergeant's cigar is in
Kyle's pocket by now: every state of his keys it off. State and parameter names are the ones the
chapter's code drives.
"""
import cast_anim as CA
import battlefield_anim as BA
from cast_anim import pose, mix, hold, gait, densify, T, STAND, KNEEL, LIE, HOLD_RIFLE, RADIO

DIR = "animations/chapters/battlefield02/"
CAST = "animations/characters/"

# kneeling at the field radio: the near hand on the set in front of her, or at the headset
AT_SET = dict(KNEEL, torso=-8, head=-4, arm_r=58, fore_r=34, arm_l=20, fore_l=30)
ON_THE_WIRE = dict(KNEEL, torso=-4, head=-2, arm_r=RADIO["arm_r"], fore_r=RADIO["fore_r"], arm_l=40, fore_l=36)
# the sergeant in his hatch, his head bowed towards her after the shelling
HATCH_LOOK = dict(BA.RIDE, head=-16, arm_r=14, fore_r=30, arm_l=10, fore_l=34)
# running with an arm held out: "stay back!"
REACH_ARMS = dict(arm_r=84, fore_r=10, arm_l=30, fore_l=50)
# kneeling and holding someone lying across his knees
CUDDLE_A = dict(KNEEL, torso=-24, head=-20, arm_r=64, fore_r=46, arm_l=56, fore_l=52)
CUDDLE_B = dict(CUDDLE_A, torso=-26, head=-24, lift=-2)


def clip(build, rel, built, extra_tracks=None, events=None):
    keys, length, loop = built
    c = CA.clip(BA.build_of(build), keys, length, loop, events)
    if extra_tracks:
        c["tracks"].extend(extra_tracks)
    CA.write_json(DIR + rel, c)
    return DIR + rel


def cast(build_dir, stem):
    return CAST + "%s/%s.anim.json" % (build_dir, stem)


def controller(states, params, transitions, default):
    return BA.controller(states, params, transitions, default)


def write(name, c):
    CA.write_json(DIR + name + ".controller.json", c)


def cigar_off():
    return [BA.active_key("Torso/Cigar", False)]


# ---------------------------------------------------------------- the figures

def delanna():
    st = [("BFD_Shooting_HalfStandLoop_D&G", clip("delanna", "delanna/at_set.anim.json", hold(AT_SET))),
          ("UseRadio", clip("delanna", "delanna/on_the_wire.anim.json", hold(ON_THE_WIRE, length=1.6)))]
    tr = [T("BFD_Shooting_HalfStandLoop_D&G", "UseRadio", [("useRadio", True)], duration=0.3),
          T("UseRadio", "BFD_Shooting_HalfStandLoop_D&G", [("useRadio", False)], duration=0.4)]
    write("bf2_delanna", controller(st, ["useRadio"], tr, "BFD_Shooting_HalfStandLoop_D&G"))
    # her body: switched on for her living figure, it sinks back from her place at the radio (a
    # resumed chapter jumps to Lie)
    sink = densify([(0, ON_THE_WIRE), (0.5, dict(CA.SLUMP, head=-14)), (1.4, LIE)])
    fallen = [("Fall", clip("delanna", "delanna/fall_from_kneel.anim.json", (sink, 1.4, False))),
              ("Lie", cast("delanna", "lie"))]
    write("bf2_delanna_fallen", controller(fallen, [], [T("Fall", "Lie", [], 1.0, 0)], "Fall"))


def sergeant():
    """in his hatch (his legs inside the tank, his figure behind the hull), and climbing out: he
    ducks into the hatch and sinks out of sight, to come out at the tank's side door"""
    post = hold(BA.RIDE)
    down = densify([(0, BA.RIDE), (0.5, BA.HATCH_DOWN), (1.6, dict(BA.HATCH_DOWN, lift=-280))])
    gone = {"path": "Torso", "property": "active", "keys": [[0, 1.0], [1.59, 1.0], [1.6, 0.0]]}
    st = [("BFD_Shooting_HalfStandLoop_D&G", clip("naolami_side", "naolami/hatch.anim.json", post, cigar_off())),
          ("Soldier_LookAtDelana", clip("naolami_side", "naolami/hatch_look.anim.json",
                                        ([(0, BA.RIDE), (0.6, HATCH_LOOK), (2.4, HATCH_LOOK)], 2.4, False),
                                        cigar_off())),
          ("ClimbOut", clip("naolami_side", "naolami/climb_out.anim.json", (down, 1.6, False), cigar_off() + [gone]))]
    tr = [T("BFD_Shooting_HalfStandLoop_D&G", "ClimbOut", [("getOutOfTank", True)], duration=0.1),
          T("Soldier_LookAtDelana", "ClimbOut", [("getOutOfTank", True)], duration=0.1)]
    write("bf2_naolami_hatch", controller(st, ["getOutOfTank"], tr, "BFD_Shooting_HalfStandLoop_D&G"))
    # running to her, and falling when the bullet finds him
    run = [("Idle", clip("naolami_side", "naolami/stand.anim.json", CA.idle(), cigar_off())),
           ("Run", clip("naolami_side", "naolami/run.anim.json", CA.run(), cigar_off())),
           ("Fall", clip("naolami_side", "naolami/fall.anim.json", CA.fall(), cigar_off())),
           ("Lie", clip("naolami_side", "naolami/lie.anim.json", hold(LIE, breath=False), cigar_off()))]
    write("bf2_naolami_run", controller(run, ["runToDelana"], [
        T("Idle", "Run", [("runToDelana", True)], duration=0.05),
        T("Run", "Fall", [("runToDelana", False)], duration=0.1),
        T("Fall", "Lie", [], 1.0, 0)], "Idle"))
    write("bf2_naolami_fallen", controller([run[3]], [], [], "Lie"))


def jikyle():
    slung = BA.rifle_slung(True)
    st = [("Idle", clip("jikyle", "jikyle/idle.anim.json", CA.idle(), slung)),
          ("RunToDelana", clip("jikyle", "jikyle/run.anim.json", CA.run(), slung)),
          ("Walk", clip("jikyle", "jikyle/slow_walk.anim.json", BA.march(), slung)),
          ("Soldier_TreatingSoldier", clip("jikyle", "jikyle/treat.anim.json", CA.treat(), slung)),
          ("LexStay", clip("jikyle", "jikyle/reach_run.anim.json", gait(0.5, 36, 76, 12, 45, 55, lift=10,
                                                                       arms=REACH_ARMS), slung)),
          ("Soldier_CuddleLex", clip("jikyle", "jikyle/cuddle.anim.json",
                                     ([(0, CUDDLE_A), (1.6, CUDDLE_B), (3.2, CUDDLE_A)], 3.2, True), slung))]
    tr = [T("Idle", "RunToDelana", [("runToDelana", True)], duration=0.1),
          T("RunToDelana", "Walk", [("runToDelana", False)], duration=0.3),
          T("Walk", "Soldier_TreatingSoldier", [("treat", True)], duration=0.4),
          T("Idle", "Soldier_TreatingSoldier", [("treat", True)], duration=0.4),
          T("Soldier_TreatingSoldier", "LexStay", [("lexStay", True)], duration=0.2),
          T("LexStay", "Soldier_CuddleLex", [("lexStay", False)], duration=0.4)]
    write("bf2_jikyle", controller(st, ["runToDelana", "treat", "lexStay"], tr, "Idle"))


def lex():
    slung = BA.rifle_slung(True)
    st = [("Treat", clip("lex", "lex/treat.anim.json", CA.treat(), slung)),
          ("Run", clip("lex", "lex/run.anim.json", CA.run(), slung)),
          # he falls forward, towards Jikyle, who comes running to hold him
          ("Fall", clip("lex", "lex/fall.anim.json", BA.collapse_front(), slung)),
          ("Lie", clip("lex", "lex/lie.anim.json", hold(BA.PRONE, breath=False), slung))]
    tr = [T("Treat", "Run", [("run", True)], duration=0.15), T("Run", "Fall", [("fall", True)], duration=0.1),
          T("Fall", "Lie", [], 1.0, 0)]
    write("bf2_lex", controller(st, ["run", "fall"], tr, "Treat"))
    write("bf2_lex_fallen", controller([st[3]], [], [], "Lie"))


def soldiers():
    """the third tank's three soldiers: they walk out beside it with their rifles ready and fall
    when the shell strikes it; the wounded man Lex tends lies still"""
    held = BA.rifle_slung(False)
    for name in ("soldier_a", "soldier_b", "soldier_c"):
        d = name + "/"
        st = [("Idle", clip(name, d + "idle.anim.json", hold(HOLD_RIFLE), held)),
              ("WalkCarry", clip(name, d + "walk_ready.anim.json", gait(1.0, 22, 40, 6, 0, 0, lift=3,
                                                                        arms=dict(arm_r=HOLD_RIFLE["arm_r"],
                                                                                  fore_r=HOLD_RIFLE["fore_r"],
                                                                                  arm_l=HOLD_RIFLE["arm_l"],
                                                                                  fore_l=HOLD_RIFLE["fore_l"])), held)),
              ("Fall", clip(name, d + "fall.anim.json", BA.collapse_front(), held)),
              ("Lie", clip(name, d + "lie.anim.json", hold(BA.PRONE, breath=False), held))]
        tr = [T("Idle", "WalkCarry", [("walkCarry", True)], duration=0.1),
              T("WalkCarry", "Fall", [("walkCarry", False)], duration=0.05), T("Fall", "Lie", [], 1.0, 0)]
        write("bf2_" + name, controller(st, ["walkCarry"], tr, "Idle"))
    wounded = [("Lie", clip("soldier_b", "soldier_b/wounded.anim.json", hold(dict(LIE, head=-4, arm_r=20, fore_r=30)),
                            BA.rifle_slung(True)))]
    write("bf2_wounded", controller(wounded, [], [], "Lie"))


def soul():
    """the sergeant's soul: pacing slowly ("play"), startled once ("surprize"), walking away"""
    pace = gait(1.4, 16, 26, 2, 10, 12, lift=1)
    st = [("Idle", cast("naolami", "idle")),
          ("Walk", clip("naolami_side", "soul/pace.anim.json", pace)),
          ("Turn", cast("naolami", "turn")),
          ("Startled", clip("naolami_side", "soul/startled.anim.json", hold(dict(STAND, head=6, arm_r=10, arm_l=8)))),
          ("WalkAway", DIR + "soul/pace.anim.json")]
    tr = [T("Idle", "Walk", [("play", True)], duration=0.3), T("Walk", "Idle", [("play", False)], duration=0.4),
          T("Idle", "Turn", [("surprize", True)], duration=0), T("Walk", "Turn", [("surprize", True)], duration=0),
          T("Turn", "Startled", [], 1.0, 0), T("Startled", "WalkAway", [("play", True)], duration=0.3)]
    write("bf2_naolami_soul", controller(st, ["play", "surprize"], tr, "Idle"))


# ---------------------------------------------------------------- the set

SHELL_FALL_SECONDS = 5.2
SHELL_WHISTLE_SECONDS = 1.82


def set_pieces():
    # the second shell: a streak that falls from high above onto the radio, whistling for its last
    # 1.8 s (its object's first sound clip)
    fall = {"length": SHELL_FALL_SECONDS, "loop": False, "tracks": [
        {"path": "Streak", "property": "position.y", "keys": [[0, 30.0], [SHELL_FALL_SECONDS, 0.0]]},
        # gone in the blast it strikes
        {"path": "Streak", "property": "active", "keys": [[0, 1.0], [SHELL_FALL_SECONDS - 0.01, 1.0],
                                                          [SHELL_FALL_SECONDS, 0.0]]}],
        "events": [{"time": round(SHELL_FALL_SECONDS - SHELL_WHISTLE_SECONDS, 2), "op": "MasterPlayAudioClip",
                    "args": [0]}]}
    CA.write_json(DIR + "shell_fall.anim.json", fall)
    write("bf2_shell_fall", {"parameters": [], "layers": [{"name": "Base", "defaultState": "Fall", "states": [
        {"name": "Fall", "clip": DIR + "shell_fall.anim.json"}], "transitions": []}]})
    # a sound with a blast: the first sound clip of the blast's object, each time it is switched on
    CA.write_json(DIR + "sound_on_start.anim.json", {"length": 0.1, "loop": False, "tracks": [],
                                                     "events": [{"time": 0.0, "op": "MasterPlayAudioClip",
                                                                 "args": [0]}]})
    write("bf2_sound_on_start", {"parameters": [], "layers": [{"name": "Base", "defaultState": "Sound", "states": [
        {"name": "Sound", "clip": DIR + "sound_on_start.anim.json"}], "transitions": []}]})
    # the morning light breaking through once the guns are silent
    light = {"length": 8.0, "loop": False, "tracks": [
        {"path": "", "property": "alpha", "keys": [[0, 0.0], [8.0, 0.7]]}]}
    CA.write_json(DIR + "daylight_in.anim.json", light)
    write("bf2_daylight", {"parameters": [], "layers": [{"name": "Base", "defaultState": "In", "states": [
        {"name": "In", "clip": DIR + "daylight_in.anim.json"}], "transitions": []}]})


def radio_waves():
    """Delanna's radio: the landmark radio's waves, with a first moment whose event (her object's
    event 0) tells the scene that the radio has come to life"""
    land = "animations/chapters/landmark/"
    start = {"length": 0.1, "loop": False, "tracks": [
        {"path": "Wave%d" % i, "property": "alpha", "keys": [[0, 0.0], [0.1, 0.0]]} for i in range(3)],
        "events": [{"time": 0.0, "op": "MasterEventCallBack", "args": [0]}]}
    CA.write_json(DIR + "radio_waves_start.anim.json", start)
    write("bf2_radio_waves", {"parameters": [{"name": "play", "type": "Bool"}], "layers": [{
        "name": "Base", "defaultState": "Waves_Off", "states": [
            {"name": "Waves_Off", "clip": land + "radio_waves_off.anim.json"},
            {"name": "Waves_Start", "clip": DIR + "radio_waves_start.anim.json"},
            {"name": "Waves_Play", "clip": land + "radio_waves_play.anim.json"}],
        "transitions": [T("Waves_Off", "Waves_Start", [("play", True)], duration=0),
                        T("Waves_Start", "Waves_Play", [], 1.0, 0),
                        T("Waves_Play", "Waves_Off", [("play", False)], duration=0)]}]})


def build():
    radio_waves()
    delanna()
    sergeant()
    jikyle()
    lex()
    soldiers()
    soul()
    set_pieces()


if __name__ == "__main__":
    build()
