#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and packs Velmoraq as a Debian package:
# build/velmoraq_<version>_amd64.deb.
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages "${build_packages[@]}" "${package_packages[@]}"
build release
cd "$root/build" && cpack -G DEB
