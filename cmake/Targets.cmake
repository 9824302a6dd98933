# One static library per folder; sources are picked up by glob so adding a file needs no list edit.
function(hc_add_module name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(_src)
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE hc_warnings ${ARG_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Labels: the layer ("unit", "flow", "app" or "e2e") and the area ("render", "carving", ...), so
# that `ctest -L render` finds every test of an area and `ctest -L unit` only the unit tests.
# gtest discovery flattens a list of labels into separate properties, so they travel as one
# label joined by ':'; `ctest -L` matches by regex, so `-L unit` and `-L physics` both find
# "physics:unit".
function(hc_join_labels out)
  string(REPLACE ";" ":" _label "${ARGN}")
  set(${out} "${_label}" PARENT_SCOPE)
endfunction()

# A test executable per folder (its own .cpp files; a sub-folder with a CMakeLists.txt of its own is
# a separate executable), labelled with its area and its layer.
function(hc_add_tests name)
  cmake_parse_arguments(ARG "" "" "LABELS;LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT _src)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} hc_test_support GTest::gtest GTest::gmock GTest::gtest_main hc_warnings)
  hc_join_labels(_label ${ARG_LABELS})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES LABELS "${_label}" ENVIRONMENT "HONEYCOMB_CONTENT_DIR=${HC_CONTENT_DIR}")
endfunction()

# An end-to-end test: runs the real executable (under Xvfb where it opens a window), so it needs the
# whole game built. Its sources are .cc files, kept out of the unit globs.
function(hc_add_e2e_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LABELS;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} hc_engine_render hc_engine_core hc_test_support GTest::gtest
                                        GTest::gtest_main hc_warnings)
  target_compile_definitions(${name} PRIVATE HONEYCOMB_EXE="$<TARGET_FILE:honeycomb>")
  add_dependencies(${name} honeycomb)
  hc_join_labels(_label e2e ${ARG_LABELS})
  # Mesa's software rasteriser starts a thread per core in every game a test starts; with the
  # suite running one test per core, one each keeps a small CI machine from drowning in them.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES LABELS "${_label}" ENVIRONMENT "HONEYCOMB_CONTENT_DIR=${HC_CONTENT_DIR}"
               ENVIRONMENT_MODIFICATION "LP_NUM_THREADS=set:1"
               SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()
