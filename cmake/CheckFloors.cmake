# Fails when a source folder includes a header of a higher floor, or a subsystem includes another
# subsystem's header. Run as: cmake -DSOURCE_DIR=<src> -P CheckFloors.cmake
#
# Headers are included by bare name (each library's folder is on its users' include path), so the
# check finds the folder that holds each included name and compares the floors of the two folders.
# Folders of one floor are strangers to each other: they meet only through a lower floor.

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckFloors: SOURCE_DIR is not set")
endif()

# folder (relative to src/) -> floor. A folder not listed takes the floor of its nearest listed parent.
set(floors
  platform/common 0
  platform/db 1
  platform/ui 1
  platform/report 2
  platform/widgets 2
  platform/reportview 3
  database 4
  components 5
  core 6
  mainwindow 7  entry 7  computation 7  printing 7  transmittal 7  payments 7  members 7
  masterfiles 7  reports 7
  app 8)

# The listed folder a file's folder belongs to ("" when none).
function(floor_group folder out)
  set(best "")
  list(LENGTH floors n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    list(GET floors ${i} name)
    if(folder STREQUAL name OR folder MATCHES "^${name}/")
      string(LENGTH "${name}" len)
      string(LENGTH "${best}" bestlen)
      if(len GREATER bestlen)
        set(best "${name}")
      endif()
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

function(floor_of group out)
  list(FIND floors "${group}" at)
  math(EXPR at "${at} + 1")
  list(GET floors ${at} rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(problems "")

# Where each header name lives; one name, one header.
foreach(f IN LISTS files)
  if(f MATCHES "\\.h$")
    get_filename_component(name ${f} NAME)
    get_filename_component(dir ${f} DIRECTORY)
    if(DEFINED home_${name})
      string(APPEND problems "  ${name} is in both ${home_${name}} and ${dir}\n")
    endif()
    set(home_${name} ${dir})
  endif()
endforeach()

foreach(f IN LISTS files)
  get_filename_component(dir ${f} DIRECTORY)
  floor_group("${dir}" group)
  if(group STREQUAL "")
    string(APPEND problems "  ${f}: folder ${dir} has no floor (add it to cmake/CheckFloors.cmake)\n")
    continue()
  endif()
  floor_of(${group} rank)
  file(STRINGS ${SOURCE_DIR}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    get_filename_component(name ${included} NAME)
    if(NOT DEFINED home_${name})
      continue()  # generated (moc) or a library's own header
    endif()
    floor_group("${home_${name}}" target)
    if(target STREQUAL group OR target STREQUAL "")
      continue()
    endif()
    floor_of(${target} target_rank)
    if(target_rank GREATER_EQUAL rank)
      string(APPEND problems "  ${f} (${group}, floor ${rank}) includes ${name} (${target}, floor ${target_rank})\n")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes that break the floors:\n${problems}")
endif()
list(LENGTH files count)
message(STATUS "Floors kept by ${count} files")
