#!/usr/bin/env bash
# Installs what is missing, builds, and packs Velmoraq as a Debian package:
# build/velmoraq_<version>_amd64.deb.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages "${build_packages[@]}" "${package_packages[@]}"
build
cd "$root/build" && cpack -G DEB
