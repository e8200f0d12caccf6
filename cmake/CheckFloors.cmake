# Fails when a source folder includes a header of a higher floor, or a subsystem includes another
# subsystem's header. Run as: cmake -DSOURCE_DIR=<src> -P CheckFloors.cmake
#
# Headers are included by bare name (each library's folder is on its users' include path), so the
# check finds the folder that holds each included name and compares the floors of the two folders.
# Folders of one floor are strangers to each other: they meet only through a lower floor.
# What would hide an include from that comparison is refused as well: a header of the program included
# in angle brackets (<core/X.h>, <Money.h>), an include through a macro (#include SOME_HEADER), and a
# header named other than .h (.hpp, .hh, .hxx, .h++), which the libraries' globs and this check skip.
#
# A folder's model/ subfolder (core/model, entry/model, ...) stands on its folder's floor and holds the
# cores and form models the library `models` builds without widgets. A file there includes only headers
# of model folders and of the floors that library links (platform/common, platform/db, database), and no
# header of Qt Gui or Qt Widgets (<QWidget>, <QtWidgets/QWidget>, <QColor>, ...). Given
# -DQT_INCLUDE_ROOT=<the folder holding QtCore, QtGui, QtWidgets ...>, a bare <QName> is looked up in
# the folders of those modules; without it only <QtGui/...>, <QtWidgets/...> ... are known.
# -DMODELS_ONLY=ON checks the files of the model folders alone (the build of `models` runs that).

cmake_minimum_required(VERSION 3.25)  # run with -P: the policies of the project's own version
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckFloors: SOURCE_DIR is not set")
endif()

# folder (relative to src/) -> floor. A folder not listed takes the floor of its nearest listed parent.
# The subsystems (floor 7) come from cmake/Subsystems.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/Subsystems.cmake)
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
  app 8)
foreach(subsystem IN LISTS PHIC_SUBSYSTEMS)
  list(APPEND floors ${subsystem} 7)
endforeach()

# The first folder of each listed folder (platform, core, entry, ...): an angle-bracket include that
# starts with one of them names a header of the program.
set(tops "")
list(LENGTH floors n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  list(GET floors ${i} name)
  string(REGEX REPLACE "/.*" "" top "${name}")
  list(APPEND tops ${top})
endforeach()
list(REMOVE_DUPLICATES tops)

# The floors a model may include besides the model folders: what the library `models` links.
set(model_floors platform/common platform/db database)

# True when the folder is a model folder (<folder>/model or below it).
function(is_model folder out)
  if(folder MATCHES "(^|/)model(/|$)")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The Qt module (QtGui, QtWidgets, ...) of an angle-bracket header that needs Qt Gui, or "".
function(gui_module included out)
  set(module "")
  if(included MATCHES "^(QtGui|QtWidgets|QtPrintSupport|QtOpenGL|QtOpenGLWidgets)/")
    set(module "${CMAKE_MATCH_1}")
  elseif(QT_INCLUDE_ROOT AND included MATCHES "^Q[A-Za-z0-9]*$")
    foreach(candidate QtGui QtWidgets QtPrintSupport QtOpenGL QtOpenGLWidgets)
      if(EXISTS "${QT_INCLUDE_ROOT}/${candidate}/${included}")
        set(module ${candidate})
        break()
      endif()
    endforeach()
  endif()
  set(${out} "${module}" PARENT_SCOPE)
endfunction()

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

# Headers are .h: another ending is neither globbed into a library nor checked here.
file(GLOB_RECURSE odd_headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.hh ${SOURCE_DIR}/*.hxx
     ${SOURCE_DIR}/*.h++)
foreach(f IN LISTS odd_headers)
  get_filename_component(ending ${f} LAST_EXT)
  string(APPEND problems "  ${f}: a header of the program is named .h, not ${ending}\n")
endforeach()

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
    string(APPEND problems "  ${f}: folder ${dir} has no floor (add it to cmake/CheckFloors.cmake, or a subsystem to cmake/Subsystems.cmake)\n")
    continue()
  endif()
  floor_of(${group} rank)
  is_model("${dir}" model)
  if(MODELS_ONLY AND NOT model)
    continue()  # the build's check of the models (src/CMakeLists.txt); the test checks every file
  endif()
  file(STRINGS ${SOURCE_DIR}/${f} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include(_next)?[ \t]*" "" operand "${line}")
    if(operand MATCHES "^<([^>]+)>")
      # a system or Qt header; a header of the program is included in quotes by its bare name
      set(included "${CMAKE_MATCH_1}")
      get_filename_component(name "${included}" NAME)
      string(REGEX REPLACE "/.*" "" top "${included}")
      if(DEFINED home_${name} OR (included MATCHES "/" AND top IN_LIST tops))
        string(APPEND problems "  ${f} includes <${included}> in angle brackets (a header of the program: \"${name}\")\n")
      elseif(model)
        gui_module("${included}" module)
        if(module)
          string(APPEND problems "  ${f} (a model, without widgets) includes <${included}> (${module})\n")
        endif()
      endif()
      continue()
    elseif(NOT operand MATCHES "^\"([^\"]+)\"")
      string(STRIP "${line}" line)
      string(APPEND problems "  ${f} includes through a macro (${line}): name the header in quotes\n")
      continue()
    endif()
    get_filename_component(name "${CMAKE_MATCH_1}" NAME)
    if(NOT DEFINED home_${name})
      continue()  # generated (moc) or a library's own header
    endif()
    floor_group("${home_${name}}" target)
    if(model)
      is_model("${home_${name}}" target_model)
      if(NOT target_model AND NOT target IN_LIST model_floors AND NOT target STREQUAL "")
        string(APPEND problems "  ${f} (a model, without widgets) includes ${name} (${home_${name}}, not a model)\n")
        continue()
      endif()
    endif()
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
