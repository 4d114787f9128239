# One GoogleTest binary per folder of tests/ (tests/<area>/*.cpp -> test_<area>), all run by CTest.
# An area's fixtures are among its own sources; the headers at the top of tests/ are shared, on
# every binary's include path, and tests/support/ holds what every test program links (its main,
# which gives each test a core context of its own). Left out: tests/fuzz/ (cmake/fuzz.cmake),
# tests/e2e/ (shell scripts, below) and tests/tools/ (tools the test scripts run, not GoogleTest
# binaries, so not named test_*); folders without C++ sources (tests/scripts/, tests/web/) make
# no binary.
find_package(GTest REQUIRED)
include(GoogleTest)

# Tools of the scripts that run the real game under Xvfb (tests/e2e); the slow disk serves the
# seeding's tests too.
if(NOT EMSCRIPTEN)
  # Preloaded where a slow disk is needed: syncfs() waits until the script lets it go. It runs
  # inside /usr/bin/sync too, which has no sanitizer runtime.
  add_library(slow_syncfs SHARED ${CMAKE_SOURCE_DIR}/tests/tools/slow_syncfs.cpp)
  target_link_libraries(slow_syncfs PRIVATE ${CMAKE_DL_LIBS})
  target_compile_options(slow_syncfs PRIVATE -fno-sanitize=all)
  target_link_options(slow_syncfs PRIVATE -fno-sanitize=all)
  # The read-aloud tests' speech-dispatcher client library, which reaches no service.
  add_library(stand_in_speechd SHARED ${CMAKE_SOURCE_DIR}/tests/tools/stand_in_speechd.cpp)
  # A window manager's close button; none runs under the scripts' Xvfb.
  find_package(X11 REQUIRED)
  add_executable(close_window ${CMAKE_SOURCE_DIR}/tests/tools/close_window.cpp)
  target_link_libraries(close_window PRIVATE X11::X11)
endif()

file(GLOB TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
file(GLOB TEST_AREAS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(area_dir ${TEST_AREAS})
  get_filename_component(area ${area_dir} NAME)
  if(NOT IS_DIRECTORY ${area_dir} OR area STREQUAL "support" OR area STREQUAL "fuzz" OR area STREQUAL "e2e"
     OR area STREQUAL "tools")
    continue()
  endif()
  file(GLOB area_sources CONFIGURE_DEPENDS ${area_dir}/*.cpp)
  if(NOT area_sources)
    continue()
  endif()
  # The play session is played with no engine, no catalogue and no files: its tests link it alone.
  if(area STREQUAL "session")
    add_executable(test_${area} ${area_sources})
    target_link_libraries(test_${area} PRIVATE velmora_session GTest::gtest GTest::gtest_main)
    gtest_discover_tests(test_${area} DISCOVERY_TIMEOUT 60)
    continue()
  endif()
  # The rules (the solver among them) are the standard library alone: so are their tests, which
  # read the shipped levels straight from the source tree.
  if(area STREQUAL "rules")
    add_executable(test_${area} ${area_sources})
    target_link_libraries(test_${area} PRIVATE velmora_rules GTest::gtest GTest::gtest_main)
    target_compile_definitions(test_${area} PRIVATE VELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(test_${area} DISCOVERY_TIMEOUT 60)
    continue()
  endif()
  add_executable(test_${area} ${area_sources} ${TEST_SUPPORT})
  target_include_directories(test_${area} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${area} PRIVATE velmora_gameplay velmora_harness GTest::gtest)
  # The engine's own tests reach its internal parts (the text wrapper); every other area sees
  # only the engine's public headers.
  if(area STREQUAL "platform")
    target_link_libraries(test_${area} PRIVATE velmora_engine_internals)
  endif()
  # The music pack's tests decode the shipped Ogg Vorbis music themselves.
  if(area STREQUAL "audio")
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
    target_link_libraries(test_${area} PRIVATE PkgConfig::VORBISFILE)
  endif()
  target_compile_definitions(test_${area} PRIVATE
    VELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VELMORA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(test_${area} velmora_data velmora)
  if(TARGET slow_syncfs)
    add_dependencies(test_${area} slow_syncfs stand_in_speechd)
  endif()
  if(TARGET velmora-gen)
    add_dependencies(test_${area} velmora-gen)
  endif()
  gtest_discover_tests(test_${area} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()

# Where the real play scene puts the cells and free tiles of a level, for the scripts that drag
# tiles in a real window (tests/e2e) or the browser (tests/web).
add_executable(layout_points ${CMAKE_SOURCE_DIR}/tests/tools/layout_points.cpp)
target_link_libraries(layout_points PRIVATE velmora_gameplay velmora_harness)
target_include_directories(layout_points PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(layout_points velmora_data)

# The layer and cycle check of src/'s includes, run on small made-up trees (tests/scripts); it
# tests no build product, so the sanitizer build leaves it out.
add_test(NAME scripts_check_include_cycles
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/scripts/check_include_cycles_test.py)
set_tests_properties(scripts_check_include_cycles PROPERTIES LABELS no-sanitizer)

# Shell-driven tests (the real binary under Xvfb, CLI checks): tests/e2e/*.sh
file(GLOB E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.sh)
foreach(script ${E2E_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e_${name} COMMAND bash ${script} ${CMAKE_BINARY_DIR})
  # The real binary under Xvfb: run by the normal build, not again under the sanitizers.
  set_tests_properties(e2e_${name} PROPERTIES TIMEOUT 300 LABELS no-sanitizer)
  # Installing and packaging both run the build tree's install step: one at a time.
  if(name STREQUAL "deb_package" OR name STREQUAL "install_prefix")
    set_tests_properties(e2e_${name} PROPERTIES RESOURCE_LOCK install_step)
  endif()
endforeach()
