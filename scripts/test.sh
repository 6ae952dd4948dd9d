#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages "${build_packages[@]}" "${test_packages[@]}" \
    $(packages_of_missing_tools "${language_tools[@]}")
build
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
