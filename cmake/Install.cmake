# Executable and data go into one folder; a launcher link, the icon and a desktop entry
# go where the desktop looks for them.
include(GNUInstallDirs)
set(VELMORAQ_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/velmoraq)
install(TARGETS velmoraq RUNTIME DESTINATION ${VELMORAQ_INSTALL_DIR})
install(CODE "
  file(MAKE_DIRECTORY \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR})
  file(CREATE_LINK ../${VELMORAQ_INSTALL_DIR}/velmoraq
       \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velmoraq SYMBOLIC)
")
install(FILES assets/velmoraq.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME velmoraq.svg)
install(FILES assets/velmoraq.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
