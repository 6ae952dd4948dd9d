#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the program-text reader and the Windows-1252 codec for the seconds given (default
# 60): builds the fuzz target with clang and libFuzzer into build-fuzz/ and runs it, seeded
# with the shipped language files and fuzz/seeds. The corpus it grows stays in
# build-fuzz/corpus for the next run. An input that breaks a promise or upsets a sanitizer
# is written to build-fuzz/ as crash-*; once fixed, it belongs in fuzz/seeds.
# Usage: fuzz/run.sh [seconds]
# shellcheck source=../scripts/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
seconds=${1:-60}
build=${VELMORAQ_FUZZ_BUILD:-$root/build-fuzz}

install_packages "${build_packages[@]}" "${fuzz_packages[@]}"
(cd "$root" && cmake --preset fuzz -B "$build" >/dev/null)
cmake --build "$build" -j"$(nproc)" --target fuzz_program_text

mkdir -p "$build/corpus"
cd "$build"
# Each input is also written to a file: a folder in memory spares the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
# Leak checks stay on: the reader allocates only through Qt's value types.
ASAN_OPTIONS=detect_leaks=1 fuzz/fuzz_program_text -max_total_time="$seconds" \
    -print_final_stats=1 corpus "$root/assets/languages" "$root/fuzz/seeds"
