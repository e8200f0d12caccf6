# Fails when a file of the folder (src/, bench/ or tests/) is longer than MAX_LINES lines (900 unless given): a longer file is split
# where its concerns part, into files named for what they hold. The schema steps
# (src/database/schema/*.sql) are left out: a step is never rewritten once shipped.
# Run as: cmake -DSOURCE_DIR=<src> [-DMAX_LINES=<n>] -P CheckFileSizes.cmake

cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckFileSizes: SOURCE_DIR is not set")
endif()
if(NOT MAX_LINES)
  set(MAX_LINES 900)
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
get_filename_component(folder "${SOURCE_DIR}" NAME)

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(problems "")
foreach(f IN LISTS files)
  if(f MATCHES "^database/schema/.*\\.sql$")
    continue()
  endif()
  file(READ ${SOURCE_DIR}/${f} text)
  # its lines: one per line end, and a last line without one
  string(REGEX MATCHALL "\n" ends "${text}")
  list(LENGTH ends lines)
  if(NOT text STREQUAL "" AND NOT text MATCHES "\n$")
    math(EXPR lines "${lines} + 1")
  endif()
  if(lines GREATER MAX_LINES)
    string(APPEND problems "  ${f}: ${lines} lines\n")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "Files of ${folder}/ longer than ${MAX_LINES} lines:\n${problems}")
endif()
list(LENGTH files n)
message(STATUS "No file of ${folder}/ longer than ${MAX_LINES} lines (${n} files)")
