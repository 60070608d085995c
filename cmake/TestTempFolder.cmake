# The temporary folder of the tests.
#
# Every test runs with TMPDIR pointed at "<build>/test-tmp/velmo 작업.d", a
# folder of this build tree that nothing but its tests writes to;
# std::filesystem, Qt (QDir::tempPath, QTemporaryDir/File) and GoogleTest's
# TempDir() all follow TMPDIR.  Its name holds a blank, a dot and Hangul, as
# the folders of our users do, so every run checks that each path the tests
# and the code build, hand to a shell or to another program (the solver,
# LibreOffice, python) and cut into name and extension survives them.
# Two tests of the fixture VelmoTempFolder enclose every test:
#   VelmoTempFolder.Prepare      empties the folder (and test-tmp around it)
#                                before the first test,
#   VelmoTempFolder.LeftNothing  fails, naming each file and folder, if
#                                anything is left in it after the last test,
#                                or anything was written beside it in test-tmp.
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
  # The folder that holds DIR belongs to the tests as well: a file the code
  # writes there comes from a path cut at a dot or blank of DIR's own name.
  get_filename_component(outer "${DIR}" DIRECTORY)
  get_filename_component(own "${DIR}" NAME)
  # Appends to report each entry of folder (relative to base), with the first
  # files of a folder entry.
  function(velmo_list_left base entries out)
    set(report "${${out}}")
    foreach(entry IN LISTS entries)
      string(APPEND report "  ${entry}\n")
      if(IS_DIRECTORY "${base}/${entry}")
        file(GLOB_RECURSE inner LIST_DIRECTORIES false RELATIVE "${base}" "${base}/${entry}/*")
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
    set(${out} "${report}" PARENT_SCOPE)
  endfunction()
  if(MODE STREQUAL "prepare")
    file(REMOVE_RECURSE "${outer}")
    file(MAKE_DIRECTORY "${DIR}")
  elseif(MODE STREQUAL "check")
    set(report "")
    file(GLOB left LIST_DIRECTORIES true RELATIVE "${DIR}" "${DIR}/*")
    if(left)
      string(APPEND report "The tests left these in their temporary folder ${DIR}:\n")
      velmo_list_left("${DIR}" "${left}" report)
      string(APPEND report "A test or the code it runs writes a temporary file it does not remove "
                           "(use velmo_test::ScratchDir of testsupport/ScratchDir.h).\n")
    endif()
    file(GLOB beside LIST_DIRECTORIES true RELATIVE "${outer}" "${outer}/*")
    list(REMOVE_ITEM beside "${own}")
    if(beside)
      string(APPEND report "The tests wrote these beside their temporary folder, in ${outer}:\n")
      velmo_list_left("${outer}" "${beside}" report)
      string(APPEND report "A path was cut at a dot or a blank of the folder's name \"${own}\" "
                           "(split file names with common/file/FilePath.h, quote paths for the shell "
                           "with testsupport/ShellQuote.h).\n")
    endif()
    if(report)
      message(FATAL_ERROR "${report}")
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
