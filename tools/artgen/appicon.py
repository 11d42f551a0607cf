"""The game's icon: the piggy's happy face on a rounded meadow tile, for the window and the desktop."""

from svg import Canvas, vgrad
import faces

SIZE = 256

NOTES = """\
## App/ — the game's own icon

`App/Icon` is square with its own rounded corners and margin, so that it reads at 48 px in a
menu as well as at 256 px; the build rasterises the PNG sizes from it.
"""


def save_all(cat):
    c = Canvas(faces.SW)
    c.rect(8, 8, 240, 240, "url(#iconSky)", rx=52, sw=10)
    c.path("M13 188 Q80 160 128 178 Q180 196 243 170 L243 196 Q243 243 196 243 L60 243 Q13 243 13 196 Z",
           "#6fcf5a", stroke=False)
    c.group("translate(128 132) scale(0.98) translate(-100 -100)")
    faces.pig_face(c, "happy")
    c.end()
    c.rect(8, 8, 240, 240, "none", rx=52, sw=10)
    defs = vgrad("iconSky", 8, 248, ((0, "#8fdcff"), (1, "#d7f4ff")))
    cat.save("App/Icon", SIZE, SIZE, "The game's icon: the piggy's happy face on a meadow tile", c,
             "the window's icon; installed as the desktop icon (SVG and 48, 128, 256 px PNGs)", defs)
    cat.notes["App"] = NOTES
