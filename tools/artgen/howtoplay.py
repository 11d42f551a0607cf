"""The hand that shows each minigame how it is played, and the ring its press leaves."""

from svg import INK, Canvas

W = H = 200
# Where the fingertip touches, in the picture's pixels from its top left.
TIP = (58, 18)
SKIN, SHADE, CUFF = "#ffffff", "#e6eef5", "#ff8fb1"

NOTES = f"""\
## HowToPlay/ — the hand that shows how a minigame is played

`HowToPlay/Hand` (200 × 200) points up with its forefinger; the fingertip is at {TIP} from the
picture's top left: place that point on what is to be tapped, held or dragged. It tilts a little
to the right so that the palm stays clear of the fingertip's target; mirror it to point from the
other side. `HowToPlay/Ring` (120 × 120) is the ripple a press leaves, centred on the fingertip,
grown and faded while the hand presses.
"""


def hand():
    c = Canvas(8)
    with c.group("rotate(-14 60 20)"):
        # The forefinger, the folded fingers, the thumb, the palm and a pink cuff.
        c.rect(42, 8, 34, 104, SKIN, rx=17)
        c.path("M32 96 Q32 84 46 84 L130 84 Q146 84 146 102 L146 150 Q146 184 108 184 L78 184 Q36 184 32 150 Z",
               SKIN)
        c.rect(74, 72, 30, 48, SKIN, rx=15)
        c.rect(98, 78, 28, 44, SKIN, rx=14)
        c.rect(120, 88, 24, 38, SKIN, rx=12)
        c.path("M34 112 Q8 98 4 118 Q2 132 34 150", SKIN)
        c.rect(46, 30, 26, 86, SKIN, rx=13, stroke=False)
        c.rect(36, 118, 104, 40, SKIN, stroke=False)
        c.rect(44, 170, 94, 26, CUFF, rx=10)
        c.path("M52 20 L52 46", stroke=SHADE, sw=6)
    return c


def ring():
    c = Canvas(8)
    c.circle(60, 60, 50, "none", stroke="#ffffff", sw=10, opacity=0.9)
    c.circle(60, 60, 50, "none", stroke=INK, sw=3, opacity=0.35)
    c.circle(60, 60, 36, "#ffffff", stroke=False, opacity=0.35)
    return c


def save_all(cat):
    cat.save("HowToPlay/Hand", W, H, "Hand pointing up, showing how a minigame is played", hand(), "200 × 200 UI units")
    cat.save("HowToPlay/Ring", 120, 120, "Ripple a press of the hand leaves", ring(), "120 × 120 UI units")
    cat.notes["HowToPlay"] = NOTES
