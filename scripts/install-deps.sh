#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, when
# any is missing; does nothing on a machine that has them all.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  mono-mcs mono-runtime
  clang-14 libclang-rt-14-dev
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libglx-mesa0 libgl1-mesa-dri libstb-dev fonts-dejavu-core
  libopenal-dev
  libcurl4-openssl-dev
  xvfb xauth
  emscripten node-acorn nodejs npm chromium fonttools terser
)

# A package counts as there when it is installed or an installed package
# provides it (another source's nodejs that carries its own npm, say).
present=" $(dpkg-query -W -f='${db:Status-Abbrev}|${Package} ${Provides}\n' 2>/dev/null |
  sed -n 's/^ii *|//p' | sed 's/ *([^)]*)//g; s/,/ /g' | tr '\n' ' ') "
missing=()
for package in "${packages[@]}"; do
  [[ "$present" == *" $package "* ]] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
