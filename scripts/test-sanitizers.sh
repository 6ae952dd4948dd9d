#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UBSan into build-asan/ and runs
# the whole suite there, but for the package tests: the package is built from the normal
# build.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages "${build_packages[@]}" "${test_packages[@]}" \
    $(packages_of_missing_tools "${language_tools[@]}")
build "$root/build-asan" -DVELMORAQ_SANITIZERS=ON
# Leak checks stay on, without suppressions: what Qt keeps until the process ends stays
# reachable through its globals, which LeakSanitizer does not count, so whatever it reports
# is a real leak. The tests end through QTest, not through the program's _Exit.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build-asan" --output-on-failure -j"$(nproc)" -LE package
