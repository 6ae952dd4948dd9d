#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Velmoraq.
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages "${build_packages[@]}"
build release --target velmoraq
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kein Bildschirm gefunden (DISPLAY ist leer): Velmoraq braucht eine grafische Sitzung." >&2
    exit 1
fi
exec "$root/build/velmoraq"
