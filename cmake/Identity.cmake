# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Who the program is: its version (from project()), its names and its desktop id, carried
# to the code by a generated header and to the installed metadata by configured files.
set(VELMORAQ_APP_ID io.github.velmoraq.Velmoraq)
set(VELMORAQ_ORGANISATION "Velmoraq-Projekt")
set(VELMORAQ_MAINTAINER "Velmoraq-Projekt <maintainers@users.noreply.c-seed-d9150e45.example>")
# The day this version was released, for the AppStream metadata and the package changelog;
# it changes with the version.
set(VELMORAQ_RELEASE_DATE 2026-12-12)

configure_file(${CMAKE_SOURCE_DIR}/cmake/Identity.h.in
  ${CMAKE_BINARY_DIR}/generated/app/Identity.h @ONLY)
add_library(velmoraq_identity INTERFACE)
target_include_directories(velmoraq_identity INTERFACE ${CMAKE_BINARY_DIR}/generated)
