from common import *

NAVY = "#1f2c3d"
NAVY2 = "#2c3e55"
EDGE = "#4a6384"
ORANGE = "#f5911a"
ORANGE2 = "#ffb347"
CREAM = "#fff4e0"
WHITE = "#ffffff"
TEAL = "#3fb7a6"


def disc_button(s, cx, cy, r, base=NAVY2, pressed=False):
    """round button background: shadow, body, rim, top sheen"""
    off = 2 if pressed else 6
    s.circle(cx, cy + off, r, "#000000", opacity=0.28)
    top = shade(base, 1.25) if not pressed else shade(base, 0.9)
    bot = shade(base, 0.85) if not pressed else shade(base, 0.75)
    s.circle(cx, cy + (4 if pressed else 0), r, s.lin([(0, top), (1, bot)]))
    s.circle(cx, cy + (4 if pressed else 0), r - 5, "none", stroke=WHITE, stroke_width=3, stroke_opacity=0.35)
    if not pressed:
        s.ellipse(cx, cy - r * 0.45, r * 0.6, r * 0.28, WHITE, opacity=0.12)


# ---------- glyphs: drawn white into a 96x96 box at (x,y) scaled by k ----------

def g_gear(s, c=WHITE):
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 40 if i % 2 == 0 else 31
        for da in (-7, 7):
            aa = a + math.radians(da)
            pts.append((48 + r * math.cos(aa), 48 + r * math.sin(aa)))
    s.poly(pts, c)
    s.circle(48, 48, 14, NAVY2)


def g_map(s, c=WHITE):
    s.path("M10 22 L34 12 L62 24 L86 14 V74 L62 84 L34 72 L10 82 Z", c)
    s.path("M34 12 V72 M62 24 V84", "none", stroke=NAVY2, stroke_width=4)
    s.path("M20 62 Q34 40 48 52 T76 32", "none", stroke=ORANGE, stroke_width=5, stroke_dasharray="7 6", stroke_linecap="round")
    s.circle(76, 32, 6, ORANGE)


def g_home(s, c=WHITE):
    s.path("M48 12 L88 46 H76 V84 H58 V62 H38 V84 H20 V46 H8 Z", c, stroke=c, stroke_width=4, stroke_linejoin="round")


def g_play(s, c=WHITE):
    s.path("M32 16 Q28 14 28 20 V76 Q28 82 33 79 L80 52 Q85 48 80 44 Z", c)


def g_music(s, c=WHITE):
    s.path("M36 20 L78 10 V64", "none", stroke=c, stroke_width=8, stroke_linejoin="round")
    s.path("M36 20 V72", "none", stroke=c, stroke_width=8)
    s.ellipse(27, 74, 13, 10, c, transform="rotate(-20 27 74)")
    s.ellipse(69, 66, 13, 10, c, transform="rotate(-20 69 66)")


def g_speaker(s, c=WHITE):
    s.path("M12 36 H30 L52 16 V80 L30 60 H12 Z", c, stroke=c, stroke_width=4, stroke_linejoin="round")
    s.path("M62 34 Q72 48 62 62", "none", stroke=c, stroke_width=7, stroke_linecap="round")
    s.path("M72 24 Q88 48 72 72", "none", stroke=c, stroke_width=7, stroke_linecap="round")


def g_question(s, c=WHITE):
    s.path("M30 34 Q30 14 48 14 Q68 14 68 32 Q68 44 56 50 Q48 54 48 62", "none", stroke=c, stroke_width=11,
           stroke_linecap="round", stroke_linejoin="round")
    s.circle(48, 80, 7, c)


def g_share(s, c=WHITE):
    s.line(28, 48, 68, 24, c, 7)
    s.line(28, 48, 68, 72, c, 7)
    s.circle(28, 48, 13, c)
    s.circle(70, 22, 13, c)
    s.circle(70, 74, 13, c)


def g_web(s, c=WHITE):
    s.circle(48, 48, 36, "none", stroke=c, stroke_width=6)
    s.ellipse(48, 48, 15, 36, "none", stroke=c, stroke_width=5)
    s.line(14, 48, 82, 48, c, 5)
    s.path("M20 30 Q48 38 76 30 M20 66 Q48 58 76 66", "none", stroke=c, stroke_width=5)


def g_store(s, c=WHITE):
    s.path("M20 34 H76 L72 84 H24 Z", c, stroke=c, stroke_width=4, stroke_linejoin="round")
    s.path("M34 40 V28 Q34 12 48 12 Q62 12 62 28 V40", "none", stroke=c, stroke_width=6, stroke_linecap="round")
    s.path("M40 60 L46 56 L56 62 L46 68 Z", NAVY2)


def g_privacy(s, c=WHITE):
    s.path("M48 10 L80 22 V46 Q80 72 48 88 Q16 72 16 46 V22 Z", c)
    s.path("M34 48 L45 59 L64 38", "none", stroke=NAVY2, stroke_width=8, stroke_linecap="round", stroke_linejoin="round")


def g_social_f(s, c=WHITE):
    # a plain lowercase f drawn in strokes inside a ring
    s.circle(48, 48, 38, "none", stroke=c, stroke_width=7)
    s.path("M60 26 Q50 22 46 30 Q44 34 44 42 V72", "none", stroke=c, stroke_width=9, stroke_linecap="round", stroke_linejoin="round")
    s.line(34, 46, 58, 46, c, 8)


def g_social_bird(s, c=WHITE):
    # a round little songbird perched, our own shape
    s.ellipse(46, 52, 28, 24, c)
    s.circle(66, 34, 15, c)
    s.path("M78 32 L92 36 L78 40 Z", ORANGE)
    s.path("M22 50 L6 40 L10 58 Z", c)
    s.path("M32 50 Q46 42 58 54 Q46 62 32 50 Z", NAVY2)
    s.circle(68, 31, 3, NAVY2)
    s.line(40, 76, 38, 88, c, 4)
    s.line(52, 76, 54, 88, c, 4)


def g_social_play(s, c=WHITE):
    # a play triangle inside a film-frame circle
    s.circle(48, 48, 38, c)
    s.path("M40 30 V66 L68 48 Z", NAVY2, stroke=NAVY2, stroke_width=4, stroke_linejoin="round")


def g_social_camera(s, c=WHITE):
    # a classic box camera with a lens and flash bump
    s.path("M12 34 Q12 28 18 28 H32 L38 18 H58 L64 28 H78 Q84 28 84 34 V74 Q84 80 78 80 H18 Q12 80 12 74 Z", c)
    s.circle(48, 54, 18, NAVY2)
    s.circle(48, 54, 11, c)
    s.rect(68, 36, 9, 6, NAVY2, rx=2)


def g_pause(s, c=WHITE):
    s.rect(26, 20, 16, 56, c, rx=5)
    s.rect(54, 20, 16, 56, c, rx=5)


def g_bulb(s, c=WHITE):
    s.path("M48 10 Q74 10 74 38 Q74 52 62 62 V70 H34 V62 Q22 52 22 38 Q22 10 48 10 Z", "#ffe27a")
    s.path("M40 34 Q48 46 56 34", "none", stroke=ORANGE, stroke_width=4, stroke_linecap="round")
    s.line(48, 40, 48, 62, ORANGE, 4)
    s.rect(34, 70, 28, 8, c, rx=3)
    s.rect(37, 80, 22, 8, c, rx=3)
    s.ellipse(40, 28, 7, 10, WHITE, opacity=0.6)


def g_close(s, c=WHITE):
    s.line(28, 28, 68, 68, c, 12)
    s.line(68, 28, 28, 68, c, 12)


def g_arrow_left(s, c=WHITE):
    s.path("M60 18 L28 48 L60 78", "none", stroke=c, stroke_width=14, stroke_linecap="round", stroke_linejoin="round")


def g_arrow_right(s, c=WHITE):
    s.path("M36 18 L68 48 L36 78", "none", stroke=c, stroke_width=14, stroke_linecap="round", stroke_linejoin="round")


def g_headphones(s, c=WHITE):
    s.path("M16 60 V48 Q16 14 48 14 Q80 14 80 48 V60", "none", stroke=c, stroke_width=8)
    s.rect(10, 52, 20, 32, c, rx=8)
    s.rect(66, 52, 20, 32, c, rx=8)


ICONS = {
    "settings": g_gear, "progress": g_map, "home": g_home, "play": g_play, "music": g_music,
    "speaker": g_speaker, "howto": g_question, "share": g_share, "web": g_web, "store": g_store,
    "privacy": g_privacy, "social_f": g_social_f, "social_bird": g_social_bird,
    "social_play": g_social_play, "social_camera": g_social_camera, "pause": g_pause, "hint": g_bulb,
    "close": g_close, "arrow_left": g_arrow_left, "arrow_right": g_arrow_right, "headphones": g_headphones,
}


def glyph_button(fn, size=120, base=NAVY2, pressed=False, gscale=0.62):
    s = Svg(size, size + 8)
    r = size / 2 - 4
    disc_button(s, size / 2, size / 2, r, base, pressed)
    k = size * gscale / 96.0
    oy = 4 if pressed else 0
    s.g("translate(%s %s) scale(%s)" % (fmt(size / 2 - 48 * k), fmt(size / 2 - 48 * k + oy), fmt(k)))
    fn(s)
    s.end()
    return s


def logo_emblem(s, cx, cy, R):
    """clock face with a winding path leading into it, and a small bird"""
    k = R / 200.0
    s.circle(cx, cy + 8 * k, R, "#000000", opacity=0.2)
    s.circle(cx, cy, R, s.lin([(0, "#3a5a86"), (1, "#1f2c3d")]))
    s.circle(cx, cy, R * 0.86, s.lin([(0, "#fff7e8"), (1, "#f4dcb8")]))
    # dawn inside the face: hills and path
    s.path("M%s %s Q%s %s %s %s" % (fmt(cx - R * 0.86), fmt(cy + R * 0.2), fmt(cx), fmt(cy - R * 0.05), fmt(cx + R * 0.86), fmt(cy + R * 0.25)) +
           " L%s %s A%s %s 0 0 1 %s %s Z" % (fmt(cx + R * 0.86), fmt(cy + R * 0.25), fmt(R * 0.86), fmt(R * 0.86), fmt(cx - R * 0.86), fmt(cy + R * 0.2)),
           "#8cc59a")
    s.path("M%s %s Q%s %s %s %s" % (fmt(cx - R * 0.8), fmt(cy + R * 0.45), fmt(cx), fmt(cy + R * 0.25), fmt(cx + R * 0.8), fmt(cy + R * 0.5)) +
           " L%s %s A%s %s 0 0 1 %s %s Z" % (fmt(cx + R * 0.8), fmt(cy + R * 0.5), fmt(R * 0.86), fmt(R * 0.86), fmt(cx - R * 0.8), fmt(cy + R * 0.45)),
           "#5fa777")
    # path winding from bottom to centre
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (
        fmt(cx - R * 0.1), fmt(cy + R * 0.86), fmt(cx - R * 0.5), fmt(cy + R * 0.5), fmt(cx), fmt(cy + R * 0.35),
        fmt(cx + R * 0.35), fmt(cy + R * 0.22), fmt(cx), fmt(cy + R * 0.08)),
        "none", stroke="#f6c978", stroke_width=R * 0.12, stroke_linecap="round")
    # ticks
    for i in range(12):
        a = math.radians(i * 30)
        r1, r2 = R * 0.74, R * (0.64 if i % 3 == 0 else 0.69)
        s.line(cx + r1 * math.sin(a), cy - r1 * math.cos(a), cx + r2 * math.sin(a), cy - r2 * math.cos(a),
               "#1f2c3d", R * (0.05 if i % 3 == 0 else 0.03))
    # hands
    s.line(cx, cy, cx + R * 0.3, cy - R * 0.38, ORANGE, R * 0.07)
    s.line(cx, cy, cx - R * 0.05, cy - R * 0.58, "#1f2c3d", R * 0.05)
    s.circle(cx, cy, R * 0.07, "#1f2c3d")
    s.circle(cx, cy, R * 0.03, ORANGE)
    # rim highlight
    s.circle(cx, cy, R * 0.93, "none", stroke=WHITE, stroke_width=R * 0.02, stroke_opacity=0.35)


# stroke font for TIMEWALK: each letter as polylines in a 60x100 cell
LETTERS = {
    "T": [[(0, 0), (60, 0)], [(30, 0), (30, 100)]],
    "I": [[(10, 0), (10, 100)]],
    "M": [[(0, 100), (0, 0), (35, 60), (70, 0), (70, 100)]],
    "E": [[(55, 0), (0, 0), (0, 100), (55, 100)], [(0, 50), (42, 50)]],
    "W": [[(0, 0), (18, 100), (40, 35), (62, 100), (80, 0)]],
    "A": [[(0, 100), (32, 0), (64, 100)], [(13, 64), (51, 64)]],
    "L": [[(0, 0), (0, 100), (52, 100)]],
    "K": [[(0, 0), (0, 100)], [(56, 0), (4, 58)], [(20, 42), (60, 100)]],
}
WIDTHS = {"T": 60, "I": 20, "M": 70, "E": 55, "W": 80, "A": 64, "L": 52, "K": 60}


def title_word(s, word, x, y, scale, color, sw, shadow=None):
    cx = x
    for ch in word:
        for line in LETTERS[ch]:
            d = "M" + " L".join("%s %s" % (fmt(cx + px * scale), fmt(y + py * scale)) for px, py in line)
            if shadow:
                s.path(d, "none", stroke=shadow, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round",
                       transform="translate(0 %s)" % fmt(sw * 0.35))
            s.path(d, "none", stroke=color, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round")
        cx += (WIDTHS[ch] + 28) * scale
    return cx


def word_width(word, scale):
    return sum((WIDTHS[c] + 28) * scale for c in word) - 28 * scale


def sparkle(s, cx, cy, R, color="#ffe9a8"):
    s.circle(cx, cy, R, s.rad([(0, "#fff6c8", 0.9), (0.5, color, 0.45), (1, color, 0)], cx, cy, R))
    for i in range(8):
        a = i * 45
        L = R * (0.98 if i % 2 == 0 else 0.7)
        w = R * (0.09 if i % 2 == 0 else 0.06)
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(cx), fmt(cy - L), fmt(cx + w), fmt(cy), fmt(cx), fmt(cy + L), fmt(cx - w), fmt(cy)),
               "#fffbe6", opacity=0.8, transform="rotate(%d %s %s)" % (a, fmt(cx), fmt(cy)))


def build():
    P = "ui/"
    # logo
    s = Svg(512, 512); logo_emblem(s, 256, 250, 230); s.save(P + "logo.svg")
    ww = word_width("TIMEWALK", 1.4)
    s = Svg(int(ww + 60), 200)
    title_word(s, "TIMEWALK", 30, 30, 1.4, CREAM, 24, shadow="#1f2c3d")
    s.save(P + "logo_title.svg")
    # combined logo lockup
    s = Svg(1400, 420)
    logo_emblem(s, 200, 205, 180)
    title_word(s, "TIMEWALK", 420, 140, 1.45, CREAM, 26, shadow="#1f2c3d")
    s.save(P + "logo_lockup.svg")

    # inventory: six slots with the held items' names on the bar under them, so that a name reads
    # on the bar's own dark ground whatever the room behind it
    s = Svg(1000, 220)
    s.path(rrect_path(4, 12, 992, 204, 40), "#000000", opacity=0.25)
    s.path(rrect_path(4, 4, 992, 204, 40), s.lin([(0, "#2c3e55", 0.94), (1, "#1a2533", 0.96)]), box=(4, 4, 992, 204))
    s.path(rrect_path(10, 10, 980, 192, 34), "none", stroke=WHITE, stroke_width=2, stroke_opacity=0.25)
    s.save(P + "inventory_bar.svg")
    s = Svg(140, 140)
    s.path(rrect_path(6, 6, 128, 128, 28), "#0e1724", opacity=0.55)
    s.path(rrect_path(6, 6, 128, 128, 28), "none", stroke=WHITE, stroke_width=3, stroke_opacity=0.35)
    s.path(rrect_path(14, 14, 112, 40, 18), WHITE, opacity=0.06)
    s.save(P + "inventory_slot.svg")
    s = Svg(140, 140)
    s.path(rrect_path(4, 4, 132, 132, 30), ORANGE, opacity=0.35)
    s.path(rrect_path(6, 6, 128, 128, 28), "#0e1724", opacity=0.45)
    s.path(rrect_path(6, 6, 128, 128, 28), "none", stroke=ORANGE2, stroke_width=6)
    s.save(P + "inventory_slot_selected.svg")
    s = Svg(200, 200); sparkle(s, 100, 100, 98); s.save(P + "sparkle.svg")

    # move buttons
    for name, fn in (("move_left", g_arrow_left), ("move_right", g_arrow_right)):
        glyph_button(fn, 160, NAVY2, False, 0.5).save(P + name + ".svg")
        glyph_button(fn, 160, "#e07d10", True, 0.5).save(P + name + "_pressed.svg")
    glyph_button(g_pause, 120).save(P + "pause_button.svg")
    glyph_button(g_pause, 120, NAVY2, True).save(P + "pause_button_pressed.svg")
    glyph_button(g_bulb, 120, "#e98a16", gscale=0.7).save(P + "hint_button.svg")
    glyph_button(g_bulb, 120, "#c97310", True, 0.7).save(P + "hint_button_pressed.svg")
    glyph_button(g_close, 100, "#c9553d", gscale=0.5).save(P + "close_button.svg")

    # hint finger: pointing down, its tip at the bottom centre (pivot [0.5, 0.02]); a dark outline
    # and a soft light halo keep it readable on pale walls and dark nights alike
    s = Svg(160, 220)
    sk, skd = "#ffd9b8", "#eab58f"
    hand = ("M52 30 H116 Q132 34 130 58 L126 96 Q122 112 104 116 L96 124 V196 Q96 214 80 214 Q64 214 64 196 V132 "
            "Q46 120 40 100 Q34 80 38 54 Q40 32 52 30 Z")
    s.path(hand, WHITE, opacity=0.55, stroke=WHITE, stroke_width=14, stroke_opacity=0.35, stroke_linejoin="round")
    s.path(hand, "#000000", opacity=0.2, transform="translate(4 5)")
    s.rect(46, 0, 84, 38, "#3f7fbf", rx=12)
    s.rect(46, 0, 84, 14, "#5a9ad6", rx=7)
    s.path(hand, sk, stroke="#5b3a24", stroke_width=4, stroke_linejoin="round")
    for x in (100, 115):
        s.path("M%d 64 Q%d 50 %d 64 V98" % (x - 10, x - 3, x + 4), "none", stroke=skd, stroke_width=4)
    s.path("M72 206 Q80 210 88 206", "none", stroke=skd, stroke_width=4)
    s.path("M82 130 V188", "none", stroke=WHITE, stroke_width=6, stroke_opacity=0.45)
    s.save(P + "hint_finger.svg")

    # hint bar: a slim strip across the top of the screen, the step's words on the left, the close
    # button on the right (the inventory is hidden while a hint shows)
    s = Svg(1300, 150)
    s.path(rrect_path(0, 10, 1300, 140, 44), "#000000", opacity=0.28)
    s.path(rrect_path(0, 0, 1300, 140, 44), s.lin([(0, "#33496a", 0.96), (1, "#1f2c3d", 0.96)]), box=(0, 0, 1300, 140))
    s.path(rrect_path(10, 10, 1280, 120, 36), "none", stroke=WHITE, stroke_width=3, stroke_opacity=0.22)
    s.circle(76, 70, 40, ORANGE, opacity=0.95)
    s.save(P + "hint_bar.svg")

    # dialogue box 1400x240: the strip between the two move buttons; the face frame sits at its left
    s = Svg(1400, 240)
    s.path(rrect_path(0, 10, 1400, 230, 48), "#000000", opacity=0.25)
    s.path(rrect_path(0, 0, 1400, 230, 48), s.lin([(0, "#2c3e55", 0.95), (1, "#1a2533", 0.95)]), box=(0, 0, 1400, 230))
    s.path(rrect_path(9, 9, 1382, 212, 40), "none", stroke=WHITE, stroke_width=3, stroke_opacity=0.22)
    s.save(P + "dialogue_box_plain.svg")
    s = Svg(300, 50); s.path(rrect_path(0, 0, 300, 50, 25), ORANGE); s.save(P + "dialogue_nameplate.svg")
    s = Svg(48, 40)
    s.path("M6 8 Q4 4 9 4 H39 Q44 4 42 8 L27 33 Q24 38 21 33 Z", ORANGE2)
    s.save(P + "dialogue_next.svg")
    s = Svg(220, 220)
    s.circle(110, 114, 104, "#000000", opacity=0.25)
    s.circle(110, 110, 100, "none", stroke=CREAM, stroke_width=12)
    s.circle(110, 110, 106, "none", stroke=ORANGE, stroke_width=3)
    s.save(P + "face_frame.svg")

    # panels
    for name, w, h in (("panel", 1200, 800), ("panel_wide", 1560, 880), ("panel_small", 900, 520)):
        s = Svg(w, h)
        s.path(rrect_path(0, 16, w, h - 16, 60), "#000000", opacity=0.3)
        s.path(rrect_path(0, 0, w, h - 16, 60), s.lin([(0, "#33496a"), (1, "#1f2c3d")]), box=(0, 0, w, h - 16))
        s.path(rrect_path(14, 14, w - 28, h - 44, 48), "none", stroke=WHITE, stroke_width=3, stroke_opacity=0.2)
        s.path(rrect_path(40, 22, w - 80, 8, 4), WHITE, opacity=0.12)
        s.save(P + name + ".svg")
    # dim overlay for behind panels
    s = Svg(4, 4); s.rect(0, 0, 4, 4, "#0b1220", opacity=0.6); s.save(P + "panel_dim.svg")

    # generic buttons 420x110
    for name, base, pressed in (("button_primary", ORANGE, False), ("button_primary_pressed", "#d97a0c", True),
                                ("button_secondary", "#4a6384", False), ("button_secondary_pressed", "#3a5070", True)):
        s = Svg(420, 116)
        oy = 4 if pressed else 0
        s.path(rrect_path(0, 8, 420, 106, 53), "#000000", opacity=0.28)
        s.path(rrect_path(0, oy, 420, 106, 53), s.lin([(0, shade(base, 1.18)), (1, shade(base, 0.88))]), box=(0, oy, 420, 106))
        s.path(rrect_path(6, 6 + oy, 408, 94, 47), "none", stroke=WHITE, stroke_width=3, stroke_opacity=0.3)
        if not pressed:
            s.path(rrect_path(40, 12, 340, 26, 13), WHITE, opacity=0.14)
        s.save(P + name + ".svg")
    # tabs
    for name, fill, op in (("tab", "#2c3e55", 0.9), ("tab_active", ORANGE, 1)):
        s = Svg(320, 96)
        s.path("M0 96 V34 Q0 0 34 0 H286 Q320 0 320 34 V96 Z", fill, opacity=op)
        s.path("M20 14 H300", "none", stroke=WHITE, stroke_width=3, stroke_opacity=0.2, stroke_linecap="round")
        s.save(P + name + ".svg")
    # slider
    s = Svg(600, 28); s.path(rrect_path(0, 0, 600, 28, 14), "#0e1724", opacity=0.7)
    s.path(rrect_path(2, 2, 596, 24, 12), "none", stroke=WHITE, stroke_width=2, stroke_opacity=0.25); s.save(P + "slider_track.svg")
    s = Svg(600, 28); s.path(rrect_path(0, 0, 600, 28, 14), s.lin([(0, ORANGE2), (1, ORANGE)], 0, 0, 1, 0), box=(0, 0, 600, 28)); s.save(P + "slider_fill.svg")
    s = Svg(72, 72)
    s.circle(36, 40, 30, "#000000", opacity=0.3)
    s.circle(36, 36, 30, s.lin([(0, WHITE), (1, "#e8dcc8")]))
    s.circle(36, 36, 12, ORANGE)
    s.save(P + "slider_handle.svg")
    # language buttons
    for name, fill, ring in (("lang_button", "#2c3e55", "#ffffff"), ("lang_button_selected", ORANGE, ORANGE2)):
        s = Svg(280, 120)
        s.path(rrect_path(0, 10, 280, 108, 54), "#000000", opacity=0.25)
        s.path(rrect_path(0, 0, 280, 108, 54), fill)
        s.path(rrect_path(6, 6, 268, 96, 48), "none", stroke=ring, stroke_width=3, stroke_opacity=0.5)
        s.save(P + name + ".svg")

    # icons (white glyphs, 96x96) and round icon buttons
    for name, fn in ICONS.items():
        s = Svg(96, 96); fn(s); s.save(P + "icons/" + name + ".svg")
    s = Svg(128, 136); disc_button(s, 64, 64, 60); s.save(P + "button_round.svg")
    s = Svg(128, 136); disc_button(s, 64, 64, 60, pressed=True); s.save(P + "button_round_pressed.svg")
    s = Svg(128, 136); disc_button(s, 64, 64, 60, base=ORANGE); s.save(P + "button_round_accent.svg")

    # progress cue badge
    s = Svg(88, 88)
    s.circle(44, 47, 38, "#000000", opacity=0.25)
    s.circle(44, 44, 38, s.lin([(0, "#6fd3a0"), (1, "#2f9e6e")]))
    s.circle(44, 44, 32, "none", stroke=WHITE, stroke_width=3, stroke_opacity=0.45)
    s.path("M26 45 L39 58 L63 32", "none", stroke=WHITE, stroke_width=9, stroke_linecap="round", stroke_linejoin="round")
    s.save(P + "progress_cue.svg")
    s = Svg(88, 88)
    s.circle(44, 47, 38, "#000000", opacity=0.25)
    s.circle(44, 44, 38, "#55657a")
    s.rect(28, 42, 32, 26, CREAM, rx=5)
    s.path("M34 42 V34 Q34 24 44 24 Q54 24 54 34 V42", "none", stroke=CREAM, stroke_width=6)
    s.save(P + "progress_locked.svg")
    # progress pointer arrow (beside confirmation)
    s = Svg(80, 64)
    s.path("M8 20 H40 V6 L74 32 L40 58 V44 H8 Q4 44 4 40 V24 Q4 20 8 20 Z", ORANGE2)
    s.save(P + "arrow_pointer.svg")
    # touch circle
    s = Svg(160, 160)
    s.circle(80, 80, 70, "none", stroke=WHITE, stroke_width=8, stroke_opacity=0.85)
    s.circle(80, 80, 56, WHITE, opacity=0.18)
    s.save(P + "touch_circle.svg")
    # fade & flash images
    s = Svg(4, 4); s.rect(0, 0, 4, 4, WHITE); s.save(P + "fade.svg")
    s = Svg(4, 4); s.rect(0, 0, 4, 4, WHITE); s.save(P + "flash.svg")
    # headphones notice icon
    s = Svg(320, 320)
    s.circle(160, 160, 150, NAVY2, opacity=0.9)
    s.g("translate(48 44) scale(2.35)"); g_headphones(s, CREAM); s.end()
    for i, r in enumerate((40, 60)):
        s.path("M%d 150 Q%d 175 %d 200" % (40 - i * 14, 26 - i * 14, 40 - i * 14), "none", stroke=ORANGE2, stroke_width=7, stroke_linecap="round")
        s.path("M%d 150 Q%d 175 %d 200" % (280 + i * 14, 294 + i * 14, 280 + i * 14), "none", stroke=ORANGE2, stroke_width=7, stroke_linecap="round")
    s.save(P + "headphones.svg")
    # rewarded video card
    s = Svg(1100, 700)
    s.path(rrect_path(0, 16, 1100, 684, 50), "#000000", opacity=0.3)
    s.path(rrect_path(0, 0, 1100, 684, 50), s.lin([(0, "#33496a"), (1, "#1f2c3d")]), box=(0, 0, 1100, 684))
    s.path(rrect_path(40, 40, 1020, 574, 28), "#0b1220")
    s.circle(550, 327, 80, WHITE, opacity=0.12)
    s.path("M525 287 V367 L595 327 Z", WHITE, opacity=0.5)
    s.save(P + "video_card.svg")
    s = Svg(220, 84)
    s.path(rrect_path(0, 6, 220, 78, 39), "#000000", opacity=0.3)
    s.path(rrect_path(0, 0, 220, 78, 39), "#4a6384")
    s.path("M150 22 L172 39 L150 56 Z M172 22 H180 V56 H172 Z", WHITE)
    s.save(P + "video_skip.svg")
    s = Svg(120, 120)
    s.circle(60, 60, 50, "none", stroke=WHITE, stroke_width=10, stroke_opacity=0.25)
    s.save(P + "countdown_ring.svg")
    s = Svg(120, 120)
    s.circle(60, 60, 50, "none", stroke=ORANGE, stroke_width=10)
    s.save(P + "countdown_ring_fill.svg")
    # half ring: rotate two of these for a sweeping countdown
    s = Svg(120, 120)
    s.path("M60 10 A50 50 0 0 1 60 110", "none", stroke=ORANGE, stroke_width=10)
    s.save(P + "countdown_ring_half.svg")
    # notice card decorations: disclaimer icon
    s = Svg(200, 200)
    s.circle(100, 100, 90, NAVY2)
    s.rect(88, 44, 24, 76, CREAM, rx=12)
    s.circle(100, 146, 14, CREAM)
    s.save(P + "notice_info.svg")


if __name__ == "__main__":
    build()
