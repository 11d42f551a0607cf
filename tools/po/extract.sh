#!/usr/bin/env bash
# Writes the message template of every text a person reads to OUT (po/snoutabout.pot when
# scripts/content po runs it): the texts marked _(), N_() and P_() in the code, those marked
# _() in the browser's page, each line of the privacy text, and the desktop entry's and the
# metainfo's texts.
#   tools/po/extract.sh ROOT OUT
set -euo pipefail
root="$1"
out="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$root"

find app engine game -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$work/sources"
xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=_ --keyword=N_ --keyword=P_:1,2 \
  --add-comments=Translators: --package-name=snoutabout --msgid-bugs-address=hello@meadowpixel.example \
  --force-po --files-from="$work/sources" --sort-by-file -o "$work/code.pot"
# The page around the game in the browser says a few words before the game runs; joined to
# the code's, so that a text both use is one message with both places.
xgettext --from-code=UTF-8 --language=JavaScript --keyword= --keyword=_ --package-name=snoutabout \
  --msgid-bugs-address=hello@meadowpixel.example --join-existing --sort-by-file \
  -o "$work/code.pot" packaging/web/page.js

# The privacy text is read and translated line by line, as the parents page shows it.
python3 - content/text/privacy_policy.txt "$work/privacy.pot" <<'PY'
import sys
source, target = sys.argv[1], sys.argv[2]
with open(source, encoding="utf-8") as text, open(target, "w", encoding="utf-8") as pot:
    pot.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n')
    for number, line in enumerate(text, 1):
        line = line.rstrip("\n")
        if not line.strip():
            continue
        escaped = line.replace("\\", "\\\\").replace('"', '\\"')
        pot.write(f'#: {source}:{number}\nmsgid "{escaped}"\nmsgstr ""\n\n')
PY

xgettext --from-code=UTF-8 --language=Desktop --keyword= --keyword=Name --keyword=GenericName \
  --keyword=Comment -o "$work/desktop.pot" packaging/com.meadowpixel.snoutabout.desktop
GETTEXTDATADIRS="$root/tools/po" xgettext --from-code=UTF-8 \
  --its="$root/tools/po/its/metainfo.its" -o "$work/metainfo.pot" packaging/com.meadowpixel.snoutabout.metainfo.xml

msgcat --use-first --sort-by-file "$work/code.pot" "$work/privacy.pot" "$work/desktop.pot" "$work/metainfo.pot" \
  | sed '/^"POT-Creation-Date:/d' >"$work/all.pot"
# The header keeps xgettext's template fields, so that msginit and msgmerge read it.
msgcat --use-first "$work/code.pot" "$work/all.pot" | sed '/^"POT-Creation-Date:/d' >"$out"
