# Language files (*.PLC) are copied next to the executable.
file(GLOB VELMORAQ_LANGUAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/languages/*.PLC)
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

# They are installed beside the executable; the install folder is set by Install.cmake,
# which is read later, so the rule is added once the whole project is read.
function(velmoraq_install_languages)
  install(FILES ${VELMORAQ_LANGUAGE_FILES} DESTINATION ${VELMORAQ_INSTALL_DIR})
endfunction()
cmake_language(DEFER CALL velmoraq_install_languages)
