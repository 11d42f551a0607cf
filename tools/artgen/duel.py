"""The end-of-level duel: backgrounds, hands, stones, smash, eggs, princess, banners, sign buttons."""

import math
import random

from svg import INK, Canvas, blob, cloud_path, num, vgrad
import characters as ch

HANDS = {  # owner: skin, wristband, band detail, claws
    "Pig": (ch.PIG["skin"], "#ffd23a", "#ff9f1c", None),
    "Wolf": (ch.WOLF["fur"], "#6b4a34", "#a0724f", "#fff6e0"),
    "Troll": (ch.TROLL["skin"], "#8b5e3c", "#9ad86a", None),
    "Dragon": (ch.DRAGON["skin"], "#ffc43a", "#fff1a0", "#fff1c9"),
}
HW, HH = 420, 300  # hand picture size


def finger(c, x, y, length, h, skin, rot=0, claw=None):
    c.rect(x, y, length, h, skin, rx=h / 2, rot=rot)
    if claw:
        a = math.radians(rot)
        cx, cy = x + length / 2, y + h / 2
        tx, ty = cx + math.cos(a) * (length / 2 + 2), cy + math.sin(a) * (length / 2 + 2)
        nx, ny = -math.sin(a), math.cos(a)
        c.poly([(tx - math.cos(a) * 12 + nx * 10, ty - math.sin(a) * 12 + ny * 10),
                (tx + math.cos(a) * 14, ty + math.sin(a) * 14),
                (tx - math.cos(a) * 12 - nx * 10, ty - math.sin(a) * 12 - ny * 10)], claw, sw=5)


def hand(c, sign, owner, arm=True):
    skin, band, band2, claw = HANDS[owner]
    if arm:
        c.rect(-10, 112, 160, 96, skin, stroke=False)
        c.line(0, 112, 150, 112, sw=10)
        c.line(0, 208, 150, 208, sw=10)
    c.rect(104, 100, 50, 120, band, rx=16)
    c.rect(118, 100, 10, 120, band2, stroke=False)
    if sign == "Rock":
        c.rect(150, 70, 150, 170, skin, rx=62)
        for k in range(4):
            c.rect(236, 74 + k * 40, 84, 44, skin, rx=22)
            c.ellipse(300, 88 + k * 40, 10, 6, "#ffffff", stroke=False, opacity=0.4)
        c.rect(172, 96, 122, 40, skin, rx=20)
    elif sign == "Paper":
        c.rect(150, 80, 130, 150, skin, rx=54)
        for k, (length, rot) in enumerate(((150, -7), (162, -2), (152, 3), (126, 8))):
            finger(c, 236, 84 + k * 38, length, 40, skin, rot, claw)
        c.rect(188, 40, 106, 42, skin, rx=21, rot=-48)
        if claw:
            c.poly([(254, 8), (266, -2), (270, 18)], claw, sw=5)
    else:
        c.rect(150, 80, 140, 160, skin, rx=60)
        for k in range(2):
            c.rect(232, 160 + k * 40, 78, 42, skin, rx=21)
        finger(c, 244, 70, 160, 40, skin, -16, claw)
        finger(c, 244, 122, 160, 40, skin, 10, claw)
        c.rect(186, 152, 112, 40, skin, rx=20)


def save_hands(cat):
    for owner in HANDS:
        side = "the pig's side, pointing right" if owner == "Pig" else "the enemy's side, pointing left"
        for sign in ("Rock", "Paper", "Scissors"):
            c = Canvas(10)
            if owner != "Pig":
                c.group(f"translate({HW} 0) scale(-1 1)")
            hand(c, sign, owner)
            if owner != "Pig":
                c.end()
            cat.save(f"Duel/Hand{owner}{sign}", HW, HH, f"{owner} hand showing {sign.lower()}, {side}",
                     c, "520 × 371 px")


# Stones, smash, eggs -----------------------------------------------------------------------

ROCKS = {
    "Classic": ("#b8b2a6", "#8f887c", "#e0dbd2", "grass"),
    "Enemies": ("#7d7396", "#5f5679", "#a79dc2", "moss"),
    "Traps": ("#5e4340", "#3a2624", "#8a6660", "lava"),
}


def save_rocks(cat):
    for theme, (base, dark, light, top) in ROCKS.items():
        c = Canvas(10)
        c.path("M40 210 Q30 130 80 84 Q140 34 210 52 Q272 70 276 150 Q282 236 220 262 Q140 290 80 268 Q44"
               " 252 40 210 Z", base)
        c.path("M76 240 Q100 268 160 268 Q230 262 256 220 Q246 252 210 266 Q140 286 84 266 Z", dark,
               stroke=False)
        c.ellipse(118, 104, 44, 20, light, stroke=False, rot=-30)
        c.circle(200, 200, 16, dark, stroke=False)
        c.circle(96, 178, 10, dark, stroke=False)
        if top == "lava":
            c.path("M150 60 L168 120 L140 150 L176 196", stroke="#ff6a2a", sw=12)
            c.path("M150 60 L168 120 L140 150 L176 196", stroke="#ffc43a", sw=5)
            c.path("M244 120 L220 150 L236 178", stroke="#ff6a2a", sw=10)
        else:
            c.path("M160 70 L150 116 L176 140", sw=7)
            c.path("M236 180 L212 200", sw=6)
        if top == "grass":
            for x, h in ((110, 40), (130, 54), (150, 38)):
                c.path(f"M{x - 12} {78 + (x - 130) * 0.2} Q{x} {78 - h} {x + 12} {78 + (x - 130) * 0.2}",
                       "#5cb83d", sw=6)
        elif top == "moss":
            c.path("M78 96 Q120 40 200 52 Q250 64 262 110 Q230 92 200 96 Q150 80 78 96 Z", "#4f8a6e", sw=7)
            c.circle(226, 70, 14, "#ff6b6b", sw=5)
            c.circle(222, 66, 4, "#ffffff", stroke=False)
        cat.save(f"Duel/Rock{theme}", 300, 300, f"Falling stone for {theme}", c, "300 × 300 px")


def save_smash(cat):
    c = Canvas(8)
    c.star(200, 160, 150, 80, "#ffe066", points=10, rot=-72)
    c.star(200, 160, 96, 52, "#ffffff", points=10, rot=-72, stroke=False)
    for x, y, r in ((60, 40, 16), (350, 50, 14), (40, 250, 12), (360, 260, 16)):
        c.star(x, y, r * 1.6, r * 0.7, "#ffc21a", sw=5)
    cat.save("Duel/Smash", 400, 320, "Smash burst where the stone lands", c, "400 × 320 px")
    c = Canvas(8)
    c.puff([(90, 130, 58), (310, 130, 58), (200, 104, 80), (150, 140, 50), (250, 140, 50)], "#f1e6d6")
    c.circle(180, 92, 36, "#ffffff", stroke=False, opacity=0.6)
    cat.save("Duel/SmashDust", 400, 200, "Dust cloud thrown up by the stone", c, "400 × 200 px")


EGGS = (("#ffb6c9", "#ffffff", "dots"), ("#7fd3ff", "#ffe066", "zigzag"), ("#ffe066", "#7ad356", "stripes"))


def save_eggs(cat):
    egg = "M100 22 C150 22 182 110 182 160 C182 212 146 240 100 240 C54 240 18 212 18 160 C18 110 50 22 100 22 Z"
    for k, (base, deco, kind) in enumerate(EGGS, 1):
        c = Canvas(9)
        c.ellipse(100, 244, 70, 10, "#000000", stroke=False, opacity=0.15)
        c.path(egg, base)
        if kind == "dots":
            for x, y, r in ((70, 110, 14), (124, 90, 12), (112, 160, 16), (60, 180, 11), (150, 176, 10)):
                c.circle(x, y, r, deco, stroke=False)
        elif kind == "zigzag":
            pts = [(26 + i * 18.5, 140 + (0 if i % 2 == 0 else -26)) for i in range(9)]
            c.poly(pts, deco, sw=7, closed=False)
            c.path("M40 196 Q100 214 160 196", stroke=deco, sw=10)
        else:
            for y, w in ((90, 58), (140, 80), (190, 78)):
                c.path(f"M{100 - w} {y} Q100 {y + 16} {100 + w} {y}", stroke=deco, sw=14)
        c.ellipse(70, 70, 18, 30, "#ffffff", stroke=False, opacity=0.45, rot=20)
        c.path(egg, "none")
        cat.save(f"Duel/Egg{k}", 200, 260, f"Painted egg {k} ({kind}) freed from the enemy", c, "110 × 143 px")
    c = Canvas(9)
    c.path("M20 70 Q200 130 380 70 Q376 170 200 180 Q24 170 20 70 Z", "#a0724f")
    for k in range(6):
        c.path(f"M{30 + k * 12} {90 + k * 12} Q200 {130 + k * 10} {370 - k * 12} {90 + k * 12}",
               stroke="#6b4a34", sw=5)
    c.path("M20 70 Q200 10 380 70", stroke="#6b4a34", sw=9)
    cat.save("Duel/EggNest", 400, 200, "Twig nest the eggs sit in", c, "400 × 200 px")


# Princess ------------------------------------------------------------------------------

def save_princess(cat):
    p = {"skin": "#ffc2d6", "far": "#f7a8c2", "deep": "#ff94b4", "snout": "#ffa6c6"}
    c = Canvas(10)
    c.ellipse(270, 472, 170, 12, "#000000", stroke=False, opacity=0.15)
    ch.leg(c, 348, 330, 466, 54, p["far"], "#b06a86")
    ch.leg(c, 176, 330, 466, 54, p["far"], "#b06a86")
    c.path("M432 286 C462 276 474 252 460 236 C446 222 424 236 438 250", stroke=INK, sw=26)
    c.path("M432 286 C462 276 474 252 460 236 C446 222 424 236 438 250", stroke=p["skin"], sw=12)
    c.path("M452 236 L484 214 L486 254 Z M452 236 L420 208 L416 250 Z", "#c77dff", sw=7)
    c.circle(452, 234, 10, "#ffe066", sw=6)
    c.ellipse(290, 300, 152, 102, p["skin"])
    c.path("M170 250 Q290 210 420 250 L430 300 Q290 262 160 300 Z", "#c77dff", sw=8)
    c.ellipse(320, 236, 60, 14, "#ffffff", stroke=False, opacity=0.35, rot=6)
    ch.leg(c, 384, 334, 470, 56, p["skin"], "#b06a86")
    ch.leg(c, 212, 334, 470, 56, p["skin"], "#b06a86")
    c.group("translate(540 0) scale(-1 1)")
    ch.pig_ear(c, "M298 152 C282 122 278 94 290 60 C320 70 346 90 358 120 Z",
               "M306 132 C298 112 296 96 301 78 C318 86 333 98 340 116 Z")
    ch.pig_ear(c, "M402 108 C420 80 446 62 478 58 C482 92 472 120 452 142 Z",
               "M420 104 C434 88 450 78 466 75 C466 96 460 112 450 124 Z")
    c.end()
    c.circle(160, 200, 105, p["skin"])
    c.ellipse(190, 140, 40, 16, "#ffffff", stroke=False, opacity=0.35, rot=25)
    c.ellipse(205, 236, 24, 14, p["deep"], stroke=False, opacity=0.8)
    for x, y, r in ((188, 182, 13), (120, 174, 12)):
        ch.eye(c, x, y, r, r * 1.3, (-4, 0))
        c.path(f"M{x - r - 4} {y - r * 1.3 + 2} L{x - r - 14} {y - r * 1.3 - 8} M{x - r + 4} {y - r * 1.3 - 2}"
               f" L{x - r} {y - r * 1.3 - 14}", sw=5)
    c.ellipse(72, 226, 44, 37, p["snout"])
    c.ellipse(58, 222, 7, 11, "#a8405f", stroke=False)
    c.ellipse(84, 222, 7, 11, "#a8405f", stroke=False)
    c.path("M78 270 Q108 294 140 272", sw=8)
    for k in range(7):
        a = math.radians(30 + k * 20)
        c.circle(160 + 96 * math.cos(a) * 0.9, 200 + 96 * math.sin(a) * 0.95, 9, "#ffffff", sw=4)
    c.path("M96 100 L92 34 L130 68 L160 20 L190 68 L228 34 L224 100 Z", "#ffd23a")
    c.rect(94, 92, 132, 22, "#ffc21a", rx=10)
    for x, col in ((126, "#ff6b6b"), (160, "#7fd3ff"), (194, "#7ad356")):
        c.circle(x, 103, 8, col, sw=4)
    for x, y in ((92, 34), (160, 20), (228, 34)):
        c.circle(x, y, 9, "#fff27a", sw=5)
    cat.save("Duel/Princess", 540, 480, "Pig princess with a crown, facing left", c, "340 × 302 px")

    c = Canvas(8)
    c.path("M100 172 C60 140 18 112 18 70 C18 40 42 22 66 22 C84 22 96 34 100 48 C104 34 116 22 134 22"
           " C158 22 182 40 182 70 C182 112 140 140 100 172 Z", "#ff5c8a")
    c.ellipse(62, 64, 20, 12, "#ffffff", stroke=False, opacity=0.6, rot=-35)
    cat.save("Duel/ParticleHeart", 200, 200, "Heart for the pig-and-princess particles", c, "30–80 px")


# Banners and buttons ---------------------------------------------------------------------

BANNERS = {  # ribbon, tail, light, ornament
    "Win": ("#ffc21a", "#e09a00", "star"),
    "Lose": ("#7fa8d8", "#5a7fb0", "drop"),
    "Draw": ("#ff9f43", "#d9740a", "equal"),
    "TryAgain": ("#5ccf4a", "#3a9a2b", "arrow"),
}


def ornament(c, kind, x, y):
    if kind == "star":
        c.star(x, y, 34, 15, "#fff27a", sw=6)
    elif kind == "drop":
        c.path(f"M{x} {y - 30} Q{x + 24} {y} {x + 20} {y + 12} Q{x} {y + 36} {x - 20} {y + 12} Q{x - 24} {y}"
               f" {x} {y - 30} Z", "#dff3ff", sw=6)
    elif kind == "equal":
        c.rect(x - 24, y - 18, 48, 12, "#ffffff", rx=6, sw=5)
        c.rect(x - 24, y + 6, 48, 12, "#ffffff", rx=6, sw=5)
    else:
        c.path(f"M{x + 20} {y + 10} A22 22 0 1 1 {x + 10} {y - 18}", stroke=INK, sw=16)
        c.path(f"M{x + 20} {y + 10} A22 22 0 1 1 {x + 10} {y - 18}", stroke="#ffffff", sw=8)
        c.poly([(x + 2, y - 34), (x + 26, y - 22), (x + 4, y - 4)], "#ffffff", sw=5)


def save_banners(cat):
    for name, (main, tail, orn) in BANNERS.items():
        c = Canvas(10)
        c.path("M30 110 L180 110 L180 240 L30 240 L84 175 Z", tail)
        c.path("M970 110 L820 110 L820 240 L970 240 L916 175 Z", tail)
        c.path("M160 218 L220 258 L220 218 Z", INK, stroke=False)
        c.path("M840 218 L780 258 L780 218 Z", INK, stroke=False)
        c.path("M160 50 Q500 8 840 50 L840 222 Q500 180 160 222 Z", main)
        c.path("M190 74 Q500 34 810 74", stroke="#ffffff", sw=10, opacity=0.4)
        ornament(c, orn, 100, 175)
        ornament(c, orn, 900, 175)
        if name == "Win":
            for x, y in ((250, 22), (750, 22), (500, 0 + 8)):
                c.star(x, y + 6, 18, 8, "#fff27a", sw=5)
        cat.save(f"Duel/Banner{name}", 1000, 270, f"Result banner ribbon: {name}", c, "900 × 243 px")


SIGN_BUTTONS = {"Rock": ("#e84a4a", "#ff6b6b"), "Paper": ("#2a84d4", "#4fb0ff"),
                "Scissors": ("#3a9a2b", "#5ccf4a")}


def save_sign_buttons(cat):
    for sign, (dark, main) in SIGN_BUTTONS.items():
        c = Canvas(8)
        c.circle(130, 140, 116, dark, sw=9)
        c.circle(130, 128, 114, main, sw=9)
        c.ellipse(92, 70, 46, 22, "#ffffff", stroke=False, opacity=0.35, rot=-25)
        c.group("translate(130 130) rotate(-90) scale(0.56) translate(-240 -150)")
        hand(c, sign, "Pig", arm=False)
        c.end()
        cat.save(f"Duel/Button{sign}", 260, 260, f"Sign button face: {sign.lower()}", c, "220–260 px round")
    c = Canvas(10)
    c.path(blob(250, 200, 200, 160, 9, 0.08), "#ffffff")
    c.path("M150 350 L120 410 L210 360 Z", "#ffffff")
    c.path(blob(250, 200, 170, 130, 9, 0.06), "none", stroke="#e8eef7", sw=8)
    cat.save("Duel/SignBubble", 500, 420, "Bubble behind a revealed sign (its tail at the bottom left;"
             " mirror for the enemy)", c, "440 × 370 px")


# Backgrounds -----------------------------------------------------------------------------

BW, BH = 2160, 1920
GROUND = 1500  # where the characters' feet are


def hills(c, y, amp, n, fill, seed, stroke=True):
    rnd = random.Random(seed)
    d = f"M0 {BH} L0 {y}"
    step = BW / n
    for k in range(n):
        x0 = k * step
        peak = y - amp * (0.6 + 0.4 * rnd.random())
        d += f" Q{num(x0 + step / 2)} {num(peak)} {num(x0 + step)} {num(y + rnd.uniform(-10, 10))}"
    d += f" L{BW} {BH} Z"
    c.path(d, fill, stroke=stroke, sw=8)


def round_tree(c, x, y, s, crown, trunk="#8b5e3c"):
    c.rect(x - 18 * s, y - 120 * s, 36 * s, 130 * s, trunk, rx=10 * s, sw=7)
    c.puff([(x + dx * s, y + dy * s, r * s) for dx, dy, r in
            ((-50, -150, 62), (50, -150, 62), (0, -200, 70), (-10, -130, 60))], crown, sw=8)
    c.ellipse(x - 30 * s, y - 205 * s, 30 * s, 14 * s, "#ffffff", stroke=False, opacity=0.3, rot=-20)


def pine(c, x, y, s, fill, stroke=True):
    for k in range(3):
        w, top = (120 - k * 25) * s, y - (90 + k * 80) * s
        c.poly([(x - w, top + 130 * s), (x, top - 20 * s), (x + w, top + 130 * s)], fill, stroke=stroke, sw=7)
    c.rect(x - 14 * s, y - 20 * s, 28 * s, 40 * s, "#5e4340" if stroke else fill, stroke=stroke, sw=7)


def castle(c, x, y, wall, roof, window, flag):
    """A small castle whose gate stands on the ground at (x, y)."""
    for tx in (x - 200, x + 200):
        c.rect(tx - 60, y - 420, 120, 420, wall, sw=8)
        c.poly([(tx - 78, y - 420), (tx, y - 560), (tx + 78, y - 420)], roof, sw=8)
        c.line(tx, y - 560, tx, y - 630, sw=7)
        c.poly([(tx, y - 630), (tx + 60, y - 610), (tx, y - 590)], flag, sw=6)
        c.rect(tx - 20, y - 340, 40, 60, window, rx=20, sw=6)
    c.rect(x - 150, y - 320, 300, 320, wall, sw=8)
    for k in range(5):
        c.rect(x - 150 + k * 66, y - 350, 36, 34, wall, sw=7)
    c.rect(x - 50, y - 520, 100, 200, wall, sw=8)
    c.poly([(x - 66, y - 520), (x, y - 640), (x + 66, y - 520)], roof, sw=8)
    c.rect(x - 18, y - 470, 36, 54, window, rx=18, sw=6)
    c.path(f"M{x - 60} {y} L{x - 60} {y - 110} A60 60 0 0 1 {x + 60} {y - 110} L{x + 60} {y} Z", "#8b5e3c", sw=8)
    c.line(x, y - 168, x, y, sw=6)


def sun(c, x, y, r):
    for k in range(12):
        a = math.radians(k * 30)
        c.line(x + math.cos(a) * (r + 20), y + math.sin(a) * (r + 20), x + math.cos(a) * (r + 55),
               y + math.sin(a) * (r + 55), stroke="#ffd23a", sw=16)
    c.circle(x, y, r, "#ffe066")
    c.circle(x - r * 0.35, y - r * 0.35, r * 0.25, "#ffffff", stroke=False, opacity=0.5)


def path_band(c, fill, edge):
    c.path(f"M0 {GROUND - 60} Q540 {GROUND - 90} 1080 {GROUND - 60} Q1620 {GROUND - 30} {BW} {GROUND - 60}"
           f" L{BW} {GROUND + 70} Q1620 {GROUND + 100} 1080 {GROUND + 70} Q540 {GROUND + 40} 0 {GROUND + 70} Z",
           fill, sw=8)
    rnd = random.Random(7)
    for k in range(26):
        x = 40 + k * 82 + rnd.uniform(-20, 20)
        c.ellipse(x, GROUND + rnd.uniform(-30, 40), rnd.uniform(10, 22), rnd.uniform(5, 9), edge, stroke=False)


def flower(c, x, y, petal):
    c.line(x, y, x, y - 40, stroke="#3a9a2b", sw=6)
    for k in range(5):
        a = math.radians(k * 72 - 90)
        c.circle(x + math.cos(a) * 13, y - 48 + math.sin(a) * 13, 10, petal, sw=4)
    c.circle(x, y - 48, 8, "#ffd23a", sw=4)


def background_classic():
    defs = vgrad("sky", 0, 1300, [(0, "#8fdcff"), (1, "#dcf7ff")]) + "\n" + \
        vgrad("ground", 1100, BH, [(0, "#7ad356"), (1, "#5cb83d")])
    c = Canvas(8)
    c.rect(0, 0, BW, BH, "url(#sky)", stroke=False)
    sun(c, 1940, 260, 110)
    for x, y, w, h in ((120, 330, 360, 150), (760, 230, 300, 120), (1300, 420, 380, 160), (1700, 560, 260, 100)):
        c.path(cloud_path(x, y, w, h), "#ffffff", sw=7)
    hills(c, 1050, 160, 5, "#b5eb8f", 1)
    hills(c, 1200, 120, 7, "#8fdc6a", 2)
    castle(c, 1840, 1300, "#ffd7e4", "#c77dff", "#fff27a", "#ff6b6b")
    c.path(f"M0 {BH} L0 1330 Q540 1290 1080 1330 Q1620 1370 {BW} 1320 L{BW} {BH} Z", "url(#ground)", sw=8)
    path_band(c, "#f1dc8c", "#e0c273")
    for x, s in ((160, 1.3), (760, 1.0), (1240, 1.15)):
        round_tree(c, x, 1380, s, "#5ccf4a")
    rnd = random.Random(3)
    for k in range(18):
        x = 60 + k * 120 + rnd.uniform(-30, 30)
        flower(c, x, 1700 + rnd.uniform(0, 160), ("#ff6b6b", "#ffffff", "#c77dff", "#ff9f43")[k % 4])
    for x in range(40, BW, 140):
        c.path(f"M{x - 30} {BH - 10} Q{x} {BH - 70} {x + 30} {BH - 10}", "#4caa32", sw=7)
    return c, defs


def background_enemies():
    defs = vgrad("sky", 0, 1300, [(0, "#2e2660"), (0.6, "#5b4c8c"), (1, "#f0956f")]) + "\n" + \
        vgrad("ground", 1250, BH, [(0, "#4f8a6e"), (1, "#3a6a58")])
    c = Canvas(8)
    c.rect(0, 0, BW, BH, "url(#sky)", stroke=False)
    rnd = random.Random(11)
    for k in range(40):
        c.star(rnd.uniform(20, BW - 20), rnd.uniform(20, 800), 12, 5, "#fff6c8", stroke=False,
               opacity=rnd.uniform(0.5, 1))
    c.circle(1880, 260, 110, "#fff6c8")
    c.circle(1840, 230, 22, "#f1dc8c", stroke=False)
    c.circle(1910, 300, 14, "#f1dc8c", stroke=False)
    hills(c, 1120, 120, 6, "#4a3f7a", 4)
    for k in range(16):
        pine(c, 40 + k * 140, 1240, 1.3 + 0.3 * ((k * 7) % 3), "#3b3270", stroke=False)
    # the princess's cottage
    hx, hy = 1840, 1340
    c.rect(hx - 150, hy - 240, 300, 240, "#c9a27a", sw=8)
    c.poly([(hx - 190, hy - 230), (hx, hy - 420), (hx + 190, hy - 230)], "#c77dff", sw=8)
    c.rect(hx - 45, hy - 140, 90, 140, "#6b4a34", rx=40, sw=7)
    c.rect(hx + 70, hy - 180, 56, 56, "#fff27a", rx=10, sw=7)
    c.rect(hx - 126, hy - 180, 56, 56, "#fff27a", rx=10, sw=7)
    c.path(f"M0 {BH} L0 1340 Q540 1310 1080 1340 Q1620 1370 {BW} 1330 L{BW} {BH} Z", "url(#ground)", sw=8)
    path_band(c, "#8b6a4a", "#6b4a34")
    for x, s in ((120, 1.6), (520, 1.2), (1000, 1.4), (1400, 1.2)):
        pine(c, x, 1390, s, "#3f7466")
    for k in range(14):
        x = 80 + k * 150 + rnd.uniform(-30, 30)
        y = 1700 + rnd.uniform(0, 150)
        c.rect(x - 8, y - 34, 16, 34, "#fff3e0", rx=6, sw=5)
        c.path(f"M{x - 28} {y - 30} Q{x} {y - 76} {x + 28} {y - 30} Z", ("#ff6b6b", "#c77dff", "#ff9f43")[k % 3],
               sw=5)
    for k in range(30):
        x, y = rnd.uniform(40, BW - 40), rnd.uniform(1000, 1850)
        c.circle(x, y, 16, "#fff27a", stroke=False, opacity=0.25)
        c.circle(x, y, 6, "#fff8b0", stroke=False)
    return c, defs


def volcano(c, x, y, w, h):
    c.path(f"M{x - w} {y} L{x - w * 0.2} {y - h} L{x + w * 0.2} {y - h} L{x + w} {y} Z", "#8b5d52", sw=8)
    c.path(f"M{x - w * 0.2} {y - h} Q{x} {y - h + 40} {x + w * 0.2} {y - h} L{x + w * 0.12} {y - h + 70}"
           f" L{x + w * 0.02} {y - h + 40} L{x - w * 0.1} {y - h + 90} Z", "#ff6a2a", sw=7)
    for k, (dx, r) in enumerate(((-30, 60), (20, 70), (70, 54))):
        c.circle(x + dx * w / 300, y - h - 60 - k * 50, r * w / 300, "#8a6660", opacity=0.8, stroke=False)


def background_traps():
    defs = vgrad("sky", 0, 1300, [(0, "#ff8a5c"), (1, "#ffd9a0")]) + "\n" + \
        vgrad("ground", 1250, BH, [(0, "#70493f"), (1, "#4a302c")])
    c = Canvas(8)
    c.rect(0, 0, BW, BH, "url(#sky)", stroke=False)
    volcano(c, 420, 1200, 420, 560)
    volcano(c, 1250, 1200, 330, 420)
    hills(c, 1180, 90, 6, "#a0605a", 5)
    castle(c, 1840, 1320, "#9c8580", "#64403b", "#ffc43a", "#ffc43a")
    c.path(f"M0 {BH} L0 1340 Q540 1310 1080 1340 Q1620 1370 {BW} 1330 L{BW} {BH} Z", "url(#ground)", sw=8)
    path_band(c, "#b8a29c", "#9c8580")
    rnd = random.Random(5)
    for k in range(9):
        x = 120 + k * 240 + rnd.uniform(-40, 40)
        y = 1700 + rnd.uniform(0, 140)
        d = f"M{num(x - 90)} {num(y)} L{num(x - 30)} {num(y + 20)} L{num(x + 20)} {num(y - 10)} L{num(x + 90)} {num(y + 16)}"
        c.path(d, stroke="#ff6a2a", sw=14)
        c.path(d, stroke="#ffc43a", sw=5)
    for x, s in ((140, 1.0), (980, 0.8), (1480, 1.1)):
        c.path(blob(x, 1400 - 50 * s, 110 * s, 70 * s, 5, 0.12), "#5e4340", sw=8)
        c.ellipse(x - 30 * s, 1370 - 60 * s, 30 * s, 12 * s, "#8a6660", stroke=False)
    for k in range(24):
        c.circle(rnd.uniform(30, BW - 30), rnd.uniform(300, 1200), rnd.uniform(4, 9), "#ffc43a", stroke=False,
                 opacity=0.7)
    return c, defs


def save_backgrounds(cat):
    for theme, make in (("Classic", background_classic), ("Enemies", background_enemies),
                        ("Traps", background_traps)):
        c, defs = make()
        cat.save(f"Duel/Background{theme}", BW, BH, f"{theme} duel scene: path, trees and the princess's home"
                 " on the right", c, "2160 × 1920 px, two screens wide", defs)


def save_all(cat):
    """Writes every duel picture; returns the rigs for the catalogue."""
    rigs = ch.rigs()
    for r in rigs:
        r.save(cat, "Duel")
    save_hands(cat)
    save_rocks(cat)
    save_smash(cat)
    save_eggs(cat)
    save_princess(cat)
    save_banners(cat)
    save_sign_buttons(cat)
    save_backgrounds(cat)
    return rigs
