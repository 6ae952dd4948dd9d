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
file(GLOB VELMORAQ_HELP_SOURCES CONFIGURE_DEPENDS
  ${VELMORAQ_HELP_SOURCE_DIR}/*.qhp ${VELMORAQ_HELP_SOURCE_DIR}/*.html
  ${VELMORAQ_HELP_SOURCE_DIR}/*.css ${VELMORAQ_HELP_SOURCE_DIR}/*.svg)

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

# Installed with the program.
install(FILES ${VELMORAQ_HELP_FILE} DESTINATION ${VELMORAQ_INSTALL_DIR})
