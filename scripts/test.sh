#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite.
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
mapfile -t language_packages < <(packages_of_missing_tools "${language_tools[@]}")
install_packages "${build_packages[@]}" "${test_packages[@]}" "${language_packages[@]}"
build release
cd "$root" && ctest --preset release -j"$(nproc)"
