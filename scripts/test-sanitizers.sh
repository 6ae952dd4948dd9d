#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and its tests with AddressSanitizer and UBSan into build-asan/ and runs
# the whole suite there, but for the package tests: the package is built from the normal
# build.
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
mapfile -t language_packages < <(packages_of_missing_tools "${language_tools[@]}")
install_packages "${build_packages[@]}" "${test_packages[@]}" "${language_packages[@]}"
build sanitizers
# Leak checks stay on, without suppressions: what Qt keeps until the process ends stays
# reachable through its globals, which LeakSanitizer does not count, so whatever it reports
# is a real leak. The tests end through QTest, not through the program's _Exit. The preset
# sets ASAN_OPTIONS and UBSAN_OPTIONS.
cd "$root" && ctest --preset sanitizers -j"$(nproc)"
