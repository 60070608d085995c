# The temporary folder of the tests.
#
# Every test runs with TMPDIR pointed at "<build>/test-tmp/velmo 작업.d", a
# folder of this build tree that nothing but its tests writes to;
# std::filesystem, Qt (QDir::tempPath, QTemporaryDir/File) and GoogleTest's
# TempDir() all follow TMPDIR.  Its name holds a blank, a dot and Hangul, as
# the folders of our users do, so every run checks that each path the tests
# and the code build, hand to a shell or to another program (the solver,
# LibreOffice, python) and cut into name and extension survives them.  Two tests of the fixture VelmoTempFolder enclose every test:
#   VelmoTempFolder.Prepare      empties the folder before the first test,
#   VelmoTempFolder.LeftNothing  fails, naming each file and folder, if
#                                anything is left in it after the last test.
# CTest runs a fixture's setup before and its cleanup after every test that
# requires it, also under `ctest -j` and `ctest -R <subset>`, so the check is
# exact without comparing listings of the shared system folder (where other
# programs come and go).  Leftovers stay for a look; the next run clears them.
# Two ctest runs on one build tree at the same time would share the folder.
#
# Included once by the top CMakeLists (defines the two tests and
# VELMO_TEST_TMPDIR, used by velmo_library), and run by those tests as
#   cmake -DMODE=prepare|check -DDIR=<folder> -P TestTempFolder.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  if(MODE STREQUAL "prepare")
    file(REMOVE_RECURSE "${DIR}")
    file(MAKE_DIRECTORY "${DIR}")
  elseif(MODE STREQUAL "check")
    file(GLOB left LIST_DIRECTORIES true RELATIVE "${DIR}" "${DIR}/*")
    if(left)
      set(report "")
      foreach(entry IN LISTS left)
        string(APPEND report "  ${entry}\n")
        if(IS_DIRECTORY "${DIR}/${entry}")
          file(GLOB_RECURSE inner LIST_DIRECTORIES false RELATIVE "${DIR}" "${DIR}/${entry}/*")
          list(LENGTH inner n)
          list(SUBLIST inner 0 5 shown)
          foreach(f IN LISTS shown)
            string(APPEND report "    ${f}\n")
          endforeach()
          if(n GREATER 5)
            math(EXPR more "${n} - 5")
            string(APPEND report "    ... and ${more} more files\n")
          endif()
        endif()
      endforeach()
      message(FATAL_ERROR "The tests left these in their temporary folder ${DIR}:\n${report}"
                          "A test or the code it runs writes a temporary file it does not remove "
                          "(use velmo_test::ScratchDir of testsupport/ScratchDir.h).")
    endif()
  else()
    message(FATAL_ERROR "MODE must be prepare or check")
  endif()
  return()
endif()

set(VELMO_TEST_TMPDIR "${CMAKE_BINARY_DIR}/test-tmp/velmo 작업.d")
add_test(NAME VelmoTempFolder.Prepare
  COMMAND ${CMAKE_COMMAND} -DMODE=prepare "-DDIR=${VELMO_TEST_TMPDIR}" -P ${CMAKE_CURRENT_LIST_FILE})
add_test(NAME VelmoTempFolder.LeftNothing
  COMMAND ${CMAKE_COMMAND} -DMODE=check "-DDIR=${VELMO_TEST_TMPDIR}" -P ${CMAKE_CURRENT_LIST_FILE})
set_tests_properties(VelmoTempFolder.Prepare PROPERTIES FIXTURES_SETUP VelmoTempFolder)
set_tests_properties(VelmoTempFolder.LeftNothing PROPERTIES FIXTURES_CLEANUP VelmoTempFolder)
