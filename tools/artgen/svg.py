"""Small SVG writer for the art generators: shapes as strings, bounds tracking for rig parts.

Only what nanosvg draws is produced: shapes, groups with transforms and gradients in user space.
"""

import math
import os
import re

INK = "#3b2a20"  # the outline colour of every picture


def num(v):
    """Short number text: at most two decimals, no trailing zeros."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Bounds:
    """Axis-aligned bounds of what was drawn, for cropping rig parts."""

    def __init__(self):
        self.x0 = self.y0 = math.inf
        self.x1 = self.y1 = -math.inf

    def add(self, x, y, margin=0.0):
        self.x0 = min(self.x0, x - margin)
        self.y0 = min(self.y0, y - margin)
        self.x1 = max(self.x1, x + margin)
        self.y1 = max(self.y1, y + margin)


_TOKEN = re.compile(r"[A-Za-z]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?")
_PAIRS = {"M": 1, "L": 1, "T": 1, "Q": 2, "S": 2, "C": 3}


def path_points(d):
    """Points of an absolute path (control points included, so the box is conservative)."""
    tokens = _TOKEN.findall(d)
    points, i, cmd = [], 0, None
    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                continue
        if cmd is None or cmd.islower():
            raise ValueError(f"only absolute path commands are used here: {d}")
        if cmd in _PAIRS:
            for _ in range(_PAIRS[cmd]):
                points.append((float(tokens[i]), float(tokens[i + 1]), 0.0))
                i += 2
        elif cmd == "A":
            rx, ry = float(tokens[i]), float(tokens[i + 1])
            points.append((float(tokens[i + 5]), float(tokens[i + 6]), max(rx, ry)))
            i += 7
        else:
            raise ValueError(f"path command {cmd} is not handled: {d}")
    return points


class Canvas:
    """Collects shapes; every shape helper returns nothing and appends its element."""

    def __init__(self, sw=8):
        self.items = []
        self.bounds = Bounds()
        self.sw = sw  # default outline width
        self._stack = []

    # Style -------------------------------------------------------------------------------
    def _style(self, fill, stroke, sw, opacity, extra):
        attrs = [f'fill="{fill}"']
        if opacity is not None:
            attrs.insert(0, f'opacity="{num(opacity)}"')
        if stroke:
            width = self.sw if sw is None else sw
            attrs.append(f'stroke="{INK if stroke is True else stroke}" stroke-width="{num(width)}"'
                         ' stroke-linejoin="round" stroke-linecap="round"')
        if extra:
            attrs.append(extra)
        return " ".join(attrs)

    def _margin(self, stroke, sw):
        return ((self.sw if sw is None else sw) / 2) if stroke else 0.0

    # Groups ------------------------------------------------------------------------------
    def group(self, transform=None, opacity=None):
        attrs = []
        if transform:
            attrs.append(f'transform="{transform}"')
        if opacity is not None:
            attrs.append(f'opacity="{num(opacity)}"')
        self.items.append("<g" + ("" if not attrs else " " + " ".join(attrs)) + ">")
        self._stack.append(transform)
        return self

    def end(self):
        self._stack.pop()
        self.items.append("</g>")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.end()

    def _track(self, x, y, margin):
        if not any(self._stack):
            self.bounds.add(x, y, margin)

    # Shapes ------------------------------------------------------------------------------
    def circle(self, cx, cy, r, fill, stroke=True, sw=None, opacity=None, extra=None):
        self._track(cx, cy, r + self._margin(stroke, sw))
        self.items.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" '
                          f"{self._style(fill, stroke, sw, opacity, extra)}/>")

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, sw=None, opacity=None, rot=0, extra=None):
        m = self._margin(stroke, sw)
        if rot:
            r = max(rx, ry)
            self._track(cx, cy, r + m)
            t = f' transform="rotate({num(rot)} {num(cx)} {num(cy)})"'
        else:
            self._track(cx - rx, cy - ry, m)
            self._track(cx + rx, cy + ry, m)
            t = ""
        self.items.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"{t} '
                          f"{self._style(fill, stroke, sw, opacity, extra)}/>")

    def rect(self, x, y, w, h, fill, rx=0, stroke=True, sw=None, opacity=None, rot=0, extra=None):
        m = self._margin(stroke, sw)
        t = ""
        if rot:
            cx, cy = x + w / 2, y + h / 2
            self._track(cx, cy, math.hypot(w, h) / 2 + m)
            t = f' transform="rotate({num(rot)} {num(cx)} {num(cy)})"'
        else:
            self._track(x, y, m)
            self._track(x + w, y + h, m)
        r = f' rx="{num(rx)}"' if rx else ""
        self.items.append(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r}{t} '
                          f"{self._style(fill, stroke, sw, opacity, extra)}/>")

    def path(self, d, fill="none", stroke=True, sw=None, opacity=None, extra=None):
        m = self._margin(stroke, sw)
        for x, y, r in path_points(d):
            self._track(x, y, m + r)
        self.items.append(f'<path d="{d}" {self._style(fill, stroke, sw, opacity, extra)}/>')

    def line(self, x1, y1, x2, y2, stroke=INK, sw=None, opacity=None):
        self.path(f"M{num(x1)} {num(y1)} L{num(x2)} {num(y2)}", "none", stroke, sw, opacity)

    def poly(self, pts, fill, stroke=True, sw=None, opacity=None, closed=True):
        d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts) + (" Z" if closed else "")
        self.path(d, fill, stroke, sw, opacity)

    def star(self, cx, cy, r_out, r_in, fill, points=5, rot=-90, stroke=True, sw=None, opacity=None):
        pts = []
        for k in range(points * 2):
            r = r_out if k % 2 == 0 else r_in
            a = math.radians(rot + k * 180 / points)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.poly(pts, fill, stroke, sw, opacity)

    def puff(self, circles, fill, sw=None):
        """Overlapping circles as one shape: an outline layer under a fill layer."""
        width = self.sw if sw is None else sw
        for x, y, r in circles:
            self.circle(x, y, r + width / 2, INK, stroke=False)
        for x, y, r in circles:
            self.circle(x, y, r - width / 2, fill, stroke=False)

    def body(self):
        return "\n".join(self.items)


def blob(cx, cy, rx, ry, bumps, amp, phase=0.0):
    """A closed wobbly outline (bushes, clouds, fur tufts) as an absolute quadratic path."""
    pts = []
    n = bumps * 2
    for k in range(n):
        a = phase + 2 * math.pi * k / n
        r = 1 + (amp if k % 2 == 0 else -amp * 0.2)
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    d = f"M{num((pts[-1][0] + pts[0][0]) / 2)} {num((pts[-1][1] + pts[0][1]) / 2)}"
    for k in range(n):
        p, q = pts[k], pts[(k + 1) % n]
        d += f" Q{num(p[0])} {num(p[1])} {num((p[0] + q[0]) / 2)} {num((p[1] + q[1]) / 2)}"
    return d + " Z"


def cloud_path(x, y, w, h):
    """A flat-bottomed cloud of arcs, x, y the bottom-left corner."""
    r1, r2, r3 = h * 0.45, h * 0.62, h * 0.5
    return (f"M{num(x + r1)} {num(y)} A{num(r1)} {num(r1)} 0 0 1 {num(x + r1 * 0.7)} {num(y - r1 * 1.3)}"
            f" A{num(r2)} {num(r2)} 0 0 1 {num(x + w * 0.55)} {num(y - h * 0.95)}"
            f" A{num(r3)} {num(r3)} 0 0 1 {num(x + w - r3 * 0.6)} {num(y - r3 * 1.1)}"
            f" A{num(r3 * 0.8)} {num(r3 * 0.8)} 0 0 1 {num(x + w - r3 * 0.5)} {num(y)} Z")


def write_svg(path, w, h, title, body, defs=""):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {num(w)} {num(h)}" '
            f'width="{num(w)}" height="{num(h)}">\n<title>{title}</title>\n')
    if defs:
        text += f"<defs>\n{defs}\n</defs>\n"
    text += body + "\n</svg>\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def vgrad(gid, y0, y1, stops, x=0):
    """Vertical linear gradient in user space; stops are (offset, colour)."""
    s = "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{num(x)}" y1="{num(y0)}" '
            f'x2="{num(x)}" y2="{num(y1)}">{s}</linearGradient>')


class Catalogue:
    """Rows for the sprite catalogue: (file, shows, viewBox text, drawn size)."""

    def __init__(self, root):
        self.root = root
        self.rows = {}
        self.notes = {}  # folder: placement notes, for folders the readme has no section of its own

    def save(self, rel, w, h, title, canvas_or_body, drawn, defs=""):
        body = canvas_or_body.body() if isinstance(canvas_or_body, Canvas) else canvas_or_body
        write_svg(os.path.join(self.root, rel + ".svg"), w, h, title, body, defs)
        folder = rel.split("/")[0]
        self.rows.setdefault(folder, []).append((rel + ".svg", title, f"{num(w)} × {num(h)}", drawn))
