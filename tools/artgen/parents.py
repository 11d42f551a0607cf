"""The grown-ups' progress page: its row icon on the parents page, its card and its question card."""

from svg import INK, Canvas

# The parents page's cream cards (the settings card has the same).
CREAM, CREAM_SHADE, WELL, WELL_EDGE = "#fff3d6", "#e8c98f", "#fbe7bf", "#f0d6a2"
TEAL, TEAL_SHADE = "#2ec4b6", "#1f8a80"
QUESTION, QUESTION_SHADE = "#ff8a65", "#d9603c"
STAR = "#ffd23f"
# Each world's badge in the colours of its button on the main menu: frame, its shade, sky, ground.
WORLDS = {
    "Classic": ("#5ccf4a", "#3a9a2b", "#9fe3ff", "#6cc74a", "a green meadow under the sun, with flowers"),
    "Enemies": ("#9a6ee0", "#6a46b0", "#4a3c80", "#2f5a3c", "a dusk forest under the moon, eyes among the trees"),
    "Traps": ("#ff7a3a", "#c44d1c", "#ffb27a", "#64403b", "a smoking volcano over dark rock"),
}
# The badge's window onto its world: x, y, width, height, corner radius.
WINDOW = (30, 26, 140, 136, 26)

CARD_W, CARD_H = 1000, 1640
# Where the page's parts sit on the card, in the card's pixels from its top left: the line
# under the worlds, and the well the chart of the days stands in.
DIVIDER_Y = 468
CHART_TOP, CHART_BOTTOM = 1098, 1504
# The bars' baseline and the height of the tallest (ProgressPageScene's, in the card's pixels).
CHART_BASELINE, CHART_BAR_MAX = 1442, 200
QUESTION_W, QUESTION_H = 900, 800
QUESTION_BAND = 240

NOTES = f"""\
## Parents/ — the progress page

`Parents/IconProgress` (200 × 200) is the "Progress" row's icon on the parents page, drawn like
the page's other row icons: a raised button face with a bar chart and a star.
`Parents/World<Theme>` (200 × 200) stand before each world's line: a window onto the world in the
colours of its button on the main menu.
`Parents/ProgressCard` ({CARD_W} × {CARD_H}) is the card behind the figures: the worlds above the
dashed line at y {DIVIDER_Y}, the minigames below it, and the chart of the last days in the
sunken well from y {CHART_TOP} to {CHART_BOTTOM} (its heading, bars and day numbers go inside);
"Clear progress…" goes on the card under the well. `Parents/ProgressQuestion`
({QUESTION_W} × {QUESTION_H}) asks before the progress is cleared: the question goes in the
coral band (y 10–{QUESTION_BAND}), the explanation and the two buttons with their labels on the
cream below.
"""


def raised(c, x, w, h, drop, face, shade, rx):
    """A raised face from y 10 down, its shade showing `drop` pixels under the bottom edge."""
    c.rect(x, 10 + drop, w, h, shade, rx=rx)
    c.rect(x, 10, w, h, face, rx=rx)


def icon_progress():
    c = Canvas(8)
    raised(c, 12, 176, 170, 12, TEAL, TEAL_SHADE, 44)
    c.rect(36, 22, 128, 20, "#ffffff", rx=10, stroke=False, opacity=0.35)
    for x, top in ((44, 112), (86, 88), (128, 98)):
        c.rect(x, top, 28, 154 - top, "#ffffff", rx=8, sw=7)
    c.line(40, 160, 160, 160)
    c.star(100, 64, 27, 12, STAR, sw=6)
    return c


def ground(c, top_left, control, top_right, fill):
    """The land along the window's bottom, its corners rounded as the window's are."""
    x, y, w, h, r = WINDOW
    right, bottom = x + w, y + h
    c.path(f"M{x} {top_left} Q{control[0]} {control[1]} {right} {top_right} L{right} {bottom - r} "
           f"Q{right} {bottom} {right - r} {bottom} L{x + r} {bottom} Q{x} {bottom} {x} {bottom - r} Z", fill, sw=5)


def tree(c, cx, base, height, fill):
    c.rect(cx - 5, base - 18, 10, 20, "#6b4a34", sw=4)
    c.poly([(cx, base - height), (cx + height * 0.36, base - 14), (cx - height * 0.36, base - 14)], fill, sw=4)


def world_badge(theme):
    frame, shade, sky, land, _ = WORLDS[theme]
    x, y, w, h, r = WINDOW
    c = Canvas(8)
    raised(c, 12, 176, 170, 12, frame, shade, 44)
    c.rect(x, y, w, h, sky, rx=r, stroke=False)
    if theme == "Classic":
        c.circle(132, 62, 17, "#ffe066", sw=5)
        c.puff(((62, 70, 13), (78, 62, 16), (94, 70, 12)), "#ffffff", sw=5)
        ground(c, 112, (100, 88), 120, land)
        for fx, fy, petal in ((70, 130, "#ff7eb6"), (128, 138, "#ffffff"), (100, 118, "#ffe066")):
            c.line(fx, fy, fx, fy + 14, stroke="#3f9a2e", sw=4)
            c.circle(fx, fy, 7, petal, sw=3)
    elif theme == "Enemies":
        c.circle(72, 58, 16, "#fff1b8", sw=5)
        c.circle(82, 52, 13, sky, stroke=False)
        ground(c, 128, (100, 116), 126, land)
        tree(c, 58, 138, 62, "#2e6b45")
        tree(c, 140, 140, 70, "#2e6b45")
        tree(c, 100, 130, 56, "#3c8a57")
        for ex in (95, 105):
            c.circle(ex, 112, 3, "#ffe066", stroke=False)
    else:
        c.puff(((118, 48, 11), (132, 40, 14), (146, 48, 10)), "#b8a29c", sw=5)
        c.poly([(42, 150), (88, 70), (112, 70), (158, 150)], "#8a4b2f", sw=5)
        c.path("M88 70 L112 70 L109 86 Q118 110 134 132 Q124 136 118 124 Q108 104 102 96 Q98 104 94 92 "
               "Q90 86 88 70 Z", "#ff5a2a", sw=4)
        c.circle(100, 58, 6, "#ffb12e", sw=3)
        c.circle(112, 50, 4, "#ffb12e", sw=3)
        ground(c, 140, (100, 130), 142, land)
    c.rect(x, y, w, h, "none", rx=r, sw=6)
    return c


def progress_card():
    c = Canvas(12)
    raised(c, 16, CARD_W - 32, CARD_H - 36, 16, CREAM, CREAM_SHADE, 60)
    c.path(f"M70 {DIVIDER_Y} L{CARD_W - 70} {DIVIDER_Y}", stroke=WELL_EDGE, sw=8,
           extra='stroke-dasharray="26 20"')
    c.rect(40, CHART_TOP, CARD_W - 80, CHART_BOTTOM - CHART_TOP, WELL, rx=44, stroke=WELL_EDGE, sw=6)
    # Faint guides behind the bars, a quarter of the tallest bar apart.
    for k in (1, 2, 3, 4):
        y = CHART_BASELINE - k * CHART_BAR_MAX / 4
        c.line(96, y, CARD_W - 96, y, stroke="#ffffff", sw=6)
    return c


def progress_question():
    c = Canvas(12)
    raised(c, 16, QUESTION_W - 32, QUESTION_H - 36, 16, CREAM, CREAM_SHADE, 60)
    c.path(f"M16 {QUESTION_BAND} L16 70 Q16 10 76 10 L{QUESTION_W - 76} 10 Q{QUESTION_W - 16} 10 "
           f"{QUESTION_W - 16} 70 L{QUESTION_W - 16} {QUESTION_BAND} Z", QUESTION)
    c.rect(70, 30, 380, 22, "#ffffff", rx=11, stroke=False, opacity=0.35)
    return c


def save_all(cat):
    cat.save("Parents/IconProgress", 200, 200, "Progress: a bar chart with a star", icon_progress(), "180–200 px")
    for theme, (*_, shows) in WORLDS.items():
        cat.save(f"Parents/World{theme}", 200, 200, f"{theme} world badge: {shows}", world_badge(theme),
                 "90–110 px")
    cat.save("Parents/ProgressCard", CARD_W, CARD_H,
             "Card behind the progress figures, with a sunken well for the chart of the days", progress_card(),
             f"{CARD_W} × {CARD_H} px")
    cat.save("Parents/ProgressQuestion", QUESTION_W, QUESTION_H,
             "Card asking before the progress is cleared, the question in a coral band", progress_question(),
             f"{QUESTION_W} × {QUESTION_H} px")
    cat.notes["Parents"] = NOTES
