# The table of libraries, their folders and their links (cmake/Layers.cmake).
function(velmo_layer name folder)
  cmake_parse_arguments(L "QT" "" "LINKS" ${ARGN})
  get_property(known GLOBAL PROPERTY VELMO_LAYERS)
  if(name IN_LIST known)
    message(FATAL_ERROR "cmake/Layers.cmake: ${name} has two rows")
  endif()
  set_property(GLOBAL APPEND PROPERTY VELMO_LAYERS ${name})
  set_property(GLOBAL PROPERTY VELMO_LAYER_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY VELMO_LAYER_QT_${name} ${L_QT})
  set_property(GLOBAL PROPERTY VELMO_LAYER_LINKS_${name} "${L_LINKS}")
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
get_property(VELMO_LAYERS GLOBAL PROPERTY VELMO_LAYERS)

# A row links only rows of the table, and a row without Qt links no row
# that is built on Qt (it must build where Qt is absent).
foreach(name IN LISTS VELMO_LAYERS)
  get_property(links GLOBAL PROPERTY VELMO_LAYER_LINKS_${name})
  get_property(qt GLOBAL PROPERTY VELMO_LAYER_QT_${name})
  foreach(l IN LISTS links)
    if(NOT l IN_LIST VELMO_LAYERS)
      message(FATAL_ERROR "cmake/Layers.cmake: ${name} links ${l}, which has no row")
    endif()
    get_property(lqt GLOBAL PROPERTY VELMO_LAYER_QT_${l})
    if(lqt AND NOT qt)
      message(FATAL_ERROR "cmake/Layers.cmake: ${name} is built without Qt but links ${l}, which is built on Qt")
    endif()
  endforeach()
endforeach()

# The row whose folder is <folder> (relative to the repository root), or "".
function(velmo_layer_of_folder folder out)
  set(found "")
  foreach(name IN LISTS VELMO_LAYERS)
    get_property(f GLOBAL PROPERTY VELMO_LAYER_FOLDER_${name})
    if(f STREQUAL folder)
      set(found ${name})
      break()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Whether the row <name> is built in this configuration.
function(velmo_layer_enabled name out)
  get_property(qt GLOBAL PROPERTY VELMO_LAYER_QT_${name})
  if(qt AND NOT VELMO_BUILD_GUI)
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# add_subdirectory for a folder of the table: left out while it has no
# CMakeLists.txt, and left out without VELMO_BUILD_GUI when its row is built
# on Qt.
function(velmo_add_subdirectory dir)
  get_filename_component(full ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT EXISTS ${full}/CMakeLists.txt)
    return()
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${full})
  velmo_layer_of_folder(${folder} name)
  if(name)
    velmo_layer_enabled(${name} enabled)
    if(NOT enabled)
      return()
    endif()
  endif()
  add_subdirectory(${dir})
endfunction()

# The folders the top-level CMakeLists.txt adds: every row's folder that lies
# inside no other row's folder, in table order.
function(velmo_top_folders out)
  set(folders)
  foreach(name IN LISTS VELMO_LAYERS)
    get_property(f GLOBAL PROPERTY VELMO_LAYER_FOLDER_${name})
    set(inner FALSE)
    foreach(other IN LISTS VELMO_LAYERS)
      get_property(o GLOBAL PROPERTY VELMO_LAYER_FOLDER_${other})
      string(FIND "${f}" "${o}/" at)
      if(at EQUAL 0)
        set(inner TRUE)
      endif()
    endforeach()
    if(NOT inner)
      list(APPEND folders ${f})
    endif()
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# The table's links of <name> whose targets exist in this configuration.
function(velmo_layer_links name out)
  get_property(wanted GLOBAL PROPERTY VELMO_LAYER_LINKS_${name})
  set(links)
  foreach(l IN LISTS wanted)
    if(TARGET ${l})
      list(APPEND links ${l})
    endif()
  endforeach()
  set(${out} ${links} PARENT_SCOPE)
endfunction()

# velmo_library(<name> [SHARED|STATIC] [QT]
#               [INCLUDE <dir>...]        public include roots (default: the repository root)
#               [LINKS <target>...]       public links to outside packages (Qt6::...);
#                                         the links between Velmo's libraries come
#                                         from the library's row of cmake/Layers.cmake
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
# file moves the batch boundaries, and a name a source opens to the whole
# file with a using-directive must not meet the same name of a later source.
# Shared constants live in one header (common/geometry/GeoConst.h,
# Velmo2010/shell/ShellConst.h, Entravo/framework/StepControls.h); names
# private to one source carry that source's name.  A target listed here, or
# SKIP_UNITY_BUILD_INCLUSION on a single source, stays out of the batches.
set(VELMO_UNITY_EXCLUDED)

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
    # In a batch every source but the batch file counts as included, so GCC
    # would warn of each test fixture that sits in an anonymous namespace.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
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

# Written once per build tree and compiled into every test and benchmark executable.
configure_file(${CMAKE_CURRENT_LIST_DIR}/TestEnvironment.cpp.in ${CMAKE_BINARY_DIR}/VelmoTestEnvironment.cpp @ONLY)

function(velmo_library name)
  cmake_parse_arguments(V "SHARED;STATIC;QT" "" "INCLUDE;LINKS;PRIVATE_LINKS;EXCLUDE;TEST_LINKS" ${ARGN})
  set(here ${CMAKE_CURRENT_SOURCE_DIR})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${here})
  if(NOT name IN_LIST VELMO_LAYERS)
    message(FATAL_ERROR "${name} (${folder}) has no row in cmake/Layers.cmake")
  endif()
  get_property(row_folder GLOBAL PROPERTY VELMO_LAYER_FOLDER_${name})
  get_property(row_qt GLOBAL PROPERTY VELMO_LAYER_QT_${name})
  get_property(row_links GLOBAL PROPERTY VELMO_LAYER_LINKS_${name})
  if(NOT row_folder STREQUAL folder)
    message(FATAL_ERROR "${name} is built in ${folder}, but cmake/Layers.cmake puts it in ${row_folder}")
  endif()
  velmo_layer_enabled(${name} enabled)
  if(NOT enabled)
    return()
  endif()
  # A link named here must be a link of the row; outside packages are added.
  set(outside)
  foreach(l IN LISTS V_LINKS V_PRIVATE_LINKS V_TEST_LINKS)
    if(l IN_LIST VELMO_LAYERS)
      if(NOT l IN_LIST row_links)
        message(FATAL_ERROR "${name} links ${l}, which its row in cmake/Layers.cmake does not give")
      endif()
    elseif(l MATCHES "^Qt6?::" AND NOT row_qt)
      message(FATAL_ERROR "${name} links ${l}, but its row in cmake/Layers.cmake is built without Qt")
    endif()
  endforeach()
  foreach(l IN LISTS V_LINKS)
    if(NOT l IN_LIST VELMO_LAYERS)
      list(APPEND outside ${l})
    endif()
  endforeach()
  if(V_QT AND NOT row_qt)
    message(FATAL_ERROR "${name} is marked QT, but its row in cmake/Layers.cmake is built without Qt")
  endif()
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
  # so that a row of the table that has no directory yet (or is left out of
  # this configuration) can be left out, and the links can be written down
  # before the library exists.
  set_property(GLOBAL APPEND PROPERTY VELMO_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY VELMO_OUTSIDE_LINKS_${name} "${outside}")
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
    velmo_gtests(${name}_tests)
  endif()
  if(VELMO_BUILD_BENCH AND bench)
    add_executable(${name}_bench ${bench} ${CMAKE_BINARY_DIR}/VelmoTestEnvironment.cpp)
    target_link_libraries(${name}_bench PRIVATE ${name} benchmark::benchmark benchmark::benchmark_main)
    target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR})
    velmo_speed(${name}_bench "${V_QT}")
  endif()
endfunction()

# velmo_gtests(<target> [TIMEOUT <seconds>]): the GoogleTest executable's
# tests under CTest, one CTest test per test (ctest -R picks one).  Each
# test writes its temporary files to the build tree's test-tmp folder, which
# the VelmoTempFolder fixture checks is empty afterwards
# (cmake/TestTempFolder.cmake).
#
# A build from nothing on two cores (CI) spends more than half of its compile
# time on the test programs, whose own code does little work when they run:
# VELMO_TEST_OPTIMIZE (e.g. -Og) compiles them at that level, the libraries
# they test keep the build type's.  VELMO_TESTS_PER_PROGRAM runs each test
# program once for all its tests, one CTest test per program: one start of
# the program and its libraries instead of one per test (some 20 to 50 ms
# each, a few minutes over the whole tree on two cores).  The programs'
# tests do not depend on their order (each is run whole in this mode, and
# singly in the other); the fixture still checks the temporary folder after
# each program.  Larger programs start first (COST: their sources), so the
# small ones fill the slots at the end.
option(VELMO_TESTS_PER_PROGRAM "One CTest test per test program instead of one per test" OFF)
set(VELMO_TEST_OPTIMIZE "" CACHE STRING "Optimisation option for the test programs' own sources (empty: the build type's)")
function(velmo_gtests target)
  cmake_parse_arguments(V "" "TIMEOUT" "" ${ARGN})
  if(VELMO_TEST_OPTIMIZE)
    target_compile_options(${target} PRIVATE ${VELMO_TEST_OPTIMIZE})
  endif()
  set(props ENVIRONMENT_MODIFICATION "TMPDIR=set:${VELMO_TEST_TMPDIR}" FIXTURES_REQUIRED VelmoTempFolder)
  if(VELMO_TESTS_PER_PROGRAM)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|c)$")
    list(LENGTH sources cost)
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${target} PROPERTIES ${props} TIMEOUT 3600 COST ${cost})
    return()
  endif()
  if(V_TIMEOUT)
    list(APPEND props TIMEOUT ${V_TIMEOUT})
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ${props})
endfunction()

function(velmo_apply_links)
  get_property(libs GLOBAL PROPERTY VELMO_LIBRARIES)
  foreach(name IN LISTS libs)
    velmo_layer_links(${name} links)
    get_property(outside GLOBAL PROPERTY VELMO_OUTSIDE_LINKS_${name})
    get_property(scope GLOBAL PROPERTY VELMO_SCOPE_${name})
    if(links OR outside)
      target_link_libraries(${name} ${scope} ${links} ${outside})
    endif()
  endforeach()
endfunction()

# velmo_windows_definition(<target> <macro> <enabled>): <macro>=1 for the sources
# of <target> that name it when <enabled> (a test that also draws its picture
# through Qt, where the windows are built).  Those sources build one object
# each in either configuration, so the batches of the target's other sources, and their
# compile commands, are the same with and without Qt: the build without Qt
# takes them from the compiler cache the full build filled.
function(velmo_windows_definition target macro enabled)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(naming)
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.(cpp|c)$")
      continue()
    endif()
    get_filename_component(full ${src} ABSOLUTE BASE_DIR ${dir})
    if(EXISTS ${full})
      file(STRINGS ${full} hits REGEX "${macro}")
      if(hits)
        list(APPEND naming ${full})
      endif()
    endif()
  endforeach()
  if(naming)
    set_source_files_properties(${naming} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    if(enabled)
      set_source_files_properties(${naming} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_DEFINITIONS ${macro}=1)
    endif()
  endif()
endfunction()

# velmo_link_hook(<target> <library>): <target> links the shared <library>
# for what its loading does (a hook it registers), naming nothing of it: by
# its file alone, so <target> compiles without the library's usage
# requirements (Qt's headers and definitions for a library on Qt), with the
# very commands of a configuration without it.  --no-as-needed keeps the
# library that no symbol asks for.
function(velmo_link_hook target library)
  add_dependencies(${target} ${library})
  target_link_options(${target} PRIVATE -Wl,--no-as-needed)
  target_link_libraries(${target} PRIVATE $<TARGET_FILE:${library}>)
endfunction()

# velmo_picture_tests(<target> <macro>): the tests of <target> that also draw
# their pictures (the sources naming <macro>) render through DavaroRender's
# hook where the windows are built; elsewhere they build without <macro> and
# the target stays free of Qt.
function(velmo_picture_tests target macro)
  set(with_pictures OFF)
  if(VELMO_BUILD_GUI AND TARGET DavaroRender)
    set(with_pictures ON)
    velmo_link_hook(${target} DavaroRender)
  endif()
  velmo_windows_definition(${target} ${macro} ${with_pictures})
endfunction()
