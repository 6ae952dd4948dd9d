# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Executable and data go into one folder, where the program finds its language files and
# its help file; a launcher link, the desktop entry, the AppStream metadata and the icon go
# where the desktop looks for them.
include(GNUInstallDirs)
# A program's own folder under lib, not a library: no multiarch folder. The package's
# removal script and the manual page name it.
set(VELMORAQ_INSTALL_DIR lib/velmoraq)

install(TARGETS velmoraq RUNTIME DESTINATION ${VELMORAQ_INSTALL_DIR})
install(FILES ${VELMORAQ_LANGUAGE_FILES} ${VELMORAQ_HELP_FILE} DESTINATION ${VELMORAQ_INSTALL_DIR})
install(CODE "
  file(MAKE_DIRECTORY \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR})
  file(CREATE_LINK ../${VELMORAQ_INSTALL_DIR}/velmoraq
       \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velmoraq SYMBOLIC)
")

configure_file(${CMAKE_SOURCE_DIR}/assets/${VELMORAQ_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${VELMORAQ_APP_ID}.metainfo.xml @ONLY)
install(FILES assets/${VELMORAQ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${VELMORAQ_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/velmoraq.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${VELMORAQ_APP_ID}.svg)

# Manual pages and the package's documentation, compressed as Debian wants them.
set(VELMORAQ_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/velmoraq)
function(velmoraq_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(gzipped ${CMAKE_BINARY_DIR}/gzipped/${destination}/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gzipped/${destination}
    COMMAND sh -c "gzip -9nc < '${source}' > '${gzipped}'"
    DEPENDS ${source} VERBATIM)
  string(MAKE_C_IDENTIFIER ${destination}/${name} target)
  add_custom_target(gzip_${target} ALL DEPENDS ${gzipped})
  install(FILES ${gzipped} DESTINATION ${destination})
  set_property(GLOBAL APPEND PROPERTY VELMORAQ_INSTALLED_TARGETS gzip_${target})
  set_property(GLOBAL APPEND PROPERTY VELMORAQ_INSTALLED_FILES ${gzipped})
endfunction()

execute_process(COMMAND date -u -R -d ${VELMORAQ_RELEASE_DATE}
  OUTPUT_VARIABLE VELMORAQ_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_SOURCE_DIR}/assets/debian/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog
  @ONLY)

velmoraq_install_gzipped(${CMAKE_SOURCE_DIR}/assets/man/velmoraq.1 ${CMAKE_INSTALL_MANDIR}/man1)
velmoraq_install_gzipped(${CMAKE_SOURCE_DIR}/assets/man/de/velmoraq.1
  ${CMAKE_INSTALL_MANDIR}/de/man1)
velmoraq_install_gzipped(${CMAKE_BINARY_DIR}/doc/changelog ${VELMORAQ_DOC_DIR})
install(FILES assets/debian/copyright DESTINATION ${VELMORAQ_DOC_DIR})
