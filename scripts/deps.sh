#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when any is missing.
# Works as root (apt-get) or as a user with sudo; non-interactive; quick when all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev
  libbox2d-dev libopenal-dev libsndfile1-dev nlohmann-json3-dev libfmt-dev
  fonts-comic-neue fonts-dejavu-core gettext
)
if [ "${1:-}" = "--package" ]; then
  packages+=(dpkg-dev debhelper desktop-file-utils appstream lintian man-db)
fi
if [ "${1:-}" = "--tests" ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev mono-runtime mono-mcs sox libsox-fmt-base python3 xvfb
    desktop-file-utils appstream clang-format clang-tidy-16 man-db x11-utils xdotool)
fi
if [ "${1:-}" = "--memory" ]; then
  packages+=(xvfb xauth time libgl1-mesa-dri)
fi
if [ "${1:-}" = "--content" ]; then
  packages+=(python3 sox libsox-fmt-base espeak-ng gettext)
fi
if [ "${1:-}" = "--web" ]; then
  # Emscripten, the tools that fetch and build Debian's sources of the libraries, the -dev
  # packages whose versions they follow, and the browser and npm for the browser test.
  packages+=(emscripten emscripten-doc dpkg-dev make python3 libfreetype-dev libogg-dev libvorbis-dev
    libflac-dev libopus-dev chromium)
  # A machine may have its Node.js and npm from elsewhere; Debian's npm would replace them.
  command -v npm >/dev/null || packages+=(npm)
fi
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-16 libclang-rt-16-dev)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# Another install running at the same time (a second script, the desktop's updater) holds
# the package manager's lock: wait for it rather than fail at once.
wait_for_lock=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${wait_for_lock[@]}" update -q
$sudo apt-get "${wait_for_lock[@]}" install -y -q --no-install-recommends "${missing[@]}" </dev/null
