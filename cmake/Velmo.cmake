set(VELMO_PLANNED_TARGETS
  mfc common DelvoConfig Trasso QzBaseConc QzGhostConc XvGrid XvGridWidgets XvImageMng
  Davaro DavaroRender DavaroView Kelvo KelvoView Tabwerk TabwerkWidgets Drovan Steelrol QzBaseDraw
  QzBaseDesign QZDBControl XvControlBar XvControlBarWidgets Pontavo Sharvo HexmoLink Rulbor mfcwnd Xtreme
  VelmoData VelmoDBDraw VelmoCalc Entravo VelmoDraw VelmoUI VelmoOutCalc VelmoOutBM)

# velmo_library(<name> [SHARED|STATIC] [QT]
#               [INCLUDE <dir>...]        public include roots (default: the repository root)
#               [LINKS <target>...]       public link dependencies
#               [PRIVATE_LINKS <target>...]
#               [EXCLUDE <subdir>...]     subdirectories that belong to another target
#               [TEST_LINKS <target>...]  extra links of the test executable)
#
# Sources are every .cpp below the current directory except those under
# tests/ and bench/ (and the excluded subdirectories).  The .cpp files under
# any tests/ directory make one GoogleTest executable <name>_tests; those
# under bench/ make one Google Benchmark executable <name>_bench.
# Build-speed settings.  A developer's tree keeps one object per source file,
# so an edit recompiles that file alone and ccache reuses the rest.  A build
# from nothing (CI: a fresh clone, an empty cache, two cores) is cheaper with
# fewer, larger translation units and with the big outside headers (Qt,
# GoogleTest, the standard library) parsed once per target instead of once per
# file; scripts/velmo turns these on when CI is set.
option(VELMO_UNITY_BUILD "Compile each library and test executable in batches of sources" OFF)
set(VELMO_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch of a unity build")
option(VELMO_PCH "Precompile the outside headers every source of a target reads" OFF)
set(VELMO_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

# A batch is one translation unit: the file-local names (anonymous namespaces,
# static functions) of all sources of a target must differ, since adding a
# file moves the batch boundaries.  These targets still repeat such names
# (the same kPi, kSquare, ExpectRect... in several files) and build one object
# per source until they are renamed.  SKIP_UNITY_BUILD_INCLUSION on a single
# source keeps it out of the batches.
set(VELMO_UNITY_EXCLUDED
  common common_tests mfcwnd Davaro Kelvo VelmoData VelmoData_tests VelmoShell)

# A precompiled header costs about one compile of its own per target (some
# 3 s for the standard and GoogleTest headers, 9 s with Qt Widgets), so only a
# target of four or more translation units gets one.
function(velmo_speed target qt)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|c)$")
  list(LENGTH sources units)
  if(VELMO_UNITY_BUILD AND NOT target IN_LIST VELMO_UNITY_EXCLUDED)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELMO_UNITY_BATCH_SIZE})
    if(VELMO_UNITY_BATCH_SIZE GREATER 0)
      math(EXPR units "(${units} + ${VELMO_UNITY_BATCH_SIZE} - 1) / ${VELMO_UNITY_BATCH_SIZE}")
    else()
      set(units 1)
    endif()
  endif()
  if(VELMO_PCH AND units GREATER_EQUAL 4)
    set(pch ${VELMO_PCH_DIR}/Std.h)
    if(qt)
      list(APPEND pch ${VELMO_PCH_DIR}/QtWidgets.h)
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" AND target MATCHES "_tests$")
      list(APPEND pch ${VELMO_PCH_DIR}/GTest.h)
    endif()
    target_precompile_headers(${target} PRIVATE ${pch})
  endif()
endfunction()

# Written once per build tree and compiled into every test executable.
configure_file(${CMAKE_CURRENT_LIST_DIR}/TestEnvironment.cpp.in ${CMAKE_BINARY_DIR}/VelmoTestEnvironment.cpp @ONLY)

function(velmo_library name)
  cmake_parse_arguments(V "SHARED;STATIC;QT" "" "INCLUDE;LINKS;PRIVATE_LINKS;EXCLUDE;TEST_LINKS" ${ARGN})
  set(here ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE all_cpp CONFIGURE_DEPENDS ${here}/*.cpp ${here}/*.c)
  file(GLOB_RECURSE all_hdr CONFIGURE_DEPENDS ${here}/*.h)
  foreach(ex IN LISTS V_EXCLUDE)
    list(FILTER all_cpp EXCLUDE REGEX "^${here}/${ex}/")
    list(FILTER all_hdr EXCLUDE REGEX "^${here}/${ex}/")
  endforeach()
  set(srcs ${all_cpp})
  list(FILTER srcs EXCLUDE REGEX "/(tests|bench)/")
  set(tests ${all_cpp})
  list(FILTER tests INCLUDE REGEX "/tests/")
  set(bench ${all_cpp})
  list(FILTER bench INCLUDE REGEX "/bench/")
  set(hdrs ${all_hdr})
  list(FILTER hdrs EXCLUDE REGEX "/(tests|bench)/")

  set(kind SHARED)
  if(V_STATIC)
    set(kind STATIC)
  endif()
  if(NOT srcs)
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  else()
    add_library(${name} ${kind} ${srcs} ${hdrs})
    set(scope PUBLIC)
  endif()
  if(V_INCLUDE)
    foreach(inc IN LISTS V_INCLUDE)
      target_include_directories(${name} ${scope} ${here}/${inc})
    endforeach()
  else()
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
  endif()
  # Links are applied once every directory has been read (velmo_apply_links),
  # so that a library of the layout that has no directory yet can be left out
  # and the link rules can be written down before it exists.
  set_property(GLOBAL APPEND PROPERTY VELMO_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY VELMO_LINKS_${name} "${V_LINKS}")
  set_property(GLOBAL PROPERTY VELMO_SCOPE_${name} ${scope})
  if(V_PRIVATE_LINKS AND srcs)
    target_link_libraries(${name} PRIVATE ${V_PRIVATE_LINKS})
  endif()
  if(V_QT AND srcs)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  endif()
  if(srcs)
    velmo_speed(${name} "${V_QT}")
  endif()

  if(VELMO_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests} ${CMAKE_BINARY_DIR}/VelmoTestEnvironment.cpp)
    target_link_libraries(${name}_tests PRIVATE ${name} ${V_TEST_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR})
    if(V_QT)
      set_target_properties(${name}_tests PROPERTIES AUTOMOC ON)
    endif()
    velmo_speed(${name}_tests "${V_QT}")
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endif()
  if(VELMO_BUILD_BENCH AND bench)
    add_executable(${name}_bench ${bench})
    target_link_libraries(${name}_bench PRIVATE ${name} benchmark::benchmark benchmark::benchmark_main)
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR})
    velmo_speed(${name}_bench "${V_QT}")
  endif()
endfunction()

function(velmo_apply_links)
  get_property(libs GLOBAL PROPERTY VELMO_LIBRARIES)
  foreach(name IN LISTS libs)
    get_property(wanted GLOBAL PROPERTY VELMO_LINKS_${name})
    get_property(scope GLOBAL PROPERTY VELMO_SCOPE_${name})
    set(links)
    foreach(l IN LISTS wanted)
      if(TARGET ${l} OR NOT l IN_LIST VELMO_PLANNED_TARGETS)
        list(APPEND links ${l})
      endif()
    endforeach()
    if(links)
      target_link_libraries(${name} ${scope} ${links})
    endif()
  endforeach()
endfunction()
