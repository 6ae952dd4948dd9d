#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of this build, as the README says, into <output folder>.
# Usage: package_build.sh <build folder> <output folder>
set -u
build=${1:?usage: package_build.sh <build folder> <output folder>}
output=${2:?output folder}
# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools cpack dpkg-deb dpkg-shlibdeps
rm -rf "$output"
cd "$build" && cpack -G DEB -B "$output"
