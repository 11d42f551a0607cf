"""Level select: the road through the 30 level buttons of each theme, drawn in the scrolling
list so that it passes every button, the side ones too, and moves with them."""

from svg import INK, Canvas, num

# The list's geometry, as the level select lays out its buttons: 3 columns 300 apart, rows
# 330 apart from 260 above the list's bottom, the middle button of a row 40 higher; level 1
# at the bottom left, each row turning back at its end.
COLUMNS, ROWS = 3, 10
COLUMN_SPACING, ROW_SPACING = 300, 330
BOTTOM_MARGIN, TOP_MARGIN, MIDDLE_LIFT = 260, 680, 40
WIDTH = 1080
HEIGHT = BOTTOM_MARGIN + TOP_MARGIN + ROW_SPACING * (ROWS - 1)

# Road fill and its dashed middle line per theme, as the backgrounds had them.
ROADS = (("Classic", "#f6e2b0", "#fbecc8"), ("Enemies", "#eadcc0", "#f4eada"), ("Traps", "#f4d6b3", "#fbe7cf"))


def level_points():
    points = []
    for index in range(COLUMNS * ROWS):
        row, step = divmod(index, COLUMNS)
        column = step if row % 2 == 0 else COLUMNS - 1 - step
        lift = MIDDLE_LIFT if column == 1 else 0
        points.append((WIDTH / 2 + COLUMN_SPACING * (column - 1), HEIGHT - BOTTOM_MARGIN - ROW_SPACING * row - lift))
    return points


def road_path():
    """A smooth curve through every level in order (Catmull-Rom as cubic Béziers), coming in
    from below the first level and running on past the last one to near the list's top."""
    points = level_points()
    first, last = points[0], points[-1]
    points = [(first[0] - 200, first[1] + 160)] + points + [(last[0] - 200, last[1] - (TOP_MARGIN - 180))]
    d = f"M{num(points[0][0])} {num(points[0][1])}"
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])}"
    return d


def save_all(cat):
    d = road_path()
    for theme, fill, dash in ROADS:
        c = Canvas(8)
        c.path(d, stroke=INK, sw=110)
        c.path(d, stroke=fill, sw=96)
        c.path(d, stroke=dash, sw=14, extra='stroke-dasharray="30 50"')
        cat.save(f"LevelSelect/Path{theme}", WIDTH, HEIGHT, f"{theme} road through the 30 level buttons", c,
                 f"{WIDTH} × {HEIGHT} px, the whole scrolling list")
