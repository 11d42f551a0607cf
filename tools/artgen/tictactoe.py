"""Tic-tac-toe: background, board, squares, piggy and enemy pieces, turn badges, rules panel."""

import math

from svg import Canvas, num, vgrad
import faces
from minigames import CONFETTI, board as card, bunting, pig_mini

# Board geometry in the board picture's own pixels: square (x, y) has its top-left corner at
# MARGIN + x * PITCH (across) and MARGIN + y * PITCH (down).
BOARD, MARGIN, SQUARE, GAP = 1000, 40, 176, 10
PITCH = SQUARE + GAP


def save_background(cat):
    defs = vgrad("sky", 0, 520, [(0, "#7fd3ff"), (1, "#dcf7ff")])
    c = Canvas(8)
    c.rect(0, 0, 1080, 1920, "#ffe3ec", stroke=False)
    for k in range(13):
        c.rect(k * 90 - 22, 0, 45, 1920, "#ff9cbc", stroke=False, opacity=0.25)
    for k in range(22):
        c.rect(0, k * 90 - 22, 1080, 45, "#ff9cbc", stroke=False, opacity=0.25)
    c.rect(0, 0, 1080, 420, "url(#sky)", stroke=False)
    c.path("M0 420 Q270 380 540 420 Q810 460 1080 410 L1080 470 L0 470 Z", "#7ad356", sw=8)
    c.rect(0, 455, 1080, 30, "#c9a27a", sw=8)
    bunting(c, 40, -20, 560, 50, CONFETTI)
    bunting(c, 40, 520, 1100, 50, CONFETTI[::-1])
    c.rect(0, 1800, 1080, 120, "#c9a27a", sw=8)
    c.rect(0, 1800, 1080, 18, "#e8c98f", stroke=False)
    cat.save("TicTacToe/Background", 1080, 1920, "Tic-tac-toe background: picnic cloth under a sunny sky", c,
             "1080 × 1920 px, full screen (cover)", defs)


def save_board(cat):
    c = Canvas(12)
    c.rect(8, 20, 984, 972, "#a0724f", rx=60)
    c.rect(8, 8, 984, 972, "#c9a27a", rx=60)
    c.rect(26, 26, 948, 936, "#8b5e3c", rx=44, stroke=False)
    for x in range(5):
        for y in range(5):
            c.rect(MARGIN + x * PITCH, MARGIN + y * PITCH + 4, SQUARE, SQUARE, "#6b4a34", rx=30, stroke=False)
    c.rect(60, 14, 880, 10, "#ffffff", rx=5, stroke=False, opacity=0.3)
    cat.save("TicTacToe/Board", BOARD, BOARD, "Board tray with 5 × 5 square sockets", c, "1000 × 1000 px")

    for name, face, edge, shows in (("Square", "#fff3d6", "#f0d6a2", "Square face"),
                                    ("SquareWin", "#ffe066", "#ffc21a", "Square face of the winning line")):
        c = Canvas(9)
        c.rect(6, 12, 188, 182, edge, rx=34)
        c.rect(6, 6, 188, 182, face, rx=34)
        c.rect(30, 20, 110, 16, "#ffffff", rx=8, stroke=False, opacity=0.5)
        cat.save(f"TicTacToe/{name}", 200, 200, shows, c, f"{SQUARE} × {SQUARE} px")

    for name, span, shows in (("WinLine", 3 * PITCH, "row or column (rotate 90° for a column)"),
                              ("WinLineDiagonal", round(3 * PITCH * math.sqrt(2)), "diagonal (rotate ±45°)")):
        length = span + SQUARE
        c = Canvas(8)
        c.rect(4, 4, length + 32, 92, "#ffe066", rx=46, opacity=0.55, stroke=False)
        c.rect(24, 28, length - 8, 44, "#fff8b0", rx=22, stroke="#ffc21a", sw=8)
        cat.save(f"TicTacToe/{name}", length + 40, 100, f"Glowing bar across the four squares of a win: {shows}",
                 c, f"{length + 40} × 100 px")


def save_pieces(cat):
    for name, mood, shows in (("PiggyPiece", "normal", "Piggy piece (the child's mark) and end-panel face"),
                              ("PiggyPieceHappy", "happy", "Piggy piece after the child won"),
                              ("PiggyPieceSad", "sad", "Piggy piece after the computer won")):
        cat.save(f"TicTacToe/{name}", 200, 200, shows, faces.face(faces.pig_face, mood), "150–170 px")
    for name, what, draw in faces.ENEMY_FACES:
        cat.save(f"TicTacToe/Enemy{name}", 200, 200, f"Computer's piece and face: a {what}", faces.face(draw),
                 "150–170 px")


def save_draw_faces(cat):
    # A draw shows both players side by side, each on its own round plate, with the match's
    # enemy beside the piggy.
    for name, what, draw in faces.ENEMY_FACES:
        c = Canvas(faces.SW)
        for x, drawn, args in ((70, faces.pig_face, ("happy",)), (230, draw, ())):
            c.circle(x, 150, 64, "#fff3d6", sw=8)
            c.group(f"translate({num(x)} 150) scale(0.56) translate(-100 -100)")
            drawn(c, *args)
            c.end()
        c.rect(137, 133, 26, 11, "#3b2a20", rx=5, stroke=False)
        c.rect(137, 156, 26, 11, "#3b2a20", rx=5, stroke=False)
        cat.save(f"TicTacToe/Draw{name}", 300, 300, f"End-panel face of a draw: the piggy and the {what}", c,
                 "300 × 300 px")


def badge(c, ring, dark):
    c.circle(150, 158, 130, dark, sw=10)
    c.circle(150, 148, 128, ring, sw=10)
    c.circle(150, 148, 100, "#fff3d6", sw=8)
    c.ellipse(100, 60, 44, 16, "#ffffff", stroke=False, opacity=0.35, rot=-25)


def save_turns(cat):
    c = Canvas(10)
    badge(c, "#ff7eb6", "#d9558f")
    pig_mini(c, 150, 150, 0.86)
    cat.save("TicTacToe/TurnPiggy", 300, 300, "Turn badge of the child, with the piggy", c, "220–260 px")
    c = Canvas(10)
    badge(c, "#a77bff", "#7d55d6")
    cat.save("TicTacToe/TurnEnemy", 300, 300, "Turn badge of the computer; the enemy face goes in the middle", c,
             "220–260 px")


def save_rules(cat):
    c = Canvas(10)
    card(c, 900, 1200)
    x0, y0, p = 190, 150, 104
    c.rect(x0 - 30, y0 - 30, 5 * p + 48, 5 * p + 48, "#8b5e3c", rx=36)
    for i in range(5):
        for j in range(5):
            fill = "#ffe066" if i == j + 1 and j < 4 else "#fff3d6"
            c.rect(x0 + i * p, y0 + j * p, p - 12, p - 12, fill, rx=18, sw=6)
    for k in range(4):
        pig_mini(c, x0 + (k + 1) * p + 46, y0 + k * p + 46, 0.42)
    for i, j in ((0, 2), (3, 4), (4, 1)):
        c.group(f"translate({num(x0 + i * p + 46)} {num(y0 + j * p + 46)}) scale(0.42) translate(-100 -100)")
        faces.bat_face(c)
        c.end()
    c.path(f"M{x0 + p + 46} {y0 + 46} L{x0 + 4 * p + 46} {y0 + 3 * p + 46}", stroke="#ff5c8a", sw=14,
           opacity=0.8)
    cat.save("TicTacToe/RulesPanel", 900, 1200, "Rules panel: four piggies in a row win; room for the rule text"
             " below the picture", c, "860 × 1147 px")
    c = Canvas(8)
    c.rect(0, 0, 1080, 1920, "#2b2440", stroke=False)
    cat.save("TicTacToe/RulesBackdrop", 1080, 1920, "Dark backdrop behind the rules panel (faded in to 0.8)", c,
             "1080 × 1920 px, full screen")


def save_all(cat):
    save_background(cat)
    save_board(cat)
    save_pieces(cat)
    save_draw_faces(cat)
    save_turns(cat)
    save_rules(cat)
