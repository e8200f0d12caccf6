# Fails when the client code is asked outside the option factories: each subsystem reads its client
# variants once, in its factory `<subsystem>Options(client)` of a file named <Subsystem>Options.cpp,
# into typed options that its screens, form models and cores read. The tests of a code are isClient
# (Globals.*) and clientIn (ClientOptions.*); the entry options are made beside their form
# (entry/EntryForm.cpp).
# Run as: cmake -DSOURCE_DIR=<src> [-DFOLDERS=<folder>,...] [-DPENDING=<file>,...] -P CheckClients.cmake
#
# A line counts when it names isClient or clientIn outside a comment (a call, or the function taken by
# address).
# A factory's file name starts with a capital: a screen's file (frmMedicareOptions.cpp) is no factory.
# FOLDERS (relative to SOURCE_DIR, separated by commas) limits the check to those folders; PENDING names
# files (relative to SOURCE_DIR) whose calls are still to move into options: passed over, and named.

cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckClients: SOURCE_DIR is not set")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(allowed_files platform/common/Globals.h platform/common/Globals.cpp platform/common/ClientOptions.h
                  platform/common/ClientOptions.cpp entry/EntryForm.cpp)
set(factory_name "^[A-Z][A-Za-z0-9]*Options\\.cpp$")

set(globs "")
if(FOLDERS)
  string(REPLACE "," ";" folders "${FOLDERS}")
  foreach(folder IN LISTS folders)
    if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
      message(FATAL_ERROR "CheckClients: ${SOURCE_DIR}/${folder} is not a folder")
    endif()
    list(APPEND globs ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
else()
  set(globs ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
endif()
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${globs})
list(SORT files)

string(REPLACE "," ";" pending "${PENDING}")

set(problems "")
set(count 0)
foreach(f IN LISTS files)
  get_filename_component(name ${f} NAME)
  if(f IN_LIST allowed_files OR f IN_LIST pending OR name MATCHES "${factory_name}")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${f} lines REGEX "isClient|clientIn")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*" "" code "${line}")
    if(code MATCHES "(^|[^A-Za-z0-9_])(isClient|clientIn)([^A-Za-z0-9_]|$)")
      string(STRIP "${line}" shown)
      string(APPEND problems "  ${f}: ${shown}\n")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR
    "The client code is asked outside the option factories (${count} lines):\n${problems}"
    "Read the variant from the subsystem's options (<Subsystem>Options.cpp) instead.")
endif()
list(LENGTH files n)
message(STATUS "The client code is asked only in the option factories (${n} files)")
if(pending)
  string(REPLACE ";" ", " shown "${pending}")
  message(STATUS "Still to move into options (passed over): ${shown}")
endif()
