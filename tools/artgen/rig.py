"""Characters as rigs of part pictures that the game moves and rotates on its own.

Every part is drawn in the character's rig space (reference pixels, ground line at the bottom)
and then cropped: the part file's viewBox starts at 0 0, and the crop's top-left corner in rig
space is the part's offset. Pivots are given in rig space and in the part's own pixels.
"""

import math

from svg import Canvas, num, write_svg

PAD = 4  # pixels kept around a part beyond its outline


class Part:
    def __init__(self, name, shows, pivot, canvas):
        self.name, self.shows, self.pivot, self.canvas = name, shows, pivot, canvas
        b = canvas.bounds
        self.x0 = math.floor(b.x0 - PAD)
        self.y0 = math.floor(b.y0 - PAD)
        self.w = math.ceil(b.x1 + PAD) - self.x0
        self.h = math.ceil(b.y1 + PAD) - self.y0

    def local_pivot(self):
        return self.pivot[0] - self.x0, self.pivot[1] - self.y0


class Rig:
    def __init__(self, name, shows, size, faces, sw):
        self.name, self.shows, self.size, self.faces, self.sw = name, shows, size, faces, sw
        self.parts = []  # in drawing order, back to front
        self.extras = []  # swap-in pictures for a part: (part, alternative name, shows)

    def part(self, name, shows, pivot, draw, extra_of=None):
        c = Canvas(self.sw)
        draw(c)
        p = Part(name, shows, pivot, c)
        if extra_of:
            p.z = next(q.z for q in self.parts if q.name == extra_of)
            self.extras.append((extra_of, p))
        else:
            p.z = len(self.parts)
            self.parts.append(p)
        return p

    def save(self, cat, folder):
        for p in self.parts + [e for _, e in self.extras]:
            body = f'<g transform="translate({num(-p.x0)} {num(-p.y0)})">\n{p.canvas.body()}\n</g>'
            cat.save(f"{folder}/{self.name}{p.name}", p.w, p.h, f"{self.shows}: {p.shows}", body,
                     "rig part")

    def preview(self, path, pose=None, swaps=None, marks=False):
        """The assembled character (for looking at it); pose maps part name to a rotation."""
        pose, swaps = pose or {}, swaps or {}
        w, h = self.size
        items = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="#f4f4f4"/>',
                 f'<path d="M0 {h - 1} L{w} {h - 1}" stroke="#2080ff" stroke-width="2" fill="none"/>']
        for p in self.parts:
            q = swaps.get(p.name, p)
            a = pose.get(p.name, 0)
            t = f' transform="rotate({num(a)} {num(p.pivot[0])} {num(p.pivot[1])})"' if a else ""
            items.append(f"<g{t}>\n{q.canvas.body()}\n</g>")
            if marks:
                items.append(f'<rect x="{q.x0}" y="{q.y0}" width="{q.w}" height="{q.h}" fill="none" '
                             'stroke="#2080ff" stroke-width="1.5"/>')
        if marks:
            for p in self.parts:
                items.append(f'<circle cx="{num(p.pivot[0])}" cy="{num(p.pivot[1])}" r="6" fill="#ff0000"/>')
        write_svg(path, w, h, self.name, "\n".join(items))

    def readme_rows(self, folder):
        rows = []
        for p in self.parts:
            lx, ly = p.local_pivot()
            rows.append(f"| `{folder}/{self.name}{p.name}.svg` | {p.z} | {p.w} × {p.h} | "
                        f"({p.x0}, {p.y0}) | ({num(p.pivot[0])}, {num(p.pivot[1])}) | "
                        f"({num(lx)}, {num(ly)}) | {p.shows} |")
        for base, p in self.extras:
            lx, ly = p.local_pivot()
            rows.append(f"| `{folder}/{self.name}{p.name}.svg` | {p.z} (in place of {base}) | "
                        f"{p.w} × {p.h} | ({p.x0}, {p.y0}) | ({num(p.pivot[0])}, {num(p.pivot[1])}) | "
                        f"({num(lx)}, {num(ly)}) | {p.shows} |")
        return rows
