"""The rest screen shown once the day's play time is used: the pig asleep on a cloud under the moon."""

import math
import random

from characters import PIG
from svg import INK, Canvas, num, vgrad

NIGHT_TOP, NIGHT_MID, NIGHT_LOW = "#1b2150", "#2c2f6d", "#4b3f88"
STAR, STAR_DEEP = "#ffe27a", "#f4b63f"
MOON, MOON_DEEP = "#ffeaa6", "#f3d27a"
CLOUD, CLOUD_SHADE = "#eef1ff", "#c9cff5"
BLANKET, BLANKET_DOT = "#7fa8f5", "#dbe8ff"
MARK = "#d5e3ff"

NOTES = """\
## Rest/ — the rest screen ("RestScreen")

Placement notes:

- **Background** (1080 × 1920) is stretched over the whole screen: only a night gradient, faint
  dots of far stars and dark hills along the bottom edge, which bear the stretch of every screen
  shape. Whatever must stay round sits on it as its own picture: `Rest/Moon` at the top right,
  `Rest/Star` a few times over the sky, at 50 to 100 units.
- **Sleeper** (`Rest/SleepingPig`, 960 × 720, drawn at that size a little below the centre): the
  pig asleep on its tummy on a cloud with a pillow and a blanket, its head on the left. The
  marks of its sleep (`Rest/SleepMark`, a Z, 70 to 120 units) rise from above its head, the
  picture's point (420, 240), up and to the right, growing as they go.
- **Grown-ups' button** (`Rest/ButtonGrownUp`, 200 × 200, shown at 150 in the bottom right
  corner): a padlock; it asks the parental gate.
- **The grown-up's choice** after the gate: `Rest/ChoiceCard` (940 × 960, drawn at that size)
  holds the words in its upper part and keeps its foot for the moon and stars;
  `Rest/IconMoreTime` (a clock with a plus) and `Rest/IconToday` (a sun) are 200 × 200 button
  faces on it, the words under them.
"""


def background():
    c = Canvas(8)
    c.rect(0, 0, 1080, 1920, "url(#night)", stroke=False)
    rng = random.Random(36)
    for _ in range(70):
        x, y = rng.uniform(20, 1060), rng.uniform(20, 1450)
        c.circle(x, y, rng.uniform(2.5, 5.5), "#fff6d0", stroke=False, opacity=rng.uniform(0.35, 0.85))
    c.path("M0 1660 Q180 1560 380 1630 Q560 1690 720 1600 Q900 1510 1080 1590 L1080 1920 L0 1920 Z",
           "#2c3f73")
    c.path("M0 1770 Q220 1680 470 1750 Q700 1810 880 1720 Q990 1670 1080 1700 L1080 1920 L0 1920 Z",
           "#233461")
    for x, y in ((150, 1700), (620, 1780), (930, 1735), (380, 1840)):
        c.circle(x, y, 7, "#ffe27a", stroke=False, opacity=0.55)
    defs = vgrad("night", 0, 1920, ((0, NIGHT_TOP), (0.55, NIGHT_MID), (1, NIGHT_LOW)))
    return c, defs


def moon():
    c = Canvas(8)
    c.circle(200, 200, 196, "#fff3c4", stroke=False, opacity=0.18)
    c.circle(200, 200, 176, "#fff3c4", stroke=False, opacity=0.22)
    c.circle(200, 200, 150, MOON)
    c.ellipse(150, 130, 52, 22, "#ffffff", stroke=False, opacity=0.45, rot=-30)
    for x, y, r in ((265, 130, 22), (285, 250, 16), (140, 275, 13)):
        c.circle(x, y, r, MOON_DEEP, stroke=False)
    # Closed, sleepy eyes and a small smile.
    c.path("M132 196 Q152 216 172 196", sw=8)
    c.path("M222 196 Q242 216 262 196", sw=8)
    c.ellipse(128, 236, 20, 12, "#ffb3a6", stroke=False, opacity=0.8)
    c.ellipse(268, 236, 20, 12, "#ffb3a6", stroke=False, opacity=0.8)
    c.path("M178 250 Q198 266 218 250", sw=7)
    return c


def star():
    c = Canvas(6)
    c.star(50, 53, 44, 21, STAR, sw=6)
    c.star(50, 53, 26, 12, "#fff3b5", stroke=False, opacity=0.6)
    c.circle(39, 38, 5, "#ffffff", stroke=False, opacity=0.8)
    return c


def sleep_mark():
    c = Canvas(7)
    c.poly([(18, 18), (102, 18), (102, 40), (52, 82), (102, 82), (102, 104), (18, 104), (18, 82), (68, 40),
            (18, 40)], MARK, sw=7)
    c.rect(24, 22, 60, 8, "#ffffff", rx=4, stroke=False, opacity=0.6)
    return c


def sleeping_pig():
    p = PIG
    c = Canvas(10)
    # The cloud bed: one outline round all its puffs, a lavender shade along its underside.
    c.puff([(150, 560, 95), (270, 520, 120), (420, 505, 130), (580, 510, 130), (730, 530, 115), (840, 575, 85),
            (220, 610, 80), (480, 600, 95), (700, 610, 85)], CLOUD, sw=10)
    c.path("M110 610 Q300 670 480 650 Q680 670 860 612", "none", stroke=CLOUD_SHADE, sw=22, opacity=0.8)
    c.ellipse(300, 470, 60, 18, "#ffffff", stroke=False, opacity=0.8, rot=-8)
    # Pillow under the head.
    c.path("M120 470 Q110 400 170 392 L380 392 Q440 398 432 470 Q428 520 370 522 L170 522 Q116 520 120 470 Z",
           "#fff4f8")
    c.path("M150 480 Q270 500 400 478", "none", stroke="#f3d3e0", sw=10)
    # Tail, back hoof, body.
    d = "M800 360 C838 350 852 322 838 302 C824 284 796 296 806 316 C814 330 832 326 834 312"
    c.path(d, stroke=INK, sw=26)
    c.path(d, stroke=p["skin"], sw=12)
    c.ellipse(790, 470, 46, 30, p["far"])
    c.ellipse(820, 478, 20, 20, p["hoof"])
    c.ellipse(560, 395, 255, 118, p["skin"])
    c.ellipse(520, 318, 90, 20, "#ffffff", stroke=False, opacity=0.35, rot=-6)
    # The blanket over the back half, its edge in soft waves, with dots.
    c.path("M470 296 Q600 262 740 292 Q830 316 826 402 Q822 470 790 508 L470 508 "
           "Q452 470 470 440 Q448 404 472 372 Q450 334 470 296 Z", BLANKET)
    for x, y in ((540, 330), (640, 312), (730, 340), (600, 400), (700, 420), (770, 460), (540, 460)):
        c.circle(x, y, 13, BLANKET_DOT, stroke=False)
    c.path("M486 302 Q600 276 720 298", "none", stroke="#ffffff", sw=8, opacity=0.5)
    # Head on the pillow: ears fall forward, eyes shut, snout down to the left.
    c.path("M304 262 C306 230 326 208 362 198 C368 226 362 250 346 272 Z", p["skin"])
    c.path("M316 254 C318 234 332 218 352 212 C354 232 350 248 340 260 Z", p["deep"], stroke=False)
    c.circle(280, 372, 122, p["skin"])
    c.path("M226 268 C204 244 196 218 200 190 C232 196 256 214 270 240 Z", p["skin"])
    c.path("M230 254 C216 238 212 222 212 204 C232 210 248 222 258 240 Z", p["deep"], stroke=False)
    c.ellipse(240, 300, 44, 16, "#ffffff", stroke=False, opacity=0.35, rot=-25)
    c.path("M224 352 Q246 374 270 352", sw=8)
    c.path("M304 344 Q326 366 350 344", sw=8)
    c.ellipse(232, 404, 26, 15, p["deep"], stroke=False, opacity=0.8)
    c.ellipse(354, 396, 26, 15, p["deep"], stroke=False, opacity=0.8)
    c.ellipse(284, 430, 50, 38, p["snout"])
    c.ellipse(270, 428, 8, 12, p["nostril"], stroke=False)
    c.ellipse(298, 428, 8, 12, p["nostril"], stroke=False)
    c.path("M268 476 Q286 486 304 476", sw=7)
    return c


def grown_up_button():
    c = Canvas(8)
    c.circle(100, 108, 88, "#4a4fa8")
    c.circle(100, 98, 86, "#7d86e8")
    c.ellipse(74, 58, 36, 18, "#ffffff", stroke=False, opacity=0.35, rot=-25)
    c.path("M70 96 L70 74 Q70 44 100 44 Q130 44 130 74 L130 96", "none", stroke=INK, sw=24)
    c.path("M70 96 L70 74 Q70 44 100 44 Q130 44 130 74 L130 96", "none", stroke="#e9ecf7", sw=10)
    c.rect(54, 92, 92, 70, "#ffd45e", rx=16, sw=7)
    c.rect(62, 98, 40, 10, "#ffffff", rx=5, stroke=False, opacity=0.5)
    c.circle(100, 122, 10, INK, stroke=False)
    c.rect(95, 124, 10, 22, INK, rx=4, stroke=False)
    return c


def icon_face(c, deep, light):
    c.rect(12, 22, 176, 170, deep, rx=44)
    c.rect(12, 10, 176, 170, light, rx=44)
    c.rect(36, 22, 128, 20, "#ffffff", rx=10, stroke=False, opacity=0.35)


def more_time_icon():
    c = Canvas(8)
    icon_face(c, "#2a8f7d", "#43c6ad")
    c.circle(92, 102, 58, "#ffffff", sw=7)
    for k in range(12):
        a = math.radians(k * 30)
        r0, r1 = (44, 52) if k % 3 else (38, 52)
        c.line(92 + r0 * math.sin(a), 102 - r0 * math.cos(a), 92 + r1 * math.sin(a), 102 - r1 * math.cos(a),
               sw=5 if k % 3 else 7)
    c.line(92, 102, 92, 66, sw=8)
    c.line(92, 102, 118, 112, sw=8)
    c.circle(92, 102, 7, INK, stroke=False)
    c.circle(148, 146, 30, "#ffd45e", sw=7)
    c.rect(134, 141, 28, 10, INK, rx=4, stroke=False)
    c.rect(143, 132, 10, 28, INK, rx=4, stroke=False)
    return c


def today_icon():
    c = Canvas(8)
    icon_face(c, "#c9651a", "#ffb347")
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        x, y = 100 + 64 * math.cos(a), 97 + 64 * math.sin(a)
        c.poly([(100 + 46 * math.cos(a - 0.22), 97 + 46 * math.sin(a - 0.22)), (x, y),
                (100 + 46 * math.cos(a + 0.22), 97 + 46 * math.sin(a + 0.22))], "#fff06a", sw=6)
    c.circle(100, 97, 40, "#fff06a", sw=7)
    c.ellipse(88, 80, 14, 8, "#ffffff", stroke=False, opacity=0.6, rot=-30)
    c.path("M84 106 Q100 120 116 106", sw=6)
    c.circle(86, 92, 5, INK, stroke=False)
    c.circle(114, 92, 5, INK, stroke=False)
    return c


def crescent(cx, cy, r, bx, by, br):
    """The part of circle (cx, cy, r) outside circle (bx, by, br), as one outlined shape."""
    d = math.hypot(bx - cx, by - cy)
    a = (r * r - br * br + d * d) / (2 * d)
    h = math.sqrt(r * r - a * a)
    mx, my = cx + a * (bx - cx) / d, cy + a * (by - cy) / d
    p1 = (mx + h * (by - cy) / d, my - h * (bx - cx) / d)
    p2 = (mx - h * (by - cy) / d, my + h * (bx - cx) / d)
    return (f"M{num(p1[0])} {num(p1[1])} A{num(r)} {num(r)} 0 1 0 {num(p2[0])} {num(p2[1])}"
            f" A{num(br)} {num(br)} 0 0 1 {num(p1[0])} {num(p1[1])} Z")


def choice_card():
    c = Canvas(10)
    c.rect(12, 26, 916, 920, "#d6c9a8", rx=56)
    c.rect(12, 12, 916, 920, "#fff9e6", rx=56)
    c.rect(44, 44, 852, 856, "none", rx=38, stroke="#f0dcae", sw=6, extra='stroke-dasharray="24 18"')
    # A crescent moon and two stars in the bottom corners, clear of the words.
    c.path(crescent(106, 860, 40, 126, 846, 34), MOON, sw=7)
    c.star(842, 862, 28, 13, STAR, sw=6)
    c.star(790, 882, 16, 7, STAR, sw=5)
    return c


def save_all(cat):
    bg, defs = background()
    cat.save("Rest/Background", 1080, 1920, "Rest screen background: a starry night over dark hills", bg,
             "the whole screen, stretched", defs)
    cat.save("Rest/Moon", 400, 400, "Rest screen moon, asleep with a smile", moon(), "380 × 380 UI units")
    cat.save("Rest/Star", 100, 100, "Rest screen star", star(), "50 to 100 UI units")
    cat.save("Rest/SleepMark", 120, 120, "A Z rising from the sleeping pig", sleep_mark(), "70 to 120 UI units")
    cat.save("Rest/SleepingPig", 960, 720, "The pig asleep on a cloud, with a pillow and a blanket",
             sleeping_pig(), "960 × 720 UI units")
    cat.save("Rest/ButtonGrownUp", 200, 200, "Grown-ups' button: a padlock", grown_up_button(),
             "150 × 150 UI units")
    cat.save("Rest/IconMoreTime", 200, 200, "More play time: a clock with a plus", more_time_icon(),
             "230 × 230 UI units")
    cat.save("Rest/ChoiceCard", 940, 960, "The card of the grown-up's choice, a moon and stars at its foot",
             choice_card(), "940 × 960 UI units")
    cat.save("Rest/IconToday", 200, 200, "Play on for today: a smiling sun", today_icon(), "230 × 230 UI units")
    cat.notes["Rest"] = NOTES
