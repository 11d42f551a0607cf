"""Jump: the skies, the floating blocks, the piggy's hop frames, the pop-up enemies, the
princess's hearts and icon, and the two hop buttons."""

import math
import random

from svg import INK, Canvas, cloud_path, num, vgrad
import characters as ch
import faces

HEART = ("M100 178 C58 144 16 114 16 70 C16 38 42 18 68 18 C86 18 96 30 100 42 C104 30 114 18 132 18"
         " C158 18 184 38 184 70 C184 114 142 144 100 178 Z")


# Skies -----------------------------------------------------------------------------------

def crescent(cx, cy, r, bx, by, br):
    """The part of the circle (cx, cy, r) outside the bite circle (bx, by, br), as one path."""
    d = math.hypot(bx - cx, by - cy)
    a = (r * r - br * br + d * d) / (2 * d)
    h = math.sqrt(r * r - a * a)
    ux, uy = (bx - cx) / d, (by - cy) / d
    mx, my = cx + a * ux, cy + a * uy
    p1 = (mx - h * uy, my + h * ux)
    p2 = (mx + h * uy, my - h * ux)
    return (f"M{num(p1[0])} {num(p1[1])} A{num(r)} {num(r)} 0 1 1 {num(p2[0])} {num(p2[1])}"
            f" A{num(br)} {num(br)} 0 0 0 {num(p1[0])} {num(p1[1])} Z")


def save_skies(cat):
    defs = vgrad("day", 0, 1920, [(0, "#5fc4ff"), (0.6, "#bfeaff"), (1, "#eafaff")])
    c = Canvas(8)
    c.rect(0, 0, 1080, 1920, "url(#day)", stroke=False)
    # Soft and unoutlined, so that no cloud of the sky looks like a cloud block to stand on.
    for x, y, w, h in ((40, 620, 300, 120), (640, 860, 340, 130), (200, 1180, 260, 100), (700, 1480, 280, 110),
                       (60, 1820, 320, 120)):
        c.path(cloud_path(x, y, w, h), "#ffffff", stroke=False, opacity=0.55)
    cat.save("Jump/SkyLow", 1080, 1920, "Day sky at the foot of the climb: soft clouds", c,
             "covers the view", defs)

    defs = vgrad("dusk", 0, 1920, [(0, "#2c2a6e"), (0.45, "#7a4fb0"), (0.8, "#ff8fb0"), (1, "#ffc78f")])
    c = Canvas(8)
    c.rect(0, 0, 1080, 1920, "url(#dusk)", stroke=False)
    rnd = random.Random(7)
    for _ in range(70):
        x, y = rnd.uniform(20, 1060), rnd.uniform(20, 1100)
        if rnd.random() < 0.25:
            c.star(x, y, 16, 7, "#fff6b0", stroke=False)
        else:
            c.circle(x, y, rnd.uniform(3, 6), "#ffffff", stroke=False, opacity=0.85)
    for x, y, w, h in ((560, 900, 320, 120), (80, 1300, 300, 110), (640, 1640, 360, 130)):
        c.path(cloud_path(x, y, w, h), "#ffc2d6", stroke=False, opacity=0.6)
    cat.save("Jump/SkyHigh", 1080, 1920, "Evening sky near the top: stars, pink clouds", c,
             "covers the view; fades in as the pig climbs", defs)

    # The sun and the moon are pictures of their own, so that the sun sets and the moon rises
    # over the skies instead of the two fading through each other.
    c = Canvas(8)
    c.circle(150, 150, 140, "#fff27a", stroke=False, opacity=0.35)
    c.circle(150, 150, 98, "#ffe066", sw=8)
    cat.save("Jump/Sun", 300, 300, "Sun of the day sky, with its glow", c,
             "1.6 × 1.6 world units; sets as the pig climbs")
    c = Canvas(8)
    c.path(crescent(150, 150, 128, 208, 115, 112), "#fff3c4", sw=8)
    cat.save("Jump/Moon", 300, 300, "Crescent moon of the evening sky", c,
             "1.3 × 1.3 world units; rises as the pig nears the princess")


# Blocks ----------------------------------------------------------------------------------
# 300 × 200; the top face, where the pig stands, is the line y = 20.

def block_body(c, top, side, dark):
    c.path("M20 40 L280 40 Q290 100 240 140 Q190 196 150 194 Q110 196 60 140 Q10 100 20 40 Z", side)
    c.path("M60 120 Q150 170 240 120 Q196 170 150 176 Q104 170 60 120 Z", dark, stroke=False, opacity=0.5)
    c.rect(12, 20, 276, 44, top, rx=22)


def save_blocks(cat):
    c = Canvas(9)
    block_body(c, "#6fd65a", "#b57b4c", "#8b5e3c")
    for x in (40, 90, 150, 210, 258):
        c.path(f"M{x} 60 Q{x + 8} 78 {x + 16} 60", "#6fd65a", sw=6)
    for x, y in ((90, 100), (190, 120), (140, 150)):
        c.circle(x, y, 10, "#8b5e3c", stroke=False)
    c.rect(40, 26, 120, 10, "#ffffff", rx=5, stroke=False, opacity=0.45)
    cat.save("Jump/BlockGrass", 300, 200, "Floating block: grass on earth", c, "1.5 × 1 world units")

    c = Canvas(9)
    c.puff([(60, 70, 48), (110, 54, 44), (170, 58, 50), (230, 68, 46), (150, 110, 70), (90, 110, 50),
            (215, 110, 50)], "#ffffff")
    c.rect(12, 20, 276, 40, "#ffffff", rx=20)
    c.path("M60 140 Q150 190 240 140", stroke="#d8e4ee", sw=10)
    c.rect(40, 26, 110, 10, "#ffffff", rx=5, stroke=False)
    c.ellipse(96, 100, 20, 10, "#e6eef5", stroke=False)
    cat.save("Jump/BlockCloud", 300, 200, "Floating block: a white cloud (takes the set's tint)", c,
             "1.5 × 1 world units")

    c = Canvas(9)
    block_body(c, "#ff8fc8", "#e8b070", "#c98a4a")
    for x in (44, 104, 164, 224):
        c.path(f"M{x} 60 Q{x + 14} 92 {x + 28} 60", "#ff8fc8", sw=6)
    for k, (x, y) in enumerate(((70, 34), (120, 44), (180, 32), (230, 46), (150, 120), (100, 100), (205, 105))):
        c.rect(x, y, 18, 7, ("#ffffff", "#7fd3ff", "#ffe066", "#5ccf4a")[k % 4], rx=3, stroke=False, rot=k * 40)
    cat.save("Jump/BlockCandy", 300, 200, "Floating block: pink icing on a biscuit with sprinkles", c,
             "1.5 × 1 world units")

    c = Canvas(9)
    block_body(c, "#b8c0cc", "#8d96a6", "#6b7385")
    c.path("M80 64 L100 110 L90 150 M200 64 L186 104 L210 140", stroke="#6b7385", sw=6)
    c.path("M30 40 Q70 56 110 40 Q150 56 190 40", stroke="#6fd65a", sw=10)
    c.rect(40, 26, 120, 10, "#ffffff", rx=5, stroke=False, opacity=0.4)
    cat.save("Jump/BlockStone", 300, 200, "Floating block: grey stone with moss", c, "1.5 × 1 world units")


# Piggy hop frames --------------------------------------------------------------------------
# The duel pig's parts, posed: 540 × 480, facing right, feet on the bottom edge.

LEGS = ("LegBackFar", "LegFrontFar", "LegBackNear", "LegFrontNear")


def pig_pose(legs, tilt=0.0, squash=1.0, ears=0.0):
    rig = ch.build_pig()
    items = [f'<g transform="translate(270 470) rotate({num(tilt)}) scale({num(2 - squash)} {num(squash)})'
             ' translate(-270 -470)">']
    for p in rig.parts:
        angle = legs[LEGS.index(p.name)] if p.name in LEGS else (ears if p.name.startswith("Ear") else 0)
        t = f' transform="rotate({num(angle)} {num(p.pivot[0])} {num(p.pivot[1])})"' if angle else ""
        items.append(f"<g{t}>\n{p.canvas.body()}\n</g>")
    items.append("</g>")
    return "\n".join(items)


def save_pig(cat):
    frames = (("PigStand", "standing", (0, 0, 0, 0), 0, 1.0, 0),
              ("PigHop1", "hop 1: crouching to spring", (-12, 14, -12, 14), 0, 0.9, 8),
              ("PigHop2", "hop 2: springing up, legs swept back", (34, 26, 34, 26), -10, 1.06, -14),
              ("PigHop3", "hop 3: at the top, legs spread", (30, -30, 30, -30), -4, 1.0, -8),
              ("PigHop4", "hop 4: coming down, legs reaching for the block", (-22, -26, -22, -26), 8, 1.02, 10))
    for name, shows, legs, tilt, squash, ears in frames:
        cat.save(f"Jump/{name}", 540, 480, f"Piggy, facing right: {shows}", pig_pose(legs, tilt, squash, ears),
                 "1.6 × 1.42 world units, feet on the block")


# Enemies -----------------------------------------------------------------------------------
# 300 × 300: a head peeking over the bottom of the screen with two hands up.

ENEMY_LOOK = {"Wolf": (faces.wolf_face, ch.WOLF["fur"], ch.WOLF["light"]),
              "Bat": (faces.bat_face, "#8e6bd1", "#c4a8f0"),
              "Troll": (faces.troll_face, ch.TROLL["skin"], ch.TROLL["belly"]),
              "Dragon": (faces.dragon_face, ch.DRAGON["skin"], ch.DRAGON["belly"])}


def save_enemies(cat):
    for name, (draw, fur, light) in ENEMY_LOOK.items():
        c = Canvas(9)
        c.path("M40 300 Q40 190 150 186 Q260 190 260 300 Z", fur)
        c.ellipse(150, 268, 60, 34, light, stroke=False)
        for side in (-1, 1):
            x = 150 + side * 118
            c.path(f"M{150 + side * 80} 250 Q{x} 220 {x} 170", stroke=INK, sw=34)
            c.path(f"M{150 + side * 80} 250 Q{x} 220 {x} 170", stroke=fur, sw=18)
            c.circle(x, 150, 28, fur)
            for k in (-1, 0, 1):
                c.line(x + k * 12, 126, x + k * 14, 114, sw=7)
        c.group("translate(40 0) scale(1.1)")
        draw(c)
        c.end()
        cat.save(f"Jump/Enemy{name}", 300, 300, f"Enemy popping up: a {name.lower()} waving its hands", c,
                 "1.8 × 1.8 world units, hung below the spawn point but for its head")


# Princess, hearts, buttons ---------------------------------------------------------------

def save_princess_pieces(cat):
    c = Canvas(10)
    for x, y, s, col in ((20, 60, 0.55, "#ff5c8a"), (100, 10, 0.7, "#ff4d6d"), (190, 70, 0.45, "#ff8fb8")):
        c.group(f"translate({num(x)} {num(y)}) scale({num(s)})")
        c.path(HEART, col)
        c.ellipse(62, 64, 20, 12, "#ffffff", stroke=False, opacity=0.6, rot=-35)
        c.end()
    cat.save("Jump/LoveHearts", 280, 200, "Three hearts over the princess when the piggy arrives", c,
             "1.4 × 1 world units")

    c = Canvas(9)
    c.group("translate(0 24)")
    faces.pig_face(c, "happy")
    c.end()
    c.path("M52 50 L48 6 L78 30 L100 0 L122 30 L152 6 L148 50 Z", "#ffd23a")
    c.rect(50, 44, 100, 16, "#ffc21a", rx=8)
    for x, col in ((76, "#ff6b6b"), (100, "#7fd3ff"), (124, "#7ad356")):
        c.circle(x, 52, 6, col, sw=3)
    cat.save("Jump/PrincessIcon", 200, 230, "Princess's crowned face at the end of the progress bar", c,
             "110 px")


def hop_button(cat, name, main, dark, x1, rise, shows):
    """A round button: the piggy on a block, an arc to the block it reaches."""
    c = Canvas(10)
    c.circle(165, 175, 150, dark)
    c.circle(165, 160, 150, main)
    c.ellipse(110, 70, 60, 20, "#ffffff", stroke=False, opacity=0.35, rot=-20)
    x0, y0 = 82, 236
    y1 = y0 - rise
    for x, y in ((x0, y0), (x1, y1)):
        c.rect(x - 36, y, 72, 30, "#ffffff", rx=12, sw=7)
    top = min(y0, y1) - 120 - (x1 - x0) * 0.25
    arc = f"M{x0 + 14} {y0 - 58} Q{(x0 + x1) / 2} {num(top)} {x1 - 4} {y1 - 22}"
    c.path(arc, stroke=INK, sw=24)
    c.path(arc, stroke="#ffffff", sw=12)
    c.poly([(x1 - 30, y1 - 40), (x1 + 10, y1 - 14), (x1 - 30, y1 - 6)], "#ffffff", sw=7)
    c.group(f"translate({x0 - 30} {y0 - 62}) scale(0.3)")
    faces.pig_face(c)
    c.end()
    cat.save(f"Jump/{name}", 330, 330, shows, c, "330 px")


def save_buttons(cat):
    hop_button(cat, "ButtonShortHop", "#5ccf4a", "#3a9a2b", 196, 40,
               "Short hop button: a small arc to the next block")
    hop_button(cat, "ButtonLongHop", "#ff9f43", "#d9740a", 256, 80,
               "Long hop button: a high arc over the gap to a block two steps on")


def save_all(cat):
    save_skies(cat)
    save_blocks(cat)
    save_pig(cat)
    save_enemies(cat)
    save_princess_pieces(cat)
    save_buttons(cat)
