#!/usr/bin/env python3
"""Checks every catalogue in po/ against the template and the template against the code.

  check_catalogues.py ROOT catalogues   every po/<language>.po compiles with msgfmt --check,
                                        has every message of the template, none fuzzy or
                                        empty, and keeps every {0}-style place of its source
  check_catalogues.py ROOT template     every text marked in the code, the privacy text and
                                        packaging/ is in po/snoutabout.pot
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

PLACE = re.compile(r"\{[0-9]*\}")


def unquote(parts):
    text = "".join(parts)
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def entries(path):
    """(msgid, msgid_plural, [msgstr...], fuzzy) of each entry but the header."""
    found = []
    for block in path.read_text(encoding="utf-8").strip().split("\n\n"):
        fields, current, fuzzy = {}, None, False
        for line in block.split("\n"):
            if line.startswith("#,") and "fuzzy" in line:
                fuzzy = True
            if line.startswith("#"):
                continue
            match = re.match(r'^(msgid|msgid_plural|msgstr(?:\[\d+\])?) "(.*)"$', line)
            if match:
                current = match.group(1)
                fields.setdefault(current, []).append(match.group(2))
            elif line.startswith('"') and current:
                fields[current].append(line[1:-1])
        if "msgid" not in fields:
            continue
        msgid = unquote(fields["msgid"])
        if msgid == "":
            continue
        strings = [unquote(v) for k, v in sorted(fields.items()) if k.startswith("msgstr")]
        plural = unquote(fields["msgid_plural"]) if "msgid_plural" in fields else None
        found.append((msgid, plural, strings, fuzzy))
    return found


def check_catalogues(root):
    faults = []
    template = {msgid for msgid, *_ in entries(root / "po" / "snoutabout.pot")}
    catalogues = sorted((root / "po").glob("*.po"))
    listed = (root / "po" / "LINGUAS").read_text(encoding="utf-8").split()
    if sorted(listed) != sorted(po.stem for po in catalogues):
        faults.append(f"po/LINGUAS names {sorted(listed)}, po/ holds {sorted(po.stem for po in catalogues)}")
    for po in catalogues:
        name = po.name
        result = subprocess.run(["msgfmt", "--check", "-o", "/dev/null", str(po)], capture_output=True, text=True)
        if result.returncode != 0:
            faults.append(f"{name}: msgfmt --check fails: {result.stderr.strip()}")
        have = set()
        for msgid, plural, strings, fuzzy in entries(po):
            have.add(msgid)
            if fuzzy:
                faults.append(f"{name}: fuzzy: {msgid!r}")
            if not strings or any(not s.strip() for s in strings):
                faults.append(f"{name}: untranslated: {msgid!r}")
            sources = [msgid] + ([plural] if plural else [])
            wanted = set().union(*(set(PLACE.findall(s)) for s in sources))
            for text in strings:
                if set(PLACE.findall(text)) != wanted:
                    faults.append(f"{name}: places {sorted(wanted)} of {msgid!r} differ in {text!r}")
        for missing in sorted(template - have):
            faults.append(f"{name}: lacks {missing!r}")
    return faults


def check_template(root):
    with tempfile.TemporaryDirectory() as work:
        fresh = Path(work) / "fresh.pot"
        subprocess.run([str(root / "tools" / "po" / "extract.sh"), str(root), str(fresh)], check=True)
        committed = {msgid for msgid, *_ in entries(root / "po" / "snoutabout.pot")}
        return [f"po/snoutabout.pot lacks {msgid!r}: run scripts/content po"
                for msgid, *_ in entries(fresh) if msgid not in committed]


def main():
    root, what = Path(sys.argv[1]), sys.argv[2]
    faults = check_catalogues(root) if what == "catalogues" else check_template(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
