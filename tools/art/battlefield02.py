"""The second battlefield's own pieces (content/art/chapters/battlefield02): the last grey dawn of the
war over the first battlefield's set -- a sky with a pale band of light low in the east, the rays
of morning that break through once the guns are silent, the flight of biplanes and the leaflets
they drop, and the radio's fallen case. The ground, the ridge, the field, the tanks, the wrecks and
the effects are the shared battlefield pieces (tools/art/battlefield.py).

World art, 100 SVG units = 1 world unit.
"""
from common import *
from scenery import sky, glow

P = "chapters/battlefield02/"

SKY_W, SKY_H = 2500, 1100


def dawn_sky():
    """Grey dawn, no rain: heavy cloud above, a cold pale band over the horizon with a faint warmth
    where the sun will come; it stays on the screen (the parallax moves it with the camera)."""
    s = Svg(SKY_W, SKY_H)
    sky(s, SKY_W, SKY_H, [(0, "#565d66"), (0.4, "#7c828a"), (0.72, "#aeb0ad"), (0.86, "#cfc9bb"), (1, "#d9d2c2")])
    glow(s, 1750, 860, 620, "#f1dcb8", 0.35)
    for band, (y, col, a) in enumerate(((120, "#4a515a", 0.6), (260, "#5f666e", 0.5), (430, "#777d83", 0.4),
                                        (610, "#939795", 0.3))):
        x = -220
        k = 0
        while x < SKY_W + 220:
            w = 300 + (k * 137 + band * 61) % 260
            s.path(blob(x, y + ((k * 53) % 70) - 35, w, w * 0.2, 11, 0.18, band * 100 + k), col, opacity=a)
            x += w * 1.05
            k += 1
    s.save(P + "sky_dawn.svg", detail=SOFT)


def daylight():
    """Rays of morning light falling slant across the field, 22 x 11 units; faded in by its clip."""
    w, h = 2200, 1100
    s = Svg(w, h)
    glow(s, 1500, 40, 520, "#fff4d6", 0.35)
    for i, (x, wd) in enumerate(((300, 120), (640, 180), (1000, 140), (1380, 200), (1780, 130))):
        for k, (grow, a) in enumerate(((1.0, 0.16), (0.55, 0.14))):
            w = wd * grow
            grad = s.lin([(0, "#fff3d0", a), (0.6, "#ffeac0", a * 0.45), (1, "#ffeac0", 0)], x, 0, x - 380, h,
                         units="user")
            s.poly([(x - w / 2, 0), (x + w / 2, 0), (x + w / 2 - 380 + w * 0.3, h), (x - w / 2 - 380 - w * 0.3, h)], grad)
    s.save(P + "daylight.svg", detail=SOFT)


def biplane():
    """A biplane seen from the side, nose to the left, 3.2 units long: olive wings, roundels of no
    real air force (a cream ring on green)."""
    s = Svg(320, 130)
    body = "#6f7350"
    dark = "#4c4f37"
    wing = "#838764"
    s.path("M30 66 Q40 52 80 52 L250 58 Q300 60 312 66 Q300 74 250 76 L80 80 Q40 80 30 66 Z", body)
    s.path("M270 58 L300 26 L314 28 L306 62 Z", wing)
    s.rect(260, 64, 54, 6, dark)
    s.rect(70, 30, 150, 12, wing, rx=6)
    s.rect(60, 84, 170, 12, wing, rx=6)
    for x in (96, 190):
        s.line(x, 42, x + 4, 84, dark, 4)
    s.line(128, 80, 120, 112, dark, 4)
    s.line(152, 80, 160, 112, dark, 4)
    s.circle(116, 116, 11, "#2f3026")
    s.circle(164, 116, 11, "#2f3026")
    s.circle(160, 66, 12, "#e8dcb8")
    s.circle(160, 66, 6, "#58704a")
    s.ellipse(36, 66, 5, 34, "#3a3b30", opacity=0.55)
    s.path("M90 52 Q104 36 124 52 Z", "#3d3f2f")
    s.save(P + "biplane.svg")


def leaflet():
    """One of the papers the aircraft drop: a cream sheet with lines of print, 0.35 units."""
    s = Svg(36, 26)
    s.path("M3 4 L33 2 L34 22 L2 24 Z", "#f2ead6")
    for y in (8, 12, 16, 20):
        s.line(7, y, 29, y - 1, "#8a8272", 1.6)
    s.save(P + "leaflet.svg")


def dropped_radio_shadow():
    """The patch of churned earth the dropped radio lies in."""
    s = Svg(180, 40)
    s.path(blob(90, 22, 86, 14, 9, 0.25, 4), "#2e251e", opacity=0.8)
    s.save(P + "radio_scuff.svg")


def build():
    import common
    with common.own_gradient_numbers():
        dawn_sky()
        daylight()
        biplane()
        leaflet()
        dropped_radio_shadow()
    import battlefield02_anim
    battlefield02_anim.build()


if __name__ == "__main__":
    build()
