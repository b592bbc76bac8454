from common import *

DIGITS = {
    "0": "M25 0 C52 0 52 100 25 100 C-2 100 -2 0 25 0 Z",
    "1": "M10 20 L28 0 V100",
    "2": "M4 22 C6 -4 46 -6 46 24 C46 48 10 70 4 100 H48",
    "7": "M2 0 H48 L18 100",
    "8": "M25 48 C2 46 4 0 25 0 C46 0 48 46 25 48 C0 50 0 100 25 100 C50 100 50 50 25 48 Z",
    "9": "M46 34 C46 60 4 60 4 32 C4 4 46 0 46 34 C46 70 36 100 8 100",
}


def digits(s, text, x, y, h, color, sw=None, gap=None, opacity=None):
    k = h / 100.0
    sw = sw or 14
    gap = gap if gap is not None else 18
    cx = x
    for ch in text:
        s.path(DIGITS[ch], "none", stroke=color, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round",
               transform="translate(%s %s) scale(%s)" % (fmt(cx), fmt(y), fmt(k)), opacity=opacity)
        cx += (50 + gap) * k
    return cx


def digits_width(text, h, gap=18):
    return (len(text) * (50 + gap) - gap) * h / 100.0


def OL(c, w=4):
    return dict(stroke=shade(c, 0.55), stroke_width=w, stroke_linejoin="round")


def shadow(s, cx=70, cy=122, rx=46, ry=8):
    s.ellipse(cx, cy, rx, ry, "#000000", opacity=0.18)


def item(name):
    s = Svg(140, 140)
    return s


def build():
    P = "items/"
    # dog chew
    s = item("dog_chew"); shadow(s)
    c = "#e8cfa0"
    s.g("rotate(-25 70 70)")
    s.path("M38 62 H102 V78 H38 Z", c, **OL(c))
    for x in (34, 106):
        s.circle(x, 60, 13, shade(c, 0.9), **OL(c))
        s.circle(x, 80, 13, shade(c, 0.9), **OL(c))
    s.path("M38 62 H102 V78 H38 Z", c)
    s.path("M44 66 Q70 62 96 66", "none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.6, stroke_linecap="round")
    s.path("M78 78 q3 -5 6 0 q3 -5 6 0", c, stroke=shade(c, 0.55), stroke_width=2.5)
    s.end(); s.save(P + "dog_chew.svg")
    # bird toy
    s = item("bird_toy"); shadow(s)
    b = "#7cc4f0"
    s.path("M70 14 Q66 26 70 36", "none", stroke="#ffffff", stroke_width=4, stroke_linecap="round")
    s.path("M30 84 L10 70 L14 92 Z", shade(b, 0.85), **OL(b))
    s.ellipse(62, 82, 36, 28, b, **OL(b))
    s.circle(90, 58, 20, b, **OL(b))
    s.path("M108 54 L126 60 L108 66 Z", "#ffcf3a", **OL("#ffcf3a", 3))
    s.circle(94, 54, 4, "#2b2b3a")
    s.circle(95.5, 52.5, 1.4, "#ffffff")
    s.ellipse(96, 66, 6, 4, "#ff9aa8")
    s.path("M44 80 Q62 66 78 84 Q60 96 44 80 Z", shade(b, 0.85))
    s.path("M70 36 Q62 44 74 46", "none", stroke="#ffffff", stroke_width=4, stroke_linecap="round")
    s.save(P + "bird_toy.svg")
    # water (canteen)
    s = item("water"); shadow(s)
    g = "#6f7a4a"
    s.path("M62 22 Q40 6 30 28", "none", stroke="#9a9a8a", stroke_width=3, stroke_dasharray="4 3")
    s.rect(50, 18, 22, 16, "#b9b9aa", rx=4, **OL("#b9b9aa", 3))
    s.path("M61 30 C20 30 18 70 22 92 C26 122 96 122 100 92 C104 70 102 30 61 30 Z", g, **OL(g))
    s.path("M32 56 Q34 40 52 38", "none", stroke="#ffffff", stroke_width=5, stroke_opacity=0.3, stroke_linecap="round")
    s.path("M30 76 Q60 84 92 76", "none", stroke=shade(g, 0.8), stroke_width=4)
    s.path("M62 86 q-4 8 0 10", "none", stroke=shade(g, 0.7), stroke_width=3)
    s.path("M116 74 C116 74 104 90 104 98 C104 106 110 110 116 110 C122 110 128 106 128 98 C128 90 116 74 116 74 Z", "#4fb3ea", **OL("#4fb3ea", 3))
    s.ellipse(112, 98, 3, 5, "#ffffff", opacity=0.7)
    s.save(P + "water.svg")
    # cigar
    s = item("sgts_cigar"); shadow(s, rx=52)
    c = "#8a5a34"
    s.g("rotate(-20 70 70)")
    s.path("M16 60 H112 Q126 60 126 70 Q126 80 112 80 H16 Q10 80 10 70 Q10 60 16 60 Z", c, **OL(c))
    s.path("M20 64 H110", "none", stroke=shade(c, 1.3), stroke_width=3, stroke_linecap="round")
    s.rect(88, 58, 16, 24, "#c8322e", **OL("#c8322e", 3))
    s.rect(92, 58, 8, 24, "#f2c14e")
    s.ellipse(12, 70, 4, 9, shade(c, 0.75))
    s.end(); s.save(P + "sgts_cigar.svg")
    # acorns
    s = item("acorns"); shadow(s)
    s.path("M88 40 Q120 20 128 44 Q114 48 100 62 Z", "#8aa04a", **OL("#8aa04a", 3))

    def acorn(x, y, r, rot):
        s.g("rotate(%d %d %d)" % (rot, x, y))
        s.ellipse(x, y + r * 0.35, r * 0.8, r, "#a0602e", **OL("#a0602e", 3))
        s.ellipse(x - r * 0.3, y + r * 0.2, r * 0.18, r * 0.4, "#ffffff", opacity=0.35)
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(x - r * 0.95), fmt(y - r * 0.2), fmt(x), fmt(y - r * 1.3), fmt(x + r * 0.95), fmt(y - r * 0.2),
                                                     fmt(x), fmt(y + r * 0.05), fmt(x - r * 0.95), fmt(y - r * 0.2)), "#7d7a3e", **OL("#7d7a3e", 3))
        s.line(x, y - r * 0.9, x + 3, y - r * 1.3, "#5a4a2a", 4)
        s.end()
    acorn(44, 78, 22, -15)
    acorn(86, 86, 20, 12)
    acorn(68, 52, 18, 0)
    s.save(P + "acorns.svg")
    # dry leaves
    s = item("dry_leaves"); shadow(s, rx=52)
    for (x, y, rot, col) in ((46, 82, -30, "#d9822b"), (86, 84, 25, "#b5522a"), (66, 66, -5, "#d8a634"), (50, 60, 40, "#c4632a"), (92, 62, -40, "#e09a3a")):
        s.g("rotate(%d %d %d)" % (rot, x, y))
        s.path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x, y - 28, x + 22, y - 6, x, y + 24, x - 22, y - 6, x, y - 28), col, **OL(col, 3))
        s.line(x, y - 22, x, y + 28, shade(col, 0.6), 2.5)
        s.end()
    s.save(P + "dry_leaves.svg")
    # hand grenade
    s = item("hand_grenade"); shadow(s)
    g = "#6b7440"
    s.path("M74 22 Q100 10 106 30", "none", stroke="#d9b23a", stroke_width=5)
    s.circle(106, 36, 9, "none", stroke="#d9b23a", stroke_width=5)
    s.rect(56, 20, 28, 18, "#8a8a7a", rx=4, **OL("#8a8a7a", 3))
    s.ellipse(70, 80, 36, 42, g, **OL(g))
    for x in (58, 70, 82):
        s.line(x, 42, x, 118, shade(g, 0.7), 3)
    for y in (64, 84, 104):
        s.path("M36 %d Q70 %d 104 %d" % (y, y + 6, y), "none", stroke=shade(g, 0.7), stroke_width=3)
    s.ellipse(54, 60, 7, 12, "#ffffff", opacity=0.25)
    s.save(P + "hand_grenade.svg")
    # electricity: field battery
    s = item("electricity"); shadow(s)
    w = "#a0703a"
    s.rect(22, 52, 96, 66, w, rx=8, **OL(w))
    for y in (70, 90):
        s.line(26, y, 114, y, shade(w, 0.8), 3)
    s.rect(36, 40, 16, 14, "#d9b23a", rx=3, **OL("#d9b23a", 3))
    s.rect(88, 40, 16, 14, "#d9b23a", rx=3, **OL("#d9b23a", 3))
    s.path("M78 4 L56 30 H70 L60 48 L88 20 H74 Z", "#ffe24a", **OL("#ffe24a", 3))
    s.path("M46 104 H54 M50 100 V108 M86 104 H94", "none", stroke="#ffffff", stroke_width=3.5, stroke_linecap="round", stroke_opacity=0.8)
    s.save(P + "electricity.svg")
    # gel tube
    s = item("gel"); shadow(s)
    t = "#8fd0f0"
    s.g("rotate(-30 70 70)")
    s.path("M36 40 H104 L96 92 H44 Z", t, **OL(t))
    s.rect(36, 34, 68, 10, shade(t, 0.85), rx=2, **OL(t, 3))
    s.rect(56, 92, 28, 26, "#ffffff", rx=5, **OL("#c0c8d0", 3))
    s.path("M52 64 q6 -8 12 0 t12 0 t12 0", "none", stroke="#2f7fb5", stroke_width=4, stroke_linecap="round")
    s.path("M46 48 L48 84", "none", stroke="#ffffff", stroke_width=4, stroke_opacity=0.5, stroke_linecap="round")
    s.end(); s.save(P + "gel.svg")
    # duct tape
    s = item("duct_tape"); shadow(s)
    g = "#a9b0b8"
    s.path("M96 74 L104 120 L94 114 L88 122 L86 80 Z", shade(g, 0.9), **OL(g, 3))
    s.circle(66, 66, 44, g, **OL(g))
    s.circle(66, 66, 20, "#6a6458", **OL("#6a6458", 3))
    s.circle(66, 66, 14, "#d9c9a8")
    s.path("M34 46 Q46 28 66 26", "none", stroke="#ffffff", stroke_width=5, stroke_opacity=0.5, stroke_linecap="round")
    s.save(P + "duct_tape.svg")
    # info 1918: curled thermal printout with 1918 repeated, one glitchy row
    s = item("info_1918"); shadow(s)
    p = "#f7f3e8"
    s.path("M30 16 H104 Q112 16 112 24 V104 Q112 120 96 122 L40 126 Q28 126 28 114 V24 Q28 16 30 16 Z", p, **OL("#c9c2ad"))
    s.path("M96 122 Q112 120 112 104 Q104 116 92 112 Z", "#ddd6c2")
    for i, y in enumerate((26, 52, 78)):
        dx = 6 if i == 1 else 0
        digits(s, "1918", 38 + dx, y, 18, "#6a6a72" if i != 1 else "#8a8a92", sw=13, gap=20)
    s.rect(70, 60, 30, 4, "#9a9aa5", opacity=0.7)
    s.rect(36, 104, 60, 4, "#c9c2ad")
    s.save(P + "info_1918.svg")
    # knife (folding)
    s = item("knife"); shadow(s, rx=50)
    s.g("rotate(-30 70 70)")
    s.path("M62 58 H118 Q124 58 122 64 L112 74 H62 Z", "#c7ced6", **OL("#c7ced6"))
    s.path("M66 62 H114", "none", stroke="#ffffff", stroke_width=2.5, stroke_opacity=0.7, stroke_linecap="round")
    s.path("M16 56 H70 Q76 56 76 66 Q76 78 70 78 H16 Q8 78 8 67 Q8 56 16 56 Z", "#9a6a3c", **OL("#9a6a3c"))
    s.circle(22, 67, 3, "#d9c9a0")
    s.circle(64, 67, 3, "#d9c9a0")
    s.end(); s.save(P + "knife.svg")

    def matchbox(name, wet):
        s = item(name); shadow(s, rx=52)
        box = "#b0703a" if not wet else "#6e4a30"
        tip = "#d8322e" if not wet else "#8a3a34"
        s.path("M20 74 L70 54 L122 72 L72 94 Z", shade(box, 1.2))
        s.path("M20 74 L72 94 V118 L20 98 Z", box, **OL(box, 3))
        s.path("M72 94 L122 72 V96 L72 118 Z", shade(box, 0.85), **OL(box, 3))
        # matches
        for i in range(5):
            x0 = 40 + i * 12
            if wet:
                s.path("M%d 80 Q%d 60 %d 50" % (x0, x0 + 10, x0 + 2), "none", stroke="#b89a6a", stroke_width=5, stroke_linecap="round")
                s.circle(x0 + 2, 50, 5, tip)
            else:
                s.line(x0, 82, x0 + 6, 36, "#e6c98e", 5)
                s.ellipse(x0 + 6, 34, 5, 6, tip)
        if wet:
            for (x, y) in ((28, 110), (116, 104)):
                s.path("M%d %d c0 0 -7 9 -7 13 a7 7 0 0 0 14 0 c0 -4 -7 -13 -7 -13 Z" % (x, y - 8), "#4fb3ea", **OL("#4fb3ea", 2))
        else:
            s.circle(94, 32, 12, s.rad([(0, "#ffe9a0", 0.9), (1, "#ffb347", 0)], 94, 32, 16))
            s.circle(94, 32, 4, "#fff2b0")
        s.save(P + name + ".svg")
    matchbox("dried_matches", False)
    matchbox("wet_matches", True)
    # twigs
    s = item("twigs"); shadow(s, rx=52)
    for i, (a, col) in enumerate(((-14, "#7a5030"), (-6, "#8a5e38"), (2, "#6e4628"), (10, "#936640"), (18, "#7d5232"))):
        s.g("rotate(%d 70 70)" % (a - 30))
        s.line(14, 70 + i * 2 - 4, 128, 70 + i * 2 - 4, col, 7)
        s.line(40 + i * 14, 68 + i * 2 - 4, 52 + i * 14, 56 + i * 2 - 4, col, 4)
        s.end()
    s.path("M60 50 Q72 64 64 92 M70 48 Q82 62 76 90", "none", stroke="#8fb04a", stroke_width=6, stroke_linecap="round")
    s.save(P + "twigs.svg")
    # piece of metal
    s = item("piece_of_metal"); shadow(s, rx=52)
    m = "#7f97ac"
    s.path("M14 82 L62 58 L76 66 L126 44 L132 58 L80 82 L66 74 L20 98 Z", m, **OL(m))
    s.path("M20 84 L62 62 L76 70 L124 50", "none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.45, stroke_linejoin="round")
    s.circle(36, 82, 5, shade(m, 0.5))
    s.circle(106, 58, 5, shade(m, 0.5))
    s.save(P + "piece_of_metal.svg")
    # shovel
    s = item("shovel"); shadow(s, rx=52)
    s.g("rotate(-40 70 70)")
    s.rect(8, 63, 64, 14, "#a08a58", rx=6, **OL("#a08a58"))
    s.path("M70 56 H84 V84 H70 Z", "#5a5a5a")
    s.path("M82 50 Q130 50 134 70 Q130 90 82 90 Z", "#5c6470", **OL("#5c6470"))
    s.path("M104 82 Q118 82 126 76 Q120 88 104 88 Z", "#7a5a3a")
    s.path("M90 58 Q116 58 124 66", "none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.4, stroke_linecap="round")
    s.end(); s.save(P + "shovel.svg")
    # sandbags
    s = item("sandbags"); shadow(s, rx=56)
    b = "#d8c28e"

    def bag(x, y, w, h):
        s.path("M%d %d Q%d %d %d %d H%d Q%d %d %d %d Q%d %d %d %d H%d Q%d %d %d %d Z" % (
            x, y + h * 0.5, x, y, x + h * 0.5, y, x + w - h * 0.5, x + w, y, x + w, y + h * 0.5,
            x + w, y + h, x + w - h * 0.5, y + h, x + h * 0.5, x, y + h, x, y + h * 0.5), b, **OL(b))
        s.path("M%d %d Q%d %d %d %d" % (x + 10, y + h * 0.35, x + w / 2, y + h * 0.2, x + w - 10, y + h * 0.35), "none", stroke="#ffffff", stroke_width=3, stroke_opacity=0.35, stroke_linecap="round")
        s.path("M%d %d L%d %d M%d %d L%d %d" % (x + w - 12, y + 6, x + w - 12, y + h - 6, x + w - 6, y + 8, x + w - 18, y + 12), "none", stroke="#8a6a3a", stroke_width=3)
    bag(14, 74, 112, 42)
    bag(24, 36, 96, 40)
    s.save(P + "sandbags.svg")
    # sgt's memories: sepia photo with glow
    s = item("sgts_memories")
    s.circle(70, 70, 66, s.rad([(0, "#ffe9a0", 0.8), (0.7, "#ffd060", 0.35), (1, "#ffd060", 0)], 70, 70, 68))
    s.g("rotate(-6 70 70)")
    s.rect(28, 30, 84, 80, "#f4ead2", rx=3, **OL("#c9b48a", 3))
    s.rect(36, 38, 68, 56, "#b99a6a")
    s.rect(36, 76, 68, 18, "#9a7d52")
    for (x, hh) in ((56, 30), (82, 32)):
        s.circle(x, 94 - hh - 8, 7, "#5e4a30")
        s.path("M%d 94 V%d Q%d %d %d %d Q%d %d %d %d V94 Z" % (x - 9, 94 - hh + 6, x - 9, 94 - hh, x, 94 - hh, x + 9, 94 - hh, x + 9, 94 - hh + 6), "#5e4a30")
    s.line(90, 74, 98, 70, "#e9d9b0", 2.5)
    s.circle(98, 70, 1.8, "#ff9a4a")
    s.end()
    s.save(P + "sgts_memories.svg")
    # canteen without the drop, for the advance chapter's canteen object
    s = item("canteen"); shadow(s)
    g = "#6f7a4a"
    s.rect(50, 18, 22, 16, "#b9b9aa", rx=4, **OL("#b9b9aa", 3))
    s.path("M61 30 C20 30 18 70 22 92 C26 122 96 122 100 92 C104 70 102 30 61 30 Z", g, **OL(g))
    s.path("M32 56 Q34 40 52 38", "none", stroke="#ffffff", stroke_width=5, stroke_opacity=0.3, stroke_linecap="round")
    s.path("M30 76 Q60 84 92 76", "none", stroke=shade(g, 0.8), stroke_width=4)
    s.save(P + "canteen.svg")


if __name__ == "__main__":
    build()
