include(GoogleTest)

# upnest_add_test(NAME SOURCES a.cpp ... LIBS lib ... [LABELS display ...])
# Tests that need a display (a window or a GL context) carry the label "display":
# the test command runs them under Xvfb and leaves them out of the sanitizer build.
function(upnest_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  # Libraries loaded by name (the cloud library) are found in the build folder, as beside the game: through
  # the run path, and through LD_LIBRARY_PATH for the sanitizer build, whose loader ignores the run path.
  set_target_properties(${name} PROPERTIES BUILD_RPATH ${CMAKE_BINARY_DIR})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "LD_LIBRARY_PATH=${CMAKE_BINARY_DIR}" LABELS "${ARG_LABELS}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# upnest_add_bench(NAME SOURCES a.cpp ... LIBS lib ...)
function(upnest_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
