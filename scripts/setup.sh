#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing and builds Velmoraq with a preset of
# CMakePresets.json. Sourced by the other scripts, which use the lists below; needs root (or
# sudo) only when something is missing.
# shellcheck disable=SC2034 # the lists are for the scripts that source this file
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ make cmake qt6-base-dev qt6-base-private-dev libgl-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools qt6-translations-l10n libqt6svg6 qt6-svg-dev
    qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite fonts-liberation fonts-dejavu-core)
# dpkg-shlibdeps finds the package's dependencies; CPack asks file which files are programs.
package_packages=(dpkg-dev file)
# The package tests validate the desktop metadata, run lintian, and read the window of the
# unpacked program through its accessibility tree; openbox is the window manager of the
# window-size test, xclip reads the clipboard, poppler-utils reads worksheets back.
test_packages=(xvfb xauth xdotool x11-utils imagemagick "${package_packages[@]}"
    desktop-file-utils appstream lintian dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    openbox xclip poppler-utils)
# scripts/lint.sh checks the C++ layout and the shell scripts.
lint_packages=(clang-format shellcheck)
# libFuzzer comes with clang's runtime libraries.
fuzz_packages=(clang libclang-rt-dev)
# Toolchains that build and run the shipped language files in the tests: command=package.
language_tools=("gcc=gcc" "g++=g++" "python3=python3" "node=nodejs"
    "javac=default-jdk-headless" "fpc=fp-compiler")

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
    local missing sudo=()
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installiere fehlende Pakete: ${missing[*]}"
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# Configures and builds with the preset named first (release into build/, sanitizers into
# build-asan/, fuzz into build-fuzz/); what follows goes to the build, e.g. --target NAME.
build() {
    local preset=$1
    shift
    (cd "$root" && cmake --preset "$preset" >/dev/null &&
        cmake --build --preset "$preset" -j"$(nproc)" "$@")
}
