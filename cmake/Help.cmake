# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The help file Velmoraq.HLP is generated next to the executable.
# It is a compressed help file that qhelpgenerator builds from the German topics in
# assets/help, listed in velmoraq.qhp.
find_package(Qt6 QUIET COMPONENTS ToolsTools)
if(TARGET Qt6::qhelpgenerator)
  set(VELMORAQ_QHELPGENERATOR $<TARGET_FILE:Qt6::qhelpgenerator>)
else()
  find_program(VELMORAQ_QHELPGENERATOR qhelpgenerator
    HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/libexec
    REQUIRED)
endif()

set(VELMORAQ_HELP_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets/help)
set(VELMORAQ_HELP_FILE ${CMAKE_BINARY_DIR}/Velmoraq.HLP)
# Every file of the help project; the test help_sources_listed fails when one is missing.
set(VELMORAQ_HELP_FILES
  ablauf.html
  algorithmus.html
  allgemein.html
  ansicht.html
  arbeitsblatt.html
  aufrufe.html
  autor.html
  eingabe.html
  exit.html
  hilfe.css
  hilfe.html
  index.html
  meldungen.html
  neu.html
  pivot.html
  programmtext.html
  selbst.html
  sortieren.html
  sprachen.html
  stopps.html
  struktogramm.html
  struktogramm.svg
  testen.html
  ueben.html
  versuchsreihe.html
  vbcode.html
  velmoraq.html
  velmoraq.qhp
  verbesserung.html
  warum.html
  weiter.html
  werte.html
  zahlen.html
  zeiger.html
)
list(TRANSFORM VELMORAQ_HELP_FILES PREPEND ${VELMORAQ_HELP_SOURCE_DIR}/
  OUTPUT_VARIABLE VELMORAQ_HELP_SOURCES)

add_custom_command(
  OUTPUT ${VELMORAQ_HELP_FILE}
  COMMAND ${CMAKE_COMMAND} -E remove -f ${VELMORAQ_HELP_FILE}
  COMMAND ${VELMORAQ_QHELPGENERATOR} ${VELMORAQ_HELP_SOURCE_DIR}/velmoraq.qhp
          -o ${VELMORAQ_HELP_FILE}
  DEPENDS ${VELMORAQ_HELP_SOURCES}
  COMMENT "Generating the help file Velmoraq.HLP"
  VERBATIM)
add_custom_target(velmoraq_help ALL DEPENDS ${VELMORAQ_HELP_FILE})
add_dependencies(velmoraq velmoraq_help)
