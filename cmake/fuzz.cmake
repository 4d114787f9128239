# Fuzz targets (tests/fuzz/*.cpp -> fuzz_<name>), built only with -DVELMORA_FUZZ=ON and clang:
# libFuzzer drives each reader of outside input; scripts/fuzz runs them for a bounded time.
file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*.cpp)
foreach(src ${FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(fuzz_${name} ${src})
  target_link_libraries(fuzz_${name} PRIVATE velmora_gameplay velmora_harness)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
