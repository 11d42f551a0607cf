#!/usr/bin/env python3
"""Writes the browser page's own texts in every language the game speaks, as a script.

  page_texts.py ROOT OUT

The page (packaging/web/page.js) shows a few words before the game runs, marked _() as the
game's are, so that they sit in the same catalogues (po/). This picks from each catalogue
the messages that the page's file uses (msggrep), compiles them as the game's build does
(msgfmt --check, which leaves out fuzzy and untranslated ones) and writes OUT, which sets
window.snoutTexts to {language: {English: translation}}, English first with none.
"""
import json
import struct
import subprocess
import sys
from pathlib import Path

PAGE = "packaging/web/page.js"


def read_mo(data):
    """The {msgid: msgstr} of a compiled catalogue, the header left out."""
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    _, count, originals, translations = struct.unpack(order + "4I", data[4:20])

    def string(table, index):
        length, offset = struct.unpack(order + "2I", data[table + 8 * index:table + 8 * index + 8])
        return data[offset:offset + length].decode("utf-8")

    found = {}
    for index in range(count):
        english = string(originals, index)
        if english == "" or "\0" in english:  # the header; plural forms, which the page has none of
            continue
        found[english] = string(translations, index)
    return found


def page_catalogue(po):
    selected = subprocess.run(["msggrep", f"--location={PAGE}", str(po)], check=True, capture_output=True).stdout
    compiled = subprocess.run(["msgfmt", "--check", "-o", "-", "-"], input=selected, check=True,
                              capture_output=True).stdout
    return read_mo(compiled)


def main():
    root, out = Path(sys.argv[1]), Path(sys.argv[2])
    languages = (root / "po" / "LINGUAS").read_text(encoding="utf-8").split()
    texts = {"en": {}}
    for language in languages:
        texts[language] = page_catalogue(root / "po" / f"{language}.po")
    out.write_text("// The page's own texts in each language the game speaks, made from po/ by "
                   "tools/po/page_texts.py.\nwindow.snoutTexts = "
                   + json.dumps(texts, ensure_ascii=False, indent=1, sort_keys=False) + ";\n",
                   encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
