"""Planets minigame: space background, planets and their decorations, cage, coin, countdown ring,
the twinkle particle and the piggy walking in its space helmet."""

import math
import random

from svg import INK, Canvas, num, vgrad
import characters as ch

NOTES = """\
## Planets/ — planet hopping to the princess

Placement notes:

- **Planets** (`Planets/Planet<Kind>`, 400 × 400): the disc, outline included, has radius 190
  about the centre, so a planet of collider radius r is drawn 2r × 200/190 units wide. They are
  lit from the top left. **Decorations** (`DecorationCraters`, `DecorationFlowers`) are drawn
  over a planet at the same size and stay inside its disc, clear of the piggy's path.
- **Space** (`Planets/Space`, 1024 × 1024) tiles seamlessly in both directions: stars never
  cross an edge.
- **Cage** (200 × 200) is drawn over the enemy picture (one of the `TicTacToe/Enemy*` faces) in
  the middle of its planet; the enemy picture is a little smaller than the cage.
- **Countdown ring** (`Planets/TimerRing`, 400 × 400) is centred on the caged planet, 2.2 times
  as wide as the planet, the piggy walking just inside it; drawn partly filled, swept clockwise.
- **Piggy** (`Planets/Piggy1`, `Piggy2`, 200 × 200) faces left in its helmet, feet on the
  bottom edge (y 196); mirror it for walking right. The two pictures alternate while it walks.
- **Coin** (100 × 100) and **Twinkle** (64 × 64, the star particles) are centred.
"""

PLANETS = {  # name: (main, dark, light, detail)
    "Orange": ("#ff9f43", "#d9740a", "#ffc27a", "#e8862a"),
    "Green": ("#7ad356", "#3a9a2b", "#a8ec8a", "#5cb83e"),
    "Blue": ("#6ec6ff", "#2f8fd8", "#b5e4ff", "#4aa8ec"),
    "Purple": ("#b48cff", "#7d55d6", "#d6c2ff", "#9a70ee"),
    "Pink": ("#ff8fc2", "#d9558f", "#ffc2dd", "#f070a8"),
}
CX = CY = 200
R = 184  # the disc's radius; its 12-wide outline reaches 190


def disc(c, main, dark, light):
    c.circle(CX, CY, R, main, sw=12)
    # The shadowed side, as a crescent inside the disc.
    c.path(f"M{CX + R * 0.26} {CY - R * 0.95} A{R} {R} 0 0 1 {CX - R * 0.95} {CY + R * 0.26}"
           f" A{R * 1.05} {R * 1.05} 0 0 0 {CX + R * 0.26} {CY - R * 0.95} Z", dark, stroke=False,
           opacity=0.55)
    c.ellipse(CX - 70, CY - 92, 62, 28, light, stroke=False, opacity=0.7, rot=-35)
    c.ellipse(CX - 112, CY - 40, 14, 10, "#ffffff", stroke=False, opacity=0.6, rot=-35)


def kind_details(c, name, detail, light):
    rnd = random.Random(name)
    if name in ("Orange", "Purple"):
        for y, h in ((-60, 26), (10, 34), (80, 24)):
            half = math.sqrt(max(R * R - y * y, 0)) - 16
            c.rect(CX - half, CY + y - h / 2, 2 * half, h, detail, rx=h / 2, stroke=False, opacity=0.8)
    elif name == "Blue":
        for _ in range(5):
            a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(40, 120)
            c.ellipse(CX + d * math.cos(a), CY + d * math.sin(a), rnd.uniform(18, 30), rnd.uniform(10, 16),
                      light, stroke=False, opacity=0.8, rot=rnd.uniform(-30, 30))
    elif name == "Green":
        for x, y, r in ((-70, 40, 40), (60, -30, 30), (30, 100, 24)):
            c.circle(CX + x, CY + y, r, detail, stroke=False, opacity=0.9)
    else:
        for k in range(6):
            a = 2 * math.pi * k / 6 + 0.3
            c.circle(CX + 110 * math.cos(a), CY + 110 * math.sin(a), 14, "#ffffff", stroke=False, opacity=0.6)
            c.circle(CX + 50 * math.cos(a + 0.5), CY + 50 * math.sin(a + 0.5), 9, detail, stroke=False)


def save_planets(cat):
    for name, (main, dark, light, detail) in PLANETS.items():
        c = Canvas(10)
        disc(c, main, dark, light)
        kind_details(c, name, detail, light)
        c.circle(CX, CY, R, "none", sw=12)
        cat.save(f"Planets/Planet{name}", 400, 400, f"{name.lower()} planet, lit from the top left", c,
                 "2r × 200/190 units")


def save_decorations(cat):
    c = Canvas(8)
    for x, y, r in ((-80, -20, 34), (50, 60, 44), (70, -90, 22), (-30, 110, 20), (-110, 70, 16)):
        c.circle(CX + x, CY + y, r, "#000000", stroke=False, opacity=0.18)
        c.circle(CX + x, CY + y, r, "none", sw=7, opacity=0.6)
        c.path(f"M{num(CX + x - r * 0.7)} {num(CY + y + r * 0.3)} A{num(r)} {num(r)} 0 0 0 {num(CX + x + r * 0.3)}"
               f" {num(CY + y + r * 0.9)}", stroke="#ffffff", sw=6, opacity=0.45)
    cat.save("Planets/DecorationCraters", 400, 400, "Craters over a planet's disc", c, "as the planet")

    c = Canvas(6)
    rnd = random.Random(7)
    for k in range(7):
        a = 2 * math.pi * k / 7 + 0.4
        d = rnd.uniform(60, 130)
        x, y = CX + d * math.cos(a), CY + d * math.sin(a)
        petal = ("#ffe066", "#ffffff", "#ff6b6b", "#7fd3ff")[k % 4]
        for p in range(5):
            b = 2 * math.pi * p / 5
            c.circle(x + 10 * math.cos(b), y + 10 * math.sin(b), 8, petal, sw=4)
        c.circle(x, y, 6, "#ff9f43", sw=4)
    for x, y in ((-40, -110), (100, 20), (-120, 10)):
        c.ellipse(CX + x, CY + y, 18, 11, "#a0724f", sw=5)
    cat.save("Planets/DecorationFlowers", 400, 400, "Flowers and pebbles over a planet's disc", c, "as the planet")


def save_space(cat):
    defs = vgrad("space", 0, 1024, [(0, "#1c1848"), (0.5, "#2a1f5e"), (1, "#1c1848")])
    c = Canvas(6)
    c.rect(0, 0, 1024, 1024, "url(#space)", stroke=False)
    rnd = random.Random(11)
    for x, y, rx, ry, col in ((260, 300, 260, 150, "#5a3a9a"), (760, 720, 300, 170, "#2f4aa0"),
                              (820, 180, 160, 110, "#7a3a8a")):
        c.ellipse(x, y, rx, ry, col, stroke=False, opacity=0.35, rot=rnd.uniform(-30, 30))
    for _ in range(140):
        x, y, r = rnd.uniform(12, 1012), rnd.uniform(12, 1012), rnd.choice((1.5, 2, 2.5, 3.5))
        c.circle(x, y, r, rnd.choice(("#ffffff", "#fff3b0", "#cfe8ff")), stroke=False,
                 opacity=rnd.uniform(0.5, 1))
    for x, y in ((140, 820), (600, 120), (900, 460), (380, 560)):
        sparkle(c, x, y, 16, "#fff3b0")
    # Far planets: faint and without the ink outline, so that none looks like one to land on.
    c.circle(120, 120, 40, "#ff9cbc", stroke=False, opacity=0.45)
    c.ellipse(120, 120, 66, 14, "none", stroke="#ffd36b", sw=5, opacity=0.45, rot=-20)
    c.circle(880, 900, 26, "#7fd3ff", stroke=False, opacity=0.45)
    cat.save("Planets/Space", 1024, 1024, "Space background tile: stars, nebulae, far planets (seamless)", c,
             "16 × 16 units, tiled 2 × 2", defs)


def sparkle(c, x, y, r, fill, sw=None):
    pts = []
    for k in range(8):
        d = r if k % 2 == 0 else r * 0.3
        a = math.pi / 4 * k - math.pi / 2
        pts.append((x + d * math.cos(a), y + d * math.sin(a)))
    c.poly(pts, fill, stroke=sw is not None, sw=sw)


def save_small(cat):
    c = Canvas(6)
    sparkle(c, 32, 32, 30, "#ffffff", sw=4)
    cat.save("Planets/Twinkle", 64, 64, "Twinkling star particle (tinted by the effect)", c, "0.15–0.4 units")

    c = Canvas(7)
    c.circle(50, 52, 44, "#e0a000")
    c.circle(50, 48, 44, "#ffd23a")
    c.circle(50, 48, 32, "#ffe066", stroke="#e0a000", sw=5)
    c.star(50, 48, 22, 10, "#fff27a", stroke="#e0a000", sw=4)
    c.ellipse(34, 28, 10, 5, "#ffffff", stroke=False, opacity=0.7, rot=-35)
    cat.save("Planets/Coin", 100, 100, "Gold star coin", c, "0.5 units")

    c = Canvas(6)
    c.circle(100, 100, 84, "#ffffff", stroke=False, opacity=0.2)
    c.path("M28 92 Q28 20 100 20 Q172 20 172 92", stroke=INK, sw=14)
    for x in (28, 64, 100, 136, 172):
        top = 92 - math.sqrt(max(72 * 72 - (x - 100) ** 2, 0)) if x not in (28, 172) else 92
        c.line(x, max(top, 24), x, 178, stroke=INK, sw=14)
        c.line(x, max(top, 24), x, 178, stroke="#c0c8d8", sw=7)
    c.rect(18, 86, 164, 20, "#9aa4b8", rx=8)
    c.rect(14, 170, 172, 22, "#9aa4b8", rx=8)
    c.path("M28 92 Q28 20 100 20 Q172 20 172 92", stroke="#c0c8d8", sw=7)
    c.circle(100, 14, 12, "#ffd23a", sw=5)
    cat.save("Planets/Cage", 200, 200, "Cage over a caged enemy", c, "1.3 units")

    c = Canvas(8)
    c.circle(200, 200, 183, "none", stroke=INK, sw=34)
    c.circle(200, 200, 183, "none", stroke="#ffd23a", sw=20)
    for k in range(12):
        a = 2 * math.pi * k / 12
        c.circle(200 + 183 * math.sin(a), 200 - 183 * math.cos(a), 5, "#ff9f43", stroke=False)
    cat.save("Planets/TimerRing", 400, 400, "Countdown ring (filled clockwise from the top)", c, "4.4 units")


def piggy(c, step):
    p = ch.PIG
    # Legs: near and far pairs swap between the two steps.
    for x, dx in ((70, -10 * step), (130, 10 * step)):
        c.rect(x + dx - 12, 140, 24, 50, p["far"], rx=10, sw=7)
        c.rect(x + dx - 14, 180, 28, 16, p["hoof"], rx=7, sw=6)
    c.ellipse(108, 128, 64, 44, p["skin"], sw=8)
    c.ellipse(110, 138, 34, 18, p["belly"], stroke=False)
    c.path("M170 120 Q190 108 182 96 Q174 88 168 100", stroke=INK, sw=12)
    c.path("M170 120 Q190 108 182 96 Q174 88 168 100", stroke=p["skin"], sw=5)
    # Head, facing left, in a glass helmet.
    c.circle(76, 78, 50, p["skin"], sw=8)
    c.path("M88 36 L104 14 L112 46 Z", p["skin"], sw=7)
    c.ellipse(36, 88, 20, 16, p["snout"], sw=7)
    c.ellipse(30, 86, 4, 6, p["nostril"], stroke=False)
    c.ellipse(42, 86, 4, 6, p["nostril"], stroke=False)
    ch.eye(c, 62, 66, 7, 9, (-2, 0))
    c.ellipse(80, 96, 10, 6, p["deep"], stroke=False, opacity=0.8)
    c.path("M52 108 Q62 116 72 108", sw=5)
    c.circle(76, 74, 66, "#bfeaff", sw=7, opacity=0.35)
    c.circle(76, 74, 66, "none", sw=7)
    c.path("M36 44 Q52 24 78 20", stroke="#ffffff", sw=8, opacity=0.8)
    c.rect(40, 132, 76, 14, "#9aa4b8", rx=7, sw=6)


def save_piggy(cat):
    for step, name in ((1, "Piggy1"), (-1, "Piggy2")):
        c = Canvas(8)
        piggy(c, step)
        cat.save(f"Planets/{name}", 200, 200, f"Piggy in a space helmet walking, step {'1' if step > 0 else '2'}"
                 " (faces left)", c, "1 × 1 unit")


def save_all(cat):
    save_space(cat)
    save_planets(cat)
    save_decorations(cat)
    save_small(cat)
    save_piggy(cat)
