#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its benchmarks need.
# Only missing packages are installed, so a second run costs a few milliseconds.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config git
  # scripts/test.sh: compiled objects kept between builds and clones
  ccache
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsqlite3-dev libssl-dev nlohmann-json3-dev libcli11-dev libcpp-httplib-dev
  # addresses split by an RFC 3986 parser for the network allow-lists
  liburiparser-dev
  # Unicode character categories for the profile name's accepted characters
  libicu-dev
  # the window: SDL2 with SDL2_ttf, OpenGL through libepoxy on Mesa (software
  # llvmpipe where there is no GPU; EGL for the display-less offscreen driver),
  # cairo for the generated art and PNG screenshots, the DejaVu fonts, Xvfb
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libcairo2-dev fonts-dejavu-core
  libgl1-mesa-dri libegl-mesa0 libegl1 xvfb xauth
  # the window's X error handlers (a window destroyed from outside, a lost display)
  libx11-dev
  # tools/perf/measure.sh: pointer input into the Xvfb window
  xdotool
  # matrices and projections of the tank camera
  libglm-dev
  # tools/ci/format-check.sh and tools/ci/tidy.sh: the layout and lint checks
  clang-format-14 clang-tidy-14
  # the sanitizer build and its fuzz programs: Debian's clang 16 (older ones do not
  # compile this code) with its sanitizer and libFuzzer runtimes; lld links every build
  clang-16 libclang-rt-16-dev lld
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
