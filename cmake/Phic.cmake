# One function to add a library folder, one to add a test suite.

# A file added to a globbed folder re-runs the configure step but not moc (its timestamp stays
# current): when the file list changed, drop the timestamp so moc runs again.
function(phic_rerun_moc_on_new_files target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.sources)
  string(JOIN "\n" content ${sources})
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${list_file} "${content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# phic_library(<target> <folder> [RECURSE] [SUBFOLDERS ...] [LIBS ...]): every .cpp/.h of the folder becomes
# the library, and those of each subfolder named (as core's dialogs/), whose headers are on its include path.
function(phic_library target folder)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS;RESOURCES;SUBFOLDERS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  endif()
  set(include_dirs ${folder})
  foreach(sub IN LISTS ARG_SUBFOLDERS)
    file(GLOB sub_sources CONFIGURE_DEPENDS ${folder}/${sub}/*.cpp ${folder}/${sub}/*.h)
    list(APPEND sources ${sub_sources})
    list(APPEND include_dirs ${folder}/${sub})
  endforeach()
  add_library(${target} STATIC ${sources} ${ARG_RESOURCES})
  target_include_directories(${target} PUBLIC ${include_dirs})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  phic_rerun_moc_on_new_files(${target} "${sources}")
endfunction()

# phic_test_suite(<name> <folder> [MODELS] LIBS ...): one executable from every .cpp of the folder
# (recursively); CTest runs it once on SQLite and once on PostgreSQL (skipped when no server is named in
# PHIC_TEST_PG). A suite of screens runs in a QApplication with the whole test support; a MODELS suite
# runs in a QCoreApplication with the test support without widgets (tests/support/model) and links
# nothing of Qt Gui or Qt Widgets.
function(phic_test_suite name folder)
  # SHARDS n: the suite runs as n tests per engine, each the n-th part of its classes (-shard k/n)
  cmake_parse_arguments(ARG "MODELS" "SHARDS" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  if(ARG_MODELS)
    add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/main/ModelsMain.cpp)
    target_link_libraries(${name} PRIVATE test_support_model ${ARG_LIBS} Qt6::Test)
  else()
    add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/main/ProgramMain.cpp)
    target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS} Qt6::Test)
  endif()
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  phic_rerun_moc_on_new_files(${name} "${sources}")
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  foreach(k RANGE 1 ${ARG_SHARDS})
    set(suffix "")
    set(shard_args "")
    if(ARG_SHARDS GREATER 1)
      set(suffix "_${k}of${ARG_SHARDS}")
      set(shard_args -shard ${k}/${ARG_SHARDS})
    endif()
    add_test(NAME ${name}_sqlite${suffix} COMMAND ${name} ${shard_args})
    set_tests_properties(${name}_sqlite${suffix} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_DISABLE_STACK_DUMP=1;PHIC_TEST_ENGINE=sqlite;PHIC_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      LABELS "sqlite" TIMEOUT 900)
    add_test(NAME ${name}_pgsql${suffix} COMMAND ${name} ${shard_args})
    set_tests_properties(${name}_pgsql${suffix} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_DISABLE_STACK_DUMP=1;PHIC_TEST_ENGINE=pgsql;PHIC_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      LABELS "pgsql" SKIP_RETURN_CODE 77 TIMEOUT 900)
  endforeach()
endfunction()
