"""The magician's shell game: stage, curtains, the magician's poses, hats, piggy, enemies."""

import random

from svg import INK, Canvas, num, vgrad
import characters as ch
import faces
from minigames import magician as button_picture

SW = 9
SKIN, CHEEK = "#ffd9b8", "#ff9f9f"
CAPE, CAPE_DARK, LINING = "#7d55d6", "#5b3aa8", "#ff5c8a"
SUIT, HAT, BAND, GLOVE = "#3b3358", "#2b2440", "#ff5c8a", "#ffffff"
VELVET, VELVET_DARK, GOLD = "#d2324a", "#9e1f34", "#ffc94a"

# The idle figure's right shoulder, where the wand arm (`Magician/WandArm`) turns, in the
# figure's drawing space (the picture shows it 20 px lower); the arm's own shoulder is at
# (10, 50) of its 200 × 100 picture.
SHOULDER = (262, 158)


def save_stage(cat):
    defs = vgrad("wall", 0, 1920, [(0, "#2e1b52"), (0.55, "#553287"), (1, "#6b3f9e")])
    c = Canvas(8)
    c.rect(0, 0, 1080, 1920, "url(#wall)", stroke=False)
    rnd = random.Random(7)
    for _ in range(70):
        x, y, r = rnd.uniform(20, 1060), rnd.uniform(20, 1600), rnd.uniform(6, 14)
        c.star(x, y, r, r * 0.4, "#ffe27a", points=4, rot=0, stroke=False, opacity=rnd.uniform(0.25, 0.6))
    c.ellipse(540, 760, 420, 620, "#ffe9a8", stroke=False, opacity=0.10)
    c.ellipse(540, 800, 300, 480, "#ffe9a8", stroke=False, opacity=0.10)
    cat.save("Magician/StageBackdrop", 1080, 1920, "Stage back wall: deep purple with faint stars and a glow",
             c, "the whole view, stretched", defs)

    c = Canvas(8)
    c.rect(0, 0, 1080, 900, "#b9743f", stroke=False)
    for k in range(9):
        y = 40 + k * k * 11 + k * 30
        c.rect(0, y, 1080, 6, "#8e5227", stroke=False, opacity=0.7)
    for k, y0 in enumerate((46, 106, 190, 300, 440)):
        for j in range(6):
            x = (j * 210 + k * 97) % 1080
            c.rect(x, y0 + 8, 5, 28 + k * 16, "#8e5227", stroke=False, opacity=0.45)
    c.ellipse(540, 330, 470, 170, "#ffe9a8", stroke=False, opacity=0.22)
    c.ellipse(540, 330, 330, 110, "#fff3c9", stroke=False, opacity=0.20)
    c.rect(0, 0, 1080, 26, "#5a3217", stroke=False)
    c.rect(0, 26, 1080, 8, "#e0a066", stroke=False, opacity=0.8)
    cat.save("Magician/StageFloor", 1080, 900, "Stage floor: wooden boards with a spotlight; its top edge"
             " meets the back wall", c, "the view's width, from the wall down to the bottom, stretched")

    c = Canvas(10)
    c.path("M0 0 L240 0 L240 40 Q150 500 196 860 Q150 1400 220 1920 L0 1920 Z", VELVET, sw=10)
    for x0, bend in ((40, 60), (95, 80), (150, 70)):
        c.path(f"M{x0} 0 Q{x0 + bend} 500 {x0 + 20} 860 Q{x0 - 10} 1400 {x0 + 10} 1920", stroke=VELVET_DARK,
               sw=18)
        c.path(f"M{x0 + 18} 0 Q{x0 + bend + 18} 500 {x0 + 38} 860", stroke="#ff6b7f", sw=6, opacity=0.5)
    c.path("M0 830 Q120 810 206 870 Q120 910 0 895 Z", GOLD, sw=8)
    c.circle(200, 870, 24, GOLD, sw=8)
    c.path("M196 890 Q190 950 206 1000 M206 890 Q214 940 226 980", stroke=GOLD, sw=10)
    cat.save("Magician/Curtain", 240, 1920, "Left stage curtain, tied back with a gold rope (mirror for the"
             " right one)", c, "2.0 units wide, the view's height")

    c = Canvas(10)
    c.rect(0, 0, 1080, 120, VELVET, stroke=False)
    for k in range(9):
        x = k * 120
        c.path(f"M{x} 110 Q{x + 60} 190 {x + 120} 110", VELVET, sw=10)
        c.path(f"M{x + 8} 126 Q{x + 60} 176 {x + 112} 126", stroke=GOLD, sw=10)
    c.rect(0, 96, 1080, 20, VELVET, stroke=False)
    c.line(0, 8, 1080, 8, stroke=GOLD, sw=14)
    cat.save("Magician/Valance", 1080, 180, "Scalloped curtain valance with a gold trim along the top of"
             " the stage", c, "the view's width × 1.8 units")


def head(c, mood):
    """The magician's head and top hat, centred at (200, 112)."""
    c.circle(200, 118, 56, SKIN, sw=SW)
    c.ellipse(168, 140, 12, 8, CHEEK, stroke=False, opacity=0.8)
    c.ellipse(232, 140, 12, 8, CHEEK, stroke=False, opacity=0.8)
    if mood == "win":
        c.path("M170 108 Q180 96 190 108", sw=7)
        c.path("M210 108 Q220 96 230 108", sw=7)
    else:
        look = (0, 2) if mood == "lose" else (0, 0)
        ch.eye(c, 180, 108, 7, 9, look)
        ch.eye(c, 220, 108, 7, 9, look)
    if mood == "lose":
        c.path("M166 88 L190 94 M234 88 L210 94", sw=6)
    c.ellipse(200, 128, 10, 8, "#f5a97f", sw=5)
    c.path("M200 136 C184 128 160 132 152 150 C170 146 184 148 200 142 C216 148 230 146 248 150"
           " C240 132 216 128 200 136 Z", "#5a3a2a", sw=6)
    if mood == "win":
        c.path("M184 152 Q200 172 216 152 Z", "#a8405f", sw=6)
    elif mood == "lose":
        c.ellipse(200 if mood == "lose" else 200, 160, 9, 11, "#a8405f", sw=6)
    else:
        c.path("M186 154 Q200 164 214 154", sw=6)
    c.ellipse(200, 66, 84, 16, HAT, sw=SW)
    c.path("M150 66 L156 -6 Q200 -16 244 -6 L250 66 Z", HAT, sw=SW)
    c.path("M152 46 Q200 54 248 46 L250 64 Q200 72 150 64 Z", BAND, sw=6)
    c.ellipse(170, 18, 8, 22, "#ffffff", stroke=False, opacity=0.18)


def body(c):
    """Cape, suit, bow tie and legs below the head."""
    c.rect(166, 350, 28, 74, SUIT, rx=10, sw=SW)
    c.rect(206, 350, 28, 74, SUIT, rx=10, sw=SW)
    c.ellipse(172, 428, 26, 12, INK, stroke=False)
    c.ellipse(228, 428, 26, 12, INK, stroke=False)
    c.path("M140 166 Q96 300 82 396 Q200 420 318 396 Q304 300 260 166 Z", CAPE, sw=SW)
    c.path("M150 176 Q120 300 110 384 Q130 390 150 392 Q150 290 176 180 Z", LINING, stroke=False)
    c.path("M250 176 Q280 300 290 384 Q270 390 250 392 Q250 290 224 180 Z", LINING, stroke=False)
    rnd = random.Random(5)
    for _ in range(7):
        c.star(rnd.uniform(100, 300), rnd.uniform(250, 380), 9, 4, "#ffe27a", stroke=False)
    c.path("M164 168 Q200 160 236 168 L246 360 Q200 372 154 360 Z", SUIT, sw=SW)
    c.path("M184 168 L200 250 L216 168 Z", "#ffffff", sw=6)
    c.poly([(200, 182), (178, 170), (178, 196)], BAND, sw=5)
    c.poly([(200, 182), (222, 170), (222, 196)], BAND, sw=5)
    c.circle(200, 183, 6, BAND, sw=4)
    for y in (270, 300, 330):
        c.circle(200, y, 5, GOLD, sw=3)


def sleeve(c, shoulder, hand, glove_r=17):
    x0, y0 = shoulder
    x1, y1 = hand
    c.path(f"M{num(x0)} {num(y0)} L{num(x1)} {num(y1)}", stroke=INK, sw=44)
    c.path(f"M{num(x0)} {num(y0)} L{num(x1)} {num(y1)}", stroke=SUIT, sw=28)
    c.circle(x1, y1, glove_r, GLOVE, sw=7)


def wand(c, x0, y0, x1, y1):
    c.path(f"M{num(x0)} {num(y0)} L{num(x1)} {num(y1)}", stroke=INK, sw=18)
    c.path(f"M{num(x0)} {num(y0)} L{num(x1)} {num(y1)}", stroke=HAT, sw=8)
    tx, ty = x0 + (x1 - x0) * 0.82, y0 + (y1 - y0) * 0.82
    c.path(f"M{num(tx)} {num(ty)} L{num(x1)} {num(y1)}", stroke="#ffffff", sw=8)


def save_magician(cat):
    poses = {
        "MagicianIdle": ("idle", "The magician, idle: the left hand open, the right arm (with the wand) left out"),
        "MagicianWin": ("win", "The magician, winning pose: both arms up, wand raised, a big smile"),
        "MagicianLose1": ("lose", "The magician, losing pose 1: hands on his cheeks, \"oh no\""),
        "MagicianLose2": ("lose", "The magician, losing pose 2: a puzzled shrug with a sweat drop"),
    }
    for name, (mood, shows) in poses.items():
        c = Canvas(SW)
        if name == "MagicianWin":
            sleeve(c, (142, 176), (96, 62))
            sleeve(c, SHOULDER, (306, 70))
            wand(c, 306, 70, 340, 16)
            c.star(342, 12, 20, 8, "#ffe066", sw=5)
        elif name == "MagicianLose1":
            sleeve(c, (142, 176), (150, 150), 19)
            sleeve(c, SHOULDER, (252, 150), 19)
        elif name == "MagicianLose2":
            sleeve(c, (142, 176), (70, 214))
            sleeve(c, SHOULDER, (332, 214))
        else:
            sleeve(c, (142, 176), (98, 270))
        body(c)
        head(c, mood)
        if name == "MagicianLose1":
            c.circle(146, 146, 19, GLOVE, sw=7)
            c.circle(254, 146, 19, GLOVE, sw=7)
        if name == "MagicianLose2":
            c.path("M262 70 Q270 86 266 94 Q260 100 254 94 Q250 86 262 70 Z", "#7fd3ff", sw=5)
            c.path("M60 196 Q70 186 84 196", sw=5)
            c.path("M316 196 Q330 186 340 196", sw=5)
        if name == "MagicianIdle":
            c.circle(SHOULDER[0], SHOULDER[1], 20, SUIT, sw=SW)
        # Moved down so that the top hat fits inside the picture.
        wrapped = f'<g transform="translate(0 20)">\n{c.body()}\n</g>'
        cat.save(f"Magician/{name}", 400, 460, shows, wrapped, "4.0 × 4.6 units, feet on the bottom edge")

    c = Canvas(SW)
    c.path("M10 50 L112 50", stroke=INK, sw=44)
    c.path("M10 50 L112 50", stroke=SUIT, sw=28)
    wand(c, 112, 50, 196, 50)
    c.circle(112, 50, 17, GLOVE, sw=7)
    cat.save("Magician/WandArm", 200, 100, "The magician's right arm holding the wand, pointing right; the"
             " shoulder is at (10, 50)", c, "2.0 × 1.0 units, turned about the shoulder")

    c = Canvas(4)
    c.star(32, 32, 30, 9, "#fff6b0", points=4, rot=-90, sw=4)
    c.circle(32, 32, 6, "#ffffff", stroke=False)
    cat.save("Magician/Sparkle", 64, 64, "Wand sparkle: a four-pointed star", c, "0.25–0.6 units (particles)")


def save_hats(cat):
    c = Canvas(SW)
    c.ellipse(120, 40, 114, 30, "#4a4066", sw=SW)
    c.ellipse(120, 40, 84, 18, "#15111f", sw=6)
    c.ellipse(120, 46, 64, 10, "#241d36", stroke=False)
    cat.save("Magician/HatBack", 240, 220, "Upturned top hat, back part: the brim and the dark opening; the"
             " piggy is drawn on it", c, "2.4 × 2.2 units")

    c = Canvas(SW)
    c.path("M36 40 A84 18 0 0 0 204 40 L214 186 Q214 212 188 214 L52 214 Q26 212 26 186 Z", HAT, sw=SW)
    c.path("M33 70 Q120 96 207 70 L209 100 Q120 126 31 100 Z", BAND, sw=6)
    c.ellipse(64, 150, 10, 40, "#ffffff", stroke=False, opacity=0.14)
    c.path("M4 40 A116 30 0 0 0 236 40 L204 40 A84 18 0 0 1 36 40 Z", "#4a4066", sw=SW)
    c.star(168, 160, 16, 7, "#ffe27a", sw=4)
    cat.save("Magician/HatFront", 240, 220, "Upturned top hat, front part: body, band and the front of the"
             " brim, drawn over the piggy", c, "2.4 × 2.2 units")

    c = Canvas(8)
    c.group("translate(70 74) scale(0.36) translate(-230 -250)")
    button_picture(c)
    c.end()
    cat.save("Magician/ProgressGoal", 140, 140, "End of the magician's progress bar: the top hat with the"
             " piggy's ears and the wand", c, "140 × 140 px")


def save_hiders(cat):
    cat.save("Magician/Piggy", 200, 200, "The piggy peeking out of a hat", faces.face(faces.pig_face, "happy"),
             "1.4 × 1.4 units")
    for name, what, draw in faces.ENEMY_FACES:
        cat.save(f"Magician/Enemy{name}", 200, 200, f"A {what} that comes out of a wrong hat", faces.face(draw),
                 "1.4 × 1.4 units")


NOTES = """\
## Magician/ — the magician's shell game

Placement notes:

- **Stage**: `StageBackdrop` fills the view; `StageFloor` runs from the wall (its top edge, at
  world height 0.8) to the bottom of the view; `Curtain` stands at each side (mirrored on the
  right); `Valance` runs along the top. All four are stretched to the view.
- **Magician** (400 × 460, drawn 4.0 × 4.6 units): `MagicianIdle` leaves out the right arm:
  `WandArm` turns about its shoulder at (10, 50), placed on the figure's shoulder at (262, 178)
  (0.62 units right of and 0.52 above the figure's centre); it rests at −15° and swings to 0°,
  and the sparkles leave the wand's tip at (196, 50). `MagicianWin`, `MagicianLose1` and
  `MagicianLose2` are whole figures of the same size.
- **Hats** (240 × 220, drawn 2.4 × 2.2 units): `HatBack` on the hat itself, order 0; what hides
  in the hat at order 1; `HatFront` (the hat's child 0) at order 2. The opening's front edge
  is 0.52 units above the hat's centre.
- **Hiders** (200 × 200, drawn 1.4 units, 0.1 below their object): `Piggy` and `EnemyWolf`,
  `EnemyBat`, `EnemyTroll`, `EnemyDragon`. At the hiding height (−0.05) the picture is hidden
  below the opening's front edge; at the shown height (+1) its face shows above the rim.
"""


def save_all(cat):
    save_stage(cat)
    save_magician(cat)
    save_hats(cat)
    save_hiders(cat)
    cat.notes["Magician"] = NOTES
