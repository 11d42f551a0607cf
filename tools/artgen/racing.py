"""Racing: the road's ground piece and trees, the finish line, the racer and the two enemies seen
from behind as they run up the road, the arrow buttons, the clock plate and the countdown badges."""

import random

from svg import INK, Canvas, num, vgrad
import characters as ch

PPU = 100  # picture pixels per world unit
GROUND_W, GROUND_H = 1024, 2048
ROAD_HALF = 280  # kerbs included: 2.8 units either side of the middle
KERB = 22
LANE_EDGE = 92.5  # the dashes between lanes, 0.925 units from the middle
ROAD = "#8d93a0"


def save_ground(cat):
    mid = GROUND_W / 2
    left, right = mid - ROAD_HALF, mid + ROAD_HALF
    c = Canvas(10)
    c.rect(0, 0, GROUND_W, GROUND_H, "#7ac95c", stroke=False)
    rnd = random.Random(16)
    # Grass tufts and flowers keep clear of the top and bottom edges so that the pieces join
    # whichever way up they are drawn.
    for side in (0, 1):
        x0, x1 = (20, left - 40) if side == 0 else (right + 40, GROUND_W - 20)
        for _ in range(26):
            x, y = rnd.uniform(x0, x1), rnd.uniform(60, GROUND_H - 60)
            c.path(f"M{num(x - 16)} {num(y)} Q{num(x - 10)} {num(y - 22)} {num(x - 4)} {num(y - 30)}"
                   f" M{num(x)} {num(y)} L{num(x + 2)} {num(y - 34)} M{num(x + 16)} {num(y)}"
                   f" Q{num(x + 12)} {num(y - 20)} {num(x + 8)} {num(y - 28)}", stroke="#4e9e3a", sw=6)
        for _ in range(10):
            x, y = rnd.uniform(x0, x1), rnd.uniform(60, GROUND_H - 60)
            petal = rnd.choice(("#ffffff", "#ffe066", "#ff9cbc"))
            for k in range(5):
                dx, dy = ((0, -12), (11, -4), (7, 10), (-7, 10), (-11, -4))[k]
                c.circle(x + dx, y + dy, 9, petal, sw=4)
            c.circle(x, y, 7, "#ff9f43", sw=4)
    c.rect(left, -10, 2 * ROAD_HALF, GROUND_H + 20, ROAD, stroke=False)
    c.rect(left + KERB, -10, 30, GROUND_H + 20, "#7d8390", stroke=False)
    c.rect(right - KERB - 30, -10, 30, GROUND_H + 20, "#7d8390", stroke=False)
    # Kerb stripes of 64 pixels, placed so that the pattern reads the same upside down.
    for x in (left, right - KERB):
        c.rect(x, -10, KERB, GROUND_H + 20, "#ffffff", stroke=False)
        for k in range(-1, GROUND_H // 128 + 1):
            c.rect(x, 32 + 128 * k, KERB, 64, "#ff5a4a", stroke=False)
    for x in (mid - LANE_EDGE, mid + LANE_EDGE):
        for k in range(GROUND_H // 256):
            c.rect(x - 9, 128 + 256 * k - 60, 18, 120, "#fff8e0", rx=9, stroke=False)
    c.line(left, -10, left, GROUND_H + 10, sw=10)
    c.line(right, -10, right, GROUND_H + 10, sw=10)
    cat.save("Racing/Ground", GROUND_W, GROUND_H, "Ground piece: three-lane road with kerbs between meadows"
             " (seamless top to bottom, also mirrored)", c, "10.24 × 20.48 units")


def tree_round(c, crown, dark):
    c.ellipse(100, 178, 54, 14, "#4e9e3a", stroke=False, opacity=0.6)
    c.rect(86, 110, 28, 70, "#8b5e3c", rx=10, sw=8)
    c.puff([(66, 96, 44), (134, 96, 44), (100, 58, 50), (100, 110, 40)], crown, sw=9)
    c.circle(128, 112, 9, dark, stroke=False)
    c.circle(78, 84, 7, dark, stroke=False)
    c.ellipse(80, 48, 22, 10, "#ffffff", stroke=False, opacity=0.35, rot=-25)


def tree_pine(c):
    c.ellipse(100, 182, 50, 12, "#4e9e3a", stroke=False, opacity=0.6)
    c.rect(88, 150, 24, 34, "#8b5e3c", rx=6, sw=8)
    for k, (w, top) in enumerate(((70, 90), (56, 50), (40, 14))):
        c.poly([(100 - w, top + 70), (100, top), (100 + w, top + 70)], "#2f8f4e" if k % 2 == 0 else "#38a35a",
               sw=8)
    c.ellipse(86, 60, 12, 6, "#ffffff", stroke=False, opacity=0.3, rot=-40)


def tree_bush(c, berries):
    c.ellipse(100, 168, 70, 14, "#4e9e3a", stroke=False, opacity=0.6)
    c.puff([(60, 130, 40), (140, 130, 40), (100, 104, 48), (100, 140, 40)], "#5cb85c", sw=9)
    rnd = random.Random(len(berries))
    for _ in range(7):
        c.circle(rnd.uniform(60, 140), rnd.uniform(100, 150), 10, rnd.choice(berries), sw=5)
    c.ellipse(80, 84, 20, 9, "#ffffff", stroke=False, opacity=0.35, rot=-20)


def save_trees(cat):
    for name, draw, shows in (("Tree1", lambda c: tree_round(c, "#5cc45c", "#3f9e45"), "round tree"),
                              ("Tree2", tree_pine, "fir tree"),
                              ("Tree3", lambda c: tree_bush(c, ("#ff4d6d", "#e0304f")), "bush with red berries"),
                              ("Tree4", lambda c: tree_round(c, "#ffb0d0", "#ff86b8"), "blossom tree")):
        c = Canvas(9)
        draw(c)
        cat.save(f"Racing/{name}", 200, 200, f"Roadside {shows}, scattered beside the road", c, "1.2 × 1.2 units")


def save_finish(cat):
    c = Canvas(8)
    c.rect(20, 30, 540, 64, "#ffffff", sw=8)
    for i in range(27):
        for j in range(2):
            if (i + j) % 2 == 0:
                c.rect(20 + i * 20, 30 + j * 32, 20, 32, INK, stroke=False)
    c.rect(20, 30, 540, 64, "none", sw=8)
    for x in (14, 566):
        c.circle(x, 62, 14, "#ffe066", sw=7)
    cat.save("Racing/FinishLine", 580, 120, "Chequered finish line across the road", c, "5.8 × 1.2 units")


def pig_back(c, stride):
    """The piggy from behind, running up: stride -1 left foot ahead, 0 mid-step, 1 right foot ahead."""
    p = ch.PIG
    c.ellipse(100, 222, 46, 12, INK, stroke=False, opacity=0.2)
    for side in (-1, 1):
        lift = -stride * side * 22
        c.rect(100 + side * 28 - 14, 170 + lift, 28, 50, p["far"], rx=12, sw=8)
        c.rect(100 + side * 28 - 14, 204 + lift, 28, 16, p["hoof"], rx=6, sw=6)
        swing = stride * side * 18
        c.ellipse(100 + side * 64, 118 + swing, 16, 26, p["skin"], sw=8, rot=side * 20)
    c.ellipse(100, 140, 56, 56, p["skin"], sw=9)
    c.rect(54, 118, 92, 24, "#4a9ee8", rx=4, stroke=False)
    c.ellipse(100, 140, 56, 56, "none", sw=9)
    c.path("M100 182 Q114 176 110 166 Q104 158 98 168 Q94 176 104 178", stroke=p["deep"], sw=7)
    for side in (-1, 1):
        c.path(f"M{num(100 + side * 26)} 58 C{num(100 + side * 44)} 36 {num(100 + side * 46)} 16"
               f" {num(100 + side * 34)} 8 C{num(100 + side * 20)} 20 {num(100 + side * 10)} 36 {num(100 + side * 8)} 52 Z",
               p["skin"], sw=8)
    c.circle(100, 72, 44, p["skin"], sw=9)
    c.rect(58, 56, 84, 16, "#ff5a4a", rx=8, sw=6)
    c.path("M140 64 L162 54 L158 74 Z", "#ff5a4a", sw=6)
    c.ellipse(84, 88, 16, 8, "#ffffff", stroke=False, opacity=0.35, rot=-20)


def save_racer(cat):
    for frame, stride in ((1, -1), (2, 0), (3, 1)):
        c = Canvas(9)
        pig_back(c, stride)
        cat.save(f"Racing/Racer{frame}", 200, 240, f"Racing piggy from behind, running up: step {frame} of the run"
                 " (1, 2, 3, 2)", c, "1.2 × 1.4 units")


COYOTE = {"fur": "#e8a35c", "dark": "#c07a3a", "light": "#ffe0b8", "nose": INK}


def coyote_back(c, stride):
    k = COYOTE
    c.ellipse(100, 204, 50, 12, INK, stroke=False, opacity=0.2)
    tail = stride * 30
    c.path(f"M100 150 C{num(100 + tail)} 176 {num(100 + tail * 1.6)} 196 {num(100 + tail * 1.2)} 214"
           f" C{num(100 + tail * 0.4)} 206 {num(96 - tail * 0.2)} 186 92 156 Z", k["fur"], sw=8)
    c.circle(100 + tail * 1.2, 208, 9, k["light"], stroke=False)
    for side in (-1, 1):
        lift = -stride * side * 18
        c.rect(100 + side * 30 - 12, 150 + lift, 24, 44, k["dark"], rx=10, sw=7)
    c.ellipse(100, 124, 50, 46, k["fur"], sw=9)
    c.path("M72 104 Q100 96 128 104", stroke=k["dark"], sw=7)
    for side in (-1, 1):
        c.poly([(100 + side * 16, 46), (100 + side * 46, 0), (100 + side * 44, 54)], k["fur"], sw=8)
        c.poly([(100 + side * 24, 44), (100 + side * 42, 16), (100 + side * 40, 46)], k["dark"], stroke=False)
    c.circle(100, 64, 38, k["fur"], sw=9)
    c.ellipse(86, 52, 12, 6, "#ffffff", stroke=False, opacity=0.35, rot=-20)


DRAGONS = {
    "Dragon": {"skin": "#5cc45c", "dark": "#3f9e45", "wing": "#9be36a", "spike": "#ffe066"},
    "DragonSwitch": {"skin": "#a77bff", "dark": "#7d55d6", "wing": "#ffb0d0", "spike": "#ff9f43"},
}


def dragon_back(c, d, flap):
    c.ellipse(100, 206, 54, 12, INK, stroke=False, opacity=0.2)
    c.path("M100 150 C120 178 128 196 112 214 L100 202 L92 214 C78 196 82 176 96 150 Z", d["skin"], sw=8)
    for side in (-1, 1):
        tip = 92 + side * (86 if flap else 58)
        top = 40 if flap else 84
        c.path(f"M{num(100 + side * 30)} 112 Q{num(tip)} {num(top)} {num(tip)} {num(top + 6)}"
               f" Q{num(tip - side * 6)} {num(top + 50)} {num(100 + side * 40)} 140 Z", d["wing"], sw=8)
        c.rect(100 + side * 28 - 12, 160, 24, 34, d["dark"], rx=10, sw=7)
    c.ellipse(100, 128, 44, 44, d["skin"], sw=9)
    for y in (100, 124, 148):
        c.poly([(92, y), (100, y - 14), (108, y)], d["spike"], sw=5)
    for side in (-1, 1):
        c.path(f"M{num(100 + side * 20)} 40 C{num(100 + side * 30)} 22 {num(100 + side * 36)} 12"
               f" {num(100 + side * 32)} 2 C{num(100 + side * 14)} 12 {num(100 + side * 8)} 26 {num(100 + side * 8)} 36 Z",
               d["spike"], sw=7)
    c.circle(100, 64, 36, d["skin"], sw=9)
    c.ellipse(86, 52, 12, 6, "#ffffff", stroke=False, opacity=0.35, rot=-20)


def save_enemies(cat):
    for frame, stride in ((1, -1), (2, 1)):
        c = Canvas(9)
        coyote_back(c, stride)
        cat.save(f"Racing/Coyote{frame}", 200, 220, f"Coyote from behind, running up: step {frame} of 2", c,
                 "1.3 × 1.3 units")
    for name, colours in DRAGONS.items():
        what = "green dragon (keeps its lane)" if name == "Dragon" else "purple dragon (changes lane)"
        for frame, flap in ((1, True), (2, False)):
            c = Canvas(9)
            dragon_back(c, colours, flap)
            cat.save(f"Racing/{name}{frame}", 200, 220, f"{what[0].upper() + what[1:]} from behind, wings"
                     f" {'up' if flap else 'down'}", c, "1.3 × 1.3 units")


def save_buttons(cat):
    for name, pressed in (("ArrowReleased", False), ("ArrowPressed", True)):
        c = Canvas(12)
        drop = 0 if pressed else 16
        c.circle(150, 150 + 10, 126, "#d9740a")
        c.circle(150, 150 + 10 - drop, 126, "#ffb347" if pressed else "#ff9f43")
        c.circle(150, 150 + 10 - drop, 100, "#ffc46b" if pressed else "#ffb55f", stroke=False)
        c.ellipse(104, 70 - drop, 40, 16, "#ffffff", stroke=False, opacity=0.4, rot=-30)
        cat.save(f"Racing/{name}", 300, 300, f"Arrow button plate, {'held down' if pressed else 'released'}",
                 c, "300 × 300 px")
    for name, sign in (("ArrowLeft", 1), ("ArrowRight", -1)):
        pts = [(100 - 70 * sign, 100), (100 - 6 * sign, 36), (100 - 6 * sign, 72), (100 + 70 * sign, 72),
               (100 + 70 * sign, 128), (100 - 6 * sign, 128), (100 - 6 * sign, 164)]
        c = Canvas(12)
        c.poly(pts, "#ffffff")
        cat.save(f"Racing/{name}", 200, 200, f"Arrow on the {name[5:].lower()} steering button", c, "170 × 170 px")


def save_hud(cat):
    c = Canvas(10)
    c.rect(8, 12, 344, 132, "#c9a27a", rx=40)
    c.rect(8, 6, 344, 128, "#fff3d6", rx=40)
    c.circle(62, 70, 36, "#ffffff", sw=8)
    c.rect(54, 20, 16, 14, "#ff5a4a", rx=4, sw=6)
    c.line(62, 70, 62, 48, sw=7)
    c.line(62, 70, 78, 78, sw=7)
    cat.save("Racing/ClockPlate", 360, 150, "Race clock plate with a stopwatch; the time goes right of it", c,
             "360 × 150 px")
    c = Canvas(8)
    c.rect(12, 8, 10, 100, "#8b5e3c", rx=5, sw=6)
    c.rect(22, 10, 60, 44, "#ffffff", sw=7)
    for i in range(4):
        for j in range(3):
            if (i + j) % 2 == 0:
                c.rect(22 + i * 15, 10 + j * 14.67, 15, 14.67, INK, stroke=False)
    c.rect(22, 10, 60, 44, "none", sw=7)
    cat.save("Racing/ProgressFlag", 90, 110, "Chequered flag at the end of the progress bar", c, "90 × 110 px")
    for name, main, dark, shows in (("CountBadge", "#ffe066", "#e8b400", "countdown numbers"),
                                    ("GoBadge", "#8ef06a", "#3fae2a", "\"GO!\"")):
        c = Canvas(14)
        c.circle(210, 222, 190, dark)
        c.circle(210, 210, 190, main)
        c.circle(210, 210, 156, "#ffffff", stroke=False, opacity=0.3)
        c.ellipse(130, 90, 60, 24, "#ffffff", stroke=False, opacity=0.5, rot=-30)
        cat.save(f"Racing/{name}", 420, 420, f"Round countdown badge behind {shows}", c, "420 × 420 px")


def save_all(cat):
    save_ground(cat)
    save_trees(cat)
    save_finish(cat)
    save_racer(cat)
    save_enemies(cat)
    save_buttons(cat)
    save_hud(cat)


NOTES = """\
## Racing/ — three lanes up the road against the clock

Placement notes:

- **Ground** (`Racing/Ground`, 1024 × 2048, drawn 10.24 × 20.48 world units): the road's middle is
  x 512, the kerbs' outer edges x 232 and 792 (2.8 units either side), the lane dashes x 419.5 and
  604.5; lanes centre at x −1.85, 0 and +1.85 units. Top and bottom join whichever way up two pieces
  are drawn, since each pass of a piece is mirrored top to bottom.
- **Trees** (200 × 200, drawn 1.2 × 1.2) stand on the meadow beside the kerbs; the trunk's foot is
  near the bottom centre.
- **Racer and enemies** are seen from behind, running up the road: `Racer1` to `Racer3` (200 × 240,
  drawn 1.2 × 1.4) play 1, 2, 3, 2; `Coyote1`/`Coyote2` and the dragons (200 × 220, drawn 1.3 ×
  1.3) alternate two frames. The green `Dragon` keeps its lane, the purple `DragonSwitch` changes it.
- **Finish line** (580 × 120, drawn 5.8 × 1.2) lies across the whole road.
- **Arrow buttons**: the plate `ArrowReleased` or `ArrowPressed` (300 × 300) with `ArrowLeft` or
  `ArrowRight` (170 px) over it, a little above its centre.
- **Clock plate** (360 × 150): the stopwatch fills x 26–98; the time's text goes right of it.
- **Countdown badges** (420 × 420): `CountBadge` behind "3", "2", "1", `GoBadge` behind "GO!".
"""
