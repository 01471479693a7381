#!/usr/bin/env bash
# Builds the Debian package from the release build and checks it: desktop-file-validate and
# appstreamcli on the packaged files, lintian on the .deb. Run as root where apt is at hand,
# it also installs the package with apt, checks the installed game, purges the package and
# checks that nothing of it is left. Set BUZILKI_PACKAGE_INSTALL=0 to skip that part.
set -euo pipefail
cd "$(dirname "$0")/.."

app_id=org.example.buzilki
jobs="$(nproc 2>/dev/null || echo 2)"
if [ "$jobs" -gt 8 ]; then
  jobs=8
fi
failures=0

fail() {
  echo "package check FAILED: $*" >&2
  failures=$((failures + 1))
}

bash scripts/install-deps.sh >/dev/null

echo "=== Debian package ==="
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" >/dev/null
rm -f build/release/buzilki_*.deb
(cd build/release && cpack -G DEB >/dev/null)
debs=(build/release/buzilki_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "cpack made no buzilki_*.deb in build/release" >&2
  exit 1
fi
deb="$(realpath "${debs[0]}")"
echo "built $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends Suggests

work="$(mktemp -d)"
cleanup() {
  if [ -n "${installed_by_us:-}" ]; then
    apt-get purge -y -qq -o DPkg::Lock::Timeout=900 buzilki >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# What the package holds.
root="$work/root"
dpkg-deb --extract "$deb" "$root"
expected=(
  usr/games/buzilki
  usr/games/buzilki-launch
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/man/man6/buzilki.6.gz
  usr/share/man/man6/buzilki-launch.6.gz
  usr/share/buzilki/tada.wav
  usr/share/doc/buzilki/copyright
  usr/share/doc/buzilki/changelog.gz
)
# Every icon size the build rendered.
icons=(build/release/icons/hicolor/*/apps/buzilki.png)
[ -f "${icons[0]}" ] || fail "the build rendered no icons"
for icon in "${icons[@]}"; do
  expected+=("usr/share/${icon#build/release/}")
done
if [ -f data/pictures/icon.svg ]; then
  expected+=(usr/share/icons/hicolor/scalable/apps/buzilki.svg)
fi
for path in "${expected[@]}"; do
  [ -e "$root/$path" ] || fail "the package has no /$path"
done
if [ -e "$root/usr/bin/buzilki" ]; then
  fail "the game is in /usr/bin: this build folder was configured with CMAKE_INSTALL_BINDIR=bin;" \
    "reconfigure it with -DCMAKE_INSTALL_BINDIR=games"
fi
bad_owner="$(dpkg-deb --fsys-tarfile "$deb" | tar -t -v | awk '$2 != "root/root"')"
[ -z "$bad_owner" ] || fail "files not owned by root:root: $bad_owner"
if file "$root/usr/games/buzilki" | grep -q 'not stripped'; then
  fail "the program is not stripped"
fi

echo "--- desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" ||
  fail "desktop-file-validate"
echo "--- appstreamcli validate --no-net"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli validate"
# The tree check also matches the metadata with its desktop entry and icons.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
echo "--- lintian"
# Infos are shown and kept; a warning or an error fails.
rc=0
lintian --info --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || rc=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$rc" -eq 0 ] || fail "lintian (exit $rc)"

install_check() {
  if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
    echo "--- not root or no apt: the install check is skipped"
    return
  fi
  if [ "${BUZILKI_PACKAGE_INSTALL:-1}" = 0 ]; then
    echo "--- BUZILKI_PACKAGE_INSTALL=0: the install check is skipped"
    return
  fi
  if dpkg-query -W -f='${Status}' buzilki 2>/dev/null | grep -q 'ok installed'; then
    if [ "${CI:-}" = true ]; then
      fail "buzilki is installed already, so the install check cannot run"
    else
      echo "--- buzilki is installed on this machine already: left alone, install check skipped"
    fi
    return
  fi

  # Everything named after the game outside the players' folders, before and after.
  own_names() {
    find /usr /etc /var /opt -xdev \( -iname '*buzilki*' -o -name "$app_id*" \) 2>/dev/null |
      { grep -v '^/var/cache/apt/' || true; } | sort
  }
  own_names >"$work/before"

  echo "--- apt-get install ./$(basename "$deb")"
  # apt reads local files as its own user: give it a copy in a folder it may enter.
  mkdir -p "$work/apt" && chmod 755 "$work" "$work/apt"
  cp "$deb" "$work/apt/" && chmod 644 "$work/apt/"*.deb
  if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=900 \
    "$work/apt/$(basename "$deb")" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    fail "apt-get install"
    return
  fi
  installed_by_us=1
  dpkg -L buzilki | sort >"$work/listed"

  for path in "${expected[@]}"; do
    [ -e "/$path" ] || fail "/$path is not installed"
  done
  desktop-file-validate "/usr/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate on the installed entry"
  appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "appstreamcli validate on the installed metadata"

  if ldd /usr/games/buzilki | grep 'not found' >&2; then
    fail "the installed program misses libraries"
  fi

  # Without a display the program says so and stops with 2: it and its libraries load.
  local out rc=0
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/games/buzilki --help 2>&1)" || rc=$?
  if [ "$rc" -ne 2 ] || ! grep -q 'no display' <<<"$out"; then
    fail "buzilki without a display: exit $rc, said: $out"
  fi

  # A player's first start from the menu: the launcher makes his folder, puts the win sound
  # in it, and the game comes up (Qt's offscreen screen) and runs until it is stopped.
  local player="$work/player"
  mkdir -p "$player" "$work/runtime" && chmod 700 "$work/runtime"
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$player" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 4 /usr/games/buzilki-launch >"$work/game.log" 2>&1 || rc=$?
  if [ "$rc" -ne 124 ]; then
    cat "$work/game.log" >&2
    fail "the installed game did not keep running headless (exit $rc)"
  fi
  cmp -s "$player/.local/share/buzilki/tada.wav" /usr/share/buzilki/tada.wav ||
    fail "the launcher did not put the win sound into the player's folder"

  echo "--- apt-get purge buzilki"
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=900 buzilki \
    >>"$work/apt.log" 2>&1 || fail "apt-get purge"
  installed_by_us=
  local status
  status="$(dpkg-query -W -f='${Status}' buzilki 2>/dev/null || true)"
  if [ -n "$status" ] && [ "${status##* }" != not-installed ]; then
    fail "dpkg still has buzilki after the purge: $status"
  fi
  # Every file the package listed is gone; a folder stays only when it is not empty or
  # another package has it too.
  while IFS= read -r path; do
    if [ -L "$path" ] || [ -f "$path" ]; then
      fail "left after the purge: $path"
    elif [ -d "$path" ] && [ -z "$(ls -A "$path")" ] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
      fail "empty folder left after the purge: $path"
    fi
  done <"$work/listed"
  own_names >"$work/after"
  if ! diff -u "$work/before" "$work/after"; then
    fail "files named after the game appeared or vanished"
  fi
  [ -f "$player/.local/share/buzilki/tada.wav" ] ||
    fail "the purge took the player's own files"
  echo "dpkg listed $(wc -l <"$work/listed") paths; checked after the purge"
}
install_check

if [ "$failures" -ne 0 ]; then
  echo "package: $failures check(s) failed" >&2
  exit 1
fi
echo "package: all checks passed"
