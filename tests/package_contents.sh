#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's name and files: the executable and its launcher, the six language files, the
# help file, desktop entry, AppStream metadata and icon; the installed desktop entry and
# metadata pass their validators.
# Usage: package_contents.sh <package folder> <version> <desktop id>
set -u
folder=${1:?usage: package_contents.sh <package folder> <version> <desktop id>}
version=${2:?version}
id=${3:?desktop id}
# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools dpkg-deb desktop-file-validate appstreamcli

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

package=$folder/velmoraq_${version}_amd64.deb
# Without the package its build was skipped (or failed, and said so).
[ -f "$package" ] || { echo "SKIP: no $package"; exit 77; }

listing=$(dpkg-deb -c "$package")
# The path of each entry (with its link target), after mode, owner, size, date and time.
files=$(sed -E 's/^([^ ]+ +){5}//' <<<"$listing")
expected=(
    "./usr/bin/velmoraq -> ../lib/velmoraq/velmoraq"
    ./usr/lib/velmoraq/velmoraq
    ./usr/lib/velmoraq/C.PLC
    ./usr/lib/velmoraq/CPP.PLC
    ./usr/lib/velmoraq/Java.PLC
    ./usr/lib/velmoraq/JavaScript.PLC
    ./usr/lib/velmoraq/Pascal.PLC
    ./usr/lib/velmoraq/Python.PLC
    ./usr/lib/velmoraq/Velmoraq.HLP
    "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    ./usr/share/man/man1/velmoraq.1.gz
    ./usr/share/doc/velmoraq/copyright
)
for file in "${expected[@]}"; do
    grep -qxF -- "$file" <<<"$files" || fail "the package lacks $file"
done
grep -q '^-rwxr-xr-x .* \./usr/lib/velmoraq/velmoraq$' <<<"$listing" ||
    fail "the program is not executable"
# Linked libraries, found by dpkg-shlibdeps, and what the program loads at run time.
depends=$(dpkg-deb -f "$package" Depends | sed -E 's/ \([^)]*\)//g; s/, /\n/g')
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite \
    libqt6svg6 libqt6charts6 fonts-liberation qt6-translations-l10n; do
    grep -qxF "$needed" <<<"$depends" || fail "Depends lacks $needed: ${depends//$'\n'/ }"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate"
[ "$status" -eq 0 ] && echo "PASS: $(wc -l <<<"$files") entries, metadata valid"
exit $status
