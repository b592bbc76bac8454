"""Drawing in a figure's own frame. A Pen maps local coordinates (x to the right, h upwards) onto an
Svg's user space (y downwards), so bodies, heads and props are written the right way up and the
same head can be drawn at figure size on a rig part and larger on a portrait."""
import math
import re

from common import fmt, shade

_TOKEN = re.compile(r"[MLQCZHVmlqczhv]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?")
_PAIRS = {"M": 1, "L": 1, "T": 1, "Q": 2, "S": 2, "C": 3}


class Pen:
    """X = ox + x * k, Y = oy - h * k (k may be a pair for the two axes)"""

    def __init__(self, svg, ox=0.0, oy=0.0, k=1.0):
        self.svg = svg
        self.ox, self.oy = ox, oy
        self.kx, self.ky = (k, k) if not isinstance(k, tuple) else k

    def sub(self, x, h, k=1.0):
        """a pen for a frame whose origin is (x, h) of this one, scaled by k"""
        return Pen(self.svg, self.X(x), self.Y(h), (self.kx * k, self.ky * k))

    def X(self, x):
        return self.ox + x * self.kx

    def Y(self, h):
        return self.oy - h * self.ky

    def pt(self, x, h):
        return self.X(x), self.Y(h)

    def w(self, v):
        return v * (self.kx + self.ky) / 2

    def P(self, d):
        """maps an absolute path written in local coordinates (M L Q C H V Z)"""
        out, toks, i, cmd = [], _TOKEN.findall(d), 0, None
        while i < len(toks):
            t = toks[i]
            if t.isalpha():
                cmd = t.upper()
                out.append(cmd)
                i += 1
                if cmd == "Z":
                    continue
            if cmd in _PAIRS:
                for _ in range(_PAIRS[cmd]):
                    X, Y = self.pt(float(toks[i]), float(toks[i + 1]))
                    out.append("%s %s" % (fmt(X), fmt(Y)))
                    i += 2
            elif cmd == "H":
                out.append(fmt(self.X(float(toks[i]))))
                i += 1
            elif cmd == "V":
                out.append(fmt(self.Y(float(toks[i]))))
                i += 1
        return " ".join(out)

    def _kw(self, kw):
        if "stroke_width" in kw:
            kw["stroke_width"] = self.w(kw["stroke_width"])
        return kw

    def path(self, d, fill, **kw):
        self.svg.path(self.P(d), fill, **self._kw(kw))

    def circle(self, x, h, r, fill, **kw):
        self.svg.ellipse(self.X(x), self.Y(h), r * self.kx, r * self.ky, fill, **self._kw(kw))

    def ellipse(self, x, h, rx, ry, fill, **kw):
        self.svg.ellipse(self.X(x), self.Y(h), rx * self.kx, ry * self.ky, fill, **self._kw(kw))

    def rot_ellipse(self, x, h, rx, ry, deg, fill, **kw):
        """an ellipse turned by deg (anticlockwise, the local frame's sense)"""
        X, Y = self.X(x), self.Y(h)
        kw = self._kw(kw)
        kw["transform"] = "rotate(%s %s %s)" % (fmt(-deg), fmt(X), fmt(Y))
        self.svg.ellipse(X, Y, rx * self.kx, ry * self.ky, fill, **kw)

    def line(self, x1, h1, x2, h2, stroke, width, **kw):
        self.svg.line(self.X(x1), self.Y(h1), self.X(x2), self.Y(h2), stroke, self.w(width), **kw)

    def stroke(self, d, color, width, **kw):
        kw.setdefault("stroke_linecap", "round")
        kw.setdefault("stroke_linejoin", "round")
        self.svg.path(self.P(d), "none", stroke=color, stroke_width=self.w(width), **kw)

    def capsule(self, a, ra, b, rb, fill, **kw):
        """a limb: two round ends joined by their outer tangents"""
        self.svg.path(capsule_path(self.X(a[0]), self.Y(a[1]), ra * self.kx, self.X(b[0]), self.Y(b[1]), rb * self.kx),
                      fill, **self._kw(kw))


def capsule_path(x1, y1, r1, x2, y2, r2):
    dx, dy = x2 - x1, y2 - y1
    d = math.hypot(dx, dy)
    if d <= abs(r1 - r2) + 1e-6:
        r = max(r1, r2)
        cx, cy = (x1, y1) if r1 >= r2 else (x2, y2)
        return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % tuple(
            fmt(v) for v in (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy))
    th = math.atan2(dy, dx)
    phi = math.acos(max(-1.0, min(1.0, (r1 - r2) / d)))

    def at(cx, cy, r, a):
        return cx + r * math.cos(a), cy + r * math.sin(a)
    a1 = at(x1, y1, r1, th + phi)
    a2 = at(x2, y2, r2, th + phi)
    b2 = at(x2, y2, r2, th - phi)
    b1 = at(x1, y1, r1, th - phi)
    big2 = 1 if phi > math.pi / 2 else 0
    return "M%s %sL%s %sA%s %s 0 %d 0 %s %sL%s %sA%s %s 0 %d 0 %s %sZ" % (
        fmt(a1[0]), fmt(a1[1]), fmt(a2[0]), fmt(a2[1]), fmt(r2), fmt(r2), big2, fmt(b2[0]), fmt(b2[1]),
        fmt(b1[0]), fmt(b1[1]), fmt(r1), fmt(r1), 1 - big2, fmt(a1[0]), fmt(a1[1]))


def outline(color, w=2.2):
    """the thin darker edge every figure shape carries, so people read on any background"""
    return dict(stroke=shade(color, 0.62), stroke_width=w, stroke_linejoin="round")
