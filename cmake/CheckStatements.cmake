# Fails when statement text of SQL stands outside the storage floor: every statement of the program
# is a named function of src/database (one file per stored kind), or of src/platform/db for the
# statements the platform itself needs (schema steps, searches, the procedure registry).
# Run as: cmake -DSOURCE_DIR=<src> -P CheckStatements.cmake
#
# A line counts when a string literal on it holds a statement's keywords in capitals: SELECT, INSERT
# INTO, UPDATE <table> SET, DELETE FROM, or a clause handed to a statement elsewhere (WHERE, ORDER BY,
# GROUP BY, a JOIN). Comments are not string literals and do not count.

cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckStatements: SOURCE_DIR is not set")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(storage database platform/db)
set(keywords "SELECT|INSERT INTO|UPDATE [A-Za-z_.]+ SET|DELETE FROM|WHERE|ORDER BY|GROUP BY|JOIN")

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(problems "")
set(count 0)
foreach(f IN LISTS files)
  set(inside FALSE)
  foreach(folder IN LISTS storage)
    if(f MATCHES "^${folder}/")
      set(inside TRUE)
    endif()
  endforeach()
  if(inside)
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${f} lines REGEX "\"")
  foreach(line IN LISTS lines)
    # the string literals of the line, its comment cut off (a // inside a literal is rare in SQL)
    string(REGEX REPLACE "^[ \t]*//.*" "" code "${line}")
    string(REGEX MATCHALL "\"([^\"\\\\]|\\\\.)*\"" literals "${code}")
    foreach(literal IN LISTS literals)
      if(literal MATCHES "[^A-Za-z_](${keywords})[^A-Za-z_]")
        string(STRIP "${line}" shown)
        string(APPEND problems "  ${f}: ${shown}\n")
        math(EXPR count "${count} + 1")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Statement text outside src/database and src/platform/db (${count} lines):\n${problems}")
endif()
list(LENGTH files n)
message(STATUS "No statement text outside the storage floor in ${n} files")
