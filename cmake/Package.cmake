# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder builds velmoraq_<version>_amd64.deb from the install
# rules; dpkg-shlibdeps finds the libraries it depends on.
set(CPACK_PACKAGE_NAME velmoraq)
set(CPACK_PACKAGE_VENDOR ${VELMORAQ_ORGANISATION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program that shows Quicksort step by step")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VELMORAQ_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads at run time besides its linked libraries (dpkg-shlibdeps adds
# those): the SQLite driver that reads the help file, the SVG image plug-in (icon, help
# pictures), the face that stands in for the designed font, and Qt's German texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6sql6-sqlite, libqt6svg6, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/assets/debian/postrm)
# The extended description below the summary, as CPack indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Velmoraq shows, one line of pseudo-code at a time, how Quicksort sorts
fifteen numbers: the line being executed lights up with its values and a
message, the pointers move under the cells, the pivot is marked and every
swap is animated. Stop boxes and a single-step mode pace the run, and the
algorithm can be shown in six programming languages. German user interface.")
include(CPack)

# The normal build packs the package once, into package/, whenever something it holds has
# changed; the package tests examine it. cpack installs from this build, so the install
# step must not build everything first (which would pack again).
set(VELMORAQ_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(VELMORAQ_PACKAGE ${VELMORAQ_PACKAGE_DIR}/velmoraq_${PROJECT_VERSION}_amd64.deb)
if(NOT VELMORAQ_SANITIZERS AND NOT VELMORAQ_FUZZ)
  set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
  get_property(installed_targets GLOBAL PROPERTY VELMORAQ_INSTALLED_TARGETS)
  get_property(installed_files GLOBAL PROPERTY VELMORAQ_INSTALLED_FILES)
  add_custom_command(OUTPUT ${VELMORAQ_PACKAGE}
    COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/PackDeb.sh ${CMAKE_BINARY_DIR}
      ${VELMORAQ_PACKAGE_DIR}
    DEPENDS velmoraq ${VELMORAQ_HELP_FILE} ${copied_language_files} ${installed_files}
      ${CMAKE_BINARY_DIR}/${VELMORAQ_APP_ID}.metainfo.xml
      ${CMAKE_SOURCE_DIR}/assets/${VELMORAQ_APP_ID}.desktop ${CMAKE_SOURCE_DIR}/assets/velmoraq.svg
      ${CMAKE_SOURCE_DIR}/assets/debian/copyright ${CMAKE_SOURCE_DIR}/assets/debian/postrm
      ${CMAKE_SOURCE_DIR}/cmake/PackDeb.sh
    COMMENT "Packing ${VELMORAQ_PACKAGE}"
    VERBATIM)
  add_custom_target(velmoraq_package ALL DEPENDS ${VELMORAQ_PACKAGE})
  add_dependencies(velmoraq_package velmoraq_help velmoraq_languages ${installed_targets})
endif()
