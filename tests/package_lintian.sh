#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The package passes lintian without errors. The remaining tags are printed; the README
# says why they stay.
# Usage: package_lintian.sh <package.deb>
set -u
package=${1:?usage: package_lintian.sh <package.deb>}
# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools lintian
[ -f "$package" ] || { echo "SKIP: no $package"; exit 77; }
lintian --fail-on error --pedantic --display-info "$package" 2>&1 |
    grep -v '^running with root privileges is not recommended!$'
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] && echo "PASS: lintian found no errors"
exit "$status"
