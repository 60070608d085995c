# libFuzzer targets of the file loaders (VELMO_FUZZ=ON, clang only): one per
# loader, fuzz-<loader>, seeded from corpus/<loader>.  Every library of the
# program is built with the sanitizers and the fuzzer's coverage; the
# ordinary build never sees this file.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VELMO_FUZZ needs clang: configure with -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
endif()

set(VELMO_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
get_property(velmo_libs GLOBAL PROPERTY VELMO_LIBRARIES)
foreach(lib IN LISTS velmo_libs VelmoLoaders)
  get_target_property(kind ${lib} TYPE)
  if(NOT kind STREQUAL "INTERFACE_LIBRARY")
    target_compile_options(${lib} PRIVATE ${VELMO_FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
    target_link_options(${lib} PRIVATE ${VELMO_FUZZ_FLAGS})
  endif()
endforeach()

# Every program of the build links those libraries, so each one links the
# sanitizer runtime too (velmo-load, velmo-seeds, the program, the road).
set_property(GLOBAL PROPERTY VELMO_FUZZ_FLAGS ${VELMO_FUZZ_FLAGS})
function(velmo_fuzz_link_runtime dir)
  get_property(flags GLOBAL PROPERTY VELMO_FUZZ_FLAGS)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(kind ${t} TYPE)
    if(kind STREQUAL "EXECUTABLE" AND NOT t MATCHES "^fuzz-")
      target_link_options(${t} PRIVATE ${flags} -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    velmo_fuzz_link_runtime(${sub})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL velmo_fuzz_link_runtime ${PROJECT_SOURCE_DIR})

foreach(loader project body pdt lin dxf qmf vqx brx btx)
  add_executable(fuzz-${loader} FuzzLoader.cpp)
  target_compile_definitions(fuzz-${loader} PRIVATE VELMO_FUZZ_LOADER="${loader}")
  target_compile_options(fuzz-${loader} PRIVATE ${VELMO_FUZZ_FLAGS} -fsanitize=fuzzer)
  target_link_options(fuzz-${loader} PRIVATE ${VELMO_FUZZ_FLAGS} -fsanitize=fuzzer)
  target_link_libraries(fuzz-${loader} PRIVATE VelmoLoaders)
endforeach()
