"""The minigames page and the frame every minigame shares: panels, star row, progress bar, hearts."""

import random

from svg import INK, Canvas, cloud_path, num, vgrad
import faces
import racing as racing_art

TILE = 460
BUTTONS = {  # name: (dark, main, window, what it shows)
    "Racing": ("#e84a4a", "#ff6b6b", "#8fdc6a", "the piggy running up a three-lane road to the chequered line"),
    "Magician": ("#7d55d6", "#a77bff", "#4a3f7a", "a magician's top hat with the piggy's ears, a wand"),
    "Planets": ("#2f3ca8", "#4a5bd6", "#1e2452", "planets in space, the piggy on a small one"),
    "Jump": ("#d9740a", "#ff9f43", "#bfeaff", "the piggy jumping over floating blocks"),
    "TicTacToe": ("#d9558f", "#ff7eb6", "#fff3d6", "a 5 × 5 board with a line of four piggy pieces"),
    "AirHockey": ("#1f9c94", "#38c9c0", "#dff7f5", "an air-hockey table with puck and paddle"),
}


def pig_mini(c, cx, cy, s, mood="normal"):
    c.group(f"translate({num(cx)} {num(cy)}) scale({num(s)}) translate(-100 -100)")
    faces.pig_face(c, mood)
    c.end()


def racing(c):
    # Seen from above as the race is: the piggy running up its road towards the finish line.
    c.rect(150, 50, 160, 348, "#8a8f99", stroke=False)
    for x in (202, 258):
        for y in (60, 160, 260, 360):
            c.rect(x - 5, y, 10, 40, "#ffffff", rx=5, stroke=False)
    for i in range(8):
        for j in range(2):
            c.rect(150 + i * 20, 92 + j * 18, 20, 18, "#ffffff" if (i + j) % 2 == 0 else INK, stroke=False)
    c.line(150, 92, 310, 92, sw=5)
    c.line(150, 128, 310, 128, sw=5)
    for x in (150, 310):
        c.line(x, 50, x, 398, sw=8)
    for cx, cy, r in ((96, 140, 30), (364, 250, 26), (92, 330, 22)):
        c.rect(cx - 6, cy + r - 8, 12, 24, "#a0683a", rx=4, sw=5)
        c.circle(cx, cy, r, "#3fae3a", sw=6)
        c.circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, "#7ddc5a", stroke=False)
    c.line(340, 80, 340, 170, sw=7)
    for i in range(3):
        for j in range(2):
            c.rect(343 + i * 16, 82 + j * 16, 16, 16, "#ffffff" if (i + j) % 2 == 0 else INK, stroke=False)
    c.rect(343, 82, 48, 32, "none", sw=5)
    c.group("translate(230 262) scale(0.78) translate(-100 -120)")
    racing_art.pig_back(c, -1)
    c.end()
    # The window's frame again over the road's ends.
    c.rect(48, 46, 364, 356, "none", rx=52, sw=8)


def magician(c):
    rnd = random.Random(2)
    for _ in range(9):
        c.star(rnd.uniform(80, 380), rnd.uniform(80, 220), 12, 5, "#fff27a", stroke=False)
    c.ellipse(230, 352, 150, 34, "#2b2440")
    c.path("M150 340 L162 160 Q230 140 298 160 L310 340 Z", "#2b2440")
    c.path("M156 290 Q230 306 304 290 L308 330 Q230 346 152 330 Z", "#ff5c8a", sw=7)
    for d in ("M176 160 L170 106 L210 146 Z", "M284 160 L290 106 L250 146 Z"):
        c.path(d, "#ffb6c9", sw=8)
    c.ellipse(190, 200, 16, 40, "#ffffff", stroke=False, opacity=0.18)
    c.path("M320 250 L392 150", stroke=INK, sw=22)
    c.path("M320 250 L392 150", stroke="#2b2440", sw=10)
    c.path("M378 170 L392 150", stroke="#ffffff", sw=10)
    c.star(396, 142, 30, 13, "#ffe066", sw=6)


def planets(c):
    rnd = random.Random(4)
    for _ in range(16):
        c.circle(rnd.uniform(70, 390), rnd.uniform(70, 390), rnd.uniform(3, 6), "#ffffff", stroke=False)
    ring = "M184.1 201.06 A120 30 -15 0 0 415.9 138.94"
    c.ellipse(300, 170, 120, 30, "none", stroke=INK, sw=26, rot=-15)
    c.ellipse(300, 170, 120, 30, "none", stroke="#ffd36b", sw=12, rot=-15)
    c.circle(300, 170, 70, "#ff9f43")
    c.path("M250 134 Q300 116 346 138", stroke="#ffc27a", sw=12)
    c.path(ring, stroke=INK, sw=26)
    c.path(ring, stroke="#ffd36b", sw=12)
    c.circle(150, 330, 64, "#5ccf4a")
    c.circle(128, 308, 14, "#3a9a2b", stroke=False)
    c.circle(176, 350, 10, "#3a9a2b", stroke=False)
    c.circle(370, 350, 34, "#7fd3ff")
    pig_mini(c, 150, 236, 0.48)


def jump(c):
    for x, y in ((80, 330), (200, 250), (320, 170)):
        c.rect(x, y, 100, 60, "#b57b4c", rx=10)
        c.rect(x, y, 100, 22, "#5ccf4a", rx=10)
    c.path(cloud_path(280, 120, 110, 50), "#ffffff", sw=6)
    for k in range(5):
        c.circle(150 + k * 28, 300 - k * 36 + k * k * 6, 6, "#ffffff", sw=3)
    pig_mini(c, 290, 200 - 70, 0.6, "happy")


def tictactoe(c):
    for i in range(5):
        for j in range(5):
            c.rect(80 + i * 62, 80 + j * 62, 56, 56, "#ffffff", rx=12, sw=5)
    c.path("M108 108 L294 294", stroke="#ffc21a", sw=30, opacity=0.8)
    for k in range(4):
        pig_mini(c, 108 + k * 62, 108 + k * 62, 0.3)
    for i, j in ((3, 0), (4, 1), (0, 3), (1, 4), (4, 3)):
        c.circle(108 + i * 62, 108 + j * 62, 20, "#8e6bd1", sw=5)


def airhockey(c):
    c.rect(90, 70, 280, 320, "#7fd3ff", rx=40)
    c.rect(110, 90, 240, 280, "none", rx=28, stroke="#ffffff", sw=6)
    c.line(110, 230, 350, 230, stroke="#ff6b6b", sw=6)
    c.circle(230, 230, 44, "none", stroke="#ff6b6b", sw=6)
    for y in (70, 390):
        c.rect(180, y - 10, 100, 20, INK, rx=10, stroke=False)
    c.circle(200, 170, 28, "#3b3b46")
    c.ellipse(192, 162, 10, 6, "#ffffff", stroke=False, opacity=0.5)
    c.circle(270, 310, 44, "#ff5a4a")
    c.circle(270, 306, 22, "#ff8a7a")
    c.circle(266, 300, 8, "#ffffff", stroke=False, opacity=0.6)


PICTURES = {"Racing": racing, "Magician": magician, "Planets": planets, "Jump": jump,
            "TicTacToe": tictactoe, "AirHockey": airhockey}


def save_buttons(cat):
    for name, (dark, main, window, shows) in BUTTONS.items():
        c = Canvas(10)
        c.rect(14, 26, 432, 424, dark, rx=80)
        c.rect(14, 12, 432, 424, main, rx=80)
        c.rect(48, 46, 364, 356, window, rx=52, sw=8)
        PICTURES[name](c)
        c.ellipse(110, 40, 60, 12, "#ffffff", stroke=False, opacity=0.35)
        cat.save(f"Minigames/Button{name}", TILE, TILE, f"Minigame button: {shows}", c, "400 × 400 px")


def bunting(c, y, x0, x1, sag, colours, size=60):
    c.path(f"M{x0} {y} Q{(x0 + x1) / 2} {y + sag * 2} {x1} {y}", sw=6)
    n = int((x1 - x0) / (size * 1.3))
    for k in range(n):
        t = (k + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * 2 * 2 * t * (1 - t)
        c.poly([(x - size / 2, yy), (x + size / 2, yy), (x, yy + size * 1.1)], colours[k % len(colours)], sw=6)


CONFETTI = ("#ff6b6b", "#ffd23a", "#5ccf4a", "#4fb0ff", "#c77dff", "#ff9f43")


def save_background(cat):
    defs = vgrad("sky", 0, 1920, [(0, "#7fd3ff"), (0.7, "#e8f8ff"), (1, "#fff3d6")])
    c = Canvas(8)
    c.rect(0, 0, 1080, 1920, "url(#sky)", stroke=False)
    rnd = random.Random(9)
    for k in range(60):
        x, y = rnd.uniform(20, 1060), rnd.uniform(300, 1700)
        c.rect(x, y, 18, 9, CONFETTI[k % 6], rx=4, stroke=False, opacity=0.55, rot=rnd.uniform(0, 180))
    for x, y, w, h in ((60, 420, 260, 110), (760, 360, 280, 120)):
        c.path(cloud_path(x, y, w, h), "#ffffff", sw=7, opacity=0.95)
    bunting(c, 60, -20, 560, 60, CONFETTI)
    bunting(c, 60, 520, 1100, 60, CONFETTI[::-1])
    c.path("M0 1920 L0 1760 Q270 1700 540 1740 Q810 1780 1080 1720 L1080 1920 Z", "#7ad356", sw=8)
    c.path("M0 1920 L0 1840 Q300 1800 620 1840 Q860 1870 1080 1830 L1080 1920 Z", "#5cb83d", sw=8)
    cat.save("Minigames/Background", 1080, 1920, "Minigames page background: bunting, confetti, clouds", c,
             "1080 × 1920 px, full screen (cover)", defs)


def board(c, w, h, trim=True):
    c.rect(16, 26, w - 32, h - 36, "#e8c98f", rx=70, sw=12)
    c.rect(16, 10, w - 32, h - 36, "#fff3d6", rx=70, sw=12)
    c.rect(48, 42, w - 96, h - 100, "none", rx=48, stroke="#f0d6a2", sw=6,
           extra='stroke-dasharray="24 18"')
    if trim:
        for k in range(11):
            x = 110 + k * (w - 220) / 10
            c.poly([(x - 26, 10), (x + 26, 10), (x, 62)], CONFETTI[k % 6], sw=6)


def save_frame(cat):
    c = Canvas(10)
    board(c, 900, 1200)
    cat.save("Minigames/EndPanel", 900, 1200, "Minigame end panel card with a bunting trim", c, "860 × 1147 px")
    c = Canvas(10)
    board(c, 900, 960)
    cat.save("Minigames/EndPanelShort", 900, 960, "Minigame end panel card for a headline and stars only, with a"
             " bunting trim", c, "860 × 917 px")
    c = Canvas(10)
    board(c, 900, 800)
    cat.save("Minigames/PausePanel", 900, 800, "Minigame pause panel card with a bunting trim", c, "860 × 764 px")

    c = Canvas(10)
    c.path("M40 170 Q410 60 780 170 L760 250 Q410 150 60 250 Z", "#ff9f43")
    c.path("M70 172 Q410 80 750 172", stroke="#ffffff", sw=8, opacity=0.35)
    for x, y, r in ((170, 165, 92), (410, 125, 108), (650, 165, 92)):
        c.circle(x, y, r, "#d9740a")
        c.circle(x, y, r - 18, "#b85f08", stroke=False)
    cat.save("Minigames/StarRow", 820, 300, "Plate with three star sockets", c, "820 × 300 px")

    c = Canvas(10)
    c.rect(8, 8, 804, 104, "#ffffff", rx=52)
    c.rect(28, 26, 764, 68, "#5e4b72", rx=34, stroke=False)
    c.rect(36, 32, 748, 14, "#ffffff", rx=7, stroke=False, opacity=0.15)
    cat.save("Minigames/ProgressBarFrame", 820, 120, "Progress bar frame with its dark trough", c, "820 × 120 px")
    defs = vgrad("fill", 0, 72, [(0, "#8ef06a"), (1, "#3fae2a")])
    c = Canvas(10)
    c.rect(0, 0, 400, 72, "url(#fill)", stroke=False)
    c.rect(0, 10, 400, 14, "#ffffff", stroke=False, opacity=0.4)
    for k in range(8):
        x = k * 50
        c.poly([(x, 72), (x + 24, 72), (x + 50, 0), (x + 26, 0)], "#ffffff", stroke=False, opacity=0.12)
    cat.save("Minigames/ProgressBarFill", 400, 72, "Progress bar fill (stretch to any width)", c,
             "stretched to 0–764 × 68 px", defs)

    heart = ("M100 178 C58 144 16 114 16 70 C16 38 42 18 68 18 C86 18 96 30 100 42 C104 30 114 18 132 18"
             " C158 18 184 38 184 70 C184 114 142 144 100 178 Z")
    c = Canvas(10)
    c.path(heart, "#ff4d6d")
    c.path("M100 166 C70 142 40 118 32 86 Q80 130 168 90 C160 120 130 142 100 166 Z", "#e0304f", stroke=False)
    c.ellipse(60, 62, 22, 13, "#ffffff", stroke=False, opacity=0.65, rot=-35)
    c.path(heart, "none")
    cat.save("Minigames/HeartFull", 200, 200, "Life heart, full", c, "90–120 px")
    c = Canvas(10)
    c.path(heart, "#d8cfc4")
    c.ellipse(60, 62, 22, 13, "#ffffff", stroke=False, opacity=0.4, rot=-35)
    cat.save("Minigames/HeartEmpty", 200, 200, "Life heart, lost", c, "90–120 px")


def save_all(cat):
    save_background(cat)
    save_buttons(cat)
    save_frame(cat)
