"""Air hockey: the three tables in their four screen layouts, paddles, faces, puck, score plate.

The table geometry mirrors game/minigames/airhockey/AirHockeyTable.cpp: world units at 100 px
each, the picture centred on the table's centre line (world y = CENTRE_Y).
"""

from svg import Canvas, num
import faces

PX = 100
CENTRE_Y = -0.51
WALL = 0.3
GOAL_DEPTH = 0.6
PAD = 0.1
LAYOUTS = (("4by3", 3.3, 3.4, 1.0), ("16by9", 3.2, 4.65, 1.05), ("18by9", 3.15, 5.3, 1.1),
           ("21by9", 3.15, 6.45, 1.1))
NORMAL_CORNER, HEX_TOP_SHARE = 0.5, 0.58
TRI_CORNER, WEDGE_HALF, WEDGE_DEPTH = 0.9, 1.3, 0.9

# floor, floor stripe, rail, rail shade, markings
STYLES = {
    "Normal": ("#dff4ff", "#c8ebff", "#ff5a6e", "#d63f55", "#ff8a9a", "rectangular rink"),
    "Hex": ("#e2fbe6", "#c9f2d0", "#3cc0a0", "#26967c", "#5fd3b6", "hexagonal rink"),
    "Triangle": ("#f1e6ff", "#e2d2fb", "#ff9f43", "#d97a1c", "#b48cf0", "rink with triangular bumpers"),
}


def right_chain(shape, w, hh, g):
    c, top, bottom = CENTRE_Y, CENTRE_Y + hh, CENTRE_Y - hh
    if shape == "Hex":
        end = w * HEX_TOP_SHARE
        return [(g, bottom), (end, bottom), (w, c), (end, top), (g, top)]
    if shape == "Triangle":
        k = TRI_CORNER
        return [(g, bottom), (w - k, bottom), (w, bottom + k), (w, c - WEDGE_HALF), (w - WEDGE_DEPTH, c),
                (w, c + WEDGE_HALF), (w, top - k), (w - k, top), (g, top)]
    k = NORMAL_CORNER
    return [(g, bottom), (w - k, bottom), (w, bottom + k), (w, top - k), (w - k, top), (g, top)]


def width_at_centre(shape, w):
    return w - WEDGE_DEPTH if shape == "Triangle" else w


def save_table(cat, shape, name, w, hh, g):
    floor, stripe, rail, shade, marks, shows = STYLES[shape]
    width = 2 * (w + WALL + PAD)
    height = 2 * (hh + GOAL_DEPTH + WALL + PAD)
    W, H = width * PX, height * PX

    def pt(x, y):
        return (W / 2 + x * PX, H / 2 - (y - CENTRE_Y) * PX)

    top, bottom = CENTRE_Y + hh, CENTRE_Y - hh
    right = right_chain(shape, w, hh, g)
    left = [(-x, y) for x, y in reversed(right)]
    outline = (right + [(g, top + GOAL_DEPTH), (-g, top + GOAL_DEPTH)] + left
               + [(-g, bottom - GOAL_DEPTH), (g, bottom - GOAL_DEPTH)])
    pts = [pt(x, y) for x, y in outline]
    c = Canvas(8)
    wall = WALL * PX
    # The rail: a thick band along the outline whose inner half the floor covers.
    c.poly([(x, y + 8) for x, y in pts], shade, sw=2 * wall + 14)
    c.poly(pts, rail, sw=2 * wall + 14)
    c.poly(pts, rail, stroke=shade, sw=2 * wall - 14)
    c.poly(pts, floor, sw=8)
    # Pocket floors: the net behind each mouth.
    for y0 in (top, bottom - GOAL_DEPTH):
        x0, y1 = pt(-g, y0 + GOAL_DEPTH)
        c.rect(x0 + 4, y1 + 4, 2 * g * PX - 8, GOAL_DEPTH * PX - 8, "#5e4b72", stroke=False)
        for k in range(1, 6):
            xk = x0 + k * (2 * g * PX) / 6
            c.line(xk, y1 + 6, xk, y1 + GOAL_DEPTH * PX - 6, stroke="#8a76a0", sw=5)
        for k in range(1, 3):
            yk = y1 + k * GOAL_DEPTH * PX / 3
            c.line(x0 + 6, yk, x0 + 2 * g * PX - 6, yk, stroke="#8a76a0", sw=5)
    # Ice sheen across the floor.
    reach = width_at_centre(shape, w) * 0.32
    for k in range(-2, 3):
        x, y = pt(k * reach, CENTRE_Y)
        c.line(x - 30, y + hh * PX * 0.4, x + 30, y - hh * PX * 0.4, stroke=stripe, sw=24)
    # Markings: centre line and circle, goal creases, face-off dots.
    half = width_at_centre(shape, w) - 0.05
    x0, yc = pt(-half, CENTRE_Y)
    x1, _ = pt(half, CENTRE_Y)
    c.line(x0, yc, x1, yc, stroke=marks, sw=14)
    cx, cy = pt(0, CENTRE_Y)
    c.circle(cx, cy, 0.9 * PX, "none", stroke=marks, sw=12)
    c.circle(cx, cy, 0.14 * PX, marks, stroke=False)
    crease = min(1.3, g + 0.3) * PX
    for y, sweep in ((top, 0), (bottom, 1)):
        gx, gy = pt(0, y)
        c.path(f"M{num(gx - crease)} {num(gy)} A{num(crease)} {num(crease)} 0 0 {sweep} {num(gx + crease)} "
               f"{num(gy)}", stroke=marks, sw=12, fill="none")
        c.line(gx - g * PX, gy, gx + g * PX, gy, stroke="#ffffff", sw=10)
    for y in (CENTRE_Y + hh * 0.55, CENTRE_Y - hh * 0.55):
        for x in (-1.4, 1.4):
            if shape == "Hex" and abs(x) > w * HEX_TOP_SHARE + (w - w * HEX_TOP_SHARE) * 0.45:
                continue
            px, py = pt(x, y)
            c.circle(px, py, 0.12 * PX, marks, stroke=False)
    # The goal posts at each mouth.
    for y in (top, bottom):
        for x in (-g, g):
            px, py = pt(x, y)
            c.circle(px, py, 16, "#ffe066", sw=6)
    cat.save(f"AirHockey/Table{shape}{name}", round(W), round(H), f"Air hockey {shows}, {name} layout", c,
             f"{num(width)} × {num(height)} world units")


def save_tables(cat):
    for shape in STYLES:
        for name, w, hh, g in LAYOUTS:
            save_table(cat, shape, name, w, hh, g)


def save_paddles(cat):
    for name, main, dark, light, shows in (("PaddlePlayer", "#ff7eb6", "#d9558f", "#ffc2dc", "child's paddle"),
                                           ("PaddleEnemy", "#8e6bd1", "#6546a8", "#c6b3f0", "computer's paddle")):
        c = Canvas(10)
        c.circle(100, 106, 90, dark)
        c.circle(100, 100, 90, main)
        c.circle(100, 100, 68, light, sw=8)
        c.ellipse(62, 46, 30, 12, "#ffffff", stroke=False, opacity=0.45, rot=-30)
        cat.save(f"AirHockey/{name}", 200, 200, f"Air hockey {shows}, seen from above; its face sits in the middle",
                 c, "0.9 world units")
    for name, mood, shows in (("FacePlayer", "normal", "Child's paddle face"),
                              ("FacePlayerHappy", "happy", "Child's paddle face after the child scored"),
                              ("FacePlayerSad", "sad", "Child's paddle face after the computer scored")):
        cat.save(f"AirHockey/{name}", 200, 200, shows, faces.face(faces.pig_face, mood), "0.55 world units")
    for name, what, draw in faces.ENEMY_FACES:
        cat.save(f"AirHockey/FaceEnemy{name}", 200, 200, f"Computer's paddle face: a {what}", faces.face(draw),
                 "0.55 world units")


def save_puck(cat):
    defs = ('<radialGradient id="shine" gradientUnits="userSpaceOnUse" cx="72" cy="68" r="120">'
            '<stop offset="0" stop-color="#ffffff"/><stop offset="0.35" stop-color="#ffe066"/>'
            '<stop offset="1" stop-color="#e0a100"/></radialGradient>')
    c = Canvas(9)
    c.circle(100, 100, 88, "url(#shine)")
    c.ellipse(70, 62, 26, 14, "#ffffff", stroke=False, opacity=0.7, rot=-35)
    cat.save("AirHockey/Puck", 200, 200, "Puck: a shaded golden ball lit from the top left", c,
             "0.65 world units", defs)
    c = Canvas(6)
    c.circle(50, 50, 40, "#ff5a6e", sw=8)
    c.circle(40, 40, 12, "#ffffff", stroke=False, opacity=0.5)
    cat.save("AirHockey/PuckSpot", 100, 100, "Spot painted on the puck's ball; squashed as it rolls towards the rim",
             c, "0.2 world units")


def save_hud(cat):
    c = Canvas(10)
    c.rect(10, 18, 680, 152, "#c9a27a", rx=76)
    c.rect(10, 10, 680, 152, "#fff3d6", rx=76)
    c.rect(350, 30, 6, 112, "#e8c98f", rx=3, stroke=False)
    cat.save("AirHockey/ScorePlate", 700, 180, "Score plate: the child's badge and score on the left half, the "
             "computer's on the right", c, "700 × 180 px")


def save_all(cat):
    save_tables(cat)
    save_paddles(cat)
    save_puck(cat)
    save_hud(cat)
