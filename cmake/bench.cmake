# Benchmarks (bench/*.cpp -> bench_<name>), run by `make bench` through scripts/bench.
find_package(benchmark REQUIRED)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
# The floor a drag is measured against on the real display (scripts/measure-play-cpu): a program of
# its own, bare SDL, no engine and no Google Benchmark.
list(REMOVE_ITEM BENCH_SOURCES ${CMAKE_SOURCE_DIR}/bench/present_floor.cpp)
add_executable(present_floor ${CMAKE_SOURCE_DIR}/bench/present_floor.cpp)
target_link_libraries(present_floor PRIVATE SDL2::SDL2)
foreach(src ${BENCH_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(bench_${name} ${src})
  target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/bench)
  # A benchmark times the engine's frame passes one by one, so it sees the engine's internal parts.
  target_link_libraries(bench_${name} PRIVATE velmora_gameplay velmora_harness velmora_engine_internals
    benchmark::benchmark)
  target_compile_definitions(bench_${name} PRIVATE VELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(bench_${name} velmora_data)
endforeach()
