#!/usr/bin/env python3
"""Writes the duel, minigames-page and tic-tac-toe art into content/sprites.

    python3 tools/artgen/generate.py

Everything is drawn from code so that a palette or a size changes in one place; the catalogue
rows for content/sprites/README.md come from the same run.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import duel  # noqa: E402
from svg import Catalogue  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "content", "sprites")


def main():
    cat = Catalogue(SPRITES)
    duel.save_all(cat)
    for folder, rows in cat.rows.items():
        print(folder, len(rows))
    return cat


if __name__ == "__main__":
    main()
