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

foreach(loader project body pdt lin dxf qmf vqx brx btx)
  add_executable(fuzz-${loader} FuzzLoader.cpp)
  target_compile_definitions(fuzz-${loader} PRIVATE VELMO_FUZZ_LOADER="${loader}")
  target_compile_options(fuzz-${loader} PRIVATE ${VELMO_FUZZ_FLAGS} -fsanitize=fuzzer)
  target_link_options(fuzz-${loader} PRIVATE ${VELMO_FUZZ_FLAGS} -fsanitize=fuzzer)
  target_link_libraries(fuzz-${loader} PRIVATE VelmoLoaders)
endforeach()
