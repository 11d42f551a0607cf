"""The grown-ups' progress page: its row icon on the parents page, its card and its question card."""

from svg import INK, Canvas

# The parents page's cream cards (the settings card has the same).
CREAM, CREAM_SHADE, WELL, WELL_EDGE = "#fff3d6", "#e8c98f", "#fbe7bf", "#f0d6a2"
TEAL, TEAL_SHADE = "#2ec4b6", "#1f8a80"
QUESTION, QUESTION_SHADE = "#ff8a65", "#d9603c"
STAR = "#ffd23f"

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
    cat.save("Parents/ProgressCard", CARD_W, CARD_H,
             "Card behind the progress figures, with a sunken well for the chart of the days", progress_card(),
             f"{CARD_W} × {CARD_H} px")
    cat.save("Parents/ProgressQuestion", QUESTION_W, QUESTION_H,
             "Card asking before the progress is cleared, the question in a coral band", progress_question(),
             f"{QUESTION_W} × {QUESTION_H} px")
    cat.notes["Parents"] = NOTES
