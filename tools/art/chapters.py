from common import *
from scenery import *
import items as IT
import faces as FA

W = 3600
Hh = 1000


def opening():
    P = "chapters/opening/"
    # --- shot 1: pre-dawn street ---
    s = Svg(W, Hh)
    sky(s, W, Hh, [(0, "#101d3d"), (0.55, "#284a7a"), (1, "#8fb3d6")])
    stars(s, W, 560, 160, 3)
    s.circle(2900, 170, 60, "#f4f1e2")
    s.circle(2878, 158, 58, "#223f6c", opacity=0.9)
    s.path(hills(W, 760, 40, 9, 5), "#3b5b88")
    s.save(P + "street_far.svg")
    s = Svg(W, Hh)
    for i, x in enumerate(range(40, W, 300)):
        hh = 240 + (i * 53) % 120
        house(s, x, 820, 240, hh, "#4a6690" if i % 2 else "#557199", "#2d4368", lit=True, seed=i)
    for x in range(200, W, 600):
        tree_round(s, x, 830, 300, "#2f5a6e", seed=x)
    s.save(P + "street_mid.svg")
    s = Svg(W, Hh)
    s.rect(0, 820, W, 40, "#7f93ad")
    s.rect(0, 856, W, 144, "#3c4a63")
    for x in range(0, W, 240):
        s.rect(x + 20, 926, 120, 10, "#c9d3e0", rx=5, opacity=0.6)
    for x in range(300, W, 900):
        lamp_post(s, x, 840, 380, "#27324a")
    s.save(P + "street_near.svg")
    s = Svg(600, 600)
    glow(s, 300, 300, 300, "#ffe6a0", 0.7)
    s.save(P + "street_glow.svg")
    s = Svg(W, 600)
    stars(s, W, 600, 120, 9, 4)
    s.save(P + "stars.svg")

    # --- shot 2: morning park walk ---
    s = Svg(W, Hh)
    sky(s, W, Hh, [(0, "#8fc6ee"), (0.7, "#d9eefa"), (1, "#fff4e0")])
    s.circle(600, 260, 90, "#fff3c4")
    glow(s, 600, 260, 220, "#fff3c4", 0.6)
    for (x, y, k) in ((1200, 180, 1), (2300, 240, 1.3), (3100, 150, 0.9)):
        s.path(blob(x, y, 120 * k, 40 * k, 10, 0.15, x), "#ffffff", opacity=0.85)
    s.path(hills(W, 700, 50, 7, 11), "#a8d3b0")
    s.save(P + "park_far.svg")
    s = Svg(W, Hh)
    s.path(hills(W, 760, 30, 9, 12), "#7fbf8a")
    for x in range(100, W, 380):
        tree_round(s, x, 790, 360 + (x % 3) * 40, "#4f9e6a", "#7a5a40", seed=x)
    bench(s, 1500, 830)
    s.save(P + "park_mid.svg")
    s = Svg(W, Hh)
    s.rect(0, 820, W, 180, "#6bb070")
    s.path("M0 850 Q900 830 1800 850 T3600 850 V910 Q2700 890 1800 910 T0 910 Z", "#e9d9b5")
    for x in range(40, W, 160):
        s.path("M%d 1000 q10 -40 20 0 q10 -30 20 0 Z" % x, "#4f9657")
    s.save(P + "park_near.svg")

    # --- shot 3: front door of the small house ---
    s = Svg(1900, Hh)
    sky(s, 1900, Hh, [(0, "#bfe0f5"), (1, "#fff3dd")])
    s.rect(0, 780, 1900, 220, "#8cc48c")
    s.rect(300, 180, 1300, 640, "#f3ead8")
    s.rect(300, 180, 1300, 40, "#e2d6bf")
    s.path("M240 190 L950 -40 L1660 190 Z", "#c8644a")
    s.path("M240 190 L950 -40 L1660 190 H1600 L950 0 L300 190 Z", shade("#c8644a", 0.85))
    # door
    s.rect(820, 420, 260, 400, "#ffffff")
    s.rect(840, 440, 220, 380, "#3f7fa6", rx=8)
    s.rect(870, 470, 160, 130, shade("#3f7fa6", 1.2), rx=6)
    s.rect(870, 630, 160, 150, shade("#3f7fa6", 0.9), rx=6)
    s.circle(1030, 650, 10, "#f2c14e")
    s.rect(780, 820, 340, 30, "#bdb3a3")
    s.rect(750, 850, 400, 30, "#a89e8e")
    # windows
    for x in (430, 1250):
        s.rect(x, 400, 220, 200, "#ffffff")
        s.rect(x + 12, 412, 196, 176, "#9fd0ec")
        s.line(x + 110, 412, x + 110, 588, "#ffffff", 8)
        s.line(x + 12, 500, x + 208, 500, "#ffffff", 8)
        s.rect(x - 10, 600, 240, 20, "#e2d6bf")
        for k in range(5):
            s.circle(x + 20 + k * 45, 600, 20, ["#f28ca0", "#ffd35a", "#f28ca0", "#b58de0", "#ffd35a"][k])
    s.rect(1080, 560, 26, 26, "#2c3e55", rx=4)  # house number plate
    for x in (120, 1760):
        s.path(blob(x, 760, 110, 80, 9, 0.12, x), "#5fa86a")
    tree_round(s, 1830, 800, 520, "#6ab277", seed=4)
    s.save(P + "house_front.svg")
    s = Svg(260, 400)
    s.rect(0, 0, 260, 400, "#3f7fa6", rx=8)
    s.rect(30, 30, 200, 130, shade("#3f7fa6", 1.2), rx=6)
    s.rect(30, 190, 200, 170, shade("#3f7fa6", 0.9), rx=6)
    s.circle(222, 210, 10, "#f2c14e")
    s.save(P + "house_door.svg")

    # --- shot 4: hospital front steps ---
    hospital_front(P + "hospital_front.svg")


def hospital_front(rel):
    s = Svg(1900, Hh)
    sky(s, 1900, Hh, [(0, "#b8dcf2"), (1, "#eaf5fb")])
    s.rect(0, 820, 1900, 180, "#b9c4cf")
    s.rect(150, 60, 1600, 760, "#eef3f7")
    s.rect(150, 60, 1600, 30, "#d6e0ea")
    for r in range(3):
        for c in range(8):
            x = 210 + c * 190
            if 3 <= c <= 4 and r == 2:
                continue
            s.rect(x, 130 + r * 170, 130, 110, "#7fb8dc", rx=6)
            s.rect(x, 130 + r * 170, 130, 20, "#a8d2ec", rx=6)
    # entrance with canopy and red cross sign
    s.rect(760, 500, 380, 320, "#5b8fb5")
    s.rect(780, 520, 160, 300, "#a8d2ec")
    s.rect(960, 520, 160, 300, "#a8d2ec")
    s.rect(700, 470, 500, 40, "#2f6f8f", rx=10)
    s.rect(900, 380, 100, 100, "#ffffff", rx=16)
    s.rect(935, 395, 30, 70, "#e0483a")
    s.rect(915, 415, 70, 30, "#e0483a")
    for i in range(4):
        s.rect(720 - i * 30, 820 + i * 40, 460 + i * 60, 40, shade("#c9d2da", 1 - i * 0.05))
    for x in (80, 1820):
        tree_round(s, x, 840, 480, "#6ab277", seed=x)
    s.save(rel)


def hospital():
    P = "chapters/hospital/"
    # exterior for the opening pan: tall building picture, transparent sky (the camera colour shows)
    s = Svg(2600, 2600)
    s.rect(0, 2300, 2600, 300, "#9fb2c2")
    s.path(hills(2600, 2250, 30, 6, 21, 2600), "#8cc48c")
    s.rect(500, 300, 1600, 2000, "#eef3f7")
    s.rect(500, 300, 1600, 50, "#d6e0ea")
    s.rect(500, 300, 160, 2000, "#dfe7ee")
    for r in range(9):
        for c in range(7):
            x, y = 720 + c * 200, 420 + r * 200
            s.rect(x, y, 130, 120, "#7fb8dc", rx=8)
            s.rect(x, y, 130, 24, "#a8d2ec", rx=8)
            if (r * 7 + c) % 5 == 0:
                s.rect(x + 10, y + 40, 110, 70, "#ffe2a8", opacity=0.8)
    s.rect(1200, 160, 200, 200, "#ffffff", rx=28)
    s.rect(1270, 185, 60, 150, "#e0483a")
    s.rect(1225, 230, 150, 60, "#e0483a")
    s.rect(1050, 2060, 500, 240, "#5b8fb5")
    s.rect(1000, 2030, 600, 44, "#2f6f8f", rx=12)
    for x in (250, 2350):
        tree_round(s, x, 2320, 700, "#5fa86a", seed=x)
    s.save(P + "exterior.svg")
    s = Svg(2600, 2600)
    sky(s, 2600, 2600, [(0, "#7fc4ee"), (1, "#dff2fc")])
    for (x, y, k) in ((400, 500, 1.4), (1500, 300, 1.8), (2200, 900, 1.2), (800, 1400, 1.0)):
        s.path(blob(x, y, 160 * k, 50 * k, 10, 0.15, x), "#ffffff", opacity=0.8)
    s.save(P + "exterior_sky.svg")

    # room: back wall with window (far), floor (near)
    RW = 2400
    s = Svg(RW, Hh)
    s.rect(0, 0, RW, Hh, s.lin([(0, "#e4eef5"), (1, "#cddde8")]))
    s.rect(0, 0, RW, 60, "#f4f8fb")
    s.rect(0, 640, RW, 200, "#d7e5ee")
    s.rect(0, 630, RW, 14, "#b7cad8")
    # window with city
    s.rect(1500, 140, 560, 380, "#ffffff", rx=10)
    s.rect(1520, 160, 520, 340, s.lin([(0, "#8fc6ee"), (1, "#d9eefa")]))
    for i, x in enumerate(range(1530, 2030, 70)):
        hh = 90 + (i * 37) % 110
        s.rect(x, 500 - hh, 56, hh, "#9ab4cc" if i % 2 else "#adc4d8")
    s.line(1780, 160, 1780, 500, "#ffffff", 12)
    s.rect(1500, 520, 560, 24, "#eef3f7")
    # blinds
    s.rect(1490, 120, 580, 34, "#b7cad8", rx=6)
    # wall details: hand sanitiser, chart, clock
    s.rect(300, 260, 180, 240, "#ffffff", rx=8)
    s.rect(320, 290, 140, 12, "#9ab4cc")
    s.rect(320, 320, 100, 10, "#c9d8e4")
    s.rect(320, 345, 120, 10, "#c9d8e4")
    s.path("M330 430 L360 400 L390 440 L420 380 L450 420", "none", stroke="#5bb5a8", stroke_width=6, stroke_linejoin="round")
    wall_clock_face(s, 1000, 220, 70, rim="#5b8fb5")
    s.rect(1200, 380, 50, 90, "#ffffff", rx=8)
    s.rect(1210, 360, 30, 24, "#5bb5a8", rx=4)
    s.save(P + "room_far.svg")
    s = Svg(RW, Hh)
    s.rect(0, 830, RW, 170, "#b5c7d3")
    s.rect(0, 830, RW, 12, "#9fb2c2")
    for x in range(0, RW, 200):
        s.line(x, 842, x - 60, 1000, "#a7bac7", 3)
    s.save(P + "room_floor.svg")
    # objects
    s = Svg(760, 360)  # hospital bed, 7.6 x 3.6 units, feet to the right
    s.ellipse(380, 350, 340, 12, "#000000", opacity=0.15)
    s.rect(40, 40, 30, 300, "#8aa2b5", rx=10)
    s.rect(690, 120, 26, 220, "#8aa2b5", rx=10)
    s.rect(50, 180, 660, 40, "#9fb5c6", rx=10)
    s.rect(60, 140, 640, 56, "#ffffff", rx=22)
    s.path("M60 170 Q60 90 150 96 L250 110 Q260 150 250 170 Z", "#ffffff")
    s.ellipse(150, 128, 80, 30, "#f4f8fb")
    s.rect(240, 130, 460, 70, "#a8d0e6", rx=24)
    s.path("M260 140 Q470 120 690 140", "none", stroke="#ffffff", stroke_width=4, stroke_opacity=0.6)
    for x in (100, 640):
        s.circle(x, 330, 18, "#5a6a78")
    s.rect(36, 40, 38, 130, "#6f8ba0", rx=12)
    s.save(P + "bed.svg")
    s = Svg(220, 560)  # heart monitor on a stand
    s.ellipse(110, 552, 80, 8, "#000000", opacity=0.15)
    s.rect(100, 200, 20, 340, "#8aa2b5")
    s.path("M40 548 L110 520 L180 548", "none", stroke="#6f8ba0", stroke_width=14, stroke_linecap="round")
    s.rect(10, 20, 200, 190, "#4b6275", rx=18)
    s.rect(26, 36, 168, 130, "#0f2a2e", rx=8)
    s.path("M32 110 H70 L82 80 L96 140 L110 60 L124 120 L134 110 H188", "none", stroke="#6cf0a0", stroke_width=5, stroke_linejoin="round")
    s.circle(46, 186, 8, "#e0483a")
    s.rect(70, 180, 110, 12, "#7f96a8", rx=6)
    s.save(P + "monitor.svg")
    s = Svg(168, 130)
    s.rect(0, 0, 168, 130, "#0f2a2e", rx=8)
    s.path("M6 74 H38 L50 44 L64 104 L78 24 L92 84 L102 74 H162", "none", stroke="#6cf0a0", stroke_width=5, stroke_linejoin="round")
    s.save(P + "monitor_screen_beat.svg")
    sonogram(P)
    s = Svg(360, 300)  # doctor's trolley
    s.ellipse(180, 292, 160, 8, "#000000", opacity=0.15)
    s.rect(20, 90, 320, 24, "#d6e0ea", rx=8)
    s.rect(20, 200, 320, 20, "#c0ceda", rx=8)
    for x in (34, 306):
        s.rect(x, 100, 16, 170, "#8aa2b5")
        s.circle(x + 8, 280, 12, "#5a6a78")
    s.rect(60, 150, 90, 50, "#ffffff", rx=6)
    s.rect(200, 170, 110, 30, "#a8d0e6", rx=6)
    s.rect(240, 40, 60, 50, "#9ab4cc", rx=8)
    s.save(P + "trolley.svg")
    # gel tube lying on the trolley (the pickup)
    s = Svg(100, 50)
    s.path("M6 16 H70 L80 34 H10 Z", "#8fd0f0", stroke="#4f8fb0", stroke_width=3, stroke_linejoin="round")
    s.rect(78, 18, 18, 16, "#ffffff", rx=4, stroke="#b0b8c0", stroke_width=2)
    s.path("M24 26 q5 -6 10 0 t10 0 t10 0", "none", stroke="#2f7fb5", stroke_width=3)
    s.ellipse(50, 46, 44, 4, "#000000", opacity=0.15)
    s.save(P + "gel_tube.svg")
    s = Svg(420, 800)  # privacy curtain on a rail
    s.rect(0, 0, 420, 16, "#8aa2b5", rx=6)
    for i in range(7):
        x = i * 60
        s.path("M%d 16 Q%d 400 %d 780 H%d Q%d 400 %d 16 Z" % (x, x - 8, x, x + 60, x + 68, x + 60), "#9fd3c8" if i % 2 else "#8cc8bc")
    s.save(P + "curtain.svg")
    door_svg(P + "door.svg", "#d6e0ea", "#9ab4cc", window=True)
    s = Svg(200, 300)  # visitor chair
    s.ellipse(100, 294, 80, 6, "#000000", opacity=0.15)
    s.rect(30, 20, 140, 150, "#5b8fb5", rx=24)
    s.rect(20, 150, 160, 40, "#4b7ea5", rx=14)
    s.rect(36, 190, 12, 100, "#5a6a78")
    s.rect(152, 190, 12, 100, "#5a6a78")
    s.save(P + "chair.svg")
    s = Svg(160, 260)  # potted plant
    s.path("M40 180 H120 L110 256 H50 Z", "#e8735a")
    for (x, y, r) in ((80, 110, 50), (50, 140, 34), (112, 136, 36), (80, 60, 32)):
        s.path(blob(x, y, r, r * 1.1, 7, 0.12, x + y), "#5fa86a")
    s.save(P + "plant.svg")
    s = Svg(360, 80)  # ceiling lamp
    s.rect(170, 0, 20, 30, "#8aa2b5")
    s.path("M40 70 Q60 24 180 24 Q300 24 320 70 Z", "#ffffff")
    s.ellipse(180, 70, 140, 8, "#fff4c8")
    s.save(P + "ceiling_lamp.svg")


def sonogram(P):
    # ultrasound cart: screen on an arm, console, wheels. Screen area local (40,40)-(300,230)
    s = Svg(340, 640)
    s.ellipse(170, 632, 140, 8, "#000000", opacity=0.15)
    s.rect(150, 260, 40, 260, "#8aa2b5")
    s.rect(40, 500, 260, 90, "#d6e0ea", rx=16)
    s.rect(60, 470, 220, 40, "#eef3f7", rx=10)
    for i in range(6):
        s.circle(90 + i * 32, 490, 9, ["#5bb5a8", "#9ab4cc", "#9ab4cc", "#f2c14e", "#9ab4cc", "#e0483a"][i])
    for x in (60, 280):
        s.circle(x, 610, 18, "#5a6a78")
    s.rect(250, 420, 30, 60, "#ffffff", rx=10)  # probe holder
    s.rect(20, 20, 300, 240, "#4b6275", rx=20)
    s.rect(40, 40, 260, 190, "#0b1418", rx=8)
    s.save(P + "sonogram.svg")
    # screen images (260x190), placed over the cart's screen at local (40,40)
    s = Svg(260, 190)
    s.rect(0, 0, 260, 190, "#0b1418", rx=8)
    s.path("M130 14 L236 170 Q130 196 24 170 Z", "#2a3236")
    s.path("M130 14 L236 170 Q130 196 24 170 Z", "none", stroke="#5a6a70", stroke_width=2)
    s.path(blob(132, 112, 44, 32, 9, 0.1, 3), "#9aa6aa")
    s.circle(158, 98, 18, "#b5c0c4")
    s.path(blob(130, 118, 30, 20, 7, 0.1, 5), "#2a3236", opacity=0.5)
    s.rect(10, 10, 40, 6, "#6cf0a0", opacity=0.7)
    s.save(P + "sonogram_screen.svg")
    for i in range(3):
        s = Svg(260, 190)
        s.rect(0, 0, 260, 190, "#0b1418", rx=8)
        rnd = random.Random(40 + i)
        for k in range(9):
            y = rnd.uniform(0, 180)
            s.rect(rnd.uniform(-20, 120), y, rnd.uniform(60, 200), rnd.uniform(4, 18),
                   rnd.choice(["#6cf0a0", "#e0483a", "#5bb5f0", "#f2c14e", "#ffffff"]), opacity=round(rnd.uniform(0.3, 0.8), 2))
        IT.digits(s, "1918", 40 + i * 10, 60 - i * 6, 60, "#ffffff", sw=12, gap=22)
        IT.digits(s, "1918", 36 - i * 8 + 6, 62 - i * 6, 60, "#e0483a", sw=6, gap=22, opacity=0.6)
        s.save(P + "sonogram_glitch_%d.svg" % i)
    # the printout that comes out of the machine (world object)
    s = Svg(120, 160)
    s.path("M10 6 H104 Q112 6 112 14 V130 Q112 150 92 152 L20 156 Q8 156 8 144 V14 Q8 6 10 6 Z", "#f7f3e8", stroke="#c9c2ad", stroke_width=3)
    for r, y in enumerate((22, 62, 102)):
        IT.digits(s, "1918", 18 + (6 if r == 1 else 0), y, 26, "#6a6a72", sw=12, gap=20)
    s.save(P + "printout_1918.svg")


def door_svg(rel, frame, leaf, window=False, knob="#f2c14e"):
    s = Svg(320, 720)
    s.rect(0, 0, 320, 720, frame)
    s.rect(24, 24, 272, 696, leaf, rx=6)
    s.rect(24, 24, 30, 696, shade(leaf, 0.9))
    if window:
        s.rect(90, 80, 140, 160, "#cfe6f5", rx=8)
        s.line(160, 80, 160, 240, leaf, 6)
    else:
        s.rect(70, 80, 180, 220, shade(leaf, 1.08), rx=10)
        s.rect(70, 360, 180, 280, shade(leaf, 1.08), rx=10)
    s.rect(250, 380, 34, 14, knob, rx=7)
    s.save(rel)


def babyroom():
    P = "chapters/babyroom/"
    RW = 2400
    peach, peach2, mint = "#ffd9c2", "#ffc9aa", "#bfe8d6"
    s = Svg(RW, Hh)
    s.rect(0, 0, RW, Hh, peach)
    for x in range(0, RW, 120):
        s.rect(x, 0, 56, 620, peach2, opacity=0.45)
    s.rect(0, 600, RW, 240, mint)
    s.rect(0, 590, RW, 20, "#ffffff")
    s.rect(0, 820, RW, 20, "#9fd8c0")
    # window with curtains
    s.rect(1620, 140, 440, 360, "#ffffff", rx=14)
    s.rect(1640, 160, 400, 320, s.lin([(0, "#a8d8f5"), (1, "#fff0d8")]))
    s.path(blob(1760, 380, 90, 30, 8, 0.2, 7), "#ffffff")
    s.line(1840, 160, 1840, 480, "#ffffff", 12)
    s.path("M1590 120 Q1640 320 1600 520 H1680 Q1650 320 1690 120 Z", "#f7a8a0")
    s.path("M2090 120 Q2040 320 2080 520 H2000 Q2030 320 1990 120 Z", "#f7a8a0")
    s.rect(1570, 110, 540, 18, "#e8735a", rx=9)
    # garland
    s.path("M120 90 Q600 190 1100 90", "none", stroke="#ffffff", stroke_width=4)
    for i in range(9):
        t = (i + 0.5) / 9
        x = 120 + 980 * t
        y = 90 + 4 * 100 * t * (1 - t)
        s.poly([(x - 22, y), (x + 22, y), (x, y + 44)], ["#f7a8a0", "#9fd8c0", "#ffe08a"][i % 3])
    s.save(P + "room_far.svg")
    s = Svg(RW, Hh)
    s.rect(0, 830, RW, 170, "#d9b48e")
    for x in range(0, RW, 160):
        s.line(x, 840, x, 1000, "#c9a27c", 4)
    s.rect(0, 830, RW, 14, "#c9a27c")
    s.ellipse(1200, 930, 520, 50, "#f7c8d8")
    s.ellipse(1200, 930, 420, 36, "#fbdde8")
    s.save(P + "room_floor.svg")
    # night tint for the second visit and moonlit window
    s = Svg(4, 4); s.rect(0, 0, 4, 4, "#1d2a5a", opacity=0.55); s.save(P + "night_tint.svg")
    s = Svg(400, 320)
    s.rect(0, 0, 400, 320, s.lin([(0, "#1a2650"), (1, "#3a4f86")]))
    IT_stars = random.Random(2)
    for i in range(30):
        s.circle(IT_stars.uniform(0, 400), IT_stars.uniform(0, 320), IT_stars.uniform(1, 3), "#ffffff", opacity=0.8)
    s.circle(290, 90, 40, "#f4f1e2")
    s.save(P + "window_night.svg")

    # the wall section that shifts (moves aside to reveal the portal)
    s = Svg(700, 840)
    s.rect(0, 0, 700, 840, peach)
    for x in range(0, 700, 120):
        s.rect(x, 0, 56, 620, peach2, opacity=0.45)
    s.rect(0, 600, 700, 240, mint)
    s.rect(0, 590, 700, 20, "#ffffff")
    s.rect(0, 0, 10, 840, shade(peach, 0.9))
    s.rect(690, 0, 10, 840, shade(peach, 0.9))
    s.save(P + "wall_panel.svg")
    s = Svg(700, 840)  # the hole behind the wall: dark violet with stars
    s.rect(0, 0, 700, 840, s.lin([(0, "#2a1d4f"), (1, "#4a2f6f")]), rx=30)
    stars(s, 700, 840, 40, 12, 3)
    s.save(P + "wall_hole.svg")
    # portal: separate layers to rotate and pulse
    s = Svg(600, 600)
    glow(s, 300, 300, 300, "#b89cff", 0.7)
    s.save(P + "portal_glow.svg")
    s = Svg(520, 520)
    for i in range(6):
        a = i * 60
        s.path("M260 260 Q%s %s %s %s Q%s %s 260 260 Z" % (fmt(260 + 250 * math.cos(math.radians(a))), fmt(260 + 250 * math.sin(math.radians(a))),
                                                         fmt(260 + 200 * math.cos(math.radians(a + 50))), fmt(260 + 200 * math.sin(math.radians(a + 50))),
                                                         fmt(260 + 60 * math.cos(math.radians(a + 80))), fmt(260 + 60 * math.sin(math.radians(a + 80)))),
               ["#8f6fe0", "#5fc8e8", "#b89cff", "#ffd9a0", "#7f5fd0", "#9fe0f0"][i], opacity=0.75)
    s.circle(260, 260, 70, "#fff6e0", opacity=0.9)
    s.save(P + "portal_swirl.svg")
    s = Svg(560, 560)
    s.circle(280, 280, 250, "none", stroke="#fff0c8", stroke_width=14, stroke_opacity=0.8, stroke_dasharray="60 30")
    s.circle(280, 280, 220, "none", stroke="#b89cff", stroke_width=6, stroke_opacity=0.7)
    s.save(P + "portal_ring.svg")
    s = Svg(600, 600)  # a composed still of the open portal
    glow(s, 300, 300, 300, "#b89cff", 0.7)
    s.g("translate(40 40)")
    for i in range(6):
        a = i * 60
        s.path("M260 260 Q%s %s %s %s Q%s %s 260 260 Z" % (fmt(260 + 250 * math.cos(math.radians(a))), fmt(260 + 250 * math.sin(math.radians(a))),
                                                         fmt(260 + 200 * math.cos(math.radians(a + 50))), fmt(260 + 200 * math.sin(math.radians(a + 50))),
                                                         fmt(260 + 60 * math.cos(math.radians(a + 80))), fmt(260 + 60 * math.sin(math.radians(a + 80)))),
               ["#8f6fe0", "#5fc8e8", "#b89cff", "#ffd9a0", "#7f5fd0", "#9fe0f0"][i], opacity=0.75)
    s.circle(260, 260, 70, "#fff6e0", opacity=0.9)
    s.end()
    s.save(P + "portal.svg")
    # tunnel light layers that fade in while Kyle enters (three)
    for i, (col, r) in enumerate((("#b89cff", 900), ("#9fe0f0", 700), ("#fff6e0", 500))):
        s = Svg(1800, 1000)
        glow(s, 900, 500, r, col, 0.75 - i * 0.1)
        s.save(P + "tunnel_light_%d.svg" % i)

    # calendar: the year object (2017, and 1918 after the item)
    for year, glowing in (("2017", False), ("1918", True)):
        s = Svg(300, 380)
        if glowing:
            s.rect(0, 0, 300, 380, "#ffe9a0", rx=30, opacity=0.5)
        s.rect(20, 30, 260, 330, "#ffffff", rx=14)
        s.rect(20, 30, 260, 80, "#e8735a" if not glowing else "#8f6fe0", rx=14)
        s.rect(20, 90, 260, 20, "#e8735a" if not glowing else "#8f6fe0")
        for x in (80, 220):
            s.rect(x - 6, 14, 12, 40, "#6a5a6a", rx=6)
        dw = IT.digits_width(year, 70, 24)
        IT.digits(s, year, 150 - dw / 2, 135, 70, "#4a3a4a", sw=13, gap=24)
        for r in range(3):
            for c in range(7):
                s.rect(44 + c * 31, 240 + r * 34, 20, 20, "#ffd9c2" if (r * 7 + c) % 6 else "#9fd8c0", rx=4)
        s.save(P + "calendar_%s.svg" % year)
    s = Svg(400, 480)
    glow(s, 200, 240, 240, "#ffe9a0", 0.8)
    s.save(P + "calendar_glow.svg")

    # wall clock and its two hands (pivot at the clock centre = bottom-centre of each hand sprite)
    s = Svg(260, 260)
    wall_clock_face(s, 130, 130, 120, rim="#5fb3a1", hands=False)
    s.save(P + "clock.svg")
    s = Svg(20, 104)  # long hand: pivot [0.5, 0.077]
    s.path("M10 0 L17 12 L14 96 Q10 104 6 96 L3 12 Z", "#6a5a6a")
    s.circle(10, 96, 8, "#6a5a6a")
    s.save(P + "clock_hand_long.svg")
    s = Svg(24, 72)  # short hand: pivot [0.5, 0.11]
    s.path("M12 0 L21 14 L17 64 Q12 72 7 64 L3 14 Z", "#e8735a")
    s.circle(12, 64, 8, "#e8735a")
    s.save(P + "clock_hand_short.svg")
    s = Svg(24, 24); s.circle(12, 12, 10, "#e8735a"); s.circle(12, 12, 4, "#fffaf0"); s.save(P + "clock_pin.svg")

    # crib (with a mobile arm) and its states
    s = Svg(700, 700)
    wood, wood2 = "#ffffff", "#e9dccf"
    s.ellipse(350, 690, 320, 12, "#000000", opacity=0.12)
    s.rect(40, 180, 36, 510, wood, rx=14)
    s.rect(624, 180, 36, 510, wood, rx=14)
    s.rect(60, 560, 580, 60, "#9fd8c0", rx=18)  # mattress side
    s.rect(60, 300, 580, 24, wood2, rx=10)
    s.rect(60, 600, 580, 30, wood2, rx=10)
    for x in range(100, 620, 48):
        s.rect(x, 320, 18, 284, wood, rx=8)
    s.rect(60, 290, 580, 26, wood, rx=12)
    s.path("M60 340 Q350 310 640 340", "none", stroke="#f7a8a0", stroke_width=10, stroke_linecap="round")
    for x in (58, 642):
        s.circle(x, 176, 24, "#f7a8a0")
    # mobile arm on the right post
    s.rect(610, 0, 20, 190, "#d9c8b8", rx=8)
    s.path("M620 20 Q470 10 360 40", "none", stroke="#d9c8b8", stroke_width=16, stroke_linecap="round")
    s.circle(620, 190, 14, "#c9b8a8")
    s.save(P + "crib.svg")
    # mobile (hangs from the crib arm at its top centre): stars and a cloud, one bird hook empty
    for with_bird in (False, True):
        s = Svg(320, 300)
        s.line(160, 0, 160, 40, "#b8a898", 4)
        s.rect(30, 40, 260, 10, "#d9c8b8", rx=5)
        hangers = [(50, 130, "star"), (120, 170, "cloud"), (200, 150, "moon"), (270, 190, "bird")]
        for (x, y, kind) in hangers:
            s.line(x, 45, x, y - 20, "#b8a898", 3)
            if kind == "star":
                s.poly(star_pts(x, y, 30, 13), "#ffe08a")
            elif kind == "cloud":
                s.path(blob(x, y, 36, 22, 8, 0.15, 3), "#ffffff")
            elif kind == "moon":
                s.circle(x, y, 24, "#f7a8a0")
                s.circle(x + 10, y - 6, 20, "#ffd9c2")
            elif with_bird:
                s.ellipse(x - 6, y + 8, 26, 20, "#7cc4f0")
                s.circle(x + 12, y - 8, 14, "#7cc4f0")
                s.path("M%d %d l14 4 l-14 4 Z" % (x + 24, y - 12), "#ffcf3a")
                s.circle(x + 15, y - 11, 3, "#2b2b3a")
                s.path("M%d %d l-16 -8 l2 16 Z" % (x - 30, y + 6), "#6ab0dc")
            else:
                s.circle(x, y - 18, 5, "none", stroke="#b8a898", stroke_width=3)
        s.save(P + ("mobile_with_bird.svg" if with_bird else "mobile.svg"))
    s = Svg(120, 80)  # glistening gel on the squeaky arm
    s.ellipse(60, 40, 50, 20, "#bfe8ff", opacity=0.8)
    s.ellipse(44, 34, 14, 6, "#ffffff", opacity=0.9)
    s.poly(star_pts(92, 22, 14, 4, 4), "#ffffff")
    s.save(P + "gel_shine.svg")
    # shelf with toys (the dog chew sits on it before it drops)
    s = Svg(520, 260)
    s.rect(0, 200, 520, 30, "#e9b98e", rx=8)
    s.path("M40 230 L70 260 H90 L80 230 Z M440 230 L430 260 H450 L480 230 Z", "#d9a67a")
    s.rect(40, 120, 70, 80, "#9fd8c0", rx=8)
    s.rect(120, 140, 60, 60, "#f7a8a0", rx=8)
    s.rect(60, 60, 60, 60, "#ffe08a", rx=8)
    s.path(blob(300, 150, 50, 50, 8, 0.08, 2), "#c9a27c")  # teddy
    s.circle(270, 100, 18, "#c9a27c")
    s.circle(330, 100, 18, "#c9a27c")
    s.circle(300, 120, 36, "#d9b48e")
    s.circle(288, 114, 4, "#3a2a25")
    s.circle(312, 114, 4, "#3a2a25")
    s.ellipse(300, 128, 8, 5, "#3a2a25")
    for i, col in enumerate(("#7cc4f0", "#f7a8a0", "#bfe8d6")):
        s.rect(400 + i * 30, 80, 24, 120, col, rx=4)
    s.save(P + "shelf.svg")
    s = Svg(90, 40)  # dog chew in the world
    c = "#e8cfa0"
    s.rect(18, 14, 54, 12, c)
    for x in (16, 74):
        s.circle(x, 13, 10, shade(c, 0.92), stroke=shade(c, 0.6), stroke_width=2)
        s.circle(x, 27, 10, shade(c, 0.92), stroke=shade(c, 0.6), stroke_width=2)
    s.rect(18, 14, 54, 12, c)
    s.save(P + "dog_chew.svg")
    s = Svg(100, 20); s.ellipse(50, 10, 46, 7, "#000000", opacity=0.2); s.save(P + "dog_chew_shadow.svg")
    s = Svg(80, 60)  # the bird toy held in Max's mouth
    s.ellipse(34, 36, 26, 18, "#7cc4f0", stroke="#4a88b0", stroke_width=2)
    s.circle(56, 22, 13, "#7cc4f0", stroke="#4a88b0", stroke_width=2)
    s.path("M68 18 l10 4 l-10 4 Z", "#ffcf3a")
    s.circle(59, 19, 2.5, "#2b2b3a")
    s.path("M10 32 l-10 -8 l2 16 Z", "#6ab0dc")
    s.path("M40 6 q-6 6 0 10", "none", stroke="#ffffff", stroke_width=3)
    s.save(P + "bird_toy.svg")
    door_svg(P + "door.svg", "#ffffff", "#f7c8a8")
    s = Svg(240, 420)  # floor lamp
    s.ellipse(120, 412, 70, 8, "#000000", opacity=0.12)
    s.rect(112, 110, 16, 300, "#d9c8b8")
    s.ellipse(120, 404, 60, 12, "#d9c8b8")
    s.path("M40 120 L70 20 H170 L200 120 Z", "#ffe08a")
    s.save(P + "lamp.svg")
    s = Svg(240, 160)  # toy blocks
    for i, (x, y, col) in enumerate(((20, 80, "#f7a8a0"), (100, 80, "#7cc4f0"), (60, 10, "#ffe08a"))):
        s.rect(x, y, 76, 76, col, rx=10)
        s.rect(x + 18, y + 18, 40, 40, shade(col, 1.2), rx=6)
    s.save(P + "toy_blocks.svg")
    # vision on the wall for the second visit: a soft oval window frame (content drawn by the scene)
    s = Svg(800, 560)
    s.ellipse(400, 280, 390, 270, s.rad([(0.75, "#b89cff", 0), (0.9, "#b89cff", 0.5), (1, "#fff0c8", 0.9)], 400, 280, 390))
    s.ellipse(400, 280, 390, 270, "none", stroke="#fff0c8", stroke_width=8, stroke_opacity=0.8)
    s.save(P + "vision_frame.svg")
    s = Svg(760, 520)  # the vision itself: a muddy field at dusk with two distant figures (Lex helping Jikyle)
    s.ellipse(380, 260, 370, 250, s.lin([(0, "#8e8468"), (1, "#c9b58a")]))
    s.path("M20 300 Q200 250 380 290 T740 280 Q740 420 380 500 Q20 420 20 300 Z", "#6e6248")
    for (x, lean) in ((330, 6), (380, -4)):
        s.circle(x, 300, 14, "#3a3428")
        s.path("M%d 316 Q%d 360 %d 400 H%d Q%d 360 %d 316 Z" % (x - 14, x - 16 + lean, x - 12, x + 12, x + 16 + lean, x + 14), "#3a3428")
    s.save(P + "vision_field.svg")


def arrival():
    P = "chapters/arrival/"
    s = Svg(W, Hh)
    sky(s, W, Hh, [(0, "#1b1238"), (0.45, "#4a2f6f"), (0.8, "#9a6a9a"), (1, "#e8a98a")])
    stars(s, W, 500, 200, 21, 3)
    s.circle(2600, 200, 56, "#f4ecd8")
    glow(s, 2600, 200, 200, "#f4ecd8", 0.35)
    s.path(hills(W, 640, 60, 8, 31), "#5a3f78")
    s.save(P + "sky_far.svg")
    s = Svg(W, Hh)
    s.path(hills(W, 700, 40, 12, 32), "#3f2d5e")
    for x in range(30, W, 70):
        h = 200 + (x * 37) % 140
        tree_pine(s, x, 760 + (x % 5) * 6, h, "#33244f")
    s.rect(0, 600, W, 400, s.lin([(0, "#c9a8d8", 0), (0.6, "#c9a8d8", 0.35), (1, "#c9a8d8", 0.0)]))
    s.save(P + "forest_mid.svg")
    s = Svg(W, Hh)
    s.path(hills(W, 860, 30, 10, 33), "#231838")
    for x in range(100, W, 520):
        tree_pine(s, x, 900, 560, "#1a1029")
    for x in range(60, W, 240):
        tree_round(s, x, 920, 200, "#2c1d40", "#1a1029", seed=x)
    s.save(P + "forest_near.svg")
    s = Svg(W, 400)  # drifting mist band
    for i, x in enumerate(range(0, W, 400)):
        s.path(blob(x + 200, 200, 340, 70, 10, 0.2, i), "#e6d4f0", opacity=0.35)
    s.save(P + "mist.svg")
    s = Svg(1920, 1080)  # caption backdrop: a soft dark band for the captions
    s.rect(0, 0, 1920, 1080, s.lin([(0, "#0b0616", 0), (0.3, "#0b0616", 0.45), (0.7, "#0b0616", 0.45), (1, "#0b0616", 0)], 0, 0, 0, 1))
    s.save(P + "caption_backdrop.svg")


def bird_frames(rel_prefix, body="#3a3050", wing="#4a4066", belly="#d9c8b8"):
    # a small bird flying right; wing up / mid / down. 120x80 (1.2 x 0.8 units)
    wings = {0: "M52 36 Q40 -4 14 2 Q30 18 40 40 Z", 1: "M52 36 Q30 24 6 30 Q26 40 42 42 Z", 2: "M52 40 Q36 70 14 78 Q26 56 40 40 Z"}
    for i in range(3):
        s = Svg(120, 80)
        if i == 0:
            s.path("M56 38 Q60 8 84 4 Q72 20 66 40 Z", shade(wing, 0.8))
        s.path("M18 40 L4 34 L8 46 Z", body)
        s.ellipse(52, 42, 34, 14, body)
        s.ellipse(56, 48, 24, 7, belly)
        s.circle(86, 36, 11, body)
        s.path("M95 34 L110 38 L95 41 Z", "#f5a623")
        s.circle(89, 33, 2.4, "#ffffff")
        s.path(wings[i], wing)
        s.save("%s_%d.svg" % (rel_prefix, i))


def title():
    P = "title/"
    s = Svg(1920, 1080)
    sky(s, 1920, 1080, [(0, "#2c3e6a"), (0.45, "#7f8fc0"), (0.75, "#f3b98a"), (1, "#ffe3b8")])
    stars(s, 1920, 360, 60, 41, 2.5)
    glow(s, 960, 760, 520, "#ffe3a8", 0.7)
    s.circle(960, 760, 150, "#fff0c8")
    # faint clock ring around the rising sun
    s.circle(960, 760, 220, "none", stroke="#fff6e0", stroke_width=6, stroke_opacity=0.5)
    for i in range(12):
        a = math.radians(i * 30)
        s.line(960 + 200 * math.sin(a), 760 - 200 * math.cos(a), 960 + 236 * math.sin(a), 760 - 236 * math.cos(a), "#fff6e0", 8, stroke_opacity=0.5)
    s.path(hills(1920, 800, 40, 6, 51, 1080), "#6f6a9a")
    s.path(hills(1920, 870, 30, 7, 52, 1080), "#4f5a86")
    s.path("M0 1080 L0 940 Q600 900 960 930 T1920 920 V1080 Z", "#394870")
    # the winding path to the sun
    s.path("M700 1080 Q880 1010 900 960 Q920 900 960 880 L970 880 Q950 910 960 960 Q980 1020 1240 1080 Z", "#f6c978", opacity=0.9)
    for x in range(40, 1920, 170):
        tree_pine(s, x, 960 + (x % 7) * 4, 170 + (x * 13) % 90, "#2a3358")
    s.save(P + "title_bg.svg")
    bird_frames(P + "bird")


SCALES = {
    "chapters/hospital/bed.svg": 0.4, "chapters/hospital/monitor.svg": 0.45, "chapters/hospital/monitor_screen_beat.svg": 0.45,
    "chapters/hospital/sonogram.svg": 0.4, "chapters/hospital/sonogram_screen.svg": 0.4,
    "chapters/hospital/sonogram_glitch_0.svg": 0.4, "chapters/hospital/sonogram_glitch_1.svg": 0.4, "chapters/hospital/sonogram_glitch_2.svg": 0.4,
    "chapters/hospital/trolley.svg": 0.4, "chapters/hospital/curtain.svg": 0.45, "chapters/hospital/door.svg": 0.36,
    "chapters/hospital/chair.svg": 0.35, "chapters/hospital/plant.svg": 0.5, "chapters/hospital/ceiling_lamp.svg": 0.6,
    "chapters/hospital/gel_tube.svg": 0.4, "chapters/hospital/printout_1918.svg": 0.4,
    "chapters/babyroom/crib.svg": 0.36, "chapters/babyroom/mobile.svg": 0.36, "chapters/babyroom/mobile_with_bird.svg": 0.36,
    "chapters/babyroom/gel_shine.svg": 0.36, "chapters/babyroom/shelf.svg": 0.4, "chapters/babyroom/door.svg": 0.36,
    "chapters/babyroom/lamp.svg": 0.45, "chapters/babyroom/toy_blocks.svg": 0.35,
    "chapters/babyroom/calendar_2017.svg": 0.55, "chapters/babyroom/calendar_1918.svg": 0.55, "chapters/babyroom/calendar_glow.svg": 0.55,
    "chapters/babyroom/clock.svg": 0.35, "chapters/babyroom/clock_hand_long.svg": 0.35, "chapters/babyroom/clock_hand_short.svg": 0.35,
    "chapters/babyroom/clock_pin.svg": 0.35, "chapters/babyroom/dog_chew.svg": 0.35, "chapters/babyroom/dog_chew_shadow.svg": 0.35,
    "chapters/babyroom/bird_toy.svg": 0.35, "chapters/babyroom/portal.svg": 0.5, "chapters/babyroom/portal_glow.svg": 0.5,
    "chapters/babyroom/portal_swirl.svg": 0.5, "chapters/babyroom/portal_ring.svg": 0.5,
    "chapters/babyroom/vision_frame.svg": 0.6, "chapters/babyroom/vision_field.svg": 0.6, "chapters/babyroom/window_night.svg": 1.0,
}


def build():
    opening()
    hospital()
    babyroom()
    arrival()
    title()
    bird_frames("chapters/arrival/bird", body="#2a2040", wing="#3a3058", belly="#8a7a9a")
    for rel, k in SCALES.items():
        if k != 1.0:
            rescale(rel, k)


if __name__ == "__main__":
    build()
