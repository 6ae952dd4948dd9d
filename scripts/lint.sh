#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the habits of the tree without changing it: every C++ file as clang-format
# (.clang-format) would write it, and every shell script through shellcheck. Exits non-zero
# and names the files when something is off; `clang-format -i FILE` mends a C++ file.
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages git "${lint_packages[@]}"
set +e
cd "$root" || exit 1

status=0
# New files count before they are added.
mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "lint: clang-format would change the files above (clang-format -i FILE)" >&2
    status=1
fi

# The scripts: every file of the tree that starts with a bash line.
mapfile -t scripts < <(git ls-files --cached --others --exclude-standard | while read -r file; do
    [ -f "$file" ] && head -n 1 "$file" | grep -q '^#!.*bash' && echo "$file"
done)
if ! shellcheck --external-sources "${scripts[@]}"; then
    echo "lint: shellcheck found the problems above" >&2
    status=1
fi

[ "$status" -eq 0 ] && echo "lint: ${#sources[@]} C++ files formatted, ${#scripts[@]} scripts clean"
exit "$status"
