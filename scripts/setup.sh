#!/usr/bin/env bash
# Installs the Debian packages that are missing and builds Velmoraq into build/.
# Sourced by run.sh and test.sh; needs root (or sudo) only when something is missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ make cmake qt6-base-dev qt6-base-private-dev libgl-dev qcoro-qt6-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools qt6-translations-l10n libqt6svg6
    libqt6sql6-sqlite fonts-liberation fonts-dejavu-core)
# dpkg-shlibdeps finds the package's dependencies; CPack asks file which files are programs.
package_packages=(dpkg-dev file)
# The package tests validate the desktop metadata, run lintian, and read the window of the
# unpacked program through its accessibility tree; openbox is the window manager of the
# window-size test, xclip reads the clipboard, poppler-utils reads worksheets back.
test_packages=(xvfb xauth xdotool x11-utils imagemagick "${package_packages[@]}"
    desktop-file-utils appstream lintian dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    openbox xclip poppler-utils)
# libFuzzer comes with clang's runtime libraries.
fuzz_packages=(clang libclang-rt-dev)
# Toolchains that build and run the shipped language files in the tests: command=package.
language_tools=(gcc=gcc g++=g++ python3=python3 node=nodejs javac=default-jdk-headless
    fpc=fp-compiler)

missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            echo "$package"
    done
}

# Packages of the tools whose command is not on the PATH.
packages_of_missing_tools() {
    local tool
    for tool in "$@"; do
        command -v "${tool%%=*}" >/dev/null || echo "${tool#*=}"
    done
}

install_packages() {
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installiere fehlende Pakete:" $missing
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# Builds into build/, or into the folder given with the CMake options that follow it.
build() {
    local folder=${1:-$root/build}
    [ $# -gt 0 ] && shift
    cmake -S "$root" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$folder" -j"$(nproc)"
}
