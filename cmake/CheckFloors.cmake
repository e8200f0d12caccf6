# Fails when a source folder includes a header of a higher floor, or a subsystem includes another
# subsystem's header. Run as: cmake -DSOURCE_DIR=<src> -P CheckFloors.cmake
#
# Headers are included by bare name (each library's folder is on its users' include path), so the
# check finds the folder that holds each included name and compares the floors of the two folders.
# Folders of one floor are strangers to each other: they meet only through a lower floor.
# What would hide an include from that comparison is refused as well: a file of the program included
# in angle brackets (<core/X.h>, <Money.h>), an include through a macro (#include SOME_HEADER), a
# header named other than .h (.hpp, .hh, .hxx, .h++), which the libraries' globs and this check skip,
# the #import directive, and the inclusion of anything but a header named .h (a .cpp, an .inl): the
# lines of such a file are never read as the includer's own. A directive is read as the compiler reads
# it: the lines a backslash joins are one line and every comment is gone first, so that
# `#/**/include "X.h"`, `# include`, `%:include` and an include split over two lines are all seen,
# while an include inside a comment is not one. String and character literals are passed over whole
# (a "//" or "/*" inside one opens no comment); a raw string literal is read in its plain form
# R"(...)", and one with a delimiter (R"x(...)x"), whose end this reading cannot find, is refused.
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

# The preprocessing directives of a file, one per list item, with ";" written as the character
# ASCII 31: the text's lines joined where a backslash ends one, its comments removed (literals kept
# whole), then each line whose first character is # (or its other spelling %:).
string(ASCII 11 vertical_tab)
string(ASCII 12 form_feed)
string(ASCII 31 semicolon_mark)
string(ASCII 30 token_mark)
set(blank "[ \t\r${vertical_tab}${form_feed}]")
set(kept_tokens
  "(u8|u|U|L)?R\"\\(([^)]|\\)+[^)\"])*\\)+\""   # a raw string literal R"(...)"
  "\"([^\"\\\n]|\\\\.)*\""                        # a string literal
  "'([^'\\\n]|\\\\.)*'"                              # a character literal
  "\\.?[0-9]([0-9A-Za-z_.]|'[0-9A-Za-z_])*"          # a number, with its digit separators
  "[A-Za-z_][A-Za-z_0-9]*")                             # a name (u8 of u8'x' is one: its ' opens the literal)
list(JOIN kept_tokens "|" kept)
set(comments "//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/")
function(read_directives path out raw_out)
  file(READ "${path}" text)
  string(REPLACE ";" "${semicolon_mark}" text "${text}")
  string(REGEX REPLACE "\\\\${blank}*\n" "" text "${text}")
  # a raw string literal with a delimiter: its end is where ")delimiter\"" stands, which no pattern here
  # finds, so its inside could pass for a comment's start and hide the directives after it
  string(REGEX MATCH "R\"[^ ()\\\t\n\"]+\\(" raw "${text}")
  set(${raw_out} "${raw}" PARENT_SCOPE)
  # each literal, name and comment marked off, leftmost first: a literal is taken whole before anything
  # inside it can open a comment; then the marked comments go
  string(REPLACE "${token_mark}" "" text "${text}")
  string(REGEX REPLACE "${kept}|${comments}" "${token_mark}\\0${token_mark}" text "${text}")
  string(REGEX REPLACE "${token_mark}/[/*][^${token_mark}]*${token_mark}" "" text "${text}")
  string(REPLACE "${token_mark}" "" text "${text}")
  string(REGEX MATCHALL "\n${blank}*(#|%:)[^\n]*" lines "\n${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
# every file of src/ by name, whatever its ending: a file of the program named in angle brackets is
# found however it ends (<Form.cpp>, <Grid.inl>)
file(GLOB_RECURSE every_file RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(problems "")

# Headers are .h: another ending is neither globbed into a library nor checked here.
file(GLOB_RECURSE odd_headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.hh ${SOURCE_DIR}/*.hxx
     ${SOURCE_DIR}/*.h++)
foreach(f IN LISTS odd_headers)
  get_filename_component(ending ${f} LAST_EXT)
  string(APPEND problems "  ${f}: a header of the program is named .h, not ${ending}\n")
endforeach()

# Where each header name lives; one name, one header. And which names are the program's files at all.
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
foreach(f IN LISTS every_file)
  get_filename_component(name ${f} NAME)
  set(program_file_${name} TRUE)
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
  read_directives(${SOURCE_DIR}/${f} lines raw)
  if(raw)
    string(APPEND problems "  ${f} holds a raw string literal with a delimiter (${raw}...): write it R\"(...)\"\n")
  endif()
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n${blank}*(#|%:)${blank}*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line MATCHES "^import([^A-Za-z_0-9]|$)")
      string(REPLACE "${semicolon_mark}" ";" line "${line}")
      string(APPEND problems "  ${f} includes through #${line}: #import is not used, write #include \"X.h\"\n")
      continue()
    elseif(NOT line MATCHES "^include(_next)?([^A-Za-z_0-9]|$)")
      continue()
    endif()
    string(REGEX REPLACE "^include(_next)?${blank}*" "" operand "${line}")
    if(operand MATCHES "^[<\"]([^>\"]*[^-A-Za-z0-9_.+/>\"][^>\"]*)[>\"]")
      # a name this check cannot look up (a blank, a ";" ...); the program's files have plain names
      string(REPLACE "${semicolon_mark}" ";" shown "${CMAKE_MATCH_1}")
      string(APPEND problems "  ${f} includes \"${shown}\": name a file with letters, digits and _ . + - / only\n")
      continue()
    elseif(operand MATCHES "^<([^>]+)>")
      # a system or Qt header; a header of the program is included in quotes by its bare name
      set(included "${CMAKE_MATCH_1}")
      get_filename_component(name "${included}" NAME)
      string(REGEX REPLACE "/.*" "" top "${included}")
      if(DEFINED program_file_${name} OR (included MATCHES "/" AND top IN_LIST tops))
        string(APPEND problems "  ${f} includes <${included}> in angle brackets (a header of the program: \"${name}\")\n")
      elseif(model)
        gui_module("${included}" module)
        if(module)
          string(APPEND problems "  ${f} (a model, without widgets) includes <${included}> (${module})\n")
        endif()
      endif()
      continue()
    elseif(NOT operand MATCHES "^\"([^\"]+)\"")
      string(REPLACE "${semicolon_mark}" ";" line "${line}")
      string(APPEND problems "  ${f} includes through a macro (#${line}): name the header in quotes\n")
      continue()
    endif()
    set(included "${CMAKE_MATCH_1}")
    get_filename_component(name "${included}" NAME)
    if(NOT name MATCHES "\\.h$")
      # a source file, an .inl ...: its lines would be compiled as the includer's, unchecked
      string(APPEND problems "  ${f} includes \"${included}\": only a header named .h is included\n")
      continue()
    endif()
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
