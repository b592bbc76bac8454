import os, math, json, random, contextlib

ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content", "art")

_gid = [0]


@contextlib.contextmanager
def own_gradient_numbers():
    """Numbers the gradients of the pictures drawn inside from 0 and hands the counter back
    unchanged: ids only need to be unique within a picture, and this keeps every picture the same
    whichever modules run first."""
    start = _gid[0]
    _gid[0] = 0
    try:
        yield
    finally:
        _gid[0] = start


def fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, fmt(v)))
    return " ".join(out)


class Grad:
    def __init__(self, stops, x1, y1, x2, y2):
        self.stops, self.x1, self.y1, self.x2, self.y2 = stops, x1, y1, x2, y2


# The share of the drawn resolution soft pictures (skies without stars, clouds, mist, haze, light)
# are rasterised at: drawn magnified, they look the same from a quarter of the texture memory.
SOFT = 0.5
# A plain gradient drawn many times its size (the time warp's light, grown to fill the screen): a
# tenth is as smooth, where half was a 30 MB picture.
GLOW = 0.1


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.detail = None
        self.defs = []
        self.body = []
        self.prefix = "g"

    def add(self, s):
        self.body.append(s)
        return self

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        """bounding-box gradient: resolved to user space by the shape that uses it
        (nanosvg renders bounding-box gradients wrongly)"""
        if units != "user":
            return Grad(stops, x1, y1, x2, y2)
        _gid[0] += 1
        gid = "%s%d" % (self.prefix, _gid[0])
        st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, (' stop-opacity="%s"' % fmt(a)) if a is not None and a != 1 else "")
            for (o, c, *ra) in stops for a in [ra[0] if ra else None])
        u = ' gradientUnits="userSpaceOnUse"'
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
            gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), u, st))
        return "url(#%s)" % gid

    def rad(self, stops, cx, cy, r, units="user"):
        """radial gradient in user units (nanosvg ignores bounding-box radial gradients)"""
        _gid[0] += 1
        gid = "%s%d" % (self.prefix, _gid[0])
        st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, (' stop-opacity="%s"' % fmt(a)) if a is not None and a != 1 else "")
            for (o, c, *ra) in stops for a in [ra[0] if ra else None])
        u = ' gradientUnits="userSpaceOnUse"' if units == "user" else ""
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (
            gid, fmt(cx), fmt(cy), fmt(r), u, st))
        return "url(#%s)" % gid

    def resolve(self, fill, box):
        if isinstance(fill, Grad):
            x, y, w, h = box
            return self.lin(fill.stops, x + fill.x1 * w, y + fill.y1 * h, x + fill.x2 * w, y + fill.y2 * h, units="user")
        return fill

    # shapes
    def rect(self, x, y, w, h, fill, rx=None, **kw):
        fill = self.resolve(fill, (x, y, w, h))
        return self.add('<rect %s/>' % attrs(x=x, y=y, width=w, height=h, rx=rx, ry=rx, fill=fill, **kw))

    def circle(self, cx, cy, r, fill, **kw):
        fill = self.resolve(fill, (cx - r, cy - r, 2 * r, 2 * r))
        return self.add('<circle %s/>' % attrs(cx=cx, cy=cy, r=r, fill=fill, **kw))

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        fill = self.resolve(fill, (cx - rx, cy - ry, 2 * rx, 2 * ry))
        return self.add('<ellipse %s/>' % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw))

    def path(self, d, fill, box=None, **kw):
        if isinstance(fill, Grad):
            assert box, "a gradient path needs its box"
            fill = self.resolve(fill, box)
        return self.add('<path %s/>' % attrs(d=d, fill=fill, **kw))

    def line(self, x1, y1, x2, y2, stroke, w, **kw):
        kw.setdefault("stroke_linecap", "round")
        return self.add('<line %s/>' % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=w, **kw))

    def poly(self, pts, fill, **kw):
        return self.add('<polygon %s/>' % attrs(points=" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), fill=fill, **kw))

    def g(self, transform=None, opacity=None):
        self.add('<g %s>' % attrs(transform=transform, opacity=opacity))
        return self

    def end(self):
        return self.add('</g>')

    def text(self):
        d = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        detail = ' data-detail="%s"' % fmt(self.detail) if self.detail is not None else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s"%s>\n%s\n%s\n</svg>\n'
                % (fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h), detail, d, "\n".join(self.body)))

    def save(self, rel, detail=None):
        self.detail = detail
        p = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w") as f:
            f.write(self.text())
        WRITTEN.append(rel)
        return p


WRITTEN = []


def rrect_path(x, y, w, h, r):
    return ("M%s %sH%sQ%s %s %s %sV%sQ%s %s %s %sH%sQ%s %s %s %sV%sQ%s %s %s %sZ" % tuple(
        fmt(v) for v in [x + r, y, x + w - r, x + w, y, x + w, y + r, y + h - r, x + w, y + h, x + w - r, y + h,
                         x + r, x, y + h, x, y + h - r, y + r, x, y, x + r, y]))


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def blob(cx, cy, rx, ry, n=10, jit=0.15, seed=1):
    """smooth closed blob path using quadratic midpoints"""
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-jit, jit)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(pts)


def smooth_closed(pts):
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = "M%s %s" % (fmt(mids[-1][0]), fmt(mids[-1][1]))
    for i in range(n):
        d += "Q%s %s %s %s" % (fmt(pts[i][0]), fmt(pts[i][1]), fmt(mids[i][0]), fmt(mids[i][1]))
    return d + "Z"


def hills(w, base, amp, n, seed, h=1000, smooth=True):
    """a hill silhouette path from x=0..w, top line around y=base, filled to h"""
    rnd = random.Random(seed)
    step = w / n
    pts = [(i * step, base + rnd.uniform(-amp, amp)) for i in range(n + 1)]
    # make it tile: last equals first
    pts[-1] = (w, pts[0][1])
    d = "M0 %s L0 %s" % (fmt(h), fmt(pts[0][1]))
    for i in range(1, len(pts)):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        mx = (x0 + x1) / 2
        d += " C%s %s %s %s %s %s" % (fmt(mx), fmt(y0), fmt(mx), fmt(y1), fmt(x1), fmt(y1))
    d += " L%s %s Z" % (fmt(w), fmt(h))
    return d


def shade(hexc, f):
    """f<1 darker, f>1 lighter (towards white)"""
    hexc = hexc.lstrip("#")
    r, g, b = int(hexc[0:2], 16), int(hexc[2:4], 16), int(hexc[4:6], 16)
    if f <= 1:
        r, g, b = r * f, g * f, b * f
    else:
        t = f - 1
        r, g, b = r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t
    return "#%02x%02x%02x" % (int(max(0, min(255, r))), int(max(0, min(255, g))), int(max(0, min(255, b))))


def mix(a, b, t):
    a = a.lstrip("#"); b = b.lstrip("#")
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02x%02x%02x" % tuple(int(ca[i] + (cb[i] - ca[i]) * t) for i in range(3))


def save_json(rel, obj):
    p = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        json.dump(obj, f, indent=2)
        f.write("\n")
    WRITTEN.append(rel)


def rescale(rel, k):
    """shrink a saved picture to world size: wraps its drawing in a scale group"""
    import re
    p = os.path.join(ROOT, rel)
    t = open(p).read()
    m = re.match(r'<svg xmlns="http://www.w3.org/2000/svg" width="([\d.]+)" height="([\d.]+)" viewBox="0 0 [\d.]+ [\d.]+">\n', t)
    w, h = float(m.group(1)), float(m.group(2))
    body = t[m.end():].rsplit("</svg>", 1)[0]
    defs = ""
    if body.startswith("<defs>"):
        i = body.index("</defs>") + 7
        defs, body = body[:i], body[i:]
    W2, H2 = fmt(round(w * k, 1)), fmt(round(h * k, 1))
    out = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n%s<g transform="scale(%s)">%s</g>\n</svg>\n'
           % (W2, H2, W2, H2, defs, fmt(k), body))
    open(p, "w").write(out)
