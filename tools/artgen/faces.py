"""Front-view faces in a 200 × 200 box: the piggy's moods and the computer's enemy pictures."""

import re

from svg import INK, Canvas, num
import characters as ch

SW = 9


def mirror(d):
    """The same absolute path mirrored about x = 100."""
    out, numbers = [], re.split(r"([A-Z])", d)
    for token in numbers:
        if token.isalpha() or not token.strip():
            out.append(token)
            continue
        vals = [float(v) for v in token.split()]
        vals = [200 - v if k % 2 == 0 else v for k, v in enumerate(vals)]
        out.append(" ".join(num(v) for v in vals) + " ")
    return "".join(out).strip()


def _eyes(c, y, dx, r, look=(0, 0)):
    for x in (100 - dx, 100 + dx):
        ch.eye(c, x, y, r, r * 1.25, look)


def pig_face(c, mood="normal"):
    p = ch.PIG
    ear = ("M48 78 C28 54 28 28 42 14 C64 20 86 36 92 52 Z", "M54 64 C44 48 44 34 50 26 C62 32 74 42 78 52 Z")
    for flip in (False, True):
        for d, fill, stroke in ((ear[0], p["skin"], True), (ear[1], p["deep"], False)):
            c.path(mirror(d) if flip else d, fill, stroke=stroke, sw=SW)
    c.circle(100, 108, 74, p["skin"], sw=SW)
    c.ellipse(76, 62, 26, 11, "#ffffff", stroke=False, opacity=0.4, rot=-25)
    c.ellipse(54, 132, 15, 9, p["deep"], stroke=False, opacity=0.8)
    c.ellipse(146, 132, 15, 9, p["deep"], stroke=False, opacity=0.8)
    if mood == "happy":
        c.path("M60 96 Q72 80 84 96", sw=8)
        c.path("M116 96 Q128 80 140 96", sw=8)
        c.path("M78 156 Q100 178 122 156 Z", "#a8405f", sw=7)
    elif mood == "sad":
        _eyes(c, 98, 26, 9, (0, 2))
        c.path("M60 78 L84 72 M116 72 L140 78", sw=7)
        c.path("M82 166 Q100 152 118 166", sw=7)
        c.path("M152 106 Q162 122 158 130 Q152 138 146 130 Q142 122 152 106 Z", "#7fd3ff", sw=5)
    else:
        _eyes(c, 94, 26, 9)
        c.path("M82 160 Q100 174 118 160", sw=7)
    c.ellipse(100, 128, 30, 22, p["snout"], sw=SW)
    c.ellipse(90, 128, 5, 8, p["nostril"], stroke=False)
    c.ellipse(110, 128, 5, 8, p["nostril"], stroke=False)


def wolf_face(c):
    w = ch.WOLF
    for d, inner in (("M40 84 L40 14 L92 52 Z", "M50 70 L50 36 L76 54 Z"),
                     ("M160 84 L160 14 L108 52 Z", "M150 70 L150 36 L124 54 Z")):
        c.path(d, w["fur"], sw=SW)
        c.path(inner, w["inner"], stroke=False)
    c.path("M30 120 L18 150 L48 146 L50 172 L76 160 L100 186 L124 160 L150 172 L152 146 L182 150 L170 120 Z",
           w["light"], sw=SW)
    c.circle(100, 104, 70, w["fur"], sw=SW)
    c.ellipse(100, 140, 40, 30, w["light"], sw=SW)
    c.ellipse(100, 122, 16, 11, INK, stroke=False)
    c.path("M84 156 Q100 166 116 156", sw=6)
    c.poly([(88, 158), (93, 170), (98, 161)], "#ffffff", sw=4)
    for x in (72, 128):
        c.ellipse(x, 92, 13, 14, "#ffffff", sw=6)
        ch.eye(c, x, 94, 7, 8)
    c.path("M56 70 L88 80 M144 70 L112 80", sw=8)


def troll_face(c):
    t = ch.TROLL
    c.path("M40 100 L4 70 L36 132 Z", t["skin"], sw=SW)
    c.path("M160 100 L196 70 L164 132 Z", t["skin"], sw=SW)
    c.circle(100, 112, 72, t["skin"], sw=SW)
    c.path("M34 92 Q50 30 100 36 Q150 30 166 92 Q140 64 100 66 Q60 64 34 92 Z", t["moss"], sw=SW)
    for x, y, a in ((70, 40, -30), (124, 36, 25)):
        c.ellipse(x, y, 17, 9, t["leaf"], sw=5, rot=a)
    for x in (74, 126):
        c.ellipse(x, 100, 12, 13, "#ffffff", sw=6)
        ch.eye(c, x, 102, 6, 7)
    c.path("M58 82 Q78 74 96 86 Q116 74 142 82", stroke=t["moss"], sw=10)
    c.path("M62 160 Q100 146 138 160", sw=7)
    c.poly([(74, 156), (80, 140), (88, 153)], "#fff8e0", sw=4)
    c.poly([(112, 153), (120, 140), (126, 156)], "#fff8e0", sw=4)
    c.ellipse(100, 128, 26, 21, t["nose"], sw=SW)
    c.ellipse(92, 120, 8, 5, "#ffffff", stroke=False, opacity=0.5)


def dragon_face(c):
    d = ch.DRAGON
    c.path("M56 66 C44 40 52 18 76 6 C72 30 78 48 86 62 Z", d["horn"], sw=SW)
    c.path("M144 66 C156 40 148 18 124 6 C128 30 122 48 114 62 Z", d["horn"], sw=SW)
    for x in (40, 160):
        c.poly([(x - 20, 110), (x + (-26 if x < 100 else 26), 84), (x + (-6 if x < 100 else 6), 134)],
               d["spike"], sw=7)
    c.circle(100, 104, 68, d["skin"], sw=SW)
    c.ellipse(100, 146, 48, 34, d["skin"], sw=SW)
    c.ellipse(100, 154, 34, 16, d["belly"], stroke=False)
    c.ellipse(84, 138, 5, 8, INK, stroke=False)
    c.ellipse(116, 138, 5, 8, INK, stroke=False)
    c.path("M76 166 Q100 176 124 166", sw=6)
    for x in (74, 126):
        c.ellipse(x, 90, 13, 14, "#ffffff", sw=6)
        ch.eye(c, x, 92, 7, 8)
    c.path("M56 68 L88 78 M144 68 L112 78", sw=8)


def bat_face(c):
    b = {"fur": "#8e6bd1", "wing": "#6546a8", "light": "#c6b3f0"}
    c.path("M40 110 Q10 80 4 50 Q20 60 30 56 Q30 76 46 84 Z", b["wing"], sw=SW)
    c.path("M160 110 Q190 80 196 50 Q180 60 170 56 Q170 76 154 84 Z", b["wing"], sw=SW)
    c.path("M56 62 L46 12 L90 46 Z", b["fur"], sw=SW)
    c.path("M144 62 L154 12 L110 46 Z", b["fur"], sw=SW)
    c.circle(100, 110, 70, b["fur"], sw=SW)
    c.ellipse(100, 140, 40, 28, b["light"], stroke=False)
    for x in (72, 128):
        c.ellipse(x, 96, 17, 19, "#ffffff", sw=6)
        ch.eye(c, x, 99, 8, 9)
    c.path("M54 72 L86 80 M146 72 L114 80", sw=7)
    c.path("M76 142 Q100 156 124 142", sw=7)
    c.poly([(84, 146), (88, 160), (94, 149)], "#ffffff", sw=4)
    c.poly([(106, 149), (112, 160), (116, 146)], "#ffffff", sw=4)


ENEMY_FACES = (("Wolf", "wolf", wolf_face), ("Troll", "forest troll", troll_face),
               ("Dragon", "dragon", dragon_face), ("Bat", "bat", bat_face))


def face(draw, *args):
    c = Canvas(SW)
    draw(c, *args)
    return c
