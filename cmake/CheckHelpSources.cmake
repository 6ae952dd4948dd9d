# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of the help project (a <file> of velmoraq.qhp) is missing from the list the
# help build depends on, since editing such a page would not rebuild Velmoraq.HLP.
# cmake -DPROJECT_FILE=<qhp> -DLISTED=<file,file,...> -P CheckHelpSources.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" LISTED "${LISTED}")
file(READ ${PROJECT_FILE} project)
string(REGEX MATCHALL "<file>[^<]+</file>" entries "${project}")
set(missing)
foreach(entry ${entries})
  string(REGEX REPLACE "</?file>" "" name "${entry}")
  if(NOT name IN_LIST LISTED)
    list(APPEND missing ${name})
  endif()
endforeach()
list(LENGTH entries count)
if(count EQUAL 0)
  message(FATAL_ERROR "${PROJECT_FILE} names no files")
endif()
if(missing)
  message(FATAL_ERROR "Missing from VELMORAQ_HELP_FILES in cmake/Help.cmake: ${missing}")
endif()
message(STATUS "All ${count} files of the help project are listed")
