"""The main menu's difficulty marks on the theme buttons."""

from svg import Canvas

W, H = 200, 80
# Rising bars, lit from easy to hard; an unlit bar is a pale socket.
BARS = ((20, 34, "#5ccf4a"), (80, 52, "#ffb12e"), (140, 70, "#ff5a4a"))

NOTES = """\
## Menu/ — difficulty marks

`Menu/Difficulty1` to `Menu/Difficulty3` sit at the bottom right of the theme buttons (the rest of
`Menu/` is listed above): three bars rising like steps, the first one, two or all three lit green,
orange and red, so that they read as how hard the world is rather than as stars already earned.
"""


def save_all(cat):
    for level in (1, 2, 3):
        c = Canvas(6)
        for index, (x, height, colour) in enumerate(BARS):
            top = H - 6 - height
            if index < level:
                c.rect(x, top, 40, height, colour, rx=9)
                c.rect(x + 7, top + 6, 9, height - 16, "#ffffff", rx=4, stroke=False, opacity=0.35)
            else:
                c.rect(x, top, 40, height, "#ffffff", rx=9, opacity=0.45)
        names = {1: "one bar of three lit: easy", 2: "two bars of three lit: medium", 3: "all three bars lit: hard"}
        cat.save(f"Menu/Difficulty{level}", W, H, f"Theme button difficulty mark, {names[level]}", c,
                 "190 × 76 UI units")
    cat.notes["Menu"] = NOTES
