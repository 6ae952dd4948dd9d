# Executable and data go into one folder, where the program finds its language files and
# its help file; a launcher link, the desktop entry, the AppStream metadata and the icon go
# where the desktop looks for them.
include(GNUInstallDirs)
set(VELMORAQ_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/velmoraq)
set(VELMORAQ_SCREENSHOT_URL
  "https://raw.githubusercontent.com/velmoraq/velmoraq/main/docs/screenshot.png")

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

