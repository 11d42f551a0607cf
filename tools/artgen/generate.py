#!/usr/bin/env python3
"""Writes the icon and the art of the duel, the minigames page, every minigame, the rest screen and the
progress page into content/sprites.

    python3 tools/artgen/generate.py

Everything is drawn from code so that a palette or a size changes in one place; the catalogue
rows for content/sprites/README.md come from the same run.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import airhockey  # noqa: E402
import appicon  # noqa: E402
import duel  # noqa: E402
import howtoplay  # noqa: E402
import levelselect  # noqa: E402
import jump  # noqa: E402
import magician  # noqa: E402
import menu  # noqa: E402
import minigames  # noqa: E402
import parents  # noqa: E402
import planets  # noqa: E402
import racing  # noqa: E402
import readme  # noqa: E402
import rest  # noqa: E402
import tictactoe  # noqa: E402
from svg import Catalogue  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "content", "sprites")


def main():
    cat = Catalogue(SPRITES)
    rigs = duel.save_all(cat)
    minigames.save_all(cat)
    levelselect.save_all(cat)
    racing.save_all(cat)
    planets.save_all(cat)
    tictactoe.save_all(cat)
    jump.save_all(cat)
    airhockey.save_all(cat)
    magician.save_all(cat)
    appicon.save_all(cat)
    menu.save_all(cat)
    howtoplay.save_all(cat)
    rest.save_all(cat)
    parents.save_all(cat)
    readme.update(os.path.join(SPRITES, "README.md"), cat, rigs)
    for folder, rows in cat.rows.items():
        print(f"{folder}/: {len(rows)} files")


if __name__ == "__main__":
    main()
