#!/usr/bin/env bash
# Fails while translations/buzilki_en.ts is not what lupdate makes of the sources: a text of the
# game with no English yet (lupdate adds it unfinished), an English text whose source is gone
# (vanished or obsolete), or any other change lupdate would make. The file itself is not
# touched: lupdate works on a copy.
#
#   scripts/check-translations.sh [path to lupdate [source tree]]
#
# Bring the file up to date with `cmake --build --preset release --target update_translations`
# and translate what it marks unfinished.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
[ $# -lt 2 ] || cd "$2"
ts=translations/buzilki_en.ts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/buzilki_en.ts"
# The same sources and options as the update_translations target (src/ui/CMakeLists.txt), but
# what has gone stays in the copy, marked, to be found here.
sources=$(find src -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
# shellcheck disable=SC2086
"$lupdate" -locations none -silent $sources tools/packagetexts.cpp -ts "$work/buzilki_en.ts"
failed=0
if grep -q 'type="unfinished"' "$work/buzilki_en.ts"; then
  echo "English missing for:" >&2
  grep -B3 'type="unfinished"' "$work/buzilki_en.ts" | grep '<source>' | sed 's/^ */  /' >&2
  failed=1
fi
if grep -qE 'type="(vanished|obsolete)"' "$work/buzilki_en.ts"; then
  echo "English for texts the sources no longer have:" >&2
  grep -B3 -E 'type="(vanished|obsolete)"' "$work/buzilki_en.ts" | grep '<source>' |
    sed 's/^ */  /' >&2
  failed=1
fi
if [ "$failed" -eq 0 ] && ! cmp -s "$ts" "$work/buzilki_en.ts"; then
  echo "$ts is not as lupdate writes it:" >&2
  diff -u "$ts" "$work/buzilki_en.ts" | head -40 >&2
  failed=1
fi
if [ "$failed" -ne 0 ]; then
  echo "update it with: cmake --build --preset release --target update_translations" >&2
  exit 1
fi
echo "every text has its English: $(grep -c '<message' "$ts") messages"
