#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the game needs to build, run and test.
# Only missing packages are installed; sudo is used when not running as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n
  qt6-websockets-dev
  # lupdate and lrelease, and their CMake functions: the English translation.
  qt6-l10n-tools qt6-tools-dev
  libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation2 fonts-dejavu-core
  # The Debian package: cpack's dependency scan and strip, and the checks of package.sh.
  dpkg-dev file binutils lintian appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All required packages are installed."
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "These packages are missing and sudo is not available: ${missing[*]}" >&2
    echo "Install them as root, then run this command again." >&2
    exit 1
  fi
  sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -o DPkg::Lock::Timeout=900
"${sudo[@]}" apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=900 "${missing[@]}"
