# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Instrumented builds, each in a build folder of its own.
# VELMORAQ_SANITIZERS: the program and its tests under AddressSanitizer and UBSan; any
# undefined behaviour ends the test that meets it.
# VELMORAQ_FUZZ: the same sanitizers plus libFuzzer's coverage, for the targets in fuzz/.
set(VELMORAQ_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
  -fno-omit-frame-pointer)
# clang 14 cannot emit its function-type check into the split parts of a coroutine ("Cannot
# represent a difference across sections"); the traced Quicksort is made of coroutines.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND VELMORAQ_SANITIZER_FLAGS -fno-sanitize=function)
endif()
if(VELMORAQ_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELMORAQ_FUZZ needs clang (libFuzzer): configure with "
      "-DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(${VELMORAQ_SANITIZER_FLAGS} -fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=address,undefined)
elseif(VELMORAQ_SANITIZERS)
  add_compile_options(${VELMORAQ_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()
