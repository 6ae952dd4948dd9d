# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped language files (*.PLC) are copied next to the executable.
set(VELMORAQ_LANGUAGE_FILES
  C.PLC
  CPP.PLC
  Java.PLC
  JavaScript.PLC
  Pascal.PLC
  Python.PLC
)
list(TRANSFORM VELMORAQ_LANGUAGE_FILES PREPEND ${CMAKE_SOURCE_DIR}/assets/languages/)
set(copied_language_files)
foreach(source ${VELMORAQ_LANGUAGE_FILES})
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${CMAKE_BINARY_DIR}/${name}
    DEPENDS ${source}
    COMMENT "Copying language file ${name}")
  list(APPEND copied_language_files ${CMAKE_BINARY_DIR}/${name})
endforeach()
add_custom_target(velmoraq_languages ALL DEPENDS ${copied_language_files})
add_dependencies(velmoraq velmoraq_languages)
