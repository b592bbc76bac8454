"""The battlefield's shared pieces as prefabs (content/prefabs/chapters/battlefield): the tank, the
projectile pools, the enemy's gun, the boundaries, the mortar shell, the aimed bullet, a soul, the
rain and the effects. Both battlefields and the reconciliation build on them; content/art/NOTES.md
describes how to place them."""
from scenekit import *

PF = "chapters/battlefield/"
ART = "battlefield/"
ANIM = "animations/chapters/battlefield/"


def art(name, order, layer="Default", **kw):
    """a sprite of the battlefield's art"""
    return comp("SpriteRenderer", sprite="art/chapters/battlefield/" + name, sortingLayer=layer, order=order, **kw)

# Where the tank's parts sit, from its feet (the bottom of its track) at the object's origin.
TANK_CENTRE_Y = 1.65
SPROCKET = (2.8, 0.8)
IDLER = (-2.85, 1.55)
ROLLERS = [(-1.7, 0.36), (-0.7, 0.36), (0.3, 0.36), (1.3, 0.36)]
GUN_MUZZLE = (-1.35, 1.25)
GUN_REAR_MUZZLE = (1.6, 2.55)
HATCH = (0.0, 2.89)


def particles(**kw):
    base = dict(looping=False, playOnAwake=True, duration=1.0, rateOverTime=0, sortingLayer="Effects", order=0)
    base.update(kw)
    return comp("ParticleSystem", **base)


def sprite_of(name):
    return "art/chapters/" + ART + name


def fireball(order=10):
    return particles(duration=0.6, bursts=[{"time": 0, "count": 14}], startLifetime=0.7, startSpeed=3.2, startSize=1.3,
                     shape="Circle", radius=0.5, sprite=sprite_of("puff_fire.svg"),
                     sizeOverLifetime={"start": 1.0, "end": 2.4},
                     colorOverLifetime={"start": "#ffffffff", "end": "#ffffff00"}, order=order)


def debris(order=11):
    return particles(duration=0.6, bursts=[{"time": 0, "count": 26}], startLifetime=1.3, startSpeed=7.5, startSize=0.3,
                     shape="Cone", angle=38, gravity=1.0, sprite=sprite_of("dirt.svg"),
                     colorOverLifetime={"start": "#ffffffff", "end": "#ffffff00"}, order=order)


def smoke(rate=5, size=1.6, lifetime=3.5, order=5, color="#ffffffb0"):
    return particles(looping=True, duration=2.0, rateOverTime=rate, startLifetime=lifetime, startSpeed=0.9, startSize=size,
                     shape="Cone", angle=18, gravity=-0.03, sprite=sprite_of("puff_smoke.svg"),
                     sizeOverLifetime={"start": 0.8, "end": 2.6}, colorOverLifetime={"start": color, "end": "#ffffff00"},
                     order=order)


def flames(order=12):
    return particles(looping=True, duration=1.0, rateOverTime=24, startLifetime=0.7, startSpeed=1.6, startSize=0.7,
                     shape="Box", boxSize=[1.6, 0.2], gravity=-0.1, sprite=sprite_of("flame.svg"),
                     sizeOverLifetime={"start": 1.0, "end": 0.3}, colorOverLifetime={"start": "#ffffffff", "end": "#ffffff00"},
                     order=order)


def steam(order=9):
    return particles(looping=True, duration=1.0, rateOverTime=10, startLifetime=1.6, startSpeed=1.8, startSize=0.6,
                     shape="Cone", angle=14, sprite=sprite_of("puff_steam.svg"),
                     sizeOverLifetime={"start": 0.7, "end": 2.2}, colorOverLifetime={"start": "#ffffffd0", "end": "#ffffff00"},
                     order=order)


def gun_smoke(order=4):
    return smoke(rate=2.5, size=1.0, lifetime=3.0, order=order, color="#ffffff70")


def tank():
    parts = [obj("Track", (0, TANK_CENTRE_Y), [art("tank_track_0.svg", 200),
                                                comp("Animator", controller=ANIM + "treads.controller.json")]),
             obj("Hull", (0, TANK_CENTRE_Y), [art("tank_hull.svg", 201)]),
             obj("Sprocket", SPROCKET, [art("tank_sprocket.svg", 202)]),
             obj("Idler", IDLER, [art("tank_sprocket.svg", 202)])]
    for i, p in enumerate(ROLLERS):
        parts.append(obj("Roller%d" % i, p, [art("tank_roller.svg", 202)]))
    for name, muzzle in (("Gun", GUN_MUZZLE), ("GunRear", GUN_REAR_MUZZLE)):
        parts.append(obj(name, muzzle, [art("tank_gun.svg", 203, pivot=[1.0, 0.5]), comp("TurretInstantiator")],
                         active=False, rotation=180))
    parts.append(obj("SparkArea", (0, 0), [box((6.6, 2.6), (0, 1.7), trigger=True), comp("TankSparkControl")]))
    root = obj("Tank", None, [body("Kinematic", 0, True)],
               [obj("Body", (0, 0), None, parts)])
    write_prefab(PF + "Tank", """
A tank of the brigade, 7.4 units long and 3.4 tall, nose to the left, standing on its track at the
object's origin. The root is a kinematic body (its group sets its velocity); everything that makes
it a tank is under Body, so that a scene can switch the whole tank off for its wreck. Body/Track's
Animator rolls the links ("animate"); Sprocket, Idler and the four rollers are its wheels; Gun and
GunRear (off) are its guns, at their muzzles and turned to fire left, each firing from the first
time it is switched on; SparkArea takes the enemy's bullets. A rider stands in the hatch at
(0, 2.89) with orders below the tank's; a tank group's actor and its trigger for the enemy's mortar
go on the root, so they travel with the tank. Generated by tools/scenes/battlefield_prefabs.py.""", root)


def pooler():
    bullet_body = [body("Kinematic", 0, True),
                   box((0.5, 0.08), trigger=True)]
    muzzle = obj("MuzzleFlash", (0, 0), [particles(duration=0.2, bursts=[{"time": 0, "count": 2}], startLifetime=0.09,
                                                    startSpeed=0.2, startSize=1.1, startRotation=180, shape="Point",
                                                    sprite=sprite_of("muzzle_flash.svg"), order=20)],
                 children=[obj("Puff", (0, 0), [particles(duration=0.3, bursts=[{"time": 0, "count": 3}],
                                                           startLifetime=1.4, startSpeed=0.5, startSize=0.7,
                                                           shape="Circle", radius=0.2, gravity=-0.02,
                                                           sprite=sprite_of("puff_smoke.svg"),
                                                           sizeOverLifetime={"start": 0.8, "end": 2.0},
                                                           colorOverLifetime={"start": "#ffffff90", "end": "#ffffff00"},
                                                           order=6)])])
    kids = [
        obj("Bullet", (0, 0), bullet_body + [comp("BulletProjectile", speed=18),
                                             art("tracer.svg", 30, layer="Effects", pivot=[1.0, 0.5])],
            tag="SemiAutoBullet", active=False),
        obj("TankBullet", (0, 0), bullet_body + [comp("BulletProjectile", speed=13),
                                                 art("tank_shell.svg", 31, layer="Effects", pivot=[1.0, 0.5])],
            [muzzle], tag="TankTurretBullet", active=False),
        obj("Spark", (0, 0), [particles(duration=0.5, bursts=[{"time": 0, "count": 9}, {"time": 0.15, "count": 5}],
                                        startLifetime=0.35, startSpeed=3.2, startSize=0.24, shape="Point", gravity=0.6,
                                        sprite=sprite_of("spark.svg"),
                                        colorOverLifetime={"start": "#ffffffff", "end": "#ffffff00"}, order=25)],
            active=False),
    ]
    root = obj("Pooler", (0, 0), [comp("ObjectPooler", bulletToPool="@./Bullet", bulletsToPool=28, sparkToPool="@./Spark",
                                       sparksToPool=10, tBulletToPool="@./TankBullet", tBulletsToPool=14)], kids)
    write_prefab(PF + "Pooler", """
The projectile pools of a battlefield: 28 enemy bullets (tracers flying along their own x axis at
18 units a second), 10 sparks and 14 tank shells (13 units a second, each with its muzzle flash and
puff of smoke where it leaves the gun). Put one at the scene's origin; the templates stay off.
Generated by tools/scenes/battlefield_prefabs.py.""", root)


def small_pieces():
    write_prefab(PF + "EnemyGun", """
An enemy gun off the left edge of the field: from the mine on (or from the scene's start with
"startAtSceneStart") it fires a tracer every 0.5 s to 2 s at a random height, the way it is turned
(0: to the right). Generated by tools/scenes/battlefield_prefabs.py.""", obj("EnemyGun", None, [comp("SemiAutoInstantiator")]))
    write_prefab(PF + "BulletBoundary", """
Where bullets end their flight, 2 units wide and 30 tall: put one beyond each edge of the field.
Generated by tools/scenes/battlefield_prefabs.py.""", obj("BulletBoundary", None, [box((2, 30), trigger=True),
                                                                          comp("BulletBoundary")], tag="BulletBoundary"))
    shell = obj("MortarShell", None, [body("Kinematic", 0, True),
                                      box((0.3, 0.6), trigger=True), art("mortar_shell.svg", 40, layer="Effects"),
                                      comp("SmartUtilities", playAudio=True),
                                      comp("Initiator_Audio", systemAudioClips=["audio/sfx/mortar_whistle.ogg"]),
                                      comp("EnemyMortar", speed=10)],
                [obj("Trail", (0, 0.3), [smoke(rate=30, size=0.35, lifetime=0.6, order=38, color="#ffffff90")])],
                tag="EnemyMortar", active=False)
    write_prefab(PF + "MortarShell", """
The enemy's mortar shell, off until its moment: set EnemyMortar's target; launch it with
FireEnemyMortar() (and MasterPlayAudioClip(0) for its whistle). It falls at 10 units a second onto
the target's current place; the tank it strikes switches it off. Generated by
tools/scenes/battlefield_prefabs.py.""", shell)
    bullet = obj("KillerBullet", None, [body("Kinematic", 0, True),
                                        box((0.4, 0.12), trigger=True),
                                        art("killer_bullet.svg", 41, layer="Effects", pivot=[1.0, 0.5]),
                                        comp("SmartUtilities", eventCallBack=True),
                                        comp("Initiator_EventCallBack", eventCallBacks=[[]]),
                                        comp("SmartSave"), comp("KillerBulletInstantiator", speed=16)],
                 active=False)
    write_prefab(PF + "KillerBullet", """
The single aimed bullet, off until its moment: set its target; InitiateBullet() sends it at 16 units
a second. Striking the figure tagged "Jikyle2" or "GournamiFinal" records the hit (the latter also
fires event 0). Generated by tools/scenes/battlefield_prefabs.py.""", bullet)
    soul = obj("Soul", None, [art("soul_light.svg", 60, layer="Effects", color=[1, 1, 1, 0]),
                              comp("Animator", controller=ANIM + "soul.controller.json")], active=False)
    write_prefab(PF + "Soul", """
A soul rising as a soft light: switched on, it fades in, drifts up 3.2 units and fades away over 5 s.
Put it where the fallen figure's chest is. Generated by tools/scenes/battlefield_prefabs.py.""", soul)
    rain = obj("Rain", (0, 6.4), [particles(looping=True, duration=1.0, rateOverTime=260, startLifetime=1.05,
                                            startSpeed=12, startSize=0.5, shape="Box", boxSize=[30, 0.4],
                                            sprite=sprite_of("raindrop.svg"), maxParticles=400,
                                            colorOverLifetime={"start": "#ffffffc0", "end": "#ffffff80"}, order=50)],
               rotation=165)
    write_prefab(PF + "Rain", """
Rain over the whole view: put it as a child of the main camera (it follows the camera); the drops
fall from above the top edge, slanting left. Generated by tools/scenes/battlefield_prefabs.py.""", rain)
    ripples = obj("RainRipples", None, [particles(looping=True, duration=1.0, rateOverTime=10, startLifetime=0.7,
                                                  startSpeed=0, startSize=0.5, shape="Box", boxSize=[4, 0.15],
                                                  sprite=sprite_of("ripple.svg"),
                                                  sizeOverLifetime={"start": 0.4, "end": 1.5},
                                                  colorOverLifetime={"start": "#ffffffd0", "end": "#ffffff00"},
                                                  sortingLayer="Default", order=5)])
    write_prefab(PF + "RainRipples", """
Rings of rain on a puddle, 4 units wide. Generated by tools/scenes/battlefield_prefabs.py.""", ripples)
    for name, system, note in (("Fireball", fireball(), "a blast's fireball, once"),
                               ("Debris", debris(), "earth thrown up by a blast, once"),
                               ("Smoke", smoke(), "a column of smoke, until stopped"),
                               ("Flames", flames(), "flames 1.6 units wide, until stopped"),
                               ("Steam", steam(), "an engine's steam, until stopped"),
                               ("GunSmoke", gun_smoke(), "the haze of guns firing, until stopped")):
        write_prefab(PF + name, """
An effect: %s. Generated by tools/scenes/battlefield_prefabs.py.""" % note, obj(name, None, [system]))


def build():
    tank()
    pooler()
    small_pieces()


if __name__ == "__main__":
    build()
