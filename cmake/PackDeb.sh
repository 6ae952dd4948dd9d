#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the Debian package of a build into <output folder>, as a step of the build
# (cmake/Package.cmake). Without the Debian tools it packs nothing, and the package tests
# skip.
# Usage: PackDeb.sh <build folder> <output folder>
set -u
build=${1:?usage: PackDeb.sh <build folder> <output folder>}
output=${2:?output folder}
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || {
        echo "No package: $tool is missing"
        exit 0
    }
done
rm -rf "$output"
cd "$build" && cpack -G DEB -B "$output"
